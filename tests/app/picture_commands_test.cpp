// The picture leaving the program through the main window: Print Graph onto a 600 dpi PDF
// printer (landscape preselected, grayscale as monochrome, the memory message after the page),
// the real print dialog's Help, Copy Graph's two clipboard formats and Ctrl+C in text fields,
// and Export Picture, byte for byte what quorvane-cli render makes of the saved file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "cli_runner.h"
#include "data_list.h"
#include "drawing_objects.h"
#include "expression_evaluator.h"
#include "file_commands.h"
#include "focus_paint_box.h"
#include "graph_mapping.h"
#include "image_color.h"
#include "kx_main_window.h"
#include "main_menu.h"
#include "messages.h"
#include "pdf_raster.h"
#include "picture_output.h"
#include "scatter_plot.h"
#include "picture_commands.h"
#include "stand_in_layers.h"

namespace {

// A file that cannot be opened gives an empty string, so a test comparing two files must also
// check that they are not empty.
std::string Slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

class PictureCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        // Expression settings and data lists are global and outlive a window, so whatever an
        // earlier test left behind is cleared first.
        ApplyExprSettings(ExprSettings{});
        DeleteAllDataLists();
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The tests rely on keyboard focus and on shortcuts such as Ctrl+C, which work only in the
        // active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        func = window->findChild<QLineEdit*>("FuncEntryField");
        box = window->findChild<TFocusPaintBox*>("GraphPaintBox");
        commands = window->PictureCommands();
        ASSERT_TRUE(func && box && commands);
        // Messages are collected instead of shown, as a modal box would block the test. The hook
        // captures this fixture, so TearDown has to remove it.
        SetMessageHook([this](const QString&, const QString& text) {
            messages << text;
            return QMessageBox::Ok;
        });
        pdf = dir.filePath("printed.pdf");
    }
    void TearDown() override {
        SetMessageHook(nullptr);
        // The window goes before the data lists, because the scatter plots in its work hold plain
        // pointers to them.
        window.reset();
        DeleteAllDataLists();
    }

    void Enter(const QString& text) {
        func->setFocus();
        func->setText(text);
        QTest::keyClick(func, Qt::Key_Return);
    }
    TGraphMapping View() const { return window->View()->Mapping(); }
    // A real text box with its corner at (-8, 8) and a thick green line from (2, -6) to
    // (8, -6) with an arrow head at (2, -6), both made as the file would bring them.
    void AddTextBoxAndArrow() {
        TDrawingObjects& drawings = window->Work().Drawings;
        TMovableLabel& box = drawings.AddTextBox();
        box.SetText("Peak");
        box.WorldX = -8;
        box.WorldY = 8;
        TDrawingLine& line = drawings.AddLine();
        line.WorldX1 = 2;
        line.WorldY1 = -6;
        line.WorldX2 = 8;
        line.WorldY2 = -6;
        line.Arrows = 1;
        line.SetPenWidth(2);
        line.SetFontColor(kColorGreen);
        // The drawings were changed directly in the work, so the window has to be told that its
        // picture is out of date.
        window->Work().Changed(wcPicture);
    }
    // A scatter plot of three points at (x, y), so that its square is 6k pixels wide, filled
    // in fill.
    void AddScatterPlot(Real x, Real y, TColor fill) {
        // The count in the name keeps the lists of several plots apart. Starting with no lists,
        // the first plot gets PX0 and PY1.
        TDataList* xs = NewDataList("PX" + std::to_string(DataListCount()));
        TDataList* ys = NewDataList("PY" + std::to_string(DataListCount()));
        for (int i = 0; i < 3; ++i) {
            xs->Add(x);
            ys->Add(y);
        }
        auto p = std::make_unique<TScatterPlot>();
        p->XList = xs;
        p->YList = ys;
        p->FillColor = fill;
        // Called after both lists are set and filled, since the indexes are worked out from them.
        p->UpdateIndexes();
        // The plot now belongs to the work, while its two lists stay in the global collection.
        window->Work().ScatterPlots.push_back({"plot", std::move(p)});
        window->Work().Changed(wcPicture | wcMenus);
    }

    // Prints through the stand-in print dialog onto a 600 dpi PDF; what it saw of the printer.
    struct Printed {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QImage page;
        QPoint origin;
    };
    Printed Print(QPrinter::ColorMode mode) {
        Printed r;
        commands->ChoosePrinter = [&](QPrinter& printer) {
            // Read before anything is changed, so it is the orientation the program itself chose
            // in advance.
            r.orientation = printer.pageLayout().orientation();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(600);
            printer.setColorMode(mode);
            // The rasterized page includes its margins, whereas printing starts at the corner of
            // the printable area. Tests add this offset to find a point on the page.
            r.origin = printer.pageLayout().paintRectPixels(600).topLeft();
            return true;
        };
        window->Menu().PrintGraph1->trigger();
        // Without a rasterizer the page stays null, and callers must check for that before reading
        // pixels.
        if (HavePdfRasterizer()) r.page = RasterizePdfPage(pdf.toStdString(), 600);
        return r;
    }

    QTemporaryDir dir;
    QString pdf;
    std::unique_ptr<TKxMainWindow> window;
    QLineEdit* func = nullptr;
    TFocusPaintBox* box = nullptr;
    TPictureCommands* commands = nullptr;
    // Texts caught by the message hook, in order. Tests of successful commands expect it to stay
    // empty.
    QStringList messages;
};

