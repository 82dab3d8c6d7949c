/*
 * Keeps a table of achievements in the settings and brings the platform's game network into line
 * with it. Construction merges the configured identifiers into the table and starts the network; a
 * successful start or sign-in then replays the saved unlocks. An unlock is flagged in the table
 * first, and only a successful answer marks it as sent. Without a platform the operations return
 * early, and without a provider the identifiers are empty, so no unlock or score goes out.
 */
#include "wfkit/Achievements/WFGameNetwork.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Core/WFTimer.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using Answer = engine::GameNetworkAnswer;

constexpr std::string_view kGameNetworkAchievementsKey = "kGameNetworkAchievementsKey";
constexpr const char* kGamecenterID = "gamecenterID";
constexpr const char* kGpgsID = "gpgsID";
constexpr const char* kUnlocked = "unlocked";
constexpr const char* kSent = "sent";
constexpr const char* kShowBanner = "showBanner";

engine::GameNetwork* findPlatform(const CoreContext& context) {
    return context.platform.simulator ? nullptr : context.runtime.device().plugins().find<engine::GameNetwork>();
}

}  // namespace

// The table is merged before the Amazon test, so unlocks are recorded in that build as well. The
// provider is set before `init`, because the answer's handler depends on it. On Google the saved
// unlocks are replayed after the login that follows `init`; on Game Center, straight after a
// successful `init`.
WFGameNetwork::WFGameNetwork(const Context& context, WFGameNetworkConfig config)
    : context_(context), config_(std::move(config)), platform_(findPlatform(context)) {
    if (!platform_) return;
    mergeConfigIntoSavedTable();
    if (context.store.amazon()) return;

    network_ = context.store.apple() ? Provider::kGameCenter : Provider::kGoogle;
    const auto onReady = [this](const Answer& answer) {
        // Game Center signs the player in by itself.
        if (network_ == Provider::kGoogle) return login();
        if (answer.succeeded()) synchronise();
    };
    platform_->init(*network_, engine::guarded(*this, onReady));
}

void WFGameNetwork::login(const AnswerCallback& callback) {
    if (!platform_) return;
    platform_->login(engine::guarded(*this, [this, callback](const Answer& answer) {
        if (answer.succeeded()) synchronise();
        callback(answer);
    }));
}

void WFGameNetwork::logout(const AnswerCallback& callback) {
    if (!platform_) return;
    platform_->logout();
    // The platform's logout is given no callback, so the caller's runs from a timer, with a
    // default answer.
    context_.timer.performWithDelay(*this, 1ms, [callback] { callback({}); });
}

void WFGameNetwork::unlockAchievement(const std::string& id, const Callback<>& extraCallback, bool showBanner) {
    if (!platform_ || !savedTable()[id].isObject()) return;
    // The banner choice is saved with the unlock, so that a later replay asks the platform for the
    // same.
    setFlag(id, kShowBanner, showBanner);
    setFlag(id, kUnlocked, true);

    const JsonView record = savedTable()[id];
    const std::string identifier = identifierOf({record[kGamecenterID].text(""), record[kGpgsID].text("")});
    // Without an identifier the unlock still counts in the table. In both cases the platform is
    // not asked and the extra callback does not run.
    if (identifier.empty() || record[kSent].boolean(false)) return;

    // A failed answer leaves "sent" false, and the next synchronisation tries again. The extra
    // callback runs either way.
    const auto onAnswer = [this, id, extraCallback](const Answer& answer) {
        if (answer.succeeded()) setFlag(id, kSent, true);
        extraCallback();
    };
    platform_->unlockAchievement(identifier, showBanner, engine::guarded(*this, onAnswer));
}

bool WFGameNetwork::isAchievementUnlocked(const std::string& id) const {
    return platform_ && savedTable()[id][kUnlocked].boolean(false);
}

