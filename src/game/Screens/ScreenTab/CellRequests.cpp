/*
 * Lets cells reach their tab and scene without knowing them, by sending notifications through the
 * context. What the player sees is up to whoever listens.
 */
#include "game/Screens/ScreenTab/CellRequests.h"

#include "game/GameContext.h"
#include "game/Utils/InfoBalloon.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFAudio.h"

namespace game {

void explainCell(const GameContext& context, const engine::DisplayObject& cell, std::string title,
                 std::string description, bool flip) {
    context.audio.playSound(kSFXInfoBalloon);
    // The cell's origin is turned into content coordinates, as the listener does not share the
    // cell's own, and raised by 10.
    context.notifications.notify(kSetInfoBalloonNotification, {.position = cell.localToContent() - engine::Vec2{0, 10},
                                                               .infoTitle = std::move(title),
                                                               .infoDescription = std::move(description),
                                                               .flip = flip});
}

bool affordOrOfferShop(const GameContext& context, Currency currency, double price) {
    // A price equal to the balance is enough: 100 coins pay for 100. Nothing is taken here, so the
    // caller still has to charge.
    if (price <= context.credits.getCredits(creditOf(currency))) return true;
    context.notifications.notify(showPopupNotification, {.shopType = currency});
    return false;
}

}  // namespace game
