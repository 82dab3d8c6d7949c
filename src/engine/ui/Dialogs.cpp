/*
 * Keeps a queue of alerts and a flag for the indicator, and makes the stage follow them. Calls
 * that change either one end in `refresh`, which opens or removes the modal layer and adds or
 * removes the views in it. An answer comes from a button or the back key and passes through
 * `answer`, which closes the alert before it calls the listener.
 */
#include "engine/ui/Dialogs.h"

#include "engine/Runtime.h"
#include "engine/display/Screen.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/ui/ActivityIndicator.h"
#include "engine/ui/AlertView.h"
#include "engine/ui/Palette.h"

namespace engine {

Dialogs::Dialogs(Runtime& runtime) : runtime_(runtime) {}

Dialogs::~Dialogs() = default;

Dialogs::AlertId Dialogs::showAlert(Alert alert, Lifetime owner, AlertListener listener) {
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    requests_.push_back({++lastId_, std::move(alert), std::move(owner), std::move(listener)});
    refresh();
    return lastId_;
}

void Dialogs::cancelAlert(AlertId id) {
    // The first request is on screen, so its view must go too; a waiting one is simply dropped,
    // and an unknown id changes nothing.
    if (!requests_.empty() && requests_.front().id == id) {
        closeCurrentAlert();
    } else {
        std::erase_if(requests_, [id](const Request& request) { return request.id == id; });
    }
}

const Alert* Dialogs::currentAlert() const {
    return requests_.empty() ? nullptr : &requests_.front().alert;
}

Bounds Dialogs::buttonBounds(int button) const {
    require(currentAlert() != nullptr, "ERROR : Dialogs - no alert is open");
    return alertView_->buttonBounds(button);
}

void Dialogs::setActivityIndicator(bool shown) {
    indicatorWanted_ = shown;
    refresh();
}

bool Dialogs::isActivityIndicatorShown() const {
    return indicatorWanted_;
}

void Dialogs::clear() {
    requests_.clear();
    setActivityIndicator(false);
}

void Dialogs::answer(std::optional<int> button) {
    if (requests_.empty()) return;
    // Moved out because closing pops it from the queue. The listener runs last, when the next
    // alert is already open, so it can ask for another.
    const Request request = std::move(requests_.front());
    closeCurrentAlert();
    if (request.listener && request.owner.isAlive()) request.listener(button);
}

void Dialogs::closeCurrentAlert() {
    requests_.pop_front();
    // `refresh` builds a view only when there is none, so the old one has to go first.
    remove(alertView_);
    refresh();
}

void Dialogs::refresh() {
    if (requests_.empty() && !indicatorWanted_) {
        // Input lets go of the layer before it is removed.
        if (layer_) runtime_.input().setModal(nullptr);
        remove(layer_);
        return;
    }
    if (!layer_) openLayer();

    if (!indicatorWanted_) remove(indicator_);
    if (indicatorWanted_ && !indicator_) indicator_ = layer_->add<ActivityIndicator>();
    if (!requests_.empty() && !alertView_) {
        alertView_ = layer_->add<AlertView>(requests_.front().alert, [this](int button) { answer(button); });
    }
    // An indicator added after the alert would otherwise cover it.
    if (alertView_) alertView_->toFront();
}

void Dialogs::openLayer() {
    auto& layer = runtime_.root().add<Group>();
    layer.setPosition(runtime_.screen().center());
    layer.add<Rect>(runtime_.screen().visible.size()).fillColor = palette::kDimming;
    layer.on(kKey, layer, [this](const KeyEvent& key) {
        // With only the indicator showing, `answer` finds no request and does nothing.
        if (key.keyName == "back" && key.phase == KeyEvent::Phase::kDown) answer(std::nullopt);
    });
    runtime_.input().setModal(&layer);
    layer_ = layer;
}

}  // namespace engine
