/*
 * Drives the game's widgets one at a time on the test stage and reads back what they show, play
 * and announce. Widgets are built through centred or put straight on the stage, then fed with
 * notifications, direct calls or touches, and the clock is moved with advance where a change takes
 * time. Meter extends the common fixture with a started experience meter and a log of its
 * announcements, so its tests compare whole sequences of events.
 */
#include <gmock/gmock.h>

#include "game/GeneralStylesheet.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Utils/BulletsIndicator.h"
#include "game/Utils/CurrencyHolder.h"
#include "game/Utils/ExperienceMeter.h"
#include "game/Utils/InfoBalloon.h"
#include "game/Utils/Selector.h"
#include "game/Utils/TextureRect.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "support/game/GameTest.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Presentation/WFLoadingBar.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Store/ShopNotifications.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public support::GameTest {
protected:
    template <class Widget, class... Arguments>
    Widget& centred(Arguments&&... arguments) {
        const GameContext& game = context();
        auto& widget = stage().add<Widget>(game, std::forward<Arguments>(arguments)...);
        widget.setPosition(game.screen.center());
        return widget;
    }

    // Keeps the subscription in listeners_, so that the listener goes on hearing until the fixture
    // is gone.
    template <class Name, class Listener>
    void listen(Name name, Listener listener) {
        listeners_.push_back(context().notifications.registerListener(name, listener));
    }

    /// Under whatever is built afterwards.
    void countTouchesOnScreen(int& count) {
        auto& floor = stage().add<engine::Rect>(context().screen.size());
        floor.setPosition(context().screen.center());
        floor.on(engine::kTouch, floor, [&count] { ++count; });
    }

private:
    engine::Subscriptions listeners_;
};

TEST_F(Widgets, HolderCountsToItsOwnBalanceOnlyWhileItRuns) {
    context().credits.setCredits(kCreditCoins, 100);
    auto& holder = centred<CurrencyHolder>(Currency::kCoins);
    const auto shownAfter = [&](double balance, auto... notification) {
        context().credits.setCredits(kCreditCoins, balance);
        context().notifications.notify(notification...);
        advance(200ms);
        return holder.text().text();
    };
    // Typed on purpose: a bare nullptr would go through the generic lambda as std::nullptr_t and
    // not as a product pointer.
    const wfkit::WFProduct* const noProduct = nullptr;

    EXPECT_EQ(shownAfter(150, kUpdateCoinsAmount), "100");
    holder.gameObject_start();
    EXPECT_EQ(shownAfter(150, kUpdateDiamondsAmount), "100");
    // The first step of the count comes with the notification itself: from 100 towards 150 the
    // text reads 110 before any time has passed. The next call sets -7 while that count is still
    // running, and the new goal replaces the old one.
    context().notifications.notify(kUpdateCoinsAmount);
    EXPECT_EQ(holder.text().text(), "110");
    EXPECT_EQ(shownAfter(-7, kUpdateCoinsAmount), "-7");
    EXPECT_EQ(shownAfter(2500, wfkit::kNotificationDidBuy, noProduct), "2500");
    EXPECT_EQ(shownAfter(0, wfkit::kNotificationDidRefund, noProduct), "0");
    holder.gameObject_stop();
    EXPECT_EQ(shownAfter(9, kUpdateCoinsAmount), "0");
}

TEST_F(Widgets, OnlyAnEnabledHolderAsksForItsShop) {
    std::vector<Currency> asked;
    listen(showPopupNotification, [&](const PopupRequest& request) { asked.push_back(request.shopType); });
    tap(centred<CurrencyHolder>(Currency::kDiamonds));
    tap(centred<CurrencyHolder>(Currency::kCoins));
    // Built with initialState false, so this third tap must add no request to the two already in
    // asked.
    tap(centred<CurrencyHolder>(Currency::kCoins, CurrencyHolderParams{.initialState = false}));
    EXPECT_THAT(asked, ElementsAre(Currency::kDiamonds, Currency::kCoins));
}

class Meter : public Widgets {
protected:
    // Default member initialisers run before this body, so the meter is on the stage and heard
    // exists by the time the listeners that write to it are registered. They are in place before
    // the meter starts.
    Meter() {
        listen(updateLevelNotification, [this](int level) { heard.push_back(std::to_string(level)); });
        listen(kLevelBarTransitionCompleted, [this] { heard.emplace_back("done"); });
        meter.gameObject_start();
    }

