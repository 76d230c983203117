// TScatterPlot: the points (x[i], y[i]) of two data lists drawn as symbols, optionally joined
// by lines. The stored fields are a plain record, so status files and tools can keep them apart.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graph_color.h"
#include "graph_mapping.h"

class IDataList;
class TKxDraw;

enum TScatterShape : uint8_t { ssSquare = 0, ssCircle = 1, ssDiamond = 2, ssTriangle = 3 };
inline constexpr int kScatterShapeCount = 4;

// The fields a status file keeps of a plot (15 bytes there). List index 0 is the row-numbers
// list, k >= 1 the k-th data list.
struct TScatterPlotRecord {
    int16_t XIndex = 0;
    int16_t YIndex = 0;
    uint8_t Shape = ssSquare;
    TColor LineColor = kColorBlack;  // outline of the symbols and the connecting lines
    TColor FillColor = kColorRed;    // inside of the symbols
    bool Visible = true;
    bool ConnectPoints = false;

    bool operator==(const TScatterPlotRecord&) const = default;
};

// A plot refers to its two lists without owning them; whoever deletes a list removes the plots
// that use it first.
class TScatterPlot : public TScatterPlotRecord {
  public:
    TScatterPlot() = default;
    TScatterPlot(const TScatterPlot&) = delete;
    TScatterPlot& operator=(const TScatterPlot&) = delete;

    // Copies every field, the list references included.
    void Assign(const TScatterPlot& other);

    // Sets XList and YList from the two indexes: rowNumbers for 0, the live data list k - 1
    // for k. False (the lists left alone) when an index names no list.
    bool ResolveLists(IDataList* rowNumbers);
    // Sets XIndex and YIndex from where the two lists now are among the live data lists, so that
    // deleting an earlier list does not make a stored index point at the wrong one.
    void UpdateIndexes();

    // Draws the plot on a W x H area (the mapping's); false when the points could not be grouped
    // for lack of memory, so no symbol was drawn (the lines drawn stay). Pens and symbols scale
    // with the surface's DeviceScale.
    bool Draw(TKxDraw& surface, const TGraphMapping& mapping) const;

    IDataList* XList = nullptr;
    IDataList* YList = nullptr;
};

// The plots of the work in drawing order, each with its name (its line in the plot list; names
// are not checked: empty and repeated ones are fine).
struct TNamedScatterPlot {
    std::string Name;
    std::unique_ptr<TScatterPlot> Plot;
};
using TScatterPlotList = std::vector<TNamedScatterPlot>;

// A copy (Assign) of every plot with its name.
TScatterPlotList CopyScatterPlots(const TScatterPlotList& plots);
// Removes the plots whose X or Y list is the given one.
void RemoveScatterPlotsOf(TScatterPlotList& plots, const IDataList* list);

// The index of a list in the numbering of XIndex: 0 for anything that is not a live data list
// (the row-numbers list), else its position + 1.
int16_t ListNumberOf(const IDataList* list);
