/// Shows the maker's other games: an ad network's wall when there is one, or else the maker's web page, above every
/// scene. A store link on that page goes to the store's own application, and the page closes itself by loading
/// "appview:close".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "wfkit/Core/WFNotification.h"
#include "wfkit/Store/StoreLinksConfig.h"

namespace engine {
class Group;
class WebView;
struct UrlRequest;
}  // namespace engine

namespace wfkit {

struct Context;

inline constexpr Notification<> kMoreGamesOpenedNotification{"kMoreGamesOpenedNotification"};
inline constexpr Notification<> kMoreGamesClosedNotification{"kMoreGamesClosedNotification"};

/// What advertising offers in place of the page. It posts `kMoreGamesClosedNotification` itself.
class MoreGamesWall : public virtual engine::Trackable {
public:
    virtual bool hasMoreGamesNetwork() const = 0;
    virtual void showMoreGames() = 0;
};

class WFMoreGames : public engine::Trackable {
public:
    WFMoreGames(const Context& context, const std::optional<WFMoreGamesConfig>& config, StoreHosts hosts);
    ~WFMoreGames() override;

    void setAdWall(engine::Handle<MoreGamesWall> wall) { wall_ = std::move(wall); }

    /// Without an address, the configured one. A page that is still open is replaced.
    void open(const std::optional<std::string>& url = {});
    bool isPageOpen() const { return static_cast<bool>(page_); }

private:
    void buildPage();
    void showOnPage(const std::string& message);
    engine::Bounds webFrame() const;
    bool mayLoad(const engine::UrlRequest& request);
    void onLoadError(const engine::UrlRequest& request);
    std::optional<std::string> storeAppLink(const std::string& address) const;
    void closeAfter(engine::Millis delay);
    void close();

    const Context& context_;
    WFMoreGamesConfig config_;
    StoreHosts hosts_;
    engine::Handle<MoreGamesWall> wall_;
    engine::Handle<engine::Group> page_;
    std::unique_ptr<engine::WebView> webView_;
};

}  // namespace wfkit
