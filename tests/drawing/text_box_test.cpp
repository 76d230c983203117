// Text boxes: the default font and its matching, size and lines, alignment, placement when the
// window changes, drawing onto other surfaces, the focus rectangle and dragging.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "drawing_fixture.h"
#include "kx_draw.h"
#include "movable_label.h"

namespace {

// Rows holding any pixel that is not white, within the columns [x0, x1).
std::vector<int> InkRows(const QImage& image, int x0, int x1) {
    // The scan is limited to the given columns but covers the full height, and the rows come out
    // in rising order, which RunStarts relies on.
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!IsWhite(image, x, y)) {
                rows.push_back(y);
                // One inked pixel is enough, and leaving the inner loop here keeps a row from
                // being listed twice.
                break;
            }
        }
    }
    return rows;
}

// The first row of each run of ink rows.
std::vector<int> RunStarts(const std::vector<int>& rows) {
    std::vector<int> starts;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row starts a run when it does not directly follow the one before it: rows 4, 5, 6, 20,
        // 21 give 4 and 20.
        if (i == 0 || rows[i] != rows[i - 1] + 1) starts.push_back(rows[i]);
    }
    return starts;
}

// The surface is declared after the painter and so is destroyed before it. Both are gone when the
// function returns, and the caller can read the image at once.
void PaintOn(QImage& image, const TMovableLabel& box) {
    QPainter painter(&image);
    TKxDraw surface(painter);
    box.Paint(surface, painter);
}

// This depends on the fonts installed: it holds where matching turns Arial into Liberation Sans.
// The stored font keeps the name Arial, and only the QFont made from it resolves to the other
// family.
TEST(TextBoxFont, ArialResolvesToAMetricCompatibleFamily) {
    const TDrawingFont font;
    EXPECT_EQ(font.Family, "Arial");
    EXPECT_EQ(font.PixelSize, 13);
    const QFont q = ToQFont(font);
    EXPECT_EQ(QFontInfo(q).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(q).pixelSize(), 13);
}

TEST(TextBoxFont, AMissingFamilyFallsBackToOneTheMachineHas) {
    TDrawingFont font;
    font.Family = "No Such Family 4711";
    const QFont q = ToQFont(font);
    EXPECT_FALSE(QFontInfo(q).family().isEmpty());
    // A width above 20 pixels shows that the fallback font has real glyphs for the word and not
    // merely a name.
    EXPECT_GT(QFontMetrics(q).horizontalAdvance(QStringLiteral("vertex")), 20);
    TMovableLabel box;
    box.SetFont(font);
    box.SetText("vertex");
    EXPECT_GT(box.Width(), 20);
    EXPECT_EQ(box.Font().Family, "No Such Family 4711") << "the name given is kept";
}

TEST(TextBoxFont, QtFontsConvertBackWithTheirStyle) {
    QFont q(QStringLiteral("Liberation Serif"));
    q.setPointSize(12);
    q.setBold(true);
    q.setUnderline(true);
    const TDrawingFont f = DrawingFontOf(q);
    EXPECT_EQ(f.Family, "Liberation Serif");
    // 12 points are 16 pixels at 96 pixels per inch: 12 * 96 / 72 = 16.
    EXPECT_EQ(f.PixelSize, 16);
    EXPECT_TRUE(f.Bold);
    EXPECT_FALSE(f.Italic);
    EXPECT_TRUE(f.Underline);
}

// A break ends a line and does not start a new one, so "a\n\n" is "a" plus one empty line. Empty
// text has no lines at all.
TEST(TextBoxText, LinesAreCutAtLineBreaksAndAFinalBreakAddsNone) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(TMovableLabel::TextLines(""), Lines{});
    EXPECT_EQ(TMovableLabel::TextLines("a"), Lines{"a"});
    EXPECT_EQ(TMovableLabel::TextLines("a\n"), Lines{"a"});
    EXPECT_EQ(TMovableLabel::TextLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(TMovableLabel::TextLines("a\n\n"), (Lines{"a", ""}));
}

// The width is that of the widest line. The height counts 16 pixels, the 13 of the default font
// plus 3, for each line but the last, which takes the full height of the font.
TEST(TextBoxText, TheBoxTakesTheSizeOfItsText) {
    const QFontMetrics m(ToQFont(TDrawingFont{}));
    TMovableLabel box;
    EXPECT_EQ(box.Width(), 0);
    EXPECT_EQ(box.Height(), m.height()) << "an empty box is one line high";
    box.SetText("ab\nabcdef\nabc");
    EXPECT_EQ(box.Width(), m.horizontalAdvance(QStringLiteral("abcdef")));
    EXPECT_EQ(box.Height(), 2 * 16 + m.height());
    box.SetText("ab\n");
    EXPECT_EQ(box.Height(), m.height());
}

