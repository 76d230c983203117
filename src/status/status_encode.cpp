// Writing a status into status-file bytes.
#include <algorithm>

#include "drawing_sections.h"
#include "section_framing.h"
#include "status_checks.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_format.h"
#include "status_scatter_plots.h"
#include "stream_io.h"

using namespace status_format;

namespace {

// Turns a status into the bytes of a status file. EncodeStatus first runs CheckStatus, then writes
// the header, a size block of zeros and the remaining sections into one memory buffer, and last
// patches the final size into that block. Blocks are built in a writer of their own so that their
// length is known up front, while records go straight into the buffer through
// TRecordSectionWriter. The two tables are indexed by graph type, so their order must agree with
// GraphTypeOfKind in the decoder.
const uint8_t kGraphKinds[kGraphTypeCount] = {kCartesianGraphs, kParametricGraphs, kPolarGraphs};
const char* const kGraphTypeWords[kGraphTypeCount] = {"Cartesian", "parametric", "polar"};

void WriteWindowBlock(TByteWriter& out, const TWindowSettings& w) {
    TByteWriter b;
    for (Real r : {w.XMin, w.YMin, w.XMax, w.YMax, w.XScl, w.YScl, w.RadScl, w.AngScl}) {
        b.WriteReal(r);
    }
    for (bool f :
         {w.DotGraphs, w.ShowAxes, w.ShowGrid, w.SolidGrid, w.GridInDegrees, w.LabelTicks}) {
        b.WriteBool(f);
    }
    b.WriteWord(w.LabelEvery);
    for (TColor c : {w.BackgroundColor, w.AxesColor, w.GridColor}) b.WriteLong(c);
    WriteBlockSection(out, kWindowBlock, b);
}

void WriteTValuesBlock(TByteWriter& out, const TWindowSettings& w) {
    TByteWriter b;
    for (Real r : {w.TMin, w.TMax, w.TStep, w.ThetaMin, w.ThetaMax, w.ThetaStep}) b.WriteReal(r);
    WriteBlockSection(out, kTValuesBlock, b);
}

void WritePreferencesBlock(TByteWriter& out, const TStatus& s) {
    TByteWriter b;
    b.WriteByte(s.Window.GraphType);
    b.WriteBool(s.Expr.Degrees);
    // Going through int16_t fixes the stored form of a negative value: -1 is written as 0xFFFF,
    // which ReadPreferencesBlock turns back into -1.
    b.WriteWord(static_cast<uint16_t>(static_cast<int16_t>(s.Expr.Decimals)));
    b.WriteBool(s.ShowToolbar);
    WriteBlockSection(out, kPreferencesBlock, b);
}

void WriteGraphs(TByteWriter& out, int type, const std::vector<TStatusGraph>& graphs) {
    TRecordSectionWriter section(out, kGraphKinds[type]);
    for (size_t i = 0; i < graphs.size(); ++i) {
        const TStatusGraph& g = graphs[i];
        // Graphs are numbered from 1 in this text, so index 0 of type 0 gives "the text of
        // Cartesian graph 1".
        const std::string where =
            "the text of " + std::string(kGraphTypeWords[type]) + " graph " + std::to_string(i + 1);
        const std::string text = EncodeStreamText(g.Text, where);
        const std::string yText = EncodeStreamText(g.YText, where + " (Y(t))");
        section.BeginRecord();
        WriteStreamString(out, text);
        out.WriteLong(g.Color);
        out.WriteWord(static_cast<uint16_t>(g.Reserved));
        out.WriteBool(g.Visible);
        WriteStreamString(out, yText);
        section.EndRecord();
    }
    section.Finish();
}

void WriteItems(TByteWriter& out, const std::vector<Real>& items, size_t first, size_t count) {
    out.WriteWord(static_cast<uint16_t>(count));
    for (size_t i = first; i < first + count; ++i) out.WriteReal(items[i]);
}

// Every list's first items go into its data-list record; whatever does not fit follows in
// continuation records, so that nothing is cut.
void WriteDataLists(TByteWriter& out, const std::vector<TStatusDataList>& lists) {
    std::vector<size_t> inRecord(lists.size());
    TRecordSectionWriter section(out, kDataLists);
    for (size_t i = 0; i < lists.size(); ++i) {
        const std::string name = EncodeStreamText(lists[i].Name, "a data list name");
        // Name and items share one record, whose length must fit 16 bits, so the room for items
        // depends on the encoded name. The number kept here is also where the second loop resumes
        // the list.
        inRecord[i] = std::min(lists[i].Items.size(), DataListRecordCapacity(name.size()));
        section.BeginRecord();
        WriteStreamString(out, name);
        WriteItems(out, lists[i].Items, 0, inRecord[i]);
        section.EndRecord();
    }
    section.Finish();

    // These records refer to lists by index, which works because the loop above wrote exactly one
    // record per list, in order. When every list fitted, no record is begun and Finish leaves the
    // buffer untouched.
    TRecordSectionWriter more(out, kDataListContinuation);
    for (size_t i = 0; i < lists.size(); ++i) {
        const auto& items = lists[i].Items;
        // A list that fitted completely starts at its own size and gets no pass. If
        // kContinuationCapacity + 1 items remain, two records follow, a full one and one with a
        // single item.
        for (size_t first = inRecord[i]; first < items.size(); first += kContinuationCapacity) {
            more.BeginRecord();
            out.WriteLong(static_cast<uint32_t>(i));
            WriteItems(out, items, first, std::min(kContinuationCapacity, items.size() - first));
            more.EndRecord();
        }
    }
    more.Finish();
}

void WriteScatterPlots(TByteWriter& out, const std::vector<TStatusScatterPlot>& plots) {
    TRecordSectionWriter section(out, kScatterPlots);
    for (size_t i = 0; i < plots.size(); ++i) {
        const std::string name =
            EncodeStreamText(plots[i].Name, "the name of scatter plot " + std::to_string(i + 1));
        section.BeginRecord();
        WriteStreamString(out, name);
        WriteScatterPlotRecord(out, plots[i].Plot);
        section.EndRecord();
    }
    section.Finish();
}

}  // namespace

