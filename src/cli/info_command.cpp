// quorvane-cli info [--json] FILE: summarises a status file without changing anything.
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "status_errors.h"
#include "status_file.h"
#include "status_summary.h"

namespace {

const char kUsage[] =
    "usage: quorvane-cli info [--json] FILE\n"
    "\n"
    "Prints the version, the graphs of every graph type, the data lists with their item counts\n"
    "and the settings of a status file; with --json as one JSON object.\n";

}  // namespace

int RunInfoCommand(int argc, char** argv) {
    bool json = false;
    // Points into argv, which lasts as long as the process, so no copy is needed.
    const char* file = nullptr;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--json") {
            json = true;
        } else if (arg == "--") {
            // Lets a file name begin with "-", which the next test would take for an option. With
            // no word after it, or with a file already chosen, "--" has no effect.
            if (i + 1 < argc && !file) file = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "quorvane-cli info: unknown option '%s'\n\n%s", arg.c_str(),
                         kUsage);
            return 2;
        } else if (!file) {
            file = argv[i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!file) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        const TStatus status = ReadStatusFile(file);
        // The whole text is built before anything is printed, so a file that cannot be read leaves
        // standard output empty.
        const std::string text = json ? FormatStatusJson(status) : FormatStatusSummary(status);
        // Writes by length rather than up to a zero byte, so the text goes out complete and
        // unchanged.
        std::fwrite(text.data(), 1, text.size(), stdout);
    } catch (const EKxFileReadError& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fputs("error: not enough memory to read the file\n", stderr);
        return 1;
    }
    return 0;
}
