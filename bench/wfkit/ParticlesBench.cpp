/// A fountain whose particles fade, spin, fall and bounce through two FX fields. It is in its steady state, so every
/// frame also makes and removes a hundred-and-twentieth of them. The aim: at most 2 ms a frame for 10,000, and time in
/// proportion to their number.
#include <benchmark/benchmark.h>

#include "engine/display/Screen.h"
#include "engine/render/Canvas.h"
#include "support/engine/TestPictures.h"
#include "wfkit/Core/WFCore.h"
#include "wfkit/Particles/WFParticles.h"

namespace {

using namespace wfkit;

constexpr engine::Seconds kLifeTime = 2s;

class Fountain : public support::Rig {
public:
    explicit Fountain(double count) {
        support::addPicture(device, "drop.png", 8, 8, [](int, int) { return engine::kWhite; });
        particles.createParticleType("drop", ParticleProperties{.imagePath = {"drop.png"},
                                                                .colorChange = {-100, -40, 0},
                                                                .lifeTime = kLifeTime,
                                                                .emissionShape = EmissionShape::kDisc,
                                                                .emissionRadius = 20,
                                                                .velocityStart = 150,
                                                                .velocityVariation = 100,
                                                                .directionVariation = 120,
                                                                .weight = 0.2,
                                                                .rotationChange = 90,
                                                                .fadeOutSpeed = -0.3,
                                                                .scaleInSpeed = 0.2,
                                                                .bounceX = true,
                                                                .bounceY = true});
        particles.createFXField("well", {.x = 170, .y = 150, .strength = 0.1, .radius = 150});
        particles.createFXField("wind",
                                {.mode = FXFieldMode::kSteer, .x = 310, .y = 150, .strength = 9, .radius = 150});
        particles.getFXField("wind")->rotation = 90;
        particles.createEmitter("spout", {.x = 240, .y = 260});
        particles.attachParticleType("spout", "drop", {.emissionRate = count / kLifeTime.count(), .duration = 1000h});
        particles.startEmitter("spout");
        particles.startAutoUpdate();
        // Long enough for the slots and the memory to be as mixed as they get.
        advance(5 * kLifeTime);
    }

    WFCore core{runtime(), CoreConfig{}};
    WFParticles particles{core.context()};
};

void update(benchmark::State& state) {
    Fountain fountain(static_cast<double>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) fountain.step();
    state.counters["particles"] = fountain.particles.countParticles();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(update)->Arg(2'500)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Complexity();

/// With everything up to the finished vertices.
void updateAndRecord(benchmark::State& state) {
    Fountain fountain(10'000);
    engine::Canvas canvas;
    for ([[maybe_unused]] auto _ : state) {
        fountain.step();
        benchmark::DoNotOptimize(canvas.record(fountain.runtime(), fountain.device.info().pixels).quads.size());
    }
}
BENCHMARK(updateAndRecord)->Unit(benchmark::kMillisecond);

}  // namespace
