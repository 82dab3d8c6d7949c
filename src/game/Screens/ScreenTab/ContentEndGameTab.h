/// The results of the day just played. Building it pays a doubled profit and reports the day. A second later the day's
/// experience is added; however and whenever the player leaves, that and the levels it reaches are paid exactly once.
#pragma once

#include <optional>

#include "game/Managers/ExperienceManager.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenTab/TabContent.h"

namespace game {

class CellStatusInfo;

/// The sales weighted by the satisfaction, at least 1, and the bonus.
int experienceForDay(const EndGameParams& results);

class ContentEndGameTab final : public TabContent {
public:
    ContentEndGameTab(const GameContext& context, const TabParams& tabParams, const EndGameParams& results);

private:
    void onStart() override;
    void onStop() override;

    bool doublesProfit() const { return results_.doubledProfit && results_.totalProfit > 0; }
    void payProfitAgain();
    void reportDay();
    void stampProfit();
    /// Adds it at the first call.
    const ExperienceUpdate& addExperience();
    void payWhatIsOwed();

    const EndGameParams results_;
    const int dayExperience_;
    CellStatusInfo& resultsRow_;
    std::optional<ExperienceUpdate> gain_;
};

}  // namespace game