// Both lines hold the same letter, so the distance between their first inked rows is the line
// spacing itself: 16 pixels for the 13 pixel font and 23 for the 20 pixel one.
TEST(TextBoxText, TwoLinesAreDrawnTheCharacterHeightPlusThreeApart) {
    for (int pixels : {13, 20}) {
        TMovableLabel box;
        TDrawingFont font;
        font.PixelSize = pixels;
        box.SetFont(font);
        box.SetText("a\na");
        box.SetPosition(10, 10);
        QImage image = WhiteImage(100, 100);
        PaintOn(image, box);
        const std::vector<int> starts = RunStarts(InkRows(image, 0, 100));
        ASSERT_EQ(starts.size(), 2u) << pixels;
        EXPECT_EQ(starts[1] - starts[0], pixels + 3);
    }
}

TEST(TextBoxText, AlignmentDecidesWhichEdgeStaysWhenTheTextGrows) {
    const struct {
        TTextAlign align;
        int left, right;  // edges after growing from "a" at 100
    } cases[] = {{TTextAlign::Left, 0, -1}, {TTextAlign::Right, -1, 0}};
    for (const auto& c : cases) {
        TMovableLabel box;
        box.SetAlignment(c.align);
        box.SetText("a");
        box.SetPosition(100, 50);
        const int right = box.Left() + box.Width();
        box.SetText("a much longer text");
        // In the table 0 marks the edge that has to stay and -1 one that is not checked, since it
        // moves with the text.
        if (c.left == 0) {
            EXPECT_EQ(box.Left(), 100);
        }
        if (c.right == 0) {
            EXPECT_EQ(box.Left() + box.Width(), right);
        }
        EXPECT_EQ(box.Top(), 50);
    }
    TMovableLabel centred;
    centred.SetAlignment(TTextAlign::Center);
    centred.SetText("ab");
    centred.SetPosition(100, 50);
    // Twice the centre is compared so that it stays a whole number. When the width changes between
    // odd and even the centre cannot be kept exactly, and the tolerance of 1 allows half a pixel.
    const int centre = 2 * centred.Left() + centred.Width();
    centred.SetText("a much longer text");
    EXPECT_NEAR(2 * centred.Left() + centred.Width(), centre, 1);
}

// The world position is stored while the text is short. Placing the left edge back at that old
// point would push the right edge out by the growth in width, so the longer text has to be taken
// into account before the redraw.
TEST(TextBoxText, ARightAlignedAnchoredBoxKeepsItsRightEdgeOverARedraw) {
    TestView view;
    TMovableLabel box;
    view.Attach(box);
    box.SetAlignment(TTextAlign::Right);
    box.SetText("a");
    box.SetPosition(200, 50);
    box.StoreWorldPosition();
    const int right = box.Left() + box.Width();
    box.SetText("longer");
    box.PlaceFromWorld();
    EXPECT_EQ(box.Left() + box.Width(), right);
}

TEST(TextBoxPlacement, ZoomMovesAnAnchoredBoxAndKeepsAnUnanchoredOnesPixels) {
    TestView view;  // -10..10 on 400 x 200: 20 pixels per unit across, 10 down
    TMovableLabel anchored, loose;
    for (TMovableLabel* b : {&anchored, &loose}) {
        view.Attach(*b);
        b->SetText("#");
        // Across, -10 + 300 / 20 = 5, and down, 10 - 50 / 10 = 5, because pixel rows count
        // downwards from the top of the range.
        b->SetPosition(300, 50);  // world (5, 5)
        b->StoreWorldPosition();
    }
    loose.PWRAnchorToGraph = false;
    EXPECT_EQ(anchored.WorldX, 5);
    EXPECT_EQ(anchored.WorldY, 5);
    view.map = TGraphMapping(-6, 6, -6, 6, 400, 200);  // Zoom In
    for (TMovableLabel* b : {&anchored, &loose}) b->PlaceFromWorld();
    EXPECT_EQ(anchored.Left(), 366);  // 11 / 12 * 400
    EXPECT_EQ(anchored.Top(), 17);    // 200 - trunc(11 / 12 * 200)
    EXPECT_EQ(anchored.WorldX, 5);
    EXPECT_EQ(loose.Left(), 300);
    EXPECT_EQ(loose.Top(), 50);
    // For the unanchored box the pixels are the fixed side and the world position is worked out
    // anew: -6 + 300 * 12 / 400 = 3 and 6 - 50 * 12 / 200 = 3.
    EXPECT_EQ(loose.WorldX, 3);
    EXPECT_EQ(loose.WorldY, 3);
}

