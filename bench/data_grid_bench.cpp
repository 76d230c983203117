// Speed of opening Edit Data: from showing the dialog to its first complete paint, and
// scrolling its grid to the end, with 10 lists of 1,000,000 items against 10 lists of 10 items
// in the same run. The grid must open in well under 100 ms whatever the lists' length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <cstdio>
#include <memory>
#include <string>

#include "data_entry_dlg.h"
#include "data_grid.h"
#include "data_list.h"
#include "ratio_reporter.h"

namespace {

constexpr int kLists = 10;

void MakeLists(int items) {
    DeleteAllDataLists();
    for (int j = 0; j < kLists; ++j) {
        std::string name = "Bench";
        name += std::to_string(j);
        TDataList* list = NewDataList(name);
        list->Items().resize(static_cast<size_t>(items));
        for (int i = 0; i < items; ++i) list->Items()[static_cast<size_t>(i)] = i / 7.0L;
    }
}

// Made once and reused, as the program does; it goes before the application object.
TDataEntryDlg* dialog = nullptr;

TDataEntryDlg& Dialog() {
    return *dialog;
}

// Showing the dialog and painting all of it (grab paints every child at once).
void BM_OpenEditData(benchmark::State& state) {
    MakeLists(static_cast<int>(state.range(0)));
    TDataEntryDlg& dlg = Dialog();
    for (auto _ : state) {
        dlg.show();
        benchmark::DoNotOptimize(dlg.grab().size());
        state.PauseTiming();
        dlg.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Scrolling the open grid to its last row and painting it there.
void BM_ScrollToEnd(benchmark::State& state) {
    MakeLists(static_cast<int>(state.range(0)));
    TDataEntryDlg& dlg = Dialog();
    dlg.show();
    QApplication::processEvents();
    QScrollBar* bar = dlg.Grid()->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->maximum());
        benchmark::DoNotOptimize(dlg.Grid()->viewport()->grab().size());
        state.PauseTiming();
        bar->setValue(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    dlg.hide();
}

void PrintRatios(const TRatioReporter& r) {
    std::printf("\n");
    for (const char* name : {"BM_OpenEditData", "BM_ScrollToEnd"}) {
        const double big = r.Time(std::string(name) + "/1000000");
        const double small = r.Time(std::string(name) + "/10");
        if (big < 0 || small <= 0) continue;
        std::printf(
            "%s: %.1f ms with 1,000,000 items a list, %.2f times the time with 10 "
            "(goal: well under 100 ms)\n",
            name, big, big / small);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto dlg = std::make_unique<TDataEntryDlg>();
    dialog = dlg.get();
    for (auto fn : {BM_OpenEditData, BM_ScrollToEnd}) {
        const char* name = fn == BM_OpenEditData ? "BM_OpenEditData" : "BM_ScrollToEnd";
        benchmark::RegisterBenchmark(name, fn)->Arg(10)->Arg(1000000)->Unit(
            benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    dlg.reset();
    DeleteAllDataLists();
    benchmark::Shutdown();
    return 0;
}
