/// The long endurance runs; tests/play has short ones of the same code. See docs/endurance.md.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "endurance/FullDisk.h"
#include "endurance/Kills.h"
#include "endurance/Trials.h"
#include "engine/core/Diagnostics.h"
#include "support/endurance/DayAfterDay.h"
#include "support/endurance/Monkey.h"
#include "support/endurance/SaveDamage.h"

namespace endurance {
namespace {

constexpr int kInputsPerBout = 500;
/// Most of what can go wrong is in the day, so it has more than one turn.
constexpr support::Place kBouts[] = {support::Place::kTitle,    support::Place::kDay,    support::Place::kResults,
                                     support::Place::kUpgrades, support::Place::kDay,    support::Place::kStyles,
                                     support::Place::kRecords,  support::Place::kBoosts, support::Place::kDay,
                                     support::Place::kSettings};
// Ten bouts of 500 make 5000 inputs a seed.
constexpr int kInputsPerSeed = kInputsPerBout * std::ssize(kBouts);
constexpr engine::Size kScreens[] = {{1136, 640}, {960, 640}, {1024, 768}};
/// A new game, a young shop, a grown one; five, so that they meet each screen and both settings.
constexpr int kDaysPlayed[] = {0, 0, 5, 40, 150};

/// By then all that is built once, when first needed, is there. The last is the stack of the feedback box, on day 6.
constexpr int kDaysToSettle = 10;
/// The day's line in the records is all that may stay.
constexpr double kHeapBytesPerDay = 2048;

/// Seeds of each kind of kill in a full run: the saves are killed five times a seed, a repair up to three times, a day
/// once, a reset three times, and a window once.
constexpr std::pair<Moment, int> kKillSeeds[] = {{Moment::kSaving, 40}, {Moment::kRepair, 20}, {Moment::kDayEnd, 20},
                                                 {Moment::kMidday, 20}, {Moment::kReset, 20},  {Moment::kWindow, 10}};

// Called before the rig is first used, so the whole trial runs under one choice of settings.
void useSandboxOnOddSeeds(support::GameRig& rig, int seed) {
    if (seed % 2 == 1) rig.settingsJson = support::sandboxSettings();
}

// The seed alone settles the trial, so a failure can be repeated from its number. Seed 7 is odd
// and gets the sandbox settings, 7 % 3 picks the 960 by 640 screen and 7 % 5 a shop of 5 days. As
// 2, 3 and 5 share no factor, any 30 seeds in a row meet every combination.
void runMonkey(int seed) {
    support::GameRig rig;
    useSandboxOnOddSeeds(rig, seed);
    rig.device.deviceInfo.pixels = kScreens[seed % std::size(kScreens)];
    engine::Random random(seed);
    if (const int days = kDaysPlayed[seed % std::size(kDaysPlayed)]) support::growShop(rig, days, random);

    support::Monkey monkey(rig, seed);
    for (const support::Place start : kBouts) monkey.rampage(start, kInputsPerBout);
    std::string tally;
    // Only what follows the last dot of a path is printed. Without a dot, rfind gives npos, and
    // adding 1 wraps it to 0, so the whole path is kept.
    for (const auto& [path, inputs] : monkey.inputsByScene()) {
        tally += fmt::format(", {} in {}", inputs, path.empty() ? "no scene" : path.substr(path.rfind('.') + 1));
    }
    fmt::print("seed {}: {} inputs{}\n", seed, kInputsPerSeed, tally);
}

// Plays all its days in one process and compares what is left after each with what was left once
// things had settled. The census has to match exactly, while the heap may grow by a fixed
// allowance a day.
void runDays(int seed, int days) {
    support::GameRig rig;
    useSandboxOnOddSeeds(rig, seed);
    support::DayAfterDay life(rig, seed);
    support::Census settled;
    double settledHeap = 0;
    for (int day = 1; day <= days; ++day) {
        const support::Census census = life.playDay();
        const auto heap = static_cast<double>(engine::heapBytesInUse());
        // Printed ahead of the check, so that the day which fails it still shows its own census.
        fmt::print("seed {}, day {}: {}, {:.0f} KB\n", seed, day, census.text(), heap / 1024);
        // The yardstick moves along until day 10 and then stands, so the check below can first
        // fail on day 11.
        if (day <= kDaysToSettle) {
            settled = census;
            settledHeap = heap;
        }
        engine::require(census == settled, "the day has left something behind");
    }
    const double growth = static_cast<double>(engine::heapBytesInUse()) - settledHeap;
    // Judged once, at the end, so a rise that has gone again by then does no harm. With 200 days
    // the allowance is 190 times 2048 bytes, or 380 KB; a run of 10 days or fewer is not judged.
    engine::require(days <= kDaysToSettle || growth <= kHeapBytesPerDay * (days - kDaysToSettle), "the memory grows");
}

// The tally's fields mean something else for each moment, so each case brings its own words for
// them, in the order inTheMiddle, cases, kept. When killAt throws, no tally is printed and the
// trial fails.
void runKills(Moment moment, int seed, const std::string& program) {
    const KillTally tally = killAt(moment, program, seed);
    const auto print = [&](std::string_view inTheMiddle, std::string_view cases, std::string_view kept) {
        fmt::print("{} seed {}: {} kills, {} {}; {} {}, {} {}\n", engine::nameOf(kMomentNames, moment), seed,
                   tally.kills, tally.inTheMiddle, inTheMiddle, tally.cases, cases, tally.kept, kept);
    };
    switch (moment) {
        case Moment::kSaving: print("inside a transaction", "completed saves", "upgrades kept"); break;
        case Moment::kRepair: print("before every row was back", "damaged databases", "rows kept"); break;
        case Moment::kDayEnd: print("before the experience was paid", "days ended", "experience paid"); break;
        case Moment::kMidday: print("after the day saved a charge", "days cut short", "coins charged"); break;
        case Moment::kReset: print("with the old game back", "resets killed", "with the new game"); break;
        case Moment::kWindow: print("ended in good order", "windows killed", "exits saved"); break;
    }
}

int run(int argc, char** argv) {
    Trials trials;
    // Stays empty unless given, because the default depends on the subcommand.
    std::optional<int> count;
    int days = 200;
    // Found through the running executable and not the working directory, so the tool can be
    // started from anywhere.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bunwick");

    CLI::App parser("Bunwick's endurance runs.", "endurance");
    // Falling through lets the options shared by all subcommands, such as --count, stand after the
    // subcommand's name too. Subcommands take this setting over when they are added, so it has to
    // come first.
    parser.require_subcommand(1)->fallthrough();
    parser.add_option("--first", trials.first, "The first seed or case")->check(CLI::PositiveNumber);
    parser.add_option("--count", count, "How many of them (default: the full run)")->check(CLI::PositiveNumber);
    parser.add_option("--jobs", trials.jobs, "How many at a time")->check(CLI::PositiveNumber);
    auto* monkey = parser.add_subcommand("monkey", fmt::format("Random input, {} a seed", kInputsPerSeed));
    auto* life = parser.add_subcommand("days", "Day after day in one process");
    life->add_option("--days", days, "How many for each seed")->check(CLI::PositiveNumber);
    auto* kills = parser.add_subcommand("kills",
                                        "SIGKILL while saving, repairing, at a day's end, in mid-day and in a reset; "
                                        "the window killed");
    kills->add_option("--program", program, "The game (default: beside this tool)")->check(CLI::ExistingFile);
    std::vector<std::string> moments;
    // These spellings have to match kMomentNames, against which the loop below compares them; one
    // that differed would be accepted here and then select nothing.
    kills->add_option("--moment", moments, "Which kills, one kind after the other (default: all)")
        ->check(CLI::IsMember({"saving", "repair", "dayend", "midday", "reset", "window"}));
    auto* full = parser.add_subcommand("fulldisk", "A disk that fills and empties while the game plays");
    full->add_option("--program", program, "The game (default: beside this tool)")->check(CLI::ExistingFile);
    parser.add_subcommand("damage", "Every way of spoiling the saves");
    CLI11_PARSE(parser, argc, argv);

    // Declared out here because the trial's functions refer to it and its cases, and they are
    // called after the branch that fills it has ended.
    std::optional<support::SaveDamage> damage;
    if (*monkey) {
        // 200 seeds, which makes a million inputs.
        trials.count = count.value_or(1'000'000 / kInputsPerSeed);
        trials.run = runMonkey;
    } else if (*life) {
        trials.count = count.value_or(2);
        trials.run = [days](int seed) { runDays(seed, days); };
    } else if (*kills) {
        engine::require(trials.jobs == 1, "a display has one pointer, so the kills run one at a time");
        int passed = 0;
        int total = 0;
        // The kinds run in the table's order, whatever order they were named in, and each goes
        // through its own round of trials from the same first seed. A given count holds for each
        // kind: 3 seeds of all six kinds make 18 trials, against 130 by default.
        for (const auto& [moment, seeds] : kKillSeeds) {
            const std::string_view name = engine::nameOf(kMomentNames, moment);
            if (!moments.empty() && std::ranges::find(moments, name) == moments.end()) continue;
            trials.count = count.value_or(seeds);
            trials.describe = [name](int seed) { return fmt::format("{} seed {}", name, seed); };
            trials.run = [moment, &program](int seed) { runKills(moment, seed, program); };
            passed += trials.runAll();
            total += trials.count;
        }
        fmt::print("{} of {} passed\n", passed, total);
        return passed == total ? EXIT_SUCCESS : EXIT_FAILURE;
    } else if (*full) {
        trials.run = [&program](int) { starveWhilePlaying(program); };
    } else {
        const std::vector<support::Damage>& cases = damage.emplace().cases();
        // Cases are numbered from 1. Of 50 cases, starting at 48 leaves 3, and a larger count is
        // cut down to that, so the index number - 1 stays inside the list. A start past the end
        // leaves 0, and nothing runs.
        const int left = std::max(0, static_cast<int>(cases.size()) - trials.first + 1);
        trials.count = std::min(count.value_or(left), left);
        trials.timeLimit = 30s;
        trials.describe = [&](int number) { return fmt::format("case {}, {}", number, cases[number - 1].description); };
        trials.run = [&](int number) {
            // A refusal to start is printed but still passes; only an exception fails the case.
            if (!damage->inflict(cases[number - 1])) fmt::print("{}: refused to start\n", trials.describe(number));
        };
    }

    const int passed = trials.runAll();
    fmt::print("{} of {} passed\n", passed, trials.count);
    return passed == trials.count ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace endurance

// Line buffering is set before any fork, so the children inherit it. What a trial throws is caught
// in its child; the handler here is for errors in setting up, such as a failed fork, and they go
// to standard error.
int main(int argc, char** argv) {
    // Whole lines, since several processes print.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return endurance::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "endurance: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
