// Scatter-plot records and their checks.
#include "status_scatter_plots.h"

// Converts a scatter plot's stored fields to and from their 15 bytes, and checks the plots of a
// whole status. Writer and reader must keep the same field order and widths, since nothing in the
// record marks its fields. Neither judges the values; CheckScatterPlots does, and it needs
// status.Lists filled first.
void WriteScatterPlotRecord(TByteWriter& out, const TScatterPlotRecord& p) {
    out.WriteWord(static_cast<uint16_t>(p.XIndex));
    out.WriteWord(static_cast<uint16_t>(p.YIndex));
    out.WriteByte(p.Shape);
    out.WriteLong(p.LineColor);
    out.WriteLong(p.FillColor);
    out.WriteBool(p.Visible);
    out.WriteBool(p.ConnectPoints);
}

TScatterPlotRecord ReadScatterPlotRecord(TByteReader& in) {
    TScatterPlotRecord p;
    // The cast restores the sign: a stored 0xFFFF becomes -1, which CheckScatterPlots then
    // refuses.
    p.XIndex = static_cast<int16_t>(in.ReadWord());
    p.YIndex = static_cast<int16_t>(in.ReadWord());
    p.Shape = in.ReadByte();
    p.LineColor = in.ReadLong();
    p.FillColor = in.ReadLong();
    p.Visible = in.ReadBool();
    p.ConnectPoints = in.ReadBool();
    return p;
}

// Stops at the first plot that fails; message is left untouched when all pass.
bool CheckScatterPlots(const TStatus& status, std::string& message) {
    const auto lists = static_cast<int>(status.Lists.size());
    for (size_t i = 0; i < status.ScatterPlots.size(); ++i) {
        const TScatterPlotRecord& p = status.ScatterPlots[i].Plot;
        const std::string which = "scatter plot " + std::to_string(i + 1);
        for (int16_t index : {p.XIndex, p.YIndex}) {
            // Lists count from 1, so the list count itself is a valid index: with 2 lists, 0 to 2
            // pass and 3 fails.
            if (index < 0 || index > lists) {
                message = which + " refers to data list " + std::to_string(index) +
                          ", but there are " + std::to_string(lists);
                return false;
            }
        }
        // Row numbers on both sides would be two billion points: the dialog refuses them too.
        if (p.XIndex == 0 && p.YIndex == 0) {
            message = which + " uses row numbers for both X and Y";
            return false;
        }
        if (p.Shape >= kScatterShapeCount) {
            message = which + " has the unknown shape " + std::to_string(p.Shape);
            return false;
        }
    }
    return true;
}
