/// A button that is a skeletal animation: "pressing" and then "pressed" in a loop while a finger is on it, "releasing"
/// and then "released" afterwards. It moves only once it is started as a game object.
#pragma once

#include <optional>

#include "wfkit/Core/WFSkeleton.h"
#include "wfkit/WFWidget/ButtonLook.h"

namespace wfkit {

class ButtonBaseSkeleton : public ButtonLook, public WFGameObject {
public:
    struct Params {
        /// Gets an animation state "general" with the four animations, unless it has one.
        SkeletonConfig skeleton;
        ButtonActions action;
        /// Those given replace the look's own.
        ButtonGraphics graphics;
        /// For a look that is set outright.
        bool dontLoopPressed = false;
        bool dontLoopReleased = false;
        /// Of the touch area; a quarter of the skeleton's when absent.
        std::optional<double> width, height;
        LifecycleNotifications gameObjectNotifications;
    };

    ButtonBaseSkeleton(const Context& context, const Params& params);

    WFSkeleton& skeleton() const { return skeleton_; }

private:
    SkeletonConfig completed(SkeletonConfig given);
    LookChange orAnimation(const LookChange& given, const std::string& animation, bool loop);

    WFSkeleton& skeleton_;
};

using ButtonSkeleton = WithCore<ButtonBaseSkeleton>;

}  // namespace wfkit
