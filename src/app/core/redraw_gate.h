// Nestable suspension of redraws: while suspended a redraw request is only remembered, and the
// resume that ends the last suspension tells the caller to draw once.
#pragma once

class TRedrawGate {
  public:
    void Suspend() { ++count_; }
    // True when this resume ended the suspension and a redraw was asked for meanwhile.
    bool Resume() {
        if (count_ == 0) return false;
        return --count_ == 0 && pending_;
    }
    // True when drawing may happen now; otherwise the request is recorded.
    bool Request() {
        if (count_ > 0) {
            pending_ = true;
            return false;
        }
        return true;
    }
    void Drawn() { pending_ = false; }
    bool Suspended() const { return count_ > 0; }
    bool Pending() const { return pending_; }

  private:
    int count_ = 0;
    bool pending_ = false;
};
