// The PNG writer: signature, IHDR, pHYs, PLTE (palette pictures), IDAT chunks, IEND.
#include "png_writer.h"

#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kMaxPalette = 256;
constexpr size_t kIdatSize = 1 << 18;  // bytes of compressed data per IDAT chunk
constexpr unsigned char kColorTypeRgb = 2, kColorTypePalette = 3;
constexpr unsigned char kFilterNone = 0;

void PutU32(unsigned char* out, uint32_t v) {
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}

// One chunk whose data sits at chunk[8 .. 8 + size): the length and type go in front of it and
// the CRC after it, so the whole chunk leaves in one piece.
bool SendChunk(const PngSink& sink, std::vector<unsigned char>& chunk, const char* type,
               size_t size) {
    chunk.resize(8 + size + 4);
    PutU32(chunk.data(), static_cast<uint32_t>(size));
    std::memcpy(chunk.data() + 4, type, 4);
    const uLong crc = crc32(0, chunk.data() + 4, static_cast<uInt>(size + 4));
    PutU32(chunk.data() + 8 + size, static_cast<uint32_t>(crc));
    return sink(chunk.data(), chunk.size());
}

bool SendSmallChunk(const PngSink& sink, const char* type, const unsigned char* data, size_t size) {
    std::vector<unsigned char> chunk(8 + size);
    if (size > 0) std::memcpy(chunk.data() + 8, data, size);
    return SendChunk(sink, chunk, type, size);
}

// The picture's distinct colours (0x00RRGGBB) in order of first appearance, while at most
// kMaxPalette; an open-addressing table finds a colour's index.
class Palette {
  public:
    Palette() { slots_.fill(0); }
    // The index of colour c, added if new; -1 once the palette would exceed kMaxPalette.
    int IndexOf(uint32_t c) {
        uint32_t h = (c * 2654435761u) >> (32 - kBits);
        while (slots_[h] != 0) {
            const int index = slots_[h] - 1;
            if (colors_[static_cast<size_t>(index)] == c) return index;
            h = (h + 1) & (kSlots - 1);
        }
        if (count_ == kMaxPalette) return -1;
        colors_[count_] = c;
        slots_[h] = static_cast<uint16_t>(++count_);
        return static_cast<int>(count_ - 1);
    }
    size_t Count() const { return count_; }
    uint32_t Color(size_t index) const { return colors_[index]; }

  private:
    static constexpr int kBits = 10;
    static constexpr uint32_t kSlots = 1u << kBits;
    std::array<uint16_t, kSlots> slots_;
    std::array<uint32_t, kMaxPalette> colors_{};
    size_t count_ = 0;
};

// The end of the run of pixels equal to *p, at most end. Most of a graph picture is long runs:
// they are compared eight pixels at a time.
const uint32_t* RunEnd(const uint32_t* p, const uint32_t* end) {
    const uint32_t c = *p++;
#ifdef __SSE2__
    const __m128i cc = _mm_set1_epi32(static_cast<int>(c));
    while (end - p >= 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(a, cc), _mm_cmpeq_epi32(b, cc));
        if (_mm_movemask_epi8(same) != 0xffff) break;
        p += 8;
    }
#endif
    while (p < end && *p == c) ++p;
    return p;
}

// Fills the palette from the whole picture; false when it has more than kMaxPalette colours.
bool CollectPalette(const QImage& image, Palette& palette) {
    const size_t w = static_cast<size_t>(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto* p = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        const uint32_t* end = p + w;
        for (; p < end; p = RunEnd(p, end))
            if (palette.IndexOf(*p & 0xffffff) < 0) return false;
    }
    return true;
}

// Bits per palette index: the fewest of 1, 2, 4 and 8 that hold every index.
int IndexBits(size_t colors) {
    return colors <= 2 ? 1 : colors <= 4 ? 2 : colors <= 16 ? 4 : 8;
}

// One row's palette indices, a byte each, into out[0 .. w).
void IndexRow(const uint32_t* p, size_t w, Palette& palette, unsigned char* out) {
    const uint32_t* end = p + w;
    while (p < end) {
        const uint32_t* next = RunEnd(p, end);
        std::memset(out, palette.IndexOf(*p & 0xffffff), static_cast<size_t>(next - p));
        out += next - p;
        p = next;
    }
}

// Packs w indices of a byte each into Bits-wide fields, the leftmost pixel in the high bits.
// In place: every output byte lies at or before the input it comes from.
template <int Bits>
void PackRowOf(unsigned char* row, size_t w) {
    constexpr size_t kPerByte = 8 / Bits;
    size_t o = 0;
    for (; (o + 1) * kPerByte <= w; ++o) {
        const unsigned char* in = row + o * kPerByte;
        unsigned v = 0;
        for (size_t k = 0; k < kPerByte; ++k) v = (v << Bits) | in[k];
        row[o] = static_cast<unsigned char>(v);
    }
    if (o * kPerByte < w) {
        unsigned v = 0;
        for (size_t k = 0; k < kPerByte; ++k) {
            const size_t x = o * kPerByte + k;
            v = (v << Bits) | (x < w ? row[x] : 0u);
        }
        row[o] = static_cast<unsigned char>(v);
    }
}

void PackRow(unsigned char* row, size_t w, int bits) {
    if (bits == 1) PackRowOf<1>(row, w);
    if (bits == 2) PackRowOf<2>(row, w);
    if (bits == 4) PackRowOf<4>(row, w);
}

