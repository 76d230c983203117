// The text and JSON summaries that quorvane-cli info prints.
#include <gtest/gtest.h>

#include "status_summary.h"
#include "status_test_util.h"

namespace {

// Formats status values built in memory and checks what comes back as text. The JSON is compared
// as one whole string, so key order, punctuation and the final newline are all fixed by it, while
// the plain summary is only searched for fragments and may change around them. The plain summary
// is made from SampleStatus, so a new value there may need a new fragment here.
TEST(StatusSummary, JsonHoldsGraphsListsWindowAndAngleMode) {
    TStatus s;
    s.Window.GraphType = 2;
    s.Window.XMin = -2.5L;
    s.Window.YScl = 1e20L;
    s.Expr.Degrees = true;
    // Colours hold blue in the high byte and red in the low one, but are printed red first:
    // 0x0000FF gives #FF0000, and 0x00FF8040 gives #4080FF.
    s.Graphs[0] = {{"sin x", "", 0x0000FF, 1, true}};
    s.Graphs[1] = {{"cos t", "sin t", 0x00FF8040, 1, false}};
    s.Lists = {{"L1", {1, 0.5L, -3, 1e-5L}}, {"E", {}}};
    // The first two numbers choose the x and y data: 0 means row numbers, and lists count from 1,
    // so {0, 2} is row numbers against "E". Plot1 leaves out the other fields to show their
    // defaults.
    s.ScatterPlots = {{"Plot1", {0, 2}},
                      {"P\"2", {1, 0, ssTriangle, kColorGreen, kColorGray, false, true}}};
    EXPECT_EQ(
        FormatStatusJson(s),
        "{\"version\":1,\"graph_type\":2,\"graphs\":{"
        "\"cartesian\":[{\"text\":\"sin x\",\"y_text\":\"\",\"color\":\"#FF0000\","
        "\"visible\":true}],"
        "\"parametric\":[{\"text\":\"cos t\",\"y_text\":\"sin t\",\"color\":\"#4080FF\","
        "\"visible\":false}],"
        "\"polar\":[]},"
        "\"lists\":[{\"name\":\"L1\",\"items\":[1,0.5,-3,1E-5]},{\"name\":\"E\",\"items\":[]}],"
        "\"scatter_plots\":[{\"name\":\"Plot1\",\"x\":\"Row Numbers\",\"y\":\"E\","
        "\"shape\":\"square\",\"line_color\":\"#000000\",\"fill_color\":\"#FF0000\","
        "\"visible\":true,\"connect\":false},{\"name\":\"P\\\"2\",\"x\":\"L1\","
        "\"y\":\"Row Numbers\",\"shape\":\"triangle\",\"line_color\":\"#008000\","
        "\"fill_color\":\"#808080\",\"visible\":false,\"connect\":true}],"
        "\"window\":{\"xmin\":-2.5,\"xmax\":10,\"ymin\":-10,\"ymax\":10,\"xscl\":1,"
        "\"yscl\":1E20},\"degrees\":true,\"text_boxes\":[],\"lines\":[]}\n");
}

TEST(StatusSummary, JsonStringsAreEscaped) {
    EXPECT_EQ(JsonString("a\"b\\c\n\t\x01\xC3\xA9"), "\"a\\\"b\\\\c\\n\\t\\u0001\xC3\xA9\"");
}

TEST(StatusSummary, TextNamesEveryGraphListAndSetting) {
    const std::string text = FormatStatusSummary(SampleStatus());
    for (const char* part :
         {"Status file version 1", "Graph type shown: Parametric", "Cartesian graphs: 3",
          "1. Y(x)=sin x  [#FF0000, visible]", "X(t)=cos t  Y(t)=sin t  [#008000, visible]",
          "[#000000, hidden]", "Polar graphs: 1", "Data lists: 3", "L1: 2 items", "_empty: 0 items",
          "Window: x -3.25 to 7.125, y -2.5 to 0.001", "Angles: degrees", "decimals: 7",
          "toolbar hidden", "Scatter plots: 2",
          "1. Plot1: Row Numbers against Big  [circle, line #302010, fill #605040, hidden, "
          "connected]",
          "2. : _empty against L1  [triangle, line #908070, fill #C0B0A0, visible]"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

}  // namespace