std::vector<uint8_t> EncodeStatus(const TStatus& status) {
    std::string problem;
    if (!CheckStatus(status, problem)) {
        throw EStatusFileWriteError("Cannot save the file: " + problem + ".");
    }
    TByteWriter out;
    WriteStatusHeader(out, kVersionWritten);
    TByteWriter sizeBlock;
    sizeBlock.WriteLong(0);
    sizeBlock.WriteLong(0);
    WriteBlockSection(out, kFileSizeBlock, sizeBlock);
    // The size block was just written, so its payload is the last kFileSizeBlockSize bytes of the
    // buffer. This must be worked out before the next section is added.
    const size_t sizePos = out.Size() - kFileSizeBlockSize;
    WriteWindowBlock(out, status.Window);
    WriteTValuesBlock(out, status.Window);
    WritePreferencesBlock(out, status);
    for (int type = 0; type < kGraphTypeCount; ++type) WriteGraphs(out, type, status.Graphs[type]);
    WriteDataLists(out, status.Lists);
    WriteScatterPlots(out, status.ScatterPlots);
    WriteTextBoxes(out, status.TextBoxes);
    WriteLines(out, status.Lines);
    // The size is taken after the last section and includes the size block itself, as
    // CheckFileSize compares it with the whole file. It goes in as four words, lowest first: 70000
    // is 0x11170 and becomes 0x1170, 1, 0, 0.
    const uint64_t size = out.Size();
    out.PatchWord(sizePos, static_cast<uint16_t>(size));
    out.PatchWord(sizePos + 2, static_cast<uint16_t>(size >> 16));
    out.PatchWord(sizePos + 4, static_cast<uint16_t>(size >> 32));
    out.PatchWord(sizePos + 6, static_cast<uint16_t>(size >> 48));
    return out.Release();
}
