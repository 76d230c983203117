// Records of the text-box and line sections.
#include "drawing_sections.h"

#include <cmath>

#include "section_framing.h"
#include "status_format.h"

using namespace status_format;

namespace {

// CheckDrawings spells this limit out in its message, so change both together.
constexpr uint16_t kMaxFontPixels = 1000;

// Negative positions travel as their unsigned 32-bit pattern, -1 as 0xFFFFFFFF, and ReadSigned
// turns them back.
void WriteSigned(TByteWriter& out, int32_t value) {
    out.WriteLong(static_cast<uint32_t>(value));
}
int32_t ReadSigned(TByteReader& in) {
    return static_cast<int32_t>(in.ReadLong());
}

// Lines are kept with "\n" and stored with CR LF between them, as the text's own form.
std::string StoredText(const std::string& text) {
    // Puts a CR before each LF, so "a\nb" is stored as a, CR, LF, b. A CR already in the text is
    // passed through unchanged.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
// Accepts CR LF, a lone CR and a lone LF as one line break each. The extra step over the LF keeps
// a CR LF pair from becoming two breaks.
std::string TextOfStored(const std::string& stored) {
    std::string out;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\r') {
            out += '\n';
            if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
        } else {
            out += stored[i];
        }
    }
    return out;
}

// Only the three single types and the all-types value count as valid; a combination of just two
// types is refused.
bool ValidGraphTypes(TGraphType t) {
    return t == kCartesianGraph || t == kParametricGraph || t == kPolarGraph || t == kAllGraphTypes;
}

}  // namespace

// The order and width of the fields are the file layout, and ReadTextBoxRecord has to read them in
// exactly the same sequence.
void WriteTextBoxes(TByteWriter& out, const std::vector<TStatusTextBox>& boxes) {
    TRecordSectionWriter section(out, kTextBoxes);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TStatusTextBox& b = boxes[i];
        const std::string where = "text box " + std::to_string(i + 1);
        // Both strings are encoded before BeginRecord, so an exception from the encoding would not
        // leave a record half written. The box number, counted from 1, goes along to identify the
        // text concerned.
        const std::string text = EncodeStreamText(StoredText(b.Text), "the text of " + where);
        const std::string family = EncodeStreamText(b.Font.Family, "the font name of " + where);
        section.BeginRecord();
        out.WriteLong(b.StackPosition);
        WriteStreamString(out, text);
        WriteStreamString(out, family);
        out.WriteWord(b.Font.PixelSize);
        out.WriteBool(b.Font.Bold);
        out.WriteBool(b.Font.Italic);
        out.WriteBool(b.Font.Underline);
        out.WriteLong(b.FontColor);
        out.WriteLong(b.Background);
        out.WriteBool(b.Transparent);
        out.WriteByte(static_cast<uint8_t>(b.Align));
        out.WriteBool(b.Anchored);
        out.WriteByte(b.GraphTypes);
        out.WriteReal(b.WorldX);
        out.WriteReal(b.WorldY);
        WriteSigned(out, b.Left);
        WriteSigned(out, b.Top);
        section.EndRecord();
    }
    section.Finish();
}

// Mirrors ReadLineRecord field by field. The four real coordinates come before the four integer
// ones, each set in the order x1, y1, x2, y2.
void WriteLines(TByteWriter& out, const std::vector<TStatusLine>& lines) {
    TRecordSectionWriter section(out, kDrawnLines);
    for (const TStatusLine& l : lines) {
        section.BeginRecord();
        out.WriteLong(l.StackPosition);
        out.WriteLong(l.Color);
        out.WriteLong(l.Background);
        out.WriteByte(l.PenWidth);
        out.WriteByte(l.Arrows);
        out.WriteBool(l.Anchored);
        out.WriteByte(l.GraphTypes);
        for (Real r : {l.WorldX1, l.WorldY1, l.WorldX2, l.WorldY2}) out.WriteReal(r);
        for (int32_t p : {l.X1, l.Y1, l.X2, l.Y2}) WriteSigned(out, p);
        section.EndRecord();
    }
    section.Finish();
}

