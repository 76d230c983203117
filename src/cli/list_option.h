// Option parsing shared by the data-list commands of quorvane-cli.
#pragma once

#include <string>
#include <vector>

// "A,,C" -> {"A", "", "C"}; an empty text gives one empty name.
std::vector<std::string> SplitListNames(const std::string& text);

// Takes the value of an option given as "--name VALUE" or "--name=VALUE" at argv[i] (advancing
// i past a separate value). False when arg is not that option; missing is set when it is but
// has no value.
bool TakeOptionValue(const std::string& name, int argc, char** argv, int& i, std::string& value,
                     bool& missing);
