// The conditions a status must meet to be written or accepted from a file, so that the
// program never writes a file it would refuse to open, nor opens one it cannot show.
#pragma once

#include <string>

#include "status_model.h"

// Window settings finite and within their invariants (CheckWindowSettings), graph type 0..2,
// decimals -1..19, data-list names replaceable (CheckListNamesReplaceable), scatter plots that
// refer to lists of the status (CheckScatterPlots). Otherwise false with a message saying what
// is wrong.
bool CheckStatus(const TStatus& status, std::string& message);
