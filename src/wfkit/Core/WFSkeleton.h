/// A small stand-in for skeletal animation. Each animation state is one bone: a group that plays one of the state's
/// animations at a time, through evenly spaced poses. It moves only while it is alive as a game object.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "wfkit/Core/WFGameObject.h"

namespace wfkit {

class WFSkeleton;

struct SkeletonPose {
    engine::Vec2 offset;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
};

struct SkeletonAnimation {
    engine::Millis duration = 100ms;
    /// The rest pose when there are none.
    std::vector<SkeletonPose> poses;
};

struct SkeletonData {
    double width = 0;
    double height = 0;
    /// An animation that is not described here is a default one.
    std::map<std::string, SkeletonAnimation, std::less<>> animations;
    /// Puts the pictures into the bone of an animation state.
    std::function<void(engine::Group& bone, const std::string& state)> skin;
};

struct SkeletonConfig {
    struct AnimationState {
        std::vector<std::string> animations;
        std::function<void(WFSkeleton&, const std::string& animation)> onStart;
    };
    /// A cross-fade from one animation into another.
    struct Mix {
        std::string from;
        std::string to;
        engine::Millis duration{};
    };

    SkeletonData data;
    std::map<std::string, AnimationState> animationStates;
    /// The states from bottom to top; those left out lie below.
    std::vector<std::string> zIndex;
    std::vector<Mix> mixes;
    GameObjectConfig gameObject;
};

class WFSkeleton : public engine::Group, public WFGameObject {
public:
    using Factory = std::function<std::shared_ptr<WFSkeleton>(SkeletonConfig)>;
    /// Offers a `Factory` as "wfspine.WFSkeleton", and as the library's "WFSkeleton" that stands for it.
    static void defineModules(const CoreContext& context);

    WFSkeleton(const CoreContext& context, SkeletonConfig config);

    engine::Group& group() { return *this; }
    const SkeletonData& data() const { return config_.data; }

    /// Plays it at once and forgets those that were waiting. Both throw for an animation that no state has.
    void setAnimationByName(const std::string& name, bool loop);
    /// Plays it when those before it have reached their end, looping ones too.
    void addAnimationByName(const std::string& name, bool loop);
    /// Empty before the state's first animation.
    std::string currentAnimation(std::string_view state) const;

private:
    struct Playback {
        std::string name;
        bool loop = false;
    };
    struct Track {
        std::string state;
        engine::Handle<engine::Group> bone;
        Playback current;
        std::deque<Playback> waiting;
        engine::Millis elapsed{};
        SkeletonPose pose;
        SkeletonPose mixFrom;
        engine::Millis mixDuration{};
    };

    Track& trackOf(const std::string& animation);
    const SkeletonAnimation& animationNamed(std::string_view name) const;
    void play(Track& track, Playback playback);
    void advance(Track& track);
    void applyPose(Track& track) const;

    const SkeletonConfig config_;
    std::vector<Track> tracks_;
};

}  // namespace wfkit
