/// One upgrade. Its next level is bought for coins, takes a wait on the wall clock, and is then claimed; diamonds skip
/// both the wait and the claim. The cell keeps nothing: its state follows from the kind's level and clock.
#pragma once

#include <map>

#include "game/Configs/UpgradableKinds.h"
#include "game/Managers/Upgradables.h"
#include "game/Utils/PopupRequest.h"
#include "wfkit/Core/WFGameObject.h"
#include "wfkit/Presentation/WFStateButton.h"

namespace wfkit {
class ShadowText;
struct Clock;
}  // namespace wfkit

namespace game {

class BulletsIndicator;
struct GameContext;

class CellUpgradableItem final : public engine::Group, public wfkit::WFGameObject {
public:
    /// For sale, under way, ready to be claimed, and at its top level.
    enum class State { kDeactivated, kActivated, kFinished, kCompleted };

    CellUpgradableItem(const GameContext& context, UpgradableKind kind);

    UpgradableKind kind() const { return kind_; }
    State clockState() const { return clockState_; }
    /// The one that buys, hurries or claims; null at the top level.
    const wfkit::Button* actionButton() const;

private:
    void addBackground();
    void addActionButtons();
    void addBullets();
    void addTimeHolder();

    void onStart() override;
    void followClock(const wfkit::Clock& clock);
    /// Shows the current level in this state, or as completed if it is the top one.
    void setState(State state);

    void explain();
    void buy();
    void hurry();
    void claim();
    bool canPay(Currency currency, int price);
    void completeLevel();
    void report(const std::string& action);

    const GameContext& context_;
    const UpgradableKind kind_;
    Upgradable& upgradable_;
    State clockState_ = State::kDeactivated;
    engine::Handle<wfkit::StateButton<State>> background_;
    engine::Handle<engine::Group> picture_, timeHolder_;
    std::map<State, wfkit::Button*> actionButtons_;
    engine::Handle<BulletsIndicator> bullets_;
    engine::Handle<wfkit::ShadowText> timeText_;
};

}  // namespace game
