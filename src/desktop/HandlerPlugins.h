/// What a phone shows inside the game and the desktop leaves to the user's own applications.
#pragma once

#include <string>

#include "engine/device/MailComposer.h"
#include "engine/device/RatePopup.h"
#include "engine/device/WebViews.h"

namespace desktop {

class DesktopDevice;

/// Opens the page in the browser, and on the next step reports `kNotShown`, so that nobody waits on the empty view.
/// A local file is not opened.
class BrowserPages final : public engine::WebViews {
public:
    explicit BrowserPages(DesktopDevice& device) : device_(device) {}
    std::unique_ptr<engine::WebView> open(engine::WebPage page, engine::UrlListener listener) override;

private:
    DesktopDevice& device_;
};

class MailProgram final : public engine::MailComposer {
public:
    explicit MailProgram(DesktopDevice& device) : device_(device) {}
    bool compose(const engine::Mail& mail) override;

private:
    DesktopDevice& device_;
};

/// The phone stores' ids mean nothing here: there is one page, whose address is a setting.
class BrowserStorePage final : public engine::RatePopup {
public:
    BrowserStorePage(DesktopDevice& device, std::string url) : device_(device), url_(std::move(url)) {}
    bool show(const engine::StorePage& page) override;

private:
    DesktopDevice& device_;
    std::string url_;
};

}  // namespace desktop
