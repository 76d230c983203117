// The order of one picture: the frame, the graphs, the scatter plots, then the layers.
#include "render_graph.h"

#include "graph_frame.h"
#include "kx_draw.h"
#include "plot_graph.h"

// Stages share one surface, so pen settings left by one carry into the next; that is why the pen
// is set again between some of them.
void PaintPicture(const TPictureContent& content, TKxDraw& surface, int32_t W, int32_t H,
                  const TWindowSettings& s, const TPictureTarget& target) {
    // Returns before the surface is touched, so no frame is ever built for an empty area.
    if (W <= 0 || H <= 0) return;
    // Smoothing is only switched on here; with target.Smooth false the surface keeps the setting
    // it came with.
    if (target.Smooth) surface.SetSmooth(true);
    const bool monochrome = target.Monochrome;
    // A monochrome target skips the fill even when PaintBackground is set.
    if (target.PaintBackground && !monochrome) {
        surface.SetBrushStyle(TBrushStyle::Solid);
        surface.SetBrushColor(s.BackgroundColor);
        surface.FillRect(0, 0, W, H);
    }
    const int32_t k = surface.DeviceScale();
    surface.SetPenWidth(k);
    const TFrameContext frame(s, W, H, k);
    const bool polar = s.GraphType == kPolarGraph;

    if (s.ShowGrid) {
        if (!monochrome) surface.SetPenColor(s.GridColor);
        surface.SetPenStyle(s.SolidGrid ? TPenStyle::Solid : TPenStyle::Dotted);
        if (polar) {
            DrawPolarFrame(surface, frame, true);
        } else {
            DrawCartesianFrame(surface, frame, true);
        }
        // Without this the axes drawn next would come out dotted after a dotted grid.
        surface.SetPenStyle(TPenStyle::Solid);
    }

    if (s.ShowAxes) {
        if (!monochrome) surface.SetPenColor(s.AxesColor);
        if (polar) {
            DrawPolarFrame(surface, frame, false);
        } else {
            // Cartesian axis lines cross at (X0, Y0) and span the whole area; the polar branch
            // leaves everything to DrawPolarFrame.
            surface.MoveTo(0, frame.Y0);
            surface.LineTo(W, frame.Y0);
            surface.MoveTo(frame.X0, 0);
            surface.LineTo(frame.X0, H);
            DrawCartesianFrame(surface, frame, false);
        }
    }

    for (TGraphInfo* graph : content.Graphs) {
        if (graph) PlotGraph(*graph, s, surface, W, H, monochrome);
    }

    if (!polar) {
        for (IScatterPlotLayer* plot : content.ScatterPlots) {
            if (plot) plot->Draw(surface, frame.Map, s, monochrome);
        }
    }

    for (IPictureLayer* layer : content.Layers) {
        if (!layer || !layer->WantedOn(target)) continue;
        // Graphs, plots or an earlier layer may have left another width or style. Colour and brush
        // are not reset, so a layer that depends on them has to set them itself.
        surface.SetPenWidth(k);
        surface.SetPenStyle(TPenStyle::Solid);
        layer->Paint(surface, frame.Map, s, target);
    }
}

void RenderGraph(std::span<TGraphInfo* const> graphs,
                 std::span<IScatterPlotLayer* const> scatterPlots, TKxDraw& surface, int32_t W,
                 int32_t H, bool monochrome, const TWindowSettings& settings,
                 bool paintBackground) {
    TPictureTarget target;
    target.Monochrome = monochrome;
    target.PaintBackground = paintBackground;
    // The empty third span means no extra layers, and target fields not set above keep their
    // defaults.
    PaintPicture({graphs, scatterPlots, {}}, surface, W, H, settings, target);
}
