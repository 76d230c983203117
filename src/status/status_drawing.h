// TStatusTextBox, TStatusLine: the stored form of the text boxes and drawn lines laid over the
// graph, with everything needed to put each one back exactly where and as it was.
#pragma once

#include <cstdint>
#include <string>

#include "graph_color.h"
#include "graph_type.h"
#include "real.h"

// Alignment codes of a text box as stored.
enum class TStoredAlign : uint8_t { Left = 0, Center = 1, Right = 2 };

struct TStatusFont {
    std::string Family = "Arial";  // as the box was given it, not the family it resolved to
    uint16_t PixelSize = 13;       // character height in pixels
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TStatusFont&) const = default;
};

struct TStatusTextBox {
    // Place in the one stack of boxes and lines, 0 at the bottom.
    uint32_t StackPosition = 0;
    std::string Text;  // UTF-8, "\n" between lines
    TStatusFont Font;
    TColor FontColor = kColorBlack;
    TColor Background = kColorWhite;
    bool Transparent = true;
    TStoredAlign Align = TStoredAlign::Left;
    bool Anchored = true;
    TGraphType GraphTypes = kCartesianGraph;  // 0, 1, 2, or kAllGraphTypes
    Real WorldX = 0, WorldY = 0;              // world position of the top-left corner
    int32_t Left = 0, Top = 0;                // pixel position in the graph view

    bool operator==(const TStatusTextBox&) const = default;
};

struct TStatusLine {
    uint32_t StackPosition = 0;
    TColor Color = kColorBlack;
    TColor Background = kColorWhite;
    uint8_t PenWidth = 1;  // 1 thin, 2 thick
    uint8_t Arrows = 0;    // 0 none, 1 at end 1, 2 at both ends
    bool Anchored = true;
    TGraphType GraphTypes = kCartesianGraph;
    Real WorldX1 = 0, WorldY1 = 0, WorldX2 = 0, WorldY2 = 0;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the two ends in graph-view pixels

    bool operator==(const TStatusLine&) const = default;
};
