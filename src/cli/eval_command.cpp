// quorvane-cli eval: parse and evaluate expressions exactly as the expression evaluator does.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "expr_options.h"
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

// The flags go to the parser. Each turns on only once --x or --t has supplied a value, so an
// expression cannot use a variable that was not given.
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
        // A parse can fail without an error text, as for a blank line. Nothing is printed then,
        // and the caller decides what a blank line gives.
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
        // Moves the loop's own i, so the value is not read again as an argument.
        auto next = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v, message;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (const TCommonOption c = TakeCommonOption(args, i, o.settings, message);
                   c != TCommonOption::NotCommon) {
            // Both cases end with status 2, but a refused list name prints its message alone,
            // without the usage text.
            if (c == TCommonOption::BadUsage) return Usage(message.c_str());
            if (c == TCommonOption::BadListName) {
                std::fprintf(stderr, "%s\n", message.c_str());
                return 2;
            }
        } else if (a == "--x" || a == "--t") {
            if (!next(v)) return Usage((a + " needs a value").c_str());
            // The value is worked out at once with the settings read so far, so --degrees affects
            // it only when it comes earlier. The expression itself is evaluated after the loop and
            // sees all the options.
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
            // getline removes only the line feed, so text with CR LF line ends would otherwise
            // pass a carriage return to the parser.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // EvalLine must run first, as it does the printing. A blank line is then answered with
            // an empty line, which keeps the output in step with the input. Lines that fail do not
            // stop the loop or change the status 0.
            if (!EvalLine(line, o) && IsBlankText(line)) std::printf("\n");
        }
        return 0;
    }
    return EvalLine(expr, o) ? 0 : 1;
}
