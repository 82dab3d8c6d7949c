/*
 * Loads the interactions' records at start, hands out one entry per id for direct changes, and
 * writes all of them when the application is left.
 */
#include "wfkit/WFInteraction/WFInteractionUsageData.h"

#include <nlohmann/json.hpp>

#include "wfkit/Storage/SaveOnLeaving.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {

// `leaving_` comes last, since its callback uses `entries_`. It also holds `storage` by reference.
WFInteractionUsageData::WFInteractionUsageData(engine::Runtime& runtime, WFTableToDisk& storage)
    : runtime_(runtime),
      versionCode_(VersionCode::ofBuild(runtime)),
      entries_(std::make_unique<engine::Json>(storage.readObject(kFileName))),
      leaving_(saveOnLeaving(runtime.events(), [this, &storage] { storage.write(*entries_, kFileName); })) {}

WFInteractionUsageData::~WFInteractionUsageData() = default;

UsageData WFInteractionUsageData::of(const std::string& id) {
    engine::Json& entry = (*entries_)[id];
    // Saved data of another kind is replaced, as criteria store their records by name.
    if (!entry.is_object()) entry = engine::Json::object();
    return {entry, versionCode_, runtime_.wallClock()};
}

}  // namespace wfkit
