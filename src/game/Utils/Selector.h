/// Two arrows that step through a range of items, one shown at a time, and wrap around at both ends. Items count
/// from 1.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/Group.h"
#include "wfkit/Context.h"
#include "wfkit/Presentation/Styles.h"

namespace game {

struct SelectorParams {
    /// The room between the arrows.
    double width = 0;
    /// Both point right: the left one is mirrored.
    wfkit::StyleRef<wfkit::ButtonStyle> leftButtonStyle, rightButtonStyle;
    /// Builds the item anew each time. Null, like no function, is an item with nothing to show.
    std::function<std::shared_ptr<engine::DisplayObject>(int index)> getItemOfIndex;
    std::function<engine::Vec2(int index)> getItemOffsetOfIndex;
    /// The first is called before the item is placed, and already while the selector is being built.
    std::function<void(engine::DisplayObject*item, int index)> onShowItemOfIndex, onHideItemOfIndex;
    /// Asked at every change.
    std::function<int()> rangeOfItems;
    int startingIndex = 1;
    /// The selector itself when null.
    engine::Handle<engine::Group> insertionGroup;
};

class Selector final : public engine::Group {
public:
    Selector(const wfkit::Context& context, SelectorParams params);

    wfkit::Button& leftButton() const { return leftButton_; }
    wfkit::Button& rightButton() const { return rightButton_; }
    int currentIndex() const { return currentIndex_; }
    engine::DisplayObject* currentItem() const { return currentItem_.get(); }

    /// An index beyond the range shows nothing, and the arrows go on from the last item that was shown.
    void setIndex(int index);
    void setButtonsVisible(bool visible);

private:
    /// `side` is -1 for left and 1 for right.
    wfkit::Button& addArrow(const wfkit::StyleRef<wfkit::ButtonStyle>& style, int side);
    void stepTowards(int side);
    void hideItem();
    void showItem(int index);

    const wfkit::Context& context_;
    const SelectorParams params_;
    wfkit::Button& leftButton_;
    wfkit::Button& rightButton_;
    engine::Handle<engine::DisplayObject> currentItem_;
    int currentIndex_ = 1;
    bool isShowingItem_ = false;
};

}  // namespace game
