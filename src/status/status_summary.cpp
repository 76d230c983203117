// Text and JSON summaries of a status.
#include "status_summary.h"

#include <cmath>
#include <cstdio>

#include "drawing_summary.h"
#include "format_number.h"

namespace {

// Builds two descriptions of a status, line-by-line text and a single JSON object, by appending to
// one string from top to bottom. Both walk the graph lists by type, then the data lists, scatter
// plots and settings, and leave text boxes and lines to the drawing summary functions. Shared
// helpers turn colours, shapes and list indexes into words, so the two outputs name them alike.
// The status is only read, and values outside the name tables are given a fallback instead of
// being refused.
const char* const kTypeNames[kGraphTypeCount] = {"Cartesian", "Parametric", "Polar"};
// Indexed by graph type like kTypeNames, so both tables must keep the same order.
const char* const kTypeKeys[kGraphTypeCount] = {"cartesian", "parametric", "polar"};

// JSON has no notation for infinity or NaN, so null stands in to keep the output parseable.
std::string JsonNumber(Real x) {
    return std::isfinite(x) ? FormatGeneral(x) : "null";
}
const char* JsonBool(bool b) {
    return b ? "true" : "false";
}
const char* OnOff(bool b) {
    return b ? "on" : "off";
}

// One numbered line, counted from 1. A Cartesian graph at index 0 with text sin(x) and colour
// 0x000000FF gives "  1. Y(x)=sin(x)  [#FF0000, visible]".
std::string GraphLine(int type, size_t index, const TStatusGraph& g) {
    std::string line = "  " + std::to_string(index + 1) + ". ";
    if (type == kParametricGraph) {
        line += "X(t)=" + g.Text + "  Y(t)=" + g.YText;
    } else {
        // The parentheses are needed because + binds tighter than ?:, and without them the text
        // would join only the last label.
        line += (type == kCartesianGraph ? "Y(x)=" : "R(t)=") + g.Text;
    }
    line += "  [" + ColorHex(g.Color) + ", " + (g.Visible ? "visible" : "hidden") + "]\n";
    return line;
}

// The position is the shape byte stored in the file, so reordering the names would mislabel
// existing plots: 2 is the diamond.
const char* const kShapeNames[kScatterShapeCount] = {"square", "circle", "diamond", "triangle"};

// The range test comes before the lookup, so a status that has not passed CheckScatterPlots cannot
// index beyond the table.
const char* ShapeName(uint8_t shape) {
    return shape < kScatterShapeCount ? kShapeNames[shape] : "unknown";
}

// The name of the list a plot's index names; checked statuses hold no other indexes.
std::string PlotListName(const TStatus& s, int16_t index) {
    // 0 is not a list position, so it must be handled before the subtraction below.
    if (index == 0) return "Row Numbers";
    if (index < 0 || static_cast<size_t>(index) > s.Lists.size()) return "?";
    // Plot indexes count from 1 and the vector from 0: index 1 names Lists[0].
    return s.Lists[static_cast<size_t>(index) - 1].Name;
}

// Resolves both indexes through PlotListName, so the line shows list names rather than numbers.
// The word "connected" appears only when the points are joined.
std::string PlotLine(const TStatus& s, size_t index, const TStatusScatterPlot& sp) {
    const TScatterPlotRecord& p = sp.Plot;
    return "  " + std::to_string(index + 1) + ". " + sp.Name + ": " + PlotListName(s, p.XIndex) +
           " against " + PlotListName(s, p.YIndex) + "  [" + ShapeName(p.Shape) + ", line " +
           ColorHex(p.LineColor) + ", fill " + ColorHex(p.FillColor) + ", " +
           (p.Visible ? "visible" : "hidden") + (p.ConnectPoints ? ", connected" : "") + "]\n";
}

}  // namespace

