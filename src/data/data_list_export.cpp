/*
 * Turns lists of numbers into delimited lines and sends them to a sink, a string or a file. Both
 * DataListsText and WriteDataListsFile go through WriteDataListsText, which fills one 64 KiB
 * buffer and passes it on when the next field might not fit. A refused write sticks in the
 * buffer's ok_ flag, so a failure surfaces at a later Reserve or at the final Flush. For files,
 * the target is replaced only by the Commit that follows a complete write.
 */
#include "data_list_export.h"

#include <algorithm>
#include <memory>
#include <new>

#include "atomic_file.h"
#include "general_format.h"

namespace {

constexpr int kExportDigits = 15;

// Collects bytes and hands them on in large pieces, so that a long list costs one sink call
// per 64 KiB rather than one per number.
class TBufferedOut {
  public:
    explicit TBufferedOut(TTextSink& sink) : sink_(sink), buf_(std::make_unique<char[]>(kSize)) {}

    // Room for at least n more bytes; false once the sink has failed.
    bool Reserve(size_t n) {
        // At, Advance and Put check nothing themselves, so a caller must reserve the most it may
        // write before using them.
        if (used_ + n <= kSize) return ok_;
        // A request larger than the whole buffer fails even after a successful flush.
        return Flush() && n <= kSize;
    }
    char* At() { return buf_.get() + used_; }
    void Advance(size_t n) { used_ += n; }
    void Put(char c) { buf_[used_++] = c; }
    bool PutText(std::string_view text) {
        while (!text.empty()) {
            if (!Reserve(1)) return false;
            // Text longer than the free space is copied in pieces: Reserve(1) flushes a full
            // buffer, and each pass then fills what is left.
            const size_t n = std::min(text.size(), kSize - used_);
            std::copy_n(text.data(), n, At());
            Advance(n);
            text.remove_prefix(n);
        }
        return ok_;
    }
    bool Flush() {
        if (ok_ && used_ > 0) ok_ = sink_.Write(buf_.get(), used_);
        // The count is reset even when the sink refused the bytes; they are dropped, and ok_ stays
        // false from then on.
        used_ = 0;
        return ok_;
    }

  private:
    static constexpr size_t kSize = 1 << 16;
    TTextSink& sink_;
    std::unique_ptr<char[]> buf_;
    size_t used_ = 0;
    bool ok_ = true;
};

void LineEnd(TBufferedOut& out) {
    out.Put('\r');
    out.Put('\n');
}

}  // namespace

bool WriteDataListsText(const std::vector<TExportColumn>& columns, const TExportFormat& format,
                        TTextSink& sink) {
    TBufferedOut out(sink);
    const size_t k = columns.size();
    if (format.IncludeNames) {
        for (size_t j = 0; j < k; ++j) {
            if (!out.PutText(columns[j].Name)) return false;
            if (j + 1 < k && !out.PutText(format.Delimiter)) return false;
        }
        // PutText may leave the buffer exactly full, so the two bytes of the line end need their
        // own reservation.
        if (!out.Reserve(2)) return false;
        LineEnd(out);
    }
    const std::string_view delimiter = format.Delimiter;
    size_t maxLen = 0;
    for (const TExportColumn& c : columns) maxLen = std::max(maxLen, c.Items.size());
    // Columns 1, 2 and 5 alone with a comma give the lines "1,5" and "2,": the short column's
    // field is empty but its delimiter stays.
    for (size_t r = 0; r < maxLen; ++r) {
        for (size_t j = 0; j < k; ++j) {
            // Reserves for the longest number plus the delimiter at once, so both can be written
            // straight into the buffer without further checks.
            if (!out.Reserve(kGeneralFormatBufferSize + delimiter.size())) return false;
            if (r < columns[j].Items.size())
                out.Advance(FormatGeneralInto(columns[j].Items[r], kExportDigits, out.At()));
            if (j + 1 < k) {
                std::copy(delimiter.begin(), delimiter.end(), out.At());
                out.Advance(delimiter.size());
            }
        }
        if (!out.Reserve(2)) return false;
        LineEnd(out);
    }
    // The last partial piece is still in the buffer here; without this flush the end of the text
    // would be lost.
    return out.Flush();
}

namespace {

class TStringSink final : public TTextSink {
  public:
    explicit TStringSink(std::string& text) : text_(text) {}
    bool Write(const char* data, size_t size) override {
        text_.append(data, size);
        return true;
    }

  private:
    std::string& text_;
};

}  // namespace

std::string DataListsText(const std::vector<TExportColumn>& columns, const TExportFormat& format) {
    std::string text;
    TStringSink sink(text);
    WriteDataListsText(columns, format, sink);
    return text;
}

bool WriteDataListsFile(const std::filesystem::path& path,
                        const std::vector<TExportColumn>& columns, const TExportFormat& format,
                        std::string& error) {
    TAtomicFile file(path);
    try {
        // The order matters, and each step runs only if the one before succeeded. Without Commit,
        // the destructor of file removes the temporary file.
        if (file.Open() && WriteDataListsText(columns, format, file) && file.Commit()) return true;
    } catch (const std::bad_alloc&) {
        // The old file stays: the new text was never committed.
        error = "Not enough memory to export \"" + path.string() + "\"";
        return false;
    }
    error = "Cannot write \"" + path.string() + "\": " + file.SystemError();
    return false;
}
