/// What the level badge and the level display both do when the player reaches a level: swap a text, and swap the medal.
#pragma once

#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "wfkit/Core/WFTransition.h"

namespace wfkit {
class ShadowText;
}

namespace game {

struct GameContext;

struct TextSwap {
    std::string text;
    engine::Millis delay{};
    /// Runs at the moment the text changes.
    std::function<void()> onSwap;
};

/// The label swells and fades, and comes back with its new text. The tweens are `owner`'s.
void swapText(wfkit::WFTransition& owner, wfkit::ShadowText& label, TextSwap swap);

/// Starts with the medal of the player's level; empty below the first medal.
class Medal final : public engine::Group {
public:
    Medal(const GameContext& context, double scale);

    /// Stamps the level's medal on, unless that is the one shown.
    void update(int level);

private:
    /// Whether the medal has changed.
    bool show(int level);

    const GameContext& context_;
    const double scale_;
    std::string_view badge_;
    engine::Handle<engine::DisplayObject> image_;
};

}  // namespace game
