#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/SceneFile.h"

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
    fs::current_path(folder);
    nubi::SceneBank bank;
    nubi::LoadDefaultScenes(bank,
                            nubi::DefaultParams(nubi::LineList::FromFile(fs::path(NUBI_ASSETS_DIR) / "DefPara.ini")));
    for (auto _ : state) {
        fs::remove("bench.BAK");
        nubi::WriteBankToFile(bank, "bench.nubi");
        nubi::ReadBankFromFile(bank, "bench.nubi");
        benchmark::DoNotOptimize(bank);
    }
    fs::current_path(saved);
    fs::remove_all(folder);
}
BENCHMARK(SaveAndOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
