/// A network of the older interface that fetches a page from any endpoint and shows it in the web popup. Its parameters
/// are "requestUrl", "requestType" ("GET" or "POST") and "requestParams". A page that was cached is shown every time.
///
/// The page is a stranger's: it loads no local file but itself, and only its web links lead anywhere.
#pragma once

#include "engine/io/Http.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/WFNatives/WFInterstitialModule.h"

namespace engine {
class Group;
class WebViews;
struct UrlRequest;
}  // namespace engine

namespace wfkit {

class WFInterstitialHTML final : public WFInterstitialModule {
public:
    explicit WFInterstitialHTML(const CoreContext& context);
    ~WFInterstitialHTML() override;

    void init(JsonView networkParams, Callback<> didClick, Callback<> didClose) override;
    void showInterstitial(const std::string& screen, Callback<bool> loaded) override;
    void cacheScreen(const std::string& screen) override;

private:
    /// Tells whether the ad file now holds the page.
    void fetchPage(std::function<void(bool stored)> onDone);
    bool store(const std::string& page);
    void showPage();
    bool mayLoad(const engine::UrlRequest& request);
    void removePage();
    void close(const Callback<>& callback);

    const CoreContext& context_;
    engine::WebViews* const webViews_;
    engine::HttpRequest request_;
    Callback<> didClick_, didClose_;
    bool isCached_ = false;
    engine::Handle<engine::Group> page_;
};

}  // namespace wfkit
