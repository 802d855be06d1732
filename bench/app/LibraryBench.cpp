// The scene library: listing a folder of 1,000 scene files (the scan the
// window waits for, and the whole path through SceneLibrary with its watcher),
// drawing a preview, and the memory the listed rows take.
#include "app/library/LibraryScan.h"
#include "app/library/SceneLibrary.h"
#include "app/library/ScenePreview.h"
#include "bench/app/BenchMain.h"
#include "scene/NoteNames.h"
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

using namespace nubi;

constexpr int FileCount = 1000;

// 1,000 files: nine of ten scene files, one of ten a JSON form file of one scene.
const QTemporaryDir& Library() {
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        SceneBank bank;
        for (int scene = 1; scene <= SceneCount; ++scene) bank[scene].KeyTrans = 13;
        for (int n = 0; n < FileCount; ++n) {
            SetName(bank[1], "SONG " + std::to_string(n));
            const QString name = made.filePath(QStringLiteral("song %1").arg(n, 4, 10, QLatin1Char('0')));
            if (n % 10 == 9) {
                QFile file(name + QStringLiteral(".json"));
                file.open(QIODevice::WriteOnly);
                file.write(QByteArray::fromStdString(ScenesToJson(std::span<const SceneRecord>(&bank[1], 1))));
            } else {
                WriteBankToFile(bank, QFileInfo(name + QStringLiteral(".nubi")).filesystemFilePath());
            }
        }
        return made;
    }();
    return folder;
}

void ScanThousandFiles(benchmark::State& state) {
    Library();  // made before the clock runs
    std::size_t rows = 0;
    for (auto _ : state) {
        std::vector<LibraryScene> scenes = ScanLibraryFolder(Library().path(), false);
        rows = scenes.size();
        benchmark::DoNotOptimize(scenes.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ScanThousandFiles)->Unit(benchmark::kMillisecond);

// From the library's creation to its rows in the model, on the GUI thread's event loop.
void ListThousandFiles(benchmark::State& state) {
    for (auto _ : state) {
        SceneLibrary library(Library().path(), {});
        QEventLoop loop;
        QObject::connect(&library, &SceneLibrary::Scanned, &loop, &QEventLoop::quit);
        loop.exec();
        benchmark::DoNotOptimize(library.Model().rowCount());
    }
}
BENCHMARK(ListThousandFiles)->Unit(benchmark::kMillisecond);

void DrawPreview(benchmark::State& state) {
    NoteNames notes;
    ScenePreview preview(notes);
    preview.resize(preview.sizeHint());
    SceneRecord record;
    record.KonbEnable = {1, 1, 1, 1};
    record.PadAssignType = {2, 2, 2, 2, 1, 1, 1, 1};
    record.PadCR = {127, 0, 0, 127, 64, 0, 20, 127};
    QImage target(preview.size(), QImage::Format_ARGB32_Premultiplied);
    int mode = 0;
    for (auto _ : state) {
        preview.ShowScene(record, mode++ % 8);
        preview.render(&target);
    }
}
BENCHMARK(DrawPreview)->Unit(benchmark::kMillisecond);

// Heap growth while 1,000 files' rows are held in the model.
void RowMemory(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        SceneLibraryModel model;
        model.SetScenes(ScanLibraryFolder(Library().path(), false));
        bytes = static_cast<double>(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["MiB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(RowMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return nubi::bench::RunWindowBenchmarks(argc, argv); }
