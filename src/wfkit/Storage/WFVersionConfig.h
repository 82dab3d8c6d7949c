/// The version that a build expects of the saved data, and the steps that lead there.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace wfkit {

class WFSettings;
class WFTableToDisk;

/// What a step works on. No other service has read its data yet.
struct SavedData {
    WFSettings& settings;
    WFTableToDisk& tableToDisk;
};

struct WFVersionConfig {
    int version = 1;
    /// By the version that each leads to. One that answers false is tried again at the next start.
    std::map<int, std::function<bool(const SavedData&)>> fixtures;
    /// Run once, on data that has no version yet.
    std::vector<std::function<void(const SavedData&)>> initialSetup;
};

}  // namespace wfkit
