// TRegressDlg driven as a user drives it: what it shows, the store boxes, every refusal with
// its message, help context and focus, and how the drop-downs' texts find or make target lists.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>
#include <vector>

#include "data_list.h"
#include "gui_helpers.h"
#include "regress.h"
#include "regress_dlg.h"
#include "regress_output_dlg.h"

namespace {

TDataList* ListWith(const char* name, int items) {
    TDataList* l = NewDataList(name);
    for (int i = 0; i < items; ++i) l->Add(i + 1);
    return l;
}

class RegressDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DeleteAllDataLists();
        y1 = ListWith("Y1", 3);
        l2 = ListWith("L2", 10);
        l3 = ListWith("L3", 3);
        dlg.SetEngine(&engine);
        dlg.SetRowNumbers(&rows);
        dlg.ShowErrorHook = [this](const QString& message, int context) {
            errors.push_back({message, context});
        };
        ShowActive(&dlg);
    }
    void TearDown() override {
        dlg.hide();
        DeleteAllDataLists();
    }
    QListWidget* List(const char* name) { return Child<QListWidget>(&dlg, name); }
    QComboBox* Combo(const char* name) { return Child<QComboBox>(&dlg, name); }
    QCheckBox* Check(const char* name) { return Child<QCheckBox>(&dlg, name); }
    void TypeTarget(const char* combo, const QString& text) {
        QLineEdit* edit = Combo(combo)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void Choose(int x, int y, TRegressionType type = TRegressionType::Linear) {
        List("XValuesListBox")->setCurrentRow(x);
        List("YValuesListBox")->setCurrentRow(y);
        List("TypeListBox")->setCurrentRow(static_cast<int>(type));
    }
    // OK; the error shown, if any, and whether the dialog stayed.
    std::pair<QString, int> Ok() {
        errors.clear();
        Click(Child<QPushButton>(&dlg, "OKBtn"));
        return errors.empty() ? std::pair<QString, int>{} : errors.front();
    }

    TRowNumbersDataList rows;
    TRegress engine{-1, TRegressionType::Linear, -1};
    TDataList *y1 = nullptr, *l2 = nullptr, *l3 = nullptr;
    TRegressDlg dlg;
    std::vector<std::pair<QString, int>> errors;
};

TEST_F(RegressDlgTest, ShowsTheListsTheModelsAndTheDefaults) {
    EXPECT_EQ(dlg.windowTitle(), "Regression");
    EXPECT_EQ(List("XValuesListBox")->count(), 4);
    EXPECT_EQ(List("XValuesListBox")->item(0)->text(), "Row Numbers");
    EXPECT_EQ(List("XValuesListBox")->currentRow(), 0);
    EXPECT_EQ(List("YValuesListBox")->currentRow(), 1);
    QListWidget* types = List("TypeListBox");
    ASSERT_EQ(types->count(), 8);
    EXPECT_EQ(types->currentRow(), 0);
    EXPECT_EQ(types->item(3)->text(), "Quartic: y=ax^4 + bx^3 + cx^2 + dx + e");
    EXPECT_EQ(types->item(4)->text(), "Logrithmic: y=a*ln(x)+b");
    EXPECT_EQ(Combo("PredValuesCombo")->count(), 3);
    for (const char* name : {"PredValuesCombo", "PlotPredValues", "ResidsCombo", "PlotResids"})
        EXPECT_FALSE(Child<QWidget>(&dlg, name)->isEnabled()) << name;
    for (const auto& [name, title] : {std::pair{"DataGroupBox", "&Lists"},
                                      {"GroupBox1", "&Type"},
                                      {"GroupBox2", "&Predicted Values"},
                                      {"GroupBox3", "&Residuals"}})
        EXPECT_EQ(Child<QGroupBox>(&dlg, name)->title(), title);
}

