/*
 * Runs Facebook requests through the platform's social kit, one at a time. `makeRequest` starts a
 * request or queues it and logs in first if needed; `send` hands it to the kit, `fbListener` sorts
 * the answers, and `finishCurrentRequest` calls back and starts the next. `currentRequest_`,
 * `waiting_` and the login state are shared by all these steps, so their order matters. Scores and
 * achievements bypass the queue: they go over plain HTTP with the app's token, once the player's
 * id is known.
 */
#include "wfkit/old/WFFBv1.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/io/Encoding.h"
#include "engine/io/Http.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Context.h"
#include "wfkit/Social/Answers.h"
#include "wfkit/Social/FBRequest.h"
#include "wfkit/Social/WFFBConfig.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/WFPluginWrappers/UnavailableSocialKit.h"

namespace wfkit {
namespace {

using engine::Json;
using engine::SocialEvent;
using engine::urlEscape;
using Type = FBRequest::Type;
using Processor = FBRequest::Processor;

constexpr int kAchievementAlreadyGranted = 3501;

// An empty list of permissions stands for the default set, which the login started by
// `makeRequest` itself also gets.
FBRequest loginRequest(FBCallback callback = {}, FBPermissions permissions = {}) {
    if (permissions.empty()) {
        permissions = {"basic_info", "publish_stream", "user_likes", "friends_likes", "publish_actions"};
    }
    return {.type = Type::kLogin, .permissions = std::move(permissions), .callback = std::move(callback)};
}

}  // namespace

// A request on its way, with the entries gathered so far when its answer comes in several pages.
struct WFFBv1::Pending : FBRequest {
    explicit Pending(FBRequest request) : FBRequest(std::move(request)) {}

