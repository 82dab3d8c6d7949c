/*
 * Sends data to another application as a link and reads it back as the receiver would.
 * redirectTo() builds a link that the fake device records; openWith() feeds such a link in as a
 * system event, and the handler parses it, keeps it as params() and announces it. When the device
 * cannot open links, the store page is the way out.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine/FakeSheets.h"
#include "support/engine/RecordingTracker.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Social/WFInterAppCommunication.h"
#include "wfkit/Social/WFURLSchemeHandler.h"

namespace wfkit {
namespace {

using engine::Json;

class AppLinks : public support::LibraryTest {
protected:
    void openWith(const std::string& url) {
        runtime().sendSystemEvent({.type = engine::SystemEvent::Type::kApplicationOpen, .url = url});
    }

    support::RecordingTracker& tracker = device.plugins().install(std::make_shared<support::RecordingTracker>());
    support::FakeRatePopup& store = device.plugins().install(std::make_shared<support::FakeRatePopup>());
    const WFURLSchemeHandler handler{context()};
    const WFInterAppCommunication links{context(), {{"pizza", {"pizzashop", {.bundleID = "a.pizza"}}}}};
};

TEST_F(AppLinks, EverythingButLettersDigitsAndUnderscoresIsEscapedInLowerCase) {
    // The JSON text is escaped byte by byte, so é, two bytes in UTF-8, becomes %c3%a9.
    EXPECT_EQ(WFURLSchemeHandler::buildURL("app", {{"a_1", "-.é"}}),
              "app://wrenfoldgames/data;%7b%22a_1%22%3a%22%2d%2e%c3%a9%22%7d");
}

TEST_F(AppLinks, WhatIsSentArrivesAndIsAuthentic) {
    Json announced;
    const auto listening =
        context().notifications.registerListener(kApplicationOpenedFromURL, [&](const Json& got) { announced = got; });
    links.redirectTo("pizza", {{"gift", "5; + more?"}});
    EXPECT_TRUE(store.pages.empty());
    // The same program plays both sides: the link it opened comes back as its own launch link.
    openWith(device.openedURLs.at(0));

    const auto [authentic, data] = context().dataAuth.authenticateData(announced);
    EXPECT_TRUE(authentic);
    EXPECT_EQ(data["appName"].text(), "Bunwick");
    EXPECT_EQ(data["data"]["gift"].text(), "5; + more?");

    // Text that is no link of ours leaves the last data in place, while a matching link with
    // broken JSON, as below, empties it.
    openWith("not a link");
    EXPECT_EQ(handler.params(), announced);
    EXPECT_FALSE(announced.empty());
    openWith("app://wrenfoldgames/data;%7bnonsense");
    EXPECT_EQ(handler.params(), Json::object());
}

TEST_F(AppLinks, AMissingApplicationLeadsToItsStorePage) {
    device.canOpenURLs = false;
    // Drops the events recorded so far. The unknown name then adds none, so the single event
    // belongs to "pizza".
    tracker.take();
    links.redirectTo("unknown", {});
    links.redirectTo("pizza", {});
    EXPECT_THAT(tracker.take(), testing::ElementsAre("event|WF-Cross Promotion|Will open app : Bunwick|-|-"));
    ASSERT_EQ(store.pages.size(), 1u);
    EXPECT_EQ(store.pages[0].androidAppPackageName, "a.pizza");
}

}  // namespace
}  // namespace wfkit
