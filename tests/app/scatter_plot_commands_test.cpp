// The scatter-plot commands in the main window: enabled states, the Scatterplots dialog's result,
// plots following deleted lists, fitting the window, and the whole regression command with its
// report, plots and graphed equation.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "data_list.h"
#include "entry_panel.h"
#include "exhausted_data_list.h"
#include "graph_list_box.h"
#include "graph_parameters_dlg.h"
#include "graph_window_dlg.h"
#include "preferences_dlg.h"
#include "graph_view.h"
#include "kx_main_window.h"
#include "messages.h"
#include "regress_dlg.h"
#include "regress_output_dlg.h"
#include "scatter_plot_dlg.h"
#include "status_transfer.h"
#include "work.h"

namespace {

// Runs each step on the modal dialog of its name when that dialog is up, in order.
class ModalSteps {
  public:
    using Step = std::function<void(QWidget& dialog)>;
    void Add(const char* dialog, Step step) { steps_.push_back({dialog, std::move(step)}); }
    // A modal dialog blocks inside open(), so the steps are driven by a timer that keeps firing in
    // the dialog's own event loop. The timer is local and stops when Run returns; steps still
    // queued at that point fail the test.
    void Run(const std::function<void()>& open) {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A tick that finds no modal dialog, or one with another name, leaves the queue alone
            // and the next tick tries again. Each dialog that opens therefore needs a step that
            // closes it, or open() does not return.
            if (!modal || steps_.empty() || modal->objectName() != steps_.front().first) return;
            // The step is copied out because pop_front destroys the queued element; a reference to
            // it would be dangling by the time it is called.
            const Step step = steps_.front().second;
            steps_.pop_front();
            step(*modal);
        });
        timer.start(5);
        open();
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps left";
    }

  private:
    std::deque<std::pair<QString, Step>> steps_;
};

// The button is looked up by object name and must exist, since a null from a failed search would
// go straight to mouseClick. The click is delivered synchronously, so directly connected slots
// have run when Press returns.
void Press(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

// Gives each test a real, visible main window with its scatter-plot and regression dialogs, and no
// data lists at the start. The lists are reached through free functions, not through the window,
// so they are cleared both before and after a test.
class ScatterPlotCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        DeleteAllDataLists();
        // Answers message boxes in place of the user and records each as "caption: text", so a
        // test can compare the exact wording and the number of boxes.
        SetMessageHook([this](const QString& caption, const QString& text) {
            messages << caption + ": " + text;
            // "Save the changes?" before New: no.
            return caption == "Confirm" ? QMessageBox::No : QMessageBox::Ok;
        });
        window = std::make_unique<TKxMainWindow>(QStringList{});
        scatterDlg = new TScatterPlotDlg(window.get());
        regressDlg = new TRegressDlg(window.get());
        outputDlg = new TRegressOutputDlg(window.get());
        // The window has to know the dialogs before a test triggers Scatterplots1 or Regression1,
        // which open them.
        window->SetScatterPlotDialogs(scatterDlg, regressDlg, outputDlg);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window goes first because its plots hold pointers to data lists. The hook captures
        // this fixture, so it has to be removed before the fixture is destroyed.
        window.reset();
        SetMessageHook(nullptr);
        DeleteAllDataLists();
    }
    TWork& Work() { return window->Work(); }
    // Items are added directly to the list, so the menus are updated by hand before a test reads
    // their enabled states.
    TDataList* List(const char* name, std::initializer_list<Real> items) {
        TDataList* l = NewDataList(name);
        for (Real x : items) l->Add(x);
        window->UpdateMenus();
        return l;
    }
    // Puts a plot into the work without going through the dialog. UpdateIndexes comes after both
    // list pointers are set, and Changed comes last so that the picture and the menus are brought
    // up to date with the plot already in place.
    void AddPlot(const char* name, IDataList* x, IDataList* y) {
        auto p = std::make_unique<TScatterPlot>();
        p->XList = x;
        p->YList = y;
        p->UpdateIndexes();
        Work().ScatterPlots.push_back({name, std::move(p)});
        Work().Changed(wcPicture | wcMenus);
    }
    QStringList PlotNames() {
        QStringList names;
        for (const auto& p : Work().ScatterPlots) names << QString::fromStdString(p.Name);
        return names;
    }
    const TMainMenu& Menu() { return window->Menu(); }

    std::unique_ptr<TKxMainWindow> window;
    TScatterPlotDlg* scatterDlg = nullptr;
    TRegressDlg* regressDlg = nullptr;
    TRegressOutputDlg* outputDlg = nullptr;
    QStringList messages;
};