TEST_F(RegressDlgTest, StoreBoxesOfferADefaultName) {
    Click(Check("StorePredValues"));
    EXPECT_TRUE(Combo("PredValuesCombo")->isEnabled());
    EXPECT_TRUE(Check("PlotPredValues")->isEnabled());
    EXPECT_EQ(Combo("PredValuesCombo")->currentText(), "PredV");
    EXPECT_EQ(Combo("PredValuesCombo")->lineEdit()->selectedText(), "PredV");
    EXPECT_TRUE(Combo("PredValuesCombo")->lineEdit()->hasFocus());
    Click(Check("StoreResids"));
    EXPECT_EQ(Combo("ResidsCombo")->currentText(), "Resids");
    Click(Check("StoreResids"));
    EXPECT_FALSE(Combo("ResidsCombo")->isEnabled());
    EXPECT_FALSE(Check("PlotResids")->isEnabled());
    // A text of its own stays when the box is ticked again, and over the next showing.
    TypeTarget("PredValuesCombo", "Mine");
    Click(Check("StorePredValues"));
    Click(Check("StorePredValues"));
    EXPECT_EQ(Combo("PredValuesCombo")->currentText(), "Mine");
    dlg.hide();
    ShowActive(&dlg);
    EXPECT_EQ(Combo("PredValuesCombo")->currentText(), "Mine");
    EXPECT_TRUE(Check("StorePredValues")->isChecked());
}

TEST_F(RegressDlgTest, RefusalsNameTheProblemAndFocusTheControl) {
    const struct {
        const char* what;
        int x, y;
        TRegressionType type;
        const char* pred;  // nullptr: not stored
        const char* resid;
        const char* message;
        int context;
        const char* focus;
    } cases[] = {
        {"row numbers twice", 0, 0, TRegressionType::Power, nullptr, nullptr,
         "You cannot use row numbers for both X and Y", 13, "XValuesListBox"},
        {"quadratic, short X", 3, 2, TRegressionType::Quadratic, nullptr, nullptr,
         "You cannot do quadratic regression on a list with fewer than 4 records", 14,
         "XValuesListBox"},
        {"quadratic, short Y", 2, 3, TRegressionType::Quadratic, nullptr, nullptr,
         "You cannot do quadratic regression on a list with fewer than 4 records", 14,
         "YValuesListBox"},
        {"quartic on three", 0, 1, TRegressionType::Quartic, nullptr, nullptr,
         "You cannot do quartic regression on a list with fewer than 6 records", 14,
         "YValuesListBox"},
        {"residuals into the y-values", 0, 1, TRegressionType::Linear, nullptr, "Y1",
         "You cannot store residuals in the same list as the y-values", 14, "ResidsCombo"},
        {"predictions into the x-values", 2, 1, TRegressionType::Linear, "l2", nullptr,
         "You cannot store predicted values in the same list as the x-values", 14,
         "PredValuesCombo"},
        {"both into one list", 0, 1, TRegressionType::Linear, "L3", " l3 ",
         "You cannot store residuals and predicted values in the same list", 14, "ResidsCombo"},
        {"an invalid new name", 0, 1, TRegressionType::Linear, "2x", nullptr,
         "List names must begin with a letter or underscore.", 12, "PredValuesCombo"},
    };
    for (const auto& c : cases) {
        Choose(c.x, c.y, c.type);
        Check("StorePredValues")->setChecked(c.pred != nullptr);
        Check("StoreResids")->setChecked(c.resid != nullptr);
        Check("PlotPredValues")->setChecked(true);
        for (const char* combo : {"PredValuesCombo", "ResidsCombo"}) {
            Combo(combo)->setEnabled(true);
            Combo(combo)->setCurrentIndex(-1);
        }
        if (c.pred) TypeTarget("PredValuesCombo", c.pred);
        if (c.resid) TypeTarget("ResidsCombo", c.resid);
        const auto [message, context] = Ok();
        EXPECT_TRUE(dlg.isVisible()) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(context, c.context) << c.what;
        QWidget* focus = QApplication::focusWidget();
        const bool focused =
            focus && (focus->objectName() == c.focus ||
                      (focus->parentWidget() && focus->parentWidget()->objectName() == c.focus));
        EXPECT_TRUE(focused) << c.what << ": " << (focus ? focus->objectName().toStdString() : "");
    }
    // The refused invalid name unticked its Plot box.
    EXPECT_FALSE(Check("PlotPredValues")->isChecked());
}