TEST_F(PictureCommands, MenuItemsAreThere) {
    const TMainMenu& m = window->Menu();
    for (QAction* a : {m.PrintGraph1, m.PrintPreview1, m.ExportPicture1, m.CopyGraph1})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(m.CopyGraph1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    const QList<QAction*> file = m.File1->actions();
    EXPECT_EQ(file.indexOf(m.PrintPreview1), file.indexOf(m.PrintGraph1) + 1);
    EXPECT_EQ(HelpContextOf(m.PrintGraph1), 21);
}

TEST_F(PictureCommands, PrintsInLandscapeWithTheCurveWhereThePageMapsIt) {
    Enter("x/2");
    AddScatterPlot(-5, 5, kColorBlue);
    AddTextBoxAndArrow();
    // Landscape is chosen only for a view that is wider than tall, so the test makes sure of that
    // first.
    ASSERT_GT(View().W, View().H);
    Printed p = Print(QPrinter::Color);
    EXPECT_EQ(p.orientation, QPageLayout::Landscape);
    ASSERT_TRUE(QFile::exists(pdf));
    if (p.page.isNull()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    EXPECT_GT(p.page.width(), p.page.height());

    // A second printer with the same settings gives the size of the printable area, from which the
    // picture's place on the page is calculated independently.
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    probe.setResolution(600);
    probe.setPageOrientation(QPageLayout::Landscape);
    const QRect area = probe.pageLayout().paintRectPixels(600);
    const TPixelRect place = FitPictureToPage(View().W, View().H, area.width(), area.height());
    const TGraphMapping map(window->Work().PictureSettings(), place.Width, place.Height);
    // Goes from world units to a page pixel in three steps: the margin, the picture's place within
    // the printable area, and the mapping inside the picture. dx and dy then move away from that
    // point.
    auto pixel = [&](Real x, Real y, int dx, int dy) {
        return At(p.page, p.origin.x() + place.Left + map.WorldToPixelX(x) + dx,
                  p.origin.y() + place.Top + map.WorldToPixelY(y) + dy);
    };
    // Searches a square of 7 by 7 pixels, which allows for rounding and for smoothed edges in the
    // rasterized page.
    auto near = [&](Real x, Real y, TColor c) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (pixel(x, y, dx, dy) == c) return true;
        return false;
    };
    for (Real x : {-8.0L, -1.5L, 6.25L}) EXPECT_TRUE(near(x, x / 2, kColorRed)) << double(x);
    EXPECT_TRUE(near(-5, 5, kColorBlue)) << "the scatter plot's square";
    // The arrow at its world ends: 12 pixels thick, its head (60 pixels, 22.5 degrees either
    // side) wider than the line near the tip.
    EXPECT_TRUE(near(5, -6, kColorGreen));
    // Half of 12 pixels is 6, so 9 pixels above the middle of the line the paper must still be
    // white.
    EXPECT_EQ(pixel(5, -6, 0, -9), kColorWhite) << "a thick line is 12 pixels, not more";
    // 45 pixels behind the tip the head reaches 45 * tan 22.5°, about 18 pixels, to either side,
    // while the line itself reaches only 6. A green pixel 14 above the middle can therefore only
    // belong to the head.
    EXPECT_EQ(pixel(2, -6, 45, -14), kColorGreen) << "inside the arrow head";
    EXPECT_NE(pixel(2, -6, -8, 0), kColorGreen) << "nothing beyond the tip";
    // The text box's ink starts at its world corner, in letters scaled for the page.
    int ink = 0, inkAbove = 0;
    for (int dx = 0; dx < 250; ++dx) {
        for (int dy = 0; dy < 90; ++dy) ink += pixel(-8, 8, dx, dy) == kColorBlack;
        // This row lies 12 pixels above the box's corner. Any ink there would mean that the text
        // starts too high.
        inkAbove += pixel(-8, 8, dx, -12) == kColorBlack;
    }
    EXPECT_GT(ink, 800);
    EXPECT_EQ(inkAbove, 0);

    // Grayscale chosen in the dialog: the curve is printed black, the scatter plot is drawn in
    // its colours (the grayscale printer makes them grey).
    p = Print(QPrinter::GrayScale);
    // `near` refers to `p`, so it now reads the second page. On the curve y = x/2, the point for x
    // = 6.25 is 3.125.
    EXPECT_TRUE(near(6.25L, 3.125L, kColorBlack));
    EXPECT_FALSE(near(6.25L, 3.125L, kColorRed));
    // Neither black nor white is left for the plot, so its blue has been turned into a grey.
    EXPECT_FALSE(near(-5, 5, kColorBlack));
    EXPECT_FALSE(near(-5, 5, kColorWhite));
}

TEST_F(PictureCommands, TallViewPrintsPortraitAndCancelPrintsNothing) {
    window->resize(300, 700);
    QTest::qWait(20);
    ASSERT_LT(View().W, View().H);
    commands->ChoosePrinter = [&](QPrinter& printer) {
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // False means that the dialog was cancelled. The file name is already set by then, so a
        // missing file shows that printing never began.
        return false;
    };
    window->Menu().PrintGraph1->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.isEmpty());

    // A printer that cannot start (here a file in a folder that does not exist) is reported.
    commands->ChoosePrinter = [&](QPrinter& printer) {
        // Here the dialog is accepted, so the failure comes from starting the printer and has to
        // produce exactly one message.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("missing/printed.pdf"));
        return true;
    };
    window->Menu().PrintGraph1->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The graph could not be printed"));
}

