// Graph list lines to their stored form and back.
#include <gtest/gtest.h>

#include "status_graphs.h"

namespace {

TEST(StatusGraphs, StoredFieldsGoBothWays) {
    TGraphInfo graph;
    graph.Color = 0x800080;
    graph.Reserved = 1;
    graph.Visible = false;
    graph.YText = "sin t";
    graph.ErrorPos = 3;  // not stored
    const TStatusGraph line = StatusGraphOf("cos t", graph);
    EXPECT_EQ(line, (TStatusGraph{"cos t", "sin t", 0x800080, 1, false}));

    const auto back = MakeGraphInfo(line);
    EXPECT_EQ(back->Color, 0x800080u);
    EXPECT_EQ(back->Reserved, 1);
    EXPECT_FALSE(back->Visible);
    EXPECT_EQ(back->YText, "sin t");
    EXPECT_EQ(back->Expr, nullptr);  // parsed by the caller
}

}  // namespace
