/*
 * Sends the graph to paper, a print preview, the clipboard or a picture file. Each command asks
 * the host for the view's size and the picture's parts when it runs, so the output follows the
 * graph as it is then. Print and preview first turn the kept printer to suit the view and both
 * paint through PrintPage, while copy and export paint without a printer. The chooser hooks, when
 * set, replace the print and export dialogs, and the rest of the command runs the same way.
 */
#include "picture_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "command_host.h"
#include "help_context.h"
#include "main_menu.h"
#include "messages.h"
#include "picture_output.h"
#include "work.h"

namespace {

// The system's print dialog gets the program's Help for printing in its button box.
void AddHelpButton(QPrintDialog& dialog) {
    // The lookup finds nothing when the dialog has no Qt button box, as with a native print
    // dialog, and it is then left as it is.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons) return;
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QStringLiteral("HelpBtn"));
    QObject::connect(buttons, &QDialogButtonBox::helpRequested,
                     [] { ShowHelp(hcPrintingCopying); });
}

}  // namespace

TPictureCommands::TPictureCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent)
    : QObject(parent), host_(host), menu_(menu) {
    connect(menu.PrintGraph1, &QAction::triggered, this, &TPictureCommands::Print1Click);
    connect(menu.PrintPreview1, &QAction::triggered, this, &TPictureCommands::PrintPreview1Click);
    connect(menu.CopyGraph1, &QAction::triggered, this, &TPictureCommands::CopyGraph1Click);
    connect(menu.ExportPicture1, &QAction::triggered, this, &TPictureCommands::ExportPicture1Click);
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
TPictureCommands::~TPictureCommands() = default;

QPrinter& TPictureCommands::Printer() {
    // Made on first use: looking for printers takes a moment.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QStringLiteral("Quorvane graph"));
    }
    return *printer_;
}

// Runs before each print and preview, so the view's shape replaces an orientation chosen the time
// before.
void TPictureCommands::PreparePrinter() {
    const TGraphMapping view = host_.Mapping();
    Printer().setPageOrientation(PrefersLandscape(view.W, view.H) ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
}

TPixelRect TPictureCommands::PrintPage(QPrinter& printer) {
    const TGraphMapping view = host_.Mapping();
    QPainter painter;
    // The empty rectangle is how Print1Click learns that painting did not start.
    if (!painter.begin(&printer)) return {};
    // The printable area in device pixels: 8 by 10 inches at 600 dpi gives 4800 by 6000. Only its
    // size is passed on, as the painter's origin already lies at its corner.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const TPictureParts parts = host_.PictureParts();
    const TPictureTarget target = OutputTarget(printer.colorMode() == QPrinter::GrayScale,
                                               /*drawingObjects=*/true, host_.SmoothCurves());
    const TPixelRect place =
        PaintPictureOnPage(painter, page.width(), page.height(), view.W, view.H, parts,
                           host_.Work().PictureSettings(), target);
    painter.end();
    // A scatter plot that ran out of memory is reported by its layer once this is over.
    return place;
}

void TPictureCommands::Print1Click() {
    PreparePrinter();
    QPrinter& printer = Printer();
    bool print = false;
    if (ChoosePrinter) {
        print = ChoosePrinter(printer);
    } else {
        // The dialog works on the kept printer itself, so the settings accepted here are still
        // there for the next print or preview.
        QPrintDialog dialog(&printer, host_.DialogParent());
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        SetHelpContext(&dialog, hcPrintingCopying);
        AddHelpButton(dialog);
        print = dialog.exec() == QDialog::Accepted;
    }
    if (!print) return;
    const TPixelRect place = PrintPage(printer);
    if (place.Width == 0)
        host_.ShowError(QStringLiteral("The graph could not be printed: the printer did not "
                                       "start. Check the printer and its settings."),
                        hcPrintingCopying);
}

void TPictureCommands::PrintPreview1Click() {
    PreparePrinter();
    QPrintPreviewDialog dialog(&Printer(), host_.DialogParent());
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    SetHelpContext(&dialog, hcPrintingCopying);
    // The preview asks for the page again whenever its layout changes, and also when printing from
    // the preview, so PrintPage must be repeatable and must use the printer it is handed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintPage(*printer); });
    dialog.exec();
}

void TPictureCommands::CopyGraph1Click() {
    const TGraphMapping view = host_.Mapping();
    const TPictureParts parts = host_.PictureParts();
    TClipboardPicture picture;
    // A view with no width or height still gives a picture of at least one pixel each way: 0 by
    // 300 is painted as 1 by 300.
    if (!PaintClipboardPicture(
            std::max(view.W, 1), std::max(view.H, 1), parts, host_.Work().PictureSettings(),
            OutputTarget(/*monochrome=*/false, /*drawingObjects=*/true, host_.SmoothCurves()),
            picture)) {
        host_.ShowError(QStringLiteral("There is not enough memory to copy the graph."));
        return;
    }
    // The same picture is offered in three forms, and the pasting program takes one it
    // understands. The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(picture.Image);
    data->setData(QStringLiteral("image/png"), picture.Png);
    data->setData(QStringLiteral("image/svg+xml"), picture.Svg);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TPictureCommands::ExportPicture1Click() {
    const TGraphMapping view = host_.Mapping();
    std::optional<TExportChoice> choice;
    if (ChooseExport) {
        choice = ChooseExport(view.W, view.H);
    } else {
        // Made on the first export and reused; Fill gives it the current view size each time.
        if (!exportDlg_) {
            exportDlg_ = new TExportPictureDlg(host_.DialogParent());
            exportDlg_->HelpHook = [](int context) { ShowHelp(context); };
        }
        exportDlg_->Fill(view.W, view.H);
        if (exportDlg_->exec() == QDialog::Accepted) choice = exportDlg_->Values();
    }
    // No choice means the dialog was cancelled; nothing has been fetched or written yet.
    if (!choice) return;
    const TPictureParts parts = host_.PictureParts();
    std::string problem;
    BeginBusy();
    // Here the user decides whether drawing objects are included, whereas print and copy include
    // them in every case.
    const bool written = WriteGraphPicture(
        choice->FileName.toLocal8Bit().toStdString(), choice->Width, choice->Height,
        parts.Content(), host_.Work().PictureSettings(),
        OutputTarget(/*monochrome=*/false, choice->DrawingObjects, host_.SmoothCurves()), problem);
    // The busy state ends before a failure is shown, so the message does not appear under it.
    EndBusy();
    if (!written) {
        host_.ShowError(QStringLiteral("The picture could not be written: %1.")
                            .arg(QString::fromLocal8Bit(problem.c_str())));
    }
}
