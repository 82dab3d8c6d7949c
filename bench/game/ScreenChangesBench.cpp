/// A walk through every scene, tab and popup, with each frame drawn. It prints the longest frame of each change, with
/// whatever that had to build, decode, rasterise, compile or save. The aim: none over 50 ms.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "BusyShop.h"
#include "game/Utils/PopupRequest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"

namespace bench {
namespace {

using game::Tab;

// Every step of the game reaches `onStep` through `takeStep`, so what `onStep` holds at the moment
// decides whether a frame is timed, merely drawn or neither.
class Walk : public BusyShop {
public:
    // Runs on the default `onStep`, so the start-up is neither timed nor part of `frames_`.
    Walk() {
        menus_.waitForScreen();
        render();
        fmt::print("{:<24}{:>12}{:>12}\n", "longest frame, ms", "real", "main thread");
    }

    // Each change starts from the screen where the one before ended, so the order matters.
    void goEverywhere() {
        change("title to settings", [&] { menus_.press("btSettings"); });
        change("settings to title", [&] { menus_.press("btBack"); });
        for (int day = 1; day <= 2; ++day) {
            workOneDay();
            visitTabs();
        }
        change("home", [&] { menus_.goHome(); });
        change("title to upgrades", [&] { menus_.goTo(Tab::kUpgrades); });
    }

    const std::vector<Cost>& frames() const { return frames_; }

private:
    void workOneDay() {
        change("start the day", [&] { menus_.startDay(); });
        change("first customer", [&] { advanceUntil([&] { return !player_.waitingCustomers().empty(); }); });
        change("counter tabs", [&] {
            for (const game::Category category : game::kCategories) player_.selectTab(category);
        });
        change("pause", [&] { player_.pause(); });
        change("resume", [&] { player_.resumeDay(); });
        // Of the long middle of the day, only enough is drawn to keep the renderer's pictures current.
        onStep = [this, steps = 0]() mutable {
            runtime().step();
            // Draws one step in every `kStepsPerSecond`; these frames enter neither the table nor
            // `frames_`.
            if (++steps % engine::kStepsPerSecond == 0) render();
        };
        // The condition never holds, so it cannot cut the play short.
        player_.playUntil([] { return false; });
        change("results", [&] { advanceUntil([&] { return menus_.currentTab() == Tab::kResults; }); });
    }

    void visitTabs() {
        change("upgrades tab", [&] { menus_.goTo(Tab::kUpgrades); });
        change("styles tab", [&] { menus_.goTo(Tab::kStyles); });
        change("records tab", [&] { menus_.goTo(Tab::kRecords); });
        change("shop", [&] { context().notifications.notify(game::showPopupNotification, game::PopupRequest{}); });
        change("close the shop", [&] { menus_.press("btClose"); });
        change("boosts tab", [&] { menus_.goTo(Tab::kBoosts); });
    }

    // `onStep` refers to the local `costs`, so it must be replaced before the game is stepped
    // again after this returns.
    void change(std::string_view name, const std::function<void()>& action) {
        std::vector<Cost> costs;
        onStep = [&] {
            // The sound that `takeStep` renders after `onStep` stays out of the cost.
            costs.push_back(Cost::of([this] {
                runtime().step();
                render();
            }));
        };
        action();
        // These steps are timed too, so work that the action sets off a little later still counts
        // towards it.
        menus_.waitForScreen();
        advance(300ms);
        // The 100th percentile is the maximum: of 40 sorted costs it takes index 39 * 100 / 100 =
        // 39. Each column is sorted by its own clock, so the two may come from different frames.
        fmt::print("{:<24}{:>12.1f}{:>12.1f}\n", name, percentile(costs, &Cost::real, 100),
                   percentile(costs, &Cost::thisThread, 100));
        frames_.insert(frames_.end(), costs.begin(), costs.end());
    }

    support::MenuPlayer menus_{*this};
    support::Player player_{*this};
    std::vector<Cost> frames_;
};

void everyChange(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Walk walk;
        walk.goEverywhere();
        state.counters["longest_ms"] = percentile(walk.frames(), &Cost::real, 100);
        state.counters["longestOnMainThread_ms"] = percentile(walk.frames(), &Cost::thisThread, 100);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so 512000 becomes 500. It covers the whole process,
    // including whatever ran before this benchmark.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
// A further iteration would print the table again and overwrite the counters.
BENCHMARK(everyChange)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
