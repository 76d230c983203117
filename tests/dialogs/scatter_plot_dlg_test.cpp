// TScatterPlotDlg driven as a user drives it: adding with names and fill colours, storing the
// controls on every selection, deleting by button and keys, the enabled states, OK and Cancel.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "color_button.h"
#include "data_list.h"
#include "gui_helpers.h"
#include "scatter_plot_dlg.h"

namespace {

class ScatterPlotDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DeleteAllDataLists();
        a = NewDataList("A");
        b = NewDataList("B");
        dlg.ErrorBox = [this](const QString& message) { errors << message; };
    }
    void TearDown() override {
        dlg.hide();
        DeleteAllDataLists();
    }
    void Show(const TScatterPlotList& plots) {
        dlg.SetPlots(plots);
        dlg.SetRowNumbers(&rows);
        ShowActive(&dlg);
    }
    QListWidget* List(const char* name) { return Child<QListWidget>(&dlg, name); }
    QListWidget* Plots() { return List("ScatterPlotsListBox"); }
    void ClickButton(const char* name) { Click(Child<QAbstractButton>(&dlg, name)); }
    void ClickOk() { ClickButton("OKBtn"); }
    void SelectPlot(int row) {
        QListWidgetItem* item = Plots()->item(row);
        QTest::mouseClick(Plots()->viewport(), Qt::LeftButton, {},
                          Plots()->visualItemRect(item).center());
    }
    QStringList PlotNames() {
        QStringList names;
        for (int i = 0; i < Plots()->count(); ++i) names << Plots()->item(i)->text();
        return names;
    }

    TRowNumbersDataList rows;
    TDataList* a = nullptr;
    TDataList* b = nullptr;
    TScatterPlotDlg dlg;
    QStringList errors;
};

const char* const kEditingControls[] = {
    "NameEdit",          "LineColorButton",   "FillColorButton",    "VisibleCheckBox",
    "SquareRadioButton", "CircleRadioButton", "DiamondRadioButton", "TriangleRadioButton",
    "XValuesListBox",    "YValuesListBox",    "DeletePlotButton",   "XValuesLabel",
    "YValuesLabel",      "LineColorLabel",    "FillColorLabel",     "ConnectPointsCheckBox"};

TEST_F(ScatterPlotDlgTest, CaptionsAndTheListsOffered) {
    Show({});
    EXPECT_EQ(dlg.windowTitle(), "Scatterplots");
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {{"AddPlotButton", "&Add Plot"},
                    {"DeletePlotButton", "&Delete Plot"},
                    {"SquareRadioButton", "S&quare"},
                    {"CircleRadioButton", "Ci&rcle"},
                    {"DiamondRadioButton", "Dia&mond"},
                    {"TriangleRadioButton", "&Triangle"},
                    {"VisibleCheckBox", "&Visible"},
                    {"ConnectPointsCheckBox", "C&onnect Points"},
                    {"OKBtn", "Ok"},
                    {"CancelBtn", "Cancel"},
                    {"HelpBtn", "Help"}};
    for (const auto& c : captions)
        EXPECT_EQ(Child<QAbstractButton>(&dlg, c.name)->text(), c.caption) << c.name;
    EXPECT_TRUE(Child<QPushButton>(&dlg, "OKBtn")->isDefault());
    for (const char* box : {"XValuesListBox", "YValuesListBox"}) {
        ASSERT_EQ(List(box)->count(), 3);
        EXPECT_EQ(List(box)->item(0)->text(), "Row Numbers");
        EXPECT_EQ(List(box)->item(2)->text(), "B");
    }
    int context = 0;
    dlg.HelpHook = [&](int c) { context = c; };
    ClickButton("HelpBtn");
    EXPECT_EQ(context, 13);
}

TEST_F(ScatterPlotDlgTest, AddedPlotsAreNumberedAndCycleTheirFillColours) {
    Show({});
    for (const char* name : kEditingControls)
        EXPECT_FALSE(Child<QWidget>(&dlg, name)->isEnabled()) << name;
    for (int i = 0; i < 5; ++i) ClickButton("AddPlotButton");
    EXPECT_EQ(PlotNames(), (QStringList{"Plot1", "Plot2", "Plot3", "Plot4", "Plot5"}));
    EXPECT_EQ(Plots()->currentRow(), 4);
    EXPECT_TRUE(Plots()->hasFocus());
    for (const char* name : kEditingControls)
        EXPECT_TRUE(Child<QWidget>(&dlg, name)->isEnabled()) << name;
    ClickOk();
    ASSERT_FALSE(dlg.isVisible());
    const TColor fills[] = {kColorRed, kColorBlue, kColorPurple, kColorGreen, kColorRed};
    ASSERT_EQ(dlg.Plots().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const TScatterPlot& p = *dlg.Plots()[i].Plot;
        EXPECT_EQ(p.FillColor, fills[i]) << i;
        EXPECT_EQ(p.LineColor, kColorBlack);
        // Two data lists: the first against the second.
        EXPECT_EQ(p.XList, a);
        EXPECT_EQ(p.YList, b);
        EXPECT_EQ(p.XIndex, 1);
        EXPECT_EQ(p.YIndex, 2);
    }
}

TEST_F(ScatterPlotDlgTest, WithOneListTheRowNumbersAreX) {
    DeleteDataList(b);
    Show({});
    ClickButton("AddPlotButton");
    EXPECT_EQ(List("XValuesListBox")->currentRow(), 0);
    EXPECT_EQ(List("YValuesListBox")->currentRow(), 1);
    ClickOk();
    ASSERT_EQ(dlg.Plots().size(), 1u);
    EXPECT_EQ(dlg.Plots()[0].Plot->XList, &rows);
    EXPECT_EQ(dlg.Plots()[0].Plot->YList, a);
}

