// The two cursors of the graph surface drawn for the program: the hand of the scroll tool and
// the magnifying glass of the zoom box.
#pragma once

#include <QCursor>

// Loaded once from the resources on first use.
const QCursor& HandCursor();
const QCursor& MagnifyingGlassCursor();