// The deflate stream of the rows, sent as IDAT chunks as the compressed data accumulates.
class IdatWriter {
  public:
    // Palette rows repeat a byte in runs: run-length matching finds them fastest. RGB rows
    // repeat three bytes apart, which run-length matching cannot find (a coloured background
    // would come out ten times larger): for them the fastest level of general matching.
    IdatWriter(const PngSink& sink, bool rgb) : sink_(sink), chunk_(8 + kIdatSize + 4) {
        std::memset(&z_, 0, sizeof z_);
        ok_ = deflateInit2(&z_, rgb ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 9,
                           rgb ? Z_DEFAULT_STRATEGY : Z_RLE) == Z_OK;
        z_.next_out = chunk_.data() + 8;
        z_.avail_out = kIdatSize;
    }
    ~IdatWriter() {
        if (ok_) deflateEnd(&z_);
    }
    IdatWriter(const IdatWriter&) = delete;
    IdatWriter& operator=(const IdatWriter&) = delete;

    bool Add(const unsigned char* data, size_t size) { return Run(data, size, Z_NO_FLUSH); }
    bool Finish() { return Run(nullptr, 0, Z_FINISH); }

  private:
    bool Run(const unsigned char* data, size_t size, int flush) {
        if (!ok_) return false;
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = static_cast<uInt>(size);
        for (;;) {
            const int r = deflate(&z_, flush);
            if (r == Z_STREAM_ERROR) return false;
            if (z_.avail_out == 0 && !Send()) return false;
            if (flush == Z_FINISH ? r == Z_STREAM_END : z_.avail_in == 0) break;
        }
        return flush != Z_FINISH || Send();
    }
    // The compressed bytes gathered so far as one IDAT chunk.
    bool Send() {
        const size_t size = kIdatSize - z_.avail_out;
        if (size > 0 && !SendChunk(sink_, chunk_, "IDAT", size)) return false;
        z_.next_out = chunk_.data() + 8;
        z_.avail_out = kIdatSize;
        return true;
    }

    const PngSink& sink_;
    std::vector<unsigned char> chunk_;
    z_stream z_;
    bool ok_ = false;
};

// The rows, each behind its filter byte, as palette indices of the given width or as RGB.
bool WriteRows(const QImage& image, Palette* palette, int bits, IdatWriter& idat) {
    const size_t w = static_cast<size_t>(image.width());
    std::vector<unsigned char> line(1 + w * (palette ? 1 : 3));
    const size_t size = palette ? 1 + (w * static_cast<size_t>(bits) + 7) / 8 : line.size();
    line[0] = kFilterNone;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        unsigned char* out = line.data() + 1;
        if (palette) {
            IndexRow(row, w, *palette, out);
            if (bits < 8) PackRow(out, w, bits);
        } else {
            for (size_t x = 0; x < w; ++x, out += 3) {
                const uint32_t c = row[x];
                out[0] = static_cast<unsigned char>(c >> 16);
                out[1] = static_cast<unsigned char>(c >> 8);
                out[2] = static_cast<unsigned char>(c);
            }
        }
        if (!idat.Add(line.data(), size)) return false;
    }
    return idat.Finish();
}

bool WriteHeader(const QImage& image, unsigned char colorType, int bits, const PngSink& sink) {
    if (!sink(kSignature, sizeof kSignature)) return false;
    unsigned char ihdr[13];
    PutU32(ihdr, static_cast<uint32_t>(image.width()));
    PutU32(ihdr + 4, static_cast<uint32_t>(image.height()));
    ihdr[8] = static_cast<unsigned char>(bits);  // per sample, or per palette index
    ihdr[9] = colorType;
    ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, filter method 0, no interlace
    if (!SendSmallChunk(sink, "IHDR", ihdr, sizeof ihdr)) return false;
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        unsigned char phys[9];
        PutU32(phys, static_cast<uint32_t>(std::max(0, image.dotsPerMeterX())));
        PutU32(phys + 4, static_cast<uint32_t>(std::max(0, image.dotsPerMeterY())));
        phys[8] = 1;  // the unit is the metre
        if (!SendSmallChunk(sink, "pHYs", phys, sizeof phys)) return false;
    }
    return true;
}

}  // namespace

bool WritePng(const QImage& source, const PngSink& sink) {
    if (source.isNull()) return false;
    const bool direct =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    const QImage image = direct ? source : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return false;
    try {
        auto palette = std::make_unique<Palette>();
        const bool indexed = CollectPalette(image, *palette);
        const int bits = indexed ? IndexBits(palette->Count()) : 8;
        if (!WriteHeader(image, indexed ? kColorTypePalette : kColorTypeRgb, bits, sink))
            return false;
        if (indexed) {
            std::vector<unsigned char> plte(3 * palette->Count());
            for (size_t i = 0; i < palette->Count(); ++i) {
                const uint32_t c = palette->Color(i);
                plte[3 * i] = static_cast<unsigned char>(c >> 16);
                plte[3 * i + 1] = static_cast<unsigned char>(c >> 8);
                plte[3 * i + 2] = static_cast<unsigned char>(c);
            }
            if (!SendSmallChunk(sink, "PLTE", plte.data(), plte.size())) return false;
        }
        IdatWriter idat(sink, !indexed);
        if (!WriteRows(image, indexed ? palette.get() : nullptr, bits, idat)) return false;
        return SendSmallChunk(sink, "IEND", nullptr, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
