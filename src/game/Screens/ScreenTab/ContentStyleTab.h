/// The decor: a small copy of the shop, with a selector over each thing that can be restyled. One selector is open at
/// a time, and a touch on the shop closes it.
#pragma once

#include <vector>

#include "game/Screens/ScreenTab/TabContent.h"

namespace game {

class StyleSelector;

class ContentStyleTab final : public TabContent {
public:
    ContentStyleTab(const GameContext& context, const TabParams& tabParams);

private:
    void onStart() override;
    /// Null closes them all.
    void open(const StyleSelector* chosen);

    engine::Handle<engine::DisplayObject> preview_;
    std::vector<StyleSelector*> selectors_;
};

}  // namespace game
