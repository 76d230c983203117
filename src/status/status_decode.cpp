// Reading status-file bytes into a fresh status.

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

// Turns the bytes of a status file into a fresh TStatus. DecodeStatus reads the header,
// ReadSections dispatches on the kind of each section until the bytes end, and CheckStatus judges
// the result before it is returned. Sections may come in any order and may repeat: blocks
// overwrite their fields, records append. Items that did not fit a list's own record are held as
// TContinuation entries, a list index plus further items, and joined on after the last section.
struct TContinuation {
    uint32_t List;
    std::vector<Real> Items;
};

// The reader over a block's bytes; a block shorter than the fields it must hold is damage.
TByteReader TakeBlock(TByteReader& in, const TSectionHeader& h, size_t needed) {
    // Take moves the outer reader past the whole block, so a block longer than needed is accepted
    // and its extra bytes are left unread.
    const uint8_t* p = in.Take(h.Value);
    if (h.Value < needed) throw EStatusFileDamaged();
    return TByteReader(p, h.Value);
}

void ReadWindowBlock(TByteReader& b, TWindowSettings& w) {
    // The block holds bare values without names, so this order is the format and must match
    // WriteWindowBlock field for field.
    for (Real* r : {&w.XMin, &w.YMin, &w.XMax, &w.YMax, &w.XScl, &w.YScl, &w.RadScl, &w.AngScl}) {
        *r = b.ReadReal();
    }
    for (bool* f :
         {&w.DotGraphs, &w.ShowAxes, &w.ShowGrid, &w.SolidGrid, &w.GridInDegrees, &w.LabelTicks}) {
        *f = b.ReadBool();
    }
    w.LabelEvery = b.ReadWord();
    for (TColor* c : {&w.BackgroundColor, &w.AxesColor, &w.GridColor}) *c = b.ReadLong();
}

void ReadTValuesBlock(TByteReader& b, TWindowSettings& w) {
    for (Real* r : {&w.TMin, &w.TMax, &w.TStep, &w.ThetaMin, &w.ThetaMax, &w.ThetaStep}) {
        *r = b.ReadReal();
    }
}

void ReadPreferencesBlock(TByteReader& b, TStatus& s) {
    s.Window.GraphType = b.ReadByte();
    s.Expr.Degrees = b.ReadBool();
    // The stored word is unsigned, and the cast brings the sign back: 0xFFFF becomes -1, the
    // lowest value CheckStatus accepts.
    s.Expr.Decimals = static_cast<int16_t>(b.ReadWord());
    s.ShowToolbar = b.ReadBool();
}

TStatusGraph ReadGraphRecord(TByteReader& r) {
    TStatusGraph g;
    g.Text = ReadStreamText(r);
    g.Color = r.ReadLong();
    g.Reserved = static_cast<int16_t>(r.ReadWord());
    g.Visible = r.ReadBool();
    g.YText = ReadStreamText(r);
    return g;
}

// The result doubles as the index into TStatus::Graphs, and -1 tells ReadSections that the kind is
// not a graph section.
int GraphTypeOfKind(uint8_t kind) {
    switch (kind) {
        case kCartesianGraphs:
            return kCartesianGraph;
        case kParametricGraphs:
            return kParametricGraph;
        case kPolarGraphs:
            return kPolarGraph;
        default:
            return -1;
    }
}

// The size the writer recorded must be the size of what was read.
void CheckFileSize(TByteReader& b, size_t actual) {
    // The low half is read in a statement of its own because C++ leaves the evaluation order of
    // the operands of | open, and two reads in one expression could swap the halves.
    const uint64_t low = b.ReadLong();
    const uint64_t recorded = low | (uint64_t{b.ReadLong()} << 32);
    if (recorded != actual)
        throw EStatusFileDamaged("Error reading file", "the file is incomplete or damaged");
}

void ReadSections(TByteReader& in, size_t fileSize, TStatus& s) {
    std::vector<TContinuation> continuations;
    TSectionHeader h;
    while (ReadSectionHeader(in, h)) {
        const int graphType = GraphTypeOfKind(h.Kind);
        if (h.Kind == kFileSizeBlock) {
            TByteReader b = TakeBlock(in, h, kFileSizeBlockSize);
            CheckFileSize(b, fileSize);
        } else if (h.Kind == kWindowBlock) {
            TByteReader b = TakeBlock(in, h, kWindowBlockSize);
            ReadWindowBlock(b, s.Window);
        } else if (h.Kind == kTValuesBlock) {
            TByteReader b = TakeBlock(in, h, kTValuesBlockSize);
            ReadTValuesBlock(b, s.Window);
        } else if (h.Kind == kPreferencesBlock) {
            TByteReader b = TakeBlock(in, h, kPreferencesBlockSize);
            ReadPreferencesBlock(b, s);
        } else if (graphType >= 0) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                // r ends where the record's own length says, so bytes after the last known field
                // are ignored and in already stands at the next record.
                TByteReader r = ReadRecord(in);
                s.Graphs[graphType].push_back(ReadGraphRecord(r));
            }
        } else if (h.Kind == kDataLists) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                TStatusDataList list;
                list.Name = ReadStreamText(r);
                list.Items = ReadRealItems(r);
                s.Lists.push_back(std::move(list));
            }
        } else if (h.Kind == kDataListContinuation) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                // A zero-based index into the lists in file order, counted across all data-list
                // sections.
                const uint32_t list = r.ReadLong();
                continuations.push_back({list, ReadRealItems(r)});
            }
        } else if (h.Kind == kTextBoxes || h.Kind == kDrawnLines) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                if (h.Kind == kTextBoxes) {
                    s.TextBoxes.push_back(ReadTextBoxRecord(r));
                } else {
                    s.Lines.push_back(ReadLineRecord(r));
                }
            }
        } else if (h.Kind == kScatterPlots) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                TStatusScatterPlot plot;
                plot.Name = ReadStreamText(r);
                plot.Plot = ReadScatterPlotRecord(r);
                s.ScatterPlots.push_back(std::move(plot));
            }
        } else {
            SkipSection(in, h);
        }
    }
    // Continuations may refer to any list of the file, so they are applied at the end.
    for (auto& c : continuations) {
        // With two lists, 0 and 1 are valid and 2 is damage. Entries are appended in the order
        // they were read, so a list spread over several records gets its items back in sequence.
        if (c.List >= s.Lists.size()) throw EStatusFileDamaged();
        auto& items = s.Lists[c.List].Items;
        items.insert(items.end(), c.Items.begin(), c.Items.end());
    }
}

}  // namespace

TStatus DecodeStatus(const uint8_t* data, size_t size, const std::string& fileName) {
    TByteReader in(data, size);
    TStatus status;
    // The two header errors already name the file and pass through unchanged. The other read
    // errors are raised without the name, so they are rebuilt with it here.
    try {
        status.Version = ReadStatusHeader(in, fileName);
        ReadSections(in, size, status);
    } catch (const ENotStatusFile&) {
        throw;
    } catch (const ELaterVersion&) {
        throw;
    } catch (const EReadStringError&) {
        throw EReadStringError(ReadErrorMessage(fileName));
    } catch (const EStatusFileDamaged& e) {
        throw EStatusFileDamaged(ReadErrorMessage(fileName, e.Detail()), e.Detail());
    }
    std::string problem;
    if (!CheckStatus(status, problem)) {
        throw EStatusFileDamaged(ReadErrorMessage(fileName, problem), problem);
    }
    // The window block does not hold this flag. It follows the preferences block, and is set only
    // now because either block may come first.
    status.Window.AnglesInDegrees = status.Expr.Degrees;
    return status;
}
