/*
 * Runs one decor slot as a closed balloon and a picker, of which one is visible at a time. A tap
 * on the balloon only sends a notification; the switch happens when setState is called. Inside the
 * picker, each style shown passes through onShown, which saves it if it is owned and then hands it
 * to the preview callback. Buying takes the same road: buy pays, then has the picker show the
 * current page again, and onShown does the saving. The saved style in the game manager is what
 * closing returns to.
 */
#include "game/Screens/ScreenTab/StyleSelector.h"

#include <algorithm>

#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenGame/DecorLooks.h"
#include "game/Screens/ScreenTab/CellRequests.h"
#include "game/Utils/Selector.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace game {

using namespace ScreenTabStyles;

namespace {

constexpr double kItemWidth = 50;
constexpr double kPriceTagDistance = 30;

}  // namespace

StyleSelector::StyleSelector(const GameContext& context, const StyleSelectorParams& params, Preview setItemFunction)
    : Group(context.runtime),
      context_(context),
      params_(params),
      itemList_(selectableStyles(params.key)),
      setItemFunction_(std::move(setItemFunction)),
      closedGroup_(add<Group>()) {
    setPosition(params.position);
    addClosedButton();
    addPicker();
}

void StyleSelector::setState(State state) {
    currentState_ = state;
    const bool isOpen = state == State::kSelectorState;
    // A style that was tried on but not bought may still be showing. Turning back to the saved
    // page sends that style through onShown, which also restores the preview.
    if (!isOpen && picker_->currentIndex() != savedIndex()) picker_->setIndex(savedIndex());
    closedGroup_.isVisible = !isOpen;
    picker_->isVisible = isOpen;
}

DecorStyle StyleSelector::shownStyle() const {
    // The picker counts its pages from 1 and the vector from 0, so page 1 is itemList_[0].
    return itemList_[picker_->currentIndex() - 1];
}

void StyleSelector::addClosedButton() {
    const auto askToOpen = [this] {
        context_.audio.playSound(kSFXGenericButton);
        context_.notifications.notify(selectorButtonNotification, *this);
    };
    closedGroup_.insert(context_.style.newButton({.style = balloonStyle(), .onRelease = askToOpen}));
    closedGroup_.insert(context_.style.newImage(
        {customizationImageSheet, params_.colorStyle ? "icon_changecolor" : "icon_changeobject"}));
}

// The callbacks use the item list, the context and the preview callback, which are all set before
// this runs. They must not rely on picker_, which is assigned only once add has returned.
void StyleSelector::addPicker() {
    picker_ = add<Selector>(
        context_,
        SelectorParams{.width = kItemWidth,
                       .leftButtonStyle = button::NextArrow,
                       .rightButtonStyle = button::NextArrow,
                       .getItemOfIndex = [this](int index) { return newItem(itemList_[index - 1]); },
                       .onShowItemOfIndex = [this](DisplayObject*, int index) { onShown(itemList_[index - 1]); },
                       .rangeOfItems = [this] { return static_cast<int>(itemList_.size()); },
                       .startingIndex = savedIndex()});
    picker_->isVisible = false;
}

const wfkit::ButtonStyle& StyleSelector::balloonStyle() const {
    return params_.downButton ? button::SelectorButtonDown : button::SelectorButton;
}

// Ownership is read once, while the item is built, so an item made before a purchase keeps its
// price until the picker builds it again. The balloon and the price tag share one release handler,
// and a tap on either one buys.
std::shared_ptr<engine::DisplayObject> StyleSelector::newItem(DecorStyle style) {
    const bool owned = isOwned(style);
    const auto onRelease = [this, style] { buy(style); };

    const auto item = std::make_shared<Group>(runtime());
    item->insert(context_.style.newButton({.style = balloonStyle(), .onRelease = onRelease}));
    item->insert(context_.style.newImage({customizationImageSheet, owned ? "icon_bought" : "icon_buy"}));
    if (!owned) {
        item->insert(context_.style.newButton({.style = button::SelectorPriceButton,
                                               .label = std::to_string(priceOf(style)),
                                               .y = params_.downButton ? kPriceTagDistance : -kPriceTagDistance,
                                               .onRelease = onRelease}));
    }
    return item;
}

const wfkit::WFProduct* StyleSelector::productOf(DecorStyle style) const {
    return context_.products.getProduct(style.productName());
}

bool StyleSelector::isOwned(DecorStyle style) const {
    // The test for "none" has to come first: that style has no product, and the short circuit
    // keeps the null pointer from being dereferenced.
    return style.isNone() || context_.products.alreadyBoughtProduct(*productOf(style));
}

// Must not be called for "none", which has no product to read. Both callers ask isOwned first, and
// that counts "none" as owned.
int StyleSelector::priceOf(DecorStyle style) const {
    return static_cast<int>(productOf(style)->chargedCreditsOfType(kCreditCoins));
}

int StyleSelector::savedIndex() const {
    const auto saved = std::ranges::find(itemList_, context_.gameManager.getStyle(slot()));
    // Turns a position in the vector into a page of the picker: a saved style at the front has
    // distance 0 and gives page 1.
    return static_cast<int>(saved - itemList_.begin()) + 1;
}

void StyleSelector::onShown(DecorStyle style) {
    // Paging back to the style already in use writes nothing, and a style that is not owned is
    // previewed without being saved.
    if (isOwned(style) && style != context_.gameManager.getStyle(slot())) context_.gameManager.saveStyle(style);
    setItemFunction_(style);
}

void StyleSelector::buy(DecorStyle style) {
    // The balloon of an owned item still has this handler, so the tap must end here or the style
    // would be paid for twice.
    if (isOwned(style)) return;
    if (!affordOrOfferShop(context_, Currency::kCoins, priceOf(style))) {
        context_.audio.playSound(kSFXGenericButton);
        return;
    }
    context_.audio.playSound(kSFXShopBuyItem);
    // Saved as one, so that no end in between takes the price and leaves the old style in use.
    const auto together = context_.tableToDisk.together();
    // The guard above lives until the function returns, so it also spans the save that setIndex
    // triggers through onShown.
    context_.shop.buyWithCredits(*productOf(style));
    // Shown again, it is an owned style: checked, without a price, and saved.
    picker_->setIndex(picker_->currentIndex());
}

}  // namespace game
