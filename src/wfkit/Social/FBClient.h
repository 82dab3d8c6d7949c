/// The operations that the current social-network client and the second legacy one have in common. Each waits its turn
/// in the queue and logs in first when it has to. Where a callback is said to get something, that is the event's
/// `response`, which is absent after an error.
#pragma once

#include <cstdint>

#include "wfkit/Social/FBPictures.h"
#include "wfkit/Social/FBRequestQueue.h"

namespace wfkit {

enum class FBOperation {
    kPostToWall,
    kPostPhotoToUserAlbum,
    kShowDialog,
    kShowMessageDialog,
    kGetUserInfo,
    kGetUserFriends,
    kSetScore,
    kDeleteScore,
    kDeleteRequest,
};
using FBPermissionsTable = std::map<FBOperation, FBPermissions>;

struct FBLoginParams {
    /// None stands for the client's default.
    FBPermissions permissions;
    FBCallback callback;
    bool blockInterface = false;
};

struct FBUserParams {
    std::string userId = "me";
    FBCallback callback;
};

struct FBFriendsParams {
    std::string userId = "me";
    bool friendsWithoutApp = false;
    FBFields fields;
    FBFilters filters;
    FBCallback callback;
};

struct FBReceivedParams {
    std::string userId = "me";
    FBFields fields;
    FBCallback callback;
};

struct FBScoreParams {
    std::int64_t score = 0;
    std::string userId = "me";
    FBCallback callback;
};

class FBClient : public engine::Trackable {
public:
    bool isLoggedIn() const { return queue_.isLoggedIn(); }
    /// Whether the player was logged in when last seen, also in an earlier run.
    bool didLogin() const;
    const FBUserAuth& userAuth() const { return queue_.userAuth(); }
    const FBPermissions& basicPermissions() const { return queue_.basicPermissions(); }
    const WFFBConfig& config() const { return config_; }

    /// Forgets the token, the permissions and what was cached of the user.
    void logout(const FBCallback& callback = {});

    void getPlatformInfo();
    /// The callback gets the profile.
    void getUserInfo(const FBUserParams& params);
    /// The callbacks of these three get the entries of all pages.
    void getUserFriends(const FBFriendsParams& params);
    void getScore(const FBUserParams& params);
    void getReceivedRequests(const FBReceivedParams& params);

    void deleteScore(const FBUserParams& params);
    /// The callback gets the answer's text; without an id it fails at once.
    void deleteRequest(const std::string& requestId, const FBCallback& callback = {});

    void getPicture(const FBPictureParams& params) { pictures_.getPicture(params); }
    void getUserListPictures(const FBUserListParams& params) { pictures_.getUserListPictures(params); }

protected:
    FBClient(const Context& context, const WFFBConfig& config, FBQueueRules rules, FBPermissionsTable permissionsTable);

    const Context& context() const { return context_; }
    FBRequestQueue& queue() { return queue_; }
    const FBPermissions& getPermissionsForRequest(FBOperation operation) const;
    bool hasPermissionsForRequest(FBOperation operation) const;

    void requestLogin(const FBLoginParams& params);
    void postScore(const FBScoreParams& params);

    /// Requests that a client completes in its own way before it makes them.
    FBRequest postDialog(FBOperation operation, engine::SocialParams params, FBCallback callback) const;
    FBRequest photoUpload(engine::SharedImage source, engine::SocialParams params, FBCallback callback) const;
    static FBRequest appRequestDialog(engine::SocialParams params, FBCallback callback);

    /// A callback that hands on the whole response or its `data`, and after an error neither.
    static FBCallback withResponse(FBCallback callback);
    static FBCallback withData(FBCallback callback);

private:
    /// Logs in first if a permission or the token is missing. The path of `request` must end where a field can follow.
    void makeWithToken(FBOperation operation, FBRequest request);

    const Context& context_;
    const WFFBConfig& config_;
    const FBPermissionsTable permissionsTable_;
    FBRequestQueue queue_;
    FBPictures pictures_;
};

}  // namespace wfkit
