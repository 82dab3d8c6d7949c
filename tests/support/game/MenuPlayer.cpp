/*
 * Plays the menus by looking up cells, buttons and popups on the live stage by their type and
 * tapping them. An action first calls goTo() or waitForScreen() to get to a known, still screen,
 * and its taps mostly go through tapAndWait(), which waits for stillness again before the next
 * lookup. What is found belongs to the stage and is looked up anew for each action. Only the
 * messages of the tutorials are remembered between calls.
 */
#include "support/game/MenuPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ContentFade/ContentFade.h"
#include "game/Screens/Popups/PopupShop.h"
#include "game/Screens/Popups/PopupTutorial.h"
#include "game/Screens/ScreenTab/ScreenTab.h"
#include "game/Screens/ScreenTab/StyleSelector.h"
#include "game/Utils/Selector.h"
#include "wfkit/Presentation/WFTabView.h"
#include "wfkit/Presentation/WFText.h"
#include "wfkit/Presentation/WFTouchLocker.h"
#include "wfkit/WFContents/WFContentFeedback.h"

namespace support {

using engine::Vec2;
using game::Tab;
using Upgrade = game::CellUpgradableItem;

namespace {

/// The topmost one that fits. Throws when there is none.
template <class T>
T& find(Rig& rig, std::string_view what, const std::function<bool(const T&)>& fits) {
    const std::vector<T*> all = rig.findAll<T>();
    // findAll() lists the bottom object first, so the search runs backwards to meet the topmost
    // match first.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const T* candidate) { return fits(*candidate); });
    engine::require(found != all.rend(), "the player cannot find " + std::string(what));
    return **found;
}

bool isInside(const engine::DisplayObject& object, const engine::Group& group) {
    // Climbs the parents until it meets the group or runs out of them. An object is not inside
    // itself.
    return object.parent() && (object.parent() == &group || isInside(*object.parent(), group));
}

}  // namespace

void MenuPlayer::press(std::string_view name) {
    waitForScreen();
    tapAndWait(find<wfkit::Button>(rig_, name, [name](const wfkit::Button& button) {
        return button.isShown() && (button.id() == name || button.getLabel() == name);
    }));
}

void MenuPlayer::waitForScreen() {
    // Booting here lets any action be the first one on a new rig.
    rig_.boot();
    const auto isStill = [this] {
        const auto* scene = dynamic_cast<const game::FadingScene*>(rig_.runtime().scenes().current());
        // A current scene that is not a FadingScene never counts as still, so waiting on one
        // throws after 10 s of game time.
        return scene && scene->content().isVisible && rig_.findAll<game::ContentFade>().empty() &&
               std::ranges::none_of(rig_.findAll<wfkit::WFContentStack>(),
                                    [](const auto* stack) { return wfkit::WFTouchLocker::touchLock(*stack); });
    };
    engine::require(rig_.advanceUntil(isStill, 10s), "the screen does not come to rest");
}

void MenuPlayer::readTutorials() {
    waitForScreen();
    for (const game::PopupTutorial* popup : rig_.findAll<game::PopupTutorial>()) {
        const auto texts = rig_.findAll<wfkit::ShadowText>();
        const auto message = std::ranges::find_if(texts, [popup](const auto* text) { return isInside(*text, *popup); });
        // The text is copied before the tap, since the tap closes the popup that holds it.
        tutorialsRead_.push_back((*message)->text());
        tapAndWait(**message);
    }
}

std::optional<Tab> MenuPlayer::currentTab() const {
    const std::vector<game::TabContent*> shown = rig_.findAll<game::TabContent>();
    if (shown.empty()) return std::nullopt;
    const auto tabs = game::ScreenTabData::tabsData();
    const auto tab = std::ranges::find(tabs, shown.front()->params.tabText,
                                       [](const game::TabRecord& record) { return record.params.tabText; });
    // Tabs are numbered from 1 in the order of tabsData(), so a match at index 0 is the tab with
    // value 1.
    return static_cast<Tab>(tab - tabs.begin() + 1);
}

void MenuPlayer::goTo(Tab tab) {
    // The end of a day takes a moment to start its fade.
    rig_.boot();
    // Running out of time is no error here: the checks that follow decide whether the tab can be
    // reached.
    rig_.advanceUntil([this] { return !isAt(game::gameScreenFile); }, 5s);
    waitForScreen();
    if (isAt(game::homeScreenFile)) press("btPlay");
    if (currentTab() == Tab::kResults && tab != Tab::kResults) {
        putOffRating();
        press("NEXT");
    }
    // Done before the tabs are compared, so that a tab that is already open is also left without a
    // tutorial on it.
    readTutorials();
    if (currentTab() == tab) return;

    engine::require(currentTab() && tab != Tab::kResults, "the player cannot get to that tab");
    if (tab == Tab::kBoosts) {
        press("READY");
    } else {
        tapAndWait(rig_.findAll<game::ScreenTab>().front()->tabView().button(static_cast<int>(tab)));
    }
    // The tab just opened may bring a tutorial of its own.
    readTutorials();
    engine::require(currentTab() == tab, "the tab did not open");
}

void MenuPlayer::goHome() {
    putOffRating();
    readTutorials();
    press("btHome");
}

void MenuPlayer::readEveryTutorial() {
    // The first visit to each tab has a tutorial, and each visit to the boosts one for a boost unlocked.
    for (std::size_t read = 1; read != tutorialsRead_.size();) {
        read = tutorialsRead_.size();
        // goTo() does nothing for a tab that is already open, so going to the upgrades in between
        // is what makes each round a new visit to the boosts.
        goTo(game::Tab::kUpgrades);
        goTo(game::Tab::kBoosts);
    }
    goHome();
}

void MenuPlayer::startDay() {
    waitForScreen();
    // The very first day starts straight from the title.
    if (isAt(game::homeScreenFile)) {
        press("btPlay");
        if (isAt(game::gameScreenFile)) return;
    }
    goTo(Tab::kBoosts);
    press("START");
}

// Buying, hurrying and claiming all press the cell's one action button. They differ only in the
// state that the cell must be in beforehand.
bool MenuPlayer::buy(game::UpgradableKind kind) {
    return actOn(kind, Upgrade::State::kDeactivated);
}

bool MenuPlayer::hurry(game::UpgradableKind kind) {
    return actOn(kind, Upgrade::State::kActivated);
}

bool MenuPlayer::claim(game::UpgradableKind kind) {
    return actOn(kind, Upgrade::State::kFinished);
}

int MenuPlayer::claimAll() {
    goTo(Tab::kUpgrades);
    int claimed = 0;
    for (const Upgrade* cell : rig_.findAll<Upgrade>()) {
        // claim() finds the cell again by its kind and scrolls to it. A claim that leaves the cell
        // finished is not counted.
        if (cell->clockState() == Upgrade::State::kFinished && claim(cell->kind())) ++claimed;
    }
    return claimed;
}

bool MenuPlayer::pickBoost(game::Boost boost) {
    using enum game::CellBoostItem::State;
    const game::CellBoostItem& cell = boostCell(boost);
    // A boost already selected is not tapped, and still answers true. The state is read again
    // afterwards, because the payment may have ended in the shop.
    if (cell.state() == kInitial) pay(cell.priceButton());
    return cell.state() == kSelected;
}

bool MenuPlayer::buyStyle(game::DecorStyle style) {
    pay(*tryOn(style).picker().currentItem());
    // The style now in use in that slot decides the answer, so the result of pay() is not needed.
    return rig_.context().gameManager.getStyle(style.slot) == style;
}

const Upgrade& MenuPlayer::upgradeCell(game::UpgradableKind kind) {
    goTo(Tab::kUpgrades);
    const auto& cell = find<Upgrade>(rig_, nameOf(kind), [kind](const Upgrade& any) { return any.kind() == kind; });
    scrollTo(cell);
    return cell;
}

const game::CellBoostItem& MenuPlayer::boostCell(game::Boost boost) {
    goTo(Tab::kBoosts);
    return find<game::CellBoostItem>(rig_, "the boost", [boost](const auto& cell) { return cell.boost() == boost; });
}

const game::StyleSelector& MenuPlayer::tryOn(game::DecorStyle style) {
    using game::StyleSelector;
    goTo(Tab::kStyles);
    const auto& selector =
        find<StyleSelector>(rig_, "the selector", [style](const auto& any) { return any.slot() == style.slot; });
    // A selector that is already open gets no tap here.
    if (selector.currentState() == StyleSelector::State::kButtonState) rig_.tap(selector.localToContent());

    // Marks where the paging began. Starting at B among A, B and C, the taps show C, A and B
    // again; being back at B means that a full round did not offer the style.
    const game::DecorStyle first = selector.shownStyle();
    while (selector.shownStyle() != style) {
        rig_.tap(selector.picker().rightButton());
        engine::require(selector.shownStyle() != first, "the selector does not offer " + style.productName());
    }
    return selector;
}

void MenuPlayer::putOffRating() {
    if (!rig_.findAll<wfkit::WFContentFeedback>().empty()) press("Later");
}

bool MenuPlayer::actOn(game::UpgradableKind kind, Upgrade::State state) {
    const Upgrade& cell = upgradeCell(kind);
    // The order matters: nothing is tapped unless the state fits, and the state is compared again
    // at the end because pay() tells only that no shop opened, not that the cell changed.
    return cell.clockState() == state && pay(*cell.actionButton()) && cell.clockState() != state;
}

void MenuPlayer::scrollTo(const engine::DisplayObject& cell) {
    constexpr double kInView = 48;
    constexpr double kLongestStroke = 150;
    constexpr int kMaxStrokes = 20;
    // Over the category pictures, where there is nothing to press.
    const Vec2 grip = rig_.findAll<game::TabContent>().front()->localToContent({-140, 0});

    // The gap is measured afresh after each stroke, so one that goes too far or not far enough is
    // made up for by the next.
    for (int stroke = 0; std::abs(grip.y - cell.localToContent().y) > kInView; ++stroke) {
        engine::require(stroke < kMaxStrokes, "the list does not scroll");
        // The list glides on after the finger has left, for about half as far again at this speed.
        const double distance = std::clamp((grip.y - cell.localToContent().y) * 0.7, -kLongestStroke, kLongestStroke);
        // The stroke is centred on the grip, so the finger stays within 75 of it either way.
        rig_.drag(grip - Vec2{0, distance / 2}, grip + Vec2{0, distance / 2}, 24);
        // Lets the glide run out before the cell's place is read again.
        rig_.advance(600ms);
    }
}

bool MenuPlayer::pay(const engine::DisplayObject& priceTag) {
    tapAndWait(priceTag);
    if (rig_.findAll<game::PopupShop>().empty()) return true;
    press("btClose");
    return false;
}

void MenuPlayer::tapAndWait(const engine::DisplayObject& object) {
    rig_.tap(object);
    waitForScreen();
}

bool MenuPlayer::isAt(std::string_view scenePath) const {
    return rig_.runtime().scenes().currentPath() == scenePath;
}

}  // namespace support
