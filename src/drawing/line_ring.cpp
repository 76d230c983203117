// The ring of lines.
#include "line_ring.h"

#include "drawing_line.h"

// Keeps lines in a circular singly linked list threaded through their own next_, the last one
// pointing back to the first.
void TLineRing::Add(TDrawingLine* line) {
    if (!first_) {
        first_ = last_ = line;
    } else {
        last_->next_ = line;
        last_ = line;
    }
    line->next_ = first_;
}

void TLineRing::Remove(TDrawingLine* line) {
    if (!first_) return;
    if (first_ == line && last_ == line) {
        first_ = last_ = nullptr;
        line->next_ = nullptr;
        return;
    }
    // Starting from last_ makes first_ the first candidate, and a return to last_ means a full lap
    // without a match.
    TDrawingLine* before = last_;
    while (before->next_ != line) {
        before = before->next_;
        if (before == last_) return;  // not in this ring
    }
    before->next_ = line->next_;
    if (first_ == line) first_ = line->next_;
    if (last_ == line) last_ = before;
    line->next_ = nullptr;
}
