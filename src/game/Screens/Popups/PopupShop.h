/// Sells four packs of coins or of diamonds through the platform's store; the coin shop also offers rewarded videos. It
/// stays open through a purchase, whose outcome the shop announces.
#pragma once

#include "game/Screens/Popups/Popup.h"
#include "game/Screens/Popups/VideoOffer.h"
#include "game/Utils/PopupRequest.h"

namespace wfkit {
struct WFProduct;
}

namespace game {

class PopupShop final : public Popup {
public:
    PopupShop(wfkit::WFContentStack& contentStack, const GameContext& context, const PopupRequest& request = {});

private:
    void onFinish() override;

    void addFrame(const char* titleFrame);
    std::shared_ptr<engine::Group> newCell(const std::string& frame, const wfkit::WFProduct& pack, Currency currency);

    engine::Handle<VideoOffer> videoOffer_;
};

}  // namespace game
