// Converting the drawing objects to their stored form in a status and back, so that the main
// window and the renderer save, open and draw them the same way.
#pragma once

#include <memory>

#include "drawing_line.h"
#include "drawing_objects.h"
#include "status_model.h"

TStatusTextBox StatusTextBoxOf(const TMovableLabel& box);
TStatusLine StatusLineOf(const TDrawingLine& line);
// Every object of the set in the status, with its place in the stack; a box without text
// (one just made and not typed into yet) is left out.
void StoreDrawings(const TDrawingObjects& objects, TStatus& status);

// A box or line with the stored fields, at its stored pixel place (the caller wires it and
// places it when it has a view).
std::unique_ptr<TMovableLabel> MakeTextBox(const TStatusTextBox& record);
std::unique_ptr<TDrawingLine> MakeLine(const TStatusLine& record, TLineRing& ring);
// Replaces the set's objects by the status's, stacked by their stored positions (ties keep
// file order, boxes before lines); the lines join the ring in the order they were made,
// which is the reverse of their stacking order.
void RestoreDrawings(const TStatus& status, TDrawingObjects& objects);
void RestoreDrawings(const std::vector<TStatusTextBox>& boxes,
                     const std::vector<TStatusLine>& lines, TDrawingObjects& objects);
