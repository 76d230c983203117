// TPictureCommands: the picture leaving the program: Print Graph, Print Preview, Copy Graph and
// Export Picture, each painted with PaintPicture from what the screen picture shows.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "export_picture_dlg.h"
#include "page_layout.h"

class ICommandHost;
class QPrinter;
struct TMainMenu;

class TPictureCommands : public QObject {
    Q_OBJECT

  public:
    TPictureCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);
    ~TPictureCommands() override;

    void UpdateMenus() {}

    // Stand in for the print dialog and the export dialog (tests). ChoosePrinter gets the
    // prepared printer and answers whether to print; ChooseExport gets the view's size.
    std::function<bool(QPrinter& printer)> ChoosePrinter;
    std::function<std::optional<TExportChoice>(int viewWidth, int viewHeight)> ChooseExport;

    void Print1Click();
    void PrintPreview1Click();
    void CopyGraph1Click();
    void ExportPicture1Click();

    // The printer the commands keep between uses (its settings stay for the session).
    QPrinter& Printer();
    // Paints the picture on one page of the printer: the view's proportions, as large as the
    // printable area allows, centred; monochrome when grayscale is chosen. Returns its place
    // on the page (device pixels from the printable area's corner); empty when the printer
    // could not start.
    TPixelRect PrintPage(QPrinter& printer);

  private:
    // Landscape when the view is wider than tall.
    void PreparePrinter();

    ICommandHost& host_;
    const TMainMenu& menu_;
    std::unique_ptr<QPrinter> printer_;
    TExportPictureDlg* exportDlg_ = nullptr;
};
