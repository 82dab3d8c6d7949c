/*
 * Builds the whole scene in its constructor and then lets the tab that is on show decide how the
 * frame around it looks. Each change of tab, whether by a tab button, NEXT, READY or a tutorial,
 * goes through the tab view, which builds the content from its row in the tab table and reports it
 * to onTabShown. That method sets the title, background and buttons from the row's parameters and
 * opens the tutorials that are due. Popup requests and purchases arrive as notifications, heard
 * only between onEnter and onExit.
 */
#include "game/Screens/ScreenTab/ScreenTab.h"

#include "game/Managers/GameManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Screens/Popups/PopupTutorial.h"
#include "game/Screens/ScreenTab/LevelBadge.h"
#include "game/Screens/ScreenTab/UpgradeAlert.h"
#include "game/Utils/CurrencyHolder.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Presentation/WFTabView.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"
#include "wfkit/WFAds/WFAds.h"

namespace game {

using engine::Vec2;
using namespace ScreenTabStyles;

namespace {

// The panel reaches 210 to each side of its centre and 110 up and down, so the offsets below with
// a y beyond -110 lie above its top edge.
constexpr engine::Size kPanelSize{420, 220};
/// From the screen's centre: low enough for the end of the upgrades list to come fully into view.
constexpr Vec2 kPanelOffset{0, 3};

// From the panel's centre.
constexpr Vec2 kTabButtonsCorner{-187, -149};
// 49 right of the corner of the tab buttons and 4 below it.
constexpr Vec2 kAlertOffset{-138, -145};
// 17 above the panel's top edge, in the same strip as the tab buttons.
constexpr double kTitleY = -127;
// Added to the title's x only while the tab buttons take up the left of that strip; otherwise the
// title is centred.
constexpr double kTitleXBesideButtons = 62;

// Diamonds stand this far left of the centre and coins as far right, so the two counters are 96
// apart.
constexpr double kCounterFromCenter = 48;
// Shared by the calendar, the counters and the main buttons, which keeps them in one row.
constexpr double kBottomRowRise = 24;

// A null pointer and parameters of another type both fail the cast, and then a default set of
// results is used whose initial tab is the upgrades. The results are copied, so the scene does not
// depend on the caller's object afterwards.
EndGameParams resultsIn(const engine::SceneParams* params) {
    if (const auto* results = dynamic_cast<const EndGameParams*>(params)) return *results;
    EndGameParams none;
    none.initialTab = static_cast<int>(Tab::kUpgrades);
    return none;
}

// Stops at the first tab without a button, so the tabs with buttons must come first in the table.
// Only then does the position of a button match the number of its tab.
std::vector<wfkit::TabEntry> tabButtons() {
    std::vector<wfkit::TabEntry> buttons;
    for (const TabRecord& tab : ScreenTabData::tabsData()) {
        if (!tab.button) break;
        buttons.push_back({.defaultStyle = tab.button->defaultStyle,
                           .selectedStyle = tab.button->selectedStyle,
                           .sound = kSFXTabChoose});
    }
    return buttons;
}

}  // namespace

// The tab view must come after the panel and the buttons: building it already shows the first tab,
// and onTabShown then writes to the title, the level badge, the no-ads button and the main
// buttons.
ScreenTab::ScreenTab(const GameContext& context, const engine::SceneParams* params)
    : FadingScene(context), endGameParams_(resultsIn(params)), background_(content().add<Background>(context)) {
    context.audio.loadSoundGroup(kGeneralSoundGroup);
    background_.init();
    addPanel();
    addButtons();
    addCalendar();
    addCounters();
    addTabView();
    fadeIn();
}

// The parameters are ignored here because the constructor has already taken what it needs from
// them.
void ScreenTab::onEnter(const engine::SceneParams*) {
    listenToBackKey([this] { goHome(); });
    popupRequests_ = context_.notifications.registerListener(
        showPopupNotification, [this](const PopupRequest& request) { showPopup(request); });
    // The notification does not tell this listener what was bought, so the credits are asked
    // instead. The button is only ever hidden here; onTabShown decides when it may appear.
    purchases_ = context_.notifications.registerListener(wfkit::kNotificationDidBuy, [this] {
        if (context_.ads.hasNoAdsCredits()) noAdsButton_->isVisible = false;
    });

    context_.audio.stopSound(kBGMGame);
    context_.audio.stopSound(kBGMRestaurantBackground);
    context_.audio.playSound(kBGMMenu);
}

// Dropping both subscriptions ends the calls into this scene, whose listeners hold a bare pointer
// to it.
void ScreenTab::onExit() {
    context_.notifications.notify(kStopObjects);
    popupRequests_.reset();
    purchases_.reset();
    context_.ads.ignorePendingInterstitial();
}

// Used by the panel, the title and the tab view alike, so that a change of kPanelOffset moves them
// together.
Vec2 ScreenTab::panelCenter() const {
    return Vec2{context_.screen.centerX, context_.screen.centerY} + kPanelOffset;
}

void ScreenTab::addPanel() {
    const Vec2 center = panelCenter();
    content().insert(context_.style.newBox({.style = GeneralStylesheet::box::TabBox,
                                            .x = center.x,
                                            .y = center.y,
                                            .width = kPanelSize.width,
                                            .height = kPanelSize.height}));
    title_ = content().insert(context_.style.newText({.style = text::TabText, .y = center.y + kTitleY}));

    // The badge has almost the same place as the no-ads button. onTabShown never shows both at
    // once.
    auto& badge = content().add<LevelBadge>(context_);
    badge.setPosition({context_.screen.screenRight - 44, context_.screen.screenTop + 25});
    badge.gameObject_start();
    levelBadge_ = badge;
}

void ScreenTab::addButtons() {
    const wfkit::WFScreenDimensions& screen = context_.screen;
    // The button belongs to the content group; the pointer that is given back only refers to it.
    const auto addButton = [this](Vec2 position, const wfkit::ButtonParams& params) {
        wfkit::Button& added = content().insert(context_.style.newButton(params));
        added.setPosition(position);
        return &added;
    };

    addButton({screen.screenLeft + 23, screen.screenTop + 23},
              {.style = button::HomeButton, .onRelease = [this] { goHome(); }, .id = "btHome"});
    noAdsButton_ = addButton({screen.screenRight - 34, screen.screenTop + 26},
                             {.style = button::NoAds, .onRelease = [this] { buyNoAds(); }, .id = "btNoAds"});

    // All three main buttons lie on this one spot. onTabShown leaves visible at most the one that
    // the tab names as its displayButton.
    const Vec2 corner{screen.screenRight - 54, screen.screenBottom - kBottomRowRise};
    mainButtons_[MainButton::kNext] =
        addButton(corner, {.style = button::Blue, .label = "NEXT", .onRelease = [this] { chooseTab(Tab::kUpgrades); }});
    mainButtons_[MainButton::kReady] =
        addButton(corner, {.style = button::Blue, .label = "READY", .onRelease = [this] { chooseTab(Tab::kBoosts); }});
    mainButtons_[MainButton::kPlay] =
        addButton(corner, {.style = button::Green, .label = "START", .onRelease = [this] { startDay(); }});
}

// The day is read once, when the scene is built, and the label is not updated later.
void ScreenTab::addCalendar() {
    auto& calendar = content().add<engine::Group>();
    calendar.setPosition({context_.screen.screenLeft + 30, context_.screen.screenBottom - kBottomRowRise});
    calendar.insert(context_.style.newImage({tabImageSheet, "holder_day"}));
    calendar.insert(context_.style.newText(
        {.style = text::Day, .label = std::to_string(context_.gameManager.getCurrentDay()), .y = 7}));
}

void ScreenTab::addCounters() {
    for (const auto& [currency, side] : {std::pair{Currency::kDiamonds, -1}, {Currency::kCoins, 1}}) {
        auto& counter = content().add<CurrencyHolder>(context_, currency);
        counter.setPosition(
            {context_.screen.centerX + side * kCounterFromCenter, context_.screen.screenBottom - kBottomRowRise});
        counter.gameObject_start();
    }
}

void ScreenTab::addTabView() {
    // Tabs are numbered from 1 and rows from 0: the results tab is number 4 and is built from row
    // 3.
    const auto buildTab = [this](int index) {
        const TabRecord& tab = ScreenTabData::tabsData()[index - 1];
        return tab.build(context_, tab.params, endGameParams_);
    };
    // The casts to TabContent here and in onRemove hold because buildTab, the only source of
    // contents, gives nothing else. Each content is started when it is inserted and stopped when
    // it is removed.
    const auto onInsert = [this](wfkit::WFTabView& tabView, engine::DisplayObject& tab) {
        onTabShown(tabView, static_cast<TabContent&>(tab));
    };
    const auto onRemove = [](wfkit::WFTabView&, engine::DisplayObject& tab) {
        static_cast<TabContent&>(tab).gameObject_stop();
    };

    const Vec2 center = panelCenter();
    const Vec2 buttons = center + kTabButtonsCorner;
    tabView_ = content().add<wfkit::WFTabView>(context_,
                                               wfkit::TabViewOptions{.buttonViewParams = {buttons.x, buttons.y},
                                                                     .contentViewParams = {center.x, center.y},
                                                                     .initialContentIndex = endGameParams_.initialTab,
                                                                     .buttons = tabButtons(),
                                                                     .buttonOffset = {1, 0},
                                                                     .contentCallback = buildTab,
                                                                     .callbacks = {onInsert, onRemove},
                                                                     .ignoreReferencePoint = true});

    // Needs tabView_ to be set, since it is given the view that holds the tab buttons.
    auto& alert = content().add<UpgradeAlert>(context_, tabView_->buttonView());
    alert.setPosition(center + kAlertOffset);
    alert.gameObject_start();
}

// For NEXT and READY, which lead to tabs by number. It plays the sound that the tab buttons carry
// in their own entries.
void ScreenTab::chooseTab(Tab tab) {
    context_.audio.playSound(kSFXTabChoose);
    tabView_->setContentIndex(static_cast<int>(tab));
}

// Works on the tab view that it is given and not on tabView_, which is still empty during the
// first call.
void ScreenTab::onTabShown(wfkit::WFTabView& tabView, TabContent& tab) {
    const TabParams& params = tab.params;
    const bool showsTabButtons = !params.hideTabButtonsAndShowNoAds;
    tab.gameObject_start();

    title_->setText(std::string(params.tabText));
    title_->x = panelCenter().x + (showsTabButtons ? kTitleXBesideButtons : 0);
    background_.changeBackgroundColor(params.backgroundColor);
    // Compares each button's key with the tab's choice, so going from results to upgrades hides
    // NEXT without any code for that case.
    for (const auto& [name, mainButton] : mainButtons_) mainButton->isVisible = name == params.displayButton;
    tabView.buttonView().isVisible = levelBadge_->isVisible = showsTabButtons;
    noAdsButton_->isVisible = !showsTabButtons && !context_.ads.hasNoAdsCredits();

    if (params.boostTutorialTabTrigger) showBoostTutorial(tab);
    // Last, since it may put another tab in this one's place.
    if (params.tutorialTabTrigger) showDayTutorial(tabView);
}

// Does nothing on a day without a tutorial. Otherwise the tab is changed before the popup is
// pushed, so that the tutorial opens with its tab already chosen.
void ScreenTab::showDayTutorial(wfkit::WFTabView& tabView) {
    const auto tutorial = context_.tutorialManager.getTutorialForDay(context_.gameManager.getCurrentDay());
    if (!tutorial) return;
    if (tutorial->changeToTabIndex) tabView.setContentIndex(*tutorial->changeToTabIndex);
    contentStack().pushContentAndStart<PopupTutorial>(context_, *tutorial);
}

// Two things can be absent: a newly unlocked boost, and a tutorial for it. Either way the optional
// is empty and no popup opens.
void ScreenTab::showBoostTutorial(const TabContent& tab) {
    const std::optional<Boost> boost = tab.newUnlock();
    if (const auto tutorial = boost ? context_.tutorialManager.getTutorialForBoost(*boost) : std::nullopt) {
        contentStack().pushContentAndStart<PopupTutorial>(context_, *tutorial);
    }
}

// Takes the request by value because it adds this scene's background to it, which must not alter
// the sender's request. A request without a path is dropped.
void ScreenTab::showPopup(PopupRequest request) {
    if (request.popupPath.empty()) return;
    request.background = background_;
    contentStack().pushContentAndStart(wfkit::contentAt(request.popupPath, request));
}

// Only starts the purchase. The button goes away later, when the listener set up in onEnter hears
// of a purchase and finds the credits.
void ScreenTab::buyNoAds() {
    context_.audio.playSound(kSFXShopBuyItem);
    context_.shop.buy(context_.products.getProduct(kProductRemoveAds), {.isIAP = true});
}

void ScreenTab::startDay() {
    context_.audio.playSound(kSFXGenericButton);
    fadeOutTo(gameScreenFile);
}

void ScreenTab::goHome() {
    context_.audio.playSound(kSFXButtonOut);
    fadeOutTo(homeScreenFile);
}

}  // namespace game
