// Somewhere bytes of text go: a file, a string. Writers hand their text over in large pieces.
// The writers target this, so that exports go to an atomic file and tests read a string.
#pragma once

#include <cstddef>

class TTextSink {
  public:
    virtual ~TTextSink() = default;
    // False when the bytes could not be stored; a writer then stops.
    virtual bool Write(const char* data, size_t size) = 0;
};
