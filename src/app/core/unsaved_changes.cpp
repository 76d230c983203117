#include "unsaved_changes.h"

#include <exception>

#include "status_codec.h"
#include "graph_lines.h"

void TUnsavedChanges::MarkSaved(const TStatus& status) {
    saved_ = Fingerprint(status);
}

bool TUnsavedChanges::Differs(const TStatus& status) const {
    const std::vector<uint8_t> now = Fingerprint(status);
    return now.empty() || now != saved_;
}

std::vector<uint8_t> TUnsavedChanges::Fingerprint(const TStatus& status) {
    TStatus s = status;
    // A type shown once gains a blank line; that is not work the user would miss.
    for (auto& graphs : s.Graphs) {
        while (!graphs.empty() && IsBlankGraphLine(graphs.back().Text, graphs.back().YText))
            graphs.pop_back();
    }
    try {
        return EncodeStatus(s);
    } catch (const std::exception&) {
        return {};
    }
}
