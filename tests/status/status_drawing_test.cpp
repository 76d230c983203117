// The text-box and line sections of status files: every field back exactly, the stored layout
// of a text, refused values, and the summaries quorvane-cli info prints.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_sections.h"
#include "section_framing.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_format.h"
#include "status_summary.h"
#include "status_test_util.h"

namespace {

using namespace status_format;

// Two boxes and two lines, stacked line, box, line, box (bottom first); every field away
// from its default.
TStatus DrawingStatus() {
    TStatus s;
    TStatusTextBox a;
    a.StackPosition = 1;
    a.Text = "vertex\n(1, 2) \xC3\xA9";
    a.Font = {"Liberation Serif", 21, true, true, true};
    // Red is the low byte, so this value appears as #FF0000 in the summaries.
    a.FontColor = 0x0000FF;
    a.Background = 0x00FFFF;
    a.Transparent = false;
    a.Align = TStoredAlign::Right;
    a.Anchored = false;
    a.GraphTypes = kAllGraphTypes;
    // One third has no exact binary form, so any loss of precision on the way to the file and back
    // would show.
    a.WorldX = 1.0L / 3;
    a.WorldY = -2.5e-300L;
    // A negative value and one above 65535 together require pixel positions to be signed and wider
    // than 16 bits.
    a.Left = -12;
    a.Top = 70000;
    TStatusTextBox b;
    b.StackPosition = 3;
    b.Text = "root";
    b.Align = TStoredAlign::Center;
    b.GraphTypes = kPolarGraph;
    TStatusLine l1;
    l1.StackPosition = 0;
    l1.Color = 0x112233;
    l1.Background = 0x445566;
    l1.PenWidth = 2;
    l1.Arrows = 2;
    l1.Anchored = false;
    l1.GraphTypes = kParametricGraph;
    l1.WorldX1 = -1;
    l1.WorldY1 = 2.0L / 7;
    l1.WorldX2 = 1e30L;
    l1.WorldY2 = -0.0L;
    l1.X1 = -5;
    l1.Y1 = 6;
    l1.X2 = 2000000000;
    l1.Y2 = -7;
    TStatusLine l2;
    l2.StackPosition = 2;
    l2.Arrows = 1;
    l2.GraphTypes = kAllGraphTypes;
    s.TextBoxes = {a, b};
    s.Lines = {l1, l2};
    return s;
}

TEST(StatusDrawings, EveryFieldComesBackInStackingOrder) {
    const TStatus s = DrawingStatus();
    const TStatus back = DecodeStatus(EncodeStatus(s), "f.qvs");
    EXPECT_EQ(back.TextBoxes, s.TextBoxes);
    EXPECT_EQ(back.Lines, s.Lines);
    // -0.0 compares equal to 0.0, so the comparison of the lines above would not notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(back.Lines[0].WorldY2));
}

TEST(StatusDrawings, SectionsUseTheirKindsAndTextsKeepCrLf) {
    TStatus s;
    TStatusTextBox box;
    box.Text = "a\nb";
    s.TextBoxes = {box};
    s.Lines = {TStatusLine{}};
    const std::vector<uint8_t> bytes = EncodeStatus(s);
    TByteReader in(bytes);
    ReadStatusHeader(in, "x");
    TSectionHeader h;
    bool boxes = false, lines = false;
    while (ReadSectionHeader(in, h)) {
        if (h.Kind == kTextBoxes) {
            boxes = true;
            ASSERT_EQ(h.Value, 1);
            // ReadRecord moves the outer reader past the whole record, so the loop can go on to
            // the next section although not all fields are read here. That relies on the section
            // holding exactly one record, hence the assertion before it.
            TByteReader r = ReadRecord(in);
            EXPECT_EQ(r.ReadLong(), 0u);  // stack position
            // In memory a line break is a single LF; in the file it is CR LF.
            EXPECT_EQ(ReadStreamString(r), "a\r\nb");
            EXPECT_EQ(ReadStreamString(r), "Arial");
            EXPECT_EQ(r.ReadWord(), 13);
        } else if (h.Kind == kDrawnLines) {
            lines = true;
            ASSERT_EQ(h.Value, 1);
            TByteReader r = ReadRecord(in);
            // Stack position and two colours take 4 bytes each, four single-byte fields another 4,
            // then come four reals of 10 bytes and four pixel coordinates of 4: 72 in all.
            EXPECT_EQ(r.Remaining(), 4u + 4 + 4 + 4 + 4 * 10 + 4 * 4);
        } else {
            SkipSection(in, h);
        }
    }
    EXPECT_TRUE(boxes);
    EXPECT_TRUE(lines);
}

TEST(StatusDrawings, ALoneCrOrLfReadsAsALineBreak) {
    TByteWriter f = FileStart(1);
    // The section writer takes care of the framing, so only the fields are written by hand. They
    // must come in the stored order, since nothing in the record marks which field is which.
    TRecordSectionWriter section(f, kTextBoxes);
    section.BeginRecord();
    f.WriteLong(0);
    // One lone CR, one lone LF and one CR LF pair. Each must become a single LF, so the pair must
    // not turn into two breaks.
    WriteStreamString(f, "a\rb\nc\r\n");
    WriteStreamString(f, "Arial");
    f.WriteWord(13);
    for (int i = 0; i < 3; ++i) f.WriteBool(false);
    f.WriteLong(0);
    f.WriteLong(0xFFFFFF);
    f.WriteBool(true);
    f.WriteByte(0);
    f.WriteBool(true);
    f.WriteByte(0);
    f.WriteReal(0);
    f.WriteReal(0);
    f.WriteLong(0);
    f.WriteLong(0);
    section.EndRecord();
    section.Finish();
    const TStatus back = DecodeStatus(f.Bytes(), "f.qvs");
    ASSERT_EQ(back.TextBoxes.size(), 1u);
    EXPECT_EQ(back.TextBoxes[0].Text, "a\nb\nc\n");
}

TEST(StatusDrawings, ValuesOutsideTheirRangesAreRefusedBothWays) {
    // Unlike the table in the codec tests, the first field here is only a label for failures and
    // is not searched for in the message. Graph type 3 lies between polar, 2, and all types, 4, so
    // a plain upper limit would not catch it.
    const struct {
        const char* what;
        void (*spoil)(TStatus&);
    } cases[] = {
        {"graph types 3", [](TStatus& s) { s.TextBoxes[0].GraphTypes = 3; }},
        {"alignment 3", [](TStatus& s) { s.TextBoxes[0].Align = static_cast<TStoredAlign>(3); }},
        {"font size 0", [](TStatus& s) { s.TextBoxes[0].Font.PixelSize = 0; }},
        {"font size 1001", [](TStatus& s) { s.TextBoxes[0].Font.PixelSize = 1001; }},
        {"box at infinity", [](TStatus& s) { s.TextBoxes[0].WorldX = 1 / 0.0L; }},
        {"pen width 3", [](TStatus& s) { s.Lines[0].PenWidth = 3; }},
        {"pen width 0", [](TStatus& s) { s.Lines[0].PenWidth = 0; }},
        {"arrows 3", [](TStatus& s) { s.Lines[0].Arrows = 3; }},
        {"line graph types 5", [](TStatus& s) { s.Lines[0].GraphTypes = 5; }},
        {"line end NaN", [](TStatus& s) { s.Lines[0].WorldY2 = std::nanl(""); }},
    };
    for (const auto& c : cases) {
        // Every case starts from a new valid status, so the one spoilt field is the only reason
        // for a refusal.
        TStatus s = DrawingStatus();
        c.spoil(s);
        EXPECT_THROW(EncodeStatus(s), EStatusFileWriteError) << c.what;
        // The same records written past the checks are refused on reading.
        TByteWriter f = FileStart(1);
        // These two functions write values without checking them; EncodeStatus does the checking
        // before it saves. That makes it possible to produce the bad file here.
        WriteTextBoxes(f, s.TextBoxes);
        WriteLines(f, s.Lines);
        EXPECT_THROW(DecodeStatus(f.Bytes(), "f.qvs"), EStatusFileDamaged) << c.what;
    }
}

TEST(StatusDrawings, ATextThatCannotBeStoredStopsTheSave) {
    TStatus s = DrawingStatus();
    // The text has 127 + 1 + 127 = 255 characters in memory, but its line break is stored as two,
    // which makes 256. The limit applies to the stored length.
    s.TextBoxes[0].Text = std::string(127, 'a') + "\n" + std::string(127, 'b');  // 256 stored
    EXPECT_THROW(EncodeStatus(s), EStatusFileWriteError);
    // One character less gives 126 + 2 + 127 = 255, the longest that fits. The status is now valid
    // again, so the next refusal can only come from the font name.
    s.TextBoxes[0].Text = std::string(126, 'a') + "\n" + std::string(127, 'b');
    EXPECT_NO_THROW(EncodeStatus(s));
    s.TextBoxes[0].Font.Family = "\xE4\xB8\xAD";  // not in the file's code page
    EXPECT_THROW(EncodeStatus(s), EStatusFileWriteError);
}

TEST(StatusDrawings, SummariesListBoxesAndLines) {
    const TStatus s = DrawingStatus();
    // Reals are printed with up to 15 significant digits, so 2/7 becomes 0.285714285714286, and -0
    // is printed as 0. The line break in the text has to be escaped, or the JSON would be invalid.
    const std::string json = FormatStatusJson(s);
    for (const char* part :
         {",\"text_boxes\":[{\"text\":\"vertex\\n(1, 2) \xC3\xA9\",\"x\":0.333333333333333,"
          "\"y\":-2.5E-300,\"color\":\"#FF0000\",\"background\":\"#FFFF00\","
          "\"transparent\":false,\"align\":\"right\",\"anchored\":false,\"graph_types\":4,"
          "\"font\":{\"family\":\"Liberation Serif\",\"size\":21,\"bold\":true,"
          "\"italic\":true,\"underline\":true}},{\"text\":\"root\"",
          "\"align\":\"center\"",
          "\"graph_types\":2,\"font\":{\"family\":\"Arial\",\"size\":13,\"bold\":false",
          "],\"lines\":[{\"x1\":-1,\"y1\":0.285714285714286,\"x2\":1E30,\"y2\":0,"
          "\"arrows\":2,\"width\":2,\"color\":\"#332211\",\"anchored\":false,"
          "\"graph_types\":1},{\"x1\":0,\"y1\":0,\"x2\":0,\"y2\":0,\"arrows\":1,\"width\":1,"
          "\"color\":\"#000000\",\"anchored\":true,\"graph_types\":4}]}\n"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    }
    // The readable summary uses words where the JSON has numbers: pen width 2 is "thick", and
    // graph type 2 is "Polar". A transparent box shows "transparent" in place of its background
    // colour.
    const std::string text = FormatStatusSummary(s);
    for (const char* part :
         {"Text boxes: 2\n", "1. \"vertex\\n(1, 2) \xC3\xA9\" at (0.333333333333333, -2.5E-300)",
          "Liberation Serif 21 px, #FF0000 on #FFFF00, right, not anchored, all graph types",
          "2. \"root\" at (0, 0), Arial 13 px, #000000, transparent, center, anchored, Polar",
          "Lines: 2\n", "1. (-1, 0.285714285714286) to (1E30, 0), thick, arrows 2, #332211",
          "2. (0, 0) to (0, 0), thin, arrows 1, #000000, anchored, all graph types"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

}  // namespace
