// Text boxes and lines of the render command.
#include "render_drawing.h"

#include "graph_mapping.h"
#include "render_job.h"

#if QV_WITH_QT
#include "drawing_layer.h"
#include "drawing_objects.h"
#include "drawing_status.h"
#endif

namespace {

// The first `count` comma-separated fields outside parentheses and brackets, and the rest of
// the text after them, commas and all.
bool SplitLeading(const std::string& text, size_t count, std::vector<std::string>& fields,
                  std::string& rest) {
    // Starting with one empty field means that fields.back() exists from the first character on.
    fields.assign(1, std::string());
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        // Testing for zero or less lets a stray closing bracket pass without hiding the commas
        // after it.
        if (c == ',' && depth <= 0) {
            // This comma ends the last wanted field. With count 2, "max(1,2),3,Hi, you" gives the
            // fields "max(1,2)" and "3" and the rest "Hi, you".
            if (fields.size() == count) {
                rest = text.substr(i + 1);
                return true;
            }
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // The comma after the last field never came, so "1,2" with count 2 fails: there is no text
    // part, not even an empty one.
    return false;
}

// Only a backslash directly followed by n is replaced; any other backslash is kept as typed,
// including one at the very end.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The parts must hold at least count texts and dest room for as many numbers. Messages count
// values from 1, and values before the failing one have already been stored.
bool Coordinates(const char* option, const std::vector<std::string>& parts, size_t count,
                 const ExprSettings& expr, Real* dest, std::string& problem) {
    for (size_t k = 0; k < count; ++k) {
        std::string why;
        if (!NumberValue(parts[k], expr, dest[k], why)) {
            problem = std::string(option) + ": value " + std::to_string(k + 1) + ": " + why;
            return false;
        }
    }
    return true;
}

bool TextRecord(const std::string& value, const ExprSettings& expr, TStatusTextBox& box,
                std::string& problem) {
    std::vector<std::string> fields;
    std::string rest;
    if (!SplitLeading(value, 2, fields, rest)) {
        problem = "--text: X,Y,TEXT expected";
        return false;
    }
    Real xy[2];
    if (!Coordinates("--text", fields, 2, expr, xy, problem)) return false;
    box.Text = Unescape(rest);
    // An empty TEXT, as in "1,2,", is refused here, while a TEXT of blanks or of a single \n
    // passes.
    if (box.Text.empty()) {
        problem = "--text: the TEXT is empty";
        return false;
    }
    box.WorldX = xy[0];
    box.WorldY = xy[1];
    return true;
}

bool LineRecord(const std::string& value, const ExprSettings& expr, TStatusLine& line,
                std::string& problem) {
    // Unlike TextRecord this splits the whole value, because a line has no free text in which
    // commas would have to survive.
    const std::vector<std::string> parts = SplitTopLevel(value);
    if (parts.size() < 4) {
        problem = "--line: X1,Y1,X2,Y2 expected";
        return false;
    }
    Real ends[4];
    if (!Coordinates("--line", parts, 4, expr, ends, problem)) return false;
    line.WorldX1 = ends[0];
    line.WorldY1 = ends[1];
    line.WorldX2 = ends[2];
    line.WorldY2 = ends[3];
    // The items after the four coordinates may come in any order, and a repeated one replaces the
    // earlier setting.
    for (size_t k = 4; k < parts.size(); ++k) {
        const std::string& p = parts[k];
        if (p == "thick") {
            line.PenWidth = 2;
        } else if (p.size() == 8 && p.rfind("arrows=", 0) == 0 && p[7] >= '0' && p[7] <= '2') {
            // The length test above admits exactly one digit, so "arrows=12" is reported and not
            // cut short.
            line.Arrows = static_cast<uint8_t>(p[7] - '0');
        } else if (p.rfind("color=", 0) == 0 && ParseColor(p.substr(6), line.Color)) {
        } else {
            // A color= item whose digits do not parse also ends here, since ParseColor is part of
            // the condition above. When it succeeds it has already stored the colour, which is why
            // that branch is empty.
            problem = "--line: '" + p + "': arrows=0|1|2, thick or color=RRGGBB expected";
            return false;
        }
    }
    return true;
}

}  // namespace

int ReadDrawingOption(const std::string& arg, const std::string& value, bool hasValue, int argc,
                      char** argv, int& i, TDrawingOptions& options, std::string& problem) {
    if (arg != "--text" && arg != "--line") return 0;
    std::string v = value;
    if (!hasValue) {
        if (i + 1 >= argc) {
            problem = arg + " needs a value";
            return -1;
        }
        // Advancing the caller's index makes its loop skip the value. The value is taken even when
        // it starts with a dash, as negative coordinates do.
        v = argv[++i];
    }
    // The text is stored unparsed, because its numbers depend on the angle unit, which is not
    // settled until all options are read.
    options.Items.push_back({arg == "--line", v});
    return 1;
}

bool BuildDrawingRecords(const TDrawingOptions& options, const TWindowSettings& s,
                         const ExprSettings& expr, int32_t W, int32_t H, TDrawingRecords& records,
                         std::string& problem) {
    const TGraphMapping map(s, W, H);
    uint32_t position = 0;
    for (const auto& item : options.Items) {
        if (item.IsLine) {
            TStatusLine line;
            if (!LineRecord(item.Value, expr, line, problem)) return false;
            line.StackPosition = position++;
            line.Background = s.BackgroundColor;
            line.GraphTypes = s.GraphType;
            // The pixel ends are derived from the world ends through the mapping for this window
            // and picture size, so both describe the same place.
            line.X1 = map.WorldToPixelX(line.WorldX1);
            line.Y1 = map.WorldToPixelY(line.WorldY1);
            line.X2 = map.WorldToPixelX(line.WorldX2);
            line.Y2 = map.WorldToPixelY(line.WorldY2);
            records.Lines.push_back(line);
        } else {
            TStatusTextBox box;
            if (!TextRecord(item.Value, expr, box, problem)) return false;
            box.StackPosition = position++;
            box.GraphTypes = s.GraphType;
            box.Left = map.WorldToPixelX(box.WorldX);
            box.Top = map.WorldToPixelY(box.WorldY);
            records.Boxes.push_back(box);
        }
    }
    return true;
}

#if QV_WITH_QT

// The layers are built from the object sets, and members are initialised in declaration order, so
// File and Extra must stay above them.
struct TRenderObjects::TParts {
    TDrawingObjects File, Extra;
    TDrawingLayer FileLayer{File}, ExtraLayer{Extra};
};

TRenderObjects::TRenderObjects(const TStatus* file, const TDrawingRecords& extra,
                               const TWindowSettings& s, int32_t W, int32_t H)
    : parts_(std::make_unique<TParts>()) {
    const TGraphMapping map(s, W, H);
    if (file) RestoreDrawings(*file, parts_->File);
    RestoreDrawings(extra.Boxes, extra.Lines, parts_->Extra);
    // Both sets get the same mapping. The lambda keeps its own copy, since the objects use it
    // after this constructor's local is gone.
    for (TDrawingObjects* set : {&parts_->File, &parts_->Extra}) {
        for (const auto& o : set->Stack()) o->ViewMapping = [map] { return map; };
    }
}

// Defined here, where TParts is complete, because unique_ptr needs the full type to delete it.
TRenderObjects::~TRenderObjects() = default;

// File objects come first, so those of the options are painted over them. The pointers lead into
// parts_ and are valid only while this object lives.
std::vector<IPictureLayer*> TRenderObjects::Layers() const {
    return {&parts_->FileLayer, &parts_->ExtraLayer};
}

#endif
