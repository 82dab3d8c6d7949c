/// The frames of the busiest day. The aim: at most 0.5 ms outside the GL driver at the median and 2 ms at the 99th
/// percentile, at most 30 draw calls, and a whole frame at most 3 times as dear as three full-screen blended layers.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "BusyShop.h"
#include "engine/render/Canvas.h"
#include "engine/render/Covers.h"
#include "engine/render/Damage.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"
#include "game/Utils/PopupRequest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"

namespace bench {
namespace {

using namespace game;

/// The yardstick: a translucent picture laid over the screen three times, in plain GL and without our renderer.
class ThreeLayers {
public:
    ThreeLayers() {
        attach(GL_VERTEX_SHADER, R"(attribute vec2 corner; varying vec2 texel;
            void main() { texel = corner; gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0); })");
        attach(GL_FRAGMENT_SHADER, R"(precision highp float; uniform sampler2D picture; varying vec2 texel;
            void main() { gl_FragColor = texture2D(picture, texel); })");
        glBindAttribLocation(program_, 0, "corner");
        glLinkProgram(program_);

        constexpr int kSide = 1024;
        glGenTextures(1, &picture_);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     std::vector<GLubyte>(kSide * kSide * 4, 128).data());
    }
    ThreeLayers(const ThreeLayers&) = delete;
    ThreeLayers& operator=(const ThreeLayers&) = delete;
    ~ThreeLayers() {
        glDeleteTextures(1, &picture_);
        glDeleteProgram(program_);
    }

    /// On the surface that the game was last drawn on.
    void render() const {
        static constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
        glClear(GL_COLOR_BUFFER_BIT);
        for (int layer = 0; layer < 3; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    }

private:
    void attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }

    GLuint program_ = glCreateProgram();
    GLuint picture_ = 0;
};

class Day : public BusyShop {
public:
    /// Or, when it is over, on the upgrades tab.
    explicit Day(bool isStarted = true) {
        support::MenuPlayer menus(*this);
        menus.startDay();
        if (!isStarted) {
            player.playDay();
            menus.goTo(Tab::kUpgrades);
        }
        render();
    }

    support::Player player{*this, {.pace = 400ms}};

    /// From now on, of every frame that `counts`.
    void measure(std::function<bool()> counts) {
        onStep = [this, counts = std::move(counts), layers = std::make_shared<ThreeLayers>()] {
            const Cost step = Cost::of([this] { runtime().step(); });
            if (counts()) measureFrame(step, *layers);
        };
    }

    void report(benchmark::State& state) {
        state.counters["frames"] = static_cast<double>(own_.size());
        state.counters["ownMedian_ms"] = percentile(own_, &Cost::thisThread, 50);
        state.counters["own99th_ms"] = percentile(own_, &Cost::thisThread, 99);
        state.counters["mostDrawCalls"] = static_cast<double>(mostDrawCalls_);
        state.counters["damageMedian_ms"] = percentile(damage_, &Cost::thisThread, 50);
        state.counters["damage99th_ms"] = percentile(damage_, &Cost::thisThread, 99);
        state.counters["whole_ms"] = percentile(whole_, &Cost::real, 50);
        state.counters["layers_ms"] = percentile(layers_, &Cost::real, 50);
        state.counters["ratio"] = state.counters["whole_ms"] / state.counters["layers_ms"];
        state.counters["cpuRatio"] =
            percentile(whole_, &Cost::allThreads, 50) / percentile(layers_, &Cost::allThreads, 50);
        state.counters["quadsDrawn"] = median(drawn_, &engine::RenderStats::quads);
        state.counters["quadsHidden"] = median(drawn_, &engine::RenderStats::hiddenQuads);
        state.counters["pixelsHidden"] = median(drawn_, &engine::RenderStats::hiddenPixels);
    }

private:
    /// Filling pixels takes so much longer than all else that only some frames go to GL.
    static constexpr std::size_t kRenderEvery = 10;

    void measureFrame(const Cost& step, const ThreeLayers& layers) {
        engine::DrawList* list = nullptr;
        own_.push_back(step + Cost::of([&] {
                           list = &canvas_.record(runtime(), kPixels);
                           if (isSaving_) engine::hideCovered(*list);
                       }));
        mostDrawCalls_ = std::max(mostDrawCalls_, list->runs.size());
        damage_.push_back(Cost::of([&] { damageOf_.compare(*list, canvas_.glyphs().generation(), kPixels); }));
        if (own_.size() % kRenderEvery != 0) return;
        whole_.push_back(step + Cost::of([this] { render(); }));
        drawn_.push_back(support::Offscreen::shared().stats());
        layers_.push_back(Cost::of([&] { layers.render(); }));
    }

    template <class T>
    static double median(std::vector<engine::RenderStats> frames, T engine::RenderStats::*field) {
        std::ranges::sort(frames, {}, field);
        const std::size_t middle = frames.size() / 2;
        return static_cast<double>(frames[middle].*field);
    }

    engine::Canvas canvas_;
    /// Finding what changed since the frame before.
    engine::Damage damageOf_;
    std::vector<Cost> own_, whole_, layers_, damage_;
    std::vector<engine::RenderStats> drawn_;
    std::size_t mostDrawCalls_ = 0;
};

/// Only the frames with three customers waiting and three patties smoking, while the player leafs through the tabs.
void threeCustomersAndSmoke(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Day day;
        const std::vector<GrillSlot*> slots = day.player.counter().grillSlots();
        for (const GrillSlot* slot : slots) {
            day.player.take(ProductType::kMeatType1, *slot);
            // For the tray's hand to come home.
            day.advance(1s);
        }
        const auto smokes = [](const GrillSlot* slot) {
            return slot->meat() && slot->meat()->state() == MeatState::kMeatStateBurnt;
        };
        day.measure([&] {
            return day.player.isAtWork() && day.player.waitingCustomers().size() == 3 &&
                   std::ranges::count_if(slots, smokes) == 3;
        });
        for (std::size_t turn = 0; day.player.isAtWork(); ++turn) {
            day.player.selectTab(kCategories[turn % std::size(kCategories)]);
            day.advance(2s);
        }
        day.report(state);
    }
}
BENCHMARK(threeCustomersAndSmoke)->Iterations(1)->Unit(benchmark::kSecond);

/// Every frame of a day of quick work: drags, restocking, payments and all.
void playedThrough(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Day day;
        day.measure([&] { return day.player.isAtWork(); });
        day.player.playDay();
        day.report(state);
    }
}
BENCHMARK(playedThrough)->Iterations(1)->Unit(benchmark::kSecond);

/// Paused with customers waiting: the day lies under the popup's background.
void paused(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Day day;
        day.player.playUntil([&] { return day.player.waitingCustomers().size() == 3; });
        day.player.pause();
        day.measure([] { return true; });
        day.advance(20s);
        day.report(state);
    }
}
BENCHMARK(paused)->Iterations(1)->Unit(benchmark::kSecond);

/// The shop's popup over the upgrades tab.
void underTheShop(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Day day(false);
        day.context().notifications.notify(showPopupNotification, PopupRequest{});
        support::MenuPlayer(day).waitForScreen();
        day.measure([] { return true; });
        day.advance(20s);
        day.report(state);
    }
}
BENCHMARK(underTheShop)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
