/// Shows completed achievements as notifications that slide in at the top of the screen, one after another. While it
/// does, it keeps the game network from showing its own banner too. Its owner inserts it above the game's screen.
#pragma once

#include <deque>

#include "engine/display/Group.h"
#include "wfkit/Achievements/Achievement.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFTransitionImproved.h"
#include "wfkit/Presentation/StyleSheets.h"

namespace wfkit {

class WFAchievementsManager;

enum class AchievementsDisplayAnimationType { kNone, kMove };

struct AchievementsDisplayAnimation {
    AchievementsDisplayAnimationType animationType = AchievementsDisplayAnimationType::kMove;
    engine::Millis animationTime = 1000ms;
    /// When absent: coming in, at once and to the top of the screen; going out, after 500 ms and to just above it.
    std::optional<engine::Millis> animationDelay;
    std::optional<double> x, y;
    std::function<void()> onStart, onComplete;
};

struct AchievementsDisplayParams {
    struct Text {
        StyleRef<TextStyle> style = 1;
        engine::Vec2 offset;
        engine::Vec2 anchor = kCenterAnchor;
        /// 0 is the text's own size.
        double width = 0;
        double height = 0;
    };

    /// Where a notification starts; just above the middle of the screen's top edge when absent.
    std::optional<double> notificationX, notificationY;
    /// Asked for a style's id before the default stylesheet is. It must outlive the display.
    const StyleSheet* stylesheet = nullptr;
    StyleRef<BoxStyle> boxStyle = 1;
    double boxWidth = 200;
    double boxHeight = 50;
    Text title, description;
    engine::Vec2 imageOffset;
    /// Of the texts and the image as one block, at the centre of the box.
    engine::Vec2 anchor = kCenterAnchor;
    AchievementsDisplayAnimation animateIn, animateOut;
    bool displayNotification = true;
};

class WFAchievementsDisplay final : public engine::Group, public ImprovedTransitionControls {
public:
    WFAchievementsDisplay(const Context& context, AchievementsDisplayParams params,
                          WFAchievementsManager* achievementsManager = nullptr);

    /// At once, or after those that came earlier; also while `displayNotification` is off.
    void displayAchievement(const Achievement& achievement);
    void displayAchievements(const std::vector<Achievement>& achievements);
    /// Sends out the notification on screen, if any.
    void hideAchievement();

    void setDisplayNotification(bool displayNotification);
    /// Stops listening for achievements.
    void onStop() { listener_.reset(); }

private:
    void checkAchievementsQueue();
    std::shared_ptr<engine::Group> newNotificationForAchievement(const AchievementInfo& info) const;
    void addText(engine::Group& content, const AchievementsDisplayParams::Text& layout, const std::string& key,
                 const I18nOptions& options) const;
    /// `delay` and `y` stand in for what the animation leaves out.
    void animate(const AchievementsDisplayAnimation& animation, engine::Millis delay, double y,
                 std::function<void()> callback);

    const Context& context_;
    AchievementsDisplayParams params_;
    engine::Handle<WFAchievementsManager> achievementsManager_;
    std::deque<AchievementInfo> queue_;
    engine::Handle<engine::Group> notification_;
    engine::Subscription listener_;
};

}  // namespace wfkit
