/*
 * Times five kinds of work on scene banks with Google Benchmark: loading defaults, saving and
 * opening a file, comparing, checking mappings, and a JSON round trip. Parameters, banks and note
 * names are built before the timed loop, so parsing the asset files does not count towards the
 * result. The loops pass what they produce to DoNotOptimize, which keeps the compiler from
 * dropping the work.
 */
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/MappingCheck.h"
#include "scene/SceneCompare.h"
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void LoadDefaults(benchmark::State& state) {
    const nubi::DefaultParams params(nubi::LineList::FromFile(fs::path(NUBI_ASSETS_DIR) / "DefPara.ini"));
    nubi::SceneBank bank;
    for (auto _ : state) {
        nubi::LoadDefaultScenes(bank, params);
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(LoadDefaults)->Unit(benchmark::kMicrosecond);

// A whole save (temporary file, backup, move into place) and an open.
void SaveAndOpen(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "nubi-bench";
    fs::create_directories(folder);
    const fs::path saved = fs::current_path();
    // The file names in the loop are relative, so the working directory decides where they land.
    // It belongs to the whole process, hence the return to the saved one before the folder is
    // removed.
    fs::current_path(folder);
    nubi::SceneBank bank;
    nubi::LoadDefaultScenes(bank,
                            nubi::DefaultParams(nubi::LineList::FromFile(fs::path(NUBI_ASSETS_DIR) / "DefPara.ini")));
    for (auto _ : state) {
        // Each pass starts without a backup; removing a file that does not exist is no error,
        // which covers the first pass.
        fs::remove("bench.BAK");
        nubi::WriteBankToFile(bank, "bench.nubi");
        nubi::ReadBankFromFile(bank, "bench.nubi");
        benchmark::DoNotOptimize(bank);
    }
    fs::current_path(saved);
    fs::remove_all(folder);
}
BENCHMARK(SaveAndOpen)->Unit(benchmark::kMicrosecond);

nubi::SceneBank DefaultBank() {
    nubi::SceneBank bank;
    nubi::LoadDefaultScenes(bank,
                            nubi::DefaultParams(nubi::LineList::FromFile(fs::path(NUBI_ASSETS_DIR) / "DefPara.ini")));
    return bank;
}

nubi::NoteNames Notes() {
    return nubi::NoteNames(nubi::LineList::FromFile(fs::path(NUBI_ASSETS_DIR) / "NotePara.ini"));
}

// The worst case of a comparison: every setting of every scene differs.
void CompareEverythingDiffers(benchmark::State& state) {
    const nubi::SceneBank a = DefaultBank();
    nubi::SceneBank b = a;
    for (int scene = 1; scene <= nubi::SceneCount; ++scene) {
        nubi::SetName(b[scene], "OTHER");
        // Flipping the lowest bit changes any value by exactly one and cannot overflow: 0 becomes
        // 1, 127 becomes 126. The name is not among SceneFields, so it is set separately.
        for (const nubi::FieldInfo& info : nubi::SceneFields)
            for (std::int32_t& value : nubi::Elements(b[scene], info.id)) value ^= 1;
    }
    const nubi::NoteNames notes = Notes();
    for (auto _ : state) benchmark::DoNotOptimize(nubi::CompareBanks(a, b, notes));
}
BENCHMARK(CompareEverythingDiffers)->Unit(benchmark::kMicrosecond);

void CompareEqual(benchmark::State& state) {
    const nubi::SceneBank a = DefaultBank();
    const nubi::NoteNames notes = Notes();
    for (auto _ : state) benchmark::DoNotOptimize(nubi::CompareBanks(a, a, notes));
}
BENCHMARK(CompareEqual)->Unit(benchmark::kMicrosecond);

void CheckMappings(benchmark::State& state) {
    const nubi::SceneBank bank = DefaultBank();
    for (auto _ : state) benchmark::DoNotOptimize(nubi::CheckMappings(bank));
}
BENCHMARK(CheckMappings)->Unit(benchmark::kMicrosecond);

void JsonExportAndImport(benchmark::State& state) {
    const nubi::SceneBank bank = DefaultBank();
    for (auto _ : state) benchmark::DoNotOptimize(nubi::BankFromJson(nubi::BankToJson(bank)));
}
BENCHMARK(JsonExportAndImport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