void WFGameNetwork::resetAchievements() {
    // The provider is set only when a platform was found, so this test also covers a null
    // `platform_`.
    if (network_ != Provider::kGameCenter) return;
    // "sent" is cleared before the answer and "unlocked" only on success. If the reset fails, the
    // unlocks are therefore still in the table and go out again at the next synchronisation.
    clearFlagOfAll(kSent);
    platform_->resetAchievements(engine::guarded(*this, [this](const Answer& answer) {
        if (answer.succeeded()) clearFlagOfAll(kUnlocked);
    }));
}

void WFGameNetwork::showAchievements() {
    if (platform_) platform_->showAchievements();
}

void WFGameNetwork::postHighScore(const std::string& boardID, std::optional<double> score) {
    if (!platform_) return;
    if (!score)
        return context_.runtime.log().print("WARNING : WFGameNetwork : trying to post nil score to Game Center");
    engine::require(!boardID.empty(), "ERROR : WFGameNetwork : postHighScore - boardID cannot be nil");
    engine::require(config_.leaderboards.contains(boardID),
                    "ERROR : WFGameNetwork : postHighScore - No leaderboard was found with boardID " + boardID);

    const std::string category = identifierOf(config_.leaderboards.at(boardID));
    // A configured board that has no identifier for the network in use is skipped without a
    // warning.
    if (!category.empty()) platform_->setHighScore(category, *score);
}

void WFGameNetwork::showLeaderboard(const std::string& boardID) {
    if (!platform_) return;
    const bool canOpenBoard = network_ == Provider::kGameCenter && config_.leaderboards.contains(boardID);
    const std::string category = canOpenBoard ? identifierOf(config_.leaderboards.at(boardID)) : "";
    // The list of all boards is the fallback for an unknown or omitted board, for one without a
    // Game Center identifier, and for any other network.
    if (category.empty()) return platform_->showLeaderboards();
    platform_->showWeeklyLeaderboard(category);
}

JsonView WFGameNetwork::savedTable() const {
    return context_.settings.read(kGameNetworkAchievementsKey);
}

void WFGameNetwork::mergeConfigIntoSavedTable() {
    engine::Json table = savedTable().isObject() ? savedTable().json() : engine::Json::object();
    for (const auto& [id, ids] : config_.achievements) {
        engine::Json& record = table[id];
        if (!record.is_object()) record = engine::Json::object();
        // What is saved stays, even when the configuration has changed.
        if (!ids.gamecenterID.empty()) record.emplace(kGamecenterID, ids.gamecenterID);
        // An identifier configured later is still added to an older record that lacks it.
        if (!ids.gpgsID.empty()) record.emplace(kGpgsID, ids.gpgsID);
    }
    context_.settings.write(kGameNetworkAchievementsKey, std::move(table));
}

void WFGameNetwork::setFlag(const std::string& id, const char* flag, bool value) {
    // A missing flag reads as false, so setting it to false writes nothing, and an id without a
    // record never gets one. Replays, which repeat the same values, cause no writes either.
    if (savedTable()[id][flag].boolean(false) == value || !savedTable()[id].isObject()) return;
    engine::Json table = savedTable().json();
    table[id][flag] = value;
    context_.settings.write(kGameNetworkAchievementsKey, std::move(table));
}

void WFGameNetwork::clearFlagOfAll(const char* flag) {
    engine::Json table = savedTable().json();
    for (engine::Json& record : table) {
        if (record.is_object()) record[flag] = false;
    }
    context_.settings.write(kGameNetworkAchievementsKey, std::move(table));
}

void WFGameNetwork::synchronise() {
    // Works on a copy, because each unlock may rewrite the saved table during the walk. Records
    // already sent are filtered out by `unlockAchievement`.
    const engine::Json table = savedTable().json();
    for (const auto& [id, record] : JsonView(table).fields()) {
        if (record[kUnlocked].boolean(false)) unlockAchievement(id, {}, record[kShowBanner].boolean(false));
    }
}

std::string WFGameNetwork::identifierOf(const GameNetworkIds& ids) const {
    if (!network_) return {};
    return network_ == Provider::kGameCenter ? ids.gamecenterID : ids.gpgsID;
}

}  // namespace wfkit
