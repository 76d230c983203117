// TLineRing: every drawn line of one set of drawing objects, in a circle in order of creation,
// so that a press a line does not take can be offered to the lines under it.
#pragma once

class TDrawingLine;

class TLineRing {
  public:
    TLineRing() = default;
    TLineRing(const TLineRing&) = delete;
    TLineRing& operator=(const TLineRing&) = delete;

    TDrawingLine* First() const { return first_; }
    TDrawingLine* Last() const { return last_; }
    // Appends after the last line; a single line points to itself.
    void Add(TDrawingLine* line);
    // Unlinks the line and keeps first and last right.
    void Remove(TDrawingLine* line);

  private:
    TDrawingLine* first_ = nullptr;
    TDrawingLine* last_ = nullptr;
};
