/// The player's level and medal in the corner of the between-days scene. It follows the level also while it is hidden.
#pragma once

#include "game/Screens/ScreenTab/LevelEffects.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

class LevelBadge final : public engine::Group, public wfkit::WFGameObject {
public:
    explicit LevelBadge(const GameContext& context);

    const wfkit::ShadowText& number() const { return *number_; }

private:
    void onStart() override;
    void showLevel(int level);

    int level_;
    engine::Handle<wfkit::ShadowText> number_;
    engine::Handle<Medal> medal_;
};

}  // namespace game
