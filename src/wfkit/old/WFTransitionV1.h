/// The first version of the tween module, "WFTransition-v1". From its loading on it lists every tween that the engine
/// starts, whoever asks for it, so that all can be cancelled at once. It has no pause and no resume.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/motion/Tweens.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/TweenRegistry.h"

namespace wfkit {

class WFTransitionV1 {
public:
    /// Whether `cancelAll` reaches a tween.
    enum class Listed { kYes, kNo };

    explicit WFTransitionV1(const CoreContext& context);

    engine::Tween to(engine::DisplayObject& target, engine::TweenParams params, Listed add = Listed::kYes);
    engine::Tween from(engine::DisplayObject& target, engine::TweenParams params, Listed add = Listed::kYes);
    /// Fades `source` out and `destination` in, from nothing, as one tween.
    engine::Tween dissolve(engine::DisplayObject& source, engine::DisplayObject& destination, engine::Millis duration,
                           engine::Millis delay = {}, Listed add = Listed::kYes);
    /// The tweens that `onCancel` listeners start run on.
    void cancelAll();

private:
    engine::Tween settleNewest(engine::Tween tween, Listed add);

    engine::Tweens& tweens_;
    std::vector<engine::Tween> listed_;
    engine::Subscription creations_;
};

/// The mix-in that gives an object a registry of tweens that it has started itself.
class TransitionControlsV1 : private TweenRegistry<engine::Tween> {
public:
    /// Gives the number, from 1, that the tween goes by.
    std::string startTransition(engine::Tween handle) { return adoptTween(std::move(handle), {}); }
    /// Cancels the tween that had this id, and gives the id.
    std::string startTransition(std::string_view id, engine::Tween handle) { return adoptTween(std::move(handle), id); }

    using TweenRegistry::cancelAllTransitions;
    using TweenRegistry::cancelTransition;
};

}  // namespace wfkit
