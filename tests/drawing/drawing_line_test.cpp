// Drawn lines: tolerance and hit testing, end grabbing, the ring and LineAt, SetEnd, placement,
// arrow heads on the picture and the end marks of a selected line.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "drawing_fixture.h"
#include "drawing_line.h"
#include "kx_draw.h"

namespace {

// A line between two view points, its world ends stored from them.
TDrawingLine& Place(TDrawingLine& line, TestView& view, QPoint a, QPoint b) {
    view.Attach(line);
    line.SetEnd(1, a);
    line.SetEnd(2, b);
    line.StoreWorldPosition();
    return line;
}

// Hit at a view point, as the line's element would see it.
bool HitAt(TDrawingLine& line, QPoint p) {
    return line.HitTest(p.x() - line.Left(), p.y() - line.Top());
}

TEST(DrawingLine, ToleranceIsFourTimesThePenWidthPlusThree) {
    TLineRing ring;
    TDrawingLine line(ring);
    EXPECT_EQ(line.Tolerance(), 7);
    line.SetPenWidth(2);
    EXPECT_EQ(line.Tolerance(), 11);
}

TEST(DrawingLine, SetEndSpansTheElementWithATenPixelMargin) {
    TLineRing ring;
    TDrawingLine line(ring);
    line.SetEnd(1, QPoint(100, 80));
    line.SetEnd(2, QPoint(40, 120));
    EXPECT_EQ(line.BoundsRect(), QRect(30, 70, 80, 60));
    EXPECT_EQ(line.End1(), QPoint(70, 10));
    EXPECT_EQ(line.End2(), QPoint(10, 50));
    EXPECT_EQ(line.EndPoint(1), QPoint(100, 80));
    line.SetEnd(1, QPoint(200, 20));
    EXPECT_EQ(line.EndPoint(2), QPoint(40, 120)) << "the other end stays";
    EXPECT_EQ(line.BoundsRect(), QRect(30, 10, 180, 120));
}

TEST(DrawingLine, PressesBesideAThinLineWithinSixPixelsHitIt) {
    TestView view;
    TLineRing ring;
    TDrawingLine flat(ring), steep(ring);
    Place(flat, view, {50, 50}, {150, 50});
    Place(steep, view, {50, 50}, {130, 110});  // distance of (x, y): |80(y-50) - 60(x-50)| / 100
    const struct {
        TDrawingLine* line;
        QPoint at;
        bool hit;
    } cases[] = {
        {&flat, {100, 50}, true},  {&flat, {100, 56}, true},  {&flat, {100, 44}, true},
        {&flat, {100, 57}, false}, {&flat, {100, 58}, false}, {&flat, {100, 42}, false},
        {&steep, {90, 80}, true},  {&steep, {100, 80}, true}, {&steep, {80, 80}, true},
        {&steep, {65, 70}, false}, {&steep, {90, 90}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitAt(*c.line, c.at), c.hit) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(c.line->GrabbedEnd, 0);
    }
}

TEST(DrawingLine, AThickLineTakesEveryPressInItsMarginAlongTheLine) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    line.SetPenWidth(2);
    Place(line, view, {50, 50}, {150, 50});
    for (int y = line.Top(); y < line.Top() + line.Height(); ++y) {
        EXPECT_TRUE(HitAt(line, {100, y})) << y;
    }
}

TEST(DrawingLine, APressNearAnEndGrabsItAndDragsOnlyThatEnd) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    Place(line, view, {50, 50}, {150, 100});
    EXPECT_TRUE(HitAt(line, {56, 44}));
    EXPECT_EQ(line.GrabbedEnd, 1);
    EXPECT_TRUE(HitAt(line, {144, 106}));
    EXPECT_EQ(line.GrabbedEnd, 2);
    EXPECT_TRUE(HitAt(line, {100, 75}));
    EXPECT_EQ(line.GrabbedEnd, 0);
    EXPECT_FALSE(HitAt(line, {57, 44}) && line.GrabbedEnd == 1) << "7 away in x is too far";

    ASSERT_TRUE(HitAt(line, {52, 53}));
    ASSERT_EQ(line.GrabbedEnd, 1);
    int changed = 0;
    line.OnChanged = [&](TMovableLabel&) { ++changed; };
    line.BeginDrag(QPoint(52, 53) - line.BoundsRect().topLeft());
    line.DragStep(QPoint(20, 30) - line.BoundsRect().topLeft());
    EXPECT_EQ(line.EndPoint(1), QPoint(20, 30));
    EXPECT_EQ(line.EndPoint(2), QPoint(150, 100));
    EXPECT_EQ(line.WorldX1, view.map.PixelToWorldX(20));
    EXPECT_EQ(line.WorldX2, view.map.PixelToWorldX(150));
    EXPECT_EQ(changed, 1);
}

