// TExportPictureDlg: the view's size to begin with, proportions followed within the largest
// size, the file name's check on OK, Browse, and the question before replacing a file.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "export_picture_dlg.h"
#include "gui_helpers.h"

namespace {

// Runs the export dialog with its error, question and browse hooks replaced, so the tests can
// answer for the user and read back what was asked. Size rules are tested on the spin boxes alone,
// while the file name rules need PressOk, which takes the dialog through a complete modal run. The
// replace member is the answer to the question about an existing file and may be changed between
// runs.
class ExportPictureDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dlg.ErrorBox = [this](const QString& m) { errors << m; };
        dlg.ConfirmBox = [this](const QString& m, int) {
            questions << m;
            return replace;
        };
        // These pointers are borrowed: the widgets belong to dlg and live as long as it does.
        name = Child<QLineEdit>(&dlg, "FileNameEdit");
        width = Child<QSpinBox>(&dlg, "WidthEdit");
        height = Child<QSpinBox>(&dlg, "HeightEdit");
    }
    // Presses OK inside the modal run; whether the dialog accepted.
    bool PressOk() {
        // Queued before exec(), which blocks until the dialog closes. A refused OK leaves the
        // dialog open, so it is rejected here; otherwise exec() would not return.
        QTimer::singleShot(0, [this] {
            Child<QPushButton>(&dlg, "OKBtn")->click();
            if (dlg.isVisible()) dlg.reject();
        });
        return dlg.exec() == QDialog::Accepted;
    }

    TExportPictureDlg dlg;
    QLineEdit* name = nullptr;
    QSpinBox *width = nullptr, *height = nullptr;
    QStringList errors, questions;
    bool replace = false;
    QTemporaryDir dir;
};

TEST_F(ExportPictureDlgTest, StartsAtTheViewsSizeAndKeepsItsProportions) {
    dlg.Fill(557, 279);
    EXPECT_EQ(width->value(), 557);
    EXPECT_EQ(height->value(), 279);
    EXPECT_EQ(width->maximum(), 16384);
    width->setValue(1114);
    // Twice the width of 557 gives twice the height of 279.
    EXPECT_EQ(height->value(), 558);
    height->setValue(10000);
    // The proportions ask for 10000 * 557 / 279, about 19964, which is beyond the maximum of
    // 16384.
    EXPECT_EQ(width->value(), 16384) << "held at the largest side";
    Child<QCheckBox>(&dlg, "KeepProportionsCheck")->setChecked(false);
    width->setValue(100);
    EXPECT_EQ(height->value(), 10000);
    EXPECT_TRUE(dlg.Values().DrawingObjects);
}

TEST_F(ExportPictureDlgTest, OkWantsAPictureFileNameAndAsksBeforeReplacing) {
    dlg.Fill(557, 279);
    // No name, no extension and an extension that is not on offer: each is refused with an error
    // of its own, hence three.
    for (const QString bad : {"", "graph", "graph.bmp"}) {
        name->setText(bad);
        EXPECT_FALSE(PressOk()) << bad.toStdString();
    }
    EXPECT_EQ(errors.size(), 3);
    EXPECT_EQ(errors.value(0), "Enter a file name that ends in .png, .svg or .pdf.");

    // The capitals show that the extension is matched in any letter case. The file does not exist
    // yet, so no question may appear.
    const QString file = dir.filePath("graph.SVG");
    name->setText(file);
    EXPECT_TRUE(PressOk());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(dlg.Values().FileName, file);

    // Creates the empty file; the temporary QFile closes it again at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(PressOk()) << "No keeps the file";
    replace = true;
    EXPECT_TRUE(PressOk());
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(ExportPictureDlgTest, BrowseFillsTheName) {
    QString offered;
    dlg.BrowseHook = [&](const QString& current) {
        offered = current;
        return dir.filePath("picked.pdf");
    };
    name->setText("old.png");
    Child<QPushButton>(&dlg, "BrowseBtn")->click();
    EXPECT_EQ(offered, "old.png");
    EXPECT_EQ(name->text(), dir.filePath("picked.pdf"));
    // An empty result means that the user cancelled, and the old name must stay.
    dlg.BrowseHook = [](const QString&) { return QString(); };
    Child<QPushButton>(&dlg, "BrowseBtn")->click();
    EXPECT_EQ(name->text(), dir.filePath("picked.pdf")) << "cancelled: unchanged";
}

}  // namespace
