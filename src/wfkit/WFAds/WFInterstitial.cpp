/*
 * Decides whether a named screen gets an interstitial, and keeps advertisements prepared for later
 * requests. `showInterstitial` puts a request through its checks, then displays from the screen's
 * cache, from what a network holds, or after a preparation. Preparations run one at a time from
 * `queue_`: `startWorker` takes the front, `cacheScreen` asks its networks, and
 * `finishPreparation` removes it and goes on. No new preparation starts while an interstitial is
 * on screen, and `didClose` wakes the worker. `setConfiguration` and the adding of networks must
 * come before `addScreensInfo`, which builds the screens from them.
 */
#include "wfkit/WFAds/WFInterstitial.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/WFAds/AdNotifications.h"

namespace wfkit {
namespace {

constexpr const char* kDefaultScreen = "defaultScreen";
// Used when the document has no default screen: a chance of 0.3, no preparation ahead (-1), and no
// minimum time between requests.
constexpr std::string_view kDefaultScreenDefaultConfiguration =
    R"({"prob": 0.3, "initialLoadPriority": -1, "ignoreCutOff": true})";
constexpr std::string_view kInterstitialInfoFile = "WFInterstitialInfo.json";

constexpr engine::Millis kTimeToTryNext = 5s;
constexpr engine::Millis kPrepareTimeLimit = 15s;
constexpr engine::Millis kTimeToAutocancelInterstitialOnScreen = 15s;
constexpr engine::Seconds kSuspendTimeToMarkNoAdOnScreen = 30s;
constexpr engine::Seconds kSuspendTimeToInvalidateCheck = 8h;

}  // namespace

// The class for videos is built with a reference to this one, so this side gets a function to ask
// instead of a reference back.
WFInterstitial::WFInterstitial(const Context& context, WFNetworkLoader& loader, std::function<bool()> isVideoOnScreen)
    : context_(context),
      isVideoOnScreen_(std::move(isVideoOnScreen)),
      networks_(context, loader, AdKind::kInterstitial,
                {.interstitialClosed = [this] { didClose(); },
                 .invalidate = [this](const Ad& ad) { invalidateInterstitialAndCache(ad); }}),
      onScreen_(context.runtime.timers(), kTimeToAutocancelInterstitialOnScreen),
      showCount_(JsonView(context.tableToDisk.readObject(kInterstitialInfoFile))["showCount"].number(0)),
      suspendedAt_(context.runtime.wallClock()),
      systemEvents_(context.runtime.events().on(engine::kSystem,
                                                [this](const engine::SystemEvent& event) { onSystemEvent(event); })) {}

std::vector<std::string> WFInterstitial::getAvailableNetworks() {
    return {"dummyInterstitial", "chartboost", "playhaven", "mopub", "vungle",     "mmedia",  "smaato",
            "applovin",          "inmobi",     "adx-1",     "adx-2", "mobilecore", "startapp"};
}

void WFInterstitial::setConfiguration(JsonView configuration) {
    // Without an entry the value is -1, which any elapsed time has passed, so no request is held
    // back.
    cutOffTimer_ = configuration["cutOffTimer"].number(-1);
    showAfterCalls_ = configuration["showAfterCalls"].number(0);
}

void WFInterstitial::addScreensInfo(JsonView screens) {
    std::vector<Screen*> preparedAhead;
    for (const auto& [name, entry] : screens.fields()) {
        Screen& screen = configureScreen(name, entry);
        // A screen from the document gets its cache at once. The built-in default gets one when it
        // is first asked for, and `queueScreensWithoutAd` passes it over until then.
        screen.cache.emplace();
        if (screen.initialLoadPriority >= 0) preparedAhead.push_back(&screen);
    }
    if (!screens_.contains(kDefaultScreen)) {
        configureScreen(kDefaultScreen, decodeJson(kDefaultScreenDefaultConfiguration));
    }

    // Lower goes first, and a missing value counts as infinity and so goes last: priorities 2,
    // none, 0 and -1 give the order 0, 2, none, with -1 left out. The queue keeps these pointers,
    // so the elements of `screens_` must stay where they are.
    std::ranges::stable_sort(preparedAhead, {}, &Screen::initialLoadPriority);
    for (Screen* screen : preparedAhead) queuedCacheScreen(*screen);
}

WFInterstitial::Screen& WFInterstitial::configureScreen(const std::string& name, JsonView entry) {
    Screen screen{
        .name = name,
        .ordering = {context_.runtime.random(), AdKind::kInterstitial, name,
                     configureNetworksOf(name, entry["networks"])},
        .probability = entry["prob"].number(1),
        .initialLoadPriority = entry["initialLoadPriority"].number(std::numeric_limits<double>::infinity()),
        .cutOffTimer = entry["ignoreCutOff"].boolean(false) ? -1 : cutOffTimer_,
    };
    // Gives the ordering a list to return before the first preparation has made one.
    screen.ordering.generateNewOrderedNetworkList();
    // An existing entry is left alone, so a name configured twice keeps its first screen.
    return screens_.emplace(name, std::move(screen)).first->second;
}

/// An element of the list is a name, or an object with a name and that network's numbers for this screen.
NetworkList WFInterstitial::configureNetworksOf(const std::string& screenName, JsonView listed) {
    // Without an array every network known here is a candidate; an empty array leaves none but the
    // debug network.
    std::vector<std::string> names = listed.isArray() ? std::vector<std::string>() : getAvailableNetworks();
    for (const JsonView element : listed.items()) {
        const std::string& name = names.emplace_back(element.text(element["name"].text("")));
        const NetworkConfiguration own{element["interstitialWeight"].number(),
                                       element["interstitialBackfillPriority"].number()};
        AdNetworkAdapter* network = networks_.find(name);
        // The numbers are stored under this screen's name; a plain name, or an object without
        // numbers, adds nothing.
        if (network && (own.weight || own.backfillPriority)) {
            network->addExtraConfiguration(AdKind::kInterstitial, screenName, own);
        }
    }
    if (const auto debugNetwork = networks_.debugNetwork()) names.push_back(*debugNetwork);
    return networks_.select(names);
}

// Unknown names fall back to the default screen, so the result is null only before
// `addScreensInfo` has run.
WFInterstitial::Screen* WFInterstitial::findScreen(const std::string& name) {
    const auto found = screens_.find(screens_.contains(name) ? name : kDefaultScreen);
    return found == screens_.end() ? nullptr : &found->second;
}

bool WFInterstitial::showInterstitial(const std::string& screenName) {
    Screen* screen = findScreen(screenName);
    // Counted before the checks, so refused requests move the count forward as well.
    countRequest();
    if (const auto reason = reasonToRefuse(screen)) {
        print(*reason);
        return false;
    }

    screen->mayDisplay = true;
    if (!screen->cache) screen->cache.emplace();
    const engine::Seconds now = context_.runtime.now();
    if (!engine::hasReached(now - lastRequestTime_, engine::Seconds(screen->cutOffTimer))) return false;
    // Moves only when the interval has passed, even if this request then ends without a display.
    // With 60 seconds, after one accepted at 100 a request at 130 is refused and one at 170
    // passes.
    lastRequestTime_ = now;

    if (screen->probability <= 0) return false;
    if (screen->readyAd()) return displayScreen(*screen);
    if (!displayHeldAd(*screen)) queuedCacheScreen(*screen, /*displayWhenReady=*/true);
    return true;
}

Ad WFInterstitial::hasInterstitialReady(const std::string& screenName) {
    Screen* screen = findScreen(screenName);
    return screen ? screen->readyAd() : nullptr;
}

void WFInterstitial::ignorePendingInterstitial() {
    // Preparations go on and their advertisements are still cached, but `displayScreen` sees the
    // flag and holds them back until the screen is requested again.
    for (auto& [name, screen] : screens_) screen.mayDisplay = false;
}

void WFInterstitial::countRequest() {
    // Written to disk and read back in the constructor, so the count carries on in the next run.
    context_.tableToDisk.write({{"showCount", jsonNumber(++showCount_)}}, kInterstitialInfoFile);
}

std::optional<std::string_view> WFInterstitial::reasonToRefuse(const Screen* screen) const {
    // With `showAfterCalls` at 3 the first three requests are refused, and the fourth, with a
    // count of 4, goes on.
    if (showCount_ <= showAfterCalls_) return "WFAds :: WARNING :: Still skipping calls";
    if (isOnScreen()) return kInterstitialOnScreenWarning;
    if (isVideoOnScreen_()) return kVideoOnScreenWarning;
    if (!screen) return "WFAds :: WARNING :: Unknown screen, WFInterstitial not configurated";
    return std::nullopt;
}

/// A network may hold one that the cache never heard of: it came late, or was prepared for another screen.
bool WFInterstitial::displayHeldAd(Screen& screen) {
    for (AdNetworkAdapter* network : screen.ordering.getOrderedNetworkList()) {
        if (const Ad ad = network->getPreparedInterstitial(screen.name)) {
            // The display goes through `ad->network`, so it has to be set first.
            ad->network = network;
            displayInterstitialObject(ad, screen);
            return true;
        }
    }
    return false;
}

bool WFInterstitial::displayScreen(Screen& screen) {
    if (!screen.mayDisplay) {
        print("WFAds :: WARNING :: Display aborted due to ignore pending");
        return false;
    }
    // A probability of 0.3 lets a draw of 0.25 through and stops one of 0.6. The check for the
    // screen is needed here too, since a display that waited for its preparation may come after
    // another has started.
    if (isOnScreen() || context_.runtime.random().real() >= screen.probability) return false;
    const Ad ad = screen.readyAd();
    if (ad) displayInterstitialObject(ad, screen);
    return ad != nullptr;
}

void WFInterstitial::displayInterstitialObject(const Ad& ad, Screen& screen) {
    context_.notifications.notify(kWFWillBlockUI);
    // Marked before the display, so that the queueing below finds the mark and leaves the work to
    // `didClose`.
    onScreen_.set();
    context_.runtime.protect([&] { ad->network->displayInterstitial(ad, screen.name); });
    removeFromCaches(ad);
    // Queued ahead of the other screens that lost the same advertisement.
    queuedCacheScreen(screen);
    queueScreensWithoutAd();
}

void WFInterstitial::didClose() {
    onScreen_.clear();
    context_.runtime.protect([this] { context_.notifications.notify(kWFInterstitialClosedEvent); });
    // Takes up what was queued while the interstitial was up, on a later step and not inside the
    // network's report.
    soon([this] { startWorker(); });
}

/// A request for a screen that is queued already takes over the preparation that may be under way.
void WFInterstitial::queuedCacheScreen(Screen& screen, bool displayWhenReady) {
    const auto queued = std::ranges::find(queue_, &screen, &QueuedScreen::screen);
    if (queued == queue_.end()) {
        queue_.push_back({&screen, displayWhenReady});
    } else if (displayWhenReady) {
        // Only raised here: a plain request to fill the cache does not take back an earlier wish
        // to display.
        queued->displayWhenReady = true;
    }
    startWorker();
}

void WFInterstitial::queueScreensWithoutAd() {
    for (auto& [name, screen] : screens_) {
        if (screen.cache && !screen.readyAd()) queuedCacheScreen(screen);
    }
}

void WFInterstitial::startWorker() {
    // The front stays in the queue while it is prepared, so a request for that screen can still
    // set `displayWhenReady` on it.
    if (isPreparing_ || queue_.empty() || isOnScreen()) return;
    isPreparing_ = true;
    cacheScreen(*queue_.front().screen);
}

void WFInterstitial::cacheScreen(Screen& screen) {
    // Every advertisement that arrives is kept, but only the first report is the result.
    auto report = [this, hasResult = false](const Ad& ad) mutable {
        if (ad) addToCaches(ad);
        // Finishing on a later step keeps a run of screens that fail at once from nesting one
        // preparation inside another.
        if (!std::exchange(hasResult, true)) soon([this, succeeded = ad != nullptr] { finishPreparation(succeeded); });
    };
    // A screen that can never display asks no network and counts as a failure.
    if (screen.probability <= 0) return report(nullptr);

    const NetworkList& order = screen.ordering.generateNewOrderedNetworkList();
    if (order.empty()) {
        print("WFAds :: WARNING :: No networks configured for " + screen.name);
        return report(nullptr);
    }
    const auto ask = [&screen](AdNetworkAdapter& network, AdNetworkAdapter::PrepareCallback callback) {
        network.prepareInterstitial(screen.name, std::move(callback));
    };
    prepareInTurn(context_.runtime.timers(), *this, order,
                  {.timeToTryNext = kTimeToTryNext,
                   .timeLimit = kPrepareTimeLimit,
                   .screen = screen.name,
                   .ask = ask,
                   .report = report});
}

void WFInterstitial::finishPreparation(bool succeeded) {
    // Copied because the entry is popped before its flag is used. After a failure the wish to
    // display is gone, and the screen must be requested again.
    const QueuedScreen done = queue_.front();
    queue_.pop_front();
    if (succeeded && done.displayWhenReady) soon([this, done] { displayScreen(*done.screen); });
    isPreparing_ = false;
    startWorker();
}

// An advertisement made for one screen goes to that screen alone; one without a screen goes to
// each cache whose ordering has its network. The same advertisement can therefore lie in several
// caches, which is why `removeFromCaches` goes through them all.
void WFInterstitial::addToCaches(const Ad& ad) {
    for (auto& [name, screen] : screens_) {
        const bool fits = ad->screen ? ad->screen == name : screen.ordering.hasNetwork(ad->network);
        if (fits && screen.cache) screen.cache->add(ad);
    }
}

void WFInterstitial::removeFromCaches(const Ad& ad) {
    for (auto& [name, screen] : screens_) {
        if (screen.cache) screen.cache->remove(ad);
    }
}

void WFInterstitial::invalidateInterstitialAndCache(const Ad& ad) {
    removeFromCaches(ad);
    // Without this, a screen left empty would wait for its next request or for another display.
    queueScreensWithoutAd();
}

void WFInterstitial::onSystemEvent(const engine::SystemEvent& event) {
    using Type = engine::SystemEvent::Type;
    if (event.type == Type::kApplicationSuspend) suspendedAt_ = context_.runtime.wallClock();
    if (event.type != Type::kApplicationResume) return;

    const engine::Seconds away(context_.runtime.wallClock() - suspendedAt_);
    // After 45 seconds away an interstitial still marked as on screen is taken as closed, which
    // also lets the worker go on; the caches are left alone until more than 8 hours have passed.
    if (away > kSuspendTimeToMarkNoAdOnScreen && isOnScreen()) didClose();
    if (away > kSuspendTimeToInvalidateCheck) validateCaches();
}

void WFInterstitial::validateCaches() {
    // Collected first, because `removeFromCaches` changes the lists that the loop would otherwise
    // be walking.
    AdCache everyAd;
    for (const auto& [name, screen] : screens_) {
        if (!screen.cache) continue;
        for (const Ad& ad : screen.cache->ads()) everyAd.add(ad);
    }
    for (const Ad& ad : everyAd.ads()) {
        if (!ad->network->validateCache(ad)) removeFromCaches(ad);
    }
    queueScreensWithoutAd();
}

void WFInterstitial::printDebugInformation() const {
    print("screensCache");
    for (const auto& [name, screen] : screens_) {
        if (!screen.cache) continue;
        print(name + ": ");
        for (const Ad& ad : screen.cache->ads()) {
            // "any" stands for an advertisement that is not tied to a screen.
            print(fmt::format("\t[{} - {}/{}]", fmt::ptr(ad.get()), ad->network->name, ad->screen.value_or("any")));
        }
    }
}

void WFInterstitial::soon(std::function<void()> action) {
    context_.runtime.timers().start(*this, 0ms, std::move(action));
}

void WFInterstitial::print(std::string_view line) const {
    context_.runtime.log().print(line);
}

}  // namespace wfkit
