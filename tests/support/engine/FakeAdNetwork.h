/// An advertising kit that does nothing by itself. It remembers each call as one line, "showBanner|10|20|phone", and
/// the test makes its reports by calling the listeners that were registered.
#pragma once

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/device/AdNetworks.h"

namespace support {

// Stands in for an advertising kit by writing down what it is asked and holding the listeners for
// the test to call. Preparation goes to setUp and requests go to a list that take empties, while
// init appears in both. No report comes unless the test calls a listener or sets answerAtOnce, in
// which case the load requests answer before they return. The matching listener must be registered
// by then.
class FakeAdNetwork final : public engine::AdNetwork {
public:
    Notice blockInterface, interstitialClosed, moreGamesClosed, videoStarted, videoStopped;
    Report bannerLoaded, videoLoaded, videoClosed;
    PlacementReport interstitialLoaded;

    // The answer for every placement, whatever its name. Asking leaves no line among the calls.
    bool isReady = true;
    bool autorefresh = false;
    /// What it was told about itself, in order: "init", "autorefresh" and each listener by the name of its field.
    std::vector<std::string> setUp;
    /// Given, every request to load is answered so from inside the call.
    std::optional<bool> answerAtOnce;

    /// The calls since the last time.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }
    // Compares whole lines, so "show" does not count "show|end". It sees only the calls since the
    // last take.
    long count(std::string_view call) const { return std::ranges::count(calls_, call); }

    void init(const Ids& ids) override {
        setUp.push_back("init");
        std::string& line = calls_.emplace_back("init");
        // An id that is not given leaves a dash, which keeps the others in their places:
        // "init|a|-|b".
        for (const auto& id : ids) line += "|" + id.value_or("-");
    }
    void setAutorefresh(bool value) override {
        setUp.push_back("autorefresh");
        autorefresh = value;
    }
    void showBanner(engine::Vec2 at, const engine::BannerFormat& format) override {
        // The g format drops needless zeros, so 10.0 is written as 10 and 10.5 stays as it is.
        std::string& line = calls_.emplace_back(fmt::format("showBanner|{:g}|{:g}", at.x, at.y));
        // Unlike the ids in init, a missing part of the format leaves no mark, so a banner with
        // only a size reads "showBanner|10|20|phone".
        if (format.bannerId) line += "|" + *format.bannerId;
        if (format.isPhone) line += *format.isPhone ? "|true" : "|false";
        if (format.sizeName) line += "|" + *format.sizeName;
        // The line has to be finished by now. A listener may ask for something else at once, and a
        // growing list can move its lines and leave the reference dangling.
        if (answerAtOnce) bannerLoaded(*answerAtOnce);
    }
    void hideBanner() override { record("hideBanner"); }
    void cacheInterstitial(const std::string& placement) override {
        // Recorded before the answer, so that a request made by the listener comes after this one
        // in the list.
        record("cache", placement);
        if (answerAtOnce) interstitialLoaded(*answerAtOnce, placement);
    }
    bool hasInterstitialReady(const std::string&) override { return isReady; }
    void showInterstitial(const std::string& placement) override { record("show", placement); }
    void cacheIncentivizedInterstitial() override {
        record("cacheVideo");
        if (answerAtOnce) videoLoaded(*answerAtOnce);
    }
    void showIncentivizedInterstitial() override { record("showVideo"); }
    void enableMoreGamesCache() override { record("cacheMoreGames"); }
    void showMoreGames() override { record("showMoreGames"); }
    void backKeyPressed() override { record("backKey"); }

    void registerBlockInterface(Notice notice) override { keep(blockInterface, notice, "blockInterface"); }
    void registerBannerLoadedCallback(Report report) override { keep(bannerLoaded, report, "bannerLoaded"); }
    void registerInterstitialLoadedCallback(PlacementReport report) override {
        keep(interstitialLoaded, report, "interstitialLoaded");
    }
    void registerInterstitialClosedCallback(Notice notice) override {
        keep(interstitialClosed, notice, "interstitialClosed");
    }
    void registerVideoCallbacks(Notice started, Notice stopped) override {
        // The two listeners arrive together and leave a single entry in setUp, "videoStarted".
        keep(videoStarted, started, "videoStarted");
        videoStopped = stopped;
    }
    void registerIncentivizedInterstitialLoadedCallback(Report report) override {
        keep(videoLoaded, report, "videoLoaded");
    }
    void registerIncentivizedInterstitialClosedCallback(Report report) override {
        keep(videoClosed, report, "videoClosed");
    }
    void registerMoreGamesClosedCallback(Notice notice) override { keep(moreGamesClosed, notice, "moreGamesClosed"); }

private:
    // A later listener replaces the earlier one, but setUp gets an entry for each registration, so
    // a repeated one shows up there.
    template <class Listener>
    void keep(Listener& field, const Listener& listener, const char* name) {
        setUp.emplace_back(name);
        field = listener;
    }
    void record(const std::string& call, const std::string& placement = {}) {
        // An empty placement adds no bar: "show" alone, but "show|end" for a placement called end.
        calls_.push_back(placement.empty() ? call : call + "|" + placement);
    }

    std::vector<std::string> calls_;
};

}  // namespace support
