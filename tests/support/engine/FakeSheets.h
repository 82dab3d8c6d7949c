/// Scripted web views, mail composer, share sheets, rate popup and vibrator. The fake device has none of them until a
/// test installs one:
///
///     auto& composer = device.plugins().install(std::make_shared<support::FakeMailComposer>());
#pragma once

#include <utility>
#include <vector>

#include "engine/device/MailComposer.h"
#include "engine/device/RatePopup.h"
#include "engine/device/ShareSheets.h"
#include "engine/device/Vibrator.h"
#include "engine/device/WebViews.h"

namespace support {

class FakeWebViews final : public engine::WebViews {
public:
    /// Every page that was opened, in a view or the popup.
    std::vector<engine::WebPage> pages;

    /// Both are about the view that was opened last. `navigate` gives its listener's answer, and throws once it is
    /// closed.
    bool isOpen() const { return static_cast<bool>(latest_); }
    bool navigate(const engine::UrlRequest& request) {
        const engine::UrlListener listener = latest_->listener;
        return !listener || listener(request);
    }

    std::unique_ptr<engine::WebView> open(engine::WebPage page, engine::UrlListener listener) override {
        pages.push_back(std::move(page));
        auto view = std::make_unique<View>();
        view->listener = std::move(listener);
        latest_ = *view;
        return view;
    }

private:
    struct View final : engine::WebView {
        engine::UrlListener listener;
    };

    engine::Handle<View> latest_;
};

class FakeMailComposer final : public engine::MailComposer {
public:
    std::vector<engine::Mail> mails;

    bool compose(const engine::Mail& mail) override {
        mails.push_back(mail);
        return true;
    }
};

class FakeShareSheets final : public engine::ShareSheets {
public:
    struct SocialPopup {
        std::string service;
        engine::SharedContent content;
    };

    std::vector<engine::SharedContent> activitySheets;
    std::vector<SocialPopup> socialPopups;
    bool shows = true;

    /// The player closes the social popup.
    void close(bool sent) { std::exchange(listener_, nullptr)(sent); }

    bool showActivitySheet(const engine::SharedContent& content) override {
        activitySheets.push_back(content);
        return shows;
    }
    bool showSocialPopup(const std::string& service, const engine::SharedContent& content, engine::Lifetime owner,
                         Listener listener) override {
        socialPopups.push_back({service, content});
        if (shows)
            listener_ = engine::guarded(
                std::move(owner), listener ? std::move(listener) : [](bool) {});
        return shows;
    }

private:
    Listener listener_;
};

class FakeRatePopup final : public engine::RatePopup {
public:
    /// Every page that was asked for, shown or not.
    std::vector<engine::StorePage> pages;
    bool shows = true;

    bool show(const engine::StorePage& page) override {
        pages.push_back(page);
        return shows;
    }
};

class FakeVibrator final : public engine::Vibrator {
public:
    int vibrations = 0;

    void vibrate() override { ++vibrations; }
};

}  // namespace support
