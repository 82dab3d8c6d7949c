/*
 * Supplies the ready-made functions for criteria and hooks. An update writes under its event's
 * name in the interaction's data, a condition later compares that record with the target, and a
 * reset erases it. The functions hold no records of their own, so an update and a condition must
 * agree on the form of what is stored. The version check stands apart: it reads one fixed key,
 * which the "updateVersion" hook writes after the action.
 */
#include "wfkit/WFInteraction/WFInteractionCommonActions.h"

#include <algorithm>
#include <cmath>

#include "wfkit/Core/WFTable.h"

namespace wfkit {
namespace {

constexpr const char* kVersionKey = "version";
constexpr double kSecondsPerDay = 86400;

/// An event without a payload raises a flag too.
bool flagOf(JsonView payload) {
    return payload.boolean(true);
}

bool isSet(JsonView stored) {
    // The check for existence comes first, since `flagOf` would take a missing record for a raised
    // flag.
    return stored.exists() && flagOf(stored);
}

void countEvent(const UsageData& usage, const std::string& name, JsonView) {
    // A missing count starts from 0, so the first event stores 1.
    usage.data[name] = jsonNumber(usage[name].number(0) + 1);
}

void storeFlag(const UsageData& usage, const std::string& name, JsonView payload) {
    usage.data[name] = flagOf(payload);
}

void storeValue(const UsageData& usage, const std::string& name, JsonView payload) {
    WFTable::set(usage.data, name, payload.json());
}

void storeFlagOfVersion(const UsageData& usage, const std::string& name, JsonView payload) {
    // Replaces any other kind of record, as a json value such as true cannot be indexed by a
    // version.
    if (!usage[name].isObject()) usage.data[name] = engine::Json::object();
    usage.data[name][usage.versionCode.text] = flagOf(payload);
}

bool equals(const UsageData& usage, const std::string& name, JsonView target) {
    // With nothing stored, only a target of 0 is met, so a count can be tested before its first
    // event.
    return usage[name].exists() ? usage[name].json() == target.json() : target.number() == 0;
}

bool isAtLeast(const UsageData& usage, const std::string& name, JsonView target) {
    // Equality is enough: a count of 3 meets a target of 3. Without a numeric target it is never
    // met.
    return target.number() && usage[name].number(0) >= *target.number();
}

bool isMultiple(const UsageData& usage, const std::string& name, JsonView target) {
    const double stored = usage[name].number(0);
    const double divisor = target.number(0);
    // With a target of 3, counts of 3 and 6 pass. A count of 0 does not, and a target of 0 is
    // never met.
    return stored != 0 && divisor != 0 && std::fmod(stored, divisor) == 0;
}

bool hasFlag(const UsageData& usage, const std::string& name, JsonView target) {
    // A target of false is met by a missing record too.
    return isSet(usage[name]) == target.boolean();
}

bool hasFlagOnCurrentVersion(const UsageData& usage, const std::string& name, JsonView target) {
    return isSet(usage[name][usage.versionCode.text]) == target.boolean();
}

/// The same, provided that the latest version with an answer has its flag set.
bool hasFlagAfterLatestVersion(const UsageData& usage, const std::string& name, JsonView target) {
    const JsonView::Fields flags = usage[name].fields();
    // Versions are compared as numbers. From {"9": true, "12": false} it picks "12", whose flag is
    // not set, so the condition fails. With {"9": true} alone, build "12" meets a target of false.
    const auto latest =
        std::ranges::max_element(flags, {}, [](const auto& flag) { return VersionCode{flag.first}.number(); });
    return latest != flags.end() && isSet(latest->second) && hasFlagOnCurrentVersion(usage, name, target);
}

Criterion::Condition hasTimePassed(double secondsPerUnit) {
    return [secondsPerUnit](const UsageData& usage, const std::string& name, JsonView target) {
        const std::optional<double> then = usage[name].number();
        // Met if no time was ever stored. Otherwise 259200 seconds in units of 86400 make 3 days,
        // which meets a target of 3.
        return !then || (target.number() && (usage.now - *then) / secondsPerUnit >= *target.number());
    };
}

bool isNewerBuild(const UsageData& usage, const std::string&, JsonView target) {
    // The target stands in until a version is saved. If "9" is saved, build "12" passes; once the
    // hook has saved "12", it no longer does. With neither value it fails.
    const auto last = VersionCode::read(usage[kVersionKey].exists() ? usage[kVersionKey] : target);
    return last && *last < usage.versionCode;
}

void forget(const UsageData& usage, const std::string& name) {
    usage.data.erase(name);
}

void updateVersion(WFInteraction& interaction) {
    const UsageData usage = interaction.usageData();
    usage.data[kVersionKey] = usage.versionCode.text;
}

}  // namespace

const InteractionActions& WFInteractionCommonActions() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const InteractionActions kActions{
        .update = {{"incremental", countEvent},
                   {"flag", storeFlag},
                   {"value", storeValue},
                   {"flagVersion", storeFlagOfVersion}},
        .condition = {{"equals", equals},
                      {"greater", isAtLeast},
                      {"multiple", isMultiple},
                      {"flag", hasFlag},
                      {"flagOnCurrentVersion", hasFlagOnCurrentVersion},
                      {"flagVersion", hasFlagAfterLatestVersion},
                      {"timeDiffInDays", hasTimePassed(kSecondsPerDay)},
                      {"timeDiffInSeconds", hasTimePassed(1)},
                      {"versionUpdate", isNewerBuild}},
        .reset = {{"incremental", forget}, {"flag", forget}},
        .afterAction = {{"updateVersion", updateVersion}},
    };
    return kActions;
}

}  // namespace wfkit
