// The export dialog's fields, the save dialog behind Browse and the check made on OK.
#include "export_picture_dlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The order of the entries is a rule: BrowseBtnClick uses an index into this table to pick from
// its own png, svg, pdf suffix lists, so an entry added or moved here must be added or moved there
// too.
const char* const kFilters[] = {"PNG Image (*.png)", "SVG Drawing (*.svg)", "PDF Document (*.pdf)"};

// The dot is part of the match and case is ignored, so "plot.PNG" passes while "plotpng" does not.
bool HasPictureEnding(const QString& name) {
    for (const char* ending : {".png", ".svg", ".pdf"}) {
        if (name.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return true;
    }
    return false;
}

// The range starts at 1, so neither side can be set to zero, and the spin box itself pulls values
// beyond kMaxSide back into range.
QSpinBox* SizeField(QWidget* parent, const char* name, const QString& hint) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(1, TExportPictureDlg::kMaxSide);
    field->setSuffix(QStringLiteral(" pixels"));
    field->setStatusTip(hint);
    return field;
}

}  // namespace

TExportPictureDlg::TExportPictureDlg(QWidget* parent) : TSettingsDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("ExportPictureDlg"));
    setWindowTitle(QStringLiteral("Export Picture"));

    FileNameEdit = new QLineEdit(this);
    FileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    FileNameEdit->setMinimumWidth(260);
    FileNameEdit->setStatusTip(QStringLiteral("The picture file: .png, .svg or .pdf"));
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("BrowseBtn"));
    browse->setStatusTip(QStringLiteral("Choose the file and its format"));
    connect(browse, &QPushButton::clicked, this, &TExportPictureDlg::BrowseBtnClick);
    WidthEdit = SizeField(this, "WidthEdit", QStringLiteral("Width of the picture"));
    HeightEdit = SizeField(this, "HeightEdit", QStringLiteral("Height of the picture"));
    // valueChanged fires for setValue calls from code as well as for typing, which is why Fill and
    // SizeChanged raise following_ around their own changes.
    connect(WidthEdit, &QSpinBox::valueChanged, this, [this] { SizeChanged(true); });
    connect(HeightEdit, &QSpinBox::valueChanged, this, [this] { SizeChanged(false); });
    KeepProportionsCheck =
        new QCheckBox(QStringLiteral("&Keep the graph view's proportions"), this);
    KeepProportionsCheck->setObjectName(QStringLiteral("KeepProportionsCheck"));
    KeepProportionsCheck->setStatusTip(
        QStringLiteral("Change the height with the width, so that the graph is not stretched"));
    KeepProportionsCheck->setChecked(true);
    DrawingObjectsCheck = new QCheckBox(QStringLiteral("Include &text boxes and lines"), this);
    DrawingObjectsCheck->setObjectName(QStringLiteral("DrawingObjectsCheck"));
    DrawingObjectsCheck->setStatusTip(
        QStringLiteral("Draw the text boxes and lines over the graph"));
    DrawingObjectsCheck->setChecked(true);

    auto* file = new QHBoxLayout;
    file->addWidget(FileNameEdit, 1);
    file->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&File:"), file);
    form->addRow(QStringLiteral("&Width:"), WidthEdit);
    form->addRow(QStringLiteral("&Height:"), HeightEdit);
    // The file row holds a layout rather than a widget, so the form gives its label no buddy.
    // Without this line Alt+F would not move the focus to the name field.
    static_cast<QLabel*>(form->labelForField(file))->setBuddy(FileNameEdit);
    auto* contents = new QVBoxLayout;
    contents->addLayout(form);
    contents->addWidget(KeepProportionsCheck);
    contents->addWidget(DrawingObjectsCheck);
    SetContents(contents);
}

// The view's sides are clamped to the range of the size fields. This also keeps viewWidth_ and
// viewHeight_ at 1 or more, which SizeChanged needs because it divides by them; a view height of
// 0, for instance, is stored as 1.
void TExportPictureDlg::Fill(int viewWidth, int viewHeight) {
    viewWidth_ = std::clamp(viewWidth, 1, kMaxSide);
    viewHeight_ = std::clamp(viewHeight, 1, kMaxSide);
    following_ = true;
    WidthEdit->setValue(viewWidth_);
    HeightEdit->setValue(viewHeight_);
    following_ = false;
    FileNameEdit->setFocus();
}

