/// The second version of the social-network client, "WFFB-v2". It has the current client's queue, reads and pictures;
/// its permissions and its rules for the queue are at the top of its source file. Posts go out as they are given, never
/// show the activity indicator, and count in analytics when they are asked for, whatever becomes of them.
#pragma once

#include "wfkit/Social/FBClient.h"

namespace wfkit {

class WFFBv2 final : public FBClient {
public:
    WFFBv2(const Context& context, const WFFBConfig& config);

    /// The callbacks of these two get the list of permissions.
    void login(const FBCallback& callback = {}, const FBPermissions& permissions = {});
    void getPermissions(FBPermissionsParams params);

    void postToWall(engine::SocialParams requestParams, const FBCallback& callback = {});
    void postPhotoToWall(engine::SocialParams requestParams, const FBCallback& callback = {}) {
        postToWall(std::move(requestParams), callback);
    }
    void postPhotoToUserAlbum(engine::SharedImage source, engine::SocialParams requestParams = {},
                              const FBCallback& callback = {});
    void showDialog(engine::SocialParams requestParams, const FBCallback& callback = {});
    void showMessageDialog(engine::SocialParams requestParams, const FBCallback& callback = {});
    /// The callback gets the answer's text.
    void showRequestDialog(engine::SocialParams requestParams, const FBCallback& callback = {});

    /// Replaces the filters.
    void getUserFriendsWithApp(FBFriendsParams params);
    void setScore(const FBScoreParams& params) { postScore(params); }

private:
    void sendSocialHit(const std::string& action) const;
};

}  // namespace wfkit
