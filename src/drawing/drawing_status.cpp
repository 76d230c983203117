// Drawing objects <-> their stored form.
#include "drawing_status.h"

#include <algorithm>

namespace {

// Filled by position, so the order here must match the members of TStatusFont. The pixel size
// narrows to 16 bits, which has room for kMaxDrawingFontPixels (1000).
TStatusFont StoredFont(const TDrawingFont& f) {
    return {f.Family, static_cast<uint16_t>(f.PixelSize), f.Bold, f.Italic, f.Underline};
}

TDrawingFont FontOf(const TStatusFont& f) {
    return {f.Family, f.PixelSize, f.Bold, f.Italic, f.Underline};
}

}  // namespace

TStatusTextBox StatusTextBoxOf(const TMovableLabel& box) {
    TStatusTextBox r;
    r.Text = box.Text();
    r.Font = StoredFont(box.Font());
    r.FontColor = box.FontColor();
    r.Background = box.Color();
    r.Transparent = box.Transparent();
    // Carried over by number, as MakeTextBox does in reverse, so the values of TStoredAlign and
    // TTextAlign have to correspond.
    r.Align = static_cast<TStoredAlign>(box.Alignment());
    r.Anchored = box.PWRAnchorToGraph;
    r.GraphTypes = box.GraphTypes;
    r.WorldX = box.WorldX;
    r.WorldY = box.WorldY;
    r.Left = box.Left();
    r.Top = box.Top();
    return r;
}

TStatusLine StatusLineOf(const TDrawingLine& line) {
    TStatusLine r;
    r.Color = line.FontColor();
    r.Background = line.Color();
    r.PenWidth = static_cast<uint8_t>(line.PenWidth());
    r.Arrows = line.Arrows;
    r.Anchored = line.PWRAnchorToGraph;
    r.GraphTypes = line.GraphTypes;
    r.WorldX1 = line.WorldX1;
    r.WorldY1 = line.WorldY1;
    r.WorldX2 = line.WorldX2;
    r.WorldY2 = line.WorldY2;
    // EndPoint gives view coordinates; End1 and End2 are relative to the element and would lose
    // its position. MakeLine hands these values straight back to SetEnd.
    const QPoint p1 = line.EndPoint(1), p2 = line.EndPoint(2);
    r.X1 = p1.x();
    r.Y1 = p1.y();
    r.X2 = p2.x();
    r.Y2 = p2.y();
    return r;
}

// Splits the one stack into two lists and numbers the entries across both, so that RestoreDrawings
// can interleave them again. Skipped boxes use up no number: a line, an empty box and a box with
// text get positions 0, none and 1.
void StoreDrawings(const TDrawingObjects& objects, TStatus& status) {
    status.TextBoxes.clear();
    status.Lines.clear();
    uint32_t position = 0;
    for (const auto& o : objects.Stack()) {
        // A box is empty only while it is being typed into; emptied, it is deleted.
        if (!o->IsLine() && o->Text().empty()) continue;
        if (o->IsLine()) {
            status.Lines.push_back(StatusLineOf(static_cast<const TDrawingLine&>(*o)));
            status.Lines.back().StackPosition = position;
        } else {
            status.TextBoxes.push_back(StatusTextBoxOf(*o));
            status.TextBoxes.back().StackPosition = position;
        }
        ++position;
    }
}

// Pixel and world positions are both copied as stored, since no graph mapping is consulted here; a
// later PlaceAll lets the box place itself.
std::unique_ptr<TMovableLabel> MakeTextBox(const TStatusTextBox& r) {
    auto box = std::make_unique<TMovableLabel>();
    box->SetFont(FontOf(r.Font));
    box->SetText(r.Text);
    box->SetAlignment(static_cast<TTextAlign>(r.Align));
    box->SetFontColor(r.FontColor);
    box->SetColor(r.Background);
    box->SetTransparent(r.Transparent);
    box->PWRAnchorToGraph = r.Anchored;
    box->GraphTypes = r.GraphTypes;
    box->WorldX = r.WorldX;
    box->WorldY = r.WorldY;
    box->SetPosition(r.Left, r.Top);
    return box;
}

std::unique_ptr<TDrawingLine> MakeLine(const TStatusLine& r, TLineRing& ring) {
    auto line = std::make_unique<TDrawingLine>(ring);
    line->SetFontColor(r.Color);
    line->SetColor(r.Background);
    // Goes through the setter, which limits the width to 1 or 2, so a stored 0 gives a thin line.
    line->SetPenWidth(r.PenWidth);
    line->Arrows = r.Arrows;
    line->PWRAnchorToGraph = r.Anchored;
    line->GraphTypes = r.GraphTypes;
    line->SetEnd(1, QPoint(r.X1, r.Y1));
    line->SetEnd(2, QPoint(r.X2, r.Y2));
    // The world ends come from the record instead of StoreWorldPosition, which would derive them
    // from whole pixels and lose precision.
    line->WorldX1 = r.WorldX1;
    line->WorldY1 = r.WorldY1;
    line->WorldX2 = r.WorldX2;
    line->WorldY2 = r.WorldY2;
    return line;
}

void RestoreDrawings(const TStatus& status, TDrawingObjects& objects) {
    RestoreDrawings(status.TextBoxes, status.Lines, objects);
}

void RestoreDrawings(const std::vector<TStatusTextBox>& boxes,
                     const std::vector<TStatusLine>& lines, TDrawingObjects& objects) {
    // The old lines have to leave the ring before new ones join it. This also runs OnCleared,
    // before any restored object exists.
    objects.Clear();
    struct TEntry {
        uint32_t Position;
        size_t Order;  // boxes first, then lines, each in file order
        std::unique_ptr<TMovableLabel> Object;
    };
    std::vector<TEntry> entries;
    for (size_t i = 0; i < boxes.size(); ++i) {
        entries.push_back({boxes[i].StackPosition, i, MakeTextBox(boxes[i])});
    }
    // Lines are made top first, so that the ring holds them oldest first.
    std::vector<size_t> lineOrder(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) lineOrder[i] = i;
    // AddLine puts each new line at the bottom, so the topmost line is the oldest: positions 0, 1,
    // 2 are made in the order 2, 1, 0. The stable sort keeps file order among equal positions.
    std::stable_sort(lineOrder.begin(), lineOrder.end(), [&lines](size_t a, size_t b) {
        return lines[a].StackPosition > lines[b].StackPosition;
    });
    for (size_t i : lineOrder) {
        // Order uses the index in the file, not the order of making: with two boxes, the first
        // line gets 2.
        entries.push_back(
            {lines[i].StackPosition, boxes.size() + i, MakeLine(lines[i], objects.Ring())});
    }
    // Order differs for each entry, so ties are settled the same way every time. If all positions
    // were equal, the boxes would lie at the bottom in file order with the lines above them.
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return a.Position != b.Position ? a.Position < b.Position : a.Order < b.Order;
    });
    // Adopt puts each object on top, so going through ascending positions rebuilds the stack from
    // the bottom up.
    for (TEntry& e : entries) objects.Adopt(std::move(e.Object));
}
