// quorvane-cli calc: zeros, extrema, intersections, values, slopes and integrals of curves of X,
// computed by the same routines as the Calculate commands of the application.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "curve_calculation.h"
#include "expr_options.h"
#include "format_number.h"
#include "parse_expression.h"

namespace {

const char kUsage[] =
    "usage: quorvane-cli calc zero|minimum|maximum EXPR --from A --to B\n"
    "       quorvane-cli calc intersection EXPR1 EXPR2 --from A --to B\n"
    "       quorvane-cli calc value|derivative EXPR --at X\n"
    "       quorvane-cli calc integral EXPR --from A --to B\n"
    "  common options: [--degrees] [--decimals N] [--list NAME=v1,v2,...]...\n"
    "A, B and X may be expressions without X (--to 2pi).\n";

// Returns the exit status for bad usage, 2, so that callers can end with "return Usage(...)". An
// expression that fails and a calculation that fails end with status 1 instead.
int Usage(const std::string& problem = {}) {
    if (!problem.empty()) std::fprintf(stderr, "quorvane-cli calc: %s\n", problem.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

struct TCalcName {
    const char* Name;
    TCalcCommand Calc;
};

// The words are matched exactly, in lower case. A calculation added here also depends on three
// choices made elsewhere: the number of expressions and TakesTwoBounds in RunCalcCommand, and the
// output form in Report, which prints x and y unless told otherwise.
constexpr TCalcName kCalcs[] = {
    {"zero", TCalcCommand::Zero},         {"minimum", TCalcCommand::Minimum},
    {"maximum", TCalcCommand::Maximum},   {"intersection", TCalcCommand::Intersection},
    {"value", TCalcCommand::Value},       {"derivative", TCalcCommand::Slope},
    {"integral", TCalcCommand::Integral},
};

int Fail(const std::string& sentence) {
    std::fprintf(stderr, "%s\n", sentence.c_str());
    return 1;
}

// The curve's tree, or a message printed as eval prints it (status 1).
ExprPtr ParseCurve(const std::string& text, const ExprSettings& settings, int& status) {
    std::string error;
    int pos = -1;
    // The two flags allow X and refuse T, in the order in which the eval command passes its allowX
    // and allowT.
    ExprPtr e = ParseExpression(text, settings, true, false, error, pos);
    if (!e) {
        std::printf("error at %d: %s\n", pos, error.c_str());
        status = 1;
        return nullptr;
    }
    // An expression can yield several values, as one built on a list may. A curve needs exactly
    // one y for each x, so other counts are refused before a TCurveFunction is made.
    const int32_t n = e->Count();
    if (n != 1) {
        status = Fail("The expression gives " + std::to_string(n) +
                      " values; a calculation needs a single value");
        return nullptr;
    }
    return e;
}

// Slope and Integral carry their answer in Value; the other calculations give a point in X and Y.
// A failed result has only its Message printed, with status 1.
int Report(const TAnalysisResult& r, TCalcCommand calc, int decimals) {
    if (!r.Ok) return Fail(r.Message);
    if (calc == TCalcCommand::Slope)
        std::printf("dy/dx=%s\n", FormatNumber(r.Value, decimals).c_str());
    else if (calc == TCalcCommand::Integral)
        std::printf("integral=%s\n", FormatNumber(r.Value, decimals).c_str());
    else
        std::printf("x=%s y=%s\n", FormatNumber(r.X, decimals).c_str(),
                    FormatNumber(r.Y, decimals).c_str());
    return 0;
}

}  // namespace

int RunCalcCommand(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.empty()) return Usage("no calculation given");
    const TCalcName* calc = nullptr;
    for (const TCalcName& c : kCalcs)
        if (args[0] == c.Name) calc = &c;
    if (!calc) return Usage("unknown calculation " + args[0]);
    const size_t expressions = calc->Calc == TCalcCommand::Intersection ? 2 : 1;
    // Besides choosing the options to demand, this decides below whether a alone is filled (the
    // point) or a and b (the bounds).
    const bool atPoint = !TakesTwoBounds(calc->Calc);  // --at instead of --from and --to

    ExprSettings settings;
    std::vector<std::string> exprs;
    std::string from, to, at;
    bool haveFrom = false, haveTo = false, haveAt = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string message;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Must come before the tests below, since it may move i on to the option's value. A --list
        // is created right here, with the settings read so far, while curves and bounds wait until
        // the loop is over. So --degrees applies to them wherever it stands, but to list items
        // only when it comes before their --list.
        const TCommonOption c = TakeCommonOption(args, i, settings, message);
        if (c == TCommonOption::BadUsage || c == TCommonOption::BadListName) return Usage(message);
        if (c == TCommonOption::Taken) continue;
        if (a == "--from" || a == "--to" || a == "--at") {
            // The next word is taken whatever it looks like, so "--from -2" works, and a repeated
            // option keeps its last value. The reference a stays on the option's own word while i
            // moves on, so both assignments below test the same name.
            if (i + 1 >= args.size()) return Usage(a + " needs a value");
            (a == "--from" ? from : a == "--to" ? to : at) = args[++i];
            (a == "--from" ? haveFrom : a == "--to" ? haveTo : haveAt) = true;
        } else if (a == "--" && i + 1 < args.size()) {
            // Takes just one word, which lets an expression begin with "--". Words after it are
            // still read as options.
            exprs.push_back(args[++i]);
        } else if (a.rfind("--", 0) != 0) {
            exprs.push_back(a);  // texts such as "-x" are expressions
        } else {
            return Usage("unknown option " + a);
        }
    }
    if (exprs.size() != expressions)
        return Usage(expressions == 1 ? "one expression expected" : "two expressions expected");
    for (const std::string& e : exprs)
        if (IsBlankText(e)) return Usage("empty expression");
    // Options of the other kind are refused rather than ignored: "value X --at 1 --to 2" is bad
    // usage.
    if (atPoint ? (!haveAt || haveFrom || haveTo) : (haveAt || !haveFrom || !haveTo))
        return Usage(atPoint ? "give --at X" : "give --from A and --to B");

    Real a = 0, b = 0;
    std::string message;
    if (atPoint) {
        if (!OptionValue(at, settings, a, message)) return Usage("--at: " + message);
    } else {
        if (!OptionValue(from, settings, a, message)) return Usage("--from: " + message);
        if (!OptionValue(to, settings, b, message)) return Usage("--to: " + message);
    }
    int status = 0;
    ExprPtr first = ParseCurve(exprs[0], settings, status);
    if (!first) return status;
    ExprPtr second;
    if (expressions == 2) {
        second = ParseCurve(exprs[1], settings, status);
        if (!second) return status;
    }
    // The trees in first and second are declared before f and g, and so are destroyed after them.
    TCurveFunction f(*first, VariableX());
    // Stays empty for one curve, and CalculateOnCurve then receives a null pointer for the second
    // function.
    std::optional<TCurveFunction> g;
    if (second) g.emplace(*second, VariableX());
    return Report(CalculateOnCurve(calc->Calc, f, g ? &*g : nullptr, a, b), calc->Calc,
                  settings.Decimals);
}
