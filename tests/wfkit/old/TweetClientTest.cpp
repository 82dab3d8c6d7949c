/*
 * Runs the Twitter module against a loopback server that signs each request again and answers 401
 * when the signature, token, verifier or nonce is wrong. A login runs from the request token
 * through a fake web view to the callback address and on to the access token, which ends up in a
 * fake keyring. Tests start an action with report(), let settle() carry its requests through, and
 * then read the outcome. restart() keeps the keyring and the server, so a later login shows what
 * was really saved.
 */
#include <cctype>
#include <iomanip>
#include <mutex>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

#include "engine/device/CredentialStorage.h"
#include "support/engine/FakeSheets.h"
#include "support/engine/LoopbackServer.h"
#include "support/wfkit/SavedFiles.h"
#include "support/wfkit/SocialTest.h"
#include "wfkit/Core/WFRequire.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/old/WFTwitterV1.h"

namespace wfkit {
namespace {

using support::LoopbackServer;
using Reply = LoopbackServer::Reply;

TEST(OAuth, ReproducesTheWorkedExampleOfRfc5849) {
    const OAuthCredentials consumer{"dpx95u4j0o4d8s18", "kd24iq12o263ja94"};
    // The request comes by value, so the parameters added here stay in this one call. They may be
    // appended in any order, because the standard sorts them before signing.
    const auto signature = [&](OAuthRequest request, const char* timestamp, const char* nonce) {
        request.consumer = consumer;
        request.protocolParams.insert(request.protocolParams.end(), {{"oauth_consumer_key", consumer.token},
                                                                     {"oauth_signature_method", "HMAC-SHA1"},
                                                                     {"oauth_timestamp", timestamp},
                                                                     {"oauth_nonce", nonce}});
        // The first example has no token yet, and an empty oauth_token would become part of the
        // signed text and change the result.
        if (request.token.isComplete()) request.protocolParams.emplace_back("oauth_token", request.token.token);
        return oauthSignature(request);
    };
    EXPECT_EQ(signature({.url = "https://photos.example.net/initiate",
                         .protocolParams = {{"oauth_callback", "http://printer.example.com/ready"}}},
                        "137131200", "wIjqoS"),
              "74KNZJeDHnMBp0EMJ9ZHt/XKycU=");
    EXPECT_EQ(signature({.url = "https://photos.example.net/token",
                         .protocolParams = {{"oauth_verifier", "hfdp7dh39dks9884"}},
                         .token = {"hh5s93j4hdidpola", "hdhd0244k9j7ao03"}},
                        "137131201", "walatlh"),
              "gKgrFCywp7rO0OXSjdot/IHF7IU=");
    EXPECT_EQ(signature({.method = "GET",
                         .url = "http://Photos.example.net:80/photos",
                         .params = {{"file", "vacation.jpg"}, {"size", "original"}},
                         .token = {"nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"}},
                        "137131202", "chapoH"),
              "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

// A keyring in memory that can be made to fail. Store, read and remove all go through open(), so
// clearing isThere breaks all three at once, while tests can still look into the map directly.
struct FakeCredentialStorage final : engine::CredentialStorage {
    void store(const std::string& name, const std::string& secret) override { open()[name] = secret; }
    std::optional<std::string> read(const std::string& name) override {
        // The contains() check comes first because operator[] would add an empty entry for an
        // unknown name, and tests compare the map's contents.
        return open().contains(name) ? std::optional(secrets[name]) : std::nullopt;
    }
    void remove(const std::string& name) override { open().erase(name); }

    std::map<std::string, std::string>& open() {
        engine::require(isThere, "no keyring");
        return secrets;
    }

    bool isThere = true;
    std::map<std::string, std::string> secrets;
};

/// The network's API. It works out every signature again from what has come over the wire, with the secrets it knows,
/// and without the client's signer or its escaping, whose mistakes it would otherwise repeat.
class TweetServer {
public:
    std::string url() const { return server_.url(); }
    std::vector<LoopbackServer::Request> requests() const { return server_.requests(); }
    // Replaces the answer for one path from now on. It is given only to requests that pass the
    // checks in answer(); the rest still get the 401.
    void replyTo(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex_);
        replies_[path] = std::move(reply);
    }
    /// In place of REQ and ACC with their secrets. The answers carry them form-encoded, as the protocol has it.
    void useTokens(const OAuthCredentials& request, const OAuthCredentials& access) {
        // The lock covers tokens, secrets and replies together, so that answer() cannot see a new
        // token beside an old secret.
        const std::scoped_lock lock(mutex_);
        requestToken_ = request.token;
        accessToken_ = access.token;
        secrets_ = {{request.token, request.secret}, {access.token, access.secret}};
        // Escaping makes the pair survive form encoding: the secret "a&b c" travels as a%26b%20c,
        // where a bare & would end the value early.
        const auto form = [](const OAuthCredentials& pair) {
            return "oauth_token=" + escape(pair.token) + "&oauth_token_secret=" + escape(pair.secret);
        };
        replies_["/oauth/request_token"] = {.body = form(request)};
        replies_["/oauth/access_token"] = {.body = form(access) + "&user_id=7&screen_name=chef"};
    }

private:
    /// Of `OAuth name="value", name="value"`.
    static std::map<std::string, std::string> protocolParams(const std::string& header) {
        std::map<std::string, std::string> params;
        // Starts after the scheme word; a header without any space would make substr throw.
        std::istringstream fields(header.substr(header.find(' ')));
        // Each round reads a name up to '=', then a quoted value, and ignore() drops the comma
        // behind it. After the last pair the next read fails and ends the loop. Unescaping has to
        // wait until the value is cut out, since an escaped quote or comma must not split it.
        for (std::string name, value; std::getline(fields >> std::ws, name, '=') >> std::quoted(value);
             fields.ignore()) {
            params[name] = engine::urlUnescape(value);
        }
        return params;
    }

    // Percent-encoding as the signature wants it: only letters, digits and - . _ ~ stay, and hex
    // digits are upper case. A space becomes %20 and never +, and the two bytes of é become
    // %C3%A9.
    static std::string escape(std::string_view text) {
        std::string escaped;
        // Unsigned, because isalnum() is undefined for negative values, which the bytes of UTF-8
        // text would be where char is signed.
        for (const unsigned char byte : text) {
            const bool isUnreserved = std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
            escaped += isUnreserved ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
        }
        return escaped;
    }

    // Gives the base64 of the raw digest, not of its hex form; the 20 bytes of SHA-1 make 28
    // characters.
    static std::string hmacSha1(const std::string& key, const std::string& text) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
             text.size(), digest, &size);
        return engine::base64Encode(std::string(digest, digest + size));
    }

