// Start and end of the expression language as a whole.
#pragma once

#include <string>

// Deletes every data list, then reports and frees the expression trees still alive.
// Returns the report text ("" when nothing was left); the caller shows it.
std::string ShutdownExpressionLanguage();
