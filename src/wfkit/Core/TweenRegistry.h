/// An object's running tweens, of either kind, to pause, resume and cancel by id or all together. They end with the
/// object, and an operation on an id without a tween does nothing. An `onCancel` listener may destroy the object.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace wfkit {

template <class Tween>
class TweenRegistry : public virtual engine::Trackable {
public:
    void pauseTransition(std::string_view id) { tweenNamed(id).pause(); }
    void resumeTransition(std::string_view id) { tweenNamed(id).resume(); }
    void cancelTransition(std::string_view id) { tweenNamed(id).cancel(); }
    /// Running or paused.
    bool hasTransition(std::string_view id) const { return tweenNamed(id).isActive(); }

    void pauseAllTransitions() {
        for (const Entry& entry : transitions_) entry.tween.pause();
    }
    void resumeAllTransitions() {
        for (const Entry& entry : transitions_) entry.tween.resume();
    }
    /// Also cancels the tweens that the `onCancel` listeners start.
    void cancelAllTransitions() {
        const engine::Lifetime self(*this);
        for (int round = 0; self.isAlive() && !transitions_.empty(); ++round) {
            requireProgress(round);
            for (const Entry& entry : std::exchange(transitions_, {})) entry.tween.cancel();
        }
    }

protected:
    /// Takes the place of the tween under `id`, or without one the next free number. Gives the id used.
    /// Without this object, which the old tween's `onCancel` has destroyed, the new one ends at once and the id is
    /// empty.
    std::string adoptTween(Tween tween, std::string_view id) {
        tween.tieTo(*this);
        if (!vacateTransition(id)) return {};
        std::erase_if(transitions_, [](const Entry& entry) { return !entry.tween.isActive(); });
        return transitions_.emplace_back(Entry{id.empty() ? nextIndex() : std::string(id), std::move(tween)}).id;
    }

    /// False when an `onCancel` listener has destroyed this object.
    bool vacateTransition(std::string_view id) {
        const engine::Lifetime self(*this);
        for (int round = 0; self.isAlive() && hasTransition(id); ++round) {
            requireProgress(round);
            cancelTransition(id);
        }
        return self.isAlive();
    }

private:
    struct Entry {
        std::string id;
        Tween tween;
    };

    /// A cancelled tween's `onCancel` may start another, which is cancelled in turn. One that restarts itself every
    /// time would never let that end.
    static void requireProgress(int round) {
        constexpr int kMaxCancelRounds = 16;
        engine::require(round < kMaxCancelRounds,
                        "ERROR : WFTransition : cancel - onCancel keeps restarting its transition");
    }

    Tween tweenNamed(std::string_view id) const {
        const auto found = std::ranges::find(transitions_, id, &Entry::id);
        return found == transitions_.end() ? Tween{} : found->tween;
    }

    std::string nextIndex() const {
        int index = 1;
        while (hasTransition(std::to_string(index))) ++index;
        return std::to_string(index);
    }

    std::vector<Entry> transitions_;
};

}  // namespace wfkit
