// The status-file sections of the text boxes (kind 76) and the drawn lines (kind 78): writing,
// reading and checking their records. Layouts are in status_format.h.
#pragma once

#include <string>
#include <vector>

#include "status_drawing.h"
#include "stream_io.h"

void WriteTextBoxes(TByteWriter& out, const std::vector<TStatusTextBox>& boxes);
void WriteLines(TByteWriter& out, const std::vector<TStatusLine>& lines);

TStatusTextBox ReadTextBoxRecord(TByteReader& record);
TStatusLine ReadLineRecord(TByteReader& record);

// Codes within their ranges, reals finite, font size 1..1000 pixels; otherwise false with the
// problem.
bool CheckDrawings(const std::vector<TStatusTextBox>& boxes, const std::vector<TStatusLine>& lines,
                   std::string& message);
