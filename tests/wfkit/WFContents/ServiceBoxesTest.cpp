/*
 * Drives the feedback, rating, loading and version-blocking boxes with simulated touches, back
 * keys and clock time, then compares the pictures and texts shown, the events posted on the bus
 * and the hits recorded. The fixture can put a counting screen beneath the boxes, so a test can
 * check both that an open box lets no input through and that a closed one gives the screen back.
 * Opening and closing take simulated time, which is why the helpers settle after a choice.
 */
#include "support/engine/FakeTagContainer.h"
#include "support/wfkit/PromptTest.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/WFContents/WFContentFeedback.h"
#include "wfkit/WFContents/WFContentLoading.h"
#include "wfkit/WFContents/WFContentRating.h"
#include "wfkit/WFContents/WFVersionChecker.h"

namespace wfkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ServiceBoxes : public support::PromptTest {
protected:
    /// A screen under the boxes, which counts the touches and back keys that reach it.
    engine::Rect& addScreen(engine::Group& layer) {
        auto& screen = layer.add<engine::Rect>(context().screen.size());
        screen.setPosition(context().screen.center());
        screen.fillColor = {0.9, 0.6, 0.2};
        screen.on(engine::kTouch, screen, [this] { ++reachedScreen; });
        context().backKey.insertBackKeyListener(
            screen, [this] { ++reachedScreen; }, /*index=*/99);
        return screen;
    }
    void settle() { advance(1s); }
    void choose(std::string_view label) {
        tap(placeOf(label));
        settle();
    }

    void openFeedback() {
        ASSERT_TRUE(rating().logEvent("EndDay", 6));
        settle();
    }
    StateImage<bool>& star(int mark) { return *findAll<StateImage<bool>>().at(mark - 1); }
    std::string litStars() {
        std::string lit;
        for (const auto* image : findAll<StateImage<bool>>()) lit += image->imageState() == true ? '*' : '.';
        return lit;
    }
    bool isAnyBoxOpen() { return !findAll<ModalBox>().empty(); }

    // Has to run before boot() or restart(), because the build is compared with the minimum at
    // start.
    void publishMinimumVersion(int code, bool doesntClose) {
        config.tags = {.googleId = "google"};
        auto& container = install<support::FakeTagContainer>();
        container.numbers["MinimumVersionCode"] = code;
        container.booleans["VersionBlockerPopupDoesntClose"] = doesntClose;
    }

    int reachedScreen = 0;
};

TEST_F(ServiceBoxes, StarsFollowTheTouchAndVoteWaitsForOne) {
    listenToBus();
    addScreen(stage());
    openFeedback();
    snapshot("feedback-empty");
    // No star is lit yet, so Vote must do nothing, and the tap in the corner must stop at the box
    // instead of reaching the screen.
    choose("Vote");
    tap({5, 5});
    EXPECT_EQ(litStars(), ".....");
    EXPECT_THAT(posted(), ElementsAre("displayedFeedbackContent"));

    tap(star(4));
    EXPECT_EQ(litStars(), "****.");
    EXPECT_THAT(shownTexts(), Contains("I like it"));
    snapshot("feedback");
    drag(star(5).localToContent(), star(1).localToContent());
    EXPECT_EQ(litStars(), "*....");
    EXPECT_EQ(reachedScreen, 0);
}

