/*
 * Decides which data list each typed name stands for, then runs the import into those lists.
 * ResolveImportTarget comes first, once per column or status-file list, and marks the length of
 * the list it settles on, creating the list if needed. RunImport then takes the chosen lists in a
 * request and hands them to the status-file or the delimited-text reader.
 */
#include "data_list_import.h"

#include "data_list.h"
#include "delimited_text_import.h"
#include "status_list_source.h"

namespace {

// Only the space character counts as a blank in list names typed by the user.
std::string TrimBlanks(const std::string& text) {
    // For "  a b " the first non-blank is at 2 and the last at 4, so 3 characters are kept: "a b".
    // Text of blanks alone gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TImportTarget ResolveImportTarget(const std::string& text, TDataList* selected) {
    TImportTarget t;
    t.Text = text;
    // Compared before trimming, so a selected list is matched by its full name, blanks included.
    if (selected != nullptr && selected->Name() == text) {
        t.TargetKind = TImportTarget::Kind::List;
        t.List = selected;
    } else {
        t.Text = TrimBlanks(text);
        if (TDataList* found = FindDataList(t.Text)) {
            t.TargetKind = TImportTarget::Kind::List;
            t.List = found;
        } else if (!t.Text.empty()) {
            // ValidateListName fills t.Message with the reason, and returning here leaves t.List
            // null, so nothing is created or marked.
            if (!ValidateListName(t.Text, t.Message)) {
                t.TargetKind = TImportTarget::Kind::Refused;
                return t;
            }
            t.TargetKind = TImportTarget::Kind::List;
            t.List = NewDataList(t.Text);
            t.Created = true;
        }
    }
    // Marked before any reading starts, since the mark is the length a failed import cuts back to.
    // Empty text has no list and keeps Kind::None.
    if (t.List != nullptr) t.List->MarkLength();
    return t;
}

TImportResult RunImport(const TImportRequest& request) {
    TImportResult result;
    if (request.From == TImportRequest::Source::StatusFile) {
        std::vector<TStatusImportRow> rows;
        // Names and targets are paired by position, and the loop stops at the shorter of the two.
        for (size_t i = 0; i < request.Targets.size() && i < request.StatusNames.size(); ++i)
            rows.push_back({request.StatusNames[i], request.Targets[i]});
        result.Ok = ImportStatusFileLists(request.Path, request.FileName, rows, result.Message);
        return result;
    }
    // A vector of derived pointers does not convert to one of base pointers, so each pointer is
    // converted through the range constructor; null entries stay null and keep their column
    // position.
    std::vector<IDataList*> targets(request.Targets.begin(), request.Targets.end());
    // OneList needs at least one target: at(0) throws std::out_of_range on an empty list.
    TDelimitedTextReader reader = request.From == TImportRequest::Source::OneList
                                      ? TDelimitedTextReader::OneList(targets.at(0))
                                      : TDelimitedTextReader::MultipleLists(targets);
    result.Ok = ImportDelimitedTextFile(request.Path, reader, result.Failure);
    if (!result.Ok) {
        // Set before ReaderFailureText is called, because the message is made from this record.
        result.Failure.FileName = request.FileName;
        // Only a fault in the file's text is worth opening it in an editor for.
        const TReaderFailure::Kind kind = result.Failure.FailureKind;
        result.ReaderFault = kind == TReaderFailure::Kind::InvalidNumber ||
                             kind == TReaderFailure::Kind::TerminatedList;
        result.Message = ReaderFailureText(result.Failure);
    }
    return result;
}
