// A full 1920 x 1080 picture of ten Cartesian graphs (polynomials, trigonometric and list
// formulas) against evaluating the same graphs at the same points alone, in the same run.
// Prints ms per picture, ms of evaluation, and the share of the picture spent drawing; and the
// picture written as PNG by Qt's writer against the program's own, on the same image.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "compiled_expression.h"
#include "graph_info.h"
#include "graph_mapping.h"
#include "kx_draw.h"
#include "plot_graph.h"
#include "png_writer.h"
#include "ratio_reporter.h"
#include "render_graph.h"
#include "variables.h"

namespace {

constexpr int kW = 1920, kH = 1080;

const char* const kFormulas[] = {
    "sin x",         "x^2/10-3", "cos(3x)*5",      "x^3/50-x",         "(1,2,3,4)*sin(x/2)",
    "2sin x+cos 2x", "abs(x)-5", "(x/2,-x/2,x/3)", "x^4/500-x^2/10+2", "(1,-1)*sqrt(abs x)",
};

struct Scene {
    Scene() {
        settings.ShowGrid = true;
        TColor color = kColorRed;
        for (const char* f : kFormulas) {
            auto g = std::make_unique<TGraphInfo>();
            g->Parse(f, kCartesianGraph, ExprSettings{});
            g->Color = color;
            color = NextGraphColor(color);
            pointers.push_back(g.get());
            graphs.push_back(std::move(g));
        }
    }
    TWindowSettings settings = DefaultWindowSettings();
    std::vector<std::unique_ptr<TGraphInfo>> graphs;
    std::vector<TGraphInfo*> pointers;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// What PlotGraph evaluates: every graph at the W + 1 column positions, all items at once,
// through the compiled form.
void BM_EvaluateOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    const TGraphMapping map(scene.settings, kW, kH);
    std::vector<EvalResult> results(8);
    for (auto _ : state) {
        for (TGraphInfo* g : scene.pointers) {
            TCompiledExpression compiled(*g->Expr);
            for (int c = 0; c <= kW; ++c) {
                SetXValue(map.PixelToWorldX(c));
                compiled.EvaluateAll(results.data());
            }
            benchmark::DoNotOptimize(results[0].Value);
        }
    }
}

// A picture of the benchmark's size at the screen's 96 dots per inch.
QImage ScreenImage() {
    QImage image(kW, kH, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

void BM_RenderPicture(benchmark::State& state) {
    Scene& scene = TheScene();
    QImage image = ScreenImage();
    for (auto _ : state) {
        TKxDraw surface(&image);
        RenderGraph(scene.pointers, {}, surface, kW, kH, false, scene.settings, true);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The curves' own logic (mapping, gaps, clamping, the surface's bookkeeping) without a device.
class NullDraw : public TKxDraw {
  public:
    NullDraw() : TKxDraw(NoDevice{}) {}
};

void BM_PlotWithoutDevice(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        NullDraw surface;
        for (TGraphInfo* g : scene.pointers) PlotGraph(*g, scene.settings, surface, kW, kH, false);
    }
}

// Background, grid, axes, ticks and labels alone.
void BM_FrameOnly(benchmark::State& state) {
    Scene& scene = TheScene();
    QImage image = ScreenImage();
    for (auto _ : state) {
        TKxDraw surface(&image);
        RenderGraph({}, {}, surface, kW, kH, false, scene.settings, true);
    }
}

// The ten-graph picture (a handful of colours), and the same drawn smooth (antialiased: some
// hundreds of colours, written as RGB).
const QImage& PngSource(int64_t kind) {
    static const QImage scene = [] {
        QImage image = ScreenImage();
        TKxDraw surface(&image);
        RenderGraph(TheScene().pointers, {}, surface, kW, kH, false, TheScene().settings, true);
        return image;
    }();
    static const QImage colorful = [] {
        QImage image = ScreenImage();
        TKxDraw surface(&image);
        surface.SetSmooth(true);
        RenderGraph(TheScene().pointers, {}, surface, kW, kH, false, TheScene().settings, true);
        return image;
    }();
    return kind == 0 ? scene : colorful;
}

std::map<int64_t, size_t> qtBytes, ownBytes;

void BM_PngQt(benchmark::State& state) {
    const QImage& image = PngSource(state.range(0));
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    qtBytes[state.range(0)] = static_cast<size_t>(bytes.size());
}

void BM_PngOwn(benchmark::State& state) {
    const QImage& image = PngSource(state.range(0));
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        WritePng(image, [&](const unsigned char* data, size_t size) {
            bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
            return true;
        });
    }
    ownBytes[state.range(0)] = static_cast<size_t>(bytes.size());
}

BENCHMARK(BM_EvaluateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotWithoutDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngQt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngOwn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ms = [&](const char* name) { return reporter.Time(name); };
    const double picture = ms("BM_RenderPicture"), evaluation = ms("BM_EvaluateOnly");
    if (picture > 0 && evaluation > 0) {
        const double drawing = picture - evaluation;
        std::printf("\npicture %.2f ms = evaluation %.2f ms (%.0f%%) + drawing %.2f ms (%.0f%%)\n",
                    picture, evaluation, 100 * evaluation / picture, drawing,
                    100 * drawing / picture);
        const double logic = ms("BM_PlotWithoutDevice") - evaluation, frame = ms("BM_FrameOnly");
        if (ms("BM_PlotWithoutDevice") > 0 && frame > 0) {
            std::printf(
                "drawing: curve logic %.2f ms, frame and background %.2f ms, painter on "
                "curves %.2f ms\n",
                logic, frame, drawing - logic - frame);
        }
        std::printf("drawing / evaluation = %.2f (goal: at most 1)\n", drawing / evaluation);
    }
    const char* const kinds[] = {"ten graphs", "ten graphs drawn smooth"};
    for (int k = 0; k < 2; ++k) {
        const double qt = ms(k ? "BM_PngQt/1" : "BM_PngQt/0");
        const double own = ms(k ? "BM_PngOwn/1" : "BM_PngOwn/0");
        if (qt <= 0 || own <= 0) continue;
        std::printf("PNG of %s: Qt %.2f ms, %zu bytes; own %.2f ms, %zu bytes; %.1fx faster\n",
                    kinds[k], qt, qtBytes[k], own, ownBytes[k], qt / own);
    }
    benchmark::Shutdown();
    return 0;
}
