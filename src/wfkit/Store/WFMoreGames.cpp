/*
 * Shows either the advertising wall or a page in the overlay layer with a title bar, a close
 * button and a web view below them. open() clears any earlier page, registers the back key, builds
 * the new page and then starts the web view or draws a notice in its place. After that the web
 * view's requests steer the flow: mayLoad() lets each one through, reports its error, or turns a
 * store link into a jump to the store and a close. The button, the back key and the timers all end
 * in close(), and page_ tells every step whether there is still a page.
 */
#include "wfkit/Store/WFMoreGames.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/WebViews.h"
#include "engine/io/Encoding.h"
#include "engine/motion/Timers.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Core/WFString.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {
namespace {

using engine::UrlRequest;

constexpr double kBarHeight = 44;
constexpr double kTitleY = 23;
constexpr const char* kFont = "Helvetica-Bold";
constexpr engine::Color kPaper = engine::Color::fromBytes(255, 244, 220);
constexpr engine::Color kInk = engine::Color::fromBytes(74, 35, 20);
// Both offsets count from the centre of the web frame. The picture is 180 high and centred 28
// above it, so it reaches from 118 above to 62 below; the message, centred 84 below, clears it by
// 22 less half its own height.
constexpr engine::Vec2 kPictureOffset{0, -28};
constexpr engine::Vec2 kMessageOffset{0, 84};
constexpr engine::Millis kCloseAfterError = 1000ms;
/// Long enough to read why the page stays empty.
constexpr engine::Millis kCloseAfterMessage = 2000ms;
/// A web view is not taken away from inside its own request.
constexpr engine::Millis kCloseAfterLink = 1ms;

void addTitle(engine::Group& page, engine::Vec2 position, engine::Color color) {
    auto& title = page.add<engine::Text>(engine::TextOptions{.text = "More Games", .font = kFont, .fontSize = 20});
    title.setPosition(position);
    title.fillColor = color;
}

// The whole host must match, so a subdomain of the configured host does not. Without the test for
// an empty host, an address that has no host would match a store that is not configured.
bool isOnHost(const engine::Url& url, const std::string& host) {
    return !host.empty() && url.host == WFString::lower(host);
}

/// What follows the first "?id=", up to the next question mark.
std::optional<std::string> playStoreIdIn(const std::string& address) {
    constexpr std::string_view kMark = "?id=";
    const std::size_t mark = address.find(kMark);
    if (mark == std::string::npos) return std::nullopt;
    const std::string rest = address.substr(mark + kMark.size());
    // With no further question mark, find() gives npos and the rest is taken whole. Other
    // parameters stay attached: "?id=a.b&hl=en" gives "a.b&hl=en".
    return rest.substr(0, rest.find('?'));
}

}  // namespace

WFMoreGames::WFMoreGames(const Context& context, const std::optional<WFMoreGamesConfig>& config, StoreHosts hosts)
    : context_(context), config_(config.value_or(WFMoreGamesConfig{})), hosts_(std::move(hosts)) {
    // A missing configuration is not fatal: the address stays empty, and open() without an address
    // of its own shows the notice.
    if (!config) context.runtime.log().print("WARNING : WFMoreGamesConfig not found");
}

// Defined here because the header only declares engine::WebView, and unique_ptr needs the complete
// type to delete it.
WFMoreGames::~WFMoreGames() = default;

void WFMoreGames::open(const std::optional<std::string>& url) {
    context_.notifications.notify(kMoreGamesOpenedNotification);
    context_.analytics.sendEventHit("WF-General", "Opened More Games");
    if (wall_ && wall_->hasMoreGamesNetwork()) return wall_->showMoreGames();

    // Must come before the listener is inserted, since close() removes this object's back key
    // listener.
    close();
    context_.backKey.insertBackKeyListener(*this, [this] { close(); });
    buildPage();

    std::string address = url.value_or(config_.url);
    auto* webViews = context_.runtime.device().plugins().find<engine::WebViews>();
    // No timer is started in this case, so the notice stays until the player closes the page.
    if (!webViews || address.empty()) return showOnPage(context_.i18n.t("WFMoreGames Not Available"));
    // Joined with "&", so the address must already carry a query: "page?from=x" becomes
    // "page?from=x&store=amz".
    if (context_.store.amazon()) address += "&store=amz";
    webView_ =
        webViews->open({.url = std::move(address), .frame = webFrame()}, std::bind_front(&WFMoreGames::mayLoad, this));
}

