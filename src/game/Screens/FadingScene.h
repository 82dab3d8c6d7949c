/// What every scene of the game is: its content, under a content stack for popups and fades. A scene builds into
/// `content()`, ends its constructor with `fadeIn()`, and leaves through `fadeOutTo`.
#pragma once

#include <string_view>

#include "engine/scene/Scenes.h"
#include "game/GameContext.h"
#include "wfkit/Presentation/WFContentStack.h"

namespace game {

class FadingScene : public engine::Scene {
public:
    static constexpr engine::Millis kFadeTime = 400ms;

    engine::Group& content() const { return content_; }
    /// Started already.
    wfkit::WFContentStack& contentStack() const { return contentStack_; }

protected:
    explicit FadingScene(const GameContext& context);

    /// Starts black and clears, above whatever is on the stack by then.
    void fadeIn();
    /// Darkens, then goes to the scene at `path`. A scene that is leaving already keeps its first destination.
    void fadeOutTo(std::string_view path, engine::Scenes::Params params = nullptr);
    /// Until the scene starts to leave. A box or an advertisement that is open above it keeps the key meanwhile.
    void listenToBackKey(std::function<void()> listener);
    bool isLeaving() const { return isLeaving_; }

    const GameContext& context_;

private:
    engine::Group& content_;
    wfkit::WFContentStack& contentStack_;
    bool isLeaving_ = false;
};

}  // namespace game
