/*
 * Turns what the game asks of the social network into requests and hands them to the queue of
 * `FBClient`, together with the rules and the permission table that shape this client. Wall posts,
 * photos and dialogs take the same path: fill in the fields, build an `FBRequest`, add the options
 * the caller chose, then call `makeRequest`. Whether scores are synchronised is a stored choice,
 * kept in a settings object that the constructor puts in place. Until that choice is made, the
 * permission to publish decides.
 */
#include "wfkit/Social/WFFB.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/io/Encoding.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/WFPluginWrappers/DummyWFFB.h"

namespace wfkit {
namespace {

using namespace std::chrono_literals;
using engine::Json;

constexpr std::string_view kWFFBData = "kWFFBData";
constexpr std::string_view kEnabledScoreSync = "enabledScoreSync";

/// From a list of {"permission": name, "status": "granted"}.
std::set<std::string> extractPermissions(JsonView list) {
    std::set<std::string> granted;
    for (const JsonView entry : list.items()) {
        const std::optional<std::string> name = entry["permission"].text();
        // An entry with another status, such as a declined permission, is left out, so a name in
        // the result can be taken as usable.
        if (name && entry["status"].text() == "granted") granted.insert(*name);
    }
    return granted;
}

// With `timesFirstLoginAsAWhole`, a first login that takes 20 of the default 30 seconds leaves 10
// for reading the permissions. `asksUntilGranted` keeps its default of false, so a declined
// permission does not hold a request back.
FBQueueRules queueRules() {
    return {.basicPermissions = {"public_profile"},
            .defaultTimeout = 30s,
            .extractPermissions = extractPermissions,
            .nextPagePath = unversionedPath,
            .timesFirstLoginAsAWhole = true,
            .failsLastInLineFirst = true,
            .reportsInDetail = true};
}

// The row for `kSetScore` also decides the default of `getEnableScoreSync` and what
// `setEnableScoreSync` asks for. A wall post gets by with the basic set, the same one that the
// first login requests.
FBPermissionsTable permissionsTable() {
    using enum FBOperation;
    const FBPermissions basic{"public_profile"};
    const FBPermissions friends{"public_profile", "user_friends"};
    const FBPermissions publish{"public_profile", "publish_actions"};
    return {{kSetScore, publish},
            {kDeleteScore, publish},
            {kShowDialog, publish},
            {kShowMessageDialog, publish},
            {kPostPhotoToUserAlbum, publish},
            {kGetUserFriends, friends},
            {kPostToWall, basic},
            {kGetUserInfo, basic},
            {kDeleteRequest, basic}};
}

/// The dialog reports its failures inside an address.
std::optional<FBEvent::DialogError> invitationError(std::string_view response) {
    constexpr std::string_view kCode = "error_code=";
    // The code is looked for before the word "success", so an address holding both counts as a
    // failure. From "error_code=4201&x=1" the digits up to "&" give "4201", a cancelled dialog. A
    // match with no digits after it is passed over and the search goes on one character further.
    for (auto at = response.find(kCode); at != std::string_view::npos; at = response.find(kCode, at + 1)) {
        const std::string_view rest = response.substr(at + kCode.size());
        const std::string code(rest.substr(0, rest.find_first_not_of("0123456789")));
        if (code.empty()) continue;
        return {{code, code == "4201" ? "User cancelled the Dialog flow" : "See error code"}};
    }
    if (response.find("success") == std::string_view::npos) return {{.message = "Unknown error"}};
    return std::nullopt;
}

}  // namespace

WFFB::WFFB(const Context& context, const WFFBConfig& config)
    : FBClient(context, config, queueRules(), permissionsTable()) {
    // `storeScoreSync` indexes into this value by name, which needs an object here. A value of
    // another kind left in the settings is replaced; an existing object is kept.
    if (!context.settings.read(kWFFBData).isObject()) context.settings.write(kWFFBData, Json::object());
    if (didLogin() && !config.dontReconnectOnStart) login();
}

void WFFB::login(FBLoginParams params) {
    if (params.permissions.empty()) params.permissions = basicPermissions();
    requestLogin(params);
}

// Works on its own copy of the post, so the configured one can be reused for the next share.
engine::SocialParams WFFB::localizePost(FBPost post) const {
    const WFI18n& i18n = context().i18n;
    const bool amazon = context().store.amazon();
    // `try_emplace` leaves a value the caller has already given under this name alone; the same
    // holds for the device name below.
    post.descriptionOptions.try_emplace("store_name", i18n.t(amazon ? "WFFB Store Amazon" : "WFFB Store Default"));
    post.captionOptions.try_emplace("device_name", i18n.t(amazon ? "WFFB Device Amazon" : "WFFB Device Default"));

    const Json localized =
        i18n.localizeTable(formats::FacebookShare, {{"name", post.name},
                                                    {"caption", post.caption},
                                                    {"captionOptions", post.captionOptions},
                                                    {"link", post.link},
                                                    {"description", post.description},
                                                    {"descriptionOptions", post.descriptionOptions}});
    // The further fields go in first and the translated ones over them, so a translated text wins
    // over a field of the same name. An empty text is skipped and does not wipe out such a field.
    engine::SocialParams fields = std::move(post.otherFields);
    for (const auto& [name, value] : JsonView(localized).fields()) {
        if (std::string text = value.text(""); !text.empty()) fields[name] = std::move(text);
    }
    return fields;
}

void WFFB::postToWall(const FBPostParams& params) {
    engine::SocialParams post = localizePost(params.requestParams);
    // The simulator returns before a request is built, so the queue and its options for blocking
    // the interface are not used. Closing the alert without sharing reaches the callback as an
    // error, like a cancelled post on a device.
    if (context().platform.simulator) {
        return showDummyPost(context().runtime, *this, post, kPostToWallHit,
                             [callback = params.callback](bool shared) { callback({.isError = !shared}); });
    }

    FBRequest request = postDialog(FBOperation::kPostToWall, std::move(post), params.callback);
    request.blockInterface = params.blockInterface;
    request.analytics = params.analytics;
    queue().makeRequest(std::move(request));
}

void WFFB::postPhotoToUserAlbum(const FBPhotoParams& params) {
    FBRequest request = photoUpload(params.source, params.requestParams, params.callback);
    request.blockInterface = params.blockInterface;
    request.analytics = params.analytics;
    queue().makeRequest(std::move(request));
}

void WFFB::showDialog(const FBDialogParams& params) {
    FBRequest request = postDialog(FBOperation::kShowDialog, params.requestParams, params.callback);
    request.blockInterface = params.blockInterface;
    queue().makeRequest(std::move(request));
}

void WFFB::showMessageDialog(const FBDialogParams& params, const std::string& analytics) {
    FBRequest request = postDialog(FBOperation::kShowMessageDialog, params.requestParams, params.callback);
    request.blockInterface = params.blockInterface;
    request.analytics = analytics;
    queue().makeRequest(std::move(request));
}

void WFFB::showRequestDialog(engine::SocialParams requestParams, const FBCallback& callback) {
    // Set here, over whatever the caller passed, so the dialog runs for the configured app.
    requestParams["app_id"] = config().appId;
    queue().makeRequest(appRequestDialog(std::move(requestParams), withResponse(callback)));
}

void WFFB::showInviteFriendsWithoutAppDialog(engine::SocialParams requestParams, const FBCallback& callback) {
    requestParams["app_id"] = config().appId;
    requestParams["filters"] = "app_non_users";
    queue().makeRequest(appRequestDialog(std::move(requestParams), [callback](FBEvent event) {
        // An answer the queue counts as a success can still carry a failure in its text, so it is
        // judged again here. An event that is already an error passes through unchanged.
        if (!event.isError) {
            event.error = invitationError(event.response.text(""));
            event.isError = event.error.has_value();
        }
        callback(event);
    }));
}

void WFFB::getUserFriendsWithoutApp(FBFriendsParams params) {
    params.friendsWithoutApp = true;
    getUserFriends(params);
}

void WFFB::setScore(const FBScoreParams& params) {
    if (getEnableScoreSync()) postScore(params);
}

bool WFFB::getEnableScoreSync() const {
    // A stored choice wins, even a stored false when the permission is there. The permission
    // counts only while nothing has been stored.
    return context().settings.read(kWFFBData)[kEnabledScoreSync].boolean(
        hasPermissionsForRequest(FBOperation::kSetScore));
}

void WFFB::setEnableScoreSync(bool enabled, const Callback<bool>& callback) {
    // Switching off needs no permission, and switching on with the permission already granted
    // needs no login. The callback then goes through the runtime instead of being called on the
    // spot.
    if (!enabled || hasPermissionsForRequest(FBOperation::kSetScore)) {
        storeScoreSync(enabled);
        return context().runtime.post(*this, [callback, enabled] { callback(enabled); });
    }
    login({.permissions = getPermissionsForRequest(FBOperation::kSetScore), .callback = [this, callback] {
               // The login's own result is not consulted: a player can log in and still decline
               // this permission, so only the permission held afterwards counts. A refusal is
               // stored as false and stays in force until the option is set again.
               const bool granted = hasPermissionsForRequest(FBOperation::kSetScore);
               storeScoreSync(granted);
               callback(granted);
           }});
}

void WFFB::storeScoreSync(bool enabled) {
    context().settings.get()[kWFFBData][kEnabledScoreSync] = enabled;
}

void WFFB::openWrenfoldFBPage() {
    const Platform& platform = context().platform;
    if (!platform.android && !platform.ios) return;

    engine::Device& device = context().runtime.device();
    const std::string deepLink =
        (platform.android ? "fb://page/" : "fb://profile/") + engine::urlEscape(config().pageId);
    // The web address is the fallback for a missing id or a link the device could not open. With
    // both settings empty nothing happens.
    if (!config().pageId.empty() && device.openURL(deepLink)) return;
    if (!config().pageUrl.empty()) device.openURL(config().pageUrl);
}

}  // namespace wfkit
