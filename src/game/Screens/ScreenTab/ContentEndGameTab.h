/// The results of the day just played. Building it pays a doubled profit and reports the day. A second later the day's
/// experience is added; however and whenever the player leaves, that and the levels it reaches are paid exactly once.
/// It pays what the day left owed (`GameManager::owed`), so that whatever a crash keeps it from paying is paid at the
/// next start instead, and nothing twice.
#pragma once

#include <map>
#include <optional>

#include "game/Managers/ExperienceManager.h"
#include "game/Screens/ScreenGame/EndGameParams.h"
#include "game/Screens/ScreenTab/TabContent.h"

namespace game {

class CellStatusInfo;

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
    /// For the level display: the diamonds of a level that was paid before the bar reached it are still shown.
    std::optional<int> payOrRecall(int level);

    const EndGameParams results_;
    const int dayExperience_;
    CellStatusInfo& resultsRow_;
    std::optional<ExperienceUpdate> gain_;
    /// Diamonds by level, paid while the application went away and not yet shown.
    std::map<int, int> paidUnseen_;
};

}  // namespace game
