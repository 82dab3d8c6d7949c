/// The platform's network of players, achievements and leaderboards. A device without one lacks the plugin. Every
/// listener is called once, on a later step.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/Plugins.h"

namespace engine {

struct GameNetworkAnswer {
    bool isError = false;
    std::optional<int> errorCode;

    bool succeeded() const { return !isError && !errorCode; }
};

class GameNetwork : public Plugin {
public:
    static constexpr std::string_view kName = "gameNetwork";

    enum class Provider { kGameCenter, kGoogle };
    using Listener = std::function<void(const GameNetworkAnswer&)>;

    virtual void init(Provider provider, Listener listener) = 0;
    /// As asked for by the player, so the platform may show its own sign-in.
    virtual void login(Listener listener) = 0;
    virtual void logout() = 0;
    virtual bool isConnected() const = 0;

    /// At 100 percent.
    virtual void unlockAchievement(const std::string& identifier, bool showsCompletionBanner, Listener listener) = 0;
    virtual void resetAchievements(Listener listener) = 0;
    /// The local player's.
    virtual void setHighScore(const std::string& category, double value) = 0;

    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;
    /// One board, over the last week.
    virtual void showWeeklyLeaderboard(const std::string& category) = 0;
};

}  // namespace engine