TEST_F(RegressDlgTest, TargetsAreFoundInAnyCaseOrMadeAndStay) {
    Choose(0, 1);
    Click(Check("StorePredValues"));
    Click(Check("PlotPredValues"));
    TypeTarget("PredValuesCombo", "  l3");  // another letter case, blanks around it
    Click(Check("StoreResids"));
    TypeTarget("ResidsCombo", "Y1");  // refused: the y-values
    EXPECT_EQ(Ok().first, "You cannot store residuals in the same list as the y-values");
    EXPECT_EQ(Combo("PredValuesCombo")->currentText(), "L3");
    TypeTarget("ResidsCombo", " NewRes ");
    EXPECT_EQ(Ok().first, QString());
    ASSERT_FALSE(dlg.isVisible());
    EXPECT_EQ(engine.XList, &rows);
    EXPECT_EQ(engine.XIndex, 0);
    EXPECT_EQ(engine.YList, y1);
    EXPECT_EQ(engine.YIndex, 1);
    EXPECT_TRUE(engine.StorePredicted);
    EXPECT_EQ(engine.PredictedList, l3);
    EXPECT_EQ(engine.PredictedIndex, 3);
    TDataList* made = FindDataList("NewRes");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(engine.ResidualList, made);
    EXPECT_EQ(engine.ResidualIndex, 4);
    EXPECT_TRUE(dlg.PlotPredictedValues());
    EXPECT_FALSE(dlg.PlotResiduals());

    // A list made by a refused OK stays, and the next OK uses it without complaint.
    ShowActive(&dlg);
    TypeTarget("PredValuesCombo", "Other");
    TypeTarget("ResidsCombo", "Y1");
    EXPECT_NE(Ok().first, QString());
    ASSERT_NE(FindDataList("Other"), nullptr);
    TypeTarget("ResidsCombo", "Fresh");
    EXPECT_EQ(Ok().first, QString());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(engine.PredictedList, FindDataList("Other"));
}

TEST_F(RegressDlgTest, AnEmptyTargetStoresNothingSilently) {
    Choose(0, 1, TRegressionType::Exponential);
    Click(Check("StorePredValues"));
    Click(Check("PlotPredValues"));
    TypeTarget("PredValuesCombo", "   ");
    EXPECT_EQ(Ok().first, QString());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(engine.StorePredicted);
    EXPECT_EQ(engine.PredictedList, nullptr);
    EXPECT_EQ(engine.PredictedIndex, -1);
    EXPECT_FALSE(dlg.PlotPredictedValues());
    EXPECT_EQ(engine.RegressionType, TRegressionType::Exponential);
    EXPECT_EQ(DataListCount(), 3);
}

TEST(RegressOutputDlg, ShowsTheReportWithItsTab) {
    TRegressOutputDlg out;
    out.SetReport("Linear Regression", {"X-Values: Row Numbers\tY-Values: Y1", "y = ax + b"});
    EXPECT_EQ(out.windowTitle(), "Linear Regression");
    EXPECT_EQ(out.MemoText(), "X-Values: Row Numbers\tY-Values: Y1\ny = ax + b");
    auto* memo = Child<QPlainTextEdit>(&out, "Memo");
    EXPECT_TRUE(memo->isReadOnly());
    const QFontMetrics metrics(memo->font());  // columns line up: every character as wide
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_GT(memo->tabStopDistance(), 0);
}

}  // namespace
