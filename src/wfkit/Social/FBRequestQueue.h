/// The one way to the social-network kit. At most one request is with the kit at a time; a request made while logged
/// out runs a login first, and one that lacks a permission runs a login that asks for it. Every request ends in one
/// call of its callback. The current client and the second legacy one share it, and differ by their `FBQueueRules`.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Subscription.h"
#include "engine/motion/Timers.h"
#include "wfkit/Social/FBRequest.h"

namespace wfkit {

struct Context;
struct WFFBConfig;

struct FBQueueRules {
    /// What the login that precedes everything asks for.
    FBPermissions basicPermissions;
    engine::Millis defaultTimeout;
    /// The granted permissions, from the `data` of the network's answer.
    std::set<std::string> (*extractPermissions)(JsonView data);
    std::optional<std::string> (*nextPagePath)(std::string_view graphUrl, std::string_view link);
    /// Otherwise a request whose permission was declined goes out all the same.
    bool asksUntilGranted = false;
    /// The first login and the reading of the permissions have one time-out between them, not one each.
    bool timesFirstLoginAsAWhole = false;
    bool startsNextBeforeCallback = false;
    /// The order in which waiting requests hear that the login is lost.
    bool failsLastInLineFirst = false;
    /// Error hits name their request, and lost logins are reported too.
    bool reportsInDetail = false;
    bool printsCallbackErrorsInRelease = false;
};

struct FBUserAuth {
    std::string accessToken;
    double expirationDate = 0;
};

struct FBPermissionsParams {
    std::string userId = "me";
    bool invalidateCache = false;
    bool queuePush = false;
    FBCallback callback;
};

class FBRequestQueue : public engine::Trackable {
public:
    FBRequestQueue(const Context& context, const WFFBConfig& config, FBQueueRules rules);
    ~FBRequestQueue() override;

    void makeRequest(FBRequest request);
    /// A cached answer is given before this returns.
    void getPermissions(const FBPermissionsParams& params);

    bool isLoggedIn() const { return fbLoggedIn_; }
    /// Empty while logged out.
    const FBUserAuth& userAuth() const { return userAuth_; }
    const FBPermissions& basicPermissions() const { return rules_.basicPermissions; }
    bool hasPermissions(const FBPermissions& names) const;

    /// For whoever keeps something that belongs to the user.
    engine::Signal<> userForgotten;

private:
    struct Pending;
    using PendingPtr = std::shared_ptr<Pending>;

    void make(const PendingPtr& request);
    PendingPtr loginFor(const PendingPtr& held, FBPermissions permissions);
    void send(const PendingPtr& request, Pending& timed);
    void addTimeOutToRequest(Pending& request);
    void leaveKit();

    void fbListener(const engine::SocialEvent& event);
    void onLoggedIn(const engine::SocialEvent& event);
    void onLoginLost(engine::LoginPhase phase);
    void onAnswer(const engine::SocialEvent& event);
    void processResponse(const std::string& text);
    void processPage(engine::Json page);
    void processPostToWallResponse(const std::string& text);
    PendingPtr permissionsRequest(const FBPermissionsParams& params);

    void succeed(JsonView response);
    void failWithAnswer(const std::string& text, FBEvent::Cause cause = FBEvent::Cause::kOther);
    void finishCurrentRequest(const FBEvent& event);
    void startNext();
    void failRequest(Pending& request);
    void callBack(const Pending& request, const FBEvent& event);

    const Context& context_;
    const WFFBConfig& config_;
    const FBQueueRules rules_;
    const std::shared_ptr<engine::SocialKit> kit_;

    bool fbLoggedIn_ = false;
    FBUserAuth userAuth_;
    std::set<std::string> currentPermissions_;
    std::map<std::string, std::shared_ptr<const engine::Json>> permissionsCache_;

    PendingPtr currentRequest_;
    /// The first is served next.
    std::deque<PendingPtr> requestQueue_;
    /// Lives while an answer of the kit is awaited, so that a late one is never taken for another request's.
    std::optional<engine::Trackable> awaitedAnswer_;
    bool shouldUnblockInterface_ = false;
};

}  // namespace wfkit
