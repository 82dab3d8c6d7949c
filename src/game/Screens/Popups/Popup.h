/// What the popups share: a panel that springs open over a backdrop which swallows every touch, and shrinks away again.
/// The stack's touch is locked while it moves. Its origin is the centre of the screen, and it follows no pause.
#pragma once

#include <functional>

#include "game/GameContext.h"
#include "game/Utils/Background.h"
#include "wfkit/Presentation/Content.h"

namespace game {

class Popup : public wfkit::Content {
public:
    /// From the start of the opening to the start of the closing.
    bool isActive() const { return active_; }
    /// Closes it, once; `onComplete` runs when it has left the stack.
    void finish(std::function<void()> onComplete = {});

protected:
    Popup(wfkit::WFContentStack& contentStack, const GameContext& context);

    /// Dims the scene.
    engine::DisplayObject& backdrop() const { return backdrop_; }
    engine::Group& panel() const { return contentGroup_; }
    /// Tints the scene's background, if there is one, until the popup closes.
    void tint(engine::Handle<Background> background, BackgroundColor color);
    /// The closing begins.
    virtual void onFinish() {}

    const GameContext& context_;

private:
    void onStart() override;
    void onStop() override { active_ = false; }

    engine::DisplayObject& backdrop_;
    engine::Group& contentGroup_;
    engine::Handle<Background> background_;
    BackgroundColor initialBackgroundColor_{};
    bool active_ = false;
};

}  // namespace game