    Json buffer = Json::array();
};

WFFBv1::WFFBv1(const Context& context, const WFFBConfig& config)
    : context_(context), config_(config), kit_(socialKitOf(context.runtime)) {}

WFFBv1::~WFFBv1() = default;

void WFFBv1::login(const FBCallback& callback, const FBPermissions& permissions) {
    makeRequest(loginRequest(callback, permissions));
}

void WFFBv1::logout(const FBCallback& callback) {
    makeRequest({.type = Type::kLogout, .callback = callback});
}

// Reads the setting that `onLoginState` writes and not `loggedIn_`, so it gives the last recorded
// state and does not promise that the next request needs no login.
bool WFFBv1::didLogin() const {
    return context_.settings.read(kWFFBDidLogin, false);
}

void WFFBv1::postToWall(const engine::SocialParams& post, const FBCallback& callback, const std::string& userId) {
    // Stands in when the caller gives no callback. It confirms success only and is silent on an
    // error.
    const FBCallback confirm = [this](const FBEvent& event) {
        if (!event.isError) context_.runtime.dialogs().showAlert({"Share on Facebook", "Message posted!", {"Ok"}});
    };
    makeRequest({.graph = {urlEscape(userId) + "/feed", "POST", post},
                 .processor = Processor::kResponse,
                 .callback = callback ? callback : confirm});
}

void WFFBv1::postPhotoToUserAlbum(const std::string& description, engine::Directory baseDir,
                                  const std::string& filename, const FBCallback& callback) {
    engine::GraphRequest upload{.path = "me/photos", .httpMethod = "POST", .source = {{filename, baseDir}}};
    if (!description.empty()) upload.params["message"] = description;
    makeRequest({.graph = std::move(upload), .processor = Processor::kResponse, .callback = callback});
}

void WFFBv1::showDialog() {
    makeRequest({.type = Type::kShowDialog, .action = "stream.publish"});
}

void WFFBv1::likeObject(const std::string& objectId, const FBCallback& callback) {
    makeRequest({.graph = {urlEscape(objectId) + "/likes", "POST"}, .callback = callback});
}

void WFFBv1::getPlatformInfo() {
    makeRequest({.graph = {"platform"}});
}

void WFFBv1::getUserInfo(const FBCallback& callback, const std::string& userId) {
    // The id is stored before the callback runs, because `postForPlayer` looks at `userId_` in its
    // callback. Looking up another user leaves it alone.
    const auto rememberPlayer = [this, callback, isPlayer = userId == "me"](const FBEvent& event) {
        if (isPlayer && !event.isError) userId_ = idOf(event.response);
        callback(event);
    };
    makeRequest({.graph = {urlEscape(userId)}, .processor = Processor::kResponse, .callback = rememberPlayer});
}

void WFFBv1::getUserFriends(const FBCallback& callback, const std::string& userId) {
    makeRequest(
        {.graph = {urlEscape(userId) + "/friends"}, .processor = Processor::kResponseData, .callback = callback});
}

void WFFBv1::getUserFriendsWithApp(const FBCallback& callback, const std::string& userId) {
    makeRequest({.graph = {urlEscape(userId) + "/friends?fields=name,installed"},
                 .processor = Processor::kResponseData,
                 .filters = {{"installed", true}},
                 .callback = callback});
}

void WFFBv1::setScore(std::int64_t score, const FBCallback& callback) {
    postForPlayer(fmt::format("/scores?score={}", score),
                  [callback](JsonView, bool succeeded) { callback({.isError = !succeeded}); });
}

void WFFBv1::completeAchievement(const std::string& achievementUrl, const Callback<bool>& didComplete) {
    postForPlayer("/achievements?achievement=" + urlEscape(achievementUrl),
                  [didComplete](JsonView answer, bool succeeded) {
                      // An achievement that the player already has counts as completed, although
                      // Graph answers with an error.
                      didComplete(succeeded || answer["error"]["code"].integer() == kAchievementAlreadyGranted);
                  });
}

// An app token stands for no user, so the path needs the player's real id in place of "me". It is
// looked up if unknown and then kept until the login ends.
void WFFBv1::postForPlayer(const std::string& pathAndQuery, const PostListener& listener) {
    if (!userId_.empty()) return postWithAppToken(pathAndQuery, listener);
    getUserInfo([this, pathAndQuery, listener] {
        if (!userId_.empty()) postWithAppToken(pathAndQuery, listener);
    });
}

void WFFBv1::postWithAppToken(const std::string& pathAndQuery, const PostListener& listener) {
    if (config_.graphUrl.empty() || config_.appToken.empty()) {
        context_.runtime.log().print("WARNING : WFFB-v1 - nothing is posted without a Graph address and an app token");
        // Posted, so the listener does not run before this method has returned.
        return context_.runtime.post(*this, [listener] { listener({}, false); });
    }
    // `pathAndQuery` must already hold a "?", since the token is appended with "&":
    // "/scores?score=1200" becomes "/scores?score=1200&access_token=...".
    const std::string url = fmt::format("{}{}{}&access_token={}", asFolder(config_.graphUrl), urlEscape(userId_),
                                        pathAndQuery, urlEscape(config_.appToken));
    context_.runtime.http().request(
        *this, {.url = url, .method = "POST"}, [listener](const engine::HttpResponse& response) {
            const Json answer = decodeJson(response.body);
            // A good status is not enough: the body must also be JSON and hold no Graph error.
            listener(answer, response.ok() && !answer.is_null() && !holdsGraphError(answer));
        });
}

void WFFBv1::makeRequest(FBRequest request) {
    auto pending = std::make_unique<Pending>(std::move(request));
    // While a request is on its way, others wait in order, and `finishCurrentRequest` fetches
    // them.
    if (currentRequest_) return waiting_.push_back(std::move(pending));

    print("MAKING REQUEST OLD",
          fmt::format("{} {} {} {}", pending->name(), pending->permissions, pending->graph.params, pending->params));
    // The request is queued before `login` is called. The login comes back into this method,
    // passes this check because of its type and becomes the current request; when it has
    // succeeded, the queued one follows.
    if (!loggedIn_ && pending->type != Type::kLogin) {
        waiting_.push_back(std::move(pending));
        return login();
    }
    currentRequest_ = std::move(pending);
    send();
}

// Also called again for each further page of the same request. Each sending gets a new
// `awaitedAnswer_` to guard its listener.
void WFFBv1::send() {
    currentRequest_->sendTo(
        *kit_, config_.appId,
        engine::guarded(awaitedAnswer_.emplace(), [this](const SocialEvent& event) { fbListener(event); }));
}

void WFFBv1::fbListener(const SocialEvent& event) {
    const bool isLoginState = event.type == SocialEvent::Type::kLoginState;
    print("FB LISTENER", isLoginState ? std::string(nameOf(engine::kLoginPhaseNames, event.phase)) : event.response);
    // Events that do not answer the current request are printed and otherwise ignored, and the
    // request goes on waiting.
    if (!currentRequest_->isAnsweredBy(event)) return;
    // Must come before the answer is handled: that may call `send`, and a later reset would drop
    // the guard of the new sending.
    awaitedAnswer_.reset();

    // The waiting requests fail before the current one finishes, otherwise `finishCurrentRequest`
    // would start the first of them.
    if (event.isError) failWaitingRequests(event.response);
    if (isLoginState) return onLoginState(event);
    if (event.isError) return finishCurrentRequest({.isError = true, .response = Json(event.response)});
    if (event.type == SocialEvent::Type::kDialog) return finishCurrentRequest({});
    onAnswer(event.response);
}

void WFFBv1::failWaitingRequests(const std::string& text) {
    context_.runtime.dialogs().showAlert({"FB-Error", withoutSecrets(text, {accessToken_}), {"OK"}});
    // The queue is emptied before the callbacks run. A request that a callback makes lands in the
    // new queue, since `currentRequest_` is still set, and is neither failed here nor able to
    // disturb the loop.
    for (const auto& request : std::exchange(waiting_, {})) {
        context_.runtime.protect([&] { request->callback({.isError = true, .response = Json(text)}); });
    }
}

void WFFBv1::onLoginState(const SocialEvent& event) {
    loggedIn_ = event.phase == engine::LoginPhase::kLogin;
    accessToken_ = loggedIn_ ? event.token : "";
    // Without a login the waiting requests are dropped, or the next of them would ask for the
    // login again straight away. The player's id goes too, as another player may log in next.
    if (!loggedIn_) {
        userId_.clear();
        waiting_.clear();
    }
    context_.settings.write(kWFFBDidLogin, loggedIn_);
    // Comes last, so that the callback already sees the new login state and setting.
    finishCurrentRequest(currentRequest_->outcomeOf(event.phase));
}

void WFFBv1::onAnswer(const std::string& text) {
    const Json answer = decodeJson(text);
    // Graph can report an error inside an answer that the kit delivered as a success, hence the
    // second check below.
    if (!currentRequest_->canRead(answer)) return finishCurrentRequest(FBEvent::failure(FBEvent::Cause::kUnreadable));
    if (holdsGraphError(answer)) return finishCurrentRequest({.isError = true, .response = answer});

    if (currentRequest_->processor == Processor::kResponseData) return processPage(answer);
    const Json empty = Json::object();
    finishCurrentRequest({.response = currentRequest_->processor == Processor::kResponse ? answer : empty});
}

// Adds one page to the buffer and asks for the next until a page has no "next" link. With three
// pages the request is sent three times, but its callback is called once, with the entries of all
// three.
void WFFBv1::processPage(JsonView page) {
    collectPage(page["data"], currentRequest_->filters, currentRequest_->buffer);
    const std::optional<std::string> link = page["paging"]["next"].text();
    if (!link) return finishCurrentRequest({.response = currentRequest_->buffer});

    // The link is a full address, while the kit wants a path below the Graph address. A link that
    // leads elsewhere fails the whole request, including the pages already gathered.
    const std::optional<std::string> path = pathBelow(config_.graphUrl, *link);
    if (!path) return finishCurrentRequest(FBEvent::failure(FBEvent::Cause::kUnreadable));
    currentRequest_->graph.path = *path;
    send();
}

void WFFBv1::finishCurrentRequest(const FBEvent& event) {
    print("FINISH currentRequest", encodeJson(event.response.json()));
    // `currentRequest_` is still set here, so a request made by the callback joins the end of the
    // queue and does not overtake those that wait.
    context_.runtime.protect([&] { currentRequest_->callback(event); });
    currentRequest_.reset();
    if (waiting_.empty()) return;

    FBRequest next = std::move(*waiting_.front());
    waiting_.pop_front();
    // Goes through `makeRequest` again, so the login is checked anew for each request.
    // `currentRequest_` must be empty by now, or the request would only be queued again.
    makeRequest(std::move(next));
}

// Takes the access token out of the details. The heading is printed as it is, so it must not hold
// any data.
void WFFBv1::print(std::string_view heading, std::string details) const {
    context_.runtime.log().print(heading);
    context_.runtime.log().print(withoutSecrets(std::move(details), {accessToken_}));
}

}  // namespace wfkit
