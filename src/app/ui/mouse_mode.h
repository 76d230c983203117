// The mouse modes of the graph surface, one per mode button of the toolbar.
#pragma once

enum class TMouseMode { Arrow, Scroll, ZoomBox, Text, Line };
