// quorvane-cli: evaluates, renders, fits and inspects with the same core as the application.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "commands.h"
#include "expr_language.h"

namespace {

const char kHelp[] =
    "usage: quorvane-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  eval     evaluate an expression (or one per line of standard input with -)\n"
    "  render   draw graphs into a PNG, SVG or PDF file\n"
    "  regress  fit a regression model to the numbers in a text file\n"
    "  info     summarise a status file\n"
    "  calc     zeros, extrema, intersections, slopes and integrals of a curve\n"
    "  import   read delimited text into data lists of a status file\n"
    "  export   write data lists of a status file as delimited text\n"
    "\n"
    "Run quorvane-cli COMMAND --help for the options of one command;\n"
    "quorvane-cli --version prints the version.\n";

// Chooses the command by its first word and returns its exit status. Help that was asked for goes
// to standard output with 0; a missing or unknown command puts the same text on standard error
// with 2.
int Dispatch(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (cmd == "--version") {
        // The two strings are joined by the compiler, so QV_VERSION must be defined as a string
        // literal.
        std::puts("quorvane-cli " QV_VERSION);
        return 0;
    }
    // Skips the program name and the command word. For "quorvane-cli calc zero X" argc is 4, and
    // RunCalcCommand gets 2 arguments, the first being "zero".
    if (cmd == "eval") return RunEvalCommand(argc - 2, argv + 2);
    if (cmd == "render") return RunRenderCommand(argc - 2, argv + 2);
    if (cmd == "regress") return RunRegressCommand(argc - 2, argv + 2);
    if (cmd == "info") return RunInfoCommand(argc - 2, argv + 2);
    if (cmd == "calc") return RunCalcCommand(argc - 2, argv + 2);
    if (cmd == "import") return RunImportCommand(argc - 2, argv + 2);
    if (cmd == "export") return RunExportCommand(argc - 2, argv + 2);
    std::fprintf(stderr, "quorvane-cli: unknown command '%s'\n\n%s", cmd.c_str(), kHelp);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // This value stands when Dispatch ends with bad_alloc and so never assigns one.
    int status = 1;
    // Whatever the command, an exhausted memory (a huge file, a giant list) ends it with a
    // message instead of an abort.
    try {
        status = Dispatch(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("quorvane-cli: not enough memory to finish the command\n", stderr);
    }
    // Runs after the try block, so it is reached both after a normal return and after memory ran
    // out. Its report goes to standard error and leaves the exit status as it was.
    const std::string report = ShutdownExpressionLanguage();
    if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
    return status;
}
