/*
 * Plays named animations on bones, with one track for each animation state, by interpolating
 * between evenly spaced poses. Setting or adding an animation finds the track whose state lists
 * it, then plays or queues it there. Every frame moves the tracks on by one fixed step, and the
 * resulting pose is mixed with the one shown at the last change before it reaches the bone. Tracks
 * stand still while the object is not alive or has been removed.
 */
#include "wfkit/Core/WFSkeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "wfkit/Core/WFRequire.h"

namespace wfkit {
namespace {

SkeletonPose blend(const SkeletonPose& from, const SkeletonPose& to, double share) {
    // Rotation is interpolated as a plain number, so going from 350 to 10 turns back through 180.
    return {.offset = from.offset + (to.offset - from.offset) * share,
            .scale = std::lerp(from.scale, to.scale, share),
            .rotation = std::lerp(from.rotation, to.rotation, share),
            .alpha = std::lerp(from.alpha, to.alpha, share)};
}

SkeletonPose poseAt(const SkeletonAnimation& animation, engine::Millis elapsed, bool loop) {
    const auto& poses = animation.poses;
    if (poses.empty()) return {};
    // An animation without a duration counts as one finished cycle: it shows its last pose, or its
    // first when looping.
    const double cycles = animation.duration > 0ms ? elapsed / animation.duration : 1;
    // Five poses span four gaps, so 600 ms of 1000 gives 0.6 * 4 = 2.4, which is 40% of the way
    // from pose 2 to pose 3. The final position, 4, has no successor, hence the clamp below.
    const double position = (loop ? std::fmod(cycles, 1) : std::min(cycles, 1.0)) * (std::ssize(poses) - 1);
    const auto before = static_cast<std::size_t>(position);
    return blend(poses[before], poses[std::min(before + 1, poses.size() - 1)], std::fmod(position, 1));
}

}  // namespace

void WFSkeleton::defineModules(const CoreContext& context) {
    const std::string shim = context.configWF.libPath + "WFSkeleton";
    // The factory keeps a reference to the context, which must therefore outlive it.
    const Factory create = [&context](SkeletonConfig config) {
        return std::make_shared<WFSkeleton>(context, std::move(config));
    };
    const std::string target = relativePath("../wfspine.WFSkeleton", shim);
    context.modules.defineValue(target, create);
    // The target has to be defined first, since oldRequire throws on an unknown path. Both paths
    // then lead to the same factory object.
    context.modules.defineReference(shim, context.modules.oldRequire<Factory>(target));
}

// Reading config in the base initialisers is sound because bases are initialised before config_
// takes the contents over.
WFSkeleton::WFSkeleton(const CoreContext& context, SkeletonConfig config)
    : Group(context.runtime),
      WFGameObject(context, config.gameObject.notifications, config.gameObject.callbacks),
      config_(std::move(config)) {
    for (const auto& [name, state] : config_.animationStates) {
        tracks_.push_back({.state = name, .bone = add<Group>()});
        if (config_.data.skin) config_.data.skin(*tracks_.back().bone, name);
    }
    for (const std::string& state : config_.zIndex) {
        const auto track = std::ranges::find(tracks_, state, &Track::state);
        // Raising the bones in list order leaves the last name in front and unlisted ones behind.
        // Names without a track are skipped.
        if (track != tracks_.end()) track->bone->toFront();
    }
    runtime().events().on(engine::kEnterFrame, *this, [this] {
        for (Track& track : tracks_) {
            // Tested for each track, because an onStart callback run by one track may end or
            // remove the object before the next.
            if (gameObject_state() == GameObjectState::kStateAlive && !isRemoved()) advance(track);
        }
    });
}

void WFSkeleton::setAnimationByName(const std::string& name, bool loop) {
    Track& track = trackOf(name);
    track.waiting.clear();
    play(track, {name, loop});
}

void WFSkeleton::addAnimationByName(const std::string& name, bool loop) {
    Track& track = trackOf(name);
    // Starts at once only if the track has never played. After a finished animation the new one is
    // queued, and the next frame picks it up.
    if (track.current.name.empty()) return play(track, {name, loop});
    track.waiting.push_back({name, loop});
}

std::string WFSkeleton::currentAnimation(std::string_view state) const {
    const auto track = std::ranges::find(tracks_, state, &Track::state);
    return track == tracks_.end() ? "" : track->current.name;
}

// An animation listed under several states goes to the first matching track; one listed nowhere
// throws.
WFSkeleton::Track& WFSkeleton::trackOf(const std::string& animation) {
    for (Track& track : tracks_) {
        if (std::ranges::count(config_.animationStates.at(track.state).animations, animation) > 0) return track;
    }
    throw engine::Error("ERROR : WFSkeleton : setAnimationByName - no state has the animation \"" + animation + "\"");
}

const SkeletonAnimation& WFSkeleton::animationNamed(std::string_view name) const {
    // Static because a reference to it is returned when a listed name has no animation data.
    static const SkeletonAnimation kAtRest;
    const auto found = config_.data.animations.find(name);
    return found == config_.data.animations.end() ? kAtRest : found->second;
}

void WFSkeleton::play(Track& track, Playback playback) {
    // The lookup must come before current is overwritten, as it needs the outgoing name. A pair
    // without a mix switches at once.
    const auto mix = std::ranges::find_if(config_.mixes, [&](const SkeletonConfig::Mix& candidate) {
        return candidate.from == track.current.name && candidate.to == playback.name;
    });
    track.mixDuration = mix == config_.mixes.end() ? engine::Millis{} : mix->duration;
    // Takes the pose as shown, even halfway through an earlier mix, so that the bone does not
    // jump.
    track.mixFrom = track.pose;
    track.elapsed = {};
    track.current = playback;
    applyPose(track);
    // Comes last, so that a callback which starts another animation finds the track complete. The
    // name is read from the local playback, which such a change does not touch.
    if (const auto& announce = config_.animationStates.at(track.state).onStart) announce(*this, playback.name);
}

void WFSkeleton::advance(Track& track) {
    if (track.current.name.empty()) return;
    // The lower bound of one step keeps the divisions below away from zero.
    const engine::Millis duration = std::max(animationNamed(track.current.name).duration, engine::kStep);
    const double cyclesBefore = std::floor(track.elapsed / duration);
    track.elapsed += engine::kStep;
    // A loop hands over only at the end of a cycle: with a duration of 1000, a step from 1990 to
    // 2010 passes 1 + 1 cycles.
    const bool isAtAnEnd = track.elapsed / duration >= (track.current.loop ? cyclesBefore + 1 : 1);
    if (!isAtAnEnd || track.waiting.empty()) return applyPose(track);

    Playback next = std::move(track.waiting.front());
    track.waiting.pop_front();
    play(track, std::move(next));
}

void WFSkeleton::applyPose(Track& track) const {
    track.pose = poseAt(animationNamed(track.current.name), track.elapsed, track.current.loop);
    if (track.elapsed < track.mixDuration) {
        // The new animation already runs during the mix: 50 ms into one of 200, the pose is a
        // quarter new.
        track.pose = blend(track.mixFrom, track.pose, track.elapsed / track.mixDuration);
    }
    // Without a bone the pose is still kept up to date for the next mix.
    if (!track.bone) return;
    track.bone->setPosition(track.pose.offset);
    track.bone->setScale(track.pose.scale);
    track.bone->rotation = track.pose.rotation;
    track.bone->alpha = track.pose.alpha;
}

}  // namespace wfkit
