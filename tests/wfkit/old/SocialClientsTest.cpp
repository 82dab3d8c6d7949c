/*
 * Drives two versions of a Facebook client against a fake kit whose answers the tests supply by
 * hand. Requests wait in a queue: the client logs in if it has to, sends a request and moves on
 * when it is answered, so answers must be given in the order of sending. heard() shows what
 * reached the callbacks, and kit.take() hands over the commands sent so far and forgets them.
 * Scores and achievements go through the device's HTTP script instead and land in posts.
 */
#include "support/wfkit/SocialTest.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/old/WFFBv1.h"
#include "wfkit/old/WFFBv2.h"

namespace wfkit {
namespace {

using namespace std::chrono_literals;
using engine::LoginPhase;

class FirstSocialClient : public support::SocialTest {
protected:
    FirstSocialClient() {
        config.fb.appToken = "app|token";
        // The reply is read when a request is made, so a test has to set it beforehand.
        device.httpScript = [this](const engine::HttpRequest& request) {
            posts.push_back(request.method + " " + request.url);
            return reply;
        };
    }

    WFFBv1& fb() { return *context().modules.load<WFFBv1>("wfkit.WFFB-v1"); }
    // Empties the command list after the login, so later takes show only the test's own traffic.
    void logIn() {
        fb().login();
        kit.answerLogin();
        kit.take();
    }

