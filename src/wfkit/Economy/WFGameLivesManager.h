/// Counts lives between two bounds and announces every change as `kLivesEvent`. Nothing is saved.
#pragma once

#include <limits>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Handle.h"

namespace wfkit {

class WFGameLivesManager;

enum class LivesPhase {
    kLivesEventPhaseChanged,
    /// Whenever the lives are set to the lower bound, even if they were there already.
    kLivesEventPhaseEnded,
};

struct LivesEvent {
    LivesPhase phase = LivesPhase::kLivesEventPhaseChanged;
    WFGameLivesManager* target = nullptr;
    int lives = 0;
    int initialLives = 0;
    bool increased = false;
};

inline constexpr engine::Event<LivesEvent> kLivesEvent{"lives"};

struct LivesParams {
    int lives = 1;
    int maxLives = std::numeric_limits<int>::max();
    int minLives = 0;
};

/// A listener may destroy it.
class WFGameLivesManager : public engine::Trackable {
public:
    /// Announces at once when the initial lives are out of bounds or already at their end.
    explicit WFGameLivesManager(engine::EventDispatcher& events, const LivesParams& params = {});

    int lives() const { return lives_; }
    int initialLives() const { return params_.lives; }

    void setLives(int value) { moveTo(value); }
    void increaseLives(int value = 1) { moveTo(std::int64_t{lives_} + value); }
    void decreaseLives(int value = 1) { moveTo(std::int64_t{lives_} - value); }
    void resetLives() { moveTo(initialLives()); }

private:
    void moveTo(std::int64_t value);
    void announce(LivesPhase phase, bool increased);

    engine::EventDispatcher& events_;
    LivesParams params_;
    int lives_;
};

}  // namespace wfkit
