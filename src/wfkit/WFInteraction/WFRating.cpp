/*
 * Keeps the whole rating state in one JSON record of the settings: the answer flags, the version
 * they belong to, the counts or last values of events, and the date that ends the wait. `logEvent`
 * changes the record and then has the conditions checked, whereas a start or resume only raises a
 * count that the next check sees. A met condition runs the action for the feedback box. The
 * player's answer comes back over the interaction bus, and `saveAnswer` writes it with the
 * version, which silences further checks until the constructor of a higher version calls `reset`.
 */
#include "wfkit/WFInteraction/WFRating.h"

#include <algorithm>
#include <ctime>

#include "engine/Runtime.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/WFInteraction/Action.h"
#include "wfkit/WFInteraction/WFInteractionManager.h"
#include "wfkit/WFInteraction/WFRate.h"

namespace wfkit {
namespace {

constexpr const char* kWFRatingStatus = "kWFRatingStatus";
constexpr const char* kApplicationRated = "kApplicationRated";
constexpr const char* kRatingCanceled = "kRatingCanceled";
constexpr const char* kRatingVersion = "kRatingVersion";

/// A field of the saved date, which counts from where people do.
struct DateField {
    const char* key;
    int std::tm::*member;
    int offset = 0;
};
// The offset is added on saving and taken off on reading: a `tm_year` of 124 is kept as 2024, and
// a `tm_mon` of 0 as 1.
constexpr DateField kDateFields[] = {
    {"year", &std::tm::tm_year, 1900}, {"month", &std::tm::tm_mon, 1}, {"day", &std::tm::tm_mday},
    {"hour", &std::tm::tm_hour},       {"min", &std::tm::tm_min},      {"sec", &std::tm::tm_sec},
    {"wday", &std::tm::tm_wday, 1},    {"yday", &std::tm::tm_yday, 1},
};

/// Its day may lie past the end of its month.
engine::Json localDateAfter(double now, int days) {
    const auto seconds = static_cast<std::time_t>(now);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    // Nothing is carried over here: 30 January plus 5 days is kept as month 1, day 35, which
    // `mktime` later reads as 4 February.
    calendar.tm_mday += days;

    engine::Json date{{"isdst", calendar.tm_isdst > 0}};
    for (const auto& [key, member, offset] : kDateFields) date[key] = calendar.*member + offset;
    return date;
}

bool hasDateCome(JsonView date, double now) {
    if (!date.isObject()) return false;
    std::tm calendar{};
    for (const auto& [key, member, offset] : kDateFields) calendar.*member = std::max(date[key].integer(0), 0) - offset;
    // The flag is the one from the day of saving, so noon in winter time stays noon in winter time
    // even if the date falls in summer. `mktime` ignores the weekday and the day of the year.
    calendar.tm_isdst = date["isdst"].boolean(false);
    return static_cast<double>(std::mktime(&calendar)) <= now;
}

}  // namespace

WFRating::WFRating(const Context& context, WFRatingConfig config)
    : context_(context),
      config_(std::move(config)),
      versionCode_(VersionCode::ofBuild(context.runtime)),
      contentStack_(context) {
    if (!context.settings.read(kWFRatingStatus).exists())
        context.settings.write(kWFRatingStatus, engine::Json::object());
    if (!saved(kEventDays).exists()) resetDaysEvent();
    // A record without a version counts as current, so a player who has not answered yet keeps the
    // counts across an update. `reset` writes the new version, so it happens once per update.
    if (VersionCode::read(saved(kRatingVersion)).value_or(versionCode_) < versionCode_) reset();
    listen();
}

std::optional<std::string> WFRating::logEvent(const std::string& name, const std::optional<EventValue>& value) {
    if (value) {
        // A value replaces the one before it, so conditions see the latest. Events share the
        // record with the answer flags and the built-in conditions, and must not use their names.
        status()[name] = value->toJson();
    } else {
        count(name);
    }
    return checkConditionsAndDisplay();
}

std::optional<std::string> WFRating::checkConditionsAndDisplay() {
    if (didRate() || saved(kRatingCanceled).boolean(false)) return std::nullopt;
    std::optional<std::string> condition = metCondition();
    if (condition) {
        Action{.config = context_.configWF.libPath + std::string(kFeedbackContentPath)}.run(context_, &contentStack());
        // Without a new date the old one would stay met, and the next check would open the box
        // again.
        resetDaysEvent();
    }
    return condition;
}

void WFRating::rate() {
    // Having been sent to the store counts as having rated.
    if (WFRate::rate(context_)) saveAnswer(kApplicationRated);
}

bool WFRating::didRate() const {
    return saved(kApplicationRated).boolean(false);
}

void WFRating::cancelRate() {
    saveAnswer(kRatingCanceled);
}

void WFRating::reset() {
    status().update({{kApplicationRated, false}, {kRatingCanceled, false}, {kRatingVersion, versionCode_.text}});
    resetDaysEvent();
    resetEvent(kEventUses);
    for (const auto& [name, values] : config_.customEvents) resetEvent(name);
}

void WFRating::resetEvent(const std::string& name) {
    status().erase(name);
}

void WFRating::resetDaysEvent() {
    // Without a configured wait the date is removed, and `hasDateCome` gives false for what is not
    // an object.
    if (!config_.daysToPrompt) return resetEvent(kEventDays);
    status()[kEventDays] = localDateAfter(context_.runtime.wallClock(), *config_.daysToPrompt);
}

engine::Json& WFRating::status() const {
    engine::Json& record = context_.settings.get()[kWFRatingStatus];
    // `saved` comes through here too, so even a read puts an empty object in place of a damaged
    // record.
    if (!record.is_object()) record = engine::Json::object();
    return record;
}

void WFRating::listen() {
    context_.runtime.events().on(engine::kSystem, *this, [this](const engine::SystemEvent& event) {
        using enum engine::SystemEvent::Type;
        if (event.type == kApplicationStart || event.type == kApplicationResume) count(kEventUses);
    });

    WFInteractionCenter& bus = context_.interactions.notificationCenter;
    bus.registerListener(kAcceptedRating, *this, [this] { saveAnswer(kApplicationRated); });
    // Whoever writes to us instead has had their say.
    for (const InteractionEvent refusal : {kRefusedRating, kRefusedFeedback, kAcceptedMail, kRefusedMail}) {
        bus.registerListener(refusal, *this, [this] { cancelRate(); });
    }
}

void WFRating::count(const std::string& name) {
    // What is absent counts as 0, so the first event gives 1.
    status()[name] = jsonNumber(saved(name).number(0) + 1);
}

void WFRating::saveAnswer(const char* answerKey) {
    status().update({{answerKey, true}, {kRatingVersion, versionCode_.text}});
    // An answer is saved at once, while counts wait for the next save of the settings.
    context_.settings.save();
}

std::optional<std::string> WFRating::metCondition() const {
    // The first met condition wins: days, then uses, then custom events in the order of their
    // names.
    if (hasDateCome(saved(kEventDays), context_.runtime.wallClock())) return kEventDays;
    // With 5 configured, a check at the fifth use prompts; if the count is already 6 at the next
    // check, this condition is passed by until a reset.
    if (config_.usesToPrompt && saved(kEventUses).integer() == config_.usesToPrompt) return kEventUses;
    for (const auto& [name, values] : config_.customEvents) {
        const std::optional<EventValue> logged = EventValue::read(saved(name));
        if (logged && std::ranges::find(values, *logged) != values.end()) return name;
    }
    return std::nullopt;
}

}  // namespace wfkit