// The name is trimmed just as in FormCloseQuery, so the caller receives the same text that was
// checked.
TExportChoice TExportPictureDlg::Values() const {
    return {FileNameEdit->text().trimmed(), WidthEdit->value(), HeightEdit->value(),
            DrawingObjectsCheck->isChecked()};
}

// With the proportions kept, the other side follows, as far as the largest size allows.
void TExportPictureDlg::SizeChanged(bool widthChanged) {
    // setValue below calls this method again for the other field before it returns. Without the
    // flag, rounding could alter the number just typed: for a view of 1000 by 300, width 5 gives
    // height 2, and height 2 would turn the width into 7.
    if (following_ || !KeepProportionsCheck->isChecked()) return;
    following_ = true;
    if (widthChanged) {
        // Adding half the divisor rounds to the nearest pixel. For a view of 800 by 600, width
        // 1001 gives (600600 + 400) / 800 = 751. A very wide view can round to 0, which the clamp
        // raises to 1.
        const qint64 h = (qint64(WidthEdit->value()) * viewHeight_ + viewWidth_ / 2) / viewWidth_;
        HeightEdit->setValue(static_cast<int>(std::clamp<qint64>(h, 1, kMaxSide)));
    } else {
        const qint64 w = (qint64(HeightEdit->value()) * viewWidth_ + viewHeight_ / 2) / viewHeight_;
        WidthEdit->setValue(static_cast<int>(std::clamp<qint64>(w, 1, kMaxSide)));
    }
    following_ = false;
}

void TExportPictureDlg::BrowseBtnClick() {
    const QString current = FileNameEdit->text().trimmed();
    QString name;
    // This branch leaves confirmedName_ as it was, so a newly supplied name of an existing file
    // still gets the replace question on OK.
    if (BrowseHook) {
        name = BrowseHook(current);
    } else {
        QFileDialog dialog(this, QStringLiteral("Export Picture"));
        dialog.setObjectName(QStringLiteral("ExportFileDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const char* f : kFilters) filters << QString::fromLatin1(f);
        dialog.setNameFilters(filters);
        // The current name's ending preselects the filter: "plot.SVG" gives "svg", which is found
        // in the second entry, while "jpg" is found in none and leaves the first, PNG.
        const QString suffix = QFileInfo(current).suffix().toLower();
        int chosen = 0;
        for (int i = 0; i < filters.size(); ++i) {
            if (filters[i].contains(QStringLiteral("*.") + suffix)) chosen = i;
        }
        dialog.selectNameFilter(filters[chosen]);
        // The save dialog appends this suffix to a name typed without one, so "plot" under the SVG
        // filter comes back as "plot.svg". The handler below keeps the suffix in step when the
        // user picks another filter.
        dialog.setDefaultSuffix(QStringList{"png", "svg", "pdf"}[chosen]);
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, filters](const QString& f) {
                    dialog.setDefaultSuffix(QStringList{"png", "svg", "pdf"}[filters.indexOf(f)]);
                });
        if (!current.isEmpty()) dialog.selectFile(current);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            name = dialog.selectedFiles().constFirst();
        // A cancelled dialog stores an empty name here, which withdraws an earlier confirmation,
        // while the name field keeps its text.
        confirmedName_ = name;  // the save dialog asked before replacing it
    }
    if (!name.isEmpty()) FileNameEdit->setText(name);
}

// Returns false at the first check that fails, after putting the focus or the error on the name
// field. The folder test has to come before the replace question, because exists() is also true
// for a folder and the user would be asked about replacing it.
bool TExportPictureDlg::FormCloseQuery() {
    const QString name = FileNameEdit->text().trimmed();
    if (name.isEmpty() || !HasPictureEnding(name)) {
        ShowFieldError(FileNameEdit,
                       QStringLiteral("Enter a file name that ends in .png, .svg or .pdf."));
        return false;
    }
    if (QFileInfo(name).isDir()) {
        ShowFieldError(FileNameEdit, QStringLiteral("%1 is a folder.").arg(name));
        return false;
    }
    // The question is skipped for the exact name the save dialog has confirmed. Editing the field
    // afterwards makes the two differ, so another existing file is asked about here.
    if (name != confirmedName_ && QFileInfo::exists(name) &&
        !Confirm(QStringLiteral("%1 already exists. Do you want to replace it?").arg(name), 0)) {
        FileNameEdit->setFocus();
        return false;
    }
    return true;
}
