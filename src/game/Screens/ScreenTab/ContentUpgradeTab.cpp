/*
 * Builds the list of upgrade groups, one row to a group, and lays an information balloon over it.
 * The list asks for its rows by number; a row creates a cell for each upgrade of its group and
 * centres them beside the picture. Tab, row and cell are linked twice, as display objects and as
 * game objects. The list is lined up when the tab starts, not when it is built.
 */
#include "game/Screens/ScreenTab/ContentUpgradeTab.h"

#include "game/Screens/ScreenTab/CellUpgradableItem.h"
#include "game/Screens/ScreenTab/ScreenTabData.h"
#include "game/Utils/InfoBalloon.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {

using namespace ScreenTabStyles;

namespace {

/// One row of the list: a category's picture and title, and its upgrades.
class CellUpgradableGroup final : public engine::Group, public wfkit::WFGameObject {
public:
    CellUpgradableGroup(const GameContext& context, const UpgradeGroupParams& params)
        : Group(context.runtime), WFGameObject(context) {
        insert(context.style.newImage({upgradesImageSheet, "item_cell"}));
        insert(context.style.newImage({upgradesImageSheet, params.upgradableGroupImageName})).setPosition(kPicture);
        // Takes its x from the picture, so the two move together.
        insert(context.style.newText(
            {.style = text::CellTitle, .label = params.upgradableGroupTitle, .x = kPicture.x, .y = 20}));

        // Positions are counted in cells from the middle of the row, which keeps any number of
        // cells centred. Three cells get -1, 0 and 1, which puts them at x -50, 40 and 130; two
        // get -0.5 and 0.5, at -5 and 85.
        double fromMiddle = (1 - static_cast<double>(params.upgradableItems.size())) / 2;
        for (const UpgradableKind kind : params.upgradableItems) {
            auto& cell = add<CellUpgradableItem>(context, kind);
            cell.setPosition(kCellsCenter + engine::Vec2{kCellSpacing * fromMiddle, 0});
            // Being a display child of the row is not enough: the cell is a game object too and
            // has to be registered as one.
            gameObject_insert(cell);
            fromMiddle += 1;
        }
    }

private:
    static constexpr engine::Vec2 kPicture{-140, -14};
    static constexpr engine::Vec2 kCellsCenter{40, -3};
    static constexpr double kCellSpacing = 90;
};

}  // namespace

ContentUpgradeTab::ContentUpgradeTab(const GameContext& context, const TabParams& tabParams)
    : TabContent(context, tabParams) {
    const auto newRow = [this](int index, int) {
        // The list counts its rows from 1, the groups are stored from 0.
        auto row = std::make_shared<CellUpgradableGroup>(context_, ScreenTabData::upgradeGroups()[index - 1]);
        // The row joins the tab's game objects, while the pointer returned below gives the list
        // its share in it.
        gameObject_insert(*row);
        return row;
    };
    tableView_ = add<engine::Container>(kTabSize).insert(
        context.style.newTableView({.style = tableView::Vertical,
                                    .x = 0,
                                    .y = 0,
                                    .list = {.numItems = static_cast<int>(ScreenTabData::upgradeGroups().size()),
                                             .itemCallback = newRow,
                                             .disableFocus = true,
                                             .disableLazy = true}}));
    // Added after the list, so that it lies above the cells it explains.
    gameObject_insert(add<InfoBalloon>(context));
}

void ContentUpgradeTab::onStart() {
    // The list's borders are lines on the screen, where the tab has only now been put.
    tableView_->alignWithMinBorder();
}

}  // namespace game