TEST_F(ScatterPlotCommands, ItemsFollowTheListsThePlotsAndTheGraphType) {
    // The states are listed as Scatterplots, Regression and then the two fit commands. The first
    // two need a data list; the fit commands need a plot as well, and a graph type that is not
    // polar.
    const auto enabled = [this] {
        return QList<bool>{Menu().Scatterplots1->isEnabled(), Menu().Regression1->isEnabled(),
                           Menu().FittoScatterplots1->isEnabled(),
                           Menu().FittoScatterplots2->isEnabled()};
    };
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false, false}));
    TDataList* a = List("A", {1, 2});
    EXPECT_EQ(enabled(), (QList<bool>{true, true, false, false}));
    AddPlot("P", &Work().RowNumbers, a);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, true}));
    // The plot is still there, yet polar disables both fit commands; parametric enables them again
    // without the plot being touched.
    Menu().Polar1->trigger();
    EXPECT_EQ(enabled(), (QList<bool>{true, true, false, false}));
    Menu().Parametric1->trigger();
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, true}));
}

TEST_F(ScatterPlotCommands, TheDialogsPlotsReplaceTheWorksOnOkOnly) {
    TDataList* a = List("A", {1, 2});
    AddPlot("Old", &Work().RowNumbers, a);
    ModalSteps cancel;
    // The dialog starts with Old, gets a second plot and then loses both, so it is empty when
    // cancelled. Old survives in the work only if the dialog edits its own copy.
    cancel.Add("ScatterPlotDlg", [](QWidget& d) {
        Press(d, "AddPlotButton");
        Press(d, "DeletePlotButton");
        Press(d, "DeletePlotButton");
        Press(d, "CancelBtn");
    });
    cancel.Run([this] { Menu().Scatterplots1->trigger(); });
    EXPECT_EQ(PlotNames(), QStringList{"Old"});

    ModalSteps ok;
    ok.Add("ScatterPlotDlg", [](QWidget& d) {
        Press(d, "AddPlotButton");
        Press(d, "OKBtn");
    });
    ok.Run([this] { Menu().Scatterplots1->trigger(); });
    EXPECT_EQ(PlotNames(), (QStringList{"Old", "Plot2"}));
    EXPECT_EQ(Work().ScatterPlots[1].Plot->FillColor, kColorBlue);
    // The symbols are on the picture: row 1 of list A (1, 1) in red.
    const TGraphMapping map = window->Mapping();
    const QImage& picture = window->View()->GraphPicture();
    const QRgb p = picture.pixel(map.WorldToPixelX(1), map.WorldToPixelY(1));
    EXPECT_EQ(p, qRgb(0, 0, 255)) << "the later plot's blue symbol lies on top";
}

TEST_F(ScatterPlotCommands, DeletingAListTakesItsPlotsAlong) {
    TDataList* a = List("A", {1});
    TDataList* b = List("B", {2});
    TDataList* c = List("C", {3});
    AddPlot("OnA", a, &Work().RowNumbers);
    AddPlot("BC", b, c);
    AddPlot("OnC", &Work().RowNumbers, c);
    // Only OnA uses list A, here as its X list. It has to go with the list, or it would keep a
    // pointer to a deleted object.
    DeleteDataList(a);
    EXPECT_EQ(PlotNames(), (QStringList{"BC", "OnC"}));
    // The indexes saved are where the lists are now.
    const TStatus status = TakeStatus(Work());
    ASSERT_EQ(status.ScatterPlots.size(), 2u);
    // With A gone, B is list 1 and C is list 2, although they were 2 and 3 when the plot was
    // added. Index 0 is reserved for the row numbers.
    EXPECT_EQ(status.ScatterPlots[0].Plot.XIndex, 1);
    EXPECT_EQ(status.ScatterPlots[0].Plot.YIndex, 2);
    // C is the Y list of both remaining plots, so one deletion removes the two together and the
    // fit command is disabled again.
    DeleteDataList(c);
    EXPECT_EQ(PlotNames(), QStringList{});
    EXPECT_FALSE(Menu().FittoScatterplots1->isEnabled());
    // New clears the plots too.
    AddPlot("OnB", b, b);
    Menu().New1->trigger();
    EXPECT_EQ(PlotNames(), QStringList{});
    EXPECT_EQ(DataListCount(), 0);
}

