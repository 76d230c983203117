// The one font of graph pictures: DejaVu Sans (fonts-dejavu-core) at 11 pixels per device-scale
// step, so that pictures look the same on every machine and printed labels keep their size.
#pragma once

#include <QFont>

inline constexpr int kGraphFontPixels = 11;

// DejaVu Sans, kGraphFontPixels * deviceScale pixels high, drawn without antialiasing like
// the rest of the picture. Needs a QGuiApplication. Loads the font file itself when the
// system's font configuration does not list the family.
QFont GraphFont(int deviceScale = 1);
