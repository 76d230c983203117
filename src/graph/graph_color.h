// Colours of the graph picture as 32-bit values 0x00BBGGRR (red in the low byte), the named
// colours the program uses, and the colour cycle that new graphs and scatter plots follow.
#pragma once

#include <cstdint>

using TColor = uint32_t;

inline constexpr TColor kColorWhite = 0xFFFFFF;
inline constexpr TColor kColorBlack = 0x000000;
inline constexpr TColor kColorGray = 0x808080;
inline constexpr TColor kColorRed = 0x0000FF;
inline constexpr TColor kColorBlue = 0xFF0000;
inline constexpr TColor kColorGreen = 0x008000;
inline constexpr TColor kColorPurple = 0x800080;

inline constexpr uint8_t ColorRed(TColor c) {
    return static_cast<uint8_t>(c & 0xFF);
}
inline constexpr uint8_t ColorGreen(TColor c) {
    return static_cast<uint8_t>((c >> 8) & 0xFF);
}
inline constexpr uint8_t ColorBlue(TColor c) {
    return static_cast<uint8_t>((c >> 16) & 0xFF);
}
inline constexpr TColor MakeColor(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
           (static_cast<TColor>(blue) << 16);
}

// red -> blue -> purple -> green -> black -> red; any colour outside the cycle is followed by red.
TColor NextGraphColor(TColor color);
// The next colour of the cycle, one further when that is `avoid` (the background behind a new
// graph, the outline of a new scatter plot), so that what is drawn stays visible.
TColor NextGraphColorAvoiding(TColor previous, TColor avoid);