TEST_F(ScatterPlotCommands, FitToScatterplotsFromTheMenu) {
    TDataList* x = List("X1", {0, 10, 3});
    TDataList* y = List("Y1", {5, 25, 7});
    AddPlot("P", x, y);
    Menu().FittoScatterplots1->trigger();
    const TViewBounds b = window->View()->Bounds();
    // X runs from 0 to 10 and Y from 5 to 25, and each range is widened by a twentieth at both
    // ends: 0.5 gives -0.5 to 10.5, and 1 gives 4 to 26. The bounds are written as both minimums,
    // then both maximums.
    EXPECT_EQ(b, (TViewBounds{-0.5, 4, 10.5, 26}));

    // The Window Settings dialog's popup fits its own fields only.
    Menu().DefaultWindowSettings1->trigger();
    // These dialogs live on the stack and are destroyed when the test body ends, before TearDown
    // resets the window that was given their addresses.
    TGraphWindowDlg windowDlg(window.get());
    TGraphParametersDlg parametersDlg(window.get());
    TPreferencesDlg preferencesDlg(window.get());
    window->SetSettingsDialogs(&windowDlg, &parametersDlg, &preferencesDlg);
    QString xMin, yMax;
    bool fitEnabled = false;
    ModalSteps steps;
    steps.Add("GraphWindowDlg", [&](QWidget& d) {
        // The search covers only the dialog's children, so it finds the popup's action and not the
        // main menu's item. The field texts are copied out here, before Cancel, for the checks
        // after Run.
        auto* fit = d.findChild<QAction*>("FittoScatterplots1");
        fitEnabled = fit->isEnabled();
        fit->trigger();
        xMin = d.findChild<QLineEdit*>("XMinEdit")->text();
        yMax = d.findChild<QLineEdit*>("YMaxEdit")->text();
        Press(d, "CancelBtn");
    });
    steps.Run([this] { Menu().Settings1->trigger(); });
    EXPECT_TRUE(fitEnabled);
    EXPECT_EQ(xMin, "-0.5");
    EXPECT_EQ(yMax, "26");
    // The view was put back to its defaults earlier, so equality here shows that the popup's fit,
    // once cancelled, left the graph alone.
    EXPECT_EQ(window->View()->Bounds(), TViewBounds{});
}

TEST_F(ScatterPlotCommands, AMemoryFailureIsReportedOnceThePictureIsDone) {
    ExhaustedList exhausted(2);
    List("A", {1});
    AddPlot("P", &exhausted, &exhausted);
    EXPECT_EQ(messages, QStringList{}) << "no box while painting";
    // The list fails while the picture is being painted, where no box may open. The report is held
    // back until events are processed, and this wait gives it the chance to appear, exactly once.
    QTest::qWait(20);
    EXPECT_EQ(messages, QStringList{"Error: There was not enough memory to print. Quit any other "
                                    "applications you are running and try again. If there is "
                                    "still not enough memory, try lowering the print quality."});
    // The plot points to the local list, which dies at the end of this test while the window lives
    // on until TearDown, so the plot has to be removed first.
    Work().ScatterPlots.clear();
}

