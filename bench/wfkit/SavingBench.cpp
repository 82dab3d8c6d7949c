/// What one saved change of a credit costs, against the least that SQLite can do for it: open, update, close. The two
/// alternate, so that both meet the same disk. `ratio` should stay at or below 2.
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "support/engine/Rig.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCreditCount = 80;

wfkit::WFCreditsConfig manyCredits() {
    wfkit::WFCreditsConfig config;
    for (int i = 0; i < kCreditCount; ++i) config.initialCredits[fmt::format("kCreditStyleNumber{}", i)] = 0;
    return config;
}

void bareUpdate(const std::string& path, const std::string& content) {
    sqlite3* database = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_prepare_v2(database, "UPDATE tabletodb SET content = ? WHERE id = 1", -1, &update, nullptr);
    sqlite3_bind_text(update, 1, content.data(), static_cast<int>(content.size()), SQLITE_STATIC);
    const bool updated = sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(database) == 1;
    sqlite3_finalize(update);
    sqlite3_close(database);
    engine::require(updated, "the bare update failed");
}

template <class Work>
engine::Seconds timeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// The fake device keeps its files in memory, where no wait for the disk hides the library's own work.
void savedCreditChange(benchmark::State& state, bool onDisk) {
    support::Rig rig;
    if (onDisk) rig.device.paths.documents = fs::current_path() / "saving-bench.tmp";
    const fs::path documents = rig.device.paths.documents;
    fs::create_directory(documents);

    wfkit::ErrorHits errors(rig.device.log());
    wfkit::WFTableToDisk storage(rig.runtime().files(), errors);
    wfkit::WFCredits credits(rig.runtime(), storage, manyCredits());
    const std::string barePath = documents / "bare.db";
    fs::copy_file(documents / "tables.db", barePath);
    std::string content = wfkit::encodeJson(storage.read(wfkit::WFCredits::kFileName));

    engine::Seconds ours{};
    engine::Seconds bare{};
    for (auto _ : state) {
        const engine::Seconds change = timeOf([&] { credits.addCredits("kCreditCoins"); });
        state.SetIterationTime(change.count());
        ours += change;
        // SQLite does not write a row that has not changed.
        content.front() ^= 1;
        bare += timeOf([&] { bareUpdate(barePath, content); });
    }
    state.counters["bare_us"] = bare.count() * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / bare;
    if (!rig.device.printed.empty()) state.SkipWithError(rig.device.printed.front().c_str());
    fs::remove_all(documents);
}

BENCHMARK_CAPTURE(savedCreditChange, onDisk, true)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(savedCreditChange, inMemory, false)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
