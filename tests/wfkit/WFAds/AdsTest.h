/// The library with scripted advertising kits, and its document on a server on loopback.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine/FakeAdNetwork.h"
#include "support/engine/LoopbackServer.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Context.h"
#include "wfkit/WFAds/WFAds.h"

namespace wfkit {

using engine::Json;
using support::FakeAdNetwork;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class AdsTest : public support::LibraryTest {
protected:
    AdsTest() { config.ads = {.noAdsCredit = "noAds", .removeAdsProductName = "removeAds"}; }

    // The name is the plugin's, such as "WFNAppLovin", while the document uses "applovin". Install
    // a kit before start(), which brings up the library that looks for it.
    FakeAdNetwork& kit(std::string_view name) {
        return device.plugins().install(std::make_shared<FakeAdNetwork>(), name);
    }

    /// An enabled entry with every id that any network asks for.
    static Json network(const std::string& name, const Calls& kinds, const Json& fields = Json::object()) {
        Json entry{{"name", name}, {"type", kinds}, {"enabled", true}};
        for (const char* key : {"appId", "appSignature", "appToken", "appSecret", "devId", "bannerId", "interstitialId",
                                "phoneBannerId", "phoneInterstitialId"}) {
            // Each parameter has its own key as its value, so a recorded call such as "init|appId"
            // shows which one was handed over.
            entry["networkParams"][key] = key;
        }
        // Replaces whole top-level values and does not merge them: passing networkParams with one
        // id removes the other ids.
        entry.update(fields);
        return entry;
    }

    /// Returns in the step in which the answer arrives.
    void serve(const support::LoopbackServer::Reply& reply) {
        // The server lives until this function returns, so the requests have to be finished before
        // that. The library is down while its address changes and reads the new one at boot.
        const support::LoopbackServer server(reply);
        quit();
        config.ads->url.android = server.url("/ads.json");
        boot();
        finishRequests();
    }
    /// Returns when the first network has been asked.
    void start(const std::vector<Json>& networks, std::string_view screens = "null", std::string_view configs = "{}") {
        const Json document{{"configs", Json::parse(configs)},
                            {"networks", networks},
                            {"types", {{"interstitials", Json::parse(screens)}}}};
        serve({.body = document.dump()});
        step();
    }

    WFAds& ads() { return context().ads; }

    /// Counts until the library quits.
    const int& count(Notification<> notification) {
        // Map nodes stay where they are when others are added, so the returned reference and the
        // one in the listener remain valid while more notifications are counted.
        int& times = counts_[notification.name];
        context().notifications.registerListener(notification, [&times] { ++times; }).tieTo(ads());
        return times;
    }

    void showVideo(const IncentivizedOfferParams& params = {}) {
        // Records the callback's argument and not the call: a request that is dropped silently
        // leaves rewards unchanged, which differs from a false.
        ads().showIncentivizedOffer([this](bool completed) { rewards.push_back(completed); },
                                    kWFAdsIncentivizedInterstitialType, params);
    }
    std::vector<bool> rewards;

private:
    std::map<std::string_view, int> counts_;
};

}  // namespace wfkit
