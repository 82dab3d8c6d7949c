/// The top of the results tab and of the records tab: level, medal, standing and experience bar. While the bar plays a
/// gain it celebrates and pays each level that the bar reaches, and afterwards offers to share the standing.
#pragma once

#include <functional>
#include <optional>

#include "game/Screens/ScreenTab/LevelEffects.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

class LevelInfoDisplay final : public engine::Group, public wfkit::WFGameObject {
public:
    /// Pays a level's reward and gives the diamonds to show for it, or nothing when there is nothing to celebrate.
    using RewardPayer = std::function<std::optional<int>(int level)>;

    /// Takes its place in a tab by itself. With `levelExperience` it shows that gain, and otherwise the total. Without
    /// `payReward` a level's reward is paid unless it has been already.
    explicit LevelInfoDisplay(const GameContext& context, std::optional<int> levelExperience = std::nullopt,
                              RewardPayer payReward = {});

private:
    void onStart() override;

    void reachLevel(int level);
    void updateStatus(int level);
    void showReward(int diamonds);
    void showShareButton();
    void share();

    const GameContext& context_;
    const std::optional<int> levelExperience_;
    const RewardPayer payReward_;
    int level_;
    /// The number of the standing that is shown, or on its way.
    int statusIndex_;
    engine::Handle<Medal> medal_;
    engine::Handle<wfkit::ShadowText> levelLabel_, statusLabel_;
    engine::Handle<engine::DisplayObject> shareButton_;
};

}  // namespace game
