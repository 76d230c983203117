// quorvane-cli export: writes data lists of a status file as delimited text, byte for byte as
// the Data List Export dialog writes them.
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "data_list.h"
#include "data_list_export.h"
#include "option_table.h"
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

// The last member completes the messages of ParseCommandLine, such as "no status file" and "more
// than one status file".
const TCliCommand kCommand{"export", kUsage, "status file"};

int Refuse(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 1;
}

// The bytes of one UTF-8 character, or 0 when text is not exactly one.
size_t OneCharacter(const std::string& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The high bits of the first byte give the length. For "é", bytes C3 A9, C3 >> 5 is 6, so n is
    // 2. A continuation byte in first place, 80 to BF, matches no case and gives 0.
    const size_t n = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 0;
    // The whole text must be that one character: "ab" has n 1 but size 2 and is refused.
    if (n == 0 || text.size() != n) return 0;
    // Bytes after the first must have the form 10xxxxxx; A9 & C0 is 80, so "é" passes and 2 is
    // returned.
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return n;
}

// The delimiter a --delimiter value names; empty when it names none.
std::string DelimiterOf(const std::string& text) {
    static const std::pair<const char*, const char*> kKeywords[] = {
        {"comma", ","}, {"tab", "\t"}, {"space", " "}};
    for (const auto& [keyword, delimiter] : kKeywords)
        if (text == keyword) return std::string(delimiter);
    // Keywords were tried first, so only a text that is none of them has to be a single character.
    // Here ";" is returned as it is and ";;" gives the empty string that means refusal.
    return OneCharacter(text) > 0 ? text : std::string();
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
    // The functions write straight into o. An empty string returned means the value was accepted;
    // other text is shown as a usage error and ends the parsing.
    const std::vector<TCliOption> options = {
        {"--names", false,
         [&](const std::string&) {
             o.format.IncludeNames = true;
             return std::string();
         }},
        {"--lists", true,
         [&](const std::string& v) {
             o.haveLists = true;
             o.names = SplitListNames(v);
             return std::string();
         }},
        {"--delimiter", true,
         [&](const std::string& v) {
             std::string delimiter = DelimiterOf(v);
             if (delimiter.empty())
                 return std::string("--delimiter is comma, tab, space or one character");
             o.format.Delimiter = std::move(delimiter);
             return std::string();
         }},
        {"-o", true,
         [&](const std::string& v) {
             o.out = v;
             return std::string();
         }},
    };
    if (const int rc = ParseCommandLine(kCommand, options, argc, argv, o.file)) return rc;
    // Checked after the whole line has been read, so -o may stand before or after the file name.
    // An empty name is refused as well.
    if (o.out.empty()) return UsageError(kCommand, "-o OUT.txt is required");
    return 0;
}

int Export(const Options& o) {
    const TStatus status = ReadStatusFile(o.file);
    // DataListAt and FindDataList work on the live lists, so those of the file have to be put in
    // place before lists are chosen.
    ReplaceLiveDataLists(status.Lists);
    std::vector<TDataList*> chosen;
    if (!o.haveLists) {
        for (int32_t i = 0; i < DataListCount(); ++i) chosen.push_back(DataListAt(i));
    } else {
        // Columns follow the order of the names, and a name given twice gives its column twice. An
        // unknown name ends the command before the output file is touched.
        for (const std::string& name : o.names) {
            TDataList* list = FindDataList(name);
            if (list == nullptr) return Refuse("no data list named \"" + name + "\"");
            chosen.push_back(list);
        }
    }
    // Reached without --lists when the file holds no lists. With --lists there is at least one
    // name, since SplitListNames returns one even for an empty text.
    if (chosen.empty()) return Refuse("You must select one or more data lists to export");

    std::vector<std::string> names;  // the views below point into these
    // The reserve is required, not just faster: if names grew during the loop, its strings would
    // move and the views already stored in columns would dangle.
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
    // ParseOptions gives -1 after --help, which is a success for the process and so becomes 0.
    if (const int rc = ParseOptions(argc, argv, o)) return rc < 0 ? 0 : rc;
    try {
        return Export(o);
    } catch (const EKxFileReadError& e) {
        return Refuse(e.what());
    } catch (const std::bad_alloc&) {
        return Refuse("not enough memory to read the file");
    }
}
