/*
 * Answers lookups of tunable values by asking the remote container once it has loaded, and falling
 * back on shipped defaults that are merged from JSON on first need. Each getter has its own rule
 * for when an answer from the container counts. A table is handed out as a pair of views, remote
 * and shipped, so that its entries can be checked one by one as they are read.
 */
#include "wfkit/Economy/WFTagsManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/Config.h"
#include "wfkit/Core/CoreContext.h"
#include "wfkit/Core/WFTable.h"
#include "wfkit/Storage/WFTableToFile.h"

namespace wfkit {
namespace {

std::string containerId(const WFTagsManagerConfig& config, const WFStore& store) {
    return PerStore<std::string>{.iOS = config.appleId, .android = config.googleId, .amazon = config.amazonId}.of(
        store);
}

// A file whose root is not an object is skipped without a report, so its keys come to light as
// missing only when `defaultValue` is asked for one.
engine::Json mergeResources(WFTableToFile& files, const std::vector<std::string>& names) {
    engine::Json merged = engine::Json::object();
    for (const std::string& name : names) {
        const engine::Json table = files.read(name, engine::Directory::kResource);
        if (table.is_object()) WFTable::merge(merged, table);
    }
    return merged;
}

}  // namespace

// The key is only for the report, which counts from 1: a bad entry at index 0 is named '1'.
JsonView TagTable::operator[](std::size_t index) const {
    return checked(std::to_string(index + 1), source_[index], shipped_[index]);
}

std::vector<JsonView> TagTable::items() const {
    std::vector<JsonView> items;
    for (std::size_t index = 0; index < size(); ++index) items.push_back((*this)[index]);
    return items;
}

// The keys come from the shipped table, so a key that only the remote one has is left out here,
// though `operator[]` still reaches it.
JsonView::Fields TagTable::fields() const {
    JsonView::Fields fields = shipped_.fields();
    for (auto& [key, value] : fields) value = (*this)[key];
    return fields;
}

JsonView TagTable::checked(std::string_view key, JsonView value, JsonView shippedValue) const {
    // A shipped false stands for "any kind", as an absent entry does, while a shipped true still
    // demands a boolean. With 5 shipped and "5" remote, the kinds differ, so 5 is returned.
    const bool takesAnyKind = !shippedValue.exists() || shippedValue.boolean() == false;
    if (takesAnyKind || value.kind() == shippedValue.kind()) return value;
    errors_->send(fmt::format("WFTagsManager: Wrong table in GTM table for '{}'. Expected '{}' got '{}'", key,
                              shippedValue.kind(), value.kind()));
    return shippedValue;
}

WFTagsManager::WFTagsManager(const CoreContext& context, WFTableToFile& files, ErrorHits& errors,
                             const WFTagsManagerConfig& config)
    : files_(files),
      errors_(errors),
      fileList_(config.fileList),
      container_(context.runtime, containerId(config, context.store)) {}

// Defined here, where the JSON header is included, because deleting `defaults_` needs the complete
// type.
WFTagsManager::~WFTagsManager() = default;

TagTable WFTagsManager::getTable(std::string_view key) {
    // Looked up even when the container has the table, so a key without a shipped table throws in
    // either case.
    const JsonView shipped = defaultValue(key, "table");
    const JsonView remote = container_.hasLoaded() ? container_.getTable(key) : JsonView();
    return {remote.exists() ? remote : shipped, shipped, errors_};
}

std::string WFTagsManager::getString(std::string_view key) {
    std::string remote = container_.hasLoaded() ? container_.getString(key).value_or("") : "";
    // An empty remote string counts as no answer, so the container cannot blank out a default.
    return remote.empty() ? defaultValue(key, "string").text("") : remote;
}

double WFTagsManager::getNumber(std::string_view key) {
    const std::optional<double> remote = container_.hasLoaded() ? container_.getNumber(key) : std::nullopt;
    // A remote 0 is kept; NaN and infinity give way to the default.
    return remote && std::isfinite(*remote) ? *remote : defaultValue(key, "number").number(0);
}

bool WFTagsManager::getBoolean(std::string_view key) {
    if (container_.hasLoaded()) return container_.getBoolean(key).value_or(false);
    return defaultValue(key, "boolean").boolean(false);
}

JsonView WFTagsManager::defaultValue(std::string_view key, std::string_view expectedKind) {
    // Merged once and then kept, because views handed out earlier point into this object.
    if (!defaults_) defaults_ = std::make_unique<const engine::Json>(mergeResources(files_, fileList_));
    const JsonView value = JsonView(*defaults_)[key];
    if (value.kind() != expectedKind) {
        throw engine::Error(fmt::format("Default value with wrong type. Expected '{}', got '{}' (tag '{}')",
                                        expectedKind, value.kind(), key));
    }
    return value;
}

void WFTagsManager::reportUnusable(std::string_view key, const engine::Error& error) {
    errors_.send(fmt::format("WFTagsManager: GTM table '{}' is unusable, using the default: {}", key, error.what()));
}

}  // namespace wfkit
