/*
 * Reads the options shared by the expression commands and evaluates the constant texts that
 * options carry. TakeCommonOption looks at one argument, updates the settings or hands a list to
 * TakeList, and tells its caller through the result whether to go on. TakeList evaluates its items
 * through OptionValue, which commands also call for their own options. Settings build up from left
 * to right, so a list item is evaluated with those read before it.
 */
#include "expr_options.h"

#include <cstdlib>

#include "constant_expression.h"
#include "data_list.h"

bool OptionValue(const std::string& text, const ExprSettings& settings, Real& value,
                 std::string& message) {
    const TConstantValue c = EvaluateConstant(text, settings);
    if (!c.Parsed()) {
        message = c.Blank() ? "empty value"
                            : "error at " + std::to_string(c.ErrorPos) + ": " + c.ErrorText;
        return false;
    }
    // A text that parses can still end in an error when evaluated; value is left untouched then.
    if (c.First.Code != ecNone) {
        message = ErrorMessage(c.First.Code);
        return false;
    }
    value = c.First.Value;
    return true;
}

namespace {

// Checks the name before the items, and returns BadListName only for a name that ValidateListName
// refuses.
TCommonOption TakeList(const std::string& v, const ExprSettings& settings, std::string& problem) {
    const size_t eq = v.find('=');
    if (eq == std::string::npos || eq == 0) {
        problem = "--list needs NAME=v1,v2,...";
        return TCommonOption::BadUsage;
    }
    const std::string name = v.substr(0, eq);
    if (!ValidateListName(name, problem)) return TCommonOption::BadListName;
    std::vector<Real> items;
    const std::string rest = v.substr(eq + 1);
    size_t p = 0;
    // The bound is <= so that a trailing comma is noticed. With "1,2," p becomes 4, the size of
    // rest, and the empty item found there is refused as "empty value". An empty rest skips the
    // loop, so "A=" makes an empty list.
    while (!rest.empty() && p <= rest.size()) {
        const size_t comma = rest.find(',', p);
        const std::string item =
            rest.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
        Real value = 0;
        std::string message;
        if (!OptionValue(item, settings, value, message)) {
            problem = "--list " + name + ": " + message;
            return TCommonOption::BadUsage;
        }
        items.push_back(value);
        if (comma == std::string::npos) break;
        p = comma + 1;
    }
    // Created only after all items have been read, so a bad item leaves no half-filled list
    // behind.
    TDataList* list = NewDataList(name);
    for (Real x : items) list->Add(x);
    return TCommonOption::Taken;
}

}  // namespace

TCommonOption TakeCommonOption(const std::vector<std::string>& args, size_t& i,
                               ExprSettings& settings, std::string& problem) {
    const std::string& a = args[i];
    if (a == "--degrees") {
        settings.Degrees = true;
        return TCommonOption::Taken;
    }
    if (a != "--decimals" && a != "--list") return TCommonOption::NotCommon;
    if (i + 1 >= args.size()) {
        problem = a == "--list" ? "--list needs NAME=v1,v2,..." : "--decimals needs a number";
        return TCommonOption::BadUsage;
    }
    const std::string& v = args[++i];
    if (a == "--list") return TakeList(v, settings, problem);
    char* end = nullptr;
    // strtol stops at the first character it cannot use, so *end rejects "3x". An empty text also
    // leaves *end at zero and needs its own test. A number too large for long comes back as the
    // type's limit and fails the range test.
    const long n = std::strtol(v.c_str(), &end, 10);
    // -1 is the general format, as in status files and the Float box of Preferences.
    if (v.empty() || *end || n < -1 || n > 19) {
        problem = "--decimals takes -1 to 19";
        return TCommonOption::BadUsage;
    }
    settings.Decimals = static_cast<int32_t>(n);
    return TCommonOption::Taken;
}
