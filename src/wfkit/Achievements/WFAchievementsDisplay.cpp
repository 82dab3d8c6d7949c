/*
 * Shows achievement notifications one at a time at the top of the screen. Achievements arrive from
 * the kAchievements event or from direct calls, and their infos wait in queue_.
 * checkAchievementsQueue takes the next one, builds its box and moves it in; the end of that move
 * starts hideAchievement, whose own end removes the box and checks the queue again. notification_
 * marks the display as busy throughout.
 */
#include "wfkit/Achievements/WFAchievementsDisplay.h"

#include "engine/Runtime.h"
#include "wfkit/Achievements/WFAchievementsManager.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {
namespace {

/// From the screen's top edge to a notification's centre, whether it is shown or just out of sight.
constexpr double kEdgeDistance = 25;
// Used as the delay before the outward move, so an animationDelay set on animateOut replaces it.
constexpr engine::Millis kTimeOnScreen = 500ms;
constexpr std::string_view kNotificationTransition = "notificationTransition";

// Looks the style's id up in the display's own stylesheet first. A style without an id, or with an
// id the sheet lacks, is passed on unchanged.
template <class Record>
StyleRef<Record> preferOwn(const StyleSheet* stylesheet, StyleKind<Record> kind, const StyleRef<Record>& style) {
    if (!stylesheet || !style.id()) return style;
    const auto& table = stylesheet->*kind.table;
    return table && table->contains(*style.id()) ? table->at(*style.id()) : style;
}

}  // namespace

WFAchievementsDisplay::WFAchievementsDisplay(const Context& context, AchievementsDisplayParams params,
                                             WFAchievementsManager* achievementsManager)
    : Group(context.runtime), context_(context), params_(std::move(params)), achievementsManager_(achievementsManager) {
    // Called for its effect on the manager: the banner setting has to agree with the initial
    // parameter from the start.
    setDisplayNotification(params_.displayNotification);
    const auto onAchievements = [this](const AchievementsEvent& event) {
        // The flag is read at each event, so setDisplayNotification takes effect without a new
        // listener. Direct calls to displayAchievement do not consult it.
        if (params_.displayNotification) displayAchievements(event.achievements);
    };
    listener_ = context.runtime.events().on(kAchievements, onAchievements).limitedTo(*this);
}

void WFAchievementsDisplay::displayAchievement(const Achievement& achievement) {
    queue_.push_back(achievement.info);
    checkAchievementsQueue();
}

void WFAchievementsDisplay::displayAchievements(const std::vector<Achievement>& achievements) {
    for (const Achievement& achievement : achievements) displayAchievement(achievement);
}

void WFAchievementsDisplay::hideAchievement() {
    if (!notification_) return;
    animate(params_.animateOut, kTimeOnScreen, context_.screen.screenTop - kEdgeDistance, [this] {
        engine::remove(notification_);
        checkAchievementsQueue();
    });
}

// Notifications and the game network's banner exclude each other: turning one on turns the other
// off. Entries already queued are still shown.
void WFAchievementsDisplay::setDisplayNotification(bool displayNotification) {
    params_.displayNotification = displayNotification;
    if (achievementsManager_) achievementsManager_->setShowBanner(!displayNotification);
}

void WFAchievementsDisplay::checkAchievementsQueue() {
    // Lets a new notification in only when none is showing. It also stops the chain once the
    // display has been removed, since a finishing move can still call this.
    if (notification_ || queue_.empty() || isRemoved()) return;
    // Taken out before pop_front, which destroys the element.
    const AchievementInfo info = std::move(queue_.front());
    queue_.pop_front();

    const WFScreenDimensions& screen = context_.screen;
    notification_ = insert(newNotificationForAchievement(info));
    // By default the box starts 25 above the top edge, out of sight, and the move below brings it
    // to 25 beneath that edge.
    notification_->setPosition({params_.notificationX.value_or(screen.centerX),
                                params_.notificationY.value_or(screen.screenTop - kEdgeDistance)});
    animate(params_.animateIn, 0ms, screen.screenTop + kEdgeDistance, [this] { hideAchievement(); });
}

std::shared_ptr<engine::Group> WFAchievementsDisplay::newNotificationForAchievement(const AchievementInfo& info) const {
    const auto box = context_.style.newBox({.style = preferOwn(params_.stylesheet, kBoxStyles, params_.boxStyle),
                                            .width = params_.boxWidth,
                                            .height = params_.boxHeight});
    // The texts and the image sit in an inner group, so params_.anchor places them together, apart
    // from the box itself.
    auto& content = box->add<engine::Group>();
    content.anchorChildren = true;
    content.setAnchor(params_.anchor);
    addText(content, params_.title, info.title, info.titleOptions);
    addText(content, params_.description, info.description, info.descriptionOptions);
    // Skipped both when the achievement has no image and when newImage returns null.
    if (const auto image = info.image ? context_.style.newImage(*info.image) : nullptr) {
        content.insert(image).setPosition(params_.imageOffset);
    }
    return box;
}

void WFAchievementsDisplay::addText(engine::Group& content, const AchievementsDisplayParams::Text& layout,
                                    const std::string& key, const I18nOptions& options) const {
    if (key.empty()) return;
    content.insert(context_.style.newText({.style = preferOwn(params_.stylesheet, kTextStyles, layout.style),
                                           .label = context_.i18n.t(key, options),
                                           .x = layout.offset.x,
                                           .y = layout.offset.y,
                                           .width = layout.width,
                                           .height = layout.height,
                                           .anchor = layout.anchor}));
}

void WFAchievementsDisplay::animate(const AchievementsDisplayAnimation& animation, engine::Millis delay, double y,
                                    std::function<void()> callback) {
    // Both directions share one transition name, so a hide requested during the inward move
    // replaces that move instead of competing with it.
    cancelTransition(kNotificationTransition);
    // Any other type runs the callback at once: there is no move, no delay, and neither onStart
    // nor onComplete of the animation is called.
    if (animation.animationType != AchievementsDisplayAnimationType::kMove) return callback();

    // The animation's own handler runs first, because the callback may remove the notification and
    // start the next one.
    const auto onComplete = [own = animation.onComplete, callback = std::move(callback)] {
        if (own) own();
        callback();
    };
    // Values set on the animation win over the defaults passed in. Without an x the target is the
    // screen's centre, even when notificationX gave another starting point.
    const ImprovedTweenParams move{.x = animation.x.value_or(context_.screen.centerX),
                                   .y = animation.y.value_or(y),
                                   .time = animation.animationTime,
                                   .delay = animation.animationDelay.value_or(delay),
                                   .onStart = animation.onStart,
                                   .onComplete = onComplete};
    startTransition(kNotificationTransition, context_.improvedTransitions.to(*notification_, move));
}

}  // namespace wfkit