// A host of its own, whose picture holds a stand-in scatter plot layer.
class TPlotHost : public ICommandHost {
  public:
    TWork& Work() override { return work; }
    QWidget* DialogParent() override { return &parent; }
    void RedrawGraph() override {}
    void SuspendRedraw() override {}
    void ResumeRedraw() override {}
    void UpdateMenus() override {}
    void ResetScrollOrigin() override {}
    // This host has no view, so it gives a fixed picture size of 557 by 279 pixels over the work's
    // window.
    TGraphMapping Mapping() const override { return {work.Window, 557, 279}; }
    void AddPictureLayer(IPictureLayer*) override {}
    // The plot is put in the middle group of the picture's parts, and the other two stay empty, so
    // only the plot is counted.
    TPictureParts PictureParts() override { return {{}, {&plot}, {}}; }
    void GraphEquation(const std::string&) override {}
    void RemoveScatterPlotsOf(const std::string&) override {}
    void SetDocumentName(const QString&) override {}
    void ShowStatus(const QString&) override {}
    void ShowCoordinates(const QString&) override {}
    int SelectedGraphLine() const override { return 0; }

    QWidget parent;
    TWork work;
    TStandInPlot plot{1, 1, kColorBlue};
};

TEST_F(PictureCommands, EveryOutputPaintsTheHostsScatterPlots) {
    TPlotHost host;
    QMenuBar bar;
    const TMainMenu menu = BuildMainMenu(&bar, &host.parent);
    // This object connects to its own menu, so the triggers below run its commands and not those
    // of the fixture's window.
    TPictureCommands own(host, menu, nullptr);
    own.ChoosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    own.ChooseExport = [&](int w, int h) {
        // The last value leaves the drawing objects out of the export. The scatter plot has to be
        // painted all the same, as the count of three draws shows.
        return std::optional<TExportChoice>({dir.filePath("plot.svg"), w, h, false});
    };
    menu.PrintGraph1->trigger();
    menu.CopyGraph1->trigger();
    menu.ExportPicture1->trigger();
    EXPECT_EQ(host.plot.Draws, 3);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(PictureCommands, PrintDialogHasHelpForPrinting) {
    int helpAsked = 0;
    SetHelpHandler([&](int context) { helpAsked = context; });
    bool found = false;
    // ChoosePrinter is not replaced here, so the real dialog opens and blocks. The timer fires in
    // its event loop, presses Help and then cancels.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        found = dialog->objectName() == "PrintDialog";
        if (auto* help = dialog->findChild<QPushButton*>("HelpBtn")) help->click();
        dialog->reject();
    });
    window->Menu().PrintGraph1->trigger();
    SetHelpHandler(nullptr);
    EXPECT_TRUE(found);
    EXPECT_EQ(helpAsked, 21);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PictureCommands, PrintPreviewPaintsThePage) {
    Enter("x/2");
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = dialog->objectName() == "PrintPreviewDialog";
        // Preview follows the same rule as printing: a view wider than tall gets a landscape page.
        EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        dialog->reject();
    });
    window->Menu().PrintPreview1->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(PictureCommands, CopyGraphPutsPngAndSvgOfTheViewWithItsObjects) {
    Enter("x/2");
    AddScatterPlot(-4, -4, kColorBlue);
    AddTextBoxAndArrow();
    // Known text is put on the clipboard first, so an image found there later must come from this
    // copy.
    QGuiApplication::clipboard()->setText("before");
    // With the focus on the graph, no text field can take Ctrl+C for itself and the menu's
    // shortcut is used.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/png"));
    ASSERT_TRUE(data->hasFormat("image/svg+xml"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    // What the graph view shows: its picture with whatever is painted over it.
    const QImage view = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(png.size(), view.size());
    // QImage also compares the pixel format, so both pictures are converted to RGB32 before they
    // are checked for equality.
    EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == view) << "the view's very pixels";
    // The objects are in it: the stand-in line's green.
    const TGraphMapping map = View();
    // The line runs from x = 2 to 8 at y = -6, so x = 5 is its middle, clear of the arrow head.
    EXPECT_EQ(At(png, map.WorldToPixelX(5), map.WorldToPixelY(-6)), kColorGreen);
    EXPECT_EQ(At(png, map.WorldToPixelX(-4), map.WorldToPixelY(-4)), kColorBlue);
    EXPECT_NE(png.convertToFormat(QImage::Format_RGB32), window->View()->GraphPicture())
        << "the objects are not part of the graphs' own picture, but of the copy";

    QSvgRenderer svg(data->data("image/svg+xml"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), view.size()));
    const QByteArray text = data->data("image/svg+xml");
    EXPECT_TRUE(text.contains("Peak")) << "the text box is drawn into the SVG too";
}

