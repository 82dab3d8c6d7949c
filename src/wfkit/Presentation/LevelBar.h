/// A player's level, and beside it a bar whose fill slides under a mask. Requests that arrive during a step wait their
/// turn, so "fill up, level up, fill to 40" can be asked for in one go. `WFStyle::newLevelBar` makes one.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Presentation/SoundInfo.h"
#include "wfkit/Presentation/StyleSheets.h"
#include "wfkit/Presentation/WFText.h"

namespace wfkit {

class WFAudio;

struct LevelBarParams {
    StyleRef<LevelBarStyle> style = 1;
    std::string levelStringFormat = "LEVEL %02d";
    int initialLevel = 1;
    double initialPercent = 0;
    /// The screen's centre when absent.
    std::optional<double> x, y;
    /// From the right end of the label to the left side of the background.
    double xOffset = 5;
    double yOffset = -3;
    /// The fill's x, from the background's centre, at 0 and at 100 percent.
    double minX = 0;
    double maxX = 0;
    StyleSheetRef styleSheet;
};

class LevelBar : public engine::Group, public TimerControls, public ImprovedTransitionControls {
public:
    struct Parts {
        std::shared_ptr<ShadowText> label;
        std::shared_ptr<engine::DisplayObject> background, fill;
        engine::Mask mask;
    };
    struct Step {
        double percent = 0;
        /// Is called in place of the next request, which then waits for the end of a step without one.
        std::function<void()> callback;
        /// Plays while the fill moves.
        std::optional<SoundInfo> sound;
        double soundVolume = 1;
        bool notAnimated = false;
        /// For each percentage point gained. A fall takes one frame.
        engine::Millis timeFactor = 12ms;
        std::function<void()> onStart;
    };
    struct LevelUp {
        int level = 1;
        std::function<void()> callback;
        /// Plays when the level changes.
        std::optional<SoundInfo> sound;
        double soundVolume = 1;
        /// Plays while the bar fills.
        std::optional<SoundInfo> barSound;
        double barSoundVolume = 1;
        std::function<void()> onStart;
    };

    LevelBar(const CoreContext& context, WFAudio& audio, const Parts& parts, const LevelBarParams& params);

    void setPercentComplete(const Step& step);
    /// Fills the bar, shows the level and empties the bar.
    void levelUp(const LevelUp& request);
    std::string levelString(int level) const;
    void setLevelString(int level) { levelTextLabel_.setText(levelString(level)); }

    void addCallbackToActionBuffer(std::function<void()> request) { actionBuffer_.push_back(std::move(request)); }
    /// Takes out the oldest request; empty when there is none.
    std::function<void()> getCallbackFromActionBuffer();

    void pause();
    void resume();
    /// A step under way never ends, so the bar takes no more requests.
    void stop();
    void stopAllSounds();

    const ShadowText& levelTextLabel() const { return levelTextLabel_; }
    const DisplayObject& fill() const { return fill_; }
    /// Where the latest step leads.
    double currentPercent() const { return currentPercent_; }
    bool isBusy() const { return isBusy_; }

    /// Those of the first label and the background, so that neither the sliding fill nor a longer level moves the bar.
    std::optional<engine::Bounds> localBounds() const override { return bounds_; }

private:
    double fillXAt(double percent) const { return minX_ + percent / 100 * (maxX_ - minX_); }
    void complete(const Step& step);

    WFTransitionImproved& tweens_;
    WFAudio& audio_;
    std::string levelStringFormat_;
    double minX_, maxX_;
    ShadowText& levelTextLabel_;
    DisplayObject& fill_;
    engine::Bounds bounds_;
    double currentPercent_;
    bool isBusy_ = false;
    std::deque<std::function<void()>> actionBuffer_;
    /// Each one that a step has played.
    std::vector<SoundInfo> sounds_;
};

}  // namespace wfkit
