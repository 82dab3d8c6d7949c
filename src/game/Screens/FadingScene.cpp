/*
 * Switches scenes by pushing a ContentFade whose callbacks show or hide the content while the
 * overlay is opaque. Leaving is one way: fadeOutTo sets isLeaving_, nothing here clears it, and it
 * blocks both a second departure and a new back key listener.
 */
#include "game/Screens/FadingScene.h"

#include <limits>

#include "engine/Runtime.h"
#include "game/Screens/ContentFade/ContentFade.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"

namespace game {

FadingScene::FadingScene(const GameContext& context)
    : Scene(context.runtime),
      context_(context),
      content_(add<engine::Group>()),
      contentStack_(add<wfkit::WFContentStack>(context)) {
    contentStack_.gameObject_start();
}

void FadingScene::fadeIn() {
    // Hidden at once, because the overlay starts at alpha 0 and turns black only on the next step;
    // the content would flash up before that.
    content_.isVisible = false;
    contentStack_.pushContentAndStart<ContentFade>(
        context_, FadeParams{.fadeOutTime = kFadeTime, .onFadeIn = [this] { content_.isVisible = true; }});
}

void FadingScene::fadeOutTo(std::string_view path, engine::Scenes::Params params) {
    if (std::exchange(isLeaving_, true)) return;
    context_.backKey.removeBackKeyListener(*this);
    // The path is copied into a string, since the caller's view may be gone when the fade ends 400
    // ms later.
    const auto changeScene = [this, path = std::string(path), params = std::move(params)] {
        runtime().scenes().gotoScene(path, params);
    };
    // Without a fadeOutTime the overlay clears one step after it is dark, so the content has to be
    // hidden by then.
    contentStack_.pushContentAndStart<ContentFade>(
        context_,
        FadeParams{
            .fadeInTime = kFadeTime, .onFadeIn = [this] { content_.isVisible = false; }, .onFadeOut = changeScene});
}

void FadingScene::listenToBackKey(std::function<void()> listener) {
    constexpr int kBottom = std::numeric_limits<int>::max();
    // Removing first makes a second call replace the listener instead of adding another.
    context_.backKey.removeBackKeyListener(*this);
    if (!isLeaving_) context_.backKey.insertBackKeyListener(*this, std::move(listener), kBottom);
}

}  // namespace game
