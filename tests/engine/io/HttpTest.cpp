/*
 * Tests the HTTP client against small servers on the loopback interface, and once against a script
 * in the fake device. Requests answer through a listener that keep() makes, which collects
 * responses in answers; fetch() sends one, waits for it and takes it out again. Failures arrive as
 * responses with isError set, while an HTTP status such as 404 counts as an ordinary answer.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/Http.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"

namespace {

using engine::Directory;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Lifetime;
using support::LoopbackServer;
using Reply = LoopbackServer::Reply;

class HttpTest : public support::EngineTest {
protected:
    engine::HttpListener keep() {
        return [this](const HttpResponse& response) { answers.push_back(response); };
    }
    HttpResponse fetch(HttpRequest request) {
        runtime().http().request(Lifetime::forever(), std::move(request), keep());
        return awaitAnswer();
    }
    HttpResponse awaitAnswer() {
        finishRequests();
        // Empties the list for the next request; at() throws if no answer came.
        return std::exchange(answers, {}).at(0);
    }

    std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndAnyStatusIsAnAnswer) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // Echoes every part of the request, so one comparison of the body checks them all.
        return Reply{404, request.method + request.target + request.headers.at("X-Shop") + request.body};
    });
    // The length keeps the zero byte, which must survive both ways.
    const std::string binary("a\0b", 3);
    for (const auto& [method, body] :
         {std::pair<std::string, std::string>{"GET", ""}, {"POST", binary}, {"PUT", "{}"}}) {
        const HttpResponse response = fetch({server.url("/a?b=1"), method, {{"X-Shop", "open"}}, body});
        EXPECT_FALSE(response.isError) << response.error;
        EXPECT_EQ(response.status, 404);
        EXPECT_EQ(response.body, method + "/a?b=1open" + body);
    }
}

TEST_F(HttpTest, FollowsRedirectsButKeepsItsLimits) {
    const LoopbackServer target(Reply{.body = "0123456789"});
    const LoopbackServer redirect([](const LoopbackServer::Request& request) {
        return Reply{.status = 302, .headers = {{"Location", request.params.at("to")}}};
    });
    const LoopbackServer silent(Reply{.hangs = true});
    // The temporary server is gone at the end of this statement, so its port no longer answers.
    const std::string closedPort = LoopbackServer(Reply{}).url();
    const std::string localFile = "file://" + runtime().files().resolve("WFBuildSettings.json", Directory::kResource);

    // Ten bytes fit a limit of exactly 10; the first refused request allows one less.
    EXPECT_EQ(fetch({.url = redirect.url("/?to=" + target.url()), .maxBytes = 10}).body, "0123456789");
    const HttpRequest refused[] = {
        {.url = target.url(), .maxBytes = 9},
        {.url = target.url(), .headers = {{"A", "1\r\nB: 2"}}},
        {.url = silent.url(), .timeout = 50ms},
        {.url = closedPort},
        {.url = localFile},
        {.url = redirect.url("/?to=" + localFile)},
        {.url = ""},
    };
    for (const HttpRequest& request : refused) {
        const HttpResponse response = fetch(request);
        EXPECT_TRUE(response.isError) << request.url;
        EXPECT_NE(response.error, "");
        // Bytes that came before a limit was passed are not handed out either.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const LoopbackServer server([](const LoopbackServer::Request&) { return Reply{.body = "secret"}; },
                                LoopbackServer::Security::kSelfSigned);
    const HttpResponse response = fetch({server.url()});
    EXPECT_TRUE(response.isError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
    // The handshake fails before the request is sent, so the server sees nothing of it.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, ADownloadReplacesTheFileOnlyWithAGoodAnswer) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return Reply{request.path == "/good" ? 200 : 500, request.path};
    });
    const auto download = [&](const std::string& path, const std::string& name) {
        runtime().http().download(Lifetime::forever(), {server.url(path)}, name, Directory::kTemporary, keep());
        return awaitAnswer();
    };
    EXPECT_TRUE(download("/good", "page").ok());
    EXPECT_EQ(download("/bad", "page").status, 500);
    // The body of the 500 was "/bad", so the file still holds the first download.
    EXPECT_EQ(runtime().files().read("page", Directory::kTemporary), "/good");
    // A bad file name is reported to the listener, not thrown at the caller.
    EXPECT_TRUE(download("/good", "../page").isError);
}

TEST_F(HttpTest, QuittingGivesUpARequestThatHangs) {
    const LoopbackServer silent(Reply{.hangs = true});
    runtime().http().request(Lifetime::forever(), {.url = silent.url(), .timeout = 24h}, keep());
    while (silent.requests().empty()) std::this_thread::yield();
    stopRuntime();
    EXPECT_TRUE(answers.empty());
}

TEST_F(HttpTest, AnswersComeOnALaterStepAndOnlyToALivingOwner) {
    device.httpScript = [](const HttpRequest& request) {
        // nullopt leaves the request unanswered until its timeout.
        return request.url == "silent" ? std::nullopt : std::optional(HttpResponse{.status = 200});
    };
    engine::Http& http = runtime().http();
    // The owner is a temporary that dies with this statement, so the answer finds nobody.
    http.request(engine::Trackable(), {"gone"}, keep());
    // The nested request is made before the throw and must survive it. Its answer waits for the
    // next step, hence no answers after the first step and one after the second.
    http.request(Lifetime::forever(), {"first"}, [&](const HttpResponse&) {
        http.request(Lifetime::forever(), {"second"}, keep());
        throw engine::Error("spoilt");
    });
    http.request(Lifetime::forever(), {.url = "silent", .timeout = 1s}, keep());

    step();
    EXPECT_EQ(takeUnhandledErrors().size(), 1u);
    EXPECT_EQ(answers.size(), 0u);
    step();
    EXPECT_EQ(answers.size(), 1u);
    advance(1s);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].isError);
    EXPECT_EQ(http.pendingCount(), 0u);
}

}  // namespace
