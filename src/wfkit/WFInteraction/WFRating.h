/// Decides when the player is invited to rate the game, `context.rating`, and opens the feedback box then. It learns
/// the answer from the interaction bus; after a rating or a refusal it is silent until a build with a higher version
/// code.
///
///     context.rating.logEvent("EndDay", day);
#pragma once

#include "engine/core/Subscription.h"
#include "wfkit/Context.h"
#include "wfkit/WFInteraction/OverlayStack.h"
#include "wfkit/WFInteraction/VersionCode.h"
#include "wfkit/WFInteraction/WFRatingConfig.h"

namespace wfkit {

/// The feedback box, a `ContentAction` at this path below the library's.
inline constexpr std::string_view kFeedbackContentPath = "WFContents.WFContentFeedback.WFContentFeedback";

class WFRating : public engine::Trackable {
public:
    /// The names of the two built-in conditions.
    static constexpr const char* kEventDays = "kEventDays";
    static constexpr const char* kEventUses = "kEventUses";

    WFRating(const Context& context, WFRatingConfig config);

    const WFRatingConfig& config() const { return config_; }
    WFContentStack& contentStack() { return contentStack_.get(); }

    /// Keeps the value, or without one counts the event, and then checks the conditions.
    std::optional<std::string> logEvent(const std::string& name, const std::optional<EventValue>& value = {});
    /// Gives the name of the condition that opened the box, if one did.
    std::optional<std::string> checkConditionsAndDisplay();

    /// Goes straight to the store's page.
    void rate();
    bool didRate() const;
    void cancelRate();

    /// Forgets the answer and all counts.
    void reset();
    void resetEvent(const std::string& name);
    /// Starts the wait of `daysToPrompt` anew.
    void resetDaysEvent();

private:
    /// The settings' own record, so that a change goes out with their next save.
    engine::Json& status() const;
    JsonView saved(std::string_view key) const { return JsonView(status())[key]; }

    void listen();
    void count(const std::string& name);
    void saveAnswer(const char* answerKey);
    std::optional<std::string> metCondition() const;

    const Context& context_;
    const WFRatingConfig config_;
    const VersionCode versionCode_;
    OverlayStack contentStack_;
};

}  // namespace wfkit