    /// By section 3.4 of RFC 5849.
    std::string signatureOf(const LoopbackServer::Request& request, const std::map<std::string, std::string>& protocol,
                            const std::string& tokenSecret) const {
        // Pairs are escaped before they are sorted, since the standard orders them by their
        // encoded form, first by name and then by value.
        std::set<std::pair<std::string, std::string>> sorted;
        for (const auto& params : {request.params, protocol}) {
            for (const auto& [name, value] : params) sorted.emplace(escape(name), escape(value));
        }
        std::string query;
        for (const auto& [name, value] : sorted) query += (query.empty() ? "" : "&") + name + "=" + value;
        // The consumer secret is escaped, so its own & becomes %26 and the only bare & in the key
        // is the one between the two secrets. The query is escaped a second time as a whole:
        // status=a%20b goes in as status%3Da%2520b.
        return hmacSha1(escape("consumer&secret") + "&" + escape(tokenSecret),
                        request.method + "&" + escape(server_.url(request.path)) + "&" + escape(query));
    }

    // Checks one request and picks its reply. The lock is held throughout, because the tests
    // change the replies and tokens that are read here.
    Reply answer(const LoopbackServer::Request& request) {
        const std::scoped_lock lock(mutex_);
        auto protocol = protocolParams(request.headers.at("Authorization"));
        // Taken out rather than read, since a signature does not cover itself and signatureOf()
        // signs everything left in the map.
        const std::string signature = protocol.extract("oauth_signature").mapped();
        // Indexing without the check would add an empty oauth_token to the map, and the signature
        // worked out next would cover a parameter that the client never sent.
        const std::string token = protocol.contains("oauth_token") ? protocol["oauth_token"] : "";
        // signatureOf() must come before the lookups by operator[] below, as those may add empty
        // entries to the map it reads. A token that is not in secrets_ is checked with an empty
        // secret.
        const bool isSigned = signature == signatureOf(request, protocol, secrets_[token]) &&
                              protocol["oauth_signature_method"] == "HMAC-SHA1" && protocol.contains("oauth_timestamp");
        // Each step of the protocol has its own token: none when asking for a request token, the
        // request token when trading it in, and the access token for all other calls.
        const bool hasItsToken = token == (request.path == "/oauth/request_token"  ? ""
                                           : request.path == "/oauth/access_token" ? requestToken_
                                                                                   : accessToken_);
        const bool isVerified = request.path != "/oauth/access_token" || protocol["oauth_verifier"] == "yes";
        // insert() reports whether the nonce is new, so a repeated one is refused. A nonce counts
        // as used even when another check fails.
        const bool isFresh = nonces_.insert(protocol["oauth_nonce"]).second;
        if (isSigned && hasItsToken && isVerified && isFresh && protocol["oauth_consumer_key"] == "key") {
            return replies_[request.path];
        }
        return {401, R"({"errors":[{"code":32,"message":"Bad signature"}]})"};
    }

