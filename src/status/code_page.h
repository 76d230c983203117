// The single-byte code page of the texts in status files (Windows-1252) and its conversion
// to and from the UTF-8 that the program uses everywhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every byte has a character: the five bytes Windows-1252 leaves undefined map to the control
// characters U+0081, U+008D, U+008F, U+0090 and U+009D, so any file text can be shown.
std::string CodePageToUtf8(std::string_view bytes);

// Nothing when the text is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCodePage(std::string_view utf8);
