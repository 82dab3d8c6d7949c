#include "game/Utils/InfoBalloon.h"

#include "game/GeneralStylesheet.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

constexpr engine::Size kTabSize{385, 185};
constexpr std::string_view kHideTween = "infoBalloonHideTimer";

const wfkit::TextStyle InfoTitle{kGameFont, 7, engine::Color::fromBytes(196, 42, 38)};
const wfkit::TextStyle InfoText{kGameFont, 6, GeneralStylesheet::kDarkBrown};

wfkit::TextParams balloonText(const wfkit::TextStyle& style, double y) {
    return {.style = style, .x = 12, .y = y, .width = 75, .align = engine::TextAlign::kCenter};
}

}  // namespace

InfoBalloon::InfoBalloon(const wfkit::Context& context, const wfkit::LifecycleNotifications& notifications)
    : Group(context.runtime),
      WFGameObject(context, notifications),
      touchRect_(add<engine::Rect>(kTabSize)),
      balloon_(add<engine::Group>()) {
    touchRect_.isVisible = false;
    touchRect_.isHitTestable = true;

    balloon_.anchorChildren = true;
    balloon_.setAnchor({0, 0});
    balloon_.alpha = 0;
    balloon_.insert(context.style.newImage({sheetIn(tabResourcesFolder, "Upgrades"), "label_balloon_pointed"}));
    infoTitle_ = balloon_.insert(context.style.newText(balloonText(InfoTitle, -20)));
    infoDescription_ = balloon_.insert(context.style.newText(balloonText(InfoText, 10 + yTextOffset)));
}

void InfoBalloon::setBalloon(const InfoBalloonRequest& request) {
    balloon_.setPosition(contentToLocal(request.position));
    infoTitle_->setText(request.infoTitle);
    infoDescription_->setText(request.infoDescription);
    // Mirrored twice, the texts still read from left to right.
    balloon_.xScale = infoTitle_->xScale = infoDescription_->xScale = request.flip ? -1 : 1;
    balloon_.alpha = 1;
    transitionTo(balloon_, {.alpha = 0, .time = 1000ms, .delay = 2500ms, .transition = engine::easing::inSine},
                 kHideTween);
}

void InfoBalloon::hideBallon() {
    cancelTransition(kHideTween);
    balloon_.alpha = 0;
}

void InfoBalloon::onStart() {
    keepUntilStop(touchRect_.on(engine::kTouch, [this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::kBegan) hideBallon();
    }));
    observe(kSetInfoBalloonNotification, [this](const InfoBalloonRequest& request) { setBalloon(request); });
}

}  // namespace game
