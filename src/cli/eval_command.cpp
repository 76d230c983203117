// quorvane-cli eval: parse and evaluate expressions exactly as the expression evaluator does.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "constant_expression.h"
#include "data_list.h"
#include "parse_expression.h"
#include "variables.h"

namespace {

const char kUsage[] =
    "usage: quorvane-cli eval [--degrees] [--decimals N] [--x V] [--t V]\n"
    "                         [--list NAME=v1,v2,...]... EXPR\n"
    "EXPR - reads one expression per line from standard input.\n";

int Usage(const char* problem = nullptr) {
    if (problem) std::fprintf(stderr, "quorvane-cli eval: %s\n", problem);
    std::fputs(kUsage, stderr);
    return 2;
}

// A constant expression's value for an option; false with a message when it has none.
bool OptionValue(const std::string& text, const ExprSettings& settings, Real& value,
                 std::string& message) {
    const TConstantValue c = EvaluateConstant(text, settings);
    if (!c.Parsed()) {
        message = c.Blank() ? "empty value"
                            : "error at " + std::to_string(c.ErrorPos) + ": " + c.ErrorText;
        return false;
    }
    if (c.First.Code != 0) {
        message = ErrorMessage(c.First.Code);
        return false;
    }
    value = c.First.Value;
    return true;
}

struct EvalOptions {
    ExprSettings settings;
    bool allowX = false, allowT = false;
};

// One line of output for one expression; returns false for a parse failure or a blank text.
bool EvalLine(const std::string& text, const EvalOptions& o) {
    std::string error;
    int pos = -1;
    ExprPtr e = ParseExpression(text, o.settings, o.allowX, o.allowT, error, pos);
    if (!e) {
        if (error.empty()) return false;
        std::printf("error at %d: %s\n", pos, error.c_str());
        return false;
    }
    std::printf("%s\n", ValueTextOf(*e).c_str());
    return true;
}

}  // namespace

int RunEvalCommand(int argc, char** argv) {
    EvalOptions o;
    std::string expr;
    bool haveExpr = false;
    std::vector<std::string> args(argv, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v, message;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--degrees") {
            o.settings.Degrees = true;
        } else if (a == "--decimals") {
            if (!next(v)) return Usage("--decimals needs a number");
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            // -1 is the general format, as in status files and the Float box of Preferences.
            if (v.empty() || *end || n < -1 || n > 19) return Usage("--decimals takes -1 to 19");
            o.settings.Decimals = static_cast<int32_t>(n);
        } else if (a == "--x" || a == "--t") {
            if (!next(v)) return Usage((a + " needs a value").c_str());
            Real value = 0;
            if (!OptionValue(v, o.settings, value, message))
                return Usage((a + ": " + message).c_str());
            if (a == "--x") {
                SetXValue(value);
                o.allowX = true;
            } else {
                SetTValue(value);
                o.allowT = true;
            }
        } else if (a == "--list") {
            if (!next(v)) return Usage("--list needs NAME=v1,v2,...");
            const size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return Usage("--list needs NAME=v1,v2,...");
            const std::string name = v.substr(0, eq);
            if (!ValidateListName(name, message)) {
                std::fprintf(stderr, "%s\n", message.c_str());
                return 2;
            }
            std::vector<Real> items;
            std::string rest = v.substr(eq + 1);
            size_t p = 0;
            while (!rest.empty() && p <= rest.size()) {
                const size_t comma = rest.find(',', p);
                const std::string item =
                    rest.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
                Real value = 0;
                if (!OptionValue(item, o.settings, value, message))
                    return Usage(("--list " + name + ": " + message).c_str());
                items.push_back(value);
                if (comma == std::string::npos) break;
                p = comma + 1;
            }
            TDataList* list = NewDataList(name);
            for (Real x : items) list->Add(x);
        } else if (a == "--" && i + 1 < args.size() && !haveExpr) {
            expr = args[++i];
            haveExpr = true;
        } else if (!haveExpr && a.rfind("--", 0) != 0) {
            expr = a;  // "-", and texts such as "-2" or "-x", are expressions
            haveExpr = true;
        } else {
            return Usage(("unknown option " + a).c_str());
        }
    }
    if (!haveExpr) return Usage("no expression given");
    if (expr == "-") {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!EvalLine(line, o) && IsBlankText(line)) std::printf("\n");
        }
        return 0;
    }
    return EvalLine(expr, o) ? 0 : 1;
}
