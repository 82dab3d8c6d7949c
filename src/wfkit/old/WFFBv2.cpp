/*
 * Configures the shared client with its own queue rules and permission table, both built once and
 * passed to the base constructor. After that the methods only shape their arguments: they fill in
 * defaults, wrap the callback for the form of answer it expects, and hand the resulting request to
 * the queue of the base. The posting and dialog methods also send an analytics hit at the time of
 * the call, so the count does not depend on the outcome.
 */
#include "wfkit/old/WFFBv2.h"

#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"

namespace wfkit {
namespace {

using namespace std::chrono_literals;

/// From a list whose first entry is {name: value}; any value but `false` grants.
std::set<std::string> extractPermissions(JsonView list) {
    std::set<std::string> granted;
    // Only the first entry of the list is read. With {a: true, b: 1, c: false} in it, the result
    // is a and b.
    for (const auto& [name, value] : list[std::size_t{0}].fields()) {
        if (value.exists() && value.boolean(true)) granted.insert(name);
    }
    return granted;
}

FBQueueRules queueRules() {
    return {.basicPermissions = {"basic_info"},
            .defaultTimeout = 5min,
            .extractPermissions = extractPermissions,
            .nextPagePath = pathBelow,
            .asksUntilGranted = true,
            .startsNextBeforeCallback = true,
            .printsCallbackErrorsInRelease = true};
}

// Two sets are shared by three rows each, so a change to either constant changes what all three of
// its operations need.
FBPermissionsTable permissionsTable() {
    using enum FBOperation;
    const FBPermissions stream{"basic_info", "publish_stream"};
    const FBPermissions actions{"basic_info", "publish_actions"};
    return {{kGetUserInfo, {"basic_info"}},
            {kGetUserFriends, {"basic_info", "user_friends"}},
            {kPostPhotoToUserAlbum, {"basic_info", "photo_upload"}},
            {kPostToWall, stream},
            {kShowDialog, stream},
            {kShowMessageDialog, stream},
            {kSetScore, actions},
            {kDeleteScore, actions},
            {kDeleteRequest, actions}};
}

// Covers the stream and actions sets of the table, but neither user_friends nor photo_upload: a
// default login does not ask for what reading friends or uploading a photo needs.
FBPermissions defaultPermissions() {
    return {"basic_info", "user_likes", "friends_likes", "publish_stream", "publish_actions"};
}

}  // namespace

WFFBv2::WFFBv2(const Context& context, const WFFBConfig& config)
    : FBClient(context, config, queueRules(), permissionsTable()) {}

// An empty set cannot mean "ask for nothing", because it is replaced by the defaults.
void WFFBv2::login(const FBCallback& callback, const FBPermissions& permissions) {
    requestLogin(
        {.permissions = permissions.empty() ? defaultPermissions() : permissions, .callback = withData(callback)});
}

void WFFBv2::getPermissions(FBPermissionsParams params) {
    // The parameters were taken by value, so the caller's own callback is not replaced.
    params.callback = withData(params.callback);
    queue().getPermissions(params);
}

void WFFBv2::postToWall(engine::SocialParams requestParams, const FBCallback& callback) {
    sendSocialHit("Post to Wall");
    queue().makeRequest(postDialog(FBOperation::kPostToWall, std::move(requestParams), callback));
}

void WFFBv2::postPhotoToUserAlbum(engine::SharedImage source, engine::SocialParams requestParams,
                                  const FBCallback& callback) {
    queue().makeRequest(photoUpload(std::move(source), std::move(requestParams), callback));
    // Here the hit follows the request, while the other posting methods send it first.
    sendSocialHit("Post Photo to Album");
}

void WFFBv2::showDialog(engine::SocialParams requestParams, const FBCallback& callback) {
    sendSocialHit("Show Dialog");
    queue().makeRequest(postDialog(FBOperation::kShowDialog, std::move(requestParams), callback));
}

void WFFBv2::showMessageDialog(engine::SocialParams requestParams, const FBCallback& callback) {
    sendSocialHit("Send Message");
    queue().makeRequest(postDialog(FBOperation::kShowMessageDialog, std::move(requestParams), callback));
}

void WFFBv2::showRequestDialog(engine::SocialParams requestParams, const FBCallback& callback) {
    sendSocialHit("App Request");
    queue().makeRequest(appRequestDialog(std::move(requestParams), withResponse(callback)));
}

void WFFBv2::getUserFriendsWithApp(FBFriendsParams params) {
    // The filter below tests `installed`, so that field has to be requested too. Fields that the
    // caller chose are kept, unlike its filters.
    params.fields.insert({"name", "installed"});
    params.filters = {{"installed", true}};
    getUserFriends(params);
}

void WFFBv2::sendSocialHit(const std::string& action) const {
    context().analytics.sendSocialHit("Facebook", action, "");
}

}  // namespace wfkit
