/// The game as the benchmarks play it: everything upgraded and decorated, with real sound decoding and saves on the
/// disk. Whoever steps it, `onStep` takes the step.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/audio/OpenAlOutput.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/Upgradables.h"
#include "support/engine/Offscreen.h"
#include "support/game/GameRig.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Store/WFProducts.h"

namespace bench {

/// In milliseconds.
struct Cost {
    double real = 0;
    /// Processor time, which a busy machine disturbs far less. Software GL fills pixels on threads of its own.
    double thisThread = 0;
    double allThreads = 0;

    static Cost of(const std::function<void()>& work) {
        const Cost start = now();
        work();
        return now() - start;
    }
    Cost operator+(const Cost& other) const {
        return {real + other.real, thisThread + other.thisThread, allThreads + other.allThreads};
    }
    Cost operator-(const Cost& other) const {
        return {real - other.real, thisThread - other.thisThread, allThreads - other.allThreads};
    }

private:
    static Cost now() { return {read(CLOCK_MONOTONIC), read(CLOCK_THREAD_CPUTIME_ID), read(CLOCK_PROCESS_CPUTIME_ID)}; }
    static double read(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }
};

inline double percentile(std::vector<Cost> costs, double Cost::*clock, std::size_t percent) {
    engine::require(!costs.empty(), "no frame was measured");
    std::ranges::sort(costs, {}, clock);
    return costs[(costs.size() - 1) * percent / 100].*clock;
}

/// The tests draw without software GL's rasteriser threads, which the game has: its frames are measured with them, one
/// a core, unless the caller chose otherwise. First among the bases, since it must come before any GL context.
struct RasterisersOnEveryCore {
    RasterisersOnEveryCore() {
        setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
    }
};

class BusyShop : private RasterisersOnEveryCore, public support::GameRig {
public:
    static constexpr engine::Size kPixels{1136, 640};

    BusyShop() {
        device.deviceInfo.pixels = kPixels;
        device.paths.documents = saves_;
        std::filesystem::create_directory(saves_);
        device.plugins().install(speakers_);
        upgradeEverything();
    }
    ~BusyShop() override {
        quit();
        std::filesystem::remove_all(saves_);
    }

    std::function<void()> onStep = [this] { runtime().step(); };

    /// Every pixel, until the last one is there: as a frame that changed throughout is drawn, or with
    /// BUNWICK_FULL_FRAMES=1 without any saving.
    void render() {
        support::Offscreen& offscreen = support::Offscreen::shared();
        isSaving_ ? offscreen.renderAll(runtime(), kPixels) : offscreen.renderWhole(runtime(), kPixels);
    }

protected:
    /// As the game has them: BUNWICK_FULL_FRAMES, unless empty or 0, turns them off.
    const bool isSaving_ = [] {
        const std::string_view full = std::getenv("BUNWICK_FULL_FRAMES") ? std::getenv("BUNWICK_FULL_FRAMES") : "";
        return full.empty() || full == "0";
    }();

private:
    void takeStep() override {
        onStep();
        // What a sound card would have played meanwhile, so that the music has to be decoded further.
        speakers_->render(engine::OpenAlOutput::kLoopbackRate / engine::kStepsPerSecond);
    }

    void upgradeEverything() {
        using namespace game;
        const GameContext& shop = context();
        for (const auto& [kind, name] : kUpgradableKindNames) {
            while (!shop.upgradables[kind].isMaxed()) shop.products.buyProduct({.name = std::string(name)});
        }
        shop.experienceManager.increaseExp(shop.experienceManager.getExperienceForLevel(30));
        for (const StyleSlot slot : kStyleSlots) shop.gameManager.saveStyle({slot, 2});
        for (const Boost boost : {Boost::kSocialMedia, Boost::kTargetedCampaign}) {
            shop.credits.setCredits(infoOf(boost).credit, 1);
        }
    }

    const std::string saves_ =
        std::filesystem::read_symlink("/proc/self/exe").concat("-saves-" + std::to_string(getpid()));
    const std::shared_ptr<engine::OpenAlOutput> speakers_ =
        std::make_shared<engine::OpenAlOutput>(engine::OpenAlOutput::Target::kLoopback);
};

}  // namespace bench