TEST_F(ScatterPlotCommands, LinearRegressionReportsPlotsAndGraphs) {
    TDataList* y1 = List("Y1", {2, 4, 6});
    QString caption, memo;
    ModalSteps steps;
    // The clicks land near the left edge, on the box's indicator, because the centre of a wide
    // check box can lie outside the area that reacts.
    steps.Add("RegressDlg", [](QWidget& d) {
        // Row numbers against Y1, linear, predicted values and residuals stored and plotted.
        for (const char* box : {"StorePredValues", "PlotPredValues", "StoreResids", "PlotResids"})
            QTest::mouseClick(d.findChild<QCheckBox*>(box), Qt::LeftButton, {}, QPoint(6, 6));
        Press(d, "OKBtn");
    });
    // This dialog opens after the first one is closed with OK. Its title and text are copied
    // because the checks run after it has closed.
    steps.Add("RegressOutputDlg", [&](QWidget& d) {
        caption = d.windowTitle();
        memo = static_cast<TRegressOutputDlg&>(d).MemoText();
        Press(d, "OKBtn");
    });
    steps.Run([this] { Menu().Regression1->trigger(); });
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(caption, "Linear Regression");
    // The row numbers 1, 2, 3 against 2, 4, 6 lie exactly on y = 2x, hence a = 2, b = 0 and R
    // squared 1. SumXY is 1*2 + 2*4 + 3*6 = 28.
    EXPECT_EQ(memo,
              "X-Values: Row Numbers\tY-Values: Y1\ny = ax + b\na = 2\nb = 0\n \nR Squared = 1\n"
              "r = 1\nSumXY = 28");
    // The graph list holds the equation, the type is Cartesian.
    TGraphListModel& lines = *window->Entry()->Model();
    ASSERT_GE(lines.Count(), 2);
    // The new equation is next to last because the list ends with a blank line. As b is 0, the
    // text is 2x with no constant term.
    EXPECT_EQ(lines.Text(lines.Count() - 2), "2x");
    // Both stored lists exist, with their plots.
    TDataList* pred = FindDataList("PredV");
    TDataList* resid = FindDataList("Resids");
    ASSERT_TRUE(pred && resid);
    EXPECT_EQ(pred->Items(), (std::vector<Real>{2, 4, 6}));
    EXPECT_EQ(PlotNames(),
              (QStringList{"Predicted Values:Row Numbers/Y1", "Residuals:Row Numbers/Y1"}));
    const TScatterPlot& p = *Work().ScatterPlots[0].Plot;
    EXPECT_EQ(p.XList, &Work().RowNumbers);
    EXPECT_EQ(p.YList, pred);
    // Y1 is list 1 and the predicted values were stored next, as list 2.
    EXPECT_EQ(p.YIndex, 2);
    EXPECT_EQ(p.Shape, ssDiamond);
    EXPECT_EQ(p.LineColor, kColorBlue);
    EXPECT_EQ(p.FillColor, kColorGray);
    const TScatterPlot& r = *Work().ScatterPlots[1].Plot;
    EXPECT_EQ(r.YList, resid);
    EXPECT_EQ(r.Shape, ssTriangle);
    EXPECT_EQ(r.LineColor, kColorGreen);
    EXPECT_TRUE(Menu().FittoScatterplots1->isEnabled());
    (void)y1;
}

TEST_F(ScatterPlotCommands, RegressionsThatEndEarlyAddNothing) {
    // One list serves all the cases: its two points are too few for a median-median line, and its
    // zero has no logarithm for an exponential fit.
    List("Y1", {2, 0});
    const struct {
        const char* what;
        // The row selected in TypeListBox before the button is pressed.
        int type;
        const char* button;
        QStringList messages;
    } cases[] = {
        {"cancelled", 0, "CancelBtn", {}},
        {"median-median on two points",
         7,
         "OKBtn",
         {"Error: The data must have at least three data points to calculate a median-median "
          "line"}},
        {"an exponential fit through a zero",
         5,
         "OKBtn",
         {"Error: The model could not be fit as specified"}},
    };
    for (const auto& c : cases) {
        // The cases share one window, so the messages are cleared and the graph lines counted anew
        // for each of them.
        messages.clear();
        const int graphs = window->Entry()->Model()->Count();
        ModalSteps steps;
        // Only the regression dialog gets a step, since none of these runs should get as far as
        // the output dialog.
        steps.Add("RegressDlg", [&](QWidget& d) {
            d.findChild<QListWidget*>("TypeListBox")->setCurrentRow(c.type);
            Press(d, c.button);
        });
        steps.Run([this] { Menu().Regression1->trigger(); });
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_EQ(window->Entry()->Model()->Count(), graphs) << c.what;
        EXPECT_EQ(PlotNames(), QStringList{}) << c.what;
    }
}

}  // namespace
