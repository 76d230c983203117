// Whether the work differs from what was last opened, saved or reset: a comparison of the
// bytes each state would be saved as, so that redraws, resizes and undone edits do not count.
#pragma once

#include <cstdint>
#include <vector>

#include "status_model.h"

class TUnsavedChanges {
  public:
    // The status as it is now counts as saved.
    void MarkSaved(const TStatus& status);
    // True when saving status would write something else than the marked state. A status that
    // cannot be saved at all (a text the file cannot hold) counts as changed.
    bool Differs(const TStatus& status) const;

    // The bytes compared: the encoded status, without the blank lines that graph lists keep at
    // their end by themselves. Empty when the status cannot be encoded.
    static std::vector<uint8_t> Fingerprint(const TStatus& status);

  private:
    std::vector<uint8_t> saved_;
};
