/// What a list of credits means for the player's balances, and its form in JSON: [{"name": ..., "quantity": ...}].
#pragma once

#include "wfkit/Core/JsonView.h"
#include "wfkit/Store/WFProduct.h"

namespace wfkit {

class WFCredits;

/// Every balance covers its quantity.
bool holdsAll(const WFCredits& credits, const CreditList& list);
/// No balance is 0, whatever the quantities.
bool holdsSomeOfEach(const WFCredits& credits, const CreditList& list);
/// Neither saves: both sides of a deal go out in one write, so that a crash cannot part the price from the goods.
void give(WFCredits& credits, const CreditList& list);
void take(WFCredits& credits, const CreditList& list);

/// Nothing unless every entry has a name and a quantity.
std::optional<CreditList> creditListOf(JsonView json);
engine::Json jsonOf(const CreditList& list);

}  // namespace wfkit
