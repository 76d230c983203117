// TColorButton, TFocusPaintBox and TAlignableScrollBar.
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "alignable_scroll_bar.h"
#include "color_button.h"
#include "focus_paint_box.h"
#include "gui_helpers.h"

namespace {

// Tests three widgets through Qt itself: a button whose icon shows its colour, a paint surface
// that passes keys, clicks and painting on to callbacks, and a scroll bar that keeps to one side
// of its parent. Results are read from rendered images, widget geometry and the arguments the
// callbacks recorded. Where layout, focus or a resize matters, the window is shown and pending
// events are handled before the check.
TEST(ColorButton, GlyphIsAFramedSwatchSixPixelsShorterThanTheButton) {
    TColorButton button;
    button.setFixedSize(25, 25);
    // The low byte is red: 0x0000FF must be drawn as QColor(255, 0, 0), and 0xFF0000 further down
    // as pure blue.
    button.SetColor(0x0000FF);
    ASSERT_EQ(button.Glyph().size(), QSize(19, 19));
    EXPECT_EQ(button.iconSize(), QSize(19, 19));
    const QImage glyph = button.Glyph().toImage();
    // The 19 pixels have indexes 0 to 18, so 1 and 17 are opposite corners of the frame, and 2 and
    // 16 those of the colour inside it.
    EXPECT_EQ(glyph.pixelColor(0, 0), button.palette().color(QPalette::Button));
    EXPECT_EQ(glyph.pixelColor(1, 1), button.palette().color(QPalette::ButtonText));
    EXPECT_EQ(glyph.pixelColor(17, 17), button.palette().color(QPalette::ButtonText));
    EXPECT_EQ(glyph.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(glyph.pixelColor(16, 16), QColor(255, 0, 0));
    button.SetColor(0xFF0000);
    EXPECT_EQ(button.Glyph().toImage().pixelColor(9, 9), QColor(0, 0, 255));
    EXPECT_EQ(button.Color(), 0xFF0000u);
}

TEST(ColorButton, KeepsItsHeightInALayout) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new TColorButton("&Axes...", &window);
    layout->addWidget(button);
    button->SetColor(0x808080);
    window.show();
    QApplication::processEvents();
    const int height = button->height();
    // The glyph takes its height from the button. If the button's size hint in turn grew with the
    // glyph, each adjustSize would make the button taller, and repeating it lets such growth show.
    for (int i = 0; i < 5; ++i) {
        window.adjustSize();
        QApplication::processEvents();
    }
    EXPECT_EQ(button->height(), height);
    EXPECT_EQ(button->Glyph().height(), height - 6);
}

TEST(ColorButton, ChooseColorTakesOnlyAConfirmedColour) {
    TColorButton button;
    button.SetColor(0x123456);
    std::vector<uint32_t> offered;
    std::vector<uint32_t> changed;
    QObject::connect(&button, &TColorButton::colorChanged,
                     [&](uint32_t c) { changed.push_back(c); });
    button.SetColorChooser([&](uint32_t initial, QWidget*) -> std::optional<uint32_t> {
        offered.push_back(initial);
        return std::nullopt;
    });
    EXPECT_FALSE(button.ChooseColor());
    EXPECT_EQ(button.Color(), 0x123456u);
    button.SetColorChooser([&](uint32_t initial, QWidget*) -> std::optional<uint32_t> {
        offered.push_back(initial);
        return 0x00FF00u;
    });
    EXPECT_TRUE(button.ChooseColor());
    EXPECT_EQ(button.Color(), 0x00FF00u);
    // The second offer is still 0x123456 because the cancelled choice left the colour alone; that
    // choice must not have emitted colorChanged either.
    EXPECT_EQ(offered, (std::vector<uint32_t>{0x123456, 0x123456}));
    EXPECT_EQ(changed, (std::vector<uint32_t>{0x00FF00}));
}

TEST(FocusPaintBox, ArrowKeysReachKeyDownAndTheFocusStays) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The buttons on both sides give the focus somewhere to go, so that staying on the box means
    // something.
    auto* before = new QPushButton("before", &window);
    auto* box = new TFocusPaintBox(&window);
    auto* after = new QPushButton("after", &window);
    layout->addWidget(before);
    layout->addWidget(box);
    layout->addWidget(after);
    box->setMinimumSize(100, 100);
    std::vector<int> keys;
    box->OnKeyDown = [&](QKeyEvent* e) { keys.push_back(e->key()); };
    ShowActive(&window);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}));
    EXPECT_TRUE(box->hasFocus());
}

TEST(FocusPaintBox, PaintsOnlyThroughOnPaintWithoutErasing) {
    TFocusPaintBox box;
    box.resize(40, 30);
    // With this attribute Qt does not erase the widget before painting, so the OnPaint handler has
    // to fill the whole area itself.
    EXPECT_TRUE(box.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(box.autoFillBackground());
    int paints = 0;
    box.OnPaint = [&](QPainter& painter, const QRect&) {
        ++paints;
        painter.fillRect(0, 0, 40, 30, Qt::green);
    };
    // grab() renders the box without its being shown. How many paint events that takes is left
    // open, hence the check for at least one.
    const QImage picture = box.grab().toImage();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(picture.pixelColor(20, 15), QColor(Qt::green));
}

TEST(FocusPaintBox, ClickAndChildren) {
    QWidget window;
    auto* box = new TFocusPaintBox(&window);
    box->setGeometry(0, 0, 100, 100);
    auto* child = new QPushButton("child", box);
    EXPECT_EQ(child->parentWidget(), box);
    int clicks = 0;
    int doubles = 0;
    box->OnClick = [&] { ++clicks; };
    box->OnDblClick = [&] { ++doubles; };
    ShowActive(&window);
    // The point lies clear of the child button in the top left corner, which would otherwise
    // receive the click.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(doubles, 1);
    EXPECT_TRUE(box->hasFocus()) << "a click focuses the surface";
}

TEST(AlignableScrollBar, StaysAgainstItsSideWhenTheParentResizes) {
    QWidget parent;
    parent.resize(200, 100);
    auto* right = new TAlignableScrollBar(Qt::Vertical, &parent);
    right->setFixedWidth(16);
    right->SetAlign(TAlign::Right);
    auto* bottom = new TAlignableScrollBar(Qt::Horizontal, &parent);
    bottom->setFixedHeight(17);
    bottom->SetAlign(TAlign::Bottom);
    // The bar keeps its own thickness and takes the rest from the parent: 200 - 16 = 184 for the
    // left edge, 100 - 17 = 83 for the top edge below. Each bar spans its whole side, so the two
    // overlap in the corner.
    EXPECT_EQ(right->geometry(), QRect(184, 0, 16, 100));
    EXPECT_EQ(bottom->geometry(), QRect(0, 83, 200, 17));
    parent.resize(300, 150);
    QApplication::processEvents();
    // Qt may hold back the resize event of a hidden widget until it is shown, so the new geometry
    // is checked only after show() and another round of events.
    parent.show();
    QApplication::processEvents();
    EXPECT_EQ(right->geometry(), QRect(284, 0, 16, 150));
    EXPECT_EQ(bottom->geometry(), QRect(0, 133, 300, 17));
    EXPECT_EQ(right->Align(), TAlign::Right);
}

}  // namespace
