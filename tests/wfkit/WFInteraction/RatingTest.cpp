/*
 * Checks when the rating prompt becomes due, which may be at listed event values or counts, after
 * a number of uses or after some days, and how an answer silences it. logEvent() and
 * checkConditionsAndDisplay() return the name of the event that prompted, or nothing. The counts
 * and answers have to outlive restart() and kill(), since the tests go on across them.
 */
#include "support/wfkit/PromptTest.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

using Rating = support::PromptTest;

TEST_F(Rating, PromptsAtTheListedValuesAndCounts) {
    config.rating.customEvents["Won"] = {2};
    EXPECT_EQ(rating().logEvent("EndDay", 5), std::nullopt);
    EXPECT_EQ(rating().logEvent("EndDay", 6), "EndDay");
    EXPECT_EQ(rating().contentStack().getAmountContents(), 1);
    EXPECT_EQ(rating().logEvent("EndDay", 7), std::nullopt);

    EXPECT_EQ(rating().logEvent("Won"), std::nullopt);
    // The first "Won" is kept across the restart, so the next one makes 2.
    restart();
    EXPECT_EQ(rating().logEvent("Won"), "Won");
}

TEST_F(Rating, TheUseCountMustBeExact) {
    config.rating.usesToPrompt = 3;
    boot();
    restart();
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
    // Boot and restart are uses 1 and 2, this resume is the third, and the one below is one too
    // many.
    suspend(), resume();
    EXPECT_EQ(rating().checkConditionsAndDisplay(), "kEventUses");
    suspend(), resume();
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
}

TEST_F(Rating, TheDateCarriesIntoTheNextMonthAndAPromptArmsItAgain) {
    constexpr double kThirtiethOfJanuary = 1'706'608'800;
    constexpr double kDay = 86400;
    config.rating.daysToPrompt = 3;
    device.epochSeconds = kThirtiethOfJanuary;
    boot();
    device.epochSeconds += 3 * kDay - 1;
    restart();
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
    device.epochSeconds += 1;
    EXPECT_EQ(rating().checkConditionsAndDisplay(), "kEventDays");
    // The prompt sets the next date further on, so asking again at once gives nothing.
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
}

TEST_F(Rating, AnAnswerIsSavedAtOnceAndHoldsUntilANewerBuild) {
    setVersionCode("9");
    rating().rate();
    EXPECT_FALSE(rating().didRate()) << "there is no store to rate in";
    install<support::FakeRatePopup>();
    rating().logEvent("EndDay", 6);
    rating().rate();
    kill();
    EXPECT_TRUE(rating().didRate());
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);

    // 12 is newer than 9 only when compared as numbers.
    setVersionCode("12");
    restart();
    EXPECT_FALSE(rating().didRate());
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt) << "the logged day went with the answer";
    EXPECT_EQ(rating().logEvent("EndDay", 12), "EndDay");
}

TEST_F(Rating, AStatusOfTheWrongShapeStartsAfresh) {
    context().settings.write("kWFRatingStatus", 7);
    restart();
    EXPECT_EQ(rating().logEvent("EndDay", 6), "EndDay");
}

}  // namespace
}  // namespace wfkit
