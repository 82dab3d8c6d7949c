/// The shop's counter and where everything stands on it. Bare, it is two tinted strips, as the decor preview shows it.
/// A working day equips it, starts its pieces and tells it which category to show:
///
///     counter.equip(configuration);
///     for (wfkit::WFGameObject* piece : counter.pieces()) piece->gameObject_start();
///     counter.showProductTrays(Category::kMeats);
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "game/Managers/GameConfigurations.h"
#include "game/Managers/GameStateRecord.h"

namespace wfkit {
class TiledImage;
class WFGameObject;
}  // namespace wfkit

namespace game {

class DragSource;
class GrillSlot;
class Stock;
class TrashCan;
class TrayStack;
struct GameContext;

class Counter final : public engine::Group {
public:
    /// The strips are laid about `center`, and are as wide as the screen unless a width is given.
    Counter(const GameContext& context, const StyleRecord& styles, engine::Vec2 center,
            std::optional<double> width = std::nullopt);

    void setGlassColor(DecorStyle style);
    void setCounterColor(DecorStyle style);

    /// Builds the day's trays, piles, grill and trash can, with every category hidden. The physics world must be
    /// running.
    void equip(const GameConfigurations& day);
    /// All of those, in the order in which to start them. They follow `kGameObjectNotifications` from then on.
    std::vector<wfkit::WFGameObject*> pieces() const;

    /// Only the trays of a category that is shown can be seen and dragged from.
    void showProductTrays(Category category) { setShown(category, true); }
    void hideProductTrays(Category category) { setShown(category, false); }
    void hideAllFoodTrays();

    /// The stock tray or side tray of a product; null when it is not on sale.
    Stock* trayOf(ProductType type) const;
    /// Both from left to right.
    const std::vector<TrayStack*>& trayStacks() const { return trayStacks_; }
    const std::vector<GrillSlot*>& grillSlots() const { return grillSlots_; }
    TrashCan& trashCan() const { return *trashCan_; }

    bool isGrilling() const;
    /// What is on the trays and piles; not what is in a hand, on the grill or on a serving tray.
    StockRecord stockLeft() const;

private:
    struct Tab {
        engine::Group* group = nullptr;
        std::vector<Stock*> trays;
    };

    wfkit::TiledImage& addStrip(const std::string& frame, engine::Vec2 center, std::optional<double> stripWidth);
    /// `offset` is from the point of the screen's bottom edge at `fromX`.
    engine::Group& addGroupAt(double fromX, engine::Vec2 offset);
    void place(DragSource& source, engine::Vec2 at);
    void addBeveragesTray(const GameConfigurations& day);
    void addTrayStack(const GameConfigurations& day);
    void addProductTrays(const TrayCategoryParams& category, const GameConfigurations& day);
    void addGrill(const GrillParams& grill);
    void addTrashCan();
    void setShown(Category category, bool isShown);

    const GameContext& context_;
    wfkit::TiledImage& counterBot_;
    wfkit::TiledImage& glass_;
    engine::Group& trayGroup_;
    /// Every hand is here, so that what it carries is drawn above all that stands on the counter.
    engine::Group& latchableProductsGroup_;
    std::map<Category, Tab> tabs_;
    std::vector<TrayStack*> trayStacks_;
    std::vector<GrillSlot*> grillSlots_;
    engine::Handle<TrashCan> trashCan_;
};

}  // namespace game
