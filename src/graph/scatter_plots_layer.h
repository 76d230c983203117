// TScatterPlotsLayer: the scatter plots of a picture as one layer of RenderGraph, drawn in list
// order (later plots over earlier ones). A plot that ran out of memory is remembered, so that
// the caller can report it once the picture is done instead of stopping the painting for it.
#pragma once

#include <functional>
#include <span>

#include "scatter_plot.h"
#include "scatter_plot_layer.h"

class TScatterPlotsLayer final : public IScatterPlotLayer {
  public:
    explicit TScatterPlotsLayer(std::span<const TScatterPlot* const> plots) : plots_(plots) {}

    // Plots keep their own colours on monochrome pictures too.
    void Draw(TKxDraw& surface, const TGraphMapping& mapping, const TWindowSettings& settings,
              bool monochrome) override;

    // Some plot's symbols were left out for lack of memory during the last Draw.
    bool MemoryFailed() const { return memoryFailed_; }
    // Called at the end of a Draw that ran out of memory (it must not open a window: the
    // picture is still being painted).
    std::function<void()> OnMemoryFailed;

  private:
    std::span<const TScatterPlot* const> plots_;
    bool memoryFailed_ = false;
};

// The text shown when a picture's scatter plots ran out of memory.
inline constexpr const char* kPrintMemoryErrorText =
    "There was not enough memory to print. Quit any other applications you are running and try "
    "again. If there is still not enough memory, try lowering the print quality.";
