/*
 * Splits a comma-separated list of names and picks the value of one named option out of the
 * argument list.
 */
#include "list_option.h"

std::vector<std::string> SplitListNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // For the last name comma is npos; the huge count is cut by substr to the rest of the
        // text.
        names.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

bool TakeOptionValue(const std::string& name, int argc, char** argv, int& i, std::string& value,
                     bool& missing) {
    const std::string arg = argv[i];
    missing = false;
    if (arg == name) {
        if (i + 1 >= argc) {
            missing = true;
            return true;
        }
        value = argv[++i];
        return true;
    }
    // Requires "=" right after the name, so "--listsX" is not taken for "--lists".
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
        arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}
