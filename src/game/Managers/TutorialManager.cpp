/*
 * Builds the balloon records afresh on each request, from a table by day and a switch by boost,
 * and passes the chosen one through ifDue, which looks its key up in the settings. The manager
 * caches nothing, so a mark written by a popup counts from the next request on. The two getters
 * only read; reset takes its keys from the same two builders, so a balloon added there is covered
 * by it as well.
 */
#include "game/Managers/TutorialManager.h"

#include <map>

#include <fmt/format.h>

#include "wfkit/Storage/WFSettings.h"

namespace game {
namespace {

// Fields left out keep the defaults of the record: these balloons sit at y -30 with the arrow
// unflipped, and day 2 asks for no tab. The keys are what the settings store, so renaming one
// makes its balloon due again for players who have seen it.
std::map<int, TutorialRecord> tutorialForDay() {
    return {
        {2,
         {.key = "kUpgradeTutorial",
          .message = "HERE YOU CAN UPGRADE YOUR STORE WITH\nNEW PRODUCTS AND BETTER TOOLS!",
          .balloonXPosition = -60,
          .arrowXposition = -160}},
        {3,
         {.key = "kStyleTutorial",
          .message = "HERE YOU CAN CUSTOMIZE YOUR STORE\nAND GIVE IT AN UNIQUE STYLE!",
          .balloonXPosition = -10,
          .arrowXposition = -105,
          .changeToTabIndex = 2}},
        {4,
         {.key = "kStatusTutorial",
          .message =
              "HERE YOU CAN CHECK YOUR RECORDS.\nTRY IMPROVING YOUR STORE TO MAKE IT\nTOP #1 IN THE WORLD. GOOD LUCK!",
          .arrowXposition = -50,
          .changeToTabIndex = 3}},
    };
}

TutorialRecord tutorialForBoost(Boost boost) {
    // The key is derived from the boost's product, so two boosts with the same product would share
    // one mark.
    const std::string key = fmt::format("{}AlreadyUnlocked", infoOf(boost).product);
    const auto congratulation = [&key](std::string_view name, double x, double y, double arrowX) {
        return TutorialRecord{.key = key,
                              .message = fmt::format("CONGRATULATIONS !\nYOU UNLOCKED THE BOOST \"{}\" !", name),
                              .balloonXPosition = x,
                              .balloonYPosition = y,
                              .arrowXposition = arrowX,
                              .flipArrow = true};
    };

    switch (boost) {
        case Boost::kHappyTime: return congratulation("Happy Time", 0, -80, -100);
        case Boost::kComboMeal: return congratulation("Combo Meal", 0, -55, -35);
        case Boost::kSocialMedia: return congratulation("Social Media", 0, -55, 35);
        case Boost::kTargetedCampaign: return congratulation("Advertising", 0, -80, 100);
        case Boost::kDoubleProfits: return congratulation("Double Profits", 60, -100, 160);
        // Leaves the switch for the record below, which has no arrow and keeps the default
        // position of 0, -30. A boost without a case would get that introduction too.
        case Boost::kMegaRestock: break;
    }
    // The first boost introduces the whole tab.
    return {.key = key, .message = "HERE YOU CAN EQUIP BOOSTERS TO IMPROVE YOUR DAILY PERFORMANCE!"};
}

}  // namespace

std::optional<TutorialRecord> TutorialManager::getTutorialForDay(int day) const {
    const std::map<int, TutorialRecord> tutorials = tutorialForDay();
    const auto found = tutorials.find(day);
    // A day without an entry, such as 5, gives nothing and never reaches the settings.
    return found == tutorials.end() ? std::nullopt : ifDue(found->second);
}

std::optional<TutorialRecord> TutorialManager::getTutorialForBoost(Boost boost) const {
    return ifDue(tutorialForBoost(boost));
}

void TutorialManager::reset() {
    // The removals are marked kLater, and the single save after both loops covers them all.
    for (const auto& [day, tutorial] : tutorialForDay()) settings_.remove(tutorial.key, wfkit::Save::kLater);
    for (const BoostInfo& info : kBoosts) settings_.remove(tutorialForBoost(info.boost).key, wfkit::Save::kLater);
    settings_.save();
}

std::optional<TutorialRecord> TutorialManager::ifDue(TutorialRecord record) const {
    const wfkit::JsonView mark = settings_.read(record.key);
    // A key that was never written fails the first test, so its balloon is due; the stored value
    // counts only when there is one.
    const bool wasSeen = mark.exists() && mark.boolean(true);
    return wasSeen ? std::nullopt : std::optional(std::move(record));
}

}  // namespace game
