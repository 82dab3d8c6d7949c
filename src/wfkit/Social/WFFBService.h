/// What the game knows of the player's social-network account, `context.fbService`: it fetches through the client,
/// saves what arrives, and announces every change, login and logout. Nothing but `start` works while it is not active.
///
///     notifications.registerListener(wfkit::kFacebookService, {wfkit::kFBLoggedIn},
///                                    [](wfkit::JsonView loggedIn, std::string_view) { show(loggedIn.boolean(false));
///                                    });
#pragma once

#include <optional>
#include <string>

#include "wfkit/Social/FBEvent.h"
#include "wfkit/Social/FBGraph.h"
#include "wfkit/Storage/WFAsyncData.h"

namespace wfkit {

struct Context;
struct FBPictureFile;

inline constexpr DataNotification kFacebookService{"kFacebookService"};
/// Its phases. The profile and the friends are `false` after a fetch that failed.
inline constexpr std::string_view kFBLoggedIn = "loggedIn";
inline constexpr std::string_view kFBUserInfo = "userInfo";
inline constexpr std::string_view kFBInboundRequests = "inboundRequests";
inline constexpr std::string_view kFBPictures = "pictures";
inline constexpr std::string_view kFBFriendsList = "friendsList";

struct WFFBServiceConfig {
    std::string filename = "wffbservice.json";
    NotificationPath notificationsPrefix{std::string(kFacebookService.name)};
    bool shouldNotifyNils = true;
};

struct FetchPictureParams {
    /// Empty for the player.
    std::string userId;
    double width = 40;
    double height = 40;
};

class WFFBService : public engine::Trackable {
public:
    explicit WFFBService(const Context& context, const WFFBServiceConfig& config = {});

    /// Restores and announces what was saved.
    void start();
    void stop();

    void connect();
    void disconnect();
    /// Announces everything again but the login state.
    void broadcastCurrentState();

    void fetchUserInfo();
    /// With the filter, a request that repeats an earlier one of the same sender is deleted.
    void fetchInboundRequests(bool filterDuplicatedRequests = false);
    void fetchPicture(const FetchPictureParams& params);
    void fetchUserFriendsList(const FBFields& fields = {});

    void sendRequest(const engine::SocialParams& request, const FBCallback& callback = {});
    void deleteRequest(JsonView request, const FBCallback& callback = {}, bool doNotDeleteLocal = false);
    void deleteAllInboundRequests();

private:
    /// A callback that is dropped when the service is gone or no longer active.
    template <class Receiver>
    auto whileActive(Receiver receiver);

    void onFacebookLogin(const FBEvent& response);
    void onFacebookLogout();
    void announceLoggedIn(bool loggedIn);
    void storeAnswer(std::string_view key, const FBEvent& answer);
    void storeInboundRequests(JsonView requests, bool filterDuplicates);
    void storePicture(const FetchPictureParams& params, const FBPictureFile& file);

    const Context& context_;
    WFAsyncData asyncData_;
    bool active_ = false;
};

}  // namespace wfkit
