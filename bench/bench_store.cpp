// Cost of the settings store's end-of-frame commit and of a flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "vantage-bench-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A frame that changed 5 keys of a store holding the game's usual two dozen keys.
void BM_CommitFrameOfFiveKeys(benchmark::State& state) {
    BenchFolder folder;
    vantage::Store store(folder.path / "settings.db");
    for (int i = 0; i < 25; ++i) store.SetInt("key" + std::to_string(i), i);
    store.Commit();
    int32_t n = 0;
    for (auto _ : state) {
        ++n;
        store.SetInt("game_Coins", n);
        store.SetInt("unlock_Level", n % 20);
        store.SetFloat("gameSound", float(n % 100) / 100.0f);
        store.SetString("dailyMissionTimer", std::to_string(638'448'068'967'890'123 + n));
        store.SetInt("weapon_Unlock_id_3", 1);
        store.Commit();
    }
}
BENCHMARK(BM_CommitFrameOfFiveKeys)->Unit(benchmark::kMicrosecond);

// Flush after storing two remote values: commit plus a synced checkpoint.
void BM_FlushTwoKeys(benchmark::State& state) {
    BenchFolder folder;
    vantage::Store store(folder.path / "settings.db");
    int32_t n = 0;
    for (auto _ : state) {
        store.SetString("ad_priority", std::to_string(++n % 3));
        store.SetInt("eu_britain", n % 2);
        store.Flush();
    }
}
BENCHMARK(BM_FlushTwoKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