TEST_F(PictureCommands, CtrlCInTextFieldsKeepsCopyingText) {
    Enter("sin x");
    func->setFocus();
    // The field shows a text that was not entered, so the copy must come from the field and not
    // from the graph list.
    func->setText("cos x");
    func->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(func, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "cos x");
    // Text alone is not enough: if the menu's shortcut had run as well, the clipboard would hold
    // the picture.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/png"));
    // Without selected text there is nothing to copy but the graph.
    func->deselect();
    QTest::keyClick(func, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/png"));

    TExpressionEvaluator evaluator(window.get());
    window->SetExpressionEvaluator(&evaluator);
    window->Menu().ShowExpressionEvaluator1->trigger();
    // The evaluator is a window of its own and must be active before its field can get the
    // keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&evaluator));
    auto* edit = evaluator.findChild<QLineEdit*>("EditBox");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText("2+3");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2+3");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/png"));
}

TEST_F(PictureCommands, ExportEqualsTheCliRenderOfTheSavedFileByteForByte) {
    Enter("x/2");
    Enter("sin x");
    AddScatterPlot(3, -4, kColorPurple);
    AddTextBoxAndArrow();
    const QString saved = dir.filePath("work.qvs");
    // Answers the file dialog, so that Save As writes to a known path which the command line
    // program can then read.
    window->FileCommands()->ChooseFile = [&](bool) { return saved; };
    window->Menu().SaveAs1->trigger();
    ASSERT_TRUE(QFile::exists(saved));

    const int w = View().W, h = View().H;
    const struct {
        const char* name;
        // One case uses the view's own size and the other a different size and shape, so a picture
        // merely copied from the screen would fail the second.
        int width, height;
    } cases[] = {{"view.png", w, h}, {"large.png", 1200, 800}};
    for (const auto& c : cases) {
        const QString exported = dir.filePath(QString("app-") + c.name);
        commands->ChooseExport = [&](int viewW, int viewH) {
            // The export dialog must be offered the view's size, whatever size is chosen in the
            // end.
            EXPECT_EQ(viewW, w);
            EXPECT_EQ(viewH, h);
            // The drawing objects are included because the command line program draws them too;
            // without them the files could not be equal.
            return std::optional<TExportChoice>({exported, c.width, c.height, true});
        };
        window->Menu().ExportPicture1->trigger();
        const QString cli = dir.filePath(QString("cli-") + c.name);
        const CliRun run =
            RunCli("render '" + saved.toStdString() + "' --size " + std::to_string(c.width) + "x" +
                   std::to_string(c.height) + " -o '" + cli.toStdString() + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string a = Slurp(exported), b = Slurp(cli);
        // Two unreadable files would both give an empty string and count as equal, so this check
        // has to come first.
        EXPECT_FALSE(a.empty()) << c.name;
        EXPECT_TRUE(a == b) << c.name << ": the exported PNG differs from the CLI's";
        const QImage picture(exported);
        // The mapping is built for the exported size. In the 1200 by 800 picture the same world
        // point lies at another pixel than in the view.
        const TGraphMapping map(window->Work().PictureSettings(), c.width, c.height);
        EXPECT_EQ(At(picture, map.WorldToPixelX(3), map.WorldToPixelY(-4)), kColorPurple)
            << c.name << ": the scatter plot is in both";
        EXPECT_EQ(At(picture, map.WorldToPixelX(5), map.WorldToPixelY(-6)), kColorGreen)
            << c.name << ": and the arrow";
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

TEST_F(PictureCommands, ExportWritesEachFormatAndLeavesObjectsOutWhenAsked) {
    Enter("x/2");
    AddTextBoxAndArrow();
    auto exportAs = [&](const QString& name, bool objectsToo) {
        commands->ChooseExport = [&](int viewW, int viewH) {
            return std::optional<TExportChoice>({dir.filePath(name), viewW, viewH, objectsToo});
        };
        window->Menu().ExportPicture1->trigger();
        return dir.filePath(name);
    };
    const QImage with(exportAs("with.png", true)), without(exportAs("without.png", false));
    const TGraphMapping map = View();
    EXPECT_EQ(At(with, map.WorldToPixelX(5), map.WorldToPixelY(-6)), kColorGreen);
    // The same pixel is green in the other export, so only the option can account for the
    // difference.
    EXPECT_NE(At(without, map.WorldToPixelX(5), map.WorldToPixelY(-6)), kColorGreen);
    EXPECT_TRUE(QSvgRenderer(exportAs("graph.svg", true)).isValid());
    // rfind with position 0 looks only at the very start, so this is true only if the file begins
    // with the PDF signature.
    EXPECT_TRUE(Slurp(exportAs("graph.pdf", true)).rfind("%PDF", 0) == 0);

    // A folder that does not exist: the message says so and nothing else happens.
    exportAs("missing/graph.png", true);
    // The four exports before this one succeeded without a message, so the single entry belongs to
    // the missing folder.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The picture could not be written"))
        << messages[0].toStdString();
}

}  // namespace
