// Summaries of the drawing objects of a status.
#include "drawing_summary.h"

#include <cmath>

#include "format_number.h"
#include "status_summary.h"

namespace {

// The default covers Left as well as unknown codes, so a summary can be made from a status that
// has not been checked.
const char* AlignName(TStoredAlign a) {
    switch (a) {
        case TStoredAlign::Center:
            return "center";
        case TStoredAlign::Right:
            return "right";
        default:
            return "left";
    }
}

// The all-types value is handled here, and only other values are passed to GraphTypeName.
std::string GraphTypesText(TGraphType t) {
    return t == kAllGraphTypes ? std::string("all graph types") : GraphTypeName(t);
}

// JSON has no notation for infinity or NaN, so those become null. The text form shares this helper
// and shows the same word.
std::string Number(Real x) {
    return std::isfinite(x) ? FormatGeneral(x) : "null";
}

const char* Bool(bool b) {
    return b ? "true" : "false";
}

// Lines of a text box's text on one line of the summary.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

// Objects are numbered from 1, like those in the messages of CheckDrawings. The background color
// appears only when the box is not transparent.
std::string DrawingSummaryText(const TStatus& s) {
    std::string out = "Text boxes: " + std::to_string(s.TextBoxes.size()) + "\n";
    for (size_t i = 0; i < s.TextBoxes.size(); ++i) {
        const TStatusTextBox& b = s.TextBoxes[i];
        out += "  " + std::to_string(i + 1) + ". \"" + OneLine(b.Text) + "\" at (" +
               Number(b.WorldX) + ", " + Number(b.WorldY) + "), " + b.Font.Family + " " +
               std::to_string(b.Font.PixelSize) + " px, " + ColorHex(b.FontColor) +
               (b.Transparent ? std::string(", transparent") : " on " + ColorHex(b.Background)) +
               ", " + AlignName(b.Align) + (b.Anchored ? ", anchored, " : ", not anchored, ") +
               GraphTypesText(b.GraphTypes) + "\n";
    }
    out += "Lines: " + std::to_string(s.Lines.size()) + "\n";
    for (size_t i = 0; i < s.Lines.size(); ++i) {
        const TStatusLine& l = s.Lines[i];
        out += "  " + std::to_string(i + 1) + ". (" + Number(l.WorldX1) + ", " + Number(l.WorldY1) +
               ") to (" + Number(l.WorldX2) + ", " + Number(l.WorldY2) + "), " +
               (l.PenWidth == 2 ? "thick" : "thin") + ", arrows " + std::to_string(l.Arrows) +
               ", " + ColorHex(l.Color) + (l.Anchored ? ", anchored, " : ", not anchored, ") +
               GraphTypesText(l.GraphTypes) + "\n";
    }
    return out;
}

// Returns a fragment, not a document: it starts with a comma and leaves the enclosing object open,
// so the caller must already have written a member and must add the closing brace.
std::string DrawingSummaryJson(const TStatus& s) {
    std::string out = ",\"text_boxes\":[";
    for (size_t i = 0; i < s.TextBoxes.size(); ++i) {
        const TStatusTextBox& b = s.TextBoxes[i];
        // The comma goes before each element except the first, so an empty list gives [] and no
        // trailing comma arises.
        if (i > 0) out += ",";
        // Unlike the text form, this always includes the background color, even for a transparent
        // box, and gives graph types as their number.
        out += "{\"text\":" + JsonString(b.Text) + ",\"x\":" + Number(b.WorldX) +
               ",\"y\":" + Number(b.WorldY) + ",\"color\":\"" + ColorHex(b.FontColor) +
               "\",\"background\":\"" + ColorHex(b.Background) +
               "\",\"transparent\":" + Bool(b.Transparent) + ",\"align\":\"" + AlignName(b.Align) +
               "\",\"anchored\":" + Bool(b.Anchored) +
               ",\"graph_types\":" + std::to_string(b.GraphTypes) +
               ",\"font\":{\"family\":" + JsonString(b.Font.Family) +
               ",\"size\":" + std::to_string(b.Font.PixelSize) + ",\"bold\":" + Bool(b.Font.Bold) +
               ",\"italic\":" + Bool(b.Font.Italic) + ",\"underline\":" + Bool(b.Font.Underline) +
               "}}";
    }
    out += "],\"lines\":[";
    for (size_t i = 0; i < s.Lines.size(); ++i) {
        const TStatusLine& l = s.Lines[i];
        if (i > 0) out += ",";
        out += "{\"x1\":" + Number(l.WorldX1) + ",\"y1\":" + Number(l.WorldY1) +
               ",\"x2\":" + Number(l.WorldX2) + ",\"y2\":" + Number(l.WorldY2) +
               ",\"arrows\":" + std::to_string(l.Arrows) +
               ",\"width\":" + std::to_string(l.PenWidth) + ",\"color\":\"" + ColorHex(l.Color) +
               "\",\"anchored\":" + Bool(l.Anchored) +
               ",\"graph_types\":" + std::to_string(l.GraphTypes) + "}";
    }
    return out + "]";
}
