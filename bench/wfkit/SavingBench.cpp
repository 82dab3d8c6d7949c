/// What one saved change of a credit costs, against the least that SQLite can do for it: open, update, close. The two
/// alternate, so that both meet the same disk. `ratio` should stay at or below 2. `withDay` is a change of a working
/// day: the credit and a settings record of 100 played days, in one transaction, against the bare update of both rows
/// in one.
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "support/engine/Rig.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCreditCount = 80;

wfkit::WFCreditsConfig manyCredits() {
    wfkit::WFCreditsConfig config;
    for (int i = 0; i < kCreditCount; ++i) config.initialCredits[fmt::format("kCreditStyleNumber{}", i)] = 0;
    return config;
}

/// Each row by its table's name, all in one transaction.
void bareUpdate(const std::string& path, const std::vector<std::pair<std::string, std::string>>& rows) {
    sqlite3* database = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_open(path.c_str(), &database);
    const bool isTransaction = rows.size() > 1;
    if (isTransaction) sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(database, "UPDATE tabletodb SET content = ? WHERE file = ?", -1, &update, nullptr);
    bool updated = true;
    for (const auto& [file, content] : rows) {
        sqlite3_bind_text(update, 1, content.data(), static_cast<int>(content.size()), SQLITE_STATIC);
        sqlite3_bind_text(update, 2, file.data(), static_cast<int>(file.size()), SQLITE_STATIC);
        updated = updated && sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(database) == 1;
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    if (isTransaction) updated = updated && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    engine::require(updated, "the bare update failed");
}

/// As a shop keeps it after 100 days.
engine::Json gameState() {
    engine::Json state = {{"day", 101}};
    for (int day = 1; day <= 100; ++day) {
        state["statistics"][std::to_string(day)] = {{"income", 950}, {"profit", 610}, {"satisfactionRate", 87}};
    }
    return state;
}

template <class Work>
engine::Seconds timeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// The fake device keeps its files in memory, where no wait for the disk hides the library's own work.
void savedCreditChange(benchmark::State& state, bool onDisk, bool withDay) {
    support::Rig rig;
    if (onDisk) rig.device.paths.documents = fs::current_path() / "saving-bench.tmp";
    const fs::path documents = rig.device.paths.documents;
    fs::create_directory(documents);

    wfkit::ErrorHits errors(rig.device.log());
    wfkit::WFTableToDisk storage(rig.runtime().files(), errors);
    wfkit::WFCredits credits(rig.runtime(), storage, manyCredits());
    wfkit::WFSettings settings(storage, rig.runtime().events());
    engine::Json day = gameState();
    if (withDay) settings.write("GameState", day);
    const std::string barePath = documents / "bare.db";
    fs::copy_file(documents / "tables.db", barePath);
    std::vector<std::pair<std::string, std::string>> rows{
        {std::string(wfkit::WFCredits::kFileName), wfkit::encodeJson(storage.read(wfkit::WFCredits::kFileName))}};
    if (withDay) {
        rows.emplace_back(wfkit::WFSettings::kFileName, wfkit::encodeJson(storage.read(wfkit::WFSettings::kFileName)));
    }

    engine::Seconds ours{};
    engine::Seconds bare{};
    for ([[maybe_unused]] auto _ : state) {
        const engine::Seconds change = timeOf([&] {
            if (!withDay) {
                credits.addCredits("kCreditCoins");
                return;
            }
            const auto together = storage.together();
            credits.addCredits("kCreditCoins");
            day["statistics"]["100"]["income"] = day["statistics"]["100"]["income"].get<int>() + 1;
            settings.write("GameState", day);
        });
        state.SetIterationTime(change.count());
        ours += change;
        // SQLite does not write a row that has not changed.
        for (auto& [file, content] : rows) content.front() ^= 1;
        bare += timeOf([&] { bareUpdate(barePath, rows); });
    }
    state.counters["bare_us"] = bare.count() * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / bare;
    if (!rig.device.printed.empty()) state.SkipWithError(rig.device.printed.front().c_str());
    fs::remove_all(documents);
}

BENCHMARK_CAPTURE(savedCreditChange, onDisk, true, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(savedCreditChange, inMemory, false, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(savedCreditChange, withDayOnDisk, true, true)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(savedCreditChange, withDayInMemory, false, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
