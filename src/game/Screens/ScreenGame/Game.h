/// One working day: the restaurant, the line, the counter and the clock. When the clock has run out nobody comes any
/// more; as the last customer leaves the day posts `kDayEndedNotification`, and shortly after it stops and posts
/// `kGameOverNotification`.
///
/// From the first change that it makes to the player's balances (the boosts it uses, its takings and restocking) the
/// day counts as played: each such change is saved in one transaction with the day as it stands, so that a crash
/// keeps both or neither.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/display/Group.h"
#include "game/Managers/GameConfigurations.h"
#include "game/Managers/GameStateRecord.h"
#include "game/Screens/ScreenGame/GameConstants.h"

namespace game {

class Counter;
class CustomerLine;
class Takings;

class Game final : public engine::Group, public wfkit::WFGameObject {
public:
    /// Builds everything and starts nothing. The physics world must be running.
    Game(const GameContext& context, GameConfigurations configuration);

    const GameConfigurations& configuration() const { return configuration_; }
    const wfkit::WFChronometer& chronometer() const { return chronometer_; }
    const CustomerLine& line() const { return line_; }
    const Counter& counter() const { return counter_; }
    const Takings& takings() const { return takings_; }

    /// The day as it stands, at any time.
    DayRecord getSaveData() const;

private:
    void onStart() override;
    void onPause() override;
    void onResume() override;
    void onStop() override;

    void addEventListeners();
    void reportStart() const;
    void finish();
    /// Makes the change and saves the day with it.
    void saveWith(const std::function<void()>& change);

    void chronometerEvent(const wfkit::ChronometerEvent& event);
    void customerEvent(const CustomerEvent& event);
    void trayEventListener(const TrayEvent& event);
    void changeTabListener(Category category);
    void updateTrayDepleated(Category category, ProductType product, bool isEmpty);
    void updateGrillSound();

    const GameContext& context_;
    const GameConfigurations configuration_;
    wfkit::WFChronometer chronometer_;
    CustomerLine& line_;
    Counter& counter_;
    Takings& takings_;
    std::map<Category, std::set<ProductType>> depleatedTrays_;
    engine::Subscriptions listeners_;
    bool grillSoundLoop_ = false;
    bool isFinished_ = false;
};

}  // namespace game
