/// The library's client of the social network, `context.fb`. On a device without the network's kit every login fails
/// on the next step, and with it whatever was asked for.
///
///     wfkit::FBPost post = context.fb.config().shareStatus;
///     post.description = wfkit::formatText(post.description, {rank, region});
///     context.fb.postToWall({.requestParams = post, .callback = [](const wfkit::FBEvent& event) { ... }});
#pragma once

#include "wfkit/Social/FBClient.h"
#include "wfkit/Social/WFFBConfig.h"

namespace wfkit {

inline constexpr std::string_view kPostToWallHit = "WF-Post to Wall";

struct FBPostParams {
    FBPost requestParams;
    FBCallback callback;
    bool blockInterface = true;
    std::string analytics{kPostToWallHit};
};

struct FBPhotoParams {
    engine::SharedImage source;
    engine::SocialParams requestParams;
    FBCallback callback;
    bool blockInterface = true;
    std::string analytics = "WF-Post Photo to Album";
};

struct FBDialogParams {
    engine::SocialParams requestParams;
    FBCallback callback;
    bool blockInterface = false;
};

class WFFB final : public FBClient {
public:
    /// Logs in again when the player was logged in at the end of the last run.
    WFFB(const Context& context, const WFFBConfig& config);

    /// After a success the callback gets the answer that lists the permissions in its `data`.
    void login(FBLoginParams params = {});
    void getPermissions(const FBPermissionsParams& params) { queue().getPermissions(params); }

    /// A post that the player cancels is an error. The simulator shows it in an alert instead.
    void postToWall(const FBPostParams& params);
    void postPhotoToWall(const FBPostParams& params) { postToWall(params); }
    void postPhotoToUserAlbum(const FBPhotoParams& params);
    void showDialog(const FBDialogParams& params);
    void showMessageDialog(const FBDialogParams& params, const std::string& analytics = "WF-Send Message");
    /// The callback gets the answer's text.
    void showRequestDialog(engine::SocialParams requestParams, const FBCallback& callback = {});
    void showInviteFriendsWithoutAppDialog(engine::SocialParams requestParams, const FBCallback& callback = {});

    void getUserFriendsWithApp(const FBFriendsParams& params) { getUserFriends(params); }
    void getUserFriendsWithoutApp(FBFriendsParams params);

    /// Does nothing, and calls nobody, while scores are not synchronised.
    void setScore(const FBScoreParams& params);
    /// Until it has been set: whether scores may be published.
    bool getEnableScoreSync() const;
    /// Switching on asks for the permission; the callback learns what the option has become.
    void setEnableScoreSync(bool enabled, const Callback<bool>& callback);

    /// On phones only.
    void openWrenfoldFBPage();

private:
    engine::SocialParams localizePost(FBPost post) const;
    void storeScoreSync(bool enabled);
};

}  // namespace wfkit
