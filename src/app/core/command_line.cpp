/*
 * Sorts the arguments by asking the caller's fileExists about each one: a later existing file
 * replaces an earlier one, and each argument that fails the test adds a message in argument order.
 */
#include "command_line.h"

std::string InvalidArgumentMessage(const std::string& arg) {
    const std::string detail = "File \"" + arg + "\" does not exist";
    return "Invalid command-line option: " + detail + " \"" + arg + "\"";
}

TCommandLineResult ReadCommandLine(const std::vector<std::string>& args,
                                   const std::function<bool(const std::string&)>& fileExists) {
    TCommandLineResult result;
    for (const std::string& arg : args) {
        if (fileExists(arg))
            result.FileToOpen = arg;
        else
            result.Errors.push_back(InvalidArgumentMessage(arg));
    }
    return result;
}
