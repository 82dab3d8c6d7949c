#include "wfkit/Social/FBRequestQueue.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/io/Encoding.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Social/Answers.h"
#include "wfkit/Social/WFFBConfig.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/WFPluginWrappers/UnavailableSocialKit.h"

namespace wfkit {
namespace {

using engine::Json;
using engine::LoginPhase;
using engine::SocialEvent;
using Type = FBRequest::Type;
using Processor = FBRequest::Processor;

}  // namespace

struct FBRequestQueue::Pending : FBRequest {
    explicit Pending(FBRequest request) : FBRequest(std::move(request)) {}

    bool requestedPermissions = false;
    /// Its answer says what the user has granted.
    bool setsCurrentPermissions = false;
    engine::Timer timeoutTimer;
    Json responseDataBuffer = Json::array();
};

FBRequestQueue::FBRequestQueue(const Context& context, const WFFBConfig& config, FBQueueRules rules)
    : context_(context), config_(config), rules_(std::move(rules)), kit_(socialKitOf(context.runtime)) {}

FBRequestQueue::~FBRequestQueue() = default;

bool FBRequestQueue::hasPermissions(const FBPermissions& names) const {
    return std::ranges::all_of(names, [this](const std::string& name) { return currentPermissions_.contains(name); });
}

void FBRequestQueue::makeRequest(FBRequest request) {
    make(std::make_shared<Pending>(std::move(request)));
}

void FBRequestQueue::getPermissions(const FBPermissionsParams& params) {
    if (params.invalidateCache) permissionsCache_.erase(params.userId);
    if (const auto cached = permissionsCache_.find(params.userId); cached != permissionsCache_.end()) {
        const std::shared_ptr<const Json> answer = cached->second;
        params.callback({.response = *answer});
    } else {
        make(permissionsRequest(params));
    }
}

FBRequestQueue::PendingPtr FBRequestQueue::permissionsRequest(const FBPermissionsParams& params) {
    return std::make_shared<Pending>(FBRequest{
        .graph = {.path = engine::urlEscape(params.userId) + "/permissions"},
        .processor = Processor::kResponseData,
        .callback =
            [this, params](const FBEvent& event) {
                if (!event.isError) permissionsCache_[params.userId] = std::make_shared<Json>(event.response.json());
                params.callback(event);
            },
        .queuePush = params.queuePush,
    });
}

void FBRequestQueue::make(const PendingPtr& request) {
    request->timeoutTimer.cancel();
    const bool needsPermissions = request->type == Type::kRequest || request->type == Type::kShowDialog;

    if (currentRequest_) {
        requestQueue_.insert(request->queuePush ? requestQueue_.begin() : requestQueue_.end(), request);
    } else if (!fbLoggedIn_) {
        const PendingPtr login = loginFor(request, rules_.basicPermissions);
        send(login, rules_.timesFirstLoginAsAWhole ? *request : *login);
    } else if (needsPermissions && !request->requestedPermissions && !hasPermissions(request->permissions)) {
        request->requestedPermissions = !rules_.asksUntilGranted;
        make(loginFor(request, request->permissions));
    } else {
        send(request, *request);
    }
}

FBRequestQueue::PendingPtr FBRequestQueue::loginFor(const PendingPtr& held, FBPermissions permissions) {
    const auto resume = [this, held](const FBEvent& event) {
        if (event.isError) return failRequest(*held);
        held->queuePush = true;
        make(held);
    };
    return std::make_shared<Pending>(
        FBRequest{.type = Type::kLogin, .permissions = std::move(permissions), .callback = resume});
}

void FBRequestQueue::send(const PendingPtr& request, Pending& timed) {
    currentRequest_ = request;
    if (request->blockInterface) {
        shouldUnblockInterface_ = true;
        context_.runtime.dialogs().setActivityIndicator(true);
    }
    addTimeOutToRequest(timed);

    const auto listener = [this](const SocialEvent& event) { fbListener(event); };
    request->sendTo(*kit_, config_.appId, engine::guarded(awaitedAnswer_.emplace(), listener));
}

void FBRequestQueue::addTimeOutToRequest(Pending& request) {
    request.timeoutTimer.cancel();
    request.timeoutTimer =
        context_.runtime.timers().start(*this, config_.timeoutTime.value_or(rules_.defaultTimeout), [this] {
            leaveKit();
            finishCurrentRequest(FBEvent::failure());
        });
}

void FBRequestQueue::leaveKit() {
    awaitedAnswer_.reset();
    if (std::exchange(shouldUnblockInterface_, false)) context_.runtime.dialogs().setActivityIndicator(false);
}

void FBRequestQueue::fbListener(const SocialEvent& event) {
    if (!currentRequest_->isAnsweredBy(event)) return;
    leaveKit();
    if (event.type != SocialEvent::Type::kLoginState) return onAnswer(event);

    if (event.phase == LoginPhase::kLogin) {
        onLoggedIn(event);
    } else {
        onLoginLost(event.phase);
    }
    finishCurrentRequest(currentRequest_->outcomeOf(event.phase));
}

void FBRequestQueue::onLoggedIn(const SocialEvent& event) {
    fbLoggedIn_ = true;
    userAuth_ = {event.token, event.expiration};
    context_.settings.write(kWFFBDidLogin, true);

    // Whoever asked for the login hears of it once it is known what the user has granted.
    const FBPermissionsParams params{.queuePush = true, .callback = std::exchange(currentRequest_->callback, {})};
    permissionsCache_.erase(params.userId);
    const PendingPtr read = permissionsRequest(params);
    read->setsCurrentPermissions = true;
    make(read);
}

void FBRequestQueue::onLoginLost(LoginPhase phase) {
    fbLoggedIn_ = false;
    userAuth_ = {};
    currentPermissions_.clear();
    permissionsCache_.clear();
    userForgotten.emit();
    context_.settings.write(kWFFBDidLogin, false);
    if (rules_.reportsInDetail) {
        context_.analytics.sendErrorHit(fmt::format("FB-Error (Login): {}", nameOf(engine::kLoginPhaseNames, phase)));
    }

    std::deque<PendingPtr> waiting = std::exchange(requestQueue_, {});
    if (rules_.failsLastInLineFirst) std::ranges::reverse(waiting);
    for (const PendingPtr& request : waiting) failRequest(*request);
}

void FBRequestQueue::onAnswer(const SocialEvent& event) {
    if (event.isError) return failWithAnswer(event.response);
    switch (currentRequest_->processor) {
        case Processor::kNone: return succeed(Json(event.response));
        case Processor::kResponse:
        case Processor::kResponseData: return processResponse(event.response);
        case Processor::kPostToWallResponse: return processPostToWallResponse(event.response);
    }
}

void FBRequestQueue::processResponse(const std::string& text) {
    Json answer = decodeJson(text);
    if (!currentRequest_->canRead(answer)) return failWithAnswer(text, FBEvent::Cause::kUnreadable);
    if (holdsGraphError(answer)) return failWithAnswer(text);
    return currentRequest_->processor == Processor::kResponseData ? processPage(std::move(answer)) : succeed(answer);
}

void FBRequestQueue::processPage(Json page) {
    const PendingPtr request = currentRequest_;
    const JsonView data = JsonView(page)["data"];
    collectPage(data, request->filters, request->responseDataBuffer);

    const std::optional<std::string> link = JsonView(page)["paging"]["next"].text();
    if (!data.exists() || !link) {
        page["data"] = std::move(request->responseDataBuffer);
        return succeed(page);
    }
    // Part of a list must not pass for the whole.
    const std::optional<std::string> path = rules_.nextPagePath(config_.graphUrl, *link);
    if (!path) return failWithAnswer("The next page is not at the Graph address", FBEvent::Cause::kUnreadable);
    request->graph.path = *path + "&";
    send(request, *request);
}

void FBRequestQueue::processPostToWallResponse(const std::string& text) {
    if (text.find("success?post_id") != std::string::npos) return succeed(decodeJson(text));
    finishCurrentRequest({.isError = true, .response = Json("User cancelled")});
}

void FBRequestQueue::succeed(JsonView response) {
    if (const std::string& name = currentRequest_->analytics; !name.empty()) {
        context_.analytics.sendSocialHit("Facebook", name, "");
    }
    finishCurrentRequest({.response = response});
}

void FBRequestQueue::failWithAnswer(const std::string& text, FBEvent::Cause cause) {
    const std::string& name = currentRequest_->analytics;
    const std::string label = rules_.reportsInDetail ? fmt::format(" ({})", name.empty() ? "Unk" : name) : "";
    context_.analytics.sendErrorHit(
        fmt::format("FB-Error{}: {}", label, withoutSecrets(text, {userAuth_.accessToken})));
    finishCurrentRequest({.isError = true, .cause = cause, .response = Json(text)});
}

void FBRequestQueue::finishCurrentRequest(const FBEvent& event) {
    const PendingPtr request = currentRequest_;
    request->timeoutTimer.cancel();
    if (request->setsCurrentPermissions) currentPermissions_ = rules_.extractPermissions(event.response["data"]);

    if (rules_.startsNextBeforeCallback) startNext();
    callBack(*request, event);
    if (!rules_.startsNextBeforeCallback) startNext();
}

void FBRequestQueue::startNext() {
    currentRequest_.reset();
    if (requestQueue_.empty()) return;
    const PendingPtr next = requestQueue_.front();
    requestQueue_.pop_front();
    make(next);
}

void FBRequestQueue::failRequest(Pending& request) {
    request.timeoutTimer.cancel();
    if (!request.analytics.empty()) {
        context_.analytics.sendErrorHit("FB-Request Failed (Login Failure): " + request.analytics);
    }
    callBack(request, FBEvent::failure());
}

void FBRequestQueue::callBack(const Pending& request, const FBEvent& event) {
    try {
        request.callback(event);
    } catch (const std::exception& error) {
        if (!context_.configWF.debug && !rules_.printsCallbackErrorsInRelease) return;
        context_.runtime.log().print(fmt::format("Failed on request callback: {}", error.what()));
        context_.runtime.log().print("Requested started at: " + request.name());
    }
}

}  // namespace wfkit