TEST_F(ScatterPlotDlgTest, ControlsAreStoredOnEverySelection) {
    Show({});
    ClickButton("AddPlotButton");
    ClickButton("AddPlotButton");
    SelectPlot(0);
    auto* name = Child<QLineEdit>(&dlg, "NameEdit");
    EXPECT_EQ(name->text(), "Plot1");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Heights");
    Click(Child<QRadioButton>(&dlg, "TriangleRadioButton"));
    Click(Child<QCheckBox>(&dlg, "ConnectPointsCheckBox"));
    Click(Child<QCheckBox>(&dlg, "VisibleCheckBox"));
    List("XValuesListBox")->setCurrentRow(0);
    auto* line = Child<TColorButton>(&dlg, "LineColorButton");
    line->SetColorChooser([](uint32_t, QWidget*) { return std::optional<uint32_t>(kColorGreen); });
    Click(line);
    EXPECT_EQ(line->Color(), kColorGreen);

    SelectPlot(1);
    EXPECT_EQ(name->text(), "Plot2");
    EXPECT_TRUE(Child<QRadioButton>(&dlg, "SquareRadioButton")->isChecked());
    EXPECT_EQ(PlotNames(), (QStringList{"Heights", "Plot2"}));
    SelectPlot(0);
    EXPECT_TRUE(Child<QRadioButton>(&dlg, "TriangleRadioButton")->isChecked());
    EXPECT_EQ(List("XValuesListBox")->currentRow(), 0);
    ClickOk();
    ASSERT_EQ(dlg.Plots().size(), 2u);
    const TScatterPlot& p = *dlg.Plots()[0].Plot;
    EXPECT_EQ(dlg.Plots()[0].Name, "Heights");
    EXPECT_EQ(p.Shape, ssTriangle);
    EXPECT_TRUE(p.ConnectPoints);
    EXPECT_FALSE(p.Visible);
    EXPECT_EQ(p.XList, &rows);
    EXPECT_EQ(p.XIndex, 0);
    EXPECT_EQ(p.LineColor, kColorGreen);
}

TEST_F(ScatterPlotDlgTest, DeletingByButtonAndKeys) {
    Show({});
    for (int i = 0; i < 4; ++i) ClickButton("AddPlotButton");
    SelectPlot(1);
    ClickButton("DeletePlotButton");
    EXPECT_EQ(PlotNames(), (QStringList{"Plot1", "Plot3", "Plot4"}));
    EXPECT_EQ(Plots()->currentRow(), 1);  // the one at the same place
    EXPECT_EQ(Child<QLineEdit>(&dlg, "NameEdit")->text(), "Plot3");
    SelectPlot(2);
    QTest::keyClick(Plots(), Qt::Key_Delete);  // the last: the new last one is selected
    EXPECT_EQ(PlotNames(), (QStringList{"Plot1", "Plot3"}));
    EXPECT_EQ(Plots()->currentRow(), 1);
    // Ctrl+Delete anywhere, the name field included.
    auto* name = Child<QLineEdit>(&dlg, "NameEdit");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(PlotNames(), (QStringList{"Plot1"}));
    QTest::keyClick(Child<QWidget>(&dlg, "VisibleCheckBox"), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(PlotNames(), QStringList{});
    for (const char* control : kEditingControls)
        EXPECT_FALSE(Child<QWidget>(&dlg, control)->isEnabled()) << control;
    QTest::keyClick(Plots(), Qt::Key_Delete);  // nothing left: nothing happens
    ClickOk();
    EXPECT_TRUE(dlg.Plots().empty());
}

TEST_F(ScatterPlotDlgTest, TheFirstPlotIsShownAndCancelKeepsTheOwnersPlots) {
    TScatterPlotList owner;
    auto plot = std::make_unique<TScatterPlot>();
    plot->XList = &rows;
    plot->YList = b;
    plot->YIndex = 2;
    plot->Shape = ssCircle;
    owner.push_back({"Mine", std::move(plot)});
    Show(owner);
    EXPECT_EQ(Plots()->currentRow(), 0);
    EXPECT_EQ(Child<QLineEdit>(&dlg, "NameEdit")->text(), "Mine");
    EXPECT_TRUE(Child<QRadioButton>(&dlg, "CircleRadioButton")->isChecked());
    EXPECT_EQ(List("YValuesListBox")->currentRow(), 2);
    ClickButton("AddPlotButton");
    SelectPlot(0);
    ClickButton("DeletePlotButton");
    Click(Child<QPushButton>(&dlg, "CancelBtn"));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.Plots().empty());
    ASSERT_EQ(owner.size(), 1u);
    EXPECT_EQ(owner[0].Name, "Mine");
    EXPECT_EQ(owner[0].Plot->Shape, ssCircle);
    EXPECT_EQ(owner[0].Plot->YList, b);
}

TEST_F(ScatterPlotDlgTest, RowNumbersOnBothSidesAreRefused) {
    Show({});
    ClickButton("AddPlotButton");
    ClickButton("AddPlotButton");
    List("XValuesListBox")->setCurrentRow(0);
    List("YValuesListBox")->setCurrentRow(0);
    SelectPlot(0);  // plot 2 is stored with row numbers twice
    ClickOk();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(errors, QStringList{"You cannot use row numbers for both X and Y"});
    EXPECT_EQ(Plots()->currentRow(), 1);
    EXPECT_EQ(Child<QLineEdit>(&dlg, "NameEdit")->text(), "Plot2");
    List("YValuesListBox")->setCurrentRow(1);
    ClickOk();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Plots()[1].Plot->YList, a);
}

}  // namespace
