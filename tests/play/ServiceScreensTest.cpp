/*
 * Checks the screens that ask something of the player: the feedback box, the way to the store and
 * the block on outdated builds. `workDay` jumps to a chosen day, plays it and reports whether the
 * box appeared, and `vote` then answers it. Restarts between the steps show what the game
 * remembers.
 */
#include <gmock/gmock.h>

#include "engine/ui/Dialogs.h"
#include "game/Managers/GameManager.h"
#include "support/engine/FakeSheets.h"
#include "support/engine/FakeTagContainer.h"
#include "support/game/GameTest.h"
#include "support/game/MenuPlayer.h"
#include "support/game/Player.h"
#include "wfkit/WFContents/WFContentFeedback.h"
#include "wfkit/WFInteraction/WFRating.h"

namespace game {
namespace {

using testing::Contains;

class ServiceScreens : public support::GameTest {
protected:
    ServiceScreens() { opensTitle = true; }

    /// Tells whether its results come with the feedback box.
    bool workDay(int day) {
        // Storing the day before as done makes `day` the next to be played: for 6, day 5 is
        // stored.
        context().gameManager.saveGame({.day = day - 1});
        menus.startDay();
        player.playDay();
        menus.goTo(Tab::kResults);
        advance(2s);
        return !findAll<wfkit::WFContentFeedback>().empty();
    }
    void vote(int stars) {
        tap(*findAll<wfkit::StateImage<bool>>().at(stars - 1));
        snapshot("game-feedback");
        menus.press("Vote");
    }

    support::Player player{*this};
    support::MenuPlayer menus{*this};
};

TEST_F(ServiceScreens, DaySixAsksForFeedbackAndALowMarkEndsTheAsking) {
    EXPECT_FALSE(workDay(5));
    ASSERT_TRUE(workDay(6));
    pressKey("back");
    advance(2s);
    EXPECT_EQ(menus.currentTab(), Tab::kResults) << "the key was the box's, not the scene's";

    restart();
    // Closing the box with the back key was no answer, so it returns on day 12; after the low mark
    // it stays away on day 18.
    ASSERT_TRUE(workDay(12));
    vote(2);
    EXPECT_EQ(runtime().dialogs().currentAlert()->message, "Thanks for telling us what you think of Bunwick.");
    snapshot("game-thanks");
    answerAlert("OK");

    restart();
    EXPECT_FALSE(workDay(18));
}

TEST_F(ServiceScreens, AHighMarkLeadsToTheStore) {
    auto& store = device.plugins().install(std::make_shared<support::FakeRatePopup>());
    ASSERT_TRUE(workDay(6));
    vote(5);
    snapshot("game-rate");
    // The button is found by its label, and only labels on show are tapped.
    for (const wfkit::ShadowText* label : findAll<wfkit::ShadowText>()) {
        if (label->isShown() && label->text() == "Lets do it!") tap(*label);
    }
    menus.goTo(Tab::kUpgrades);
    EXPECT_EQ(store.pages.size(), 1u);

    restart();
    EXPECT_TRUE(context().rating.didRate());
}

TEST_F(ServiceScreens, AnOutdatedBuildCannotGetPastTheTitle) {
    settingsJson = R"({"tags": {"googleId": "container"}})";
    auto& tags = device.plugins().install(std::make_shared<support::FakeTagContainer>());
    // A required version this high puts the running build below it.
    tags.numbers["MinimumVersionCode"] = 1'000'000;
    tags.booleans["VersionBlockerPopupDoesntClose"] = true;

    // Both the play button and the back key are tried, and neither may lead off the title.
    menus.press("btPlay");
    pressKey("back");
    advance(2s);
    snapshot("game-blocked");
    EXPECT_THAT(shownTexts(), Contains("Update"));
    EXPECT_EQ(runtime().scenes().currentPath(), homeScreenFile);
}

}  // namespace
}  // namespace game
