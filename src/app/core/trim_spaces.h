// TrimSpaces: the one blank-stripping rule of the program's text fields.
// Only the space character counts as a blank; tabs and other characters are kept.
#pragma once

#include <string>

std::string TrimSpaces(const std::string& text);
