/*
 * Checks how interactions are read from JSON records, when their criteria are met and what their
 * actions then do. A record passes through the parser and into the manager under an id; events
 * posted on the bus update the values behind its criteria, and perform() weighs these, runs the
 * action if they are met and returns whether they were. Actions lead to dialogues or to contents
 * on a stack, whose effects show in the alert, the store pages, the mails, the posted events and
 * the recorded hits.
 */
#include "support/engine/FakeTagContainer.h"
#include "support/wfkit/PromptTest.h"
#include "wfkit/Presentation/WFContentStack.h"
#include "wfkit/WFInteraction/Dialogues.h"
#include "wfkit/WFInteraction/WFInteractionGTMParser.h"

namespace wfkit {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Its name is also the key under which addRule files its criterion, which is how a post finds the
// rules.
constexpr InteractionEvent kEvent{"event"};

class Interactions : public support::PromptTest {
protected:
    WFInteractionManager& manager() { return context().interactions; }

    void add(const std::string& id, const Json& record, const InteractionActions& actions = {}) {
        const auto parsed = WFInteractionGTMParser::newInteractionsConfig(context(), {{{id, record}}, actions});
        manager().addInteraction(id, parsed.interactions.at(id));
    }
    void addRule(const std::string& id, const char* update, const char* condition, const Json& target) {
        const Json criterion{{"update", update}, {"condition", condition}, {"target", target}, {"reset", "flag"}};
        add(id, {{"criteria", {{"event", criterion}}}});
    }
    void perform(const std::string& module, const char* params) {
        add("action", {{"action", {{"config", "wfkit." + module}, {"params", Json::parse(params)}}}});
        manager().perform("action");
    }
};

TEST_F(Interactions, CriteriaFollowTheEventsPosted) {
    struct Case {
        const char *update, *condition;
        Json target;
        std::vector<Json> payloads;
        /// Before the first event and after each one.
        std::string met;
    };
    const Json none;
    const double now = runtime().wallClock();
    const double hour = 3600;
    // Each mark in met stands for one perform(). "greater" is met at the target too: with 2, the
    // counts 0, 1, 2, 3 give "--++". A count of 0 is no multiple of 2, and a target of 0 is not
    // met either. A flag turns true on a missing payload or a 0 and back on false, and an unset
    // one passes as false. The time conditions hold before any event, fail at 47 hours for two
    // days and hold again at 48.
    const Case cases[] = {
        {"incremental", "greater", 2, {none, none, none}, "--++"},
        {"incremental", "equals", 0, {none}, "+-"},
        {"incremental", "multiple", 2, {none, none, none, none}, "--+-+"},
        {"incremental", "multiple", 0, {none}, "--"},
        {"value", "equals", "won", {"won", "lost", "won", none}, "-+-+-"},
        {"flag", "flag", true, {none, false, 0}, "-+-+"},
        {"flag", "flag", false, {true}, "+-"},
        {"value", "timeDiffInDays", 2, {now - 47 * hour, now - 48 * hour}, "+-+"},
        {"value", "timeDiffInSeconds", 60, {now - 59, now - 60}, "+-+"},
        {"flagVersion", "flagOnCurrentVersion", false, {true, false}, "+-+"},
    };
    for (int number = 0; const Case& test : cases) {
        const std::string id = std::to_string(++number);
        addRule(id, test.update, test.condition, test.target);
        std::string met = manager().perform(id) ? "+" : "-";
        for (const Json& payload : test.payloads) {
            bus().post(kEvent, payload);
            met += manager().perform(id) ? "+" : "-";
        }
        EXPECT_EQ(met, test.met) << test.update << " " << test.condition;
    }
}

TEST_F(Interactions, VersionCodesAreOrderedAsNumbersAcrossRestarts) {
    const auto startBuild = [&](const char* code) {
        setVersionCode(code);
        restart();
        addRule("again", "flagVersion", "flagVersion", false);
        add("update", Json::parse(R"({"criteria": {"any": {"condition": "versionUpdate", "target": 0}},
                                      "action": {}, "afterAction": "updateVersion"})"));
    };
    startBuild("9");
    bus().post(kEvent, false);
    // With no version stored yet, the update counts as new; afterAction then stores 9, so the
    // second try fails.
    EXPECT_TRUE(manager().perform("update"));
    EXPECT_FALSE(manager().perform("update"));

    startBuild("10");
    // 10 follows 9 as a number, though it sorts before it as text. The false posted on build 9
    // leaves "again" unmet here.
    EXPECT_TRUE(manager().perform("update"));
    EXPECT_FALSE(manager().perform("again"));
    bus().post(kEvent, true);
    EXPECT_FALSE(manager().perform("again"));

    startBuild("11");
    // The true posted on build 10 holds the rule back on that build and lets it through on this
    // newer one.
    EXPECT_TRUE(manager().perform("again"));
}

TEST_F(Interactions, AReplacedInteractionCountsOnceAndANamedResetWorks) {
    addRule("rule", "incremental", "equals", 1);
    // If the first copy went on listening, one post would count twice and "equals" with 1 would
    // fail.
    addRule("rule", "incremental", "equals", 1);
    bus().post(kEvent);
    EXPECT_TRUE(manager().perform("rule"));
    manager().reset("rule");
    EXPECT_FALSE(manager().perform("rule"));
}

TEST_F(Interactions, AnActionGetsMergedParametersBetweenItsHooks) {
    Lines calls;
    // The before hook replaces the very interaction that is running with an empty one, so
    // perform() has to keep its own hold on the rule until the after hook is done.
    InteractionConfig rule{
        .action = Action{[&](JsonView params) { calls.push_back(encodeJson(params.json())); },
                         Json::parse(R"({"a": {"x": 1, "y": 2}, "b": 3})")},
        .beforeAction =
            [&](WFInteraction& self) { manager().addInteraction(self.id(), {}), calls.push_back("before"); },
        .afterAction = [&](WFInteraction& self) { calls.push_back("after " + self.id()); }};
    config.interactions = std::make_shared<WFInteractionConfig>(WFInteractionConfig{{{"rule", rule}}});
    // The merge goes into nested objects: x becomes 9, while y and b keep the values from the
    // configuration.
    EXPECT_TRUE(manager().perform("rule", {.params = Json::parse(R"({"a": {"x": 9}})")}));
    EXPECT_THAT(calls, ElementsAre("before", R"({"a":{"x":9,"y":2},"b":3})", "after rule"));

    rule.action.reset();
    manager().addInteraction("rule", rule);
    EXPECT_TRUE(manager().perform("rule"));
    // Still the three calls from before: without an action perform() succeeds but runs neither
    // hook.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Interactions, ARemoteTagCanNameOnlyWhatTheBuildDefines) {
    device.addResource("tags.json", R"({"offer": {"criteria": {}, "action": {}}})");
    config.tags = {.googleId = "google"};
    config.tags.fileList = {"tags.json"};
    // The remote record wins over the one in tags.json. Its "greater" resolves to the function
    // passed to add() below, which returns true whatever the target, so the 5 doesn't matter;
    // "sunny" matches no function, is reported once and doesn't block the offer.
    install<support::FakeTagContainer>().tables["offer"] = R"({
        "criteria": {"own": {"condition": "greater", "target": 5}, "odd": {"condition": "sunny"}},
        "action": {"config": "wfkit.WFContents.WFContentRating.WFContentRating",
                   "params": {"rateAlert": {"message": "Remote words"}}}})";
    add("offer", true, {.condition = {{"greater", [](auto&&...) { return true; }}}});
    EXPECT_EQ(device.timesPrinted("no such function \"sunny\""), 1);

    WFContentStack& stack = newOverlayStack(context());
    EXPECT_TRUE(manager().perform("offer", {.contentStack = &stack}));
    advance(1s);
    EXPECT_THAT(shownTexts(), ElementsAre("Remote words", "Not now", "Never", "Rate"));

    perform("Format", "{}");
    // With a stack the name is looked up among contents, without one among dialogues, which gives
    // one message of each kind.
    manager().perform("action", {.contentStack = &stack});
    EXPECT_FALSE(manager().perform("other"));
    EXPECT_EQ(stack.getAmountContents(), 1);
    EXPECT_EQ(device.timesPrinted("no such dialogue \"wfkit.Format\""), 1);
    EXPECT_EQ(device.timesPrinted("no such content \"wfkit.Format\""), 1);
    EXPECT_EQ(device.timesPrinted("WFInteractionManager :: WARNING :: no such interaction \"other\"."), 1);
}

