/*
 * Keeps a local copy of the player's social data (user info, friends, pictures and inbound
 * requests) and lets the rest of the game hear of it through notifications. Calls go out through
 * `context.fb`; the answers are written into `asyncData_`, which holds the data under one key for
 * each kind. Nothing is fetched or sent before `start()` or after `stop()`, and answers that the
 * service handles itself are dropped if they arrive while it is stopped. The login state is
 * announced but not stored with the rest.
 */
#include "wfkit/Social/WFFBService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFUtil.h"
#include "wfkit/Social/Answers.h"
#include "wfkit/Social/WFFB.h"

namespace wfkit {
namespace {

using engine::Directory;
using engine::Json;

constexpr const char* kAnalyticsCategory = "WF-FacebookService";

constexpr engine::EnumName<Directory> kDirectoryNames[] = {{Directory::kCaches, "CachesDirectory"},
                                                           {Directory::kDocuments, "DocumentsDirectory"},
                                                           {Directory::kResource, "ResourceDirectory"},
                                                           {Directory::kTemporary, "TemporaryDirectory"}};

AsyncDataConfig storeConfig(const WFFBServiceConfig& config) {
    AsyncDataConfig store{.filename = config.filename,
                          .notificationsPrefix = config.notificationsPrefix,
                          .shouldNotifyNils = config.shouldNotifyNils,
                          .staticFields = true};
    // These are the keys the service writes. `kFBLoggedIn` is not among them, because
    // `announceLoggedIn` sends its notification directly.
    for (const std::string_view key : {kFBUserInfo, kFBInboundRequests, kFBPictures, kFBFriendsList}) {
        store.dataNotifications.emplace(key, NotificationPath{});
    }
    return store;
}

/// Data that is not JSON is compared as the text it is.
Json payloadOf(JsonView request) {
    const Json decoded = decodeJson(request["data"].text(""));
    return decoded.is_null() ? request["data"].json() : decoded;
}

/// A request without a sender repeats nothing.
bool repeats(JsonView request, JsonView earlier) {
    const std::string sender = idOf(request["from"]);
    return !sender.empty() && sender == idOf(earlier["from"]) && payloadOf(request) == payloadOf(earlier);
}

}  // namespace

// The check is made when the answer arrives, not when the question is asked, because `stop()` may
// come in between. The return type is deduced, so this definition has to stand ahead of the
// methods that use it.
template <class Receiver>
auto WFFBService::whileActive(Receiver receiver) {
    return engine::guarded(*this, [this, receiver](const auto& answer) {
        if (active_) receiver(answer);
    });
}

WFFBService::WFFBService(const Context& context, const WFFBServiceConfig& config)
    : context_(context), asyncData_(context.tableToDisk, context.notifications, storeConfig(config)) {}

void WFFBService::start() {
    // A second call changes nothing, so data changed since the first start is not overwritten by
    // another restore.
    if (std::exchange(active_, true)) return;
    asyncData_.restoreLocalData();
}

void WFFBService::stop() {
    if (!active_) return;
    // The data is put away while the service still counts as active; the flag falls last.
    asyncData_.hibernateData();
    active_ = false;
}

void WFFBService::connect() {
    if (!active_) return;
    // No permissions are named, so `WFFB::login` fills in the basic ones.
    context_.fb.login({.callback = whileActive([this](const FBEvent& response) { onFacebookLogin(response); })});
}

void WFFBService::disconnect() {
    if (active_) context_.fb.logout(whileActive([this](const FBEvent&) { onFacebookLogout(); }));
}

// A failed login is announced too, as false, so whoever waits for the outcome of `connect()` hears
// of it either way. On success the user info is requested before the announcement; its answer is
// stored separately, when it comes.
void WFFBService::onFacebookLogin(const FBEvent& response) {
    if (!response.isError) {
        fetchUserInfo();
        context_.analytics.sendEventHit(kAnalyticsCategory, "Just Connected");
    }
    announceLoggedIn(!response.isError);
}

void WFFBService::onFacebookLogout() {
    // The data goes before the announcement, so a listener that reacts to the logout by reading it
    // does not find the former player's.
    asyncData_.clearLocalDataAndSave();
    announceLoggedIn(false);
    context_.analytics.sendEventHit(kAnalyticsCategory, "Just Disconnected");
}

void WFFBService::announceLoggedIn(bool loggedIn) {
    asyncData_.notifyWithPrefix({std::string(kFBLoggedIn)}, Json(loggedIn), kFBLoggedIn);
}

void WFFBService::broadcastCurrentState() {
    if (!active_) return;
    // A picture is stored as a file name, and the system may empty the temporary directory.
    // Entries whose file is gone are dropped before the broadcast, so listeners are not sent to a
    // missing file: of users "1" and "2", with only the file of "1" left, just "1" remains.
    if (const JsonView pictures = asyncData_.getLocalData(kFBPictures); pictures.exists()) {
        Json remaining = Json::object();
        for (const auto& [userId, picture] : pictures.fields()) {
            if (doesFileExist(context_.runtime.files(), picture["filename"].text(""), Directory::kTemporary)) {
                remaining[userId] = picture.json();
            }
        }
        asyncData_.writeLocalDataAndSave(kFBPictures, std::move(remaining));
    }
    asyncData_.notifyAllCurrentData();
}

void WFFBService::fetchUserInfo() {
    if (!active_) return;
    context_.fb.getUserInfo(
        {.callback = whileActive([this](const FBEvent& answer) { storeAnswer(kFBUserInfo, answer); })});
}

void WFFBService::fetchUserFriendsList(const FBFields& fields) {
    if (!active_) return;
    const auto store = [this](const FBEvent& answer) { storeAnswer(kFBFriendsList, answer); };
    context_.fb.getUserFriendsWithApp({.fields = fields, .callback = whileActive(store)});
}

// On an error of cause `kOther` the stored value becomes false, so readers must be ready for a
// value that is neither object nor list. An empty friends list is a real answer and replaces the
// old one, while empty user info is ignored and leaves the stored info in place.
void WFFBService::storeAnswer(std::string_view key, const FBEvent& answer) {
    if (answer.isError) {
        // A refused permission or a garbled answer does not show that what is stored is out of date.
        if (answer.cause == FBEvent::Cause::kOther) asyncData_.writeLocalDataAndSave(key, false);
    } else if (key == kFBFriendsList || !answer.response.json().empty()) {
        asyncData_.writeLocalDataAndSave(key, answer.response.json());
    }
}

void WFFBService::fetchInboundRequests(bool filterDuplicatedRequests) {
    if (!active_) return;
    const auto store = [this, filterDuplicatedRequests](const FBEvent& answer) {
        storeInboundRequests(answer.response, filterDuplicatedRequests);
    };
    context_.fb.getReceivedRequests({.callback = whileActive(store)});
}

// The first of several equal requests is kept and the later ones are deleted. With the same data
// from senders 1, 1 and 2, the first and third stay. A request without data is deleted even when
// duplicates are not filtered.
void WFFBService::storeInboundRequests(JsonView requests, bool filterDuplicates) {
    Json kept = Json::array();
    for (const JsonView request : requests.items()) {
        const auto isRepeated = [request](const Json& earlier) { return repeats(request, earlier); };
        if (!request["data"].exists() || (filterDuplicates && std::any_of(kept.begin(), kept.end(), isRepeated))) {
            deleteRequest(request);
        } else {
            kept.push_back(request.json());
        }
    }
    // With nothing kept, this write is skipped and does not put an empty list in the store.
    if (!kept.empty()) asyncData_.writeLocalDataAndSave(kFBInboundRequests, std::move(kept));
}

void WFFBService::fetchPicture(const FetchPictureParams& params) {
    if (!active_) return;
    const auto store = [this, params](const std::optional<FBPictureFile>& file) {
        // Without a file, an earlier picture of the same user stays as it is.
        if (file) storePicture(params, *file);
    };
    context_.fb.getPicture({.userId = params.userId.empty() ? "me" : params.userId,
                            .requestParams = {.width = params.width, .height = params.height},
                            .callback = whileActive(store)});
}

void WFFBService::storePicture(const FetchPictureParams& params, const FBPictureFile& file) {
    const JsonView stored = asyncData_.getLocalData(kFBPictures);
    // Starts from the pictures already stored, so those of other users survive and only this
    // user's entry is replaced. Anything but an object is discarded for a new one.
    Json pictures = stored.isObject() ? stored.json() : Json::object();
    // An empty id means the player, who was asked for as "me" but is filed under the real id. That
    // id comes from the stored user info, which therefore has to be there before the picture
    // arrives.
    const std::string userId = params.userId.empty() ? idOf(asyncData_.getLocalData(kFBUserInfo)) : params.userId;
    pictures[userId] = {{"filename", file.filename},
                        {"directory", nameOf(kDirectoryNames, file.baseDirectory)},
                        {"width", jsonNumber(params.width)},
                        {"height", jsonNumber(params.height)}};
    asyncData_.writeLocalDataAndSave(kFBPictures, std::move(pictures));
}

// While the service is stopped the callback is not called at all. It is passed on without
// `whileActive`, so its answer can still reach the caller after `stop()`.
void WFFBService::sendRequest(const engine::SocialParams& request, const FBCallback& callback) {
    if (active_) context_.fb.showRequestDialog(request, callback);
}

void WFFBService::deleteRequest(JsonView request, const FBCallback& callback, bool doNotDeleteLocal) {
    if (!active_ || request.fields().empty()) return;
    // The id is copied out first, since `request` may be a view into the very list that is
    // rewritten below.
    const std::string id = idOf(request);
    context_.fb.deleteRequest(id, callback);
    // The local entry goes at once, without waiting for the network's answer, so a deletion that
    // fails there does not bring it back here.
    if (doNotDeleteLocal) return;

    Json stored = asyncData_.getLocalData(kFBInboundRequests).json();
    if (!stored.is_array()) return;
    const auto match = std::find_if(stored.begin(), stored.end(), [&](const Json& other) { return idOf(other) == id; });
    if (match == stored.end()) return;
    stored.erase(match);
    asyncData_.writeLocalDataAndSave(kFBInboundRequests, std::move(stored));
}

void WFFBService::deleteAllInboundRequests() {
    const JsonView stored = asyncData_.getLocalData(kFBInboundRequests);
    if (!active_ || stored.size() == 0) return;
    // The last argument keeps `deleteRequest` from rewriting the stored list while this loop is
    // still walking over it. The single write afterwards empties it in one go.
    for (const JsonView request : stored.items()) deleteRequest(request, {}, true);
    asyncData_.writeLocalDataAndSave(kFBInboundRequests, Json::array());
}

}  // namespace wfkit
