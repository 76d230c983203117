// The scatter-plot layer of a picture.
#include "scatter_plots_layer.h"

void TScatterPlotsLayer::Draw(TKxDraw& surface, const TGraphMapping& mapping,
                              const TWindowSettings&, bool) {
    // Cleared first, so a failure in an earlier picture is not reported again.
    memoryFailed_ = false;
    for (const TScatterPlot* plot : plots_) {
        if (plot && !plot->Draw(surface, mapping)) memoryFailed_ = true;
    }
    // Runs once per Draw, however many plots failed.
    if (memoryFailed_ && OnMemoryFailed) OnMemoryFailed();
}