TEST_F(Interactions, AFeedbackDialogueRunsTheActionOfItsAnswer) {
    auto& composer = install<support::FakeMailComposer>();
    auto& store = install<support::FakeRatePopup>();
    const char* dialogue = R"({"title": "Well?", "actions": {
        "1": {"buttonLabel": "Rate", "config": "wfkit.WFRateAction"},
        "2": {"buttonLabel": "Write", "config": "wfkit.WFMail", "params": {"subject": "button"}},
        "cancel": {"config": "wfkit.WFMail", "params": {"subject": "dismissed"}}}})";
    for (const char* label : {"Rate", "Write"}) {
        perform("WFFeedbackDialogue", dialogue);
        answerAlert(label);
    }
    // The back key runs the action under "cancel". The dialogue after this one has none, so there
    // the key must not fall back on Rate: the store keeps its one page.
    perform("WFFeedbackDialogue", dialogue);
    pressKey("back");
    perform("WFFeedbackDialogue", R"({"actions": [{"buttonLabel": "Rate", "config": "wfkit.WFRateAction"}]})");
    pressKey("back");

    EXPECT_EQ(store.pages.size(), 1u);
    ASSERT_EQ(composer.mails.size(), 2u);
    EXPECT_EQ(composer.mails[0].subject, "button");
    EXPECT_EQ(composer.mails[1].subject, "dismissed");
}

