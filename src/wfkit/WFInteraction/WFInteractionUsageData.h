/// What the interactions remember, by interaction and criterion. It is changed in memory and saved when the application
/// is left.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "wfkit/WFInteraction/VersionCode.h"

namespace wfkit {

class WFTableToDisk;

/// One interaction's entry, with the two facts that criteria measure it against.
struct UsageData {
    engine::Json& data;
    const VersionCode& versionCode;
    /// Epoch seconds.
    double now = 0;

    JsonView operator[](std::string_view name) const { return JsonView(data)[name]; }
};

class WFInteractionUsageData {
public:
    static constexpr std::string_view kFileName = "WFInteractionsUsageDataFileName.json";

    WFInteractionUsageData(engine::Runtime& runtime, WFTableToDisk& storage);
    ~WFInteractionUsageData();

    /// An id that has no entry is given an empty one.
    UsageData of(const std::string& id);

private:
    engine::Runtime& runtime_;
    const VersionCode versionCode_;
    std::unique_ptr<engine::Json> entries_;
    engine::Subscription leaving_;
};

}  // namespace wfkit
