// Command-line parsing shared by the data-list commands of quorvane-cli: a table of options,
// each "--name", "--name VALUE" or "--name=VALUE", and one file argument.
#pragma once

#include <functional>
#include <string>
#include <vector>

// "A,,C" -> {"A", "", "C"}; an empty text gives one empty name.
std::vector<std::string> SplitListNames(const std::string& text);

struct TCliOption {
    const char* Name;
    bool TakesValue;
    // Takes the value (empty for a flag); returns a problem to report, or "" when it is fine.
    std::function<std::string(const std::string& value)> Apply;
};

struct TCliCommand {
    const char* Name;   // "import": problems read "quorvane-cli import: PROBLEM"
    const char* Usage;  // printed on standard output for --help, on standard error after a problem
    const char* FileWord;  // what the one file argument is called in problems ("TEXT")
};

// 0 when every argument was taken and the file is in file; -1 after --help (the usage is
// printed on standard output); otherwise 2 after printing the problem and the usage on
// standard error.
int ParseCommandLine(const TCliCommand& command, const std::vector<TCliOption>& options, int argc,
                     char** argv, std::string& file);

// The problem and the usage on standard error; returns 2, the exit status of a usage error.
int UsageError(const TCliCommand& command, const std::string& problem);