void WFMoreGames::buildPage() {
    const WFScreenDimensions& screen = context_.screen;
    auto& page = context_.runtime.overlayLayer().add<engine::Group>();
    page_ = page;

    auto& background = page.add<engine::Rect>(screen.size());
    background.setPosition(screen.center());
    background.fillColor = engine::Color::gray(0.17);
    engine::swallowTouches(background);

    // The title is drawn twice, black one unit higher and then white, which leaves a thin dark
    // edge above the letters.
    addTitle(page, {screen.centerX, screen.screenTop + kTitleY - 1}, engine::kBlack);
    addTitle(page, {screen.centerX, screen.screenTop + kTitleY}, engine::kWhite);

    const std::string image = context_.configWF.libAssetsFolder + "WFClose_button.png";
    page.add<Button>(ButtonOptions{.left = screen.screenRight - kBarHeight,
                                   .top = screen.screenTop,
                                   .width = kBarHeight,
                                   .height = kBarHeight,
                                   .defaultFile = image,
                                   .overFile = image,
                                   .onRelease = [this] { close(); }});
}

/// Fills the place of a web page that is not there.
void WFMoreGames::showOnPage(const std::string& message) {
    // Needs a page: open() has just built one, and mayLoad() has tested for one before an error
    // gets here.
    const engine::Bounds frame = webFrame();
    auto& paper = page_->add<engine::Rect>(frame.size());
    paper.setPosition(frame.center());
    paper.fillColor = kPaper;

    const ImageRecord picture{
        .name = context_.configWF.libAssetsFolder + "WFMoreGames_notice.png", .width = 260, .height = 180};
    page_->insert(context_.style.newImage(picture)).setPosition(frame.center() + kPictureOffset);

    auto& text = page_->add<engine::Text>(engine::TextOptions{.text = message,
                                                              .font = kFont,
                                                              .fontSize = 14,
                                                              .width = context_.screen.screenWidth - 2 * kBarHeight,
                                                              .align = engine::TextAlign::kCenter});
    text.setPosition(frame.center() + kMessageOffset);
    text.fillColor = kInk;
}

engine::Bounds WFMoreGames::webFrame() const {
    const WFScreenDimensions& screen = context_.screen;
    return {screen.screenLeft, screen.screenTop + kBarHeight, screen.screenRight, screen.screenBottom};
}

bool WFMoreGames::mayLoad(const UrlRequest& request) {
    // A request can still arrive after the page has gone, and the code below uses page_. A
    // cancelled request is refused quietly, without counting as an error.
    if (!page_ || request.errorCode == UrlRequest::kCancelled) return false;
    // An error does not end the check: the address is still examined, so a store link that failed
    // to load is opened in the store all the same.
    if (request.errorCode) onLoadError(request);

    const std::optional<std::string> storeLink = storeAppLink(request.url);
    if (!storeLink && !request.url.starts_with("appview:close")) return true;
    closeAfter(kCloseAfterLink);
    if (storeLink) context_.runtime.device().openURL(*storeLink);
    return false;
}

void WFMoreGames::onLoadError(const UrlRequest& request) {
    // This error's message takes the place of the page and gets the longer delay. A lost
    // connection is told in an alert, and any other error closes the page without a word.
    if (request.errorCode == UrlRequest::kNotShown) {
        showOnPage(request.errorMessage);
        return closeAfter(kCloseAfterMessage);
    }
    if (request.errorCode == UrlRequest::kNoConnection) {
        const WFI18n& i18n = context_.i18n;
        context_.runtime.dialogs().showAlert(
            {i18n.t("WFMoreGames Error"), request.errorMessage, {i18n.t("WFMoreGames Confirm")}});
    }
    closeAfter(kCloseAfterError);
}

/// The form of a store's address that opens the store's own application; nothing for any other address.
std::optional<std::string> WFMoreGames::storeAppLink(const std::string& address) const {
    const std::optional<engine::Url> url = engine::Url::parse(address);
    if (!url) return std::nullopt;
    const bool isWeb = url->scheme == "http" || url->scheme == "https";

    if ((isWeb || url->scheme == "itms-apps") && isOnHost(*url, hosts_.apple) && url->path.starts_with('/')) {
        return "itms-apps" + address.substr(url->scheme.size());
    }
    // A "market" address counts whatever its host. Without an "?id=" either kind falls through and
    // is treated as an ordinary page.
    if ((isWeb && isOnHost(*url, hosts_.google)) || url->scheme == "market") {
        if (const auto id = playStoreIdIn(address)) return "market://details?id=" + *id;
    }
    return std::nullopt;
}

// Needs a page. Two timers can run for one page, as when a store link fails to load (1000 ms and 1
// ms); the first to fire closes it.
void WFMoreGames::closeAfter(engine::Millis delay) {
    // The page owns the timer, which therefore cannot close the page that replaces it.
    context_.runtime.timers().start(*page_, delay, [this] { close(); });
}

void WFMoreGames::close() {
    context_.backKey.removeBackKeyListener(*this);
    webView_.reset();
    // Calling this with no page open is normal, as open() does so each time; the notification is
    // posted only when there was a page to remove.
    if (!page_) return;
    page_->removeSelf();
    context_.notifications.notify(kMoreGamesClosedNotification);
}

}  // namespace wfkit
