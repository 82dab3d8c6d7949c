/*
 * Puts the style selectors over a framed preview of the shop and keeps at most one of them open. A
 * selector announces that it was chosen by a notification, and a touch on the preview stands for
 * choosing none; both end in open, which sets the state of the whole set anew. The styles
 * themselves go straight from a selector to the preview.
 */
#include "game/Screens/ScreenTab/ContentStyleTab.h"

#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "game/Screens/ScreenTab/ShopPreview.h"
#include "game/Screens/ScreenTab/StyleSelector.h"

namespace game {
namespace {

// The alpha of the closed selectors while another is open.
constexpr double kDimmed = 0.5;

}  // namespace

ContentStyleTab::ContentStyleTab(const GameContext& context, const TabParams& tabParams)
    : TabContent(context, tabParams) {
    auto& preview = add<ShopPreview>(context);
    preview_ = preview;
    // Sets the counter, which may be of the panel's own colour, off from it.
    auto& frame = add<engine::Rect>(preview.size(), 2);
    // The frame is added after the preview and has its size, so a solid fill would hide the shop.
    frame.fillColor = engine::kTransparent;
    frame.strokeColor = ScreenTabStyles::kDarkBrown;
    frame.strokeWidth = 2;

    for (const StyleSelectorParams& selector : ScreenTabData::styleSelectors()) {
        selectors_.push_back(
            &add<StyleSelector>(context, selector, [&preview](DecorStyle style) { preview.show(style); }));
    }
}

void ContentStyleTab::onStart() {
    observe(selectorButtonNotification, [this](const StyleSelector& chosen) { open(&chosen); });
    keepUntilStop(preview_->on(engine::kTouch, [this] { open(nullptr); }));
}

// Selectors are compared by address, so the one passed in has to be one of this tab's own.
void ContentStyleTab::open(const StyleSelector* chosen) {
    using enum StyleSelector::State;
    for (StyleSelector* selector : selectors_) {
        const bool isChosen = chosen && selector == chosen;
        selector->setState(isChosen ? kSelectorState : kButtonState);
        // With none chosen, they return to full strength.
        selector->alpha = isChosen || !chosen ? 1 : kDimmed;
        // Its arrows and its price may reach over a neighbour.
        if (isChosen) selector->toFront();
    }
}

}  // namespace game
