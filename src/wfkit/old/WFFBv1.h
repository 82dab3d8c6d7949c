/// The first version of the social-network client, "WFFB-v1". Its queue is a plain line, without time-outs and without
/// any check of permissions, and it prints all that it does. Scores and achievements go around the queue, straight to
/// the Graph address with the app's own token.
///
/// When a login fails, the requests that waited for it are dropped without a word. An error of the kit is shown in an
/// alert, and ends the request in flight and all those that wait.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "wfkit/Social/FBEvent.h"
#include "wfkit/Social/FBGraph.h"

namespace engine {
struct HttpResponse;
}

namespace wfkit {

struct Context;
struct FBRequest;
struct WFFBConfig;

class WFFBv1 : public engine::Trackable {
public:
    WFFBv1(const Context& context, const WFFBConfig& config);
    ~WFFBv1() override;

    /// No permissions stand for the default ones.
    void login(const FBCallback& callback = {}, const FBPermissions& permissions = {});
    void logout(const FBCallback& callback = {});
    bool didLogin() const;

    /// Without a callback, a success is shown in an alert.
    void postToWall(const engine::SocialParams& post, const FBCallback& callback = {},
                    const std::string& userId = "me");
    void postPhotoToWall(const engine::SocialParams& post, const FBCallback& callback = {},
                         const std::string& userId = "me") {
        postToWall(post, callback, userId);
    }
    void postPhotoToUserAlbum(const std::string& description, engine::Directory baseDir, const std::string& filename,
                              const FBCallback& callback = {});
    void showDialog();
    /// The answer is not handed on.
    void likeObject(const std::string& objectId, const FBCallback& callback = {});

    void getPlatformInfo();
    void getUserInfo(const FBCallback& callback, const std::string& userId = "me");
    /// The response of these two is the list of all pages.
    void getUserFriends(const FBCallback& callback, const std::string& userId = "me");
    void getUserFriendsWithApp(const FBCallback& callback, const std::string& userId = "me");

    /// Both look up the player's id first, and call nobody when there is none.
    void setScore(std::int64_t score, const FBCallback& callback = {});
    /// One that the player has already counts as completed.
    void completeAchievement(const std::string& achievementUrl, const Callback<bool>& didComplete = {});

private:
    struct Pending;
    /// Gets the decoded answer, and whether it is a success.
    using PostListener = std::function<void(JsonView answer, bool succeeded)>;

    void makeRequest(FBRequest request);
    void send();
    void fbListener(const engine::SocialEvent& event);
    void failWaitingRequests(const std::string& text);
    void onLoginState(const engine::SocialEvent& event);
    void onAnswer(const std::string& text);
    void processPage(JsonView page);
    void finishCurrentRequest(const FBEvent& event);

    void postForPlayer(const std::string& pathAndQuery, const PostListener& listener);
    void postWithAppToken(const std::string& pathAndQuery, const PostListener& listener);
    void print(std::string_view heading, std::string details) const;

    const Context& context_;
    const WFFBConfig& config_;
    const std::shared_ptr<engine::SocialKit> kit_;

    bool loggedIn_ = false;
    /// Kept only so that it can be hidden from what is printed.
    std::string accessToken_;
    std::string userId_;
    std::unique_ptr<Pending> currentRequest_;
    std::deque<std::unique_ptr<Pending>> waiting_;
    /// Lives while an answer of the kit is awaited.
    std::optional<engine::Trackable> awaitedAnswer_;
};

}  // namespace wfkit
