// The graph view on a screen with a device pixel ratio of 2: its cached picture has the
// device's pixels and a DeviceScale of 2, so that curves and text are crisp.
#include <gtest/gtest.h>

#include <QTest>

#include "focus_paint_box.h"
#include "kx_main_window.h"

namespace {

// Before the application object exists: the whole binary runs at twice the scale.
const bool kScaled = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

TEST(HiDpi, ThePictureHasTheDevicesPixels) {
    ASSERT_TRUE(kScaled);
    TKxMainWindow window{QStringList{}};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<TFocusPaintBox*>("GraphPaintBox");
    ASSERT_NE(box, nullptr);
    ASSERT_DOUBLE_EQ(box->devicePixelRatioF(), 2);
    const QImage& picture = window.View()->GraphPicture();
    EXPECT_EQ(picture.size(), box->size() * 2);
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 2);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), box->size());
    // The y-axis is two device pixels wide (DeviceScale 2), and nothing beside it.
    const TGraphMapping map(window.View()->Settings(), picture.width(), picture.height());
    const int x0 = map.WorldToPixelX(0), y = map.WorldToPixelY(5.5L);  // between two ticks
    int dark = 0;
    for (int x = x0 - 4; x <= x0 + 4; ++x) dark += picture.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_EQ(dark, 2);

    // A redraw at the same size paints the same pixels into the same memory.
    const QImage first = picture.copy();
    const uchar* pixels = picture.constBits();
    window.View()->RedrawGraph();
    EXPECT_EQ(window.View()->GraphPicture().constBits(), pixels);
    EXPECT_TRUE(window.View()->GraphPicture() == first);
    EXPECT_DOUBLE_EQ(window.View()->GraphPicture().devicePixelRatio(), 2);
}

}  // namespace