    ExperienceMeter& meter = centred<ExperienceMeter>();
    std::vector<std::string> heard;
};

TEST_F(Meter, SweepsOnceForEachLevelAtTenMillisecondsAUnit) {
    meter.update(3, 50);
    advance(1400ms);
    EXPECT_THAT(heard, IsEmpty());
    advance(100ms);
    EXPECT_THAT(heard, ElementsAre("2"));
    // A full sweep takes 1460 ms and the half sweep to 50 takes 730 ms. Level 2 therefore falls at
    // 1460 ms, between the two checks above, level 3 at 2920 ms and the end at 3650 ms; the clock
    // now stands at 3740 ms.
    advance(1460ms + 730ms + 50ms);
    EXPECT_THAT(heard, ElementsAre("2", "3", "done"));
    EXPECT_EQ(meter.bar().value(), 50);
    // One fill sound for each of the three sweeps, to level 2, to level 3 and to 50, but a single
    // sound for the gain as a whole.
    EXPECT_EQ(device.timesPlayed(kSFXFillBar.file), 3);
    EXPECT_EQ(device.timesPlayed(kSFXExpEarned.file), 1);
}

TEST_F(Meter, ANewGainTakesOverFromTheOneThatIsPlaying) {
    meter.update(2, 90);
    // Still inside the first sweep, so level 2 has not been announced when the second gain
    // arrives. It is heard once all the same, and only the second gain reaches its end.
    advance(500ms);
    meter.update(3, 10);
    advance(10s);
    EXPECT_THAT(heard, ElementsAre("2", "3", "done"));
    EXPECT_EQ(meter.bar().value(), 10);
}

TEST_F(Meter, StoppedInMidGainAnnouncesThePlayersLevelAndNothingMore) {
    const int level = context().experienceManager.increaseExp(5000).finalLevel;
    // Above 2, the stop comes with at least one more level to go: after 2 s only the first sweep,
    // of 1460 ms, is over. Stopping then jumps to the final level, and "done" never follows.
    ASSERT_GT(level, 2);
    advance(2s);
    meter.gameObject_stop();
    advance(60s);
    EXPECT_THAT(heard, ElementsAre("2", std::to_string(level)));
}

TEST_F(Widgets, BalloonShowsTheLatestRequestForItsFullTime) {
    auto& widget = centred<InfoBalloon>();
    widget.gameObject_start();
    const engine::Group& balloon = widget.balloon();

    context().notifications.notify(
        kSetInfoBalloonNotification,
        {.position = {300, 100}, .infoTitle = "Grill", .infoDescription = "Hot", .flip = true});
    // With flip the balloon reaches to the left of its position, so its right edge is at 300; the
    // unflipped one below has its left edge at its own x. The texts must not be mirrored with it,
    // hence the check that their horizontal scale stays positive.
    EXPECT_NEAR(balloon.contentBounds().xMax, 300, 1e-6);
    EXPECT_THAT(shownTexts(), ElementsAre("Grill", "Hot"));
    for (const engine::Text* text : findAll<engine::Text>()) EXPECT_GT(text->contentTransform().a, 0);

    advance(3s);
    context().notifications.notify(kSetInfoBalloonNotification, {.position = {100, 120}});
    EXPECT_NEAR(balloon.contentBounds().xMin, 100, 1e-6);
    EXPECT_NEAR(balloon.contentBounds().yMin, 120, 1e-6);
    // Now 5450 ms after the first request but only 2450 ms after the second, and the balloon is
    // still opaque: the time is counted from the latest one. It is gone 3550 ms after that.
    advance(2450ms);
    EXPECT_EQ(balloon.alpha, 1);
    advance(1100ms);
    EXPECT_EQ(balloon.alpha, 0);
}