TEST_F(ServiceBoxes, EachAnswerLeadsWhereItShouldAndIsRememberedAfterACrash) {
    struct Case {
        int stars;
        /// "back" is the key, and "OK" the alert's button.
        Lines answers, events, hits;
        // Whether EndDay at 12 prompts again after the kill: true after a postponement, false
        // after a final answer.
        bool asksAgain;
    };
    const std::string rateBox = "displayedRateDialogue";
    // Votes of 1 and 3 lead to an alert and end the asking, while 4 and 5 open the rate box. The
    // back key acts as Later or Not now, and as OK on the alert. A hit reads box, answer and mark;
    // the mark is recorded only with a vote, so two stars followed by Later give
    // "Feedback|Later|-".
    const Case cases[] = {
        {2, {"Later"}, {"cancelFeedback"}, {"Feedback|Later|-"}, true},
        {5, {"back"}, {"cancelFeedback"}, {"Feedback|Later|-"}, true},
        {3, {"Vote", "OK"}, {"acceptedFeedback", "refusedFeedback"}, {"Feedback|Confirm|3"}, false},
        {1, {"Vote", "back"}, {"acceptedFeedback", "refusedFeedback"}, {"Feedback|Confirm|1"}, false},
        {4,
         {"Vote", "Not now"},
         {"acceptedFeedback", rateBox, "delayedRating"},
         {"Feedback|Confirm|4", "Rating|Later|-"},
         true},
        {4,
         {"Vote", "back"},
         {"acceptedFeedback", rateBox, "delayedRating"},
         {"Feedback|Confirm|4", "Rating|Later|-"},
         true},
        {5,
         {"Vote", "Never"},
         {"acceptedFeedback", rateBox, "refusedRating"},
         {"Feedback|Confirm|5", "Rating|Never|-"},
         false},
        {5,
         {"Vote", "Rate"},
         {"acceptedFeedback", rateBox, "acceptedRating"},
         {"Feedback|Confirm|5", "Rating|Ok|-"},
         false},
    };
    config.core.configWF.androidBundle = "com.example.game";
    auto& store = install<support::FakeRatePopup>();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.answers));
        rating().reset();
        restart();
        addScreen(stage());
        openFeedback();
        // Listening begins once the box is open, which keeps displayedFeedbackContent out of the
        // expected events.
        listenToBus();
        tap(star(test.stars));
        for (const std::string& answer : test.answers) {
            answer == "back" ? pressKey(answer) : tap(placeOf(answer));
            settle();
        }
        EXPECT_EQ(posted(), test.events);
        EXPECT_EQ(hits(), test.hits);
        EXPECT_EQ(reachedScreen, 0);
        tap({5, 5});
        pressKey("back");
        // A tap arrives as two touches, down and up, and the back key makes three. The exchange
        // also zeroes the count for the next case.
        EXPECT_EQ(std::exchange(reachedScreen, 0), 3) << "the screen has its touches and its back key again";

        // The run ends right after the answer, so only what was saved on the spot can still hold.
        kill();
        EXPECT_EQ(rating().logEvent("EndDay", 12).has_value(), test.asksAgain);
    }
    EXPECT_TRUE(rating().didRate());
    EXPECT_THAT(store.pages, ElementsAre(engine::StorePage{.androidAppPackageName = "com.example.game",
                                                           .supportedAndroidStores = {"google"}}));
}

TEST_F(ServiceBoxes, OnlyTheFeedbackBoxHearsTheBackKeyWhileItOpens) {
    listenToBus();
    rating().logEvent("EndDay", 6);
    pressKey("back");
    settle();
    EXPECT_FALSE(isAnyBoxOpen());

    WFContentStack& stack = rating().contentStack();
    stack.pushContentAndStart<WFContentRating>(context());
    // Pressed before the box has finished opening: unlike the feedback box above, this one must
    // not take the key as an answer and post delayedRating.
    pressKey("back");
    EXPECT_THAT(posted(), ElementsAre("displayedFeedbackContent", "cancelFeedback", "displayedRateDialogue"));
    // Popping the box in mid-opening must also give up its hold on the back key.
    stack.popAllContents();
    EXPECT_FALSE(context().backKey.isLocked());
}

TEST_F(ServiceBoxes, ASecondFingerGivesNoSecondAnswer) {
    runtime().input().setMultitouch(true);
    openFeedback();
    listenToBus();
    tap(star(5));
    const engine::Vec2 vote = placeOf("Vote");
    // The second finger rests on Vote while the back key cancels, so its release comes when the
    // box has already been answered. The star is lit beforehand, or Vote would do nothing anyway.
    touchDown(vote, 2);
    pressKey("back");
    touchUp(vote, 2);
    settle();
    EXPECT_THAT(posted(), ElementsAre("cancelFeedback"));
    EXPECT_FALSE(isAnyBoxOpen());
}

TEST_F(ServiceBoxes, ADeactivatedBoxTakesNoAnswerAndIsFinishedOnce) {
    openFeedback();
    listenToBus();
    ModalBox& box = *findAll<ModalBox>().at(0);
    box.deactivate();
    choose("Later");
    pressKey("back");
    EXPECT_THAT(posted(), IsEmpty());

    int closes = 0;
    for (int twice = 0; twice < 2; ++twice) box.finish([&] { ++closes; });
    settle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(isAnyBoxOpen());
}

TEST_F(ServiceBoxes, CustomStarsAreCentredAndMayUseAnotherStack) {
    WFContentStack& other = newOverlayStack(context());
    FeedbackParams params{.stars = {6, {.label = "Fine"}}};
    params.stars.back() = {"Best", {"wfkit." + std::string(kRatingContentPath)}, true, other};
    newOverlayStack(context()).pushContentAndStart<WFContentFeedback>(context(), params);
    settle();
    // The row is centred on 240 and its outer stars lie 200 apart, which makes 40 for each of five
    // even gaps.
    EXPECT_NEAR(star(1).localToContent().x, 240 - 100, 0.01);
    EXPECT_NEAR(star(6).localToContent().x, 240 + 100, 0.01);
    tap(star(6));
    choose("Vote");
    EXPECT_EQ(other.getAmountContents(), 1);
}

