// The window's hot paths and its start-up.
//
// Runs on the offscreen platform by default, where a bare main window costs
// almost nothing. For start-up figures that include a real window system, run
// it against a private Xvfb display (`apt-get install xvfb`):
//
//     bench/app/run-on-xvfb.sh build/<folder> --benchmark_filter=Start
//
// or by hand:
//
//     Xvfb :93 -screen 0 1280x1024x24 -nolisten tcp & xvfb=$!
//     DISPLAY=:93 QT_QPA_PLATFORM=xcb build/<folder>/bench/app/app_bench
//     kill $xvfb
//
// The "OnScreen" start-ups last until the window's first frame is painted,
// which on X includes mapping the window and waiting for its expose.
#include "app/Prompts.h"
#include "app/TFormMain.h"
#include "bench/app/BenchMain.h"
#include "tests/app/FormMainProbe.h"

#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>
#include <QApplication>
#include <QListWidget>
#include <QUndoStack>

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
    Ui(*form).ControlList->setCurrentRow(entry);
    std::int32_t* number = nubi::ControlValue(form->Document().Current(), entry,
                                              entry < 21 ? nubi::FieldId::PadCCNumber : nubi::FieldId::KeyCCNumber);
    const std::int32_t first = *number;
    int flip = 0;
    for (auto _ : state) {
        *number = first + (flip ^= 1);
        form->RefreshOverlay(Ui(*form).SelDisp->Index());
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

// The same with a comparison open: its rows are compared anew and the
// differing captions outlined at every refresh.
void RefreshOverlayWhileComparing(benchmark::State& state) {
    auto form = StartedEditor();
    nubi::SceneBank file = form->Document().Bank;
    for (int scene = 1; scene <= nubi::SceneCount; ++scene)
        for (int key = 0; key < 25; ++key) file[scene].KeyCCNumber[key] ^= 1;
    nubi::Probe(*form).ShowComparison(file);
    int mode = 2;
    for (auto _ : state) form->RefreshOverlay(mode = (mode == 2 ? 7 : 2));
}
BENCHMARK(RefreshOverlayWhileComparing)->Unit(benchmark::kMicrosecond);

// Selections that alternate between two controls of a kind, so that the
// loads change the editors' texts and run their change handlers.
void SelectBetween(benchmark::State& state, int first, int second) {
    auto form = StartedEditor();
    int entry = first;
    for (auto _ : state) {
        entry = entry == first ? second : first;
        Ui(*form).ControlList->setCurrentRow(entry);
    }
}

void ControlListClickPad(benchmark::State& state) { SelectBetween(state, 13, 14); }
void ControlListClickKey(benchmark::State& state) { SelectBetween(state, 21, 22); }
BENCHMARK(ControlListClickPad)->Unit(benchmark::kMicrosecond);
BENCHMARK(ControlListClickKey)->Unit(benchmark::kMicrosecond);

// A field edit as the user makes it, each one an undoable step of its own:
// the editor's change, the step pushed, the captions and the title.
void UndoableEdit(benchmark::State& state) {
    auto form = StartedEditor();
    Ui(*form).ControlList->setCurrentRow(5);
    nubi::NumberField* field = Ui(*form).EditKonbCCNumber;
    int flip = 0;
    for (auto _ : state) {
        field->SetText(QString::number(64 + (flip ^= 1)));
        form->History().EndTyping();
    }
    state.counters["steps"] = form->History().Stack().count();
}
BENCHMARK(UndoableEdit)->Unit(benchmark::kMicrosecond);

// Keystrokes that join the step under way.
void UndoableEditTyping(benchmark::State& state) {
    auto form = StartedEditor();
    Ui(*form).ControlList->setCurrentRow(5);
    nubi::NumberField* field = Ui(*form).EditKonbCCNumber;
    int flip = 0;
    for (auto _ : state) field->SetText(QString::number(64 + (flip ^= 1)));
}
BENCHMARK(UndoableEditTyping)->Unit(benchmark::kMicrosecond);

// Undo and redo of a field edit: the record put back and the panel reloaded, twice.
void UndoRedoEdit(benchmark::State& state) {
    auto form = StartedEditor();
    Ui(*form).ControlList->setCurrentRow(5);
    Ui(*form).EditKonbCCNumber->SetText(QStringLiteral("64"));
    QUndoStack& stack = form->History().Stack();
    for (auto _ : state) {
        stack.undo();
        stack.redo();
    }
}
BENCHMARK(UndoRedoEdit)->Unit(benchmark::kMicrosecond);

void Dispose(std::unique_ptr<QMainWindow>& window) {
    window.reset();
    QApplication::processEvents();
}

std::unique_ptr<QMainWindow> BareWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->resize(nubi::ClientWidth, nubi::ClientHeight);
    return window;
}

// From creating the window to the end of FormShow.
void StartEditor(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> form = StartedEditor();
        state.PauseTiming();
        Dispose(form);
        state.ResumeTiming();
    }
}
BENCHMARK(StartEditor)->Unit(benchmark::kMillisecond);

// A bare main window of the same size, created and shown.
void StartBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = BareWindow();
        window->show();
        state.PauseTiming();
        Dispose(window);
        state.ResumeTiming();
    }
}
BENCHMARK(StartBareWindow)->Unit(benchmark::kMillisecond);

// Notes the first paint of any widget of one window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool Seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_)
            seen_ = true;
        return false;
    }

private:
    const QWidget& window_;
    bool seen_ = false;
};

// Shows `window` (unless it is shown already) and waits for its first frame.
void WaitForFirstFrame(benchmark::State& state, QWidget& window, const FirstPaint& paint) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&] { return paint.Seen(); }))
        state.SkipWithError("the window was not painted within 5 s");
}

// From creating the window to its first frame on the screen.
void StartEditorOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> form = std::make_unique<nubi::TFormMain>(Options());
        {
            const FirstPaint paint(*form);
            WaitForFirstFrame(state, *form, paint);
        }
        state.PauseTiming();
        Dispose(form);
        state.ResumeTiming();
    }
}
BENCHMARK(StartEditorOnScreen)->Unit(benchmark::kMillisecond);

void StartBareWindowOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = BareWindow();
        {
            const FirstPaint paint(*window);
            WaitForFirstFrame(state, *window, paint);
        }
        state.PauseTiming();
        Dispose(window);
        state.ResumeTiming();
    }
}
BENCHMARK(StartBareWindowOnScreen)->Unit(benchmark::kMillisecond);

// Both again with a picture grabbed of the shown window: painting without
// the window system.
void StartEditorPainted(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> form = StartedEditor();
        benchmark::DoNotOptimize(form->grab());
        state.PauseTiming();
        Dispose(form);
        state.ResumeTiming();
    }
}
BENCHMARK(StartEditorPainted)->Unit(benchmark::kMillisecond);

void StartBareWindowPainted(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = BareWindow();
        window->show();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        Dispose(window);
        state.ResumeTiming();
    }
}
BENCHMARK(StartBareWindowPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nubi::bench::RunWindowBenchmarks(argc, argv); }
