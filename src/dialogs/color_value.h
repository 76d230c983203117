// Colours of the program's settings are 32-bit values 0x00BBGGRR (red in the low byte);
// these two convert them to and from the toolkit's colour type.
#pragma once

#include <QColor>
#include <cstdint>

inline QColor ToQColor(uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline uint32_t FromQColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}