TEST(DrawingLine, WithoutAGrabbedEndTheWholeLineMoves) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    Place(line, view, {50, 50}, {150, 100});
    ASSERT_TRUE(HitAt(line, {100, 75}));
    line.BeginDrag(QPoint(100, 75) - line.BoundsRect().topLeft());
    line.DragStep(QPoint(110, 70) - line.BoundsRect().topLeft());
    EXPECT_EQ(line.EndPoint(1), QPoint(60, 45));
    EXPECT_EQ(line.EndPoint(2), QPoint(160, 95));
}

TEST(LineRing, LinesAreKeptInOrderOfCreationInACircle) {
    TLineRing ring;
    auto a = std::make_unique<TDrawingLine>(ring);
    EXPECT_EQ(a->Next(), a.get()) << "a single line points to itself";
    auto b = std::make_unique<TDrawingLine>(ring);
    auto c = std::make_unique<TDrawingLine>(ring);
    EXPECT_EQ(ring.First(), a.get());
    EXPECT_EQ(ring.Last(), c.get());
    EXPECT_EQ(a->Next(), b.get());
    EXPECT_EQ(c->Next(), a.get());
    a.reset();
    EXPECT_EQ(ring.First(), b.get());
    EXPECT_EQ(c->Next(), b.get());
    c.reset();
    EXPECT_EQ(ring.Last(), b.get());
    EXPECT_EQ(b->Next(), b.get());
    b.reset();
    EXPECT_EQ(ring.First(), nullptr);
    EXPECT_EQ(ring.Last(), nullptr);
}

TEST(LineRing, APressTheUpperLineMissesReachesTheLowerOne) {
    TestView view;
    TLineRing ring;
    TDrawingLine upper(ring), lower(ring);
    Place(upper, view, {50, 50}, {150, 50});
    Place(lower, view, {50, 62}, {150, 62});  // its box overlaps the upper one's
    const QPoint press(100, 58);              // inside the upper box, 8 away from its line
    ASSERT_TRUE(upper.ElementContains(press));
    TDrawingLine* hit = upper.LineAt(press.x() - upper.Left(), press.y() - upper.Top());
    EXPECT_EQ(hit, &lower);
    EXPECT_EQ(upper.LineAt(100 - upper.Left(), 52 - upper.Top()), &upper);
    lower.SetVisible(false);
    EXPECT_EQ(upper.LineAt(press.x() - upper.Left(), press.y() - upper.Top()), nullptr)
        << "a hidden line takes no presses";
}

TEST(LineRing, ALineWhoseElementIsElsewhereTakesNoPress) {
    TestView view;
    TLineRing ring;
    TDrawingLine here(ring), far(ring);
    Place(here, view, {50, 50}, {150, 50});
    Place(far, view, {300, 60}, {380, 60});  // its straight line runs through y = 60 here too
    const QPoint press(100, 59);
    EXPECT_EQ(here.LineAt(press.x() - here.Left(), press.y() - here.Top()), nullptr);
}

TEST(DrawingLinePlacement, AnchoredLinesFollowTheWindowOthersKeepTheirPixels) {
    TestView view;
    TLineRing ring;
    TDrawingLine anchored(ring), loose(ring);
    Place(anchored, view, {200, 100}, {300, 50});  // world (0, 0) to (5, 5)
    Place(loose, view, {200, 100}, {300, 50});
    loose.PWRAnchorToGraph = false;
    EXPECT_EQ(anchored.WorldX2, 5);
    EXPECT_EQ(anchored.WorldY2, 5);
    view.map = TGraphMapping(-20, 20, -20, 20, 400, 200);  // zoomed out
    anchored.PlaceFromWorld();
    loose.PlaceFromWorld();
    EXPECT_EQ(anchored.EndPoint(1), QPoint(200, 100));
    EXPECT_EQ(anchored.EndPoint(2), QPoint(250, 75));
    EXPECT_EQ(loose.EndPoint(2), QPoint(300, 50));
    EXPECT_EQ(loose.WorldX2, 10);
    EXPECT_EQ(loose.WorldY2, 10);
}

TEST(DrawingLinePlacement, ExchangingTheEndsMovesASingleHead) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    Place(line, view, {200, 100}, {300, 50});
    line.ExchangeEnds();
    EXPECT_EQ(line.EndPoint(1), QPoint(300, 50));
    EXPECT_EQ(line.WorldX1, 5);
    EXPECT_EQ(line.WorldX2, 0);
}

// The pixels of the square of side 2r around p, as a string of '#' (ink) and '.'.
std::string Patch(const QImage& image, QPoint p, int r) {
    std::string s;
    for (int y = p.y() - r; y <= p.y() + r; ++y) {
        for (int x = p.x() - r; x <= p.x() + r; ++x) s += IsWhite(image, x, y) ? '.' : '#';
        s += '\n';
    }
    return s;
}

