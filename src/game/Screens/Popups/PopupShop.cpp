/*
 * Picks one of two constant tables by the requested currency and builds the whole shop from it:
 * the tint, the title and a cell for each pack, stacked downwards. A buy button hands its product
 * to the shop and returns, without closing the popup or waiting for a result. The coin shop adds a
 * video offer, which onFinish slides out as the closing begins.
 */
#include "game/Screens/Popups/PopupShop.h"

#include <fmt/core.h>

#include "game/GeneralStylesheet.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "game/WFConfig/WFProductsConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace game {
namespace {

using namespace GeneralStylesheet;

// Centred on the origin, so y runs from -147 to 147. The first cell lies at -147 + 70 = -77, and
// with a spacing of 56 the next ones follow at -21, 35 and 91.
constexpr engine::Bounds kBox = engine::Bounds::around({}, {300, 294});
constexpr double kFirstCellY = kBox.yMin + 70;
constexpr double kCellSpacing = 56;
constexpr double kCellTextX = 30;

struct ShopParams {
    BackgroundColor tint;
    const char* titleFrame;
    /// The cell of pack n is the frame "STEM0n_notpressed".
    const char* cellFrameStem;
    // A view only, so the array behind it has to outlive the table.
    std::span<const std::string_view> packs;
};

constexpr ShopParams kCoinShop{BackgroundColor::kOrange, "title_coins", "bt_coinpack", kCoinPacks};
constexpr ShopParams kDiamondShop{BackgroundColor::kLightBlue, "title_diamonds", "bt_hcpack", kDiamondPacks};

}  // namespace

PopupShop::PopupShop(wfkit::WFContentStack& contentStack, const GameContext& context, const PopupRequest& request)
    : Popup(contentStack, context) {
    // Any currency other than coins opens the diamond shop.
    const bool sellsCoins = request.shopType == Currency::kCoins;
    const ShopParams& shop = sellsCoins ? kCoinShop : kDiamondShop;
    tint(request.background, shop.tint);

    addFrame(shop.titleFrame);
    for (std::size_t row = 0; row < shop.packs.size(); ++row) {
        // Rows count from 0 and frames from 1, padded to two digits: the first coin cell is
        // "bt_coinpack01_notpressed".
        const std::string frame = fmt::format("{}{:02}_notpressed", shop.cellFrameStem, row + 1);
        // Each name in the tables must be a product that context.products knows, because the
        // result is dereferenced here.
        auto& cell = panel().insert(newCell(frame, *context.products.getProduct(shop.packs[row]), request.shopType));
        cell.y = kFirstCellY + kCellSpacing * static_cast<double>(row);
    }

    if (sellsCoins) {
        // Belongs to the popup and not to the panel, so it fades with the popup but is not scaled
        // when the panel springs open or shrinks.
        videoOffer_ = add<VideoOffer>(context);
        gameObject_insert(*videoOffer_);
    }
}

void PopupShop::onFinish() {
    // The handle is empty in the diamond shop.
    if (videoOffer_) videoOffer_->slideOut();
}

void PopupShop::addFrame(const char* titleFrame) {
    wfkit::WFStyle& style = context_.style;
    const auto close = [this] {
        context_.audio.playSound(kSFXButtonOut);
        finish();
    };
    panel().insert(
        style.newBox({.style = box::PopupBox, .x = 0, .y = 0, .width = kBox.width(), .height = kBox.height()}));
    panel().insert(style.newImage({shopImageSheet, titleFrame})).y = kBox.yMin + 26;
    panel().insert(
        style.newText({.style = text::PopupText, .label = "Remove ADS in any Purchase!", .y = kBox.yMax - 15}));
    // Centred at 145, -142, five units in from the top right corner of the box.
    panel().insert(style.newButton({.style = button::PopupCloseButton,
                                    .x = kBox.xMax - 5,
                                    .y = kBox.yMin + 5,
                                    .onRelease = close,
                                    .id = "btClose"}));
}

std::shared_ptr<engine::Group> PopupShop::newCell(const std::string& frame, const wfkit::WFProduct& pack,
                                                  Currency currency) {
    wfkit::WFStyle& style = context_.style;
    // The cell is built around its own origin and returned without a parent; the constructor
    // inserts it into the panel and sets its y.
    auto cell = std::make_shared<engine::Group>(runtime());
    const double width = cell->insert(style.newImage({shopImageSheet, frame})).width();

    // The amount is printed without decimals or separators, so 1500 coins read "1500" and the unit
    // name.
    const std::string quantity =
        fmt::format("{:.0f} {}", pack.purchasedCreditsOfType(creditOf(currency)), pack.unitName);
    auto& amount = cell->insert(style.newText({.style = text::PopupPriceText, .label = quantity, .x = kCellTextX}));
    // The price is absent when the pack is not an in-app purchase or the shop has none to give.
    // The quantity then keeps its place; otherwise it moves up by 5 to make room for the price
    // below it.
    if (const auto price = pack.productIsIAP() ? context_.shop.getLocalizedIAPPrice(pack) : std::nullopt) {
        amount.y -= 5;
        cell->insert(style.newText({.style = text::PopupRealPriceText, .label = *price, .x = kCellTextX, .y = 10}));
    }

    // The pack is captured by reference and its address goes to the shop, so the product has to
    // outlive the cell.
    const auto buy = [this, &pack] {
        context_.audio.playSound(kSFXShopBuyItem);
        context_.shop.buy(&pack, {.isIAP = true});
    };
    // The x follows the width of the frame: in a cell 200 wide the button is centred at 75, 25
    // from the right edge.
    cell->insert(
        style.newButton({.style = button::ShopBuyButton, .x = width / 2 - 25, .onRelease = buy, .id = pack.name}));
    return cell;
}

}  // namespace game
