// The mouse modes of the graph surface, one per mode button of the toolbar: what a press on
// the surface does (scroll, zoom box, select, place text, draw a line, trace a graph).
#pragma once

enum class TMouseMode { Arrow, Scroll, ZoomBox, Text, Line, Trace };