    // Guards the members below it up to replies_.
    std::mutex mutex_;
    // Never emptied, so a nonce may not come back after a restart() of the client either.
    std::set<std::string> nonces_;
    std::string requestToken_ = "REQ";
    std::string accessToken_ = "ACC";
    std::map<std::string, std::string> secrets_{{"REQ", "REQSECRET"}, {"ACC", "ACCSECRET"}};
    std::map<std::string, Reply> replies_{
        {"/oauth/request_token", {.body = "oauth_token=REQ&oauth_token_secret=REQSECRET"}},
        {"/oauth/access_token", {.body = "oauth_token=ACC&oauth_token_secret=ACCSECRET&user_id=7&screen_name=chef"}},
        {"/1.1/account/verify_credentials.json", {.body = R"({"id":7,"screen_name":"chef"})"}},
        {"/1.1/statuses/update.json", {.body = R"({"id":1})"}}};
    // Declared last, so that all the members its handler uses are constructed before the server
    // and destroyed after it.
    LoopbackServer server_{[this](const LoopbackServer::Request& request) { return answer(request); }};
};

class TweetClient : public support::SocialTest {
protected:
    // Names the record both in the keyring and in the older table on disk.
    static constexpr const char* kSaved = "wftwitter-token.json";
    // Compared as text, so the keys must stand in the alphabetical order in which the JSON library
    // writes them.
    static constexpr const char* kToken = R"({"secret":"ACCSECRET","token":"ACC"})";
    // What the network would redirect to after consent; "yes" is the only verifier that
    // TweetServer takes.
    static constexpr const char* kAccepted = "https://game.test/done?oauth_token=REQ&oauth_verifier=yes";

    TweetClient() {
        // The & in the secret is deliberate: a client that does not escape it when it builds the
        // signing key gets a 401 everywhere.
        config.twitter = {
            .apiUrl = server.url(), .key = "key", .secret = "consumer&secret", .webURL = "https://game.test/done"};
    }

    // Looked up on each call instead of being kept, as some tests call restart() between two uses.
    WFTwitterV1& twitter() { return *context().modules.load<WFTwitterV1>("wfkit.WFTwitter-v1"); }
    // Sets the outcome to "pending" at once, so that the result of an earlier action cannot pass
    // for this one's. The callback then writes a word and the message, as in "error: User refused
    // Tweet."; an event marked expected is reported as that even if it is an error too.
    TwitterCallback report() {
        outcome = "pending";
        return [this](const TwitterEvent& event) {
            outcome = (event.expected ? "expected" : event.isError ? "error" : "ok") + (": " + event.message);
        };
    }
    // Two rounds, so that a request started while the first reply is being handled is finished as
    // well.
    void settle() {
        for (int i = 0; i < 2; ++i) {
            step();
            finishRequests();
        }
    }
    // With skipRestore the saved token is passed over and the web view is used even if the keyring
    // holds a good one.
    void logIn(bool skipRestore = false) {
        twitter().login(report(), skipRestore);
        settle();
    }
    void navigate(const std::string& url) {
        webViews.navigate({url});
        settle();
    }

