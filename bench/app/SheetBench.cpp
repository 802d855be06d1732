// Writing a sheet: the painting, the encoding and the file, for each form,
// one scene on A4 and the four scenes a page each. Offscreen by default.
#include "app/sheet/Sheet.h"
#include "app/sheet/SheetCommands.h"
#include "bench/app/BenchMain.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace nubi;

// Everything up to the loop is set up once and stays out of the timing. The three forms differ
// only in the ending of `name`, which reaches ExportSheet as part of the path.
void Export(benchmark::State& state, const char* name, SheetScenes scenes) {
    QTemporaryDir folder;
    SceneBank bank;
    const DefaultParams defaults(LineList::FromFile(NUBI_ASSETS_DIR "/DefPara.ini"));
    LoadDefaultScenes(bank, defaults);
    const NoteNames notes(LineList::FromFile(NUBI_ASSETS_DIR "/NotePara.ini"));
    SheetSource source;
    // The source holds plain pointers, so the bank and the notes must outlive the loop.
    source.bank = &bank;
    source.notes = &notes;
    source.picture = SheetPicture();
    source.fileName = QStringLiteral("live.nubi");
    // A fixed date, so that the sheet's input is the same on every day it is run.
    source.date = QDate(2026, 12, 21);
    SheetOptions options;
    options.scenes = scenes;
    const QString path = folder.filePath(QString::fromLatin1(name));
    for (auto _ : state) benchmark::DoNotOptimize(ExportSheet(path, source, options));
}

// The second argument ends the reported name, as in Export/pdf, and is what --benchmark_filter can
// match.
BENCHMARK_CAPTURE(Export, pdf, "sheet.pdf", SheetScenes::One)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, png, "sheet.png", SheetScenes::One)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, svg, "sheet.svg", SheetScenes::One)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, pdfFourOnOnePage, "sheet.pdf", SheetScenes::AllOnOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, pdfPageEach, "sheet.pdf", SheetScenes::AllPageEach)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmarks above are registered before main starts; they run once the application object
// exists.
int main(int argc, char** argv) { return nubi::bench::RunWindowBenchmarks(argc, argv); }
