/*
 * Exercises the social client and the service built on it against a fake kit that records calls
 * and waits for the test to answer them. Requests wait in a queue behind the login and the
 * permissions it fetches, then go out one at a time, so the order of grant(), answer() and fail()
 * decides which request gets which reply. Reading calls, outcomes or tracker hits also clears
 * them, which is why many tests read them once before the part they check. SocialService runs the
 * same client under WFFBService and lists what it announces.
 */
#include <nlohmann/json.hpp>

#include "engine/display/Screen.h"
#include "support/wfkit/SocialTest.h"
#include "wfkit/Social/WFFB.h"
#include "wfkit/Social/WFFBService.h"
#include "wfkit/Social/WFRegister.h"

namespace wfkit {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using engine::LoginPhase;

class SocialClient : public support::SocialTest {
protected:
    WFFB& fb() { return context().fb; }

    void logIn(const Lines& permissions = {"public_profile"}) {
        // Any request starts the login; this one is answered and its traces are dropped, so a test
        // begins with empty records.
        fb().getPlatformInfo();
        kit.grant(permissions);
        kit.answer("{}");
        kit.take();
        hits();
    }
    void ask(const std::string& user) { fb().getUserInfo({user, hear(user)}); }
};

TEST_F(SocialClient, LogsInFirstThenServesInOrderWithTheUrgentAhead) {
    for (const char* user : {"a", "b", "c/d"}) ask(user);
    kit.grant();
    // "a" is already on its way, so the pushed requests go ahead of "b" and not of "a". The later
    // push goes first: p2, then p1.
    fb().getPermissions({.userId = "p1", .queuePush = true});
    fb().getPermissions({.userId = "p2", .queuePush = true});
    for (int i = 0; i < 5; ++i) kit.answer(fmt::format(R"({{"n":{}}})", i));

    EXPECT_EQ(kit.take(), (Lines{"login public_profile", "GET me/permissions", "GET a", "GET p2/permissions",
                                 "GET p1/permissions", "GET b", "GET c%2Fd"}));
    EXPECT_EQ(heard(), (Lines{R"(a: {"n":0})", R"(b: {"n":3})", R"(c/d: {"n":4})"}));

    // Served from the earlier reply, the third one given, hence n is 2; the kit is not asked
    // again.
    fb().getPermissions({.userId = "p1", .callback = hear("cached")});
    EXPECT_EQ(heard(), Lines{R"(cached: {"data":[],"n":2})"});
    EXPECT_EQ(kit.take(), Lines{});
}

TEST_F(SocialClient, CancelledLoginFailsEveryRequestButNotOneMadeInAnswer) {
    fb().postToWall({.callback = hear("post")});
    ask("a");
    // Makes a new request while the failed queue is being emptied. It must not fail along with the
    // others but start a second login, which the last check counts.
    fb().getUserInfo({"b", [&] { ask("again"); }});
    hits();
    kit.answerLogin(LoginPhase::kLoginCancelled);

    EXPECT_EQ(heard(), (Lines{"a: error", "post: error"}));
    EXPECT_EQ(hits(), (Lines{"error|FB-Error (Login): loginCancelled",
                             "error|FB-Request Failed (Login Failure): WF-Post to Wall"}));
    EXPECT_FALSE(fb().didLogin());
    EXPECT_EQ(kit.take(), (Lines{"login public_profile", "login public_profile"}));
}

TEST_F(SocialClient, AsksOnceForAMissingPermissionAndGoesOnWithoutIt) {
    logIn();
    fb().showMessageDialog({.callback = hear("send")});
    // Grants the login but declines the extra permission. The dialog is still shown, after a
    // single request for the permission.
    kit.grant({"public_profile"}, "publish_actions");
    EXPECT_EQ(kit.take(), (Lines{"login public_profile,publish_actions", "GET me/permissions", "dialog send"}));
    EXPECT_FALSE(fb().getEnableScoreSync());
}

TEST_F(SocialClient, TimeOutEndsTheIndicatorAndALateAnswerIsNobodys) {
    logIn();
    fb().postPhotoToUserAlbum({.source = {"shop.png"}, .callback = hear("photo")});
    kit.grant({"public_profile", "publish_actions"});
    // Keeps the photo's own listener, so that its answer can be delivered after the request has
    // timed out and another has taken its place.
    const auto late = kit.listener;
    ask("next");
    advance(29s);
    EXPECT_TRUE(isIndicatorShown());
    // 30.1 seconds in all, just past the limit that 29 seconds had not reached.
    advance(1100ms);
    EXPECT_FALSE(isIndicatorShown());

    late({.response = R"({"id":"photo"})"});
    // A logout event that nobody asked for must neither end the pending request nor log the user
    // out.
    kit.answerLogin(LoginPhase::kLogout);
    kit.answer(R"({"id":"user"})");
    // The request is already answered, so a second reply must not call its callback again.
    kit.answer(R"({"id":"twice"})");
    EXPECT_EQ(heard(), (Lines{"photo: error", R"(next: {"id":"user"})"}));
    EXPECT_TRUE(fb().isLoggedIn());
}

TEST_F(SocialClient, FirstLoginAndItsPermissionsShareOneTimeOut) {
    ask("a");
    advance(20s);
    kit.answerLogin();
    // Neither stage takes 30 seconds by itself, but 20 + 11 passes the limit they share.
    advance(11s);
    EXPECT_EQ(heard(), Lines{"a: error"});
}

TEST_F(SocialClient, CollectsFilteredPagesFromTheGraphHostOnly) {
    logIn({"public_profile", "user_friends"});
    fb().getUserFriends({.fields = {"name", "i&d"}, .filters = {{"plays", true}}, .callback = hear("friends")});
    // The address of the next page is cut down to a path: the version "v2.2" is dropped, while
    // "victor" in the following one begins with the same letter and has to stay.
    kit.answer(page(R"({"id":1,"plays":true},{"id":2})", "https://graph.test/v2.2/7/friends?after=x"));
    kit.answer(page(R"({"id":3,"plays":false})", "https://graph.test/victor/friends?after=y"));
    // A page without a next address ends the collection. Entries 1 and 4 pass the filter; the
    // second page adds nothing but must not stop the loading.
    kit.answer(R"({"data":[{"id":4,"plays":true}]})");
    EXPECT_EQ(kit.take(), (Lines{"GET me/friends?fields=i%26d,name&access_token=to%2Fken&", "GET 7/friends?after=x&",
                                 "GET victor/friends?after=y&"}));
    EXPECT_EQ(heard(), Lines{R"(friends: [{"id":1,"plays":true},{"id":4,"plays":true}])"});

    // The next page must use https and exactly the graph host: neither a longer name that starts
    // with it nor the host name placed before an @ will do. A refused address, unreadable text or
    // an error object fails the whole list after one request.
    for (const std::string& answer :
         {page("1", "https://graph.test.evil.test/x"), page("1", "https://graph.test@evil.test/x"),
          page("1", "http://graph.test/x"), std::string("<html>"), std::string(R"({"error":{"code":1}})")}) {
        fb().getUserFriendsWithoutApp({.callback = hear("friends")});
        kit.answer(answer);
        EXPECT_EQ(kit.take(), Lines{"GET me/invitable_friends?access_token=to%2Fken&"}) << answer;
        EXPECT_EQ(heard(), Lines{"friends: error"}) << answer;
    }
}

TEST_F(SocialClient, ErrorHitsHideTheTokenAndAThrowingCallbackStopsNothing) {
    logIn();
    fb().deleteRequest("9_1", [] { throw engine::Error("oops"); });
    ask("next");
    // Contains the user's own token in clear and a different one as a parameter; both have to be
    // hidden in the hit.
    kit.fail("bad token to/ken in ?access_token=other&x");
    EXPECT_EQ(hits(), Lines{"error|FB-Error (Unk): bad token <hidden> in ?access_token=<hidden>&x"});
    EXPECT_EQ(kit.take(), (Lines{"POST 9_1?method=delete&access_token=to%2Fken&", "GET next"}));
}

TEST_F(SocialClient, LogoutForgetsTheUser) {
    logIn({"public_profile", "publish_actions"});
    fb().getPicture({});
    kit.answer(R"({"data":{}})");
    fb().logout(hear("logout"));
    kit.answerLogin(LoginPhase::kLogout);
    EXPECT_EQ(heard(), Lines{"logout: null"});
    EXPECT_EQ(fb().userAuth().accessToken, "");
    EXPECT_FALSE(fb().getEnableScoreSync());

    // The permissions known before the logout no longer count, so this waits for a new login
    // instead of answering at once.
    fb().getPermissions({.callback = hear("permissions")});
    EXPECT_EQ(heard(), Lines{});
    kit.grant();
    kit.answer("{}");
    kit.take();
    // Asks again although the previous user's picture was requested earlier; "me" may now be
    // somebody else.
    fb().getPicture({});
    EXPECT_EQ(kit.take(), Lines{"GET me/picture?redirect=false&"});
}

TEST_F(SocialClient, ReportsTheInstallAndReconnectsAtTheNextStart) {
    logIn();
    config.fb.appId = "42";
    restart();
    kit.grant();
    kit.grant();
    EXPECT_EQ(kit.take(), (Lines{"install 42", "login public_profile", "GET me/permissions", "login public_profile",
                                 "GET me/permissions"}));
    EXPECT_EQ(kit.appId, "42");

    // Without reconnecting, the kit is left alone at the start, yet the earlier login is still
    // remembered.
    config.fb = {.dontReconnectOnStart = true};
    restart();
    EXPECT_EQ(kit.take(), Lines{});
    EXPECT_TRUE(fb().didLogin());

    WFFBInstall(runtime(), config.fb).registerInstall();
    EXPECT_EQ(device.timesPrinted("WFNFacebook"), 1);
}

TEST_F(SocialClient, PostIsLocalisedAndCountsOnlyWithAPostId) {
    config.core.store.target = StoreName::kAmazon;
    logIn();
    // The caption takes its value from captionOptions, while the store name comes from the
    // configured target.
    const FBPost post{.caption = "For %{device_name}",
                      .link = "https://a.test",
                      .description = "On %{store_name}",
                      .captionOptions = {{"device_name", "toasters"}}};
    fb().postToWall({.requestParams = post, .callback = hear("cancelled"), .blockInterface = false});
    EXPECT_EQ(kit.params,
              (engine::SocialParams{
                  {"caption", "For toasters"}, {"description", "On Amazon Appstore"}, {"link", "https://a.test"}}));
    EXPECT_FALSE(isIndicatorShown());
    // A success without a post_id means that the user closed the dialog, so it is reported as an
    // error and leaves no hit.
    kit.answer("app://success");
    fb().postToWall({.requestParams = post, .callback = hear("posted")});
    kit.answer("app://success?post_id=1");

    EXPECT_EQ(heard(), (Lines{"cancelled: error", "posted: null"}));
    EXPECT_EQ(hits(), Lines{"social|Facebook|WF-Post to Wall|"});
}

TEST_F(SocialClient, InvitationReadsItsErrorFromTheAnswer) {
    logIn();
    // The code ends at the next "&" and is compared whole, so 42010 is not taken for 4201. An
    // empty code still counts as an error, which explains the leading space in the third outcome.
    const std::pair<const char*, const char*> cases[] = {
        {"success?error_code=4201", "4201 User cancelled the Dialog flow"},
        {"success?error_code=42010&x", "42010 See error code"},
        {"cancel?error_code=", " Unknown error"},
        {"success?request=1", "sent"}};
    for (const auto& [answer, expected] : cases) {
        std::string outcome;
        fb().showInviteFriendsWithoutAppDialog({}, [&](const FBEvent& event) {
            outcome = event.isError ? event.error.value().code + " " + event.error->message : "sent";
        });
        kit.answer(answer);
        EXPECT_EQ(outcome, expected);
    }
    EXPECT_EQ(kit.params.at("filters"), "app_non_users");
}

TEST_F(SocialClient, ScoresNeedTheOptionAndThePermission) {
    logIn();
    // With the option off, a score is dropped without calling back, whereas deleting one asks for
    // the permission and reports the refusal.
    fb().setScore({.score = 1, .callback = hear("silent")});
    fb().deleteScore({.callback = hear("declined")});
    kit.grant();
    EXPECT_EQ(heard(), Lines{"declined: error"});

    std::vector<bool> options;
    fb().setEnableScoreSync(true, [&](bool enabled) { options.push_back(enabled); });
    kit.grant({"public_profile", "publish_actions"});
    kit.take();
    fb().setScore({.score = 1200});
    EXPECT_EQ(kit.take(), Lines{"POST me/scores?score=1200&access_token=to%2Fken&"});

    // Switching off needs no login, but the callback still waits for the next step instead of
    // running inside the call.
    fb().setEnableScoreSync(false, [&](bool enabled) { options.push_back(enabled); });
    EXPECT_EQ(options, std::vector{true});
    step();
    EXPECT_EQ(options, (std::vector{true, false}));
    restart();
    // The permission is there after the restart, so it is the stored choice that keeps the option
    // off.
    kit.grant({"public_profile", "publish_actions"});
    EXPECT_FALSE(fb().getEnableScoreSync());
}

TEST_F(SocialClient, PicturesAreFetchedOnceEachAndNeverShareAFile) {
    int downloads = 0;
    device.httpScript = [&](const engine::HttpRequest& request) {
        ++downloads;
        // The body repeats the address, so a file's contents show which download it came from.
        return engine::HttpResponse{.status = 200, .body = request.url};
    };
    logIn();
    Lines contents;
    std::string lastFile;
    const auto fetch = [&] {
        contents.clear();
        fb().getUserListPictures({Json::parse(R"([{"id":"a"},{"id":7}])"),
                                  {.width = 40, .height = 20},
                                  [&](const std::vector<FBUserPicture>& list) {
                                      for (const auto& [user, picture] : list) {
                                          lastFile = picture.value().filename;
                                          contents.push_back(*runtime().files().read(lastFile, picture->baseDirectory));
                                      }
                                  }});
    };
    // Both addresses end in the same file name; files named after it would overwrite one another.
    const Lines addresses{"https://pics.test/a/p.jpg", "https://pics.test/7/p.jpg"};

    fetch();
    for (const std::string& url : addresses) {
        kit.answer(R"({"data":{"url":")" + url + R"("}})");
        step(3);
    }
    ASSERT_EQ(runtime().screen().scale, 2);
    // Sizes are doubled for a screen of scale 2: 40 by 20 is requested as 80 by 40.
    EXPECT_EQ(kit.take(), (Lines{"GET a/picture?redirect=false&width=80&height=40&",
                                 "GET 7/picture?redirect=false&width=80&height=40&"}));
    EXPECT_EQ(contents, addresses);

    // The second fetch has to notice the missing file. It knows the addresses already and
    // downloads just this picture again, making three downloads and no new kit calls.
    runtime().files().remove(lastFile, engine::Directory::kTemporary);
    fetch();
    step(4);
    EXPECT_EQ(contents, addresses);
    EXPECT_EQ(kit.take(), Lines{});
    EXPECT_EQ(downloads, 3);
}

TEST_F(SocialClient, SimulatorAsksInAnAlertInsteadOfPosting) {
    device.deviceInfo.environment = "simulator";
    fb().postToWall({.requestParams = {.caption = "Free", .description = "Top 3"}, .callback = hear("first")});
    EXPECT_EQ(alert(), "Free: Top 3");
    answerAlert("Share!");
    // Without a caption or description the alert falls back to a fixed title, and any answer but
    // "Share!" would leave the post unsent.
    fb().postToWall({.callback = hear("second")});
    EXPECT_EQ(alert(), "DummyWFFB: ");
    answerAlert("No");
    EXPECT_EQ(heard(), (Lines{"first: null", "second: error"}));
    EXPECT_EQ(kit.take(), Lines{});
}

using WithoutSocialKit = support::LibraryTest;

TEST_F(WithoutSocialKit, PostFailsOnTheNextStep) {
    bool failed = false;
    context().fb.postToWall({.callback = [&](const FBEvent& event) { failed = event.isError; }});
    // The failure arrives with the next step, so callers can rely on their callback not running
    // inside postToWall().
    step();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(runtime().dialogs().isActivityIndicatorShown());
}

class SocialService : public SocialClient {
protected:
    void SetUp() override { start(); }

