// TExportPictureDlg ("Export Picture"): the file (PNG, SVG or PDF by its ending), the size in
// pixels (the graph view's to begin with, up to 16384 a side) and whether the text boxes and
// lines are drawn in.
#pragma once

#include <QString>
#include <functional>

#include "help_context.h"
#include "settings_dialog.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

struct TExportChoice {
    QString FileName;
    int Width = 0, Height = 0;
    bool DrawingObjects = true;
};

class TExportPictureDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcPrintingCopying;
    static constexpr int kMaxSide = 16384;

    explicit TExportPictureDlg(QWidget* parent = nullptr);

    // Asks for the file name instead of the save dialog (tests); "" means cancelled.
    std::function<QString(const QString& current)> BrowseHook;

    // The view's size for the size fields; the file name and the drawing-objects choice stay
    // from the last time.
    void Fill(int viewWidth, int viewHeight);
    TExportChoice Values() const;

    void BrowseBtnClick();

  protected:
    bool FormCloseQuery() override;

  private:
    void SizeChanged(bool widthChanged);

    QLineEdit* FileNameEdit;
    QSpinBox* WidthEdit;
    QSpinBox* HeightEdit;
    QCheckBox* KeepProportionsCheck;
    QCheckBox* DrawingObjectsCheck;
    int viewWidth_ = 1, viewHeight_ = 1;
    bool following_ = false;  // one size field is following the other
    QString confirmedName_;   // the save dialog already asked about replacing this file
};
