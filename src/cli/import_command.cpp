// quorvane-cli import: reads delimited text into data lists of a status file, as the Data List
// Import dialog does, and writes the result as a new status file.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "commands.h"
#include "data_list.h"
#include "data_list_import.h"
#include "option_table.h"
#include "live_data_lists.h"
#include "status_errors.h"
#include "status_file.h"

namespace {

const char kUsage[] =
    "usage: quorvane-cli import --lists NAME[,NAME...] [--per-line N] [--status IN.qvs] TEXT\n"
    "                           -o OUT.qvs\n"
    "\n"
    "Reads the numbers of TEXT (delimited text: commas, blanks or tabs between items, one\n"
    "record per line) into data lists and writes the status as OUT.qvs. The status is that of\n"
    "IN.qvs, all of it kept, or an empty one with the default settings.\n"
    "\n"
    "One NAME without --per-line: every number of the file goes to that list. Otherwise each\n"
    "line holds N items (default: the number of names) and name k receives item k; an empty\n"
    "name (A,,C) leaves its item out. A name that matches a list in any letter case adds to\n"
    "it; a new name creates the list.\n"
    "\n"
    "Errors go to standard error with exit status 1 and nothing is written.\n";

constexpr long kMaxPerLine = 65535;
const TCliCommand kCommand{"import", kUsage, "TEXT file"};

int Refuse(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// At most five digits reach stol, so it cannot throw for a number out of range. The last test then
// turns away 0 and 65536 to 99999. Refusing 0 keeps that value free to mean "not given" in
// Options.
bool ParseCount(const std::string& text, long& n) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != text.npos)
        return false;
    n = std::stol(text);
    return n >= 1 && n <= kMaxPerLine;
}

struct Options {
    bool haveLists = false;
    std::vector<std::string> names;
    long perLine = 0;  // 0: not given
    std::string statusIn;
    std::string text;
    std::string out;
};

// 0 when the options are complete; -1 after --help; else the usage's exit status.
int ParseOptions(int argc, char** argv, Options& o) {
    // ParseCommandLine calls these with o captured by reference; text they return, if not empty,
    // is reported as a usage error.
    const std::vector<TCliOption> options = {
        {"--lists", true,
         [&](const std::string& v) {
             o.haveLists = true;
             o.names = SplitListNames(v);
             return std::string();
         }},
        {"--per-line", true,
         [&](const std::string& v) {
             return ParseCount(v, o.perLine) ? std::string()
                                             : "--per-line needs a whole number from 1 to 65535";
         }},
        {"--status", true,
         [&](const std::string& v) {
             o.statusIn = v;
             return std::string();
         }},
        {"-o", true,
         [&](const std::string& v) {
             o.out = v;
             return std::string();
         }},
    };
    if (const int rc = ParseCommandLine(kCommand, options, argc, argv, o.text)) return rc;
    if (!o.haveLists) return UsageError(kCommand, "--lists is required");
    if (o.out.empty()) return UsageError(kCommand, "-o OUT.qvs is required");
    // Fewer names than items per line are fine, as the columns left over get no target. More names
    // would have no column to take from.
    if (o.perLine > 0 && static_cast<long>(o.names.size()) > o.perLine)
        return UsageError(kCommand, "more names than items per line");
    return 0;
}

int Import(const Options& o) {
    // The default status serves when --status is absent; otherwise the one read from the file
    // replaces it as a whole.
    TStatus status = NewStatus();
    if (!o.statusIn.empty()) status = ReadStatusFile(o.statusIn);
    // Must precede ResolveImportTarget, which has to find the lists of this status in order to add
    // to them.
    ReplaceLiveDataLists(status.Lists);

    TImportRequest request;
    request.Path = o.text;
    request.FileName = o.text;
    const bool oneList = o.names.size() == 1 && o.perLine == 0;
    request.From =
        oneList ? TImportRequest::Source::OneList : TImportRequest::Source::MultipleLists;
    const size_t columns =
        oneList ? 1 : static_cast<size_t>(o.perLine > 0 ? o.perLine : o.names.size());
    request.Targets.assign(columns, nullptr);
    for (size_t k = 0; k < o.names.size(); ++k) {
        const TImportTarget t = ResolveImportTarget(o.names[k]);
        if (t.TargetKind == TImportTarget::Kind::Refused) return Refuse(t.Message);
        request.Targets[k] = t.List;
    }
    // Happens with an empty name, as in --lists "". Among several columns a null target is
    // allowed, but here nothing would be left to import into.
    if (oneList && request.Targets[0] == nullptr)
        return Refuse("You must choose a data list to be imported into.");

    const TImportResult result = RunImport(request);
    if (!result.Ok) return Refuse(result.Message);
    // The import filled the live lists, so they have to go back into status before it is written.
    // Each refusal above returns before this point, which is why a failed import writes no output
    // file.
    status.Lists = TakeLiveDataLists();
    WriteStatusFile(o.out, status);
    return 0;
}

}  // namespace

int RunImportCommand(int argc, char** argv) {
    Options o;
    // A positive status is a usage error already reported; -1 means that --help was answered, and
    // the process ends with 0.
    if (const int rc = ParseOptions(argc, argv, o)) return rc < 0 ? 0 : rc;
    try {
        return Import(o);
    } catch (const EKxFileReadError& e) {
        return Refuse(e.what());
    } catch (const EStatusFileWriteError& e) {
        // Comes from WriteStatusFile, the last step of Import, so the import itself had succeeded
        // by then.
        return Refuse(e.what());
    } catch (const std::bad_alloc&) {
        return Refuse("Not enough memory for the import");
    }
}
