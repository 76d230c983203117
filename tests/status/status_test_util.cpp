// Helpers of the status-file tests.
#include "status_test_util.h"

#include <stdlib.h>

#include <stdexcept>

// Supplies input for the status tests in two independent forms: file bytes put together piece by
// piece, and a filled status in memory. For the bytes, FileStart makes the writer and the other
// helpers append to it, so the order of calls is the order in the file. Kinds, values and counts
// are written as given, which lets a test describe a file that does not add up.
TByteWriter FileStart(uint16_t version) {
    TByteWriter out;
    WriteStreamString(out, "Quorvane Status File");
    out.WriteWord(version);
    out.WriteWord(0x1234);  // reserved: any value
    return out;
}

void Section(TByteWriter& out, uint8_t kind, uint16_t value) {
    out.WriteByte(kind);
    out.WriteWord(value);
}

void DataListRecord(TByteWriter& out, const std::string& name, const std::vector<Real>& items) {
    // The size counts what follows it: the name with two length bytes and a zero, the two-byte
    // item count, and ten bytes an item. "L1" with two items gives 5 + 2 + 20 = 27. The sum must
    // stay within 65535 or the cast wraps it.
    out.WriteWord(static_cast<uint16_t>(name.size() + 3 + 2 + 10 * items.size()));
    WriteStreamString(out, name);
    out.WriteWord(static_cast<uint16_t>(items.size()));
    for (Real x : items) out.WriteReal(x);
}

TStatus SampleStatus() {
    TStatus s;
    TWindowSettings& w = s.Window;
    w.XMin = -3.25L;
    w.YMin = -2.5L;
    w.XMax = 7.125L;
    w.YMax = 1e-3L;
    w.XScl = 0.5L;
    w.YScl = 0.25L;
    w.RadScl = 2;
    w.AngScl = 30;
    w.DotGraphs = true;
    w.ShowAxes = false;
    w.ShowGrid = true;
    w.SolidGrid = true;
    w.GridInDegrees = false;
    w.LabelTicks = false;
    w.LabelEvery = 65535;
    w.BackgroundColor = 0x123456;
    w.AxesColor = 0x654321;
    w.GridColor = 0xABCDEF;
    w.GraphType = 1;
    w.TMin = -1;
    w.TMax = 1.0L / 3;  // not a short decimal: checks exactness
    w.TStep = -0.001L;
    w.ThetaMin = 1;
    w.ThetaMax = 360;
    w.ThetaStep = 0.5L;
    s.Expr.Degrees = true;
    // The angle mode is held here as well as in Expr.Degrees, so both are set alike.
    w.AnglesInDegrees = true;
    s.Expr.Decimals = 7;
    s.ShowToolbar = false;
    s.Graphs[0] = {{"sin x", "", 0x0000FF, 1, true},
                   {"x^2 \"q\" \xC3\xA9", "", 0xFF0000, 1, false},
                   {"", "", 0x800080, 1, true}};
    s.Graphs[1] = {{"cos t", "sin t", 0x008000, 1, true}, {"t", "", 0, -7, false}};
    // 255 characters is the longest text a stream string accepts.
    s.Graphs[2] = {{std::string(255, '1'), "", 0x00FFFF, 1, true}};
    // 1e4000 and 5e-4940 lie outside the range of double, so a detour through double would lose
    // them. Negative zero equals zero under ==, so its sign needs a check of its own.
    s.Lists = {{"L1", {1, 2}}, {"_empty", {}}, {"Big", {1e4000L, -0.0L, 5e-4940L, 3.5L}}};
    s.ScatterPlots = {{"Plot1", {0, 3, ssCircle, 0x102030, 0x405060, false, true}},
                      {"", {2, 1, ssTriangle, 0x708090, 0xA0B0C0, true, false}}};
    s.TextBoxes = {{1,
                    "a\nb",
                    {"Liberation Mono", 20, true, false, true},
                    0x0000FF,
                    0x00FF00,
                    false,
                    TStoredAlign::Center,
                    false,
                    kAllGraphTypes,
                    -1.5L,
                    2.25L,
                    -3,
                    4}};
    s.Lines = {{0, 0x112233, 0x445566, 2, 1, false, kPolarGraph, 1, 2, 3, 4, 5, 6, 7, 8}};
    return s;
}
