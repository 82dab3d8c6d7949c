/// The scene between two working days: a panel with one of five tabs in it, the way on to the next day and the way
/// home. It also opens the popups that its tabs and counters ask for, and the tutorials that are due.
#pragma once

#include <map>

#include "game/Screens/FadingScene.h"
#include "game/Screens/ScreenTab/ScreenTabData.h"

namespace wfkit {
class Button;
class ShadowText;
class WFTabView;
}  // namespace wfkit

namespace game {

struct PopupRequest;

class ScreenTab final : public FadingScene {
public:
    /// With `EndGameParams` it opens on the day's results, and otherwise on the upgrades.
    ScreenTab(const GameContext& context, const engine::SceneParams* params);

    void onEnter(const engine::SceneParams* params) override;
    void onExit() override;

    const wfkit::WFTabView& tabView() const { return *tabView_; }

private:
    void addPanel();
    void addButtons();
    void addCalendar();
    void addCounters();
    void addTabView();

    void chooseTab(Tab tab);
    /// The first of these calls come while the tab view is being built, before `tabView_` is set.
    void onTabShown(wfkit::WFTabView& tabView, TabContent& tab);
    void showDayTutorial(wfkit::WFTabView& tabView);
    void showBoostTutorial(const TabContent& tab);
    void showPopup(PopupRequest request);

    void buyNoAds();
    void startDay();
    void goHome();

    /// The middle of the panel.
    engine::Vec2 panelCenter() const;

    const EndGameParams endGameParams_;
    Background& background_;
    engine::Handle<wfkit::ShadowText> title_;
    engine::Handle<engine::DisplayObject> levelBadge_, noAdsButton_;
    std::map<MainButton, wfkit::Button*> mainButtons_;
    engine::Handle<wfkit::WFTabView> tabView_;
    engine::Subscription popupRequests_, purchases_;
};

}  // namespace game
