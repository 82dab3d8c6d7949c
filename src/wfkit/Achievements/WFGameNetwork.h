/// The game's link to Game Center in an Apple build and to Google Play Games in a Google build. An unlock is saved
/// before it is sent, and sent again after every sign-in until the platform has accepted it. On a device without a game
/// network, and on the simulator, every operation does nothing.
#pragma once

#include "engine/core/Handle.h"
#include "engine/device/GameNetwork.h"
#include "wfkit/Achievements/WFGameNetworkConfig.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Callback.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit {

/// The library's own is the module at this path below the library's, and starts when it is first loaded.
inline constexpr std::string_view kGameNetworkPath = "WFGameNetwork";

class WFGameNetwork : public engine::Trackable {
public:
    using AnswerCallback = Callback<const engine::GameNetworkAnswer&>;

    WFGameNetwork(const Context& context, WFGameNetworkConfig config);

    bool isConnected() const { return platform_ && platform_->isConnected(); }
    void login(const AnswerCallback& callback = {});
    void logout(const AnswerCallback& callback = {});

    /// An unknown id is ignored. The callback runs when the platform answers, if it had to be asked.
    void unlockAchievement(const std::string& id, const Callback<>& extraCallback = {}, bool showBanner = false);
    bool isAchievementUnlocked(const std::string& id) const;
    const std::map<std::string, GameNetworkIds>& getAchievementsArray() const { return config_.achievements; }
    /// On Game Center only.
    void resetAchievements();
    void showAchievements();

    /// Older names, for the games that still call them. There is nothing to load: the saved table is always current.
    const std::map<std::string, GameNetworkIds>& getAchievArray() const { return getAchievementsArray(); }
    bool isAchievUnlocked(const std::string& id) const { return isAchievementUnlocked(id); }
    void loadAchievements() {}

    /// A missing score is a warning; a board that is not configured is an error.
    void postHighScore(const std::string& boardID, std::optional<double> score);
    /// Only Game Center can open a single board.
    void showLeaderboard(const std::string& boardID = {});

private:
    using Provider = engine::GameNetwork::Provider;

    /// By id: the identifiers, and the flags "unlocked", "sent" and "showBanner".
    JsonView savedTable() const;
    void mergeConfigIntoSavedTable();
    void setFlag(const std::string& id, const char* flag, bool value);
    void clearFlagOfAll(const char* flag);
    void synchronise();
    /// Empty without one for the network in use.
    std::string identifierOf(const GameNetworkIds& ids) const;

    const Context& context_;
    const WFGameNetworkConfig config_;
    engine::GameNetwork* const platform_;
    std::optional<Provider> network_;
};

}  // namespace wfkit
