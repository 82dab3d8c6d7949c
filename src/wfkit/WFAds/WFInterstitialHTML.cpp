/*
 * Fetches an ad page over HTTP, writes it to one temporary file and opens that file in the web
 * popup, above a dimmed backdrop with a close button. `init` builds the request and takes the
 * callbacks, so it has to come before the other calls. Caching and showing share `fetchPage`, and
 * `isCached_` decides whether a show skips the fetch. The close button, a popup that could not be
 * shown and a web link all end in `close`, which takes the page down before it calls back.
 */
#include "wfkit/WFAds/WFInterstitialHTML.h"

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/WebViews.h"
#include "engine/io/Encoding.h"
#include "engine/motion/Timers.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFUI.h"
#include "wfkit/WFNatives/AdNetworkAdapter.h"

namespace wfkit {
namespace {

constexpr const char* kAdFile = "interstitialHTML.html";
constexpr engine::Directory kAdDirectory = engine::Directory::kTemporary;
constexpr engine::Size kCloseButtonSize{44, 44};
// Half of the close button's size. The popup's top right corner falls on the very point given to
// the button.
constexpr double kInset = 22;
/// The popup is not taken away from inside its own request.
constexpr engine::Millis kCloseDelay = 10ms;

// Works byte by byte: "a b&c" becomes "a+b%26c", and a two-byte UTF-8 letter becomes two escapes.
// The cast to unsigned keeps bytes above 127 from being formatted as negative numbers.
std::string formEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // A line feed is sent as the pair CR LF, the line break of form data.
            encoded += c == '\n' ? "%0D%0A" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

engine::HttpRequest requestOf(JsonView networkParams) {
    const std::string url = networkParams["requestUrl"].text("");
    // The empty request marks a network without an address. `fetchPage` answers false for it and
    // sends nothing.
    if (url.empty()) return {};

    const JsonView params = networkParams["requestParams"];
    std::string form;
    for (const auto& [key, value] : params.fields()) {
        // Each pair ends in "&", the last one too: a=1 and b=2 give "a=1&b=2&". A key without a
        // usable value is still sent, as "key=".
        form += fmt::format("{}={}&", formEncoded(key), formEncoded(networkId(params, key).value_or("")));
    }
    // Only the exact text "POST" puts the form in the body. A missing or different type puts it
    // after "?" in the address.
    if (networkParams["requestType"].text() != "POST") return {.url = url + "?" + form};
    return {.url = url,
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html"}},
            .body = form};
}

}  // namespace

// `webViews_` is null where the device has no such plugin. `showInterstitial` then answers false.
WFInterstitialHTML::WFInterstitialHTML(const CoreContext& context)
    : context_(context), webViews_(context.runtime.device().plugins().find<engine::WebViews>()) {}

// The popup's callback is bound to this object, so an open popup is cancelled with it.
WFInterstitialHTML::~WFInterstitialHTML() {
    removePage();
}

void WFInterstitialHTML::init(JsonView networkParams, Callback<> didClick, Callback<> didClose) {
    request_ = requestOf(networkParams);
    didClick_ = std::move(didClick);
    didClose_ = std::move(didClose);
}

void WFInterstitialHTML::showInterstitial(const std::string&, Callback<bool> loaded) {
    const auto show = [this, loaded = std::move(loaded)](bool stored) {
        const bool canShow = stored && webViews_;
        // The caller hears of the load before the page goes up, so this answer comes ahead of a
        // click or close callback.
        loaded(canShow);
        if (canShow) showPage();
    };
    // A cached page answers before this method returns, a fetched one only when its response is
    // in. A fetch made here leaves `isCached_` alone, so the next show fetches again.
    if (isCached_) return show(true);
    fetchPage(show);
}

void WFInterstitialHTML::cacheScreen(const std::string&) {
    // The latest attempt counts: a failure after an earlier success clears the flag, and the next
    // show fetches.
    fetchPage([this](bool stored) { isCached_ = stored; });
}

void WFInterstitialHTML::fetchPage(std::function<void(bool)> onDone) {
    // Posted, not called here, so that the answer also comes after this method has returned, as it
    // would for a real request.
    if (request_.url.empty()) return context_.runtime.post(*this, std::bind_front(std::move(onDone), false));
    context_.runtime.http().request(*this, request_,
                                    [this, onDone = std::move(onDone)](const engine::HttpResponse& response) {
                                        // The order matters: a failed or empty response never
                                        // reaches `store`, so the file keeps the page it had.
                                        onDone(response.ok() && !response.body.empty() && store(response.body));
                                    });
}

bool WFInterstitialHTML::store(const std::string& page) {
    try {
        context_.runtime.files().write(kAdFile, kAdDirectory, page);
        return true;
    } catch (const engine::Error& error) {
        context_.runtime.log().print(fmt::format("WFAds :: Error :: The ad page was not stored: {}", error.what()));
        return false;
    }
}

void WFInterstitialHTML::showPage() {
    // There is one file and one popup, so an earlier page goes first.
    removePage();
    const WFScreenDimensions& screen = context_.screen;
    auto& page = context_.runtime.overlayLayer().add<engine::Group>();
    page_ = page;

    auto& backdrop = page.add<engine::Rect>(screen.size());
    backdrop.setPosition(screen.center());
    backdrop.fillColor = engine::Color::gray(0, 0.75);
    engine::swallowTouches(backdrop);

    const std::string image = context_.configWF.libAssetsFolder + "WFClose_button.png";
    const auto onRelease = [this](const engine::TouchEvent&) {
        close(didClose_);
        return true;
    };
    page.add<WFUI::Button>(WFUI::ButtonOptions{.defaultSrc = image,
                                               .overSrc = image,
                                               .defaultSize = kCloseButtonSize,
                                               .overSize = kCloseButtonSize,
                                               .x = screen.screenRight - kInset,
                                               .y = screen.screenTop + kInset,
                                               .id = "closeBtn",
                                               .onRelease = onRelease,
                                               .emboss = true});

    // A screen from 0,0 to 320,480 gives a frame from 22,22 to 298,458.
    const engine::Bounds frame{screen.screenLeft + kInset, screen.screenTop + kInset, screen.screenRight - kInset,
                               screen.screenBottom - kInset};
    webViews_->showPopup({.url = kAdFile, .baseDirectory = kAdDirectory, .frame = frame, .isUntrusted = true}, page,
                         std::bind_front(&WFInterstitialHTML::mayLoad, this));
}

// Answers whether the popup may load the address. A web link is refused here and opened outside
// the game instead; any scheme but "file" is refused without further effect.
bool WFInterstitialHTML::mayLoad(const engine::UrlRequest& request) {
    engine::Runtime& runtime = context_.runtime;
    if (request.errorCode == engine::UrlRequest::kNotShown) {
        runtime.timers().start(*page_, kCloseDelay, [this] { close(didClose_); });
    }
    const std::optional<engine::Url> url = engine::Url::parse(request.url);
    if (request.errorCode || !url) return false;

    if (url->scheme == "http" || url->scheme == "https") {
        // The address is copied because the timer runs after this request has ended. The runtime
        // is captured by itself, so opening the link does not read this object after the click
        // callback.
        runtime.timers().start(*page_, kCloseDelay, [this, &runtime, address = request.url] {
            // A click reports `didClick_` alone; `didClose_` is not called as well.
            close(didClick_);
            runtime.device().openURL(address);
        });
    }
    // The path is unescaped first, since a folder with a space arrives as "%20" and would not
    // equal the resolved path.
    return url->scheme == "file" && engine::urlUnescape(url->path) == runtime.files().resolve(kAdFile, kAdDirectory);
}

void WFInterstitialHTML::removePage() {
    // Makes repeated calls harmless. It also guards `webViews_`, which is not null once a page has
    // been put up.
    if (!page_) return;
    page_->removeSelf();
    webViews_->cancelPopup();
}

void WFInterstitialHTML::close(const Callback<>& callback) {
    // The page goes first, so a callback that shows the next page does not have it removed again.
    removePage();
    callback();
}

}  // namespace wfkit
