// Dragging a text box over a 1920 x 1080 view of ten graphs: one drag step (move, store every
// object's world position, repaint where the box was and is) against drawing the picture of
// the graphs again, which a drag never does. Prints both and their ratio.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawing_objects.h"
#include "graph_info.h"
#include "graph_mapping.h"
#include "kx_draw.h"
#include "ratio_reporter.h"
#include "render_graph.h"

namespace {

constexpr int kW = 1920, kH = 1080;

const char* const kFormulas[] = {"sin x",         "x^2/10-3", "cos(3x)*5", "x^3/50-x",
                                 "2sin x+cos 2x", "abs(x)-5", "x/2",       "x^4/500-x^2/10+2",
                                 "sqrt(abs x)",   "-x/3+1"};

// 3780 dots per metre times 0.0254 is 96 dots per inch.
QImage ScreenImage() {
    QImage image(kW, kH, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// Ten graphs, their cached picture, and five boxes and five lines with arrow heads over it.
struct Scene {
    Scene() : picture(ScreenImage()), view(ScreenImage()) {
        settings.ShowGrid = true;
        for (const char* f : kFormulas) {
            auto g = std::make_unique<TGraphInfo>();
            g->Parse(f, kCartesianGraph, ExprSettings{});
            // The plain pointer must be taken before the move empties g. It stays valid while the
            // vector grows, because only the unique_ptr moves and not the graph.
            pointers.push_back(g.get());
            graphs.push_back(std::move(g));
        }
        // Holds the graphs without the boxes and lines, so a drag step can restore the background
        // from it.
        Render(picture);
        const TGraphMapping map(settings, kW, kH);
        for (int i = 0; i < 5; ++i) {
            TMovableLabel& box = objects.AddTextBox();
            // The mapping is captured by copy, since the local one ends with the constructor.
            box.ViewMapping = [map] { return map; };
            box.SetText("vertex " + std::to_string(i) + "\n(0, " + std::to_string(i) + ")");
            // Positions stay within the view: the last box is at (1400, 700).
            box.SetPosition(200 + 300 * i, 100 + 150 * i);
            TDrawingLine& line = objects.AddLine();
            line.ViewMapping = [map] { return map; };
            line.Arrows = 2;
            line.SetEnd(1, QPoint(100 + 350 * i, 900));
            line.SetEnd(2, QPoint(300 + 300 * i, 200 + 100 * i));
        }
        for (const auto& o : objects.Stack()) o->StoreWorldPosition();
        dragged = objects.Stack().back().get();
        // Stores the position of all objects, not just the dragged one. It captures this, so the
        // scene must stay at one address, as the static in TheScene does.
        dragged->OnDrag = [this](TMovableLabel&, int32_t, int32_t) {
            for (const auto& o : objects.Stack()) o->StoreWorldPosition();
        };
    }
    void Render(QImage& image) {
        TKxDraw surface(&image);
        RenderGraph(pointers, {}, surface, kW, kH, false, settings, true);
    }
    TWindowSettings settings = DefaultWindowSettings();
    std::vector<std::unique_ptr<TGraphInfo>> graphs;
    std::vector<TGraphInfo*> pointers;
    QImage picture, view;
    TDrawingObjects objects;
    TMovableLabel* dragged = nullptr;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_RenderPicture(benchmark::State& state) {
    Scene& scene = TheScene();
    // Draws into an image of its own, leaving the cached picture to the drag benchmark.
    QImage image = ScreenImage();
    for (auto _ : state) scene.Render(image);
    benchmark::DoNotOptimize(image.constBits());
}

// What the view does for one pointer move while a box is dragged.
void BM_DragStep(benchmark::State& state) {
    Scene& scene = TheScene();
    // Alternates between 1 and -1, so the object swings by one pixel and does not wander out of
    // the view over many iterations.
    int dx = 1;
    for (auto _ : state) {
        // Must be read before the move. With bounds from x = 200 to 299 and a step of 1, the
        // margins give 194 to 305 before and 195 to 306 after, so the strip 194 to 306 is
        // repainted.
        const QRect before = scene.dragged->BoundsRect().adjusted(-6, -6, 6, 6);
        scene.dragged->BeginDrag(QPoint(0, 0));
        scene.dragged->DragStep(QPoint(dx, 0));
        dx = -dx;
        const QRect dirty = before.united(scene.dragged->BoundsRect().adjusted(-6, -6, 6, 6));
        QPainter painter(&scene.view);
        // Without the clip, the next call would copy the full 1920 x 1080 picture.
        painter.setClipRect(dirty);
        // Wipes the object from its old place. It has to come before PaintAll, or it would cover
        // the objects just painted.
        painter.drawImage(0, 0, scene.picture);
        TKxDraw surface(painter);
        scene.objects.PaintAll(surface, painter);
    }
    benchmark::DoNotOptimize(scene.view.constBits());
}

// Both use milliseconds, so main can divide the times directly.
BENCHMARK(BM_RenderPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object, which picks its platform plugin when
    // constructed. Offscreen needs no display, and a value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    const double picture = times.Time("BM_RenderPicture"), step = times.Time("BM_DragStep");
    // Time returns -1 for a benchmark that did not run, so a filtered run prints no comparison. A
    // 0.5 ms step against a 20 ms picture would print 2.5%.
    if (picture > 0 && step > 0) {
        std::printf("\ndrag step %.3f ms, new picture %.2f ms: a step costs %.1f%% of a picture\n",
                    step, picture, 100 * step / picture);
    }
    benchmark::Shutdown();
    return 0;
}
