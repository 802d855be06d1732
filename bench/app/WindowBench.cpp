#include "EditorWidgets.h"
#include "Prompts.h"
#include "TFormMain.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

nubi::FormMainOptions Options() {
    nubi::FormMainOptions options;
    options.dataFolders = {NUBI_ASSETS_DIR};
    return options;
}

std::unique_ptr<nubi::TFormMain> StartedEditor() {
    auto form = std::make_unique<nubi::TFormMain>(Options());
    form->show();
    return form;
}

// After an edit of one pad or key: one caption changes, the rest stay.
void RefreshAfterEdit(benchmark::State& state, int entry) {
    auto form = StartedEditor();
    form->ControlList->setCurrentRow(entry);
    std::int32_t* number = nubi::ControlValue(form->Document().Current(), entry,
                                              entry < 21 ? nubi::FieldId::PadCCNumber : nubi::FieldId::KeyCCNumber);
    const std::int32_t first = *number;
    int flip = 0;
    for (auto _ : state) {
        *number = first + (flip ^= 1);
        form->RefreshOverlay(form->SelDisp->Index());
    }
}

void RefreshOverlayPad(benchmark::State& state) { RefreshAfterEdit(state, 13); }
void RefreshOverlayKey(benchmark::State& state) { RefreshAfterEdit(state, 21); }
BENCHMARK(RefreshOverlayPad)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshOverlayKey)->Unit(benchmark::kMicrosecond);

// The worst case: another display mode, so that every caption changes.
void RefreshOverlayAllCaptions(benchmark::State& state) {
    auto form = StartedEditor();
    int mode = 2;
    for (auto _ : state) form->RefreshOverlay(mode = (mode == 2 ? 7 : 2));
}
BENCHMARK(RefreshOverlayAllCaptions)->Unit(benchmark::kMicrosecond);

// Selections that alternate between two controls of a kind, so that the
// loads change the editors' texts and run their change handlers.
void SelectBetween(benchmark::State& state, int first, int second) {
    auto form = StartedEditor();
    int entry = first;
    for (auto _ : state) {
        entry = entry == first ? second : first;
        form->ControlList->setCurrentRow(entry);
    }
}

void ControlListClickPad(benchmark::State& state) { SelectBetween(state, 13, 14); }
void ControlListClickKey(benchmark::State& state) { SelectBetween(state, 21, 22); }
BENCHMARK(ControlListClickPad)->Unit(benchmark::kMicrosecond);
BENCHMARK(ControlListClickKey)->Unit(benchmark::kMicrosecond);

// From creating the window to the end of FormShow.
void StartEditor(benchmark::State& state) {
    for (auto _ : state) {
        auto form = StartedEditor();
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartEditor)->Unit(benchmark::kMillisecond);

// A bare main window of the same size, created and shown.
void StartBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->resize(nubi::ClientWidth, nubi::ClientHeight);
        window->show();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartBareWindow)->Unit(benchmark::kMillisecond);

// Both again up to their first frame, for a ratio that counts painting too.
void StartEditorPainted(benchmark::State& state) {
    for (auto _ : state) {
        auto form = StartedEditor();
        benchmark::DoNotOptimize(form->grab());
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartEditorPainted)->Unit(benchmark::kMillisecond);

void StartBareWindowPainted(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->resize(nubi::ClientWidth, nubi::ClientHeight);
        window->show();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartBareWindowPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