    void start() {
        service.emplace(context());
        // Listens before the service starts, because starting already announces the stored state.
        listener_ =
            context().notifications.registerListener(kFacebookService, [this](JsonView value, std::string_view key) {
                if (value.exists() || key == kFBUserInfo)
                    announced_.push_back(fmt::format("{}={}", key, encodeJson(value.json())));
            });
        service->start();
    }
    void restartService() {
        // The service refers to the context that restart() replaces, so it has to go first.
        // Announcements made in between are dropped, which leaves those of the new start.
        service.reset();
        config.fb.dontReconnectOnStart = true;
        restart();
        announced();
        start();
    }
    /// Of the keys that are announced without a value, only the profile is listed.
    Lines announced() { return std::exchange(announced_, {}); }

    std::optional<WFFBService> service;

private:
    engine::Subscription listener_;
    Lines announced_;
};

TEST_F(SocialService, ConnectsKeepsTheProfileAndDisconnects) {
    announced();
    service->connect();
    kit.grant();
    // Connecting takes two rounds of login; cancelling the second one leaves the service
    // disconnected although the first succeeded.
    kit.answerLogin(LoginPhase::kLoginCancelled);
    EXPECT_EQ(announced(), Lines{"loggedIn=false"});

    service->connect();
    kit.grant();
    kit.grant();
    kit.answer(R"({"id":"7"})");
    EXPECT_EQ(announced(), (Lines{"loggedIn=true", R"(userInfo={"id":"7"})"}));

    restartService();
    // The empty profile is announced first and the stored one after it, without asking the kit.
    EXPECT_EQ(announced(), (Lines{"userInfo=null", R"(userInfo={"id":"7"})"}));

    service->disconnect();
    kit.grant();
    kit.answerLogin(LoginPhase::kLogout);
    EXPECT_EQ(announced(), (Lines{"userInfo=null", "loggedIn=false"}));
    restartService();
    EXPECT_EQ(announced(), Lines{"userInfo=null"});
}

TEST_F(SocialService, OnlyARealFailureReplacesWhatIsStored) {
    logIn();
    announced();
    service->fetchUserFriendsList();
    kit.grant();
    service->fetchUserInfo();
    // Neither a declined permission nor an unreadable answer is announced, so the stored values
    // survive; the failed request below does replace the profile with false.
    kit.answer("<html>");
    EXPECT_EQ(announced(), Lines{});

    service->fetchUserInfo();
    kit.fail("down");
    service->fetchUserFriendsList();
    kit.grant({"public_profile", "user_friends"});
    kit.answer(R"({"data":[]})");
    EXPECT_EQ(announced(), (Lines{"userInfo=false", "friendsList=[]"}));

    service->fetchUserInfo();
    // The request is still open when the service stops, and its answer must no longer be
    // announced.
    service->stop();
    announced();
    kit.answer(R"({"id":"7"})");
    EXPECT_EQ(announced(), Lines{});
}

TEST_F(SocialService, DeletesEmptyAndRepeatedRequests) {
    logIn();
    announced();
    service->fetchInboundRequests(true);
    // Requests 1 and 2 have the same sender and the same data once parsed, despite the spacing, so
    // 2 is a repeat. 3 has another sender and stays; 4 has no data and is deleted.
    kit.answer(
        R"({"data":[{"id":"1","from":{"id":"a"},"data":"{\"x\":1}"}, {"id":"2","from":{"id":"a"},"data":"{ \"x\" : 1 }"},
                           {"id":"3","from":{"id":"b"},"data":"{\"x\":1}"}, {"id":"4","from":{"id":"b"}}]})");
    service->deleteRequest(Json{{"id", "1"}});
    EXPECT_EQ(announced().back(), R"(inboundRequests=[{"data":"{\"x\":1}","from":{"id":"b"},"id":"3"}])");
    service->deleteAllInboundRequests();
    EXPECT_EQ(announced(), Lines{"inboundRequests=[]"});

    // The list shrank before any deletion was confirmed; these answers let the queued calls go out
    // one after another.
    for (int i = 0; i < 4; ++i) kit.answer("true");
    Lines calls = kit.take();
    for (std::string& call : calls) call = call.substr(0, call.find('?'));
    EXPECT_EQ(calls, (Lines{"GET me/apprequests", "POST 2", "POST 4", "POST 1", "POST 3"}));
}

TEST_F(SocialService, StoresThePlayersPictureWhileItsFileLasts) {
    device.httpScript = [](const auto&) { return engine::HttpResponse{.status = 200, .body = "picture"}; };
    logIn();
    service->fetchUserInfo();
    kit.answer(R"({"id":"7"})");
    service->fetchPicture({});
    kit.answer(R"({"data":{"url":"https://pics.test/p.jpg"}})");
    step(2);

    // The size of the literal counts its terminating zero, so nine characters are skipped:
    // "pictures" and the equals sign.
    const Json picture = Json::parse(announced().back().substr(std::size("pictures"))).at("7");
    EXPECT_EQ(picture["directory"], "TemporaryDirectory");
    EXPECT_EQ(picture["width"], 40);
    ASSERT_TRUE(runtime().files().remove(picture["filename"].get<std::string>(), engine::Directory::kTemporary));
    // The file is gone, so the stored picture is left out of the broadcast while the profile is
    // still sent.
    service->broadcastCurrentState();
    EXPECT_EQ(announced(), (Lines{"pictures={}", "pictures={}", R"(userInfo={"id":"7"})"}));
}

}  // namespace
}  // namespace wfkit
