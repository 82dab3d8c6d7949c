/// The balances of a new player.
#pragma once

#include "wfkit/Economy/WFCreditsConfig.h"

namespace wfkit {
class WFTagsManager;
}

namespace game {

/// The video offers, the boosts and the decor: all that a reset of the game takes back.
wfkit::Balances initialCredits();
/// Coins and diamonds.
wfkit::Balances initialCurrencies(wfkit::WFTagsManager& tags);
/// Both of those, and no freedom from advertisements.
wfkit::WFCreditsConfig creditsConfig(wfkit::WFTagsManager& tags);

}  // namespace game
