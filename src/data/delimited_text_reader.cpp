#include "delimited_text_reader.h"

#include <utility>

#include "data_list.h"
#include "number_text.h"

namespace {

enum ByteClass : unsigned char { kField, kBlank, kComma, kCR, kLF };

struct ClassTable {
    ByteClass c[256];
    constexpr ClassTable() : c() {
        for (auto& b : c) b = kField;
        c[static_cast<unsigned char>('\t')] = kBlank;
        c[static_cast<unsigned char>(' ')] = kBlank;
        c[static_cast<unsigned char>(',')] = kComma;
        c[static_cast<unsigned char>('\r')] = kCR;
        c[static_cast<unsigned char>('\n')] = kLF;
    }
};
constexpr ClassTable kClasses;

std::string Fill(const char* what, const TReaderFailure& f) {
    return std::string(what) + " in file " + f.FileName + " at line " + std::to_string(f.Line) +
           ", position " + std::to_string(f.Position) + ".";
}

}  // namespace

std::string ReaderFailureText(const TReaderFailure& f) {
    switch (f.FailureKind) {
        case TReaderFailure::Kind::InvalidNumber:
            return Fill("Invalid number", f);
        case TReaderFailure::Kind::TerminatedList:
            return Fill("Item encountered for terminated list", f);
        case TReaderFailure::Kind::CannotRead:
            return "Cannot read file " + f.FileName + (f.Reason.empty() ? "" : ": " + f.Reason) +
                   ".";
        case TReaderFailure::Kind::OutOfMemory:
            return "Not enough memory to import \"" + f.FileName + "\"";
        case TReaderFailure::Kind::None:
            break;
    }
    return "";
}

std::string ReaderFailureQuestion(const TReaderFailure& f) {
    if (f.FailureKind != TReaderFailure::Kind::InvalidNumber &&
        f.FailureKind != TReaderFailure::Kind::TerminatedList)
        return ReaderFailureText(f);
    return ReaderFailureText(f) + "  Would you like to open the file in Notepad?";
}

TDelimitedTextReader::TDelimitedTextReader(std::vector<IDataList*> targets, bool oneList)
    : targets_(std::move(targets)), closed_(targets_.size(), 0), oneList_(oneList) {}

TDelimitedTextReader TDelimitedTextReader::MultipleLists(std::vector<IDataList*> columnTargets) {
    return TDelimitedTextReader(std::move(columnTargets), false);
}

TDelimitedTextReader TDelimitedTextReader::OneList(IDataList* target) {
    return TDelimitedTextReader({target}, true);
}

TReaderFailure TDelimitedTextReader::Failure() const {
    TReaderFailure f;
    f.FailureKind = failure_;
    f.Line = failureLine_;
    f.Position = failurePosition_;
    return f;
}

bool TDelimitedTextReader::StoreField(const char* text, size_t size) {
    Real value = 0;
    const bool isNumber = ParseNumberText({text, size}, value);
    return StoreValue(isNumber, value);
}

bool TDelimitedTextReader::StoreValue(bool isNumber, Real value) {
    if (!isNumber) return Fail(TReaderFailure::Kind::InvalidNumber);
    if (oneList_) {
        if (targets_[0] != nullptr) targets_[0]->Add(value);
    } else if (column_ < targets_.size()) {
        if (closed_[column_]) return Fail(TReaderFailure::Kind::TerminatedList);
        if (targets_[column_] != nullptr) targets_[column_]->Add(value);
    }
    return true;
}

// The failure belongs to the field being read: its line and the separator before it.
bool TDelimitedTextReader::Fail(TReaderFailure::Kind kind) {
    failure_ = kind;
    failureLine_ = line_ + 1;
    failurePosition_ = separatorPosition_;
    return false;
}

// A field held over from earlier blocks is stored and cleared.
bool TDelimitedTextReader::StorePendingField() {
    Real value = 0;
    const bool isNumber = field_.Value(value);
    field_.Clear();
    return StoreValue(isNumber, value);
}

// Handles one separator byte (blank, comma, or a line end given as CR).
bool TDelimitedTextReader::Separator(unsigned char c) {
    if (!field_.Empty() && !StorePendingField()) return false;
    if (c == '\r') {
        column_ = 0;
        ++line_;
        position_ = 0;
        separatorPosition_ = 0;
    } else if (c == ',' || !previousWasSeparator_) {
        // A comma right after another separator is an empty field: its column is finished.
        if (previousWasSeparator_ && !oneList_ && column_ < closed_.size()) closed_[column_] = 1;
        ++column_;
        separatorPosition_ = position_;
    }
    previousWasSeparator_ = true;
    return true;
}

bool TDelimitedTextReader::Feed(const char* data, size_t size) {
    if (Failed()) return false;
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        const ByteClass cls = kClasses.c[c];
        if (cls == kField) {
            // A run of field bytes: stored straight from the buffer unless the field began in an
            // earlier block or runs past the end of this one.
            const char* start = p;
            while (p < end && kClasses.c[static_cast<unsigned char>(*p)] == kField) ++p;
            position_ += p - start;
            previousWasSeparator_ = false;
            previousWasCR_ = false;
            if (p == end || !field_.Empty()) {
                // Kept in bounded form, and failed at once when it can no longer be a number.
                if (!field_.Append(start, static_cast<size_t>(p - start)))
                    return Fail(TReaderFailure::Kind::InvalidNumber);
                continue;
            }
            // The separator that ends the field follows at once; store the field here and let
            // Separator() see an empty field_.
            if (!StoreField(start, static_cast<size_t>(p - start))) return false;
            continue;
        }
        ++p;
        ++position_;
        if (cls == kLF) {
            // The LF of a CR LF pair belongs to no field. An LF alone ends a line like a CR, so
            // that files with LF line ends keep their lines apart.
            if (previousWasCR_) {
                previousWasCR_ = false;
                continue;
            }
            if (!Separator('\r')) return false;
            continue;
        }
        previousWasCR_ = cls == kCR;
        if (!Separator(c)) return false;
    }
    return true;
}

bool TDelimitedTextReader::Finish() {
    if (Failed()) return false;
    return field_.Empty() || StorePendingField();
}
