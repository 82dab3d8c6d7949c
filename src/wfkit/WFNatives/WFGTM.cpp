/*
 * Looks up the tag container's plugin, asks it to load, and then passes reads and pushes through,
 * with a cache for decoded tables only.
 */
#include "wfkit/WFNatives/WFGTM.h"

#include <nlohmann/json.hpp>

#include "engine/device/TagContainer.h"
#include "wfkit/WFNatives/NativePlugin.h"

namespace wfkit {

// `loaded_` reads `plugin_`, so the two members must stay declared in this order.
WFGTM::WFGTM(engine::Runtime& runtime, const std::string& containerId)
    : plugin_(findNativePlugin<engine::TagContainer>(runtime)),
      loaded_(plugin_ && !containerId.empty() && plugin_->init(containerId)) {}

// Defined here because destroying the cached tables needs the complete JSON type.
WFGTM::~WFGTM() = default;

JsonView WFGTM::getTable(std::string_view key) {
    if (const auto cached = tables_.find(key); cached != tables_.end()) return *cached->second;
    if (!plugin_) return {};
    engine::Json table = decodeJson(plugin_->getTable(key).value_or(""));
    // Only an object or an array is kept. Anything else gives an empty view and is not cached, so
    // the next call asks the plugin again.
    if (!table.is_structured()) return {};
    return *tables_.emplace(key, std::make_unique<const engine::Json>(std::move(table))).first->second;
}

std::optional<std::string> WFGTM::getString(std::string_view key) {
    return plugin_ ? plugin_->getString(key) : std::nullopt;
}

std::optional<double> WFGTM::getNumber(std::string_view key) {
    return plugin_ ? plugin_->getNumber(key) : std::nullopt;
}

std::optional<bool> WFGTM::getBoolean(std::string_view key) {
    return plugin_ ? plugin_->getBoolean(key) : std::nullopt;
}

void WFGTM::pushString(std::string_view key, const std::string& value) {
    if (plugin_) plugin_->pushString(key, value);
}

void WFGTM::pushNumber(std::string_view key, double value) {
    if (plugin_) plugin_->pushNumber(key, value);
}

void WFGTM::pushBoolean(std::string_view key, bool value) {
    if (plugin_) plugin_->pushBoolean(key, value);
}

}  // namespace wfkit
