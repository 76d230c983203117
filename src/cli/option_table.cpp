/*
 * Parses the command line of a command that takes one file and a table of options.
 * ParseCommandLine goes through the arguments once, asks Match for the option each one names, and
 * passes the value to that option's Apply, which stores or refuses it. Problems end in UsageError,
 * whose 2 is returned to the caller, while 0 means go on and -1 means that help was printed.
 */
#include "option_table.h"

#include <cstdio>

std::vector<std::string> SplitListNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // Without a further comma the count is far larger than the text, and substr stops at its
        // end.
        names.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

int UsageError(const TCliCommand& command, const std::string& problem) {
    if (!problem.empty())
        std::fprintf(stderr, "quorvane-cli %s: %s\n\n", command.Name, problem.c_str());
    std::fputs(command.Usage, stderr);
    return 2;
}

namespace {

// The option argv[i] names, with its value (advancing i past a separate value); nullptr when
// it is none of them. missing: the option wants a value and none follows.
const TCliOption* Match(const std::vector<TCliOption>& options, int argc, char** argv, int& i,
                        std::string& value, bool& missing) {
    const std::string arg = argv[i];
    for (const TCliOption& o : options) {
        const std::string name = o.Name;
        if (arg == name) {
            if (o.TakesValue) {
                // The next word counts as the value even if it begins with "-"; only the end of
                // the line makes it missing.
                missing = i + 1 >= argc;
                if (!missing) value = argv[++i];
            }
            return &o;
        }
        // "--lists=A,B" gives the value "A,B". Options without a value are left out, so
        // "--names=1" matches nothing and is reported as unknown.
        if (o.TakesValue && arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
            arg[name.size()] == '=') {
            value = arg.substr(name.size() + 1);
            return &o;
        }
    }
    return nullptr;
}

}  // namespace

int ParseCommandLine(const TCliCommand& command, const std::vector<TCliOption>& options, int argc,
                     char** argv, std::string& file) {
    bool haveFile = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(command.Usage, stdout);
            return -1;
        }
        std::string value;
        bool missing = false;
        if (const TCliOption* o = Match(options, argc, argv, i, value, missing)) {
            if (missing) return UsageError(command, std::string(o->Name) + " needs a value");
            // Called at once, in the order of the command line, so options before a bad one have
            // already been applied.
            const std::string problem = o->Apply(value);
            if (!problem.empty()) return UsageError(command, problem);
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A single "-" is too short for this test and is taken as the file name.
            return UsageError(command, "unknown option " + arg);
        } else if (!haveFile) {
            file = arg;
            haveFile = true;
        } else {
            return UsageError(command, std::string("more than one ") + command.FileWord);
        }
    }
    // Tests the flag and not the text, so an empty argument still counts as the file.
    if (!haveFile) return UsageError(command, std::string("no ") + command.FileWord);
    return 0;
}
