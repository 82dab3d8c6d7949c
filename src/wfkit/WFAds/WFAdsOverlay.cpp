/*
 * Lays a dark backdrop over the screen with a close button and, where it applies, a purchase
 * button, around an advertisement it does not draw itself. Entering the scene calls the first hook
 * to show the advertisement; `close` calls the second to take it down and then hides the overlay.
 * The close button and the three purchase outcomes listened for all end in that one method.
 */
#include "wfkit/WFAds/WFAdsOverlay.h"

#include "engine/Runtime.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"
#include "wfkit/WFAds/WFAds.h"
#include "wfkit/widgetLibrary/Button.h"

namespace wfkit {
namespace {

constexpr double kMargin = 5;
constexpr double kCloseButtonSize = 26;
constexpr engine::Size kRemoveAdsButtonSize{100, 25};
constexpr engine::Bounds kAdFrame{0, 0, 320, 320};

}  // namespace

WFAdsOverlay::WFAdsOverlay(const Context& context, Hooks hooks)
    : Scene(context.runtime), context_(context), hooks_(std::move(hooks)) {
    auto& backdrop = add<engine::Rect>(context.screen.size());
    backdrop.setPosition(context.screen.center());
    backdrop.fillColor = engine::kBlack;
    // About 0.75, so the screen beneath still shows through.
    backdrop.alpha = 190.0 / 255;

    addCloseButton();
    const WFProduct* product = context.products.getProduct(context.ads.config().removeAdsProductName);
    // An unknown product name gives no product, and then the overlay has only its close button.
    if (product && !context.products.alreadyBoughtProduct(*product)) addRemoveAdsButton(*product);
}

void WFAdsOverlay::onEnter(const engine::SceneParams*) {
    hooks_.showFullWebView(kAdFrame);
}

void WFAdsOverlay::addCloseButton() {
    const ConfigWF& config = context_.configWF;
    // Only the game's own folder gets a slash added: "art" becomes "art/", while `libAssetsFolder`
    // is used as it stands and must bring its own.
    const std::string folder = config.assetsFolder.empty() ? config.libAssetsFolder : config.assetsFolder + "/";
    const std::string image = folder + "WFClose_button.png";
    // Positions are centres, hence the half sizes: with the right edge at 320 the centre lies at
    // 320 - 5 - 13 = 302, which leaves a margin of 5.
    add<Button>(ButtonOptions{.id = "adsOverlayCloseBtn",
                              .x = context_.screen.screenRight - kMargin - kCloseButtonSize / 2,
                              .y = context_.screen.screenBottom - kMargin - kCloseButtonSize / 2,
                              .width = kCloseButtonSize,
                              .height = kCloseButtonSize,
                              .defaultFile = image,
                              .overFile = image,
                              .emboss = true,
                              .onRelease = [this] { close(); }});
}

// The button holds a reference to the product, so the product must outlive this scene.
void WFAdsOverlay::addRemoveAdsButton(const WFProduct& product) {
    add<Button>(ButtonOptions{.id = "adsOverlayRemoveAdsBtn",
                              .x = context_.screen.screenLeft + kMargin + kRemoveAdsButtonSize.width / 2,
                              .y = context_.screen.screenBottom - kMargin - kRemoveAdsButtonSize.height / 2,
                              .width = kRemoveAdsButtonSize.width,
                              .height = kRemoveAdsButtonSize.height,
                              .shape = ButtonShape::kRoundedRect,
                              .fillColor = {engine::Color::gray(0.9), engine::Color::gray(0.5)},
                              .label = "Remove Ads",
                              .font = "HelveticaNeue-Bold",
                              .fontSize = 14,
                              .labelYOffset = -2,
                              .emboss = true,
                              .onRelease = [this, &product] { buy(product); }});
}

/// It listens first, because the shop may answer inside the call.
void WFAdsOverlay::buy(const WFProduct& product) {
    // Drops the listeners of an earlier press, so that repeated presses do not pile them up.
    purchaseOutcomes_.clear();
    for (const auto outcome : {kNotificationProductNotAvailable, kNotificationDidBuy, kNotificationDidNotBuy}) {
        purchaseOutcomes_.push_back(
            context_.notifications.registerListener(outcome, [this] { close(); }).limitedTo(*this));
    }
    context_.shop.buy(&product, {.isIAP = true});
}

// Listening ends first, so an outcome that arrives later does not close the overlay a second time.
void WFAdsOverlay::close() {
    purchaseOutcomes_.clear();
    hooks_.hideFull();
    runtime().scenes().hideOverlay();
}

}  // namespace wfkit
