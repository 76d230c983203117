// The options that every expression command of quorvane-cli reads the same way: the angle
// mode, the decimals shown, data lists given on the command line, and constant values.
#pragma once

#include <string>
#include <vector>

#include "expr_settings.h"
#include "real.h"

// The value of a constant expression given for an option; false with a message when it has none.
bool OptionValue(const std::string& text, const ExprSettings& settings, Real& value,
                 std::string& message);

enum class TCommonOption {
    NotCommon,    // args[i] is none of them
    Taken,        // read, with its value; i is on its last word
    BadUsage,     // problem says what is wrong
    BadListName,  // problem is the message of the refused list name
};

// --degrees, --decimals N and --list NAME=v1,v2,... (which creates the list at once).
TCommonOption TakeCommonOption(const std::vector<std::string>& args, size_t& i,
                               ExprSettings& settings, std::string& problem);
