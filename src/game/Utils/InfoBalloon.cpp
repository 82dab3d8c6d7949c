#include "game/Utils/InfoBalloon.h"

#include <algorithm>

#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

using namespace ScreenTabStyles;

namespace {

/// At the size at which it is laid out, its print is too small for comfort.
constexpr double kMagnification = 1.5;
constexpr std::string_view kHideTween = "infoBalloonHideTimer";

wfkit::TextParams balloonText(const wfkit::TextStyle& style, double y) {
    return {.style = style, .x = 12, .y = y, .width = 75, .align = engine::TextAlign::kCenter};
}

}  // namespace

InfoBalloon::InfoBalloon(const wfkit::Context& context, const wfkit::LifecycleNotifications& notifications)
    : Group(context.runtime),
      WFGameObject(context, notifications),
      screen_(context.screen.bounds()),
      touchRect_(add<engine::Rect>(kTabSize)),
      balloon_(add<engine::Group>()) {
    touchRect_.isVisible = false;
    touchRect_.isHitTestable = true;

    balloon_.anchorChildren = true;
    balloon_.setAnchor({0, 0});
    balloon_.setScale(kMagnification);
    balloon_.alpha = 0;
    balloon_.insert(context.style.newImage({upgradesImageSheet, "label_balloon_pointed"}));
    infoTitle_ = balloon_.insert(context.style.newText(balloonText(text::InfoTitle, -20)));
    infoDescription_ = balloon_.insert(context.style.newText(balloonText(text::InfoText, 10 + yTextOffset)));
}

void InfoBalloon::setBalloon(const InfoBalloonRequest& request) {
    infoTitle_->setText(request.infoTitle);
    infoDescription_->setText(request.infoDescription);

    const engine::Size size = balloon_.boundsInParent().size();
    const auto [x, y] = request.position;
    const double side = request.flip || x + size.width > screen_.xMax ? -1 : 1;
    balloon_.setPosition(contentToLocal({x, std::min(y, screen_.yMax - size.height)}));
    balloon_.xScale = side * kMagnification;
    // Mirrored twice, the texts still read from left to right.
    infoTitle_->xScale = infoDescription_->xScale = side;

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
    // The wheel scrolls the cell away from under the balloon, as a drag does.
    keepUntilStop(touchRect_.on(engine::kWheel, [this] { hideBallon(); }));
    observe(kSetInfoBalloonNotification, [this](const InfoBalloonRequest& request) { setBalloon(request); });
}

}  // namespace game
