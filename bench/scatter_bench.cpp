// A scatter plot of 1,000,000 points at 1920 x 1080 (half of them piled on a few hundred
// pixels, half along a curve) against putting the same points as single pixels straight into
// the image, in the same run; and a whole screen picture with such a plot.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "data_list.h"
#include "graph_mapping.h"
#include "kx_draw.h"
#include "ratio_reporter.h"
#include "render_graph.h"
#include "scatter_plot.h"
#include "scatter_plots_layer.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kPoints = 1000000;
constexpr int kPiles = 300;

struct Scene {
    Scene() : x("X1"), y("Y1") {
        for (int i = 0; i < kPoints / 2; ++i) {
            // Measurements that repeat exactly: the same few hundred points again and again.
            const int pile = i % kPiles;
            x.Add(-9 + 18.0L * pile / kPiles);
            y.Add(std::sin(static_cast<double>(pile)) * 8);
        }
        for (int i = 0; i < kPoints / 2; ++i) {
            const Real t = -10 + 20.0L * i / (kPoints / 2);
            x.Add(t);
            y.Add(5 * std::cos(static_cast<double>(t)));
        }
        plot.XList = &x;
        plot.YList = &y;
    }
    TDataList x, y;
    TScatterPlot plot;
    TWindowSettings settings = DefaultWindowSettings();
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

QImage ScreenImage() {
    QImage image(kW, kH, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The least a plot can do: map every point and colour its one pixel.
void BM_OnePixelPoints(benchmark::State& state) {
    Scene& scene = TheScene();
    QImage image = ScreenImage();
    const TGraphMapping map(scene.settings, kW, kH);
    auto* bits = reinterpret_cast<uint32_t*>(image.bits());
    const auto stride = static_cast<size_t>(image.bytesPerLine() / 4);
    for (auto _ : state) {
        for (int32_t i = 0; i < kPoints; ++i) {
            const int32_t py = map.WorldToPixelY(scene.y.GetItem(i));
            const int32_t px = map.WorldToPixelX(scene.x.GetItem(i));
            if (px >= 0 && px < kW && py >= 0 && py < kH)
                bits[static_cast<size_t>(py) * stride + static_cast<size_t>(px)] = 0xFFFF0000;
        }
        benchmark::DoNotOptimize(bits);
    }
}

void BM_ScatterPlotDraw(benchmark::State& state) {
    Scene& scene = TheScene();
    QImage image = ScreenImage();
    const TGraphMapping map(scene.settings, kW, kH);
    for (auto _ : state) {
        TKxDraw surface(&image);
        scene.plot.Draw(surface, map);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// What the graph view does on every redraw: background, axes, then the plot's layer.
void BM_ScreenRedraw(benchmark::State& state) {
    Scene& scene = TheScene();
    QImage image = ScreenImage();
    const TScatterPlot* const plots[] = {&scene.plot};
    for (auto _ : state) {
        TScatterPlotsLayer layer(plots);
        IScatterPlotLayer* const layers[] = {&layer};
        TKxDraw surface(&image);
        RenderGraph({}, layers, surface, kW, kH, false, scene.settings, true);
    }
    benchmark::DoNotOptimize(image.constBits());
}

BENCHMARK(BM_OnePixelPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterPlotDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    const double base = times.Time("BM_OnePixelPoints"), plot = times.Time("BM_ScatterPlotDraw");
    if (base > 0 && plot > 0) {
        std::printf("\nscatter plot %.2f ms / one-pixel points %.2f ms = %.2f (goal: at most 3)\n",
                    plot, base, plot / base);
    }
    const double redraw = times.Time("BM_ScreenRedraw");
    if (redraw > 0) std::printf("screen redraw with the plot %.2f ms (goal: under 50)\n", redraw);
    benchmark::Shutdown();
    return 0;
}