QImage Drawn(const TDrawingLine& line, int w, int h, int dpi = 96) {
    QImage image = WhiteImage(w, h, dpi);
    TKxDraw surface(&image);
    line.DrawScaled(surface, w, h);
    return image;
}

TEST(DrawingLineArrows, ZoomingOutKeepsTheHeadsPixelSize) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    line.Arrows = 2;
    Place(line, view, {100, 100}, {300, 100});  // world -5..5 at y 0
    const QImage before = Drawn(line, 400, 200);
    view.map = TGraphMapping(-20, 20, -20, 20, 400, 200);
    line.PlaceFromWorld();
    const QImage after = Drawn(line, 400, 200);
    EXPECT_EQ(Patch(before, {100, 100}, 11), Patch(after, {150, 100}, 11));
    EXPECT_EQ(Patch(before, {300, 100}, 11), Patch(after, {250, 100}, 11));
}

TEST(DrawingLineArrows, NoHeadsWhenBothEndsShareAPixel) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    line.Arrows = 2;
    Place(line, view, {100, 100}, {100, 100});
    const QImage image = Drawn(line, 400, 200);
    int ink = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 80; x < 120; ++x) ink += !IsWhite(image, x, y);
    EXPECT_EQ(ink, 0);
}

// Records the pen width of the segment and the corners of every head.
class HeadRecorder : public TKxDraw {
  public:
    explicit HeadRecorder(QImage& image) : TKxDraw(&image) {}
    void LineTo(int32_t x, int32_t y) override {
        lineWidth = PenWidth();
        TKxDraw::LineTo(x, y);
    }
    void Polygon(const std::vector<QPoint>& points) override {
        heads.push_back(points);
        TKxDraw::Polygon(points);
    }
    int lineWidth = 0;
    std::vector<std::vector<QPoint>> heads;
};

TEST(DrawingLineArrows, PenAndHeadsGrowWithTheDeviceScale) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    line.Arrows = 1;
    Place(line, view, {100, 100}, {300, 100});
    const struct {
        int dpi, width;
        std::vector<QPoint> head;  // sides 10 k long, 22.5 degrees off the line
    } cases[] = {{96, 1, {{109, 96}, {100, 100}, {109, 104}}},
                 {300, 3, {{128, 89}, {100, 100}, {128, 111}}}};
    for (const auto& c : cases) {
        for (int width : {1, 2}) {
            line.SetPenWidth(width);
            QImage image = WhiteImage(400, 200, c.dpi);
            HeadRecorder surface(image);
            line.DrawScaled(surface, 400, 200);
            EXPECT_EQ(surface.lineWidth, c.width * width) << c.dpi;
            ASSERT_EQ(surface.heads.size(), 1u);
            EXPECT_EQ(surface.heads[0], c.head) << c.dpi;
        }
    }
}

TEST(DrawingLineArrows, BothHeadsOfALineDrawnStraightDownPointOutwards) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    line.Arrows = 2;
    Place(line, view, {100, 50}, {100, 150});
    QImage image = WhiteImage(400, 200);
    HeadRecorder surface(image);
    line.DrawScaled(surface, 400, 200);
    ASSERT_EQ(surface.heads.size(), 2u);
    // End 1 on top: the head opens downwards, pointing up; end 2 the other way.
    EXPECT_EQ(surface.heads[0], (std::vector<QPoint>{{104, 59}, {100, 50}, {96, 59}}));
    EXPECT_EQ(surface.heads[1], (std::vector<QPoint>{{96, 141}, {100, 150}, {104, 141}}));
}

TEST(DrawingLinePaint, ASelectedLineShowsBlackSquaresOnItsEnds) {
    TestView view;
    TLineRing ring;
    TDrawingLine line(ring);
    line.SetFontColor(kColorRed);
    Place(line, view, {100, 100}, {300, 150});
    line.SetSelected(true);
    QImage image = WhiteImage(400, 200);
    {
        QPainter painter(&image);
        TKxDraw surface(painter);
        line.Paint(surface, painter);
    }
    for (QPoint end : {QPoint(100, 100), QPoint(300, 150)}) {
        for (int dy = -2; dy < 2; ++dy)
            for (int dx = -2; dx < 2; ++dx)
                EXPECT_EQ(image.pixel(end.x() + dx, end.y() + dy), qRgb(0, 0, 0));
        EXPECT_NE(image.pixel(end.x() + 2, end.y() - 3), qRgb(0, 0, 0));
    }
    EXPECT_EQ(image.pixel(200, 125), qRgb(255, 0, 0)) << "the line in its own colour";
}

}  // namespace
