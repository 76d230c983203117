// Encoding and decoding a whole status: the fixed byte layouts, versions, skipping unknown
// sections, every field round trip, long lists, and damaged or truncated input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "data_list.h"
#include "section_framing.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_format.h"
#include "status_scatter_plots.h"
#include "status_test_util.h"

namespace {

using namespace status_format;

// The bytes of the first section of the given kind (after its kind byte and value word).
std::vector<uint8_t> SectionPayload(const std::vector<uint8_t>& file, uint8_t kind,
                                    uint16_t* value = nullptr) {
    // Each read moves the cursor on, so the order is fixed: the file header once, then a section
    // header, then that section's body. A body left unread would be taken for the next section
    // header.
    TByteReader in(file);
    ReadStatusHeader(in, "x");
    TSectionHeader h;
    while (ReadSectionHeader(in, h)) {
        // The body runs from here to wherever SkipSection leaves the reader. Taking the range this
        // way works for blocks, whose value is a byte length, and for record sections, whose value
        // is a record count.
        const size_t start = in.Position();
        SkipSection(in, h);
        if (h.Kind == kind) {
            if (value) *value = h.Value;
            return std::vector<uint8_t>(file.begin() + static_cast<long>(start),
                                        file.begin() + static_cast<long>(in.Position()));
        }
    }
    // A section that is absent gives the same empty vector as one with an empty body, and leaves
    // *value untouched. Callers that ask for the count therefore set it to zero first.
    return {};
}

// Returns the error text of a refused file, or "(accepted)" when decoding succeeds, so that tests
// can compare one string in both cases. Only EKxFileReadError and types derived from it are
// caught; anything else escapes and fails the calling test.
std::string MessageOf(const std::vector<uint8_t>& bytes) {
    try {
        DecodeStatus(bytes, "f.qvs");
    } catch (const EKxFileReadError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(StatusLayout, DataListRecordOfL1) {
    TStatus s;
    s.Lists = {{"L1", {1, 2}}};
    uint16_t count = 0;
    const auto payload = SectionPayload(EncodeStatus(s), kDataLists, &count);
    EXPECT_EQ(count, 1);
    const std::vector<uint8_t> expected = {
        27, 0,                                       // L
        2,  0, 'L', '1', 0,                          // name
        2,  0,                                       // m
        0,  0, 0,   0,   0, 0, 0, 0x80, 0xFF, 0x3F,  // 1.0
        0,  0, 0,   0,   0, 0, 0, 0x80, 0x00, 0x40,  // 2.0
    };
    EXPECT_EQ(payload, expected);
}

// The length 14 is 4 bytes for the text "x" (length word, character, zero byte) plus the 10-byte
// record. The empty second text adds no bytes here. Red is stored as FF 00 00 00, so the red
// component is the lowest byte of a colour.
TEST(StatusLayout, GraphRecordOfAVisibleRedCartesianGraph) {
    TStatus s;
    s.Graphs[kCartesianGraph] = {{"x", "", kColorRed, 1, true}};
    const auto payload = SectionPayload(EncodeStatus(s), kCartesianGraphs);
    // Record length, the line's text, then the graph record of 10 bytes.
    const std::vector<uint8_t> expected = {14, 0, 1, 0, 'x', 0, 0xFF, 0, 0, 0, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(payload, expected);
}

TEST(StatusLayout, ScatterPlotRecordIsNameThenFifteenBytes) {
    TStatus s;
    // Plot indexes count data lists from 1, and 0 stands for row numbers. Two lists must therefore
    // exist before the first plot may use XIndex 2; without them EncodeStatus refuses the status.
    s.Lists = {{"A", {}}, {"B", {}}};
    s.ScatterPlots = {{"P", {2, 0, ssDiamond, 0x00FF0000, 0x00808080, true, false}},
                      {"Plot2", {}}};
    // The second plot otherwise keeps its defaults, but needs one real list, because a plot with
    // row numbers for both X and Y is refused. Its record length is 8 bytes of name plus 15, which
    // gives 23.
    s.ScatterPlots[1].Plot.XIndex = 1;
    uint16_t count = 0;
    const auto payload = SectionPayload(EncodeStatus(s), kScatterPlots, &count);
    EXPECT_EQ(count, 2);
    const std::vector<uint8_t> expected = {
        19, 0, 1, 0, 'P', 0,                          // L, name
        2,  0, 0, 0, 2,                               // XIndex, YIndex, Shape
        0,  0, 0xFF, 0, 0x80, 0x80, 0x80, 0, 1, 0,    // LineColor, FillColor, Visible, Connect
        23, 0, 5, 0, 'P', 'l', 'o', 't', '2', 0,      // a new plot: square, black on red
        1,  0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 1, 0,
    };
    EXPECT_EQ(payload, expected);
}

TEST(StatusLayout, HeaderComesFirstAndVersion1IsWritten) {
    const auto bytes = EncodeStatus(TStatus{});
    // The literal holds zero bytes, so it is compared by size with memcmp and not as a C string.
    // The "- 1" drops the terminator the compiler adds, leaving 2 + 20 + 1 + 2 + 2 = 27 bytes.
    const char header[] = "\x14\0Quorvane Status File\0\x01\0\0\0";
    // This has to stop the test, because memcmp would otherwise read past the end of a shorter
    // result.
    ASSERT_GE(bytes.size(), sizeof header - 1);
    EXPECT_EQ(std::memcmp(bytes.data(), header, sizeof header - 1), 0);
}

// The version read from the file is kept in TStatus::Version. A version above 1 gets its own
// message, so the user can tell a newer file from a damaged one.
TEST(StatusVersions, ZeroAndOneAcceptedTwoRefused) {
    for (uint16_t version : {0, 1}) {
        TByteWriter file = FileStart(version);
        TStatus s = DecodeStatus(file.Bytes(), "f.qvs");
        EXPECT_EQ(s.Version, version);
        EXPECT_TRUE(s.Lists.empty());
        TByteReader in(file.Bytes());
        ReadStatusHeader(in, "f.qvs");
        TSectionHeader h;
        EXPECT_FALSE(SeekDataListSection(in, h));  // a file of only the header has no lists
    }
    EXPECT_EQ(MessageOf(FileStart(2).Bytes()), "The status file \"f.qvs\" is from a later version");
}

// An incomplete or differing header means "not a status file" and is not reported as damage. The
// samples are a header text one character short, an empty file, the PNG signature, and a length of
// 20 followed by a single character.
TEST(StatusVersions, ForeignHeaderIsNotAStatusFile) {
    TByteWriter other;
    WriteStreamString(other, "Quorvane Status Fil");
    other.WriteWord(1);
    other.WriteWord(0);
    const std::vector<std::vector<uint8_t>> foreign = {
        other.Bytes(), {}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, {20, 0, 'Q'}};
    for (const auto& bytes : foreign) {
        EXPECT_EQ(MessageOf(bytes), "\"f.qvs\" is not a Quorvane status file");
    }
}

// A reader needs only the parity of the kind to step over a section it does not know: for an odd
// kind the value is a byte length, for an even kind it is a number of records, each led by its own
// length word. The known lists sit between unknown sections, so one wrong step would lose or
// garble them.
TEST(StatusSections, UnknownSectionsOfAllThreeShapesAreSkipped) {
    TByteWriter f = FileStart(1);
    Section(f, 3, 4);  // block: four bytes jumped
    for (int b : {2, 0, int{'L'}, int{'X'}}) f.WriteByte(static_cast<uint8_t>(b));
    Section(f, 4, 2);  // records: two lengths with their bytes
    f.WriteWord(3);
    for (int b : {2, 0, 0}) f.WriteByte(static_cast<uint8_t>(b));
    // A record of length zero is still a record: it has a length word and no bytes, and counts
    // towards the section's two.
    f.WriteWord(0);
    Section(f, 1, 0);    // an empty block
    // If the decoder went by the content instead of the kind, "Bad" would turn up as a third list.
    Section(f, 200, 1);  // an unknown even kind holding a record that looks like a data list
    DataListRecord(f, "Bad", {7});
    Section(f, kDataLists, 2);
    DataListRecord(f, "A", {1});
    DataListRecord(f, "B", {2, 3});
    // The body ends exactly where the file ends, so the skip must accept landing on the end while
    // still refusing to go beyond it.
    Section(f, 255, 3);  // a block at the very end
    for (int i = 0; i < 3; ++i) f.WriteByte(0xEE);

    const TStatus s = DecodeStatus(f.Bytes(), "f.qvs");
    ASSERT_EQ(s.Lists.size(), 2u);
    EXPECT_EQ(s.Lists[0], (TStatusDataList{"A", {1}}));
    EXPECT_EQ(s.Lists[1], (TStatusDataList{"B", {2, 3}}));

    TByteReader in(f.Bytes());
    ReadStatusHeader(in, "f.qvs");
    TSectionHeader h;
    ASSERT_TRUE(SeekDataListSection(in, h));
    EXPECT_EQ(h.Value, 2);
}

// Checks that a file may carry more fields than the decoder knows. Known fields come first, and
// the rest of the block or record is dropped by its stated length, so new fields can only be added
// at the end.
TEST(StatusSections, LaterFieldsInKnownBlocksAndRecordsAreIgnored) {
    TStatus s = SampleStatus();
    const auto plain = EncodeStatus(s);
    // Rebuild the file with two extra bytes at the end of every block and graph record.
    TByteReader in(plain);
    ReadStatusHeader(in, "x");
    TByteWriter f = FileStart(1);
    TSectionHeader h;
    while (ReadSectionHeader(in, h)) {
        if (h.Kind == kFileSizeBlock) {  // the sizes change; the block is optional
            in.Skip(h.Value);
            continue;
        }
        const bool graphs =
            h.Kind == kCartesianGraphs || h.Kind == kParametricGraphs || h.Kind == kPolarGraphs;
        // For a block the value is its length in bytes, so it has to grow by the same two bytes
        // that are appended.
        if (h.Kind & 1) {
            Section(f, h.Kind, static_cast<uint16_t>(h.Value + 2));
            f.WriteBytes(in.Take(h.Value), h.Value);
            f.WriteWord(0xBEEF);
        } else if (graphs) {
            // Here the value counts records and stays the same; the growth goes into each record's
            // own length word instead.
            Section(f, h.Kind, h.Value);
            for (int i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                f.WriteWord(static_cast<uint16_t>(r.Remaining() + 2));
                // The length is taken before Take, which uses up the record. Calling Remaining()
                // beside Take(n) in one argument list would depend on the order in which the
                // arguments are evaluated.
                const size_t n = r.Remaining();
                f.WriteBytes(r.Take(n), n);
                f.WriteWord(0xBEEF);
            }
        } else {
            // The remaining record sections are copied byte for byte. SkipSection serves only to
            // find where the section ends.
            const size_t start = in.Position();
            SkipSection(in, h);
            Section(f, h.Kind, h.Value);
            f.WriteBytes(plain.data() + start, in.Position() - start);
        }
    }
    const TStatus back = DecodeStatus(f.Bytes(), "f.qvs");
    EXPECT_EQ(back.Graphs, s.Graphs);
    EXPECT_EQ(back.Window.XMax, s.Window.XMax);
    EXPECT_EQ(back.Window.ThetaStep, s.Window.ThetaStep);
    EXPECT_EQ(back.ShowToolbar, s.ShowToolbar);
}

// Compares the reals exactly, without a tolerance, since they are stored at full width. Both
// arrays must list the fields in the same order, and a new real has to be added to both; the index
// printed on failure is the position in them.
void ExpectSameWindow(const TWindowSettings& a, const TWindowSettings& b) {
    const Real ra[] = {a.XMin,   a.YMin, a.XMax, a.YMax,  a.XScl,     a.YScl,     a.RadScl,
                       a.AngScl, a.TMin, a.TMax, a.TStep, a.ThetaMin, a.ThetaMax, a.ThetaStep};
    const Real rb[] = {b.XMin,   b.YMin, b.XMax, b.YMax,  b.XScl,     b.YScl,     b.RadScl,
                       b.AngScl, b.TMin, b.TMax, b.TStep, b.ThetaMin, b.ThetaMax, b.ThetaStep};
    for (size_t i = 0; i < std::size(ra); ++i) EXPECT_EQ(ra[i], rb[i]) << "real " << i;
    EXPECT_EQ(a.DotGraphs, b.DotGraphs);
    EXPECT_EQ(a.ShowAxes, b.ShowAxes);
    EXPECT_EQ(a.ShowGrid, b.ShowGrid);
    EXPECT_EQ(a.SolidGrid, b.SolidGrid);
    EXPECT_EQ(a.AnglesInDegrees, b.AnglesInDegrees);
    EXPECT_EQ(a.GridInDegrees, b.GridInDegrees);
    EXPECT_EQ(a.LabelTicks, b.LabelTicks);
    EXPECT_EQ(a.LabelEvery, b.LabelEvery);
    EXPECT_EQ(a.BackgroundColor, b.BackgroundColor);
    EXPECT_EQ(a.AxesColor, b.AxesColor);
    EXPECT_EQ(a.GridColor, b.GridColor);
    EXPECT_EQ(a.GraphType, b.GraphType);
}

TEST(StatusRoundTrip, EverySavedFieldComesBack) {
    const TStatus s = SampleStatus();
    const TStatus back = DecodeStatus(EncodeStatus(s), "f.qvs");
    EXPECT_EQ(back.Version, 1);
    ExpectSameWindow(back.Window, s.Window);
    EXPECT_EQ(back.Expr.Degrees, s.Expr.Degrees);
    EXPECT_EQ(back.Expr.Decimals, s.Expr.Decimals);
    EXPECT_EQ(back.ShowToolbar, s.ShowToolbar);
    EXPECT_EQ(back.Graphs, s.Graphs);
    EXPECT_EQ(back.TextBoxes, s.TextBoxes);
    EXPECT_EQ(back.Lines, s.Lines);
    EXPECT_EQ(back.ScatterPlots, s.ScatterPlots);
    // The sizes are asserted, so that the loops below do not index past the end of a shorter
    // result.
    ASSERT_EQ(back.Lists.size(), s.Lists.size());
    for (size_t i = 0; i < s.Lists.size(); ++i) {
        EXPECT_EQ(back.Lists[i].Name, s.Lists[i].Name);
        ASSERT_EQ(back.Lists[i].Items.size(), s.Lists[i].Items.size());
        for (size_t k = 0; k < s.Lists[i].Items.size(); ++k) {
            // Only the ten bytes that make up the value are compared, as the padding of a long
            // double in memory is not part of it. Comparing bytes is also stricter than ==, which
            // treats 0 and -0 as equal.
            EXPECT_EQ(std::memcmp(&back.Lists[i].Items[k], &s.Lists[i].Items[k], 10), 0);
        }
    }
}

TEST(StatusRoundTrip, DefaultsComeBackAsDefaults) {
    const TStatus back = DecodeStatus(EncodeStatus(NewStatus()), "f.qvs");
    ExpectSameWindow(back.Window, TWindowSettings{});
    EXPECT_FALSE(back.Expr.Degrees);
    // Decimals travels as a 16-bit word, so -1 comes back only if that word is read as signed.
    EXPECT_EQ(back.Expr.Decimals, -1);
    EXPECT_TRUE(back.ShowToolbar);
    for (const auto& graphs : back.Graphs) EXPECT_TRUE(graphs.empty());
}

TEST(StatusLongLists, MoreItemsThanOneRecordHoldsAreAllKept) {
    TStatus s;
    // The capacity depends on the length of the name, which shares the record with the items.
    // "Long" and "Full" both have four characters, so one figure serves both.
    const size_t capacity = DataListRecordCapacity(4);
    // The first record takes capacity items, two continuation records are filled completely and a
    // third takes the last 17. That gives the three records expected below.
    std::vector<Real> many(2 * kContinuationCapacity + capacity + 17);
    // Each item has a different value, so a chunk that is lost, repeated or put in the wrong order
    // shows in the comparison.
    for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<Real>(i) / 7;
    s.Lists = {{"Long", many}, {"L2", {5}}, {"Full", std::vector<Real>(capacity, 1)}};
    const auto bytes = EncodeStatus(s);

    const TStatus back = DecodeStatus(bytes, "f.qvs");
    EXPECT_EQ(back.Lists, s.Lists);

    // The data-list section alone, as a reader that skips the continuation sees it.
    TByteReader in(bytes);
    ReadStatusHeader(in, "f.qvs");
    TSectionHeader h;
    ASSERT_TRUE(SeekDataListSection(in, h));
    ASSERT_EQ(h.Value, 3);
    TByteReader first = ReadRecord(in);
    EXPECT_EQ(ReadStreamString(first), "Long");
    // The record states the number of items it holds itself, not the full length of the list. A
    // reader that ignores the continuation thus still gets a well-formed, shorter list.
    EXPECT_EQ(first.ReadWord(), capacity);
    uint16_t records = 0;
    SectionPayload(bytes, kDataListContinuation, &records);
    EXPECT_EQ(records, 3);  // "Full" fits its record exactly and needs none
}

// The number of lists in a section is a 16-bit word, at most 65535, so 65537 lists cannot be
// counted by one section. The decoder has to join the lists of several sections in their original
// order.
TEST(StatusLongLists, MoreListsThanOneSectionCountsAreAllKept) {
    TStatus s;
    for (int i = 0; i < 65537; ++i) {
        std::string name = "L";
        name += std::to_string(i);
        s.Lists.push_back({name, {}});
    }
    // The last name, "L65536", has six characters, hence the 6, and one item more than the
    // capacity forces a continuation. The list's index 65536 no longer fits in 16 bits, so the
    // extra item must find its list without such a limit.
    s.Lists.back().Items.assign(DataListRecordCapacity(6) + 1, 2);  // and a continuation
    const TStatus back = DecodeStatus(EncodeStatus(s), "f.qvs");
    EXPECT_EQ(back.Lists, s.Lists);
}

TEST(StatusDamage, EveryTruncationGivesACleanError) {
    // Length word, 20 characters, zero byte, version word and one more word: 27 bytes, the only
    // shortened length that may be accepted.
    constexpr size_t kHeaderOnlySize = 2 + 20 + 1 + 2 + 2;
    TStatus s = SampleStatus();
    s.Lists.push_back({"More", std::vector<Real>(DataListRecordCapacity(4) + 3, 0.5L)});
    const auto bytes = EncodeStatus(s);
    // Keep the run short: cut the long list's continuation region coarsely, the rest exactly.
    for (size_t cut = 0; cut < bytes.size();
         cut += (cut > 2000 && cut + 200 < bytes.size()) ? 97 : 1) {
        // Every length up to 2001 is tried, then every 97th, then single steps again over roughly
        // the last 200 bytes. Some cuts fall exactly between two sections; what is left is well
        // framed, yet must be refused too.
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        const std::string message = MessageOf(part);
        if (cut == kHeaderOnlySize) {
            // Only the header: by the format's own rule a valid status without sections.
            EXPECT_EQ(message, "(accepted)");
            continue;
        }
        // Cuts inside the header give the first message, later ones the second. rfind with
        // position 0 can match only at the start, so it tests for a prefix; the detail after the
        // file name may vary.
        const bool clean = message == "\"f.qvs\" is not a Quorvane status file" ||
                           message.rfind("Error reading file \"f.qvs\"", 0) == 0;
        ASSERT_TRUE(clean) << "cut at " << cut << ": " << message;
    }
    EXPECT_EQ(MessageOf(bytes), "(accepted)");
}

// Each case spoils one thing in a default status and sends it down both paths: the decoder must
// name the problem, and the encoder must refuse to write it.
TEST(StatusDamage, BadValuesAreRefusedWithTheFileName) {
    struct Case {
        const char* what;
        void (*spoil)(TStatus&);
    };
    // Written through the low-level writer, which does not check, to get files a bad tool makes.
    const auto encodeUnchecked = [](const TStatus& s) {
        // Writes just the sections the cases touch. The window block comes to 8 * 10 + 6 + 2 + 3 *
        // 4 = 100 bytes, and its order has to follow the real layout, or the decoder would
        // complain about something other than the spoilt value.
        TByteWriter f = FileStart(1);
        TByteWriter w;
        for (Real r : {s.Window.XMin, s.Window.YMin, s.Window.XMax, s.Window.YMax, s.Window.XScl,
                       s.Window.YScl, s.Window.RadScl, s.Window.AngScl}) {
            w.WriteReal(r);
        }
        for (int i = 0; i < 6; ++i) w.WriteBool(true);
        w.WriteWord(s.Window.LabelEvery);
        for (int i = 0; i < 3; ++i) w.WriteLong(0);
        WriteBlockSection(f, kWindowBlock, w);
        TByteWriter p;
        p.WriteByte(s.Window.GraphType);
        p.WriteBool(false);
        p.WriteWord(static_cast<uint16_t>(s.Expr.Decimals));
        p.WriteBool(true);
        WriteBlockSection(f, kPreferencesBlock, p);
        Section(f, kDataLists, static_cast<uint16_t>(s.Lists.size()));
        for (const auto& l : s.Lists) DataListRecord(f, l.Name, l.Items);
        Section(f, kScatterPlots, static_cast<uint16_t>(s.ScatterPlots.size()));
        for (const auto& sp : s.ScatterPlots) {
            // The record is built in a writer of its own because its length word must come before
            // its bytes.
            TByteWriter r;
            WriteStreamString(r, sp.Name);
            WriteScatterPlotRecord(r, sp.Plot);
            f.WriteWord(static_cast<uint16_t>(r.Size()));
            const auto bytes = r.Release();
            f.WriteBytes(bytes.data(), bytes.size());
        }
        return f.Release();
    };
    const Case cases[] = {
        {"XMin must be less than XMax", [](TStatus& s) { s.Window.XMin = 20; }},
        {"not a finite number", [](TStatus& s) { s.Window.XMax = HUGE_VALL; }},
        {"not a finite number", [](TStatus& s) { s.Window.YScl = std::nanl(""); }},
        {"XScl must be greater than zero", [](TStatus& s) { s.Window.XScl = 0; }},
        {"LabelEvery", [](TStatus& s) { s.Window.LabelEvery = 0; }},
        {"graph type 3", [](TStatus& s) { s.Window.GraphType = 3; }},
        {"decimals 20", [](TStatus& s) { s.Expr.Decimals = 20; }},
        {"two data lists are named \"l1\"",
         [](TStatus& s) {
             // The names differ only in case, so this shows that list names are compared without
             // regard to it.
             s.Lists = {{"L1", {}}, {"l1", {}}};
         }},
        {"\"SIN\" cannot be created",
         [](TStatus& s) {
             s.Lists = {{"SIN", {}}};
         }},
        {"\"2L\" cannot be created",
         [](TStatus& s) {
             s.Lists = {{"2L", {}}};
         }},
        {"a data list has no name",
         [](TStatus& s) {
             s.Lists = {{"", {}}};
         }},
        // A plot's index must name a data list of the same file.
        {"scatter plot 2 refers to data list 2, but there are 1",
         [](TStatus& s) {
             s.Lists = {{"A", {}}};
             // P is valid: row numbers against list 1. Q asks for list 2 when there is only one,
             // so the message must name plot 2; plots are counted from 1 in messages.
             s.ScatterPlots = {{"P", {0, 1}}, {"Q", {1, 2}}};
         }},
        {"scatter plot 1 refers to data list -1",
         [](TStatus& s) {
             s.Lists = {{"A", {}}};
             // Stored as FF FF, the index must be read as signed, or the message would speak of
             // list 65535.
             s.ScatterPlots = {{"P", {-1, 1}}};
         }},
        {"scatter plot 1 refers to data list 1, but there are 0",
         [](TStatus& s) { s.ScatterPlots = {{"P", {1, 0}}}; }},
        {"scatter plot 1 uses row numbers for both X and Y",
         [](TStatus& s) {
             s.Lists = {{"A", {}}};
             s.ScatterPlots = {{"P", {0, 0}}};
         }},
        {"scatter plot 1 has the unknown shape 4",
         [](TStatus& s) {
             s.Lists = {{"A", {}}};
             s.ScatterPlots = {{"P", {0, 1, 4}}};
         }},
    };
    for (const auto& c : cases) {
        TStatus s;
        c.spoil(s);
        const std::string message = MessageOf(encodeUnchecked(s));
        EXPECT_EQ(message.rfind("Error reading file \"f.qvs\": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.what), std::string::npos) << message;
        // The writer refuses the same status rather than produce a file that cannot be opened.
        EXPECT_THROW(EncodeStatus(s), EStatusFileWriteError) << c.what;
    }
}

TEST(StatusDamage, StructuralDamageIsRefused) {
    // Adds the given bytes to a correct version 1 header, so a refusal can only come from what
    // follows the header.
    const auto build = [](auto fill) {
        TByteWriter f = FileStart(1);
        fill(f);
        return f.Release();
    };
    const std::vector<std::vector<uint8_t>> damaged = {
        build([](TByteWriter& f) {
            // One byte short of the 100 that the fields of the window block take.
            Section(f, kWindowBlock, 99);
            f.WriteBytes(std::vector<uint8_t>(99).data(), 99);
        }),
        build([](TByteWriter& f) {
            Section(f, kDataLists, 1);
            // The record claims 7 bytes, but only 6 follow: 4 for the name and 2 for the count.
            // Its five items, which would take 50 bytes, are absent as well.
            f.WriteWord(7);
            WriteStreamString(f, "A");
            f.WriteWord(5);
        }),
        build([](TByteWriter& f) {
            // The framing is right, 4 + 2 = 6 bytes, but the file has no data list for this record
            // to continue.
            Section(f, kDataListContinuation, 1);
            f.WriteWord(6);
            f.WriteLong(0);
            f.WriteWord(0);
        }),
        build([](TByteWriter& f) {
            Section(f, kCartesianGraphs, 1);
            // The record is whole as far as its length goes, but ends after the text, without the
            // 10 bytes of the graph.
            f.WriteWord(4);
            WriteStreamString(f, "x");
        }),
        build([](TByteWriter& f) {
            Section(f, kDataLists, 1);
            f.WriteWord(65535);
        }),
        build([](TByteWriter& f) {
            Section(f, kScatterPlots, 1);  // a record that stops inside the plot's fields
            // The name takes 4 bytes, and 14 are one fewer than the plot's 15.
            f.WriteWord(4 + 14);
            WriteStreamString(f, "P");
            for (int i = 0; i < 14; ++i) f.WriteByte(0);
        }),
        build([](TByteWriter& f) { Section(f, 9, 60000); }),
        build([](TByteWriter& f) { f.WriteByte(2); }),
    };
    // The last two files end too early in other ways: an unknown block that claims 60000 bytes and
    // has none, and a kind byte without its value word.
    for (const auto& bytes : damaged) {
        EXPECT_EQ(MessageOf(bytes).rfind("Error reading file \"f.qvs\"", 0), 0u)
            << MessageOf(bytes);
    }
    // The length of 10 is correct, but the byte after "ABC" is 1 where a stored string ends with
    // 0. Only the check of that closing byte can raise this error.
    const auto badString = build([](TByteWriter& f) {
        Section(f, kDataLists, 1);
        f.WriteWord(10);
        for (int b : {3, 0, int{'A'}, int{'B'}, int{'C'}, 1, 0, 0, 0, 0})
            f.WriteByte(static_cast<uint8_t>(b));
    });
    EXPECT_THROW(DecodeStatus(badString, "f.qvs"), EReadStringError);
}

// What the writer refuses the reader refuses: a zero byte inside a stored text.
TEST(StatusDamage, ZeroByteInsideATextIsDamage) {
    // All graph types are tried, since each is written to a section of its own kind.
    for (int type = 0; type < kGraphTypeCount; ++type) {
        TStatus s;
        s.Graphs[type] = {{"X+1", "T*2", kColorRed, 1, true}};
        std::vector<uint8_t> bytes = EncodeStatus(s);
        for (const char* text : {"X+1", "T*2"}) {
            // A fresh copy for each text, so that only one of the two is spoilt at a time.
            TStatus spoilt = s;
            (text[0] == 'X' ? spoilt.Graphs[type][0].Text : spoilt.Graphs[type][0].YText)[1] = '\0';
            EXPECT_THROW(EncodeStatus(spoilt), EStatusFileWriteError) << text;
            std::vector<uint8_t> damaged = bytes;
            const auto at = std::search(damaged.begin(), damaged.end(), text, text + 3);
            ASSERT_NE(at, damaged.end());
            // Overwrites the '+' or '*' in place. All lengths stay correct, so only a check of the
            // characters themselves can refuse the file.
            at[1] = 0;
            EXPECT_EQ(MessageOf(damaged), "Error reading file \"f.qvs\"") << text;
        }
    }
}

TEST(StatusDamage, RandomBytesNeverCrash) {
    // The fixed seed makes a failing round repeatable, and the sequence of mt19937 is set by the
    // standard, so it is the same everywhere.
    std::mt19937 rng(7);
    const auto good = EncodeStatus(SampleStatus());
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = good;
        const int flips = 1 + static_cast<int>(rng() % 8);
        for (int k = 0; k < flips; ++k) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
        // Every third round also cuts the file to a random shorter length, possibly zero.
        if (round % 3 == 0) bytes.resize(rng() % bytes.size());
        try {
            // Both outcomes are fine, as a changed byte may still give a valid file. An exception
            // of another type, such as a failed huge allocation, is not caught and fails the test.
            DecodeStatus(bytes, "f.qvs");
        } catch (const EKxFileReadError&) {
        }
    }
}

}  // namespace
