// One import of data lists as the import dialog and `quorvane-cli import` run it: choosing the
// target list of every column or status-file list from what the user typed, then reading the
// file into the targets so that a failed read leaves none of its items behind.
#pragma once

#include <string>
#include <vector>

#include "delimited_text_reader.h"

class TDataList;

// Where a column or status-file list goes, as a drop-down of list names decides it.
struct TImportTarget {
    enum class Kind {
        None,     // empty text: the column is not imported
        List,     // List receives the items (its length is marked for the roll-back)
        Refused,  // the text is no list and no valid new name: Message says why
    };
    Kind TargetKind = Kind::None;
    TDataList* List = nullptr;
    bool Created = false;  // List was made from the typed name
    std::string Text;      // the text without its leading and trailing blanks
    std::string Message;
};

// selected is the list of the drop-down's selected item (nullptr: none); it is the target when
// text equals its name exactly. Otherwise the trimmed text names an existing list in any
// letter case, or a new list that is created when the name is valid. The target's length is
// marked.
TImportTarget ResolveImportTarget(const std::string& text, TDataList* selected = nullptr);

struct TImportRequest {
    enum class Source {
        OneList,        // delimited text, every number into Targets[0]
        MultipleLists,  // delimited text, column i into Targets[i]
        StatusFile,     // the file's list StatusNames[i] into Targets[i]
    };
    Source From = Source::MultipleLists;
    std::string Path;
    std::string FileName;             // as the messages show it
    std::vector<TDataList*> Targets;  // nullptr: that column or list is skipped
    std::vector<std::string> StatusNames;
};

struct TImportResult {
    bool Ok = false;
    // A bad number or a value for a closed column: the file may be opened in an editor.
    bool ReaderFault = false;
    TReaderFailure Failure;  // delimited text
    std::string Message;     // the text to show (without the offer to open the file)
};

// Reads the file into the targets, whose lengths ResolveImportTarget marked. On failure every
// target is cut back to its mark; lists created for the import stay, empty.
TImportResult RunImport(const TImportRequest& request);