TEST_F(ServiceBoxes, WithoutAStoreRateLeavesThePromptOpen) {
    config.rating.rateAlert.rateCancelButton.reset();
    listenToBus();
    rating().contentStack().pushContentAndStart<WFContentRating>(context());
    settle();
    EXPECT_THAT(shownTexts(), ElementsAre("Please rate us", "Not now", "Rate"));
    // With Never gone, the two remaining buttons share the middle: Not now is centred at 240 -
    // 57.5 = 182.5.
    EXPECT_NEAR(placeOf("Not now").x, 240 - (110 + 5) / 2.0, 0.01);
    choose("Rate");
    EXPECT_FALSE(isAnyBoxOpen());
    EXPECT_THAT(posted(), Not(Contains("acceptedRating")));
    EXPECT_THAT(hits(), ElementsAre("Rating|Ok|-"));
}

TEST_F(ServiceBoxes, OnlyABuildBelowTheMinimumIsBlockedAtStart) {
    boot();
    EXPECT_FALSE(isAnyBoxOpen()) << "no tag at all";
    publishMinimumVersion(15, false);
    // The codes must be compared as numbers: as text, "9" would pass the minimum of 15 and "100"
    // would fall short of it.
    for (const auto& [code, isBlocked] : {std::pair{"9", true}, {"14", true}, {"15", false}, {"100", false}}) {
        setVersionCode(code);
        restart();
        EXPECT_EQ(isAnyBoxOpen(), isBlocked) << code;
    }
}

TEST_F(ServiceBoxes, ABlockThatCanCloseTakesItsStackAlongAndCallsBack) {
    auto& store = install<support::FakeRatePopup>();
    std::vector<BlockedVersionAnswer> answers;
    boot();
    addScreen(stage());
    for (const char* label : {"Later", "Update"}) {
        WFVersionChecker::showBlockedVersionPopup(context(), [&](BlockedVersionAnswer a) { answers.push_back(a); });
        settle();
        snapshot("blocked-version");
        choose(label);
        EXPECT_THAT(findAll<WFContentStack>(), IsEmpty());
    }
    EXPECT_THAT(answers, ElementsAre(BlockedVersionAnswer::kLater, BlockedVersionAnswer::kUpdate));
    EXPECT_EQ(store.pages.size(), 1u);
}

TEST_F(ServiceBoxes, ABlockThatCannotCloseStaysInFrontWhateverThePlayerDoes) {
    auto& store = install<support::FakeRatePopup>();
    publishMinimumVersion(99, true);
    boot();
    // Added to the overlay layer once the block is already up, so the block must keep itself in
    // front.
    addScreen(runtime().overlayLayer());
    settle();
    EXPECT_THAT(shownTexts(), Not(Contains("Later")));
    choose("Update");
    pressKey("back");
    settle();
    tap({5, 5});
    choose("Update");
    EXPECT_TRUE(isAnyBoxOpen());
    EXPECT_EQ(store.pages.size(), 2u);
    EXPECT_EQ(reachedScreen, 0);
}

TEST_F(ServiceBoxes, LoadingHoldsTheScreenForItsTimeWithoutItsPauses) {
    WFContentStack& stack = newOverlayStack(context());
    addScreen(stage());
    // The context goes by reference, as the rating box appears only when the loading is over.
    stack.pushContentAndStartWithLoading(contentOf<WFContentRating>(std::cref(context())));
    const engine::Sprite& animation = *findAll<engine::Sprite>().at(0);
    EXPECT_EQ(animation.position(), (engine::Vec2{240, 260}));
    advance(600ms);
    EXPECT_EQ(animation.frameIndex(), 4);
    snapshot("loading");

    stack.peekContent()->gameObject_pause();
    advance(2s);
    stack.peekContent()->gameObject_resume();
    tap({5, 5});
    // 0.6 and 4.2 seconds make 4.8 of running time, and the box is still absent; 0.3 more bring
    // it. The two paused seconds don't count, or it would have opened before this.
    advance(4200ms);
    EXPECT_FALSE(isAnyBoxOpen());
    EXPECT_EQ(reachedScreen, 0);
    advance(300ms);
    EXPECT_TRUE(isAnyBoxOpen());
    // The rating box takes the place of the loading content instead of lying above it.
    EXPECT_EQ(stack.getAmountContents(), 1);
}

TEST_F(ServiceBoxes, LoadingThatIsStoppedEarlyCallsNobody) {
    WFContentStack& stack = newOverlayStack(context());
    auto dot = std::make_shared<engine::Circle>(runtime(), 5);
    stack.pushContentAndStart<WFContentLoading>(
        LoadingConfig{.callback = [] { FAIL(); }, .loadingBuilder = [&] { return dot; }, .loadingX = 30});
    EXPECT_EQ(dot->localToContent(), (engine::Vec2{30, 260}));
    stack.popAllContents();
    // Runs past the roughly five seconds that loading took in the test above, so a timer left
    // behind would reach FAIL.
    advance(6s);
}

}  // namespace
}  // namespace wfkit
