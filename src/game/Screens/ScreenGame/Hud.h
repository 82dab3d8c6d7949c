/// What lies over the day: the clock, the tabs of the four categories with their alerts, the pause button and the
/// player's balances. It and the day know each other only through notifications.
#pragma once

#include <map>

#include "engine/display/Group.h"
#include "game/Managers/GameConfigurations.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Presentation/WFStateButton.h"
#include "wfkit/Presentation/WFText.h"

namespace game {

struct GameContext;

/// The time of day in half hours, with a colon that blinks until closing time.
class HudClock final : public engine::Group {
public:
    HudClock(const GameContext& context, const DayClockParams& params);

    /// `time` is in seconds on the day's clock.
    void updateTimeText(double time);
    /// "8:30 AM"
    std::string reading() const;

private:
    void setTimeText(int hour, int minutes);
    void setTimeColor(engine::Color color);

    const double maxTime_;
    engine::Handle<wfkit::ShadowText> hoursText_, clockTextSeparator_, minutesText_, dayPartText_;
};

class Hud final : public engine::Group, public wfkit::WFGameObject {
public:
    struct Tab {
        /// Its state is whether it is selected.
        wfkit::StateButton<bool>& button;
        /// Shown while a tray of the category is empty.
        engine::DisplayObject& alert;
    };

    Hud(const GameContext& context, const GameConfigurations& day);

    const HudClock& clock() const { return clock_; }
    const Tab& tab(Category category) const { return tabs_.at(category); }
    const engine::DisplayObject& pauseButton() const { return *pauseButton_; }

private:
    void onStart() override;

    void addTabs();
    void addPauseButton();
    void addHolders();
    void changeToTab(Category category);
    static void placeAlert(const Tab& tab);

    const GameContext& context_;
    HudClock& clock_;
    std::map<Category, Tab> tabs_;
    engine::Handle<engine::DisplayObject> pauseButton_;
};

}  // namespace game
