// The main window as a desktop user expects it: an up-to-date read-out, wheel zoom, the file
// shortcuts, dropped status files, the graph-list splitter, remembered geometry, smooth curves
// and automatic tick spacing from the preferences, and help beside a modal dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <set>

#include "coord_readout.h"
#include "focus_paint_box.h"
#include "graph_list_box.h"
#include "graph_list_splitter.h"
#include "graph_window_dlg.h"
#include "help_window.h"
#include "kx_main_window.h"
#include "messages.h"
#include "preferences_dlg.h"
#include "file_commands.h"
#include "settings_store.h"
#include "status_file_drop.h"
#include "wheel_zoom.h"
#include "window_geometry.h"

namespace {

QSettings Store() {
    return QSettings(kSettingsOrganization, kSettingsApplication);
}

class DesktopWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        Store().clear();
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box = window->findChild<TFocusPaintBox*>("GraphPaintBox");
        coords = window->findChild<QLabel*>("CoordsPanel");
        status = window->findChild<QLabel*>("StatusLine");
        func = window->findChild<QLineEdit*>("FuncEntryField");
        ASSERT_TRUE(box && coords && status && func);
    }
    void TearDown() override {
        SetMessageHook({});
        window.reset();
        Store().clear();
    }

    TViewBounds Bounds() const { return window->View()->Bounds(); }
    std::string ReadoutAt(QPoint at) const {
        const TGraphMapping map = window->View()->Mapping();
        return CoordinateText(map.PixelToWorldX(at.x()), map.PixelToWorldY(at.y()),
                              window->Work().ShownType(), true);
    }
    void Wheel(QPoint at, int delta) {
        QWheelEvent wheel(QPointF(at), QPointF(box->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    // Colours of the picture that are neither the background nor whole pen colours.
    int Shades() const {
        const QImage& picture = window->View()->GraphPicture();
        const std::set<QRgb> whole{qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0)};
        int shades = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) shades += !whole.count(picture.pixel(x, y));
        return shades;
    }

    std::unique_ptr<TKxMainWindow> window;
    TFocusPaintBox* box = nullptr;
    QLabel* coords = nullptr;
    QLabel* status = nullptr;
    QLineEdit* func = nullptr;
};

// After a redraw by a key or by switching the graph type, the read-out is the pointer's new
// place, not the text of the last mouse move; away from the surface it is cleared.
TEST_F(DesktopWindow, ReadoutFollowsRedrawsWithoutAMouseMove) {
    const QPoint at(box->width() / 3, box->height() / 3);
    QTest::mouseMove(box, at);
    const QString before = coords->text();
    EXPECT_EQ(before.toStdString(), ReadoutAt(at));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_NE(coords->text(), before);
    EXPECT_EQ(coords->text().toStdString(), ReadoutAt(at));

    window->Menu().Polar1->trigger();
    EXPECT_TRUE(coords->text().startsWith("R=")) << coords->text().toStdString();
    window->Menu().Cartesian1->trigger();
    EXPECT_TRUE(coords->text().startsWith("X=")) << coords->text().toStdString();

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    window->Menu().DefaultWindowSettings1->trigger();
    EXPECT_EQ(coords->text(), "");
}

// A notch zooms as Zoom In or Out does, around the pointer, which keeps its world point; a fast
// wheel is drawn once, when the event loop comes round.
TEST_F(DesktopWindow, WheelZoomsAroundThePointerWithOneRedraw) {
    const QPoint at(box->width() / 4, box->height() / 3);
    const TGraphMapping before = window->View()->Mapping();
    Wheel(at, kWheelNotch);
    const TGraphMapping after = window->View()->Mapping();
    EXPECT_NEAR(double(after.XMax - after.XMin), double((before.XMax - before.XMin) * 3 / 5), 1e-9);
    EXPECT_NEAR(double(after.PixelToWorldX(at.x())), double(before.PixelToWorldX(at.x())), 1e-9);
    EXPECT_NEAR(double(after.PixelToWorldY(at.y())), double(before.PixelToWorldY(at.y())), 1e-9);
    QCoreApplication::processEvents();

    const qint64 picture = window->View()->GraphPicture().cacheKey();
    TViewBounds expected = Bounds();
    for (int i = 0; i < 10; ++i) {
        Wheel(at, -kWheelNotch / 4);  // a touchpad's quarter notches, outward
        expected =
            WheelZoomed(expected, box->width(), box->height(), at.x(), at.y(), -kWheelNotch / 4);
    }
    EXPECT_EQ(Bounds(), expected);
    EXPECT_EQ(window->View()->GraphPicture().cacheKey(), picture) << "no picture per step";
    QCoreApplication::processEvents();
    EXPECT_NE(window->View()->GraphPicture().cacheKey(), picture);
}

