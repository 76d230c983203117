// Scatter plots: copying and tying the stored indexes to the live lists.
#include "scatter_plot.h"

#include "data_list.h"

// The class's own assignment is deleted, so the record part is copied through the base class and
// the two pointers by hand. Both plots then refer to the same lists.
void TScatterPlot::Assign(const TScatterPlot& other) {
    static_cast<TScatterPlotRecord&>(*this) = other;
    XList = other.XList;
    YList = other.YList;
}

namespace {

// Index 3 reads position 2 of the live lists; a negative index, or one above the count, gives
// null.
IDataList* ListOfNumber(int16_t index, IDataList* rowNumbers) {
    if (index == 0) return rowNumbers;
    if (index < 0 || index > DataListCount()) return nullptr;
    return DataListAt(index - 1);
}

}  // namespace

// Both lists are looked up before either member changes, so a failure cannot leave a half-updated
// pair.
bool TScatterPlot::ResolveLists(IDataList* rowNumbers) {
    IDataList* x = ListOfNumber(XIndex, rowNumbers);
    IDataList* y = ListOfNumber(YIndex, rowNumbers);
    if (!x || !y) return false;
    XList = x;
    YList = y;
    return true;
}

void TScatterPlot::UpdateIndexes() {
    XIndex = ListNumberOf(XList);
    YIndex = ListNumberOf(YList);
}

// A list at position 4 answers 5, and null answers 0.
int16_t ListNumberOf(const IDataList* list) {
    // The row-numbers list and lists no longer in the collection answer -1.
    return static_cast<int16_t>(list ? list->ListIndex() + 1 : 0);
}

TScatterPlotList CopyScatterPlots(const TScatterPlotList& plots) {
    TScatterPlotList copies;
    copies.reserve(plots.size());
    for (const TNamedScatterPlot& p : plots) {
        auto copy = std::make_unique<TScatterPlot>();
        copy->Assign(*p.Plot);
        copies.push_back({p.Name, std::move(copy)});
    }
    return copies;
}

// Compares pointers without reading the list; erasing an entry also destroys the plot it owns.
void RemoveScatterPlotsOf(TScatterPlotList& plots, const IDataList* list) {
    std::erase_if(plots, [list](const TNamedScatterPlot& p) {
        return p.Plot->XList == list || p.Plot->YList == list;
    });
}
