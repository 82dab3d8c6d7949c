/*
 * Converts saved achievement progress to JSON and back. One pair of helpers serves both the plain
 * conditions and the stages, and reading and writing share their keys, so a key renamed on one
 * side has to be renamed on the other.
 */
#include "wfkit/Achievements/Achievement.h"

#include <nlohmann/json.hpp>

namespace wfkit {
namespace {

SavedConditions readConditions(JsonView records) {
    SavedConditions conditions;
    for (const auto& [eventName, record] : records.fields()) {
        conditions[eventName] = {.accumulatedValue = record["accumulatedValue"].number(),
                                 .lastValue = EventValue::read(record["lastValue"]),
                                 .completed = record["completed"].boolean(false)};
    }
    return conditions;
}

engine::Json conditionsToJson(const SavedConditions& conditions) {
    engine::Json records = engine::Json::object();
    for (const auto& [eventName, condition] : conditions) {
        engine::Json& record = records[eventName];
        record["completed"] = condition.completed;
        // The optionals are written only when set, which keeps a value that was never recorded
        // distinct from a recorded 0.
        if (condition.accumulatedValue) record["accumulatedValue"] = jsonNumber(*condition.accumulatedValue);
        if (condition.lastValue) record["lastValue"] = condition.lastValue->toJson();
    }
    return records;
}

}  // namespace

SavedAchievement SavedAchievement::read(JsonView record) {
    SavedAchievement saved{.completed = record["completed"].boolean(false),
                           .open = record["open"].boolean(false),
                           .conditions = readConditions(record["conditions"])};
    // A stage is identified by its position alone, so the order of the array must be kept.
    for (const JsonView stage : record["sequentialConditions"].items()) {
        saved.sequentialConditions.push_back(readConditions(stage));
    }
    return saved;
}

engine::Json SavedAchievement::toJson() const {
    engine::Json record{{"completed", completed}, {"open", open}, {"conditions", conditionsToJson(conditions)}};
    for (const SavedConditions& stage : sequentialConditions) {
        // The first push_back turns the missing key into an array; without stages the key is not
        // written.
        record["sequentialConditions"].push_back(conditionsToJson(stage));
    }
    return record;
}

}  // namespace wfkit
