/// The library's services and the game's managers, by reference, for screens and their pieces.
#pragma once

#include "wfkit/Context.h"

namespace wfkit {
class WFFBService;
class WFLocalNotifications;
}  // namespace wfkit

namespace game {

class CustomerManager;
class ExperienceManager;
class GameManager;
class ImageCache;
class RealWorldClocksManager;
class Reminders;
class StockManager;
class TutorialManager;
class Upgradables;
struct MakerPage;

/// In boot order.
struct GameContext : wfkit::Context {
    const MakerPage& makerPage;
    wfkit::WFFBService& fbService;
    ExperienceManager& experienceManager;
    Upgradables& upgradables;
    ImageCache& imageCache;
    const StockManager& stockManager;
    RealWorldClocksManager& upgradeClocks;
    const CustomerManager& customerManager;
    TutorialManager& tutorialManager;
    GameManager& gameManager;
    wfkit::WFLocalNotifications& localNotifications;
    Reminders& reminders;
};

}  // namespace game