// Takes the stored values as they are, without range checks; the alignment byte is simply cast.
// CheckDrawings is the place where codes, font size and reals are tested, so run it before relying
// on them.
TStatusTextBox ReadTextBoxRecord(TByteReader& r) {
    TStatusTextBox b;
    b.StackPosition = r.ReadLong();
    b.Text = TextOfStored(ReadStreamText(r));
    b.Font.Family = ReadStreamText(r);
    b.Font.PixelSize = r.ReadWord();
    b.Font.Bold = r.ReadBool();
    b.Font.Italic = r.ReadBool();
    b.Font.Underline = r.ReadBool();
    b.FontColor = r.ReadLong();
    b.Background = r.ReadLong();
    b.Transparent = r.ReadBool();
    b.Align = static_cast<TStoredAlign>(r.ReadByte());
    b.Anchored = r.ReadBool();
    b.GraphTypes = r.ReadByte();
    b.WorldX = r.ReadReal();
    b.WorldY = r.ReadReal();
    b.Left = ReadSigned(r);
    b.Top = ReadSigned(r);
    return b;
}

TStatusLine ReadLineRecord(TByteReader& r) {
    TStatusLine l;
    l.StackPosition = r.ReadLong();
    l.Color = r.ReadLong();
    l.Background = r.ReadLong();
    l.PenWidth = r.ReadByte();
    l.Arrows = r.ReadByte();
    l.Anchored = r.ReadBool();
    l.GraphTypes = r.ReadByte();
    // Looping over pointers fills the members in stored order, the same order as the lists in
    // WriteLines.
    for (Real* p : {&l.WorldX1, &l.WorldY1, &l.WorldX2, &l.WorldY2}) *p = r.ReadReal();
    for (int32_t* p : {&l.X1, &l.Y1, &l.X2, &l.Y2}) *p = ReadSigned(r);
    return l;
}

// Stops at the first problem, text boxes before lines, and leaves message untouched on success.
// Colors, stack positions and integer coordinates are not checked, as their full range is
// accepted.
bool CheckDrawings(const std::vector<TStatusTextBox>& boxes, const std::vector<TStatusLine>& lines,
                   std::string& message) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TStatusTextBox& b = boxes[i];
        const std::string which = "text box " + std::to_string(i + 1);
        if (!std::isfinite(b.WorldX) || !std::isfinite(b.WorldY)) {
            message = "the position of " + which + " is not a finite number";
            return false;
        }
        // Zero has to be refused explicitly, because the stored word can hold it.
        if (b.Font.PixelSize < 1 || b.Font.PixelSize > kMaxFontPixels) {
            message = "the font size of " + which + " is outside 1..1000 pixels";
            return false;
        }
        // Compares the raw code, which works as long as Right has the highest number of the
        // alignments.
        if (static_cast<uint8_t>(b.Align) > static_cast<uint8_t>(TStoredAlign::Right) ||
            !ValidGraphTypes(b.GraphTypes)) {
            message = "the alignment or graph type of " + which + " is unknown";
            return false;
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const TStatusLine& l = lines[i];
        const std::string which = "line " + std::to_string(i + 1);
        for (Real r : {l.WorldX1, l.WorldY1, l.WorldX2, l.WorldY2}) {
            if (!std::isfinite(r)) {
                message = "an end of " + which + " is not a finite number";
                return false;
            }
        }
        // Pen width is 1 or 2 and arrows 0 to 2. Both are stored as bytes, so a file can contain
        // larger values.
        if (l.PenWidth < 1 || l.PenWidth > 2 || l.Arrows > 2 || !ValidGraphTypes(l.GraphTypes)) {
            message = "the width, arrows or graph type of " + which + " is unknown";
            return false;
        }
    }
    return true;
}
