/// What the pieces of a working day say to each other: notifications on the default centre, events on the global
/// dispatcher, and overlaps of sensor bodies. The clock's event is `wfkit::kChronometerEvent`.
#pragma once

#include <cstdint>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Configs/ProductTypes.h"
#include "game/Constants.h"
#include "wfkit/Core/WFGameObject.h"

namespace game {

class Customer;
class Game;
class Stock;
struct GameContext;

inline constexpr wfkit::Notification<> kPauseObjects{"kPauseObjects"};
inline constexpr wfkit::Notification<> kResumeObjects{"kResumeObjects"};
inline constexpr wfkit::Notification<> kStopObjects{"kStopObjects"};
/// Every game object of a scene is built with these, so that the scene can pause, resume and stop them all at once.
inline constexpr wfkit::LifecycleNotifications kGameObjectNotifications{
    .pause = kPauseObjects, .resume = kResumeObjects, .stop = kStopObjects};

// To the game scene: from the HUD, the pause popup and the day.
inline constexpr wfkit::Notification<> kPauseNotification{"kPauseNotification"};
inline constexpr wfkit::Notification<> kResumeNotification{"kResumeNotification"};
inline constexpr wfkit::Notification<> kExitGameNotification{"kExitGameNotification"};
/// As the last customer leaves after closing time; `kGameOverNotification` follows half a second later.
inline constexpr wfkit::Notification<const Game&> kDayEndedNotification{"kDayEndedNotification"};
inline constexpr wfkit::Notification<const Game&> kGameOverNotification{"kGameOverNotification"};

// To the HUD, from the day.
/// Seconds on the day's clock.
inline constexpr wfkit::Notification<double> kUpdateTimeNotification{"kUpdateTimeNotification"};
inline constexpr wfkit::Notification<Category> kChangeTabNotification{"kChangeTabNotification"};
/// Whether any tray of the category is empty.
inline constexpr wfkit::Notification<Category, bool> kUpdateExclamationAlertNotification{
    "kUpdateExclamationAlertNotification"};

// To the day, from the HUD and the counter.
inline constexpr wfkit::Notification<Category> kTabChangedNotification{"kTabChangedNotification"};
/// True when the product's tray has run out, false when it has been refilled.
inline constexpr wfkit::Notification<Category, ProductType, bool> kTrayDepleatedNotification{
    "kTrayDepleatedNotification"};
/// A patty may have come to the grill or left it.
inline constexpr wfkit::Notification<> kUpdateGrillSoundNotification{"kUpdateGrillSoundNotification"};

struct CustomerEvent {
    enum class Phase { kOnMakingOrder, kOnRightOrder, kOnWrongOrder, kOnGiveUp };
    Phase phase = Phase::kOnMakingOrder;
    Customer* target = nullptr;
    /// In coins, of a right order.
    int orderPrice = 0;
};
inline constexpr engine::Event<CustomerEvent> kCustomerEvent{"customer"};

/// A restock of a stock tray, a side tray or a pile. The day charges for it when it has ended.
struct TrayEvent {
    enum class Stage { kBegan, kEnded };
    Stage stage = Stage::kBegan;
    Stock* target = nullptr;
};
inline constexpr engine::Event<TrayEvent> kTrayEvent{"tray"};

inline constexpr std::uint16_t kTrayGroupBit = 1;
inline constexpr std::uint16_t kCustomersGroupBit = 2;
inline constexpr std::uint16_t kProductGroupBit = 4;
inline constexpr std::uint16_t kGrillSlotGroupBit = 8;
inline constexpr std::uint16_t kTrashCanGroupBit = 16;

// Who meets whom: two bodies meet only when each is in the other's mask.
inline constexpr engine::CollisionFilter kProductHandFilter{kProductGroupBit,
                                                            kTrayGroupBit | kGrillSlotGroupBit | kTrashCanGroupBit};
inline constexpr engine::CollisionFilter kSideHandFilter{kProductGroupBit, kTrayGroupBit | kTrashCanGroupBit};
inline constexpr engine::CollisionFilter kGrillHandFilter{kGrillSlotGroupBit,
                                                          kProductGroupBit | kTrayGroupBit | kTrashCanGroupBit};
inline constexpr engine::CollisionFilter kPileHandFilter{
    kTrayGroupBit, kCustomersGroupBit | kProductGroupBit | kGrillSlotGroupBit | kTrashCanGroupBit};
inline constexpr engine::CollisionFilter kCustomerFilter{kCustomersGroupBit, kTrayGroupBit | kProductGroupBit};
inline constexpr engine::CollisionFilter kTrashCanFilter{kTrashCanGroupBit,
                                                         kTrayGroupBit | kProductGroupBit | kGrillSlotGroupBit};

/// The day's tunable numbers. They are read at their first use and then hold for the rest of the run.
struct GameConstants {
    /// Once, at boot.
    static void define(const GameContext& context);
    static const GameConstants& of(const GameContext& context);

    /// From the critic.
    int kCustomerTypeSpecialBonusXP = 0;
    /// The tip of the doctor, the police officer and the gangster.
    int kCustomerTypeSpecialBonusCoins = 0;
    /// The diamonds that the princess and the blogger pay.
    int kCustomerTypeSpecialHCReward = 0;
    /// How many coins the player may be short of a restock's price.
    int kMaxDebt = 0;
    /// Over which a cooked patty darkens, after its grace.
    engine::Millis kMeatBurnTime{};
};

}  // namespace game