TEST_F(Widgets, ATouchHidesTheBalloonAndGoesOnBelow) {
    int touchesBelow = 0;
    countTouchesOnScreen(touchesBelow);
    auto& widget = centred<InfoBalloon>();
    widget.gameObject_start();
    widget.setBalloon({});
    // A press without a release is enough to hide the balloon, and the alpha drops to 0 with no
    // time passing.
    touchDown(context().screen.center());
    EXPECT_EQ(widget.balloon().alpha, 0);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(Widgets, BackgroundSwallowsTouchesAndDriftsOnlyWhileStarted) {
    int touchesBelow = 0;
    countTouchesOnScreen(touchesBelow);
    auto& background = stage().add<Background>(context());
    // A reference to the live offset, so the checks below see it move without fetching it again.
    const engine::Vec2& offset = findAll<TextureRect>().front()->rect().repeatingFill->offset;
    tap(context().screen.bounds().pointAt({0, 0}));
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(offset, engine::Vec2{});

    background.init();
    advance(2500ms);
    background.stop();
    // The drift is 0.1 a second on each axis, so 2.5 s give 0.25. Had stop not held it, these 500
    // ms would bring it to 0.30, outside the tolerance of 0.02.
    advance(500ms);
    EXPECT_NEAR(offset.x, -0.25, 0.02);
    EXPECT_NEAR(offset.y, 0.25, 0.02);
}

TEST_F(Widgets, BulletsSpreadAndLightUpToTheIndex) {
    const wfkit::Sheet sheet = context().sheets.newImageSheet(GeneralStylesheet::generalImageSheet);
    const auto newRow = [&](int count, BulletOffset offset) -> BulletsIndicator& {
        const auto bullet = [&](int) { return context().sheets.newSprite(sheet, {{"on", {1}}, {"off", {2}}}); };
        return stage().add<BulletsIndicator>(BulletsParams{count, bullet, offset});
    };
    // A single bullet has no gap to spread over and stays at the origin, whatever the width.
    EXPECT_EQ(newRow(1, {.width = 30}).bullets().back()->position(), engine::Vec2{});

    BulletsIndicator& row = newRow(4, {.y = -10, .width = 30});
    // The width is the whole distance from first to last, while y is added at each gap: four
    // bullets have three gaps, and 3 * -10 = -30.
    EXPECT_EQ(row.bullets().back()->position(), (engine::Vec2{30, -30}));
    // The index is a number of lit bullets, not a position: 0 lights none, 2 the first two, and 9,
    // more than there are, lights all four.
    for (const auto& [index, expected] : {std::pair{0, "...."}, {2, "**.."}, {9, "****"}}) {
        row.setIndex(index);
        std::string lit;
        for (const engine::Sprite* bullet : row.bullets()) lit += bullet->sequence() == "on" ? '*' : '.';
        EXPECT_EQ(lit, expected);
    }
}

TEST_F(Widgets, SelectorWrapsAroundAndHidesItsArrowsWithoutAChoice) {
    int range = 3;
    std::vector<int> hidden;
    auto& selector = centred<Selector>(
        SelectorParams{.width = 50,
                       .leftButtonStyle = GeneralStylesheet::button::BackButton,
                       .rightButtonStyle = GeneralStylesheet::button::BackButton,
                       .getItemOfIndex =
                           [&](int index) {
                               return context().style.newText({wfkit::TextStyle{}, std::to_string(index)});
                           },
                       .onHideItemOfIndex = [&](engine::DisplayObject*, int index) { hidden.push_back(index); },
                       .rangeOfItems = [&] { return range; }});
    // The width given is the gap between the inner edges of the two arrows, not the span of the
    // whole selector.
    EXPECT_NEAR(selector.rightButton().contentBounds().xMin - selector.leftButton().contentBounds().xMax, 50, 1e-6);

    // Indices run from 1 to the range. From 1 the left arrow wraps to 3, then the right one wraps
    // back to 1 and goes on to 2.
    tap(selector.leftButton());
    EXPECT_EQ(selector.currentIndex(), 3);
    tap(selector.rightButton());
    tap(selector.rightButton());
    EXPECT_THAT(shownTexts(), testing::Contains("2"));
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains("1")));

    // The selector asks rangeOfItems for the range, so changing the variable is enough. Index 5 is
    // then out of range: no item is shown, yet currentIndex keeps the last valid value, 2.
    range = 1;
    selector.setIndex(5);
    EXPECT_EQ(selector.currentItem(), nullptr);
    EXPECT_EQ(selector.currentIndex(), 2);
    EXPECT_FALSE(selector.leftButton().isVisible || selector.rightButton().isVisible);
    selector.setIndex(1);
    // Each entry is the index that went away. The three taps account for 1, 3 and 1, and the two
    // calls of setIndex together hide 2 just once.
    EXPECT_THAT(hidden, ElementsAre(1, 3, 1, 2));
}

}  // namespace
}  // namespace game
