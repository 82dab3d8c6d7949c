/*
 * Builds a burger from products in three layers: the bun's bottom, the meat with its cheese, and
 * the extras. Both insertProduct() overloads check for room and then go through place(), which
 * registers the piece by kind and hands it to the method that positions it. The map of pieces
 * answers what is present, while the parent of the bun's top tells whether the burger is closed.
 * finishBurger() and openBurger() move that top between the extras layer and the bottom layer.
 */
#include "game/Screens/ScreenGame/BurgerAssemble.h"

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Meat.h"
#include "wfkit/Presentation/Styles.h"

namespace game {

using engine::DisplayObject;
using engine::Vec2;
using enum OrderItem;

// Offsets that differ between the tray and the balloon. Both sets are static, so the reference
// that a burger keeps to one stays valid.
struct BurgerAssemble::Placement {
    double meatLayerY;
    double extrasLayerY;
    double pattyY;
    Vec2 salad;
    double saladScale;

    static const Placement& of(Layout layout) {
        static constexpr Placement kOnTray{
            .meatLayerY = -3, .extrasLayerY = 0, .pattyY = -2, .salad = {2, 0}, .saladScale = 1};
        static constexpr Placement kInBalloon{
            .meatLayerY = -7, .extrasLayerY = -1, .pattyY = 1, .salad = {3, 1}, .saladScale = 0.85};
        return layout == Layout::kServingTray ? kOnTray : kInBalloon;
    }
};

namespace {

constexpr Vec2 kBottomEdge{0.5, 1};
constexpr Vec2 kCheesePosition{-1, -1};
constexpr double kSaladRotation = 15;
/// From the lettuce up to the top extra.
constexpr double kExtraRise = 4;

// The top of the bun: where it lies when fresh and after the burger was opened again, and its height without extras.
constexpr double kFreshBreadTopX = 38;
constexpr double kReopenedBreadTopX = 33;
constexpr double kOpenBreadTopRotation = -10;
constexpr double kPlainBreadTopY = -3;

}  // namespace

BurgerAssemble::BurgerAssemble(const GameContext& context, Layout layout)
    : Group(context.runtime),
      context_(context),
      placement_(Placement::of(layout)),
      bottomBreadLayer_(add<Group>()),
      meatLayer_(add<Group>()),
      extrasLayer_(add<Group>()) {
    meatLayer_.y = placement_.meatLayerY;
    extrasLayer_.y = placement_.extrasLayerY;
}

DisplayObject* BurgerAssemble::piece(OrderItem kind) const {
    const auto found = pieces_.find(kind);
    return found == pieces_.end() ? nullptr : &found->second.object();
}

// There is no separate flag: the top of the bun is in the extras layer exactly while the burger is
// closed. Putting it in that layer for another reason would block further pieces.
bool BurgerAssemble::isClosed() const {
    const DisplayObject* top = piece(kOrderItemBreads);
    return top && top->parent() == &extrasLayer_;
}

// Bread is the one kind accepted without a bottom bun; the others need breadBottom_ to be set.
bool BurgerAssemble::hasRoomFor(ProductType type) const {
    const OrderItem kind = orderItemOf(type);
    if (isSide(type) || piece(kind) || isClosed()) return false;
    return kind == kOrderItemBreads || breadBottom_;
}

bool BurgerAssemble::canAddProductToBurger(Product product) const {
    const Meat* patty = product.patty();
    return hasRoomFor(product.type()) && (!patty || patty->isCooked());
}

bool BurgerAssemble::insertProduct(Product product) {
    if (!canAddProductToBurger(product)) return false;
    place(product);
    return true;
}

// Room is checked before the product is created, so a refusal leaves no stray object. The patty is
// made done here because this path skips the isCooked() check.
bool BurgerAssemble::insertProduct(ProductType type) {
    if (!hasRoomFor(type)) return false;
    const Product product = Product::create(context_, type, *this);
    if (Meat* patty = product.patty()) patty->setMeatDone();
    place(product);
    return true;
}

void BurgerAssemble::place(Product product) {
    const OrderItem kind = orderItemOf(product.type());
    // Registered before it is laid out, since insertBread() reaches the top of the bun through
    // piece() and dereferences the result. emplace() would keep an older entry, but hasRoomFor()
    // has already ruled out a second of the kind.
    pieces_.emplace(kind, product);
    switch (kind) {
        case kOrderItemBreads: return insertBread(product);
        case kOrderItemMeats: return insertMeat(product.object());
        case kOrderItemExtraCheese: return insertCheese(product.object());
        case kOrderItemExtraSalad: return insertSalad(product.object());
        default: return insertExtra(product.object());
    }
}

// The product itself is the top of the bun. The bottom is an extra image outside pieces_, so
// removeBurger() has to recycle it separately.
void BurgerAssemble::insertBread(Product top) {
    breadBottom_ = &bottomBreadLayer_.insert(takeProductImage(context_.imageCache, top.type(), ProductLook::kBottom));
    layBreadTopAside(kFreshBreadTopX);
}

void BurgerAssemble::insertMeat(DisplayObject& patty) {
    patty.setPosition({0, placement_.pattyY});
    // Sent to the back so that cheese added earlier still lies on the patty.
    meatLayer_.insert(patty).toBack();
}

void BurgerAssemble::insertCheese(DisplayObject& cheese) {
    meatLayer_.insert(cheese).setPosition(kCheesePosition);
}

void BurgerAssemble::insertSalad(DisplayObject& salad) {
    // An extra that came first moves up to make room. On the tray it goes from 0 to -4, the height
    // insertExtra() gives it when the lettuce is already there.
    if (DisplayObject* extra = piece(kOrderItemExtraTop)) extra->y -= kExtraRise;
    salad.setAnchor(kBottomEdge);
    salad.setPosition(placement_.salad);
    salad.setScale(placement_.saladScale);
    salad.rotation = kSaladRotation;
    extrasLayer_.insert(salad).toBack();
}

void BurgerAssemble::insertExtra(DisplayObject& extra) {
    const DisplayObject* salad = piece(kOrderItemExtraSalad);
    extra.setAnchor(kBottomEdge);
    extrasLayer_.insert(extra).setPosition({0, salad ? salad->y - kExtraRise : 0});
}

// The height is read from the last child before the top joins that layer. On the tray, lettuce and
// an extra at -4 with an offset of -2 put the top at -6; with no extras it lies at -3 and the
// offset is ignored. The isClosed() test keeps a second call from measuring against the top
// itself.
void BurgerAssemble::finishBurger(double offset) {
    DisplayObject* top = piece(kOrderItemBreads);
    if (!top || isClosed()) return;
    const auto extras = extrasLayer_.children();
    top->setAnchor(kBottomEdge);
    top->setPosition({0, extras.empty() ? kPlainBreadTopY : extras.back()->y + offset});
    top->rotation = 0;
    extrasLayer_.insert(*top);
}

void BurgerAssemble::openBurger() {
    if (piece(kOrderItemBreads)) layBreadTopAside(kReopenedBreadTopX);
}

// Needs a bread in pieces_. Inserting the top into the bottom layer takes it out of the extras
// layer, which is what makes isClosed() false again.
void BurgerAssemble::layBreadTopAside(double topX) {
    DisplayObject& top = bottomBreadLayer_.insert(*piece(kOrderItemBreads));
    top.setAnchor(wfkit::kCenterAnchor);
    top.setPosition({topX, 0});
    top.rotation = kOpenBreadTopRotation;
}

void BurgerAssemble::removeBurger() {
    // Both members are emptied as they are read, so a second call finds nothing to give back and
    // the next burger must start with bread.
    for (const auto& [kind, product] : std::exchange(pieces_, {})) product.destroy(context_.imageCache);
    if (ProductImage* bottom = std::exchange(breadBottom_, nullptr)) context_.imageCache.recycle(*bottom);
}

}  // namespace game