// The mappings include uneven pixel sizes, a tiny range and a narrow range far from zero, where
// rounding is most likely to shift a position by a pixel.
TEST(TextBoxPlacement, AStoredPositionPlacesBackOnTheSamePixel) {
    const TGraphMapping maps[] = {
        {-10, 10, -10, 10, 557, 279},
        {-6.2831853071795864769L, 6.2831853071795864769L, -2, 2, 613, 311},
        {-1e-7L, 3e-7L, 1e6L, 1e6L + 1, 1920, 1080},
        {0.1L, 0.7L, -0.3L, 0.9L, 997, 541}};
    for (const TGraphMapping& m : maps) {
        for (int32_t p = -50; p < 1100; ++p) {
            // The remainder of a negative number stays negative in C++, so the pixels start at
            // -50. For the smaller sizes they also run up to 99 past the far edge, which covers
            // boxes partly or wholly outside the graph.
            const int32_t px = p % (m.W + 100), py = p % (m.H + 100);
            const Real wx = StoredWorldX(m, px), wy = StoredWorldY(m, py);
            // Going from world to pixel cuts off the fraction, so a stored value that fell just
            // short of its pixel would come back one pixel off. An exact match is therefore
            // required.
            ASSERT_EQ(m.WorldToPixelX(wx), px) << m.W;
            ASSERT_EQ(m.WorldToPixelY(wy), py) << m.H;
            // The stored value may differ from the plain conversion only by a trace, at most 1e-12
            // of the width of the range.
            EXPECT_NEAR(static_cast<double>(wx), static_cast<double>(m.PixelToWorldX(px)),
                        1e-12 * static_cast<double>(m.XMax - m.XMin));
        }
    }
}

// Positions that far out do not fit a pixel coordinate, so placement stops at kFarObjectPixel. A
// large negative y lies far below the graph, which makes its pixel value positive as well. Moving
// on from the limit must leave the box at the limit.
TEST(TextBoxPlacement, FarWorldPositionsKeepPixelsInRange) {
    TestView view;
    TMovableLabel box;
    view.Attach(box);
    box.SetText("far");
    box.WorldX = 1e300L;
    box.WorldY = -1e300L;
    box.PlaceFromWorld();
    EXPECT_EQ(box.Left(), kFarObjectPixel);
    EXPECT_EQ(box.Top(), kFarObjectPixel);
    box.MoveBy(kFarObjectPixel, kFarObjectPixel);  // no overflow
    EXPECT_EQ(box.Left(), kFarObjectPixel);
}

// Records the texts drawn and the font they were drawn in.
class TextRecorder : public TKxDraw {
  public:
    explicit TextRecorder(QImage& image) : TKxDraw(&image) {}
    void TextOut(int32_t x, int32_t y, const std::string& text) override {
        // The font size is read at the moment of the call, so each entry shows the size in force
        // for that text. The text is then passed on and really drawn.
        texts.push_back({x, y, text, Font().pixelSize()});
        TKxDraw::TextOut(x, y, text);
    }
    struct Op {
        int x, y;
        std::string text;
        int pixels;
        bool operator==(const Op&) const = default;
    };
    std::vector<Op> texts;
};

// The view spans -10 to 10 both ways, so world (0, 5) on 800 x 400 lands at x = 400 and y = 5 / 20
// * 400 = 100. The second line follows 16 pixels lower.
TEST(TextBoxDrawScaled, DrawsAtTheWorldPositionOnTheSurfacesSizeAndScale) {
    TestView view;
    TMovableLabel box;
    view.Attach(box);
    box.SetText("a\nb");
    box.WorldX = 0;
    box.WorldY = 5;
    using Op = TextRecorder::Op;
    {
        QImage image = WhiteImage(800, 400);
        TextRecorder surface(image);
        box.DrawScaled(surface, 800, 400);
        EXPECT_EQ(surface.texts, (std::vector<Op>{{400, 100, "a", 13}, {400, 116, "b", 13}}));
    }
    {
        QImage image = WhiteImage(800, 400, 300);  // device scale 3
        TextRecorder surface(image);
        ASSERT_EQ(surface.DeviceScale(), 3);
        box.DrawScaled(surface, 800, 400);
        // At scale 3 the font grows to 39 and the line spacing to 48, but the position stays at
        // (400, 100), since it follows from the width and height passed in.
        EXPECT_EQ(surface.texts, (std::vector<Op>{{400, 100, "a", 39}, {400, 148, "b", 39}}));
    }
}

