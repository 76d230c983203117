// The set of drawing objects: stacking order, what a press reaches, per-type visibility, and
// the round trip through the stored form with stack and ring order kept.
#include <gtest/gtest.h>

#include <QPainter>

#include "drawing_fixture.h"
#include "drawing_objects.h"
#include "drawing_status.h"
#include "kx_draw.h"

namespace {

// Text boxes go on the end of the stack and lines go in at the front, so adding a, l1, b, l2 gives
// l2, l1, a, b from bottom to top. The ring holds lines alone and keeps them in the order they
// were made, so its first line is l1 even though l2 lies beneath it.
TEST(DrawingObjects, ANewBoxGoesOnTopAndANewLineToTheBottom) {
    TDrawingObjects objects;
    TMovableLabel& a = objects.AddTextBox();
    TDrawingLine& l1 = objects.AddLine();
    TMovableLabel& b = objects.AddTextBox();
    TDrawingLine& l2 = objects.AddLine();
    std::vector<const TMovableLabel*> order;
    for (const auto& o : objects.Stack()) order.push_back(o.get());
    EXPECT_EQ(order, (std::vector<const TMovableLabel*>{&l2, &l1, &a, &b}));
    EXPECT_EQ(objects.Ring().First(), &l1);
    // Deleting a line takes it out of the stack and the ring together, and the ring's first place
    // passes to the next line made. The reference l1 must not be used after this call.
    objects.Delete(&l1);
    EXPECT_EQ(objects.Count(), 3u);
    EXPECT_EQ(objects.Ring().First(), &l2);
    objects.Clear();
    EXPECT_TRUE(objects.Empty());
    EXPECT_EQ(objects.Ring().First(), nullptr);
}

TEST(DrawingObjects, APressReachesTheTopBoxOrTheLineLineAtFinds) {
    TestView view;
    TDrawingObjects objects;
    TMovableLabel& under = objects.AddTextBox();
    TMovableLabel& over = objects.AddTextBox();
    for (TMovableLabel* b : {&under, &over}) {
        view.Attach(*b);
        b->SetText("overlapping");
        b->SetPosition(20, 20);
    }
    // Both boxes cover (25, 25), so stack order alone decides. Once the upper box is hidden the
    // press falls through to the lower one, because hidden objects are passed over.
    EXPECT_EQ(objects.PressTarget({25, 25}), &over);
    over.SetVisible(false);
    EXPECT_EQ(objects.PressTarget({25, 25}), &under);

    TDrawingLine& line = objects.AddLine();
    view.Attach(line);
    // The line runs level at y = 100 from x = 200 to x = 300. A press 6 pixels below its middle
    // still reaches it and one 8 pixels below does not, so the reach on this side ends between the
    // two.
    line.SetEnd(1, {200, 100});
    line.SetEnd(2, {300, 100});
    EXPECT_EQ(objects.PressTarget({250, 106}), &line);
    EXPECT_EQ(objects.PressTarget({250, 108}), nullptr) << "beside a thin line: the graph view";
    EXPECT_EQ(objects.PressTarget({5, 5}), nullptr);
}

// All three cases run on the same set, so an object hidden by one call has to come back when a
// later call names its type. The first case matches neither of the single-type objects and leaves
// just the box that belongs to all types.
TEST(DrawingObjects, EachGraphTypeShowsItsOwnObjectsAndThoseOfAllTypes) {
    TDrawingObjects objects;
    TMovableLabel& cartesian = objects.AddTextBox();
    TMovableLabel& everywhere = objects.AddTextBox();
    TDrawingLine& polar = objects.AddLine();
    cartesian.GraphTypes = kCartesianGraph;
    everywhere.GraphTypes = kAllGraphTypes;
    polar.GraphTypes = kPolarGraph;
    const struct {
        TGraphType type;
        bool cartesian, polar;
    } cases[] = {{kParametricGraph, false, false},
                 {kPolarGraph, false, true},
                 {kCartesianGraph, true, false}};
    for (const auto& c : cases) {
        objects.ShowGraphType(c.type);
        EXPECT_EQ(cartesian.Visible(), c.cartesian) << int(c.type);
        EXPECT_EQ(polar.Visible(), c.polar) << int(c.type);
        EXPECT_TRUE(everywhere.Visible());
    }
}

// The selection follows the stack and not the order of selecting: b is selected first, yet the
// line is listed first because lines go to the bottom. Box a stays unselected, to show that it is
// left out.
TEST(DrawingObjects, SelectionIsListedBottomFirst) {
    TDrawingObjects objects;
    TMovableLabel& a = objects.AddTextBox();
    TMovableLabel& b = objects.AddTextBox();
    TDrawingLine& line = objects.AddLine();
    EXPECT_FALSE(objects.AnySelected());
    b.SetSelected(true);
    line.SetSelected(true);
    EXPECT_EQ(objects.SelectedObjects(), (std::vector<TMovableLabel*>{&line, &b}));
    objects.DeselectAll();
    // The cast marks a as used, since the test needs the box in the stack but never reads the
    // reference.
    EXPECT_FALSE(objects.AnySelected());
    (void)a;
}

// The objects are made as box, older, newer, top, which stacks them as newer, older, box, top. The
// stored form splits them into two lists, and StackPosition is the index in the whole stack, so
// lines get 0 and 1 and boxes 2 and 3.
TEST(DrawingStatus, ObjectsComeBackWithEveryFieldTheirStackAndTheirRing) {
    TestView view;
    TDrawingObjects objects;
    TMovableLabel& box = objects.AddTextBox();
    TDrawingLine& older = objects.AddLine();
    TDrawingLine& newer = objects.AddLine();
    TMovableLabel& top = objects.AddTextBox();
    view.Attach(box);
    box.SetFont({"Liberation Serif", 20, true, true, false});
    box.SetText("a\nb");
    box.SetAlignment(TTextAlign::Center);
    box.SetFontColor(kColorBlue);
    box.SetColor(kColorGreen);
    box.SetTransparent(false);
    box.PWRAnchorToGraph = false;
    box.GraphTypes = kAllGraphTypes;
    box.SetPosition(30, 40);
    box.StoreWorldPosition();
    top.SetText("top");
    for (TDrawingLine* l : {&older, &newer}) view.Attach(*l);
    older.SetEnd(1, {10, 20});
    older.SetEnd(2, {110, 120});
    older.StoreWorldPosition();
    older.SetPenWidth(2);
    older.Arrows = 2;
    older.SetFontColor(kColorRed);
    older.SetColor(kColorGray);
    older.GraphTypes = kPolarGraph;
    newer.SetEnd(2, {5, 6});

    TStatus status;
    StoreDrawings(objects, status);
    ASSERT_EQ(status.TextBoxes.size(), 2u);
    ASSERT_EQ(status.Lines.size(), 2u);
    EXPECT_EQ(status.Lines[0].StackPosition, 0u);  // newer
    EXPECT_EQ(status.Lines[1].StackPosition, 1u);
    EXPECT_EQ(status.TextBoxes[0].StackPosition, 2u);
    EXPECT_EQ(status.TextBoxes[1].StackPosition, 3u);

    // The restored set is never attached to a view, so the pixel bounds and end points checked
    // below have to come from the stored records.
    TDrawingObjects back;
    RestoreDrawings(status, back);
    ASSERT_EQ(back.Count(), 4u);
    const auto& s = back.Stack();
    ASSERT_TRUE(s[0]->IsLine() && s[1]->IsLine());
    ASSERT_FALSE(s[2]->IsLine() || s[3]->IsLine());
    // The stored list has the newer line first, but the ring must come back with the older one
    // first. Adding the lines in list order would turn both the ring and the stack around.
    EXPECT_EQ(back.Ring().First(), s[1].get()) << "the older line was made first";
    EXPECT_EQ(back.Ring().Last(), s[0].get());
    // Storing a second time compares the records as a whole. That cannot reveal a field which both
    // storing and restoring leave out, so some values are also read from the restored objects
    // directly.
    TStatus again;
    StoreDrawings(back, again);
    EXPECT_EQ(again.TextBoxes, status.TextBoxes);
    EXPECT_EQ(again.Lines, status.Lines);
    const TMovableLabel& b2 = *s[2];
    EXPECT_EQ(b2.BoundsRect(), box.BoundsRect());
    EXPECT_EQ(b2.Text(), "a\nb");
    EXPECT_EQ(b2.Alignment(), TTextAlign::Center);
    const auto& l2 = static_cast<const TDrawingLine&>(*s[1]);
    EXPECT_EQ(l2.EndPoint(1), QPoint(10, 20));
    EXPECT_EQ(l2.EndPoint(2), QPoint(110, 120));
    EXPECT_EQ(l2.Arrows, 2);
    EXPECT_EQ(l2.PenWidth(), 2);
}

// The positions are 2 and 0 for the boxes and 1 and 2 for the lines, so neither list can simply be
// appended to the other. The merged order is box "0", the first line, box "2", then the second
// line, which loses the tie to the box. Arrows = 1 tells the second line from the first.
TEST(DrawingStatus, StackPositionsInterleaveTheKindsAndTiesKeepFileOrder) {
    TStatus status;
    status.TextBoxes = {TStatusTextBox{}, TStatusTextBox{}};
    status.TextBoxes[0].StackPosition = 2;
    status.TextBoxes[0].Text = "2";
    status.TextBoxes[1].StackPosition = 0;
    status.TextBoxes[1].Text = "0";
    status.Lines = {TStatusLine{}, TStatusLine{}};
    status.Lines[0].StackPosition = 1;
    status.Lines[1].StackPosition = 2;  // the same as a box: after it
    status.Lines[1].Arrows = 1;
    TDrawingObjects objects;
    RestoreDrawings(status, objects);
    const auto& s = objects.Stack();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0]->Text(), "0");
    EXPECT_TRUE(s[1]->IsLine());
    EXPECT_EQ(s[2]->Text(), "2");
    ASSERT_TRUE(s[3]->IsLine());
    EXPECT_EQ(static_cast<const TDrawingLine&>(*s[3]).Arrows, 1);
}

