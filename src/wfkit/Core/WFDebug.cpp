/*
 * Draws a small overlay of frame rate and memory, and switches the drawing mode by key. On each
 * frame the overlay saves how long the frame took, and at every update interval it turns the saved
 * times into text and colours. The key handler works apart from it and changes only the draw mode
 * in the runtime's diagnostics.
 */
#include "wfkit/Core/WFDebug.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Diagnostics.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/Input.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Core/WFTimer.h"

namespace wfkit {

using engine::DrawMode;
using engine::Text;

namespace {

constexpr double kWidth = 110;
constexpr double kLineHeight = 14;
constexpr double kGap = 2;

/// `hue` is in turns.
engine::Color fromHsv(double hue, double saturation, double value) {
    // Each channel is the same curve, shifted by its sector. At hue 0 red has k = 5 and gets the
    // full value, while green (k = 3) and blue (k = 1) drop to value * (1 - saturation). At hue
    // 1/3 green has k = 5 instead.
    const auto channel = [&](double sector) {
        const double k = std::fmod(sector + hue * 6, 6);
        return value * (1 - saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

int framesPerSecond(double frameMillis) {
    // Two steps can share a clock reading, and the clock's rounding must not turn 60 into 59.
    constexpr double kShortestFrame = 1;
    constexpr double kRoundingSlack = 0.01;
    // The cast cuts off the fraction: 16.667 ms gives 59.9988, which the slack lifts over 60. A
    // time of 0 counts as 1 ms, so the highest rate is 1000.
    return static_cast<int>(1000 / std::max(frameMillis, kShortestFrame) + kRoundingSlack);
}

class FpsOverlay final : public engine::Group {
public:
    FpsOverlay(const CoreContext& context, const FpsOptions& options)
        : Group(context.runtime), options_(options), previousFrame_(runtime().wallClock()) {
        setPosition({context.screen.centerX, context.screen.screenTop});
        auto& background = add<engine::Rect>(engine::Size{kWidth, kLineHeight * (options.showMemoryUsage ? 3 : 2)});
        background.anchorY = 0;
        background.fillColor = engine::Color::gray(0.1, 0.8);

        textureMemory_ = addText(1, 12);
        addRateLine();
        if (options.showMemoryUsage) heapMemory_ = addText(3, 12);

        // Comes after the texts are made, because `sampleFrame` writes to `textureMemory_` without
        // testing it.
        runtime().events().on(engine::kEnterFrame, *this, [this] { sampleFrame(); });
        context.timer.performWithDelay(*this, 200ms, [this] { toFront(); });
    }

private:
    Text& addText(int line, double fontSize, std::string content = {}) {
        auto& text =
            add<Text>(engine::TextOptions{.text = std::move(content), .font = "helvetica", .fontSize = fontSize});
        // Lines count from 1 and sit in the middle of their rows: 7, 21 and 35.
        text.y = (line - 0.5) * kLineHeight;
        return text;
    }

    /// From right to left: the caption, the numbers, the squares.
    void addRateLine() {
        Text& caption = addText(2, 7, options_.showFrameTimeAsFPS ? "fps (cur/min/avg)" : "ms (cur/max/avg)");
        caption.anchorX = 1;
        caption.x = kWidth / 2;
        double right = caption.x - caption.width() - kGap;
        if (options_.textualDisplay) {
            // The placeholder gives the text a width now, and the squares are placed by that
            // width. Later numbers do not move them.
            numbers_ = addText(2, 12, "00/00/00");
            numbers_->anchorX = 1;
            numbers_->x = right;
            right -= numbers_->width() + kGap;
        }
        if (!options_.coloredDisplay) return;
        // Filled from the last to the first, so that from left to right the squares have the order
        // of the numbers: current, worst, average.
        for (auto square = squares_.rbegin(); square != squares_.rend(); ++square, right -= kLineHeight + kGap) {
            *square = add<engine::Rect>(engine::Size{kLineHeight, kLineHeight});
            (*square)->setPosition({right - kLineHeight / 2, caption.y});
        }
    }

    void sampleFrame() {
        const double now = runtime().wallClock();
        // In milliseconds. A wall clock that was set back would give a negative time, which counts
        // as 0.
        frameMillis_.push_back(std::max(0.0, (now - std::exchange(previousFrame_, now)) * 1000));
        // The newest time is at the back. At least one stays, so the average has something to
        // divide by.
        if (std::ssize(frameMillis_) > std::max(options_.maxSavedTimes, 1)) frameMillis_.pop_front();
        // The count is tested before it grows, so the first frame already updates the display;
        // with an interval of 5 the next are the sixth and the eleventh. An interval below 1
        // counts as 1.
        if (frameCount_++ % std::max(options_.updateInterval, 1) != 0) return;

        updateRateDisplay();
        // Rounded up to a hundredth of a million bytes: 1,234,567 bytes become 124 hundredths,
        // shown as 1.24.
        const double hundredths = std::ceil(static_cast<double>(runtime().diagnostics().textureBytes) / 10'000);
        textureMemory_->setText(fmt::format("Tex: {:.2f} MB", hundredths / 100));
        updateScriptMemoryDisplay();
    }

    void updateRateDisplay() {
        // The average is of times, not of rates: frames of 10 and 30 ms average 20 ms, which shows
        // as 50 fps. The longest time likewise gives the lowest rate.
        const double average = std::reduce(frameMillis_.begin(), frameMillis_.end()) / std::ssize(frameMillis_);
        const std::array times{frameMillis_.back(), std::ranges::max(frameMillis_), average};
        std::array<long long, 3> shown{};
        for (std::size_t i = 0; i < times.size(); ++i) {
            const int rate = framesPerSecond(times[i]);
            shown[i] = options_.showFrameTimeAsFPS ? rate : static_cast<long long>(times[i]);
            // The hue runs from red at rate 0 over yellow at half of `kStepsPerSecond` to green at
            // the full rate. The colour follows the rate even when the numbers show milliseconds.
            if (squares_[i]) squares_[i]->fillColor = fromHsv(rate / 3.0 / engine::kStepsPerSecond, 0.9, 0.9);
        }
        if (numbers_) numbers_->setText(fmt::format("{}", fmt::join(shown, "/")));
    }

    void updateScriptMemoryDisplay() {
        if (!heapMemory_) return;
        // In units of 1024 bytes.
        heapMemory_->setText(fmt::format("Mem: {:g}", static_cast<double>(engine::heapBytesInUse()) / 1024));
    }

    const FpsOptions options_;
    engine::Handle<Text> textureMemory_, numbers_, heapMemory_;
    std::array<engine::Handle<engine::Rect>, 3> squares_;
    std::deque<double> frameMillis_;
    double previousFrame_;
    std::int64_t frameCount_ = 0;
};

}  // namespace

engine::Group& WFDebug::showFPS(const FpsOptions& options) {
    if (!overlay_) overlay_ = context_.runtime.overlayLayer().add<FpsOverlay>(context_, options);
    return *overlay_;
}

void WFDebug::addDebugToggles(const DebugToggleKeys& keys) {
    if (!context_.configWF.debug || toggles_) return;
    const bool android = context_.platform.android;
    const std::string wireframe = keys.wireframe.value_or(android ? "volumeUp" : "v");
    const std::string hybrid = keys.physicsHybrid.value_or(android ? "volumeDown" : "n");

    toggles_ = context_.runtime.events().on(engine::kKey, [this, wireframe, hybrid](const engine::KeyEvent& key) {
        // Acts on release, so holding a key down switches once.
        if (key.phase != engine::KeyEvent::Phase::kUp) return false;
        if (key.keyName != wireframe && key.keyName != hybrid) return false;
        const DrawMode toggled = key.keyName == wireframe ? DrawMode::kWireframe : DrawMode::kHybrid;
        DrawMode& mode = context_.runtime.diagnostics().drawMode;
        // The same key again returns to normal drawing, while the other key goes straight to its
        // own mode.
        mode = mode == toggled ? DrawMode::kNormal : toggled;
        return true;
    });
}

}  // namespace wfkit
