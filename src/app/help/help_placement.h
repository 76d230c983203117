// Where the help window goes when it opens beside a dialog: next to it on the screen, never
// over it, so that the dialog the user asked about stays in view.
#pragma once

#include <QRect>

// The help window's smallest useful width when it has to be narrowed to fit beside a dialog.
inline constexpr int kHelpMinimumWidth = 320;

// A place for a window of geometry current that leaves avoid uncovered, within available (the
// screen's free area). current itself when it already leaves avoid alone; otherwise beside avoid
// on the side with room, narrowed down to kHelpMinimumWidth if need be, its top level with
// avoid's where the height allows. When neither side has room even for the narrowed window it
// goes to the side with more room, overlapping as little as it can.
QRect HelpPlacementBeside(const QRect& current, const QRect& avoid, const QRect& available);
