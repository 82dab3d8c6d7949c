/*
 * Starts a single probe on construction and passes its outcome to onAnswer, which settles every
 * pair of actions queued by executeIfInternet. Once the answer is stored, later calls bypass the
 * queue. The popup methods are independent of the probe and choose between a placeholder and the
 * web view plugin.
 */
#include "wfkit/Presentation/WFInternet.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/io/Http.h"
#include "wfkit/Core/WFDevices.h"

namespace wfkit {

WFInternet::WFInternet(const CoreContext& context, const std::string& probeUrl) : context_(context) {
    if (probeUrl.empty()) {
        context.runtime.post(*this, [this] { onAnswer(false); });
    } else {
        context.runtime.http().request(*this, {.url = probeUrl},
                                       [this](const engine::HttpResponse& response) { onAnswer(!response.isError); });
    }
}

std::optional<bool> WFInternet::executeIfInternet(Action online, Action offline) {
    if (!internet_) {
        waiting_.push_back({std::move(online), std::move(offline)});
    } else if (const Action& action = *internet_ ? online : offline) {
        action();
    }
    return internet_;
}

void WFInternet::onAnswer(bool isOnline) {
    internet_ = isOnline;
    engine::Runtime& runtime = context_.runtime;
    // The queue is emptied before anything runs, so an action that calls executeIfInternet again
    // cannot disturb the loop. Since internet_ is already set, that nested call runs its action
    // directly.
    const std::vector<Waiting> waiting = std::exchange(waiting_, {});
    for (auto pair = waiting.rbegin(); pair != waiting.rend(); ++pair) {
        if (const Action& action = isOnline ? pair->online : pair->offline) runtime.protect(action);
    }
}

void WFInternet::showWebPopup(engine::WebPage page, engine::Lifetime owner, engine::UrlListener listener) {
    if (context_.platform.simulator) {
        // A second popup replaces the earlier rectangle instead of adding another.
        engine::remove(placeholder_);
        placeholder_ = context_.runtime.overlayLayer().add<engine::Rect>(page.frame.size());
        placeholder_->setPosition(page.frame.center());
    } else if (engine::WebViews* views = webViews()) {
        views->showPopup(std::move(page), std::move(owner), std::move(listener));
    }
}

void WFInternet::cancelWebPopup() {
    if (placeholder_) return placeholder_->removeSelf();
    if (engine::WebViews* views = webViews()) views->cancelPopup();
}

engine::WebViews* WFInternet::webViews() const {
    return context_.runtime.device().plugins().find<engine::WebViews>();
}

}  // namespace wfkit
