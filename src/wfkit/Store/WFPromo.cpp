/*
 * Fetches a document of promotions, files each usable entry under its tag, and shows one as an
 * alert whose accept button buys the product through the shop. Each successful fetch is merged
 * into promotions_, so a tag that a later document leaves out remains. Showings are counted in a
 * file by the promotion's id, not its tag, so a new id under an old tag starts again from 0.
 */
#include "wfkit/Store/WFPromo.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/io/Http.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Context.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Storage/WFTableToDisk.h"
#include "wfkit/Store/CreditLists.h"
#include "wfkit/Store/WFProducts.h"
#include "wfkit/Store/WFShop.h"

namespace wfkit {
namespace {

// Buttons count from 1, and displayPromo() lists the refusal first.
constexpr int kAcceptButton = 2;

// The document may give an id as a number or as text. Either becomes text, because the saved
// counts are keyed by it.
std::string idOf(JsonView id) {
    return id.number() ? numberToString(*id.number()) : id.text("");
}

/// Nothing without a name, or with a list that cannot be read: half a price must not be charged.
std::optional<WFProduct> productOf(JsonView json) {
    const JsonView grants = json["purchaseCredits"];
    const JsonView price = json["chargeCredits"];
    // A missing list means that nothing is granted, which is allowed; a list that is present but
    // unreadable rejects the product below.
    const std::optional<CreditList> purchaseCredits = grants.exists() ? creditListOf(grants) : CreditList{};
    const std::optional<CreditList> chargeCredits = creditListOf(price);
    const std::string name = json["name"].text("");
    if (name.empty() || !purchaseCredits || (price.exists() && !chargeCredits)) return std::nullopt;
    return WFProduct{.name = name,
                     .productId = json["productId"].text(),
                     .consumable = json["consumable"].boolean(false),
                     .purchaseCredits = *purchaseCredits,
                     .chargeCredits = chargeCredits};
}

}  // namespace

WFPromo::WFPromo(const Context& context, WFPromoConfig config) : context_(context), config_(std::move(config)) {
    context.runtime.events().on(engine::kSystem, *this, [this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::kApplicationResume) fetch();
    });
    fetch();
}

void WFPromo::fetch() {
    if (config_.url.empty()) return;
    context_.runtime.http().request(*this, {.url = config_.url}, std::bind_front(&WFPromo::onDocument, this));
}

void WFPromo::onDocument(const engine::HttpResponse& response) {
    const engine::Json document = decodeJson(response.body);
    // A failed or malformed reply leaves the earlier promotions as they were and shows nothing.
    if (!response.ok() || !document.is_object()) return;
    for (const auto& [tag, entry] : JsonView(document).fields()) registerPromotion(tag, entry);
    // Runs after every successful fetch, so the same offer can return at each resume until its
    // limit is reached.
    displayPromo("InitPromotion");
}

void WFPromo::registerPromotion(const std::string& tag, JsonView entry) {
    const std::string id = idOf(entry["id"]);
    const std::string productName = entry["product"].text("");
    // The same field is read both ways: text names a catalogue product, while an object describes
    // one. An entry that gives neither is dropped.
    const std::optional<WFProduct> ownProduct = productOf(entry["product"]);
    if (id.empty() || (productName.empty() && !ownProduct)) return;

    WFProducts& products = context_.products;
    promotions_[tag] = {.id = id,
                        .product = ownProduct ? &products.addNewProduct(*ownProduct) : products.getProduct(productName),
                        .text = entry["alertText"].text(""),
                        .limit = entry["limit"].number(1),
                        .acceptButton = entry["acceptButton"].text("Yes!"),
                        .refuseButton = entry["refuseButton"].text("No, thanks.")};
}

void WFPromo::displayPromo(std::string_view tag) {
    const auto found = promotions_.find(tag);
    if (found == promotions_.end() || !countShowing(found->second)) return;

    const Promotion& promotion = found->second;
    // The product's pointer is captured rather than the promotion, whose entry a new fetch may
    // overwrite while the alert is open. Catalogue records keep their place, so the pointer stays
    // good.
    auto onAnswer = [this, product = promotion.product](std::optional<int> button) {
        if (button != kAcceptButton) return;
        // The product may be null here; the shop then tells the player that it is not available.
        context_.shop.buy(product, {.isIAP = product && product->productIsIAP(), .blockInterface = true});
    };
    context_.runtime.dialogs().showAlert(
        {"Special Offer", promotion.text, {promotion.refuseButton, promotion.acceptButton}}, *this, onAnswer);
}

bool WFPromo::countShowing(const Promotion& promotion) {
    engine::Json counts = context_.tableToDisk.readObject(kFileName);
    const double count = JsonView(counts)[promotion.id]["showCount"].number(0);
    // With a limit of 2, saved counts of 0 and 1 show the offer and 2 does not. A limit of 0 never
    // shows it, and a negative one always does, though showings are still counted.
    if (promotion.limit >= 0 && count >= promotion.limit) return false;
    counts[promotion.id] = {{"showCount", jsonNumber(count + 1)}};
    // Written before the alert appears, so a showing counts whatever the player answers.
    context_.tableToDisk.write(counts, kFileName);
    return true;
}

}  // namespace wfkit
