/*
 * Maps the four button looks to animations of one skeleton. `completed` fills the gaps in the
 * caller's skeleton config, and `orAnimation` does the same for the graphics. A touch plays
 * "pressing" or "releasing" once, and the skeleton's `onStart` hook then queues the resting loop
 * behind it.
 */
#include "wfkit/WFWidget/ButtonSkeleton.h"

namespace wfkit {
namespace {

constexpr const char* kGeneralState = "general";
// A skeleton of 400 by 200 gets a touch area of 100 by 50.
constexpr double kTouchAreaShare = 0.25;

// Queues rather than sets, so the running animation finishes first. Other names, the resting ones
// included, queue nothing.
void queueRestingAnimation(WFSkeleton& skeleton, const std::string& started) {
    if (started == "pressing") skeleton.addAnimationByName("pressed", true);
    if (started == "releasing") skeleton.addAnimationByName("released", true);
}

}  // namespace

ButtonBaseSkeleton::ButtonBaseSkeleton(const Context& context, const Params& params)
    : ButtonLook(context.runtime),
      WFGameObject(context, params.gameObjectNotifications),
      skeleton_(add<WFSkeleton>(context, completed(params.skeleton))) {
    gameObject_insert(skeleton_);
    const ButtonGraphics& given = params.graphics;
    setGraphics({.pressing = orAnimation(given.pressing, "pressing", false),
                 .releasing = orAnimation(given.releasing, "releasing", false),
                 .pressed = orAnimation(given.pressed, "pressed", !params.dontLoopPressed),
                 .released = orAnimation(given.released, "released", !params.dontLoopReleased)});
    setActions(params.action);
    const SkeletonData& data = skeleton_.data();
    setTouchArea(params.width, params.height, {data.width * kTouchAreaShare, data.height * kTouchAreaShare});
}

// Runs while `skeleton_` is still being constructed, so it must not touch that member; the
// callback it stores may, since it is called later.
SkeletonConfig ButtonBaseSkeleton::completed(SkeletonConfig given) {
    SkeletonConfig::AnimationState& general = given.animationStates[kGeneralState];
    if (general.animations.empty()) general.animations = {"pressing", "pressed", "releasing", "released"};
    if (!general.onStart) general.onStart = queueRestingAnimation;
    if (given.zIndex.empty()) given.zIndex = {kGeneralState};
    auto& started = given.gameObject.callbacks.onStart;
    // Looks the graphics up when it is called, because the constructor sets them only after the
    // skeleton exists.
    if (!started) started = [this] { config().graphics.released(*this, nullptr); };
    return given;
}

LookChange ButtonBaseSkeleton::orAnimation(const LookChange& given, const std::string& animation, bool loop) {
    if (given) return given;
    return [this, animation, loop] { skeleton_.setAnimationByName(animation, loop); };
}

}  // namespace wfkit