// The first line keeps its default GraphTypes, which must take in the Cartesian graph and leave
// out the polar one for these checks to pass.
TEST(DrawingObjects, PaintingAndDrawingTakeOnlyTheShownObjects) {
    TestView view;
    TDrawingObjects objects;
    TDrawingLine& cartesian = objects.AddLine();
    TDrawingLine& polar = objects.AddLine();
    polar.GraphTypes = kPolarGraph;
    for (TDrawingLine* l : {&cartesian, &polar}) view.Attach(*l);
    cartesian.SetEnd(1, {10, 50});
    cartesian.SetEnd(2, {390, 50});
    polar.SetEnd(1, {10, 150});
    polar.SetEnd(2, {390, 150});
    // Scaled drawing works from world positions, so the pixel ends set above have to be stored as
    // world coordinates first.
    for (TDrawingLine* l : {&cartesian, &polar}) l->StoreWorldPosition();
    QImage printed = WhiteImage(400, 200);
    {
        // The inner block ends the surface before any pixel is read, so whatever it still holds
        // has reached the image.
        TKxDraw surface(&printed);
        // The type is passed in here and ShowGraphType has not been called yet, whereas PaintAll
        // below takes no type and goes by what ShowGraphType made visible.
        objects.DrawScaledAll(surface, 400, 200, kCartesianGraph);
    }
    EXPECT_FALSE(IsWhite(printed, 200, 50));
    EXPECT_TRUE(IsWhite(printed, 200, 150));
    objects.ShowGraphType(kPolarGraph);
    QImage screen = WhiteImage(400, 200);
    {
        QPainter painter(&screen);
        TKxDraw surface(painter);
        objects.PaintAll(surface, painter);
    }
    EXPECT_TRUE(IsWhite(screen, 200, 50));
    EXPECT_FALSE(IsWhite(screen, 200, 150));
}

}  // namespace