TEST_F(DesktopWindow, CtrlQExits) {
    ASSERT_TRUE(window->isVisible());
    QTest::keyClick(func, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// A status file dropped on the window (here on the entry field) opens; with unsaved changes the
// question comes first, and Cancel keeps the work.
TEST_F(DesktopWindow, DroppedStatusFileOpensAfterTheQuestion) {
    QTemporaryDir dir;
    const QString file = dir.filePath("dropped.qvs");
    window->Menu().Trigonometric1->trigger();
    ASSERT_TRUE(window->FileCommands()->SaveStatusFile(file));
    window->Menu().DefaultWindowSettings1->trigger();
    window->FileCommands()->SetCurrentFile(QString());

    auto drop = [&](QWidget* target) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        QCoreApplication::processEvents();
    };
    QStringList asked;
    SetMessageHook([&](const QString&, const QString& text) {
        asked << text;
        return QMessageBox::Cancel;
    });
    func->setText(QString());
    QTest::keyClicks(func, "x^2");
    QTest::keyClick(func, Qt::Key_Return);
    drop(func);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(window->CurrentFile(), QString()) << "Cancel keeps the work";
    EXPECT_FALSE(func->text().contains("dropped")) << "the name is not typed into the field";

    SetMessageHook([&](const QString&, const QString& text) {
        asked << text;
        return QMessageBox::No;
    });
    drop(box);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(window->CurrentFile(), file);
    EXPECT_NEAR(double(Bounds().XMax), 6.2832, 1e-4);

    // Text or several files are not a status file: refused.
    QMimeData text;
    text.setText("hello");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)});
    EXPECT_EQ(TStatusFileDrop::DroppedFile(&two), QString());
}

// The list starts as high as the fixed layout had it and grows with the splitter, whole lines
// only; the entry area keeps its height, and the place is remembered.
TEST_F(DesktopWindow, GraphListSplitterGrowsTheListAndIsRemembered) {
    auto* splitter = window->findChild<TGraphListSplitter*>("GraphListSplitter");
    auto* notebook = window->findChild<QStackedWidget*>("BottomNotebook");
    auto* list = window->findChild<TGraphListBox*>("GraphExpressionListBox");
    auto* strip = window->findChild<QWidget*>("ExpressionEntryNotebook");
    ASSERT_TRUE(splitter && notebook && list && strip);
    EXPECT_EQ(notebook->height(), 81);
    const int listBefore = list->height(), stripBefore = strip->height();
    EXPECT_EQ((listBefore - 2 * list->frameWidth()) % TGraphListBox::kItemHeight, 0);
    window->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(notebook->height(), 81) << "a taller window gives the graph the room";

    splitter->SetBottomHeight(200);
    emit splitter->splitterMoved(0, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(notebook->height(), 200);
    EXPECT_GT(list->height(), listBefore + 5 * TGraphListBox::kItemHeight);
    EXPECT_EQ((list->height() - 2 * list->frameWidth()) % TGraphListBox::kItemHeight, 0);
    EXPECT_EQ(strip->height(), stripBefore);

    window.reset();
    window = std::make_unique<TKxMainWindow>(QStringList{});
    window->resize(700, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->findChild<QStackedWidget*>("BottomNotebook")->height(), 200);
}

TEST(WindowGeometry, TwoThirdsCentredFirstThenAsLeft) {
    QSettings(kSettingsOrganization, kSettingsApplication).clear();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QWidget w;
        new TWindowGeometry(&w, "Probe", TWindowGeometry::TFirstRun::TwoThirdsCentred);
        EXPECT_EQ(w.size(), free.size() * 2 / 3);
        EXPECT_LE(std::abs(w.geometry().center().x() - free.center().x()), 1);
        EXPECT_LE(std::abs(w.geometry().center().y() - free.center().y()), 1);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.setGeometry(40, 50, 300, 200);
        QCoreApplication::processEvents();
        w.hide();
    }
    {
        QWidget w;
        new TWindowGeometry(&w, "Probe", TWindowGeometry::TFirstRun::TwoThirdsCentred);
        EXPECT_EQ(w.geometry(), QRect(40, 50, 300, 200));
        w.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.hide();
    }
    QWidget w;
    new TWindowGeometry(&w, "Probe");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.isMaximized());
    QSettings(kSettingsOrganization, kSettingsApplication).clear();
}

