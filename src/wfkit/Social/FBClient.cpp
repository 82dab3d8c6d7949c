#include "wfkit/Social/FBClient.h"

#include <fmt/core.h>

#include "engine/io/Encoding.h"
#include "wfkit/Context.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using engine::urlEscape;
using Type = FBRequest::Type;
using Processor = FBRequest::Processor;

FBCallback narrowed(FBCallback callback, JsonView (*part)(JsonView response)) {
    return [callback = std::move(callback), part](FBEvent event) {
        event.response = event.isError ? JsonView() : part(event.response);
        callback(event);
    };
}

engine::GraphRequest postTo(std::string path) {
    return {.path = std::move(path), .httpMethod = "POST"};
}

}  // namespace

FBClient::FBClient(const Context& context, const WFFBConfig& config, FBQueueRules rules,
                   FBPermissionsTable permissionsTable)
    : context_(context),
      config_(config),
      permissionsTable_(std::move(permissionsTable)),
      queue_(context, config, std::move(rules)),
      pictures_(context.runtime, queue_) {}

FBCallback FBClient::withResponse(FBCallback callback) {
    return narrowed(std::move(callback), [](JsonView response) { return response; });
}

FBCallback FBClient::withData(FBCallback callback) {
    return narrowed(std::move(callback), [](JsonView response) { return response["data"]; });
}

bool FBClient::didLogin() const {
    return context_.settings.read(kWFFBDidLogin, false);
}

const FBPermissions& FBClient::getPermissionsForRequest(FBOperation operation) const {
    return permissionsTable_.at(operation);
}

bool FBClient::hasPermissionsForRequest(FBOperation operation) const {
    return queue_.hasPermissions(getPermissionsForRequest(operation));
}

void FBClient::requestLogin(const FBLoginParams& params) {
    queue_.makeRequest({.type = Type::kLogin,
                        .permissions = params.permissions,
                        .callback = params.callback,
                        .blockInterface = params.blockInterface});
}

void FBClient::logout(const FBCallback& callback) {
    queue_.makeRequest({.type = Type::kLogout, .callback = callback});
}

FBRequest FBClient::postDialog(FBOperation operation, engine::SocialParams params, FBCallback callback) const {
    return {.type = Type::kShowDialog,
            .permissions = getPermissionsForRequest(operation),
            .action = operation == FBOperation::kShowMessageDialog ? "send" : "feed",
            .params = std::move(params),
            .processor = Processor::kPostToWallResponse,
            .callback = std::move(callback)};
}

FBRequest FBClient::photoUpload(engine::SharedImage source, engine::SocialParams params, FBCallback callback) const {
    return {.permissions = getPermissionsForRequest(FBOperation::kPostPhotoToUserAlbum),
            .graph = {"me/photos", "POST", std::move(params), std::move(source)},
            .processor = Processor::kResponse,
            .callback = std::move(callback)};
}

FBRequest FBClient::appRequestDialog(engine::SocialParams params, FBCallback callback) {
    return {.type = Type::kShowDialog,
            .action = "apprequests",
            .params = std::move(params),
            .callback = std::move(callback)};
}

void FBClient::getPlatformInfo() {
    queue_.makeRequest({.graph = {.path = "platform"}});
}

void FBClient::getUserInfo(const FBUserParams& params) {
    queue_.makeRequest({.permissions = getPermissionsForRequest(FBOperation::kGetUserInfo),
                        .graph = {.path = urlEscape(params.userId)},
                        .processor = Processor::kResponse,
                        .callback = withResponse(params.callback)});
}

void FBClient::getUserFriends(const FBFriendsParams& params) {
    const std::string path =
        fmt::format("{}/{}?{}", urlEscape(params.userId), params.friendsWithoutApp ? "invitable_friends" : "friends",
                    params.fields.empty() ? "" : fieldsQuery(params.fields) + "&");
    makeWithToken(FBOperation::kGetUserFriends, {.graph = {.path = path},
                                                 .processor = Processor::kResponseData,
                                                 .filters = params.filters,
                                                 .callback = withData(params.callback)});
}

void FBClient::getScore(const FBUserParams& params) {
    queue_.makeRequest({.graph = {.path = urlEscape(params.userId) + "/scores"},
                        .processor = Processor::kResponseData,
                        .callback = withData(params.callback)});
}

void FBClient::getReceivedRequests(const FBReceivedParams& params) {
    const std::string query = params.fields.empty() ? "" : "?" + fieldsQuery(params.fields);
    queue_.makeRequest({.graph = {.path = urlEscape(params.userId) + "/apprequests" + query},
                        .processor = Processor::kResponseData,
                        .callback = withData(params.callback)});
}

void FBClient::postScore(const FBScoreParams& params) {
    const std::string path = fmt::format("{}/scores?score={}&", urlEscape(params.userId), params.score);
    makeWithToken(FBOperation::kSetScore, {.graph = postTo(path), .callback = params.callback});
}

void FBClient::deleteScore(const FBUserParams& params) {
    makeWithToken(FBOperation::kDeleteScore,
                  {.graph = postTo(urlEscape(params.userId) + "/scores?method=delete&"), .callback = params.callback});
}

void FBClient::deleteRequest(const std::string& requestId, const FBCallback& callback) {
    if (requestId.empty()) return callback(FBEvent::failure());
    makeWithToken(FBOperation::kDeleteRequest,
                  {.graph = postTo(urlEscape(requestId) + "?method=delete&"), .callback = withResponse(callback)});
}

void FBClient::makeWithToken(FBOperation operation, FBRequest request) {
    request.permissions = getPermissionsForRequest(operation);
    const auto isPermitted = [this, operation] {
        return hasPermissionsForRequest(operation) && !userAuth().accessToken.empty();
    };
    const auto make = [this, request] {
        FBRequest complete = request;
        complete.graph.path += fmt::format("access_token={}&", urlEscape(userAuth().accessToken));
        queue_.makeRequest(std::move(complete));
    };

    if (isPermitted()) return make();
    requestLogin({.permissions = request.permissions,
                  .callback = [isPermitted, make, callback = request.callback](const FBEvent& event) {
                      if (event.isError || !isPermitted())
                          return callback(FBEvent::failure(FBEvent::Cause::kNotPermitted));
                      make();
                  }});
}

}  // namespace wfkit
