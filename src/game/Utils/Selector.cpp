#include "game/Utils/Selector.h"

#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

Selector::Selector(const wfkit::Context& context, SelectorParams params)
    : Group(context.runtime),
      context_(context),
      params_(std::move(params)),
      leftButton_(addArrow(params_.leftButtonStyle, -1)),
      rightButton_(addArrow(params_.rightButtonStyle, 1)) {
    setIndex(params_.startingIndex);
}

void Selector::setIndex(int index) {
    hideItem();
    const int range = params_.rangeOfItems();
    if (index <= range) showItem(index);
    setButtonsVisible(range > 1);
}

void Selector::setButtonsVisible(bool visible) {
    leftButton_.isVisible = rightButton_.isVisible = visible;
}

wfkit::Button& Selector::addArrow(const wfkit::StyleRef<wfkit::ButtonStyle>& style, int side) {
    auto& arrow = insert(context_.style.newButton({.style = style, .onRelease = [this, side] { stepTowards(side); }}));
    arrow.x = side * (params_.width + arrow.width()) / 2;
    arrow.xScale = side;
    return arrow;
}

void Selector::stepTowards(int side) {
    context_.audio.playSound(kSFXGenericButton2);
    const int range = params_.rangeOfItems();
    setIndex(range > 0 ? (currentIndex_ - 1 + side + range) % range + 1 : 1);
}

void Selector::hideItem() {
    if (!std::exchange(isShowingItem_, false)) return;
    if (params_.onHideItemOfIndex) params_.onHideItemOfIndex(currentItem(), currentIndex_);
    engine::remove(currentItem_);
}

void Selector::showItem(int index) {
    const auto item = params_.getItemOfIndex ? params_.getItemOfIndex(index) : nullptr;
    if (params_.onShowItemOfIndex) params_.onShowItemOfIndex(item.get(), index);
    if (item) {
        item->setPosition(params_.getItemOffsetOfIndex ? params_.getItemOffsetOfIndex(index) : engine::Vec2{});
        item->isVisible = true;
        (params_.insertionGroup ? *params_.insertionGroup : *this).insert(item);
    }
    currentItem_ = item;
    currentIndex_ = index;
    isShowingItem_ = true;
}

}  // namespace game
