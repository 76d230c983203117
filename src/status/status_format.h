// The byte layout of status files (*.qvs): header, section kinds and the record of every
// section this program writes. Readers and writers take their numbers from here.
//
// General encoding: integers unsigned little-endian (byte, word = 16 bits, long = 32 bits);
// colour = long 0x00BBGGRR; real = 10 bytes, x87 extended (real10.h); boolean = byte 0/1
// (readers take any non-zero byte as true); string = word n <= 255, n code-page bytes
// (Windows-1252), a zero byte.
//
// File:  string "Quorvane Status File" | word version (0 or 1; 1 is written, above 1 is
//        refused) | word reserved (0 is written; never interpreted) | sections until the end.
//
// Section: byte kind | word value | payload, by the shape of the kind:
//   odd kind        a block of exactly `value` bytes;
//   kind 2          `value` data-list records;
//   other even kind `value` records, each a word L and L bytes.
// Readers skip every kind they do not know by these rules alone. A block or record holds at
// least the fields below; readers ignore bytes after the fields they know (later versions may
// append fields). List sections may occur more than once (each holds at most 65535 records);
// their records are appended in file order. A block that occurs twice: the later one counts.
//
// Sections written by version 1, in this order:
//
// kind 65, block, file size (8 bytes): the size of the whole file in bytes, 64 bits. A reader
//   that finds a file of another size refuses it: so a file cut between two sections is not
//   mistaken for a smaller status. (A cut right after the header gives a header-only file,
//   which the format itself defines as a valid status without sections.)
// kind 67, block, window settings (100 bytes):
//   XMin, YMin, XMax, YMax, XScl, YScl, RadScl, AngScl   8 reals
//   DotGraphs, ShowAxes, ShowGrid, SolidGrid, GridInDegrees, LabelTicks   6 booleans
//   LabelEvery                                           word, 1..65535
//   BackgroundColor, AxesColor, GridColor                3 colours
// kind 69, block, T-values (60 bytes):
//   TMin, TMax, TStep, ThetaMin, ThetaMax, ThetaStep     6 reals
// kind 71, block, preferences (5 bytes):
//   GraphType    byte: the graph type shown, 0 Cartesian, 1 parametric, 2 polar
//   Degrees      boolean: angle mode
//   Decimals     word, two's complement: -1 = as many as needed, else 0..19
//   ShowToolbar  boolean
// kind 66 Cartesian, kind 68 parametric, kind 70 polar graphs; records in list order, each:
//   L | text (string: the line's main expression, X(t) for parametric graphs)
//     | graph record: Color (colour), Reserved (word, 1), Visible (boolean), YText (string)
//   The lines are those of the graph list, its blank last line included.
// kind 2, data lists, in collection order; record:
//   L = n + 3 + 2 + 10 m | name (string of n characters) | m (word) | m reals
//   A list whose items do not fit one record (L is a word) keeps its first items here and
//   the rest in kind 72.
// kind 72, data-list continuation; records, each:
//   L = 4 + 2 + 10 m | list (long: 0-based position of the list among all data-list records
//   of the file) | m (word) | m reals, appended to that list in file order.
//
// kind 74, scatter plots in drawing order; records, each:
//   L | name (string) | XIndex, YIndex (words, two's complement: 0 = row numbers, k = the k-th
//   data-list record of the file) | Shape (byte 0..3) | LineColor, FillColor (colours)
//   | Visible, ConnectPoints (booleans)                    15 bytes after the name
//   An index that names no data list of the file makes the file damaged.
// kind 76, text boxes; records in stacking order, each:
//   L | stack position (long: place among all boxes and lines, 0 = bottom) | text (string,
//   CR LF between lines) | font family (string, as given) | pixel size (word, 1..1000) | bold,
//   italic, underline (3 booleans) | font colour, background (2 colours) | transparent (boolean)
//   | alignment (byte: 0 left, 1 centre, 2 right) | anchored (boolean) | graph types (byte: 0, 1,
//   2, or 4 for all) | WorldX, WorldY (2 reals) | Left, Top (2 longs, two's complement pixels)
// kind 78, drawn lines; records in stacking order, each:
//   L | stack position (long) | colour, background (2 colours) | pen width (byte, 1 or 2) |
//   arrows (byte: 0, 1 at end 1, 2 at both ends) | anchored (boolean) | graph types (byte) |
//   WorldX1, WorldY1, WorldX2, WorldY2 (4 reals) | X1, Y1, X2, Y2 (4 longs: view pixels of the
//   two ends)
//
// The small kinds other than 2 are left alone, so that files made by other tools with sections
// of their own (say kind 3 or 4) still open here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace status_format {

inline constexpr const char* kHeader = "Quorvane Status File";
inline constexpr uint16_t kVersionWritten = 1;
inline constexpr uint16_t kNewestVersionRead = 1;

enum Kind : uint8_t {
    kDataLists = 2,
    kFileSizeBlock = 65,
    kCartesianGraphs = 66,
    kWindowBlock = 67,
    kParametricGraphs = 68,
    kTValuesBlock = 69,
    kPolarGraphs = 70,
    kPreferencesBlock = 71,
    kDataListContinuation = 72,
    kScatterPlots = 74,
    kTextBoxes = 76,
    kDrawnLines = 78,
};

inline constexpr size_t kFileSizeBlockSize = 8;
inline constexpr size_t kWindowBlockSize = 8 * 10 + 6 + 2 + 3 * 4;
inline constexpr size_t kTValuesBlockSize = 6 * 10;
inline constexpr size_t kPreferencesBlockSize = 1 + 1 + 2 + 1;
inline constexpr size_t kScatterPlotRecordSize = 2 + 2 + 1 + 4 + 4 + 1 + 1;

inline constexpr size_t kMaxRecordLength = 0xFFFF;
inline constexpr size_t kMaxRecordsPerSection = 0xFFFF;
inline constexpr size_t kRealSize = 10;

// Items of a list named with n characters that fit its data-list record.
constexpr size_t DataListRecordCapacity(size_t nameLength) {
    return (kMaxRecordLength - (nameLength + 3 + 2)) / kRealSize;
}
// Items per continuation record.
inline constexpr size_t kContinuationCapacity = (kMaxRecordLength - 4 - 2) / kRealSize;

}  // namespace status_format
