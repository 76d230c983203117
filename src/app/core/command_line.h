// Start-up arguments: every argument names a status file; the last existing one is opened and
// every other one is reported.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TCommandLineResult {
    std::string FileToOpen;           // empty when no argument named an existing file
    std::vector<std::string> Errors;  // one message per argument naming no existing file
};

TCommandLineResult ReadCommandLine(const std::vector<std::string>& args,
                                   const std::function<bool(const std::string&)>& fileExists);

// "Invalid command-line option: File "foo" does not exist "foo"" for the argument foo.
std::string InvalidArgumentMessage(const std::string& arg);