// Smooth curves from the Preferences dialog reach the screen picture and are remembered; off,
// the picture has whole colours only.
TEST_F(DesktopWindow, SmoothCurvesFromPreferences) {
    TGraphWindowDlg windowDlg(window.get());
    TPreferencesDlg preferencesDlg(window.get());
    window->SetSettingsDialogs(&windowDlg, nullptr, &preferencesDlg);
    func->setText("sin x");
    QTest::keyClick(func, Qt::Key_Return);
    EXPECT_EQ(Shades(), 0);
    auto choose = [&](bool smooth) {
        QTimer::singleShot(0, [smooth] {
            auto* dialog = qobject_cast<TPreferencesDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QCheckBox*>("SmoothCurves")->setChecked(smooth);
            QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        window->Menu().Preferences1->trigger();
    };
    choose(true);
    EXPECT_GT(Shades(), 50);
    EXPECT_TRUE(window->UserPreferences().SmoothCurves);
    EXPECT_TRUE(Store().value("Preferences/SmoothCurves").toBool());
    choose(false);
    EXPECT_EQ(Shades(), 0);
    EXPECT_FALSE(Store().value("Preferences/SmoothCurves").toBool());
}

// With automatic tick spacing the spacings follow every zoom; without it they stay, and the
// status line says once that dense ticks are left out.
TEST_F(DesktopWindow, AutomaticTickSpacingOrTheNoticeOnce) {
    for (int i = 0; i < 15; ++i) window->View()->ZoomOutButtonClick();
    EXPECT_EQ(window->View()->Settings().XScl, 1);
    EXPECT_TRUE(status->text().contains("left out")) << status->text().toStdString();
    status->setText(QString());
    window->View()->ZoomOutButtonClick();
    EXPECT_EQ(status->text(), "") << "said once";

    window->SetUserPreferences({false, true});
    for (int i = 0; i < 12; ++i) {
        window->View()->ZoomInButtonClick();
        const TWindowSettings& s = window->View()->Settings();
        const double gapX = double(s.XScl / (s.XMax - s.XMin) * box->width());
        const double gapY = double(s.YScl / (s.YMax - s.YMin) * box->height());
        EXPECT_GE(gapX, 40 - 1e-6) << i;
        EXPECT_LE(gapX, 250 + 1e-6) << i;  // widened for wide labels at most twice
        EXPECT_GE(gapY, 40 - 1e-6) << i;
        EXPECT_LE(gapY, 100 + 1e-6) << i;
    }
    window->Menu().Trigonometric1->trigger();
    const TWindowSettings& s = window->View()->Settings();
    EXPECT_NE(s.XScl, kPi / 6) << "the automatic window's spacing is chosen too";
    EXPECT_TRUE(Store().value("Preferences/AutoTickSpacing").toBool());
}

// The Help button of a modal dialog opens help that takes input while the dialog stays open.
TEST_F(DesktopWindow, HelpFromAModalDialogsHelpButtonIsUsable) {
    TGraphWindowDlg windowDlg(window.get());
    auto* help = new THelpWindow(window.get());
    window->SetSettingsDialogs(&windowDlg, nullptr, nullptr);
    window->SetHelpWindow(help);
    bool checked = false, dialogStayed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TGraphWindowDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->move(0, 0);  // room on the right of the small test screen
        QTest::mouseClick(dialog->findChild<QPushButton*>("HelpBtn"), Qt::LeftButton);
        ASSERT_TRUE(help->isVisible());
        auto* search = help->findChild<QToolButton*>("HelpSearchButton");
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                          search->mapTo(help, search->rect().center()));
        checked = search->isChecked();
        dialogStayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        EXPECT_FALSE(help->frameGeometry().intersects(dialog->frameGeometry()));
        QTest::mouseClick(dialog->findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    window->Menu().Settings1->trigger();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(dialogStayed);
}

}  // namespace