    Lines posts;
    engine::HttpResponse reply{.status = 200, .body = "true"};
};

TEST_F(FirstSocialClient, LogsInFirstAndServesInOrderWithoutPrintingTokens) {
    fb().likeObject("a b", [&](const FBEvent& event) {
        hear("like")(event);
        // Asked for inside a callback, this joins the end of the queue, behind the friends request
        // and its second page.
        fb().getPlatformInfo();
    });
    fb().getUserFriendsWithApp(hear("friends"));
    kit.answerLogin();
    kit.answer("true");
    // A logout phase arriving during the friends request neither ends it nor clears the login: the
    // answer is still used and no new login is sent.
    kit.answerLogin(LoginPhase::kLogout);
    kit.answer(page(R"({"id":1,"installed":true},{"id":2})", "https://graph.test/7/friends?access_token=to%2Fken"));
    kit.answer(R"({"note":"no data"})");

    EXPECT_EQ(kit.take(),
              (Lines{"login basic_info,publish_stream,user_likes,friends_likes,publish_actions", "POST a%20b/likes",
                     "GET me/friends?fields=name,installed", "GET 7/friends?access_token=to%2Fken", "GET platform"}));
    EXPECT_EQ(heard(), (Lines{"like: {}", R"(friends: [{"id":1,"installed":true}])"}));
    EXPECT_TRUE(fb().didLogin());
    EXPECT_EQ(device.timesPrinted("FINISH currentRequest"), 3);
    EXPECT_EQ(device.timesPrinted("to/ken") + device.timesPrinted("to%2Fken"), 0);
}

TEST_F(FirstSocialClient, FailedLoginDropsTheLineAndAnErrorFailsIt) {
    fb().login(hear("login"));
    // This callback hears nothing, because a failed login empties the queue and tells only the
    // login's own callback.
    fb().getUserInfo(hear("dropped"));
    kit.answerLogin(LoginPhase::kLoginFailed);
    EXPECT_EQ(heard(), Lines{"login: error"});

    logIn();
    fb().getUserInfo(hear("first"));
    fb().getUserInfo(hear("second"));
    // One failure ends the whole queue, the latest first: second is told before first, although it
    // was never sent.
    kit.fail("down");
    EXPECT_EQ(alert(), "FB-Error: down");
    fb().getUserFriends(hear("foreign"));
    // The link to the next page has to begin with the Graph address. Here that address only occurs
    // further along, so no second GET goes out and the request ends in an error.
    kit.answer(page("1", "https://evil.test/https://graph.test/x"));
    EXPECT_EQ(heard(), (Lines{"second: error", "first: error", "foreign: error"}));
    EXPECT_EQ(kit.take(), (Lines{"GET me", "GET me/friends"}));
}

TEST_F(FirstSocialClient, ConfirmsOnlyAPostThatWasMade) {
    logIn();
    fb().postToWall({{"message", "Hi"}});
    kit.fail("offline");
    EXPECT_EQ(alert(), "FB-Error: offline");
    answerAlert("OK");
    for (const char* answer : {"<html>", R"({"error":{"code":1}})", R"({"id":"1"})"}) {
        // Runs before the post, so it checks the answer of the previous pass; the last answer is
        // checked after the loop.
        EXPECT_EQ(alert(), "");
        fb().postToWall({{"message", "Hi"}});
        kit.answer(answer);
    }
    EXPECT_EQ(alert(), "Share on Facebook: Message posted!");
}

TEST_F(FirstSocialClient, ScoresAreForThePlayerWhoIsLoggedIn) {
    logIn();
    // The player's id is not known yet, so it is asked for first. An answer without an id drops
    // the score, and the callback is not called.
    fb().setScore(1, hear("nobody"));
    kit.answer("{}");
    fb().setScore(2, hear("score"));
    kit.answer(R"({"id":"7"})");
    // Looking up someone else must not change the player, so score 3 still goes to 7. The logout
    // forgets the id, and score 4 waits for a new login and id 9.
    fb().getUserInfo({}, "8");
    kit.answer(R"({"id":"8"})");
    fb().setScore(3);
    fb().logout();
    kit.answerLogin(LoginPhase::kLogout);
    fb().setScore(4);
    kit.answerLogin();
    kit.answer(R"({"id":"9"})");
    step();

    EXPECT_EQ(posts, (Lines{"POST https://graph.test/7/scores?score=2&access_token=app%7Ctoken",
                            "POST https://graph.test/7/scores?score=3&access_token=app%7Ctoken",
                            "POST https://graph.test/9/scores?score=4&access_token=app%7Ctoken"}));
    EXPECT_EQ(heard(), Lines{"score: null"});
}

TEST_F(FirstSocialClient, AchievementIsCompleteWhenGrantedNowOrEarlier) {
    logIn();
    fb().getUserInfo({});
    kit.answer(R"({"id":"7"})");
    // The body decides, not the status: a 400 with code 3501 counts as complete, while a 200 with
    // another error or without JSON does not.
    const std::pair<engine::HttpResponse, bool> cases[] = {
        {{.status = 200, .body = "true"}, true},
        {{.status = 400, .body = R"({"error":{"code":3501}})"}, true},
        {{.status = 200, .body = R"({"error":{"code":1}})"}, false},
        {{.status = 200, .body = "<html>"}, false},
        {engine::HttpResponse::failure("offline"), false}};
    for (const auto& [response, expected] : cases) {
        reply = response;
        std::optional<bool> outcome;
        fb().completeAchievement("https://a.test/?x&y", [&](bool didComplete) { outcome = didComplete; });
        step();
        EXPECT_EQ(outcome, expected) << response.body;
    }
    EXPECT_EQ(posts.back(),
              "POST https://graph.test/7/achievements?achievement=https%3A%2F%2Fa.test%2F%3Fx%26y"
              "&access_token=app%7Ctoken");
}

class SecondSocialClient : public support::SocialTest {
protected:
    WFFBv2& fb() { return *context().modules.load<WFFBv2>("wfkit.WFFB-v2"); }
    // The extra text is spliced into the permission record, so it has to start with a comma.
    void grant(const std::string& more = "") {
        kit.answerLogin();
        kit.answer(R"({"data":[{"basic_info":1)" + more + "}]}");
    }
};

TEST_F(SecondSocialClient, AsksForAPermissionUntilItIsGranted) {
    fb().postToWall({{"name", "Hi"}}, hear("post"));
    EXPECT_EQ(hits(), Lines{"social|Facebook|Post to Wall|"});
    // The first grant lacks publish_stream and the second has it as false, so both lead to another
    // login and permission check. The dialog opens after the third.
    grant();
    grant(R"(,"publish_stream":false)");
    grant(R"(,"publish_stream":1)");
    EXPECT_EQ(kit.take(),
              (Lines{"login basic_info", "GET me/permissions", "login basic_info,publish_stream", "GET me/permissions",
                     "login basic_info,publish_stream", "GET me/permissions", "dialog feed"}));
    EXPECT_FALSE(isIndicatorShown());

    kit.fail("down");
    EXPECT_EQ(hits(), Lines{"error|FB-Error: down"});
    EXPECT_EQ(heard(), Lines{"post: error"});
}

TEST_F(SecondSocialClient, NextRequestStartsBeforeTheCallbackRuns) {
    fb().login(hear("login"));
    grant();
    grant(R"(,"user_friends":1)");
    EXPECT_EQ(heard(), Lines{R"(login: [{"basic_info":1,"user_friends":1}])"});
    kit.take();

    fb().getUserFriendsWithApp({.callback = [&](const FBEvent& event) {
        // The label is the last command sent, so hearing "GET platform" proves that the next
        // request had already left. The throw that follows is caught and printed.
        hear(kit.take().back())(event);
        throw engine::Error("oops");
    }});
    fb().getPlatformInfo();
    kit.answer(page(R"({"installed":true},{})", "https://graph.test/v1/7/friends?after=x"));
    EXPECT_EQ(kit.take(),
              (Lines{"GET me/friends?fields=installed,name&access_token=to%2Fken&", "GET v1/7/friends?after=x&"}));
    kit.answer("{}");
    EXPECT_EQ(heard(), Lines{R"(GET platform: [{"installed":true}])"});
    EXPECT_EQ(device.timesPrinted("Failed on request callback: oops"), 1);
}

TEST_F(SecondSocialClient, LoginThatTimesOutIsAnErrorAndIsNotRepeated) {
    fb().getUserInfo({.callback = hear("user")});
    // The time limit lies between 299 and 301 seconds. The login answer that comes after it starts
    // no request.
    advance(299s);
    EXPECT_EQ(heard(), Lines{});
    advance(2s);
    EXPECT_EQ(heard(), Lines{"user: error"});
    kit.answerLogin();
    EXPECT_EQ(kit.take(), Lines{"login basic_info"});
}

}  // namespace
}  // namespace wfkit
