// Colour rules of the graph list: the colour a new blank line receives and the colour the entry
// area starts with after a switch of graph type.
#pragma once

#include <vector>

#include "graph_color.h"

// The colour after `previous` in the colour cycle, skipped once more if it equals the background.
TColor BlankLineColor(TColor previous, TColor background);

// Red for a list of fewer than two lines, else the colour after that of the last non-blank line
// (the last line is the blank one). `colors` are the lines' colours, `blank` whether each is empty.
TColor TypeSwitchColor(const std::vector<TColor>& colors, const std::vector<bool>& blank);
