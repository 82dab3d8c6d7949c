/// The balloons of the between-days scene: three introductions, and a notice for each boost. Each is due until the
/// popup that shows it has written true under its key in the settings.
#pragma once

#include <optional>
#include <string>

#include "game/Configs/Boosts.h"

namespace wfkit {
class WFSettings;
}

namespace game {

/// Positions are offsets from the centre of the screen.
struct TutorialRecord {
    std::string key;
    std::string message;
    double balloonXPosition = 0;
    double balloonYPosition = -30;
    /// No arrow when absent.
    std::optional<double> arrowXposition;
    /// The arrow hangs below the balloon and points down.
    bool flipArrow = false;
    /// The tab, from 1, to show first.
    std::optional<int> changeToTabIndex;
};

class TutorialManager {
public:
    explicit TutorialManager(wfkit::WFSettings& settings) : settings_(settings) {}

    /// For the day about to be played.
    std::optional<TutorialRecord> getTutorialForDay(int day) const;
    /// Whether the boost is unlocked yet is for the caller to know.
    std::optional<TutorialRecord> getTutorialForBoost(Boost boost) const;
    /// Makes every balloon due again.
    void reset();

private:
    std::optional<TutorialRecord> ifDue(TutorialRecord record) const;

    wfkit::WFSettings& settings_;
};

}  // namespace game