    // Initialised before the constructor's body runs, which needs its address for the
    // configuration.
    TweetServer server;
    support::FakeWebViews& webViews = device.plugins().install(std::make_shared<support::FakeWebViews>());
    FakeCredentialStorage& keyring = device.plugins().install(std::make_shared<FakeCredentialStorage>());
    std::string outcome;
};

TEST_F(TweetClient, LogsInPostsAndNeedsNoWebViewAfterARestart) {
    // Holds characters that separate parameters, two-byte UTF-8, and * and ~, which encoders often
    // treat differently. One wrong escape changes the signature or the status that arrives.
    const std::string message = "Top #1 & 100% caf\xC3\xA9 = a+b*~";
    // Nobody is logged in yet, so the tweet first has to go through the login and then carry on by
    // itself to the confirmation.
    twitter().tweet(message, report());
    settle();
    EXPECT_EQ(webViews.pages.at(0).url, server.url() + "oauth/authenticate?oauth_token=REQ");
    // A page of the network's own login is let through and leaves the view open.
    EXPECT_TRUE(webViews.navigate({server.url() + "oauth/authorize"}));
    navigate(kAccepted);
    EXPECT_FALSE(webViews.isOpen());
    EXPECT_EQ(alert(), "Twitter: The following message will be posted to chef's timeline:\n" + message);
    answerAlert("Tweet!");
    settle();
    EXPECT_EQ(outcome, "ok: ");
    EXPECT_EQ(server.requests().back().params.at("status"), message);
    EXPECT_FALSE(isIndicatorShown());

    restart();
    logIn();
    EXPECT_EQ(twitter().getScreenName(), "chef");
    // Still the one page from before the restart, so the second login used the keyring.
    EXPECT_EQ(webViews.pages.size(), 1U);
    twitter().tweet("No", report());
    answerAlert("Cancel");
    EXPECT_EQ(outcome, "error: User refused Tweet.");

    twitter().logout();
    EXPECT_FALSE(twitter().isLoggedIn());
    EXPECT_TRUE(keyring.secrets.empty());
}

TEST_F(TweetClient, OnlyOurOwnCallbackWithOurOwnTokenGoesOn) {
    const std::string cancelled = "error: User cancelled login.";
    // Besides a refusal, these are addresses that contain the callback or the login address
    // without being it: inside a query, as a mere prefix, or in another host's path. The last one
    // has the right address but a foreign token, which gets an error of its own.
    const std::pair<std::string, std::string> cases[] = {
        {"https://game.test/done?denied=REQ", cancelled},
        {"https://evil.test/?https://game.test/done&oauth_token=REQ&oauth_verifier=yes", cancelled},
        {"https://game.test/done.evil?oauth_token=REQ&oauth_verifier=yes", cancelled},
        {"https://evil.test/" + server.url() + "oauth", cancelled},
        {server.url() + "signup", cancelled},
        {"https://game.test/done?oauth_token=THEIRS&oauth_verifier=yes",
         "error: The authorisation is for another request token."}};
    for (const auto& [url, expected] : cases) {
        logIn(true);
        navigate(url);
        EXPECT_EQ(outcome, expected) << url;
        EXPECT_FALSE(webViews.isOpen());
    }
    logIn(true);
    webViews.navigate({.errorCode = engine::UrlRequest::kNotShown});
    EXPECT_TRUE(outcome.starts_with("error"));
    // Seven logins with one request-token call each, so none of these endings led to an attempt at
    // an access token.
    EXPECT_EQ(server.requests().size(), std::size(cases) + 1);
}

TEST_F(TweetClient, TokensAreReadAsTheFormEncodingTheyCameIn) {
    // Each token and secret has a character that form encoding changes. The client must decode
    // them before signing and saving, and encode the token again for the page's address.
    server.useTokens({"R/Q=", "a&b c"}, {"A+C", "100%"});
    logIn(true);
    EXPECT_EQ(webViews.pages.at(0).url, server.url() + "oauth/authenticate?oauth_token=R%2FQ%3D");
    navigate("https://game.test/done?oauth_token=R%2FQ%3D&oauth_verifier=yes");
    EXPECT_EQ(outcome, "ok: ");
    EXPECT_EQ(keyring.secrets[kSaved], R"({"secret":"100%","token":"A+C"})");

    twitter().tweet("Hi", report());
    answerAlert("Tweet!");
    settle();
    EXPECT_EQ(outcome, "ok: ");
}

TEST_F(TweetClient, LoginNeedsGoodKeysAndBothHalvesOfTheToken) {
    // A token without its secret cannot sign anything, so the login must fail although the server
    // answered with success.
    server.replyTo("/oauth/access_token", {.body = "oauth_token=ACC&user_id=7"});
    logIn();
    // Throws away what the login has logged so far, so that the check below sees only the
    // access-token step.
    hits();
    navigate(kAccepted);
    EXPECT_FALSE(twitter().isLoggedIn());
    // The log keeps the reply's shape but masks the token in it.
    EXPECT_EQ(hits(), Lines{"error|WFTwitter - requestAccessToken onError: Request -> Access Token conversion response "
                            "in unexpect format: oauth_token=<hidden>&user_id=7"});

    // A record that parses but signs wrongly: the server refuses it, and the event carries no
    // message.
    keyring.secrets[kSaved] = R"({"secret":"WRONG","token":"ACC"})";
    twitter().restoreSavedAccessToken(report());
    settle();
    EXPECT_EQ(outcome, "error: ");

    config.twitter.secret = "wrong";
    // A fresh context, so that the module starts with the changed secret.
    restart();
    logIn();
    EXPECT_TRUE(outcome.starts_with("error: Network error getting Request Token. Status: 401")) << outcome;

    config.twitter.secret = "";
    restart();
    // This failure is thrown at the caller and does not arrive through a callback.
    EXPECT_THROW(twitter().login(), engine::Error);
}

TEST_F(TweetClient, FailuresNeitherValidateNorCountAsSent) {
    keyring.secrets[kSaved] = kToken;
    logIn();
    // Each reply goes first to the credentials check and then to the tweet. Only a plain failure,
    // a body that is not JSON and an error list are told apart, with the text in the second column
    // and the log in the third. Code 187 turns the failure into an expected one and leaves no log
    // entry, even with another code behind it.
    const std::tuple<Reply, std::string, Lines> cases[] = {
        {{500, "{}"}, "error: ", {}},
        {{200, "<html>ACC"}, "error: ", {"error|WFTwitter - send_request failed: <html><hidden>"}},
        {{200, R"({"errors":[{"code":5,"message":"Odd"}]})"}, "error: ", {"error|Twitter-Error: 5 -- Odd"}},
        {{403, R"({"errors":[{"code":187},{"code":5}]})"},
         "expected: You've already recently shared this message.",
         {}}};
    for (const auto& [reply, expected, errorHits] : cases) {
        server.replyTo("/1.1/account/verify_credentials.json", reply);
        twitter().restoreSavedAccessToken(report(), true);
        // Asked while the request is still under way, as a check with this flag must not show the
        // indicator.
        EXPECT_FALSE(isIndicatorShown());
        settle();
        EXPECT_EQ(outcome, "error: ") << reply.body;

        server.replyTo("/1.1/statuses/update.json", reply);
        // Works after the failed check, so failing to validate does not log the user out.
        twitter().tweet("Hi", report());
        hits();
        answerAlert("Tweet!");
        settle();
        EXPECT_EQ(outcome, expected);
        // The attempt is logged before the reply is known, so it comes first in every case.
        Lines allHits{"social|Twitter|WF-Send Tweet|"};
        allHits.insert(allHits.end(), errorHits.begin(), errorHits.end());
        EXPECT_EQ(hits(), allHits);
    }
    EXPECT_EQ(alert(), "Twitter: Failed to post message: You've already recently shared this message.");
}

TEST_F(TweetClient, OldRecordIsWipedOnlyOnceTheKeyringHoldsIt) {
    config.tableToDisk = {.primary = TableBackend::kWFTableToDB, .fallback = {TableBackend::kWFTableToFile}};
    const support::SavedFiles files(device);
    files.write(kSaved, kToken);
    // With the keyring out of reach the old file is the only copy of the token, so the login has
    // to use it and leave it alone.
    keyring.isThere = false;
    logIn();
    EXPECT_TRUE(twitter().isLoggedIn());
    EXPECT_EQ(files.read(kSaved), kToken);

    logIn(true);
    navigate(kAccepted);
    // The login succeeds although the token could not be stored; the keyring's error comes along
    // as the message.
    EXPECT_EQ(outcome, "ok: no keyring");

    keyring.isThere = true;
    // Now the token can move. The keyring must hold it before the file is emptied, or a failure in
    // between would lose it.
    logIn();
    EXPECT_EQ(keyring.secrets[kSaved], kToken);
    EXPECT_EQ(files.read(kSaved), "{}");
    EXPECT_EQ(context().tableToDisk.read(kSaved), engine::Json::object());
}

}  // namespace
}  // namespace wfkit
