// Reads numbers from delimited text (separated by commas, blanks or tabs, one record per line)
// into data lists, byte by byte, counting lines and positions for its failure messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "number_field.h"

class IDataList;

struct TReaderFailure {
    enum class Kind {
        None,
        InvalidNumber,   // a field that is not a number
        TerminatedList,  // a value in a column that an empty field closed earlier
        CannotRead,      // the file could not be opened or read
        OutOfMemory,     // the lists could not grow to hold the file's numbers
    };
    Kind FailureKind = Kind::None;
    std::string FileName;
    int64_t Line = 0;      // 1-based
    int64_t Position = 0;  // of the separator before the field, 0 at the start of a line
    std::string Reason;    // CannotRead: the system's reason
};

// The message of a failure, e.g. "Invalid number in file a.txt at line 3, position 4."
std::string ReaderFailureText(const TReaderFailure& failure);
// The same followed by the offer to open the file in the text editor (not for CannotRead).
std::string ReaderFailureQuestion(const TReaderFailure& failure);

class TDelimitedTextReader {
  public:
    // Multiple lists: field i of a line goes to columnTargets[i] (nullptr: the column is read
    // but not stored); fields beyond the last column are ignored. An empty field between two
    // separators closes its column for the rest of the file.
    static TDelimitedTextReader MultipleLists(std::vector<IDataList*> columnTargets);
    // One list: every field of every line goes to target.
    static TDelimitedTextReader OneList(IDataList* target);

    // Reads the next bytes; false (and nothing more is read) once the reader has failed.
    bool Feed(const char* data, size_t size);
    // Stores the last field; false when the reader has failed.
    bool Finish();

    // The lists the reader appends to (entries may be nullptr).
    const std::vector<IDataList*>& Targets() const { return targets_; }

    bool Failed() const { return failure_ != TReaderFailure::Kind::None; }
    // Kind, Line and Position of the failure; the caller adds the file name.
    TReaderFailure Failure() const;

  private:
    TDelimitedTextReader(std::vector<IDataList*> targets, bool oneList);
    bool StoreField(const char* text, size_t size);
    bool StoreValue(bool isNumber, Real value);
    bool StorePendingField();
    bool Fail(TReaderFailure::Kind kind);
    bool Separator(unsigned char c);

    std::vector<IDataList*> targets_;
    std::vector<char> closed_;
    bool oneList_;
    TNumberField field_;  // a field that started in an earlier Feed
    size_t column_ = 0;
    int64_t line_ = 0;
    int64_t position_ = 0;
    int64_t separatorPosition_ = 0;
    bool previousWasSeparator_ = true;  // the file starts as if after a blank
    bool previousWasCR_ = false;
    TReaderFailure::Kind failure_ = TReaderFailure::Kind::None;
    int64_t failureLine_ = 0;
    int64_t failurePosition_ = 0;
};
