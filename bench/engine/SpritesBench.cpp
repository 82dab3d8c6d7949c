/// 5,000 moving 32 x 32 sprites of one sheet. The aim: at most 2 draw calls, at most 0.5 ms a frame outside the GL
/// driver, and no allocation in a steady frame.
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/Damage.h"
#include "support/engine/Offscreen.h"
#include "support/engine/TestPictures.h"

namespace {

using namespace engine;

constexpr int kSprites = 5000;
constexpr int kFrames = 8;
constexpr double kSide = 32;

thread_local std::size_t allocations = 0;

class Swarm : public support::Rig {
public:
    Swarm() {
        addPicture(device, "swarm-ipad.png", 64 * kFrames, 64, [](int x, int y) {
            const int red = x / 2;
            return Color::fromBytes(red, 4 * y, 99);
        });
        SheetLayout layout;
        for (int frame = 0; frame < kFrames; ++frame) layout.frames.push_back({frame * kSide, 0, kSide, kSide});
        const auto sheet = runtime().textures().loadSheet("swarm.png", layout);

        Random& random = runtime().random();
        for (int i = 0; i < kSprites; ++i) {
            auto& sprite = stage().add<Sprite>(sheet, std::vector<Sequence>{{"still", {1 + i % kFrames}}});
            sprite.setPosition(runtime().screen().visible.pointAt({random.real(), random.real()}));
            movers_.push_back({&sprite, {random.real(-2, 2), random.real(-2, 2)}});
        }
        runtime().events().on(kEnterFrame, Lifetime::forever(), [this] { move(); });
    }

private:
    struct Mover {
        Sprite* sprite;
        Vec2 velocity;
    };

    /// They bounce off the screen's edges, so none is ever culled.
    void move() {
        const Bounds screen = runtime().screen().visible;
        for (auto& [sprite, velocity] : movers_) {
            sprite->translate(velocity);
            if (sprite->x < screen.xMin || sprite->x > screen.xMax) velocity.x = -velocity.x;
            if (sprite->y < screen.yMin || sprite->y > screen.yMax) velocity.y = -velocity.y;
        }
    }

    std::vector<Mover> movers_;
};

/// The step and everything up to the finished vertices, and what changed since the frame before. What is left of a
/// frame is some twenty GL calls.
void ownWork(benchmark::State& state) {
    Swarm swarm;
    Canvas canvas;
    Damage damage;
    const auto frame = [&] {
        swarm.step();
        const Size pixels = swarm.device.info().pixels;
        const DrawList& list = canvas.record(swarm.runtime(), pixels);
        damage.compare(list, canvas.glyphs().generation(), pixels);
        return list.quads.size();
    };
    // What changed is found against the frame before, so two frames fill the lists.
    frame();
    const std::size_t quads = frame();
    const std::size_t before = allocations;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(frame());
    const std::size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(ownWork)->Unit(benchmark::kMillisecond);

/// With the driver, until the last pixel is drawn.
void wholeFrame(benchmark::State& state) {
    Swarm swarm;
    auto& offscreen = support::Offscreen::shared();
    offscreen.render(swarm.runtime(), swarm.device.info().pixels);
    for ([[maybe_unused]] auto _ : state) {
        swarm.step();
        offscreen.render(swarm.runtime(), swarm.device.info().pixels);
    }
    state.counters["drawCalls"] = offscreen.stats().drawCalls;
}
BENCHMARK(wholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Not inlined, or the compiler takes the `free` below for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
