// quorvane-cli export: writes data lists of a status file as delimited text, byte for byte as
// the Data List Export dialog writes them.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "commands.h"
#include "data_list.h"
#include "data_list_export.h"
#include "list_option.h"
#include "live_data_lists.h"
#include "status_errors.h"
#include "status_file.h"

namespace {

const char kUsage[] =
    "usage: quorvane-cli export [--lists NAME[,NAME...]] [--delimiter comma|tab|space|CHAR]\n"
    "                           [--names] FILE.qvs -o OUT.txt\n"
    "\n"
    "Writes data lists of FILE.qvs side by side into OUT.txt: one list per column, one item\n"
    "per line, lines ended by CR LF, numbers with up to 15 significant digits. All lists in\n"
    "their order by default; --lists chooses them and their order (names in any letter case).\n"
    "The delimiter is a comma unless another one is chosen; --names puts a line with the\n"
    "lists' names first.\n"
    "\n"
    "Errors go to standard error with exit status 1 and nothing is written.\n";

int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "quorvane-cli export: %s\n\n", problem.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 1;
}

bool ParseDelimiter(const std::string& text, char& delimiter) {
    if (text == "comma")
        delimiter = ',';
    else if (text == "tab")
        delimiter = '\t';
    else if (text == "space")
        delimiter = ' ';
    else if (text.size() == 1)
        delimiter = text[0];
    else
        return false;
    return true;
}

struct Options {
    bool haveLists = false;
    std::vector<std::string> names;
    TExportFormat format;
    std::string file;
    std::string out;
};

// 0 when the options are complete; -1 after --help; else the usage's exit status.
int ParseOptions(int argc, char** argv, Options& o) {
    bool haveFile = false;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        bool missing = false;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return -1;
        }
        if (arg == "--names") {
            o.format.IncludeNames = true;
        } else if (TakeOptionValue("--lists", argc, argv, i, value, missing)) {
            if (missing) return Usage("--lists needs a value");
            o.haveLists = true;
            o.names = SplitListNames(value);
        } else if (TakeOptionValue("--delimiter", argc, argv, i, value, missing)) {
            if (missing || !ParseDelimiter(value, o.format.Delimiter))
                return Usage("--delimiter is comma, tab, space or one character");
        } else if (TakeOptionValue("-o", argc, argv, i, value, missing)) {
            if (missing) return Usage("-o needs a file");
            o.out = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option " + arg);
        } else if (!haveFile) {
            o.file = arg;
            haveFile = true;
        } else {
            return Usage("more than one status file");
        }
    }
    if (!haveFile) return Usage("no status file");
    if (o.out.empty()) return Usage("-o OUT.txt is required");
    return 0;
}

int Export(const Options& o) {
    const TStatus status = ReadStatusFile(o.file);
    ReplaceLiveDataLists(status.Lists);
    std::vector<TDataList*> chosen;
    if (!o.haveLists) {
        for (int32_t i = 0; i < DataListCount(); ++i) chosen.push_back(DataListAt(i));
    } else {
        for (const std::string& name : o.names) {
            TDataList* list = FindDataList(name);
            if (list == nullptr) return Refuse("no data list named \"" + name + "\"");
            chosen.push_back(list);
        }
    }
    if (chosen.empty()) return Refuse("You must select one or more data lists to export");

    std::vector<std::string> names;  // the views below point into these
    names.reserve(chosen.size());
    std::vector<TExportColumn> columns;
    for (TDataList* list : chosen) {
        names.push_back(list->Name());
        columns.push_back({names.back(), list->Items()});
    }
    std::string error;
    if (!WriteDataListsFile(o.out, columns, o.format, error)) return Refuse(error);
    return 0;
}

}  // namespace

int RunExportCommand(int argc, char** argv) {
    Options o;
    if (const int rc = ParseOptions(argc, argv, o)) return rc < 0 ? 0 : rc;
    try {
        return Export(o);
    } catch (const EKxFileReadError& e) {
        return Refuse(e.what());
    } catch (const std::bad_alloc&) {
        return Refuse("not enough memory to read the file");
    }
}