// The fill is made line by line, each as wide as its own text. World (-10, 10) is the top left
// pixel, so the second line begins at row 16, and a point just right of one "W" is bare in the
// first line and filled in the second.
TEST(TextBoxDrawScaled, AnOpaqueBoxFillsBehindItsTextOnly) {
    TestView view;
    TMovableLabel box;
    view.Attach(box);
    box.SetText("W\nW      W");
    box.SetTransparent(false);
    box.SetColor(kColorBlue);
    box.WorldX = -10;
    box.WorldY = 10;
    QImage image = WhiteImage(400, 200);
    TKxDraw surface(&image);
    box.DrawScaled(surface, 400, 200);
    // The surface is still alive when the pixels are read, so its pending drawing has to be
    // written out first.
    surface.Flush();
    const QFontMetrics m(ToQFont(box.Font()));
    const int w1 = m.horizontalAdvance(QStringLiteral("W"));
    EXPECT_EQ(image.pixel(w1 + 2, 2), qRgb(255, 255, 255)) << "beside the short first line";
    EXPECT_EQ(image.pixel(w1 + 2, 16 + 2), qRgb(0, 0, 255)) << "behind the second line";
    box.SetTransparent(true);
    QImage clear = WhiteImage(400, 200);
    TKxDraw clearSurface(&clear);
    box.DrawScaled(clearSurface, 400, 200);
    clearSurface.Flush();
    EXPECT_EQ(clear.pixel(w1 + 2, 16 + 2), qRgb(255, 255, 255));
}

// Grey 200 inverts to 255 - 200 = 55, so inverted and untouched pixels can both be told from white
// and from black text. Dots fall on every other pixel starting at the left, and an odd width gets
// one more inverted than kept: 11 and 10 for a width of 21.
TEST(TextBoxPaint, ASelectedBoxShowsADottedInvertedOutline) {
    TMovableLabel box;
    box.SetText("box");
    box.SetPosition(20, 10);
    QImage image = WhiteImage(100, 60);
    image.fill(qRgb(200, 200, 200));
    box.SetSelected(true);
    PaintOn(image, box);
    const QRect r = box.BoundsRect();
    int inverted = 0, kept = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb p = image.pixel(x, r.top());
        // Each comparison adds 1 when it is true and 0 otherwise.
        inverted += p == qRgb(55, 55, 55);
        kept += p == qRgb(200, 200, 200);
    }
    EXPECT_EQ(inverted, (r.width() + 1) / 2);
    EXPECT_EQ(kept, r.width() / 2);
    EXPECT_EQ(image.pixel(r.left() - 1, r.top()), qRgb(200, 200, 200)) << "nothing outside";
    box.SetSelected(false);
    QImage plain = WhiteImage(100, 60);
    plain.fill(qRgb(200, 200, 200));
    PaintOn(plain, box);
    EXPECT_EQ(plain.pixel(r.left(), r.top()), qRgb(200, 200, 200));
}

// Pointer positions are relative to the box, and each step moves the box by the pointer minus the
// grab point: (15, 1) - (5, 3) = (10, -2). As the box has then moved along, the next step is again
// measured from (5, 3), and (4, 3) gives (-1, 0).
TEST(TextBoxDrag, TheGrabPointFollowsThePointerAndEveryStepIsReported) {
    TMovableLabel box;
    box.SetText("drag me");
    box.SetPosition(50, 40);
    int changed = 0;
    std::vector<QPoint> moves;
    // The handlers are set after the text and position, so the counts cover the drag alone.
    box.OnChanged = [&](TMovableLabel&) { ++changed; };
    box.OnDrag = [&](TMovableLabel&, int dx, int dy) { moves.emplace_back(dx, dy); };
    box.BeginDrag(QPoint(5, 3));
    EXPECT_TRUE(box.Dragging());
    box.DragStep(QPoint(15, 1));  // the pointer moved 10 right and 2 up
    EXPECT_EQ(box.Left(), 60);
    EXPECT_EQ(box.Top(), 38);
    box.DragStep(QPoint(4, 3));
    EXPECT_EQ(box.Left(), 59);
    EXPECT_EQ(moves, (std::vector<QPoint>{{10, -2}, {-1, 0}}));
    EXPECT_EQ(changed, 2);
    box.EndDrag();
    EXPECT_FALSE(box.Dragging());
}

// The box must already be selected when the report arrives, because the handler reads Selected().
// One change gives exactly one repaint and one report.
TEST(TextBoxSelection, SelectingRepaintsAndReports) {
    TMovableLabel box;
    int repaints = 0, reports = 0;
    box.OnRepaint = [&](TMovableLabel&) { ++repaints; };
    box.OnSelectionChanged = [&](TMovableLabel& b) {
        ++reports;
        EXPECT_TRUE(b.Selected());
    };
    box.SetSelected(true);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(reports, 1);
}

}  // namespace