// Red sits in the lowest byte, so the bytes are taken from low to high: 0x00102030 becomes
// "#302010". The top byte is ignored.
std::string ColorHex(TColor color) {
    // Exactly "#", six digits and the closing zero.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return buf;
}

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (char ch : utf8) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass the c < 0x20 test below; the unsigned value prevents that.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    // Bytes from 0x80 up are copied one by one, which keeps UTF-8 sequences whole.
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::string FormatStatusSummary(const TStatus& s) {
    const TWindowSettings& w = s.Window;
    const auto num = [](Real x) { return FormatGeneral(x); };
    std::string out = "Status file version " + std::to_string(s.Version) + "\n";
    // The remainder keeps a type that is too large inside the name table. The JSON summary writes
    // the number itself instead.
    out += "Graph type shown: " + std::string(kTypeNames[w.GraphType % kGraphTypeCount]) + "\n";
    for (int type = 0; type < kGraphTypeCount; ++type) {
        const auto& graphs = s.Graphs[type];
        out += std::string(kTypeNames[type]) + " graphs: " + std::to_string(graphs.size()) + "\n";
        for (size_t i = 0; i < graphs.size(); ++i) out += GraphLine(type, i, graphs[i]);
    }
    out += "Data lists: " + std::to_string(s.Lists.size()) + "\n";
    for (const auto& list : s.Lists) {
        out += "  " + list.Name + ": " + std::to_string(list.Items.size()) +
               (list.Items.size() == 1 ? " item\n" : " items\n");
    }
    out += "Scatter plots: " + std::to_string(s.ScatterPlots.size()) + "\n";
    for (size_t i = 0; i < s.ScatterPlots.size(); ++i) out += PlotLine(s, i, s.ScatterPlots[i]);
    out += DrawingSummaryText(s);
    out += "Window: x " + num(w.XMin) + " to " + num(w.XMax) + ", y " + num(w.YMin) + " to " +
           num(w.YMax) + "\n";
    // GridInDegrees gives the unit of the angle spacing only; the angle mode of expressions is
    // reported separately below.
    out += "Spacing: x " + num(w.XScl) + ", y " + num(w.YScl) + ", radius " + num(w.RadScl) +
           ", angle " + num(w.AngScl) + (w.GridInDegrees ? " degrees" : " radians") + "\n";
    out += "Axes " + std::string(OnOff(w.ShowAxes)) + ", tick labels " + OnOff(w.LabelTicks) +
           " (every " + std::to_string(w.LabelEvery) + "), grid " + OnOff(w.ShowGrid) + " (" +
           (w.SolidGrid ? "solid" : "dotted") + "), dot graphs " + OnOff(w.DotGraphs) + "\n";
    out += "Colours: background " + ColorHex(w.BackgroundColor) + ", axes " +
           ColorHex(w.AxesColor) + ", grid " + ColorHex(w.GridColor) + "\n";
    out += "Parametric T: " + num(w.TMin) + " to " + num(w.TMax) + " step " + num(w.TStep) + "\n";
    out += "Polar T: " + num(w.ThetaMin) + " to " + num(w.ThetaMax) + " step " + num(w.ThetaStep) +
           "\n";
    // Any negative Decimals means as many as needed and prints as "float"; 0 and up print the
    // number.
    out += "Angles: " + std::string(s.Expr.Degrees ? "degrees" : "radians") + ", decimals: " +
           (s.Expr.Decimals < 0 ? std::string("float") : std::to_string(s.Expr.Decimals)) +
           ", toolbar " + (s.ShowToolbar ? "shown" : "hidden") + "\n";
    return out;
}

// Commas are written before each element except the first, so an empty list comes out as [] and no
// trailing comma can arise. A new section must keep the opening and closing brackets paired across
// the string pieces.
std::string FormatStatusJson(const TStatus& s) {
    const TWindowSettings& w = s.Window;
    std::string out = "{\"version\":" + std::to_string(s.Version) +
                      ",\"graph_type\":" + std::to_string(w.GraphType) + ",\"graphs\":{";
    for (int type = 0; type < kGraphTypeCount; ++type) {
        if (type > 0) out += ",";
        out += JsonString(kTypeKeys[type]) + ":[";
        const auto& graphs = s.Graphs[type];
        for (size_t i = 0; i < graphs.size(); ++i) {
            const TStatusGraph& g = graphs[i];
            if (i > 0) out += ",";
            // User text goes through JsonString because it may hold quotes or backslashes; the
            // colour is only "#" and hex digits, so plain quotes are enough.
            out += "{\"text\":" + JsonString(g.Text) + ",\"y_text\":" + JsonString(g.YText) +
                   ",\"color\":\"" + ColorHex(g.Color) + "\",\"visible\":" + JsonBool(g.Visible) +
                   "}";
        }
        out += "]";
    }
    out += "},\"lists\":[";
    for (size_t i = 0; i < s.Lists.size(); ++i) {
        if (i > 0) out += ",";
        out += "{\"name\":" + JsonString(s.Lists[i].Name) + ",\"items\":[";
        const auto& items = s.Lists[i].Items;
        for (size_t k = 0; k < items.size(); ++k) {
            if (k > 0) out += ",";
            out += JsonNumber(items[k]);
        }
        out += "]}";
    }
    out += "],\"scatter_plots\":[";
    for (size_t i = 0; i < s.ScatterPlots.size(); ++i) {
        const TScatterPlotRecord& p = s.ScatterPlots[i].Plot;
        if (i > 0) out += ",";
        // Plots refer to their lists by name here, so a reader of the JSON need not know that
        // stored indexes count from 1.
        out += "{\"name\":" + JsonString(s.ScatterPlots[i].Name) +
               ",\"x\":" + JsonString(PlotListName(s, p.XIndex)) +
               ",\"y\":" + JsonString(PlotListName(s, p.YIndex)) + ",\"shape\":\"" +
               ShapeName(p.Shape) + "\",\"line_color\":\"" + ColorHex(p.LineColor) +
               "\",\"fill_color\":\"" + ColorHex(p.FillColor) +
               "\",\"visible\":" + JsonBool(p.Visible) +
               ",\"connect\":" + JsonBool(p.ConnectPoints) + "}";
    }
    // The drawing part is joined directly to the degrees value, so DrawingSummaryJson must supply
    // its own leading comma.
    out += "],\"window\":{\"xmin\":" + JsonNumber(w.XMin) + ",\"xmax\":" + JsonNumber(w.XMax) +
           ",\"ymin\":" + JsonNumber(w.YMin) + ",\"ymax\":" + JsonNumber(w.YMax) +
           ",\"xscl\":" + JsonNumber(w.XScl) + ",\"yscl\":" + JsonNumber(w.YScl) +
           "},\"degrees\":" + JsonBool(s.Expr.Degrees) + DrawingSummaryJson(s) + "}\n";
    return out;
}