TEST_F(Interactions, TheMailDialogueReportsEachAnswer) {
    auto& composer = install<support::FakeMailComposer>();
    listenToBus();
    const auto ask = [&] {
        rating().reset();
        perform("WFMailDialogue", R"({"mailAlert": {"title": "Write?", "mailCancelButton": "No", "mail":
                                     {"subject": "Hi", "to": "a@b.example", "attachment": {"filename": "log.txt"}}}})");
        EXPECT_THAT(posted(), ElementsAre("displayedMailDialogue"));
    };
    ask();
    EXPECT_THAT(alert()->buttons, ElementsAre("No", "Not now.", "Let's do it!"));
    pressKey("back");
    // posted() also empties its list, so this sees only what followed the dialogue's display. Back
    // counts as Later, which leaves a hit but no event.
    EXPECT_THAT(posted(), IsEmpty());

    for (const auto& [label, event] : {std::pair{"No", "refusedMail"}, {"Let's do it!", "acceptedMail"}}) {
        ask();
        answerAlert(label);
        EXPECT_THAT(posted(), ElementsAre(event));
        EXPECT_FALSE(rating().logEvent("EndDay", 6)) << "either answer ends the rating prompt";
    }
    EXPECT_THAT(hits(), ElementsAre("Mail Hi|Later|-", "Mail Hi|Never|-", "Mail Hi|Ok|-"));
    ASSERT_EQ(composer.mails.size(), 1u);
    EXPECT_THAT(composer.mails[0].to, ElementsAre("a@b.example"));
    EXPECT_THAT(composer.mails[0].attachment, ElementsAre(engine::MailAttachment{"log.txt"}));
}

TEST_F(Interactions, ADeviceWithoutMailOrStoreShowsTheErrorAlert) {
    listenToBus();
    for (const char* dialogue : {"WFMailDialogue", "WFRateDialogue"}) {
        perform(dialogue, R"({"errorAlert": {"title": "WFRating Default Rate Error Title"}})");
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title, "Store unavailable");
        answerAlert("Close");
    }
    // The mail dialogue announces itself even though the error alert follows; the rate dialogue,
    // with no store, posts nothing.
    EXPECT_THAT(posted(), ElementsAre("displayedMailDialogue"));

    install<support::FakeRatePopup>();
    perform("WFRateDialogue", "{}");
    perform("WFRateDialogue", "{}");
    const auto stacks = findAll<WFContentStack>();
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_EQ(stacks[0]->getAmountContents(), 2);
}

}  // namespace
}  // namespace wfkit
