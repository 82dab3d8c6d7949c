/*
 * Keeps one JSON table in memory, read from storage at construction and written back whole by
 * `save`. A write changes the table first and then saves it, at once or later. Configured defaults
 * sit in a table of their own, which is never saved and is consulted only when nothing is stored.
 */
#include "wfkit/Storage/WFSettings.h"

#include <nlohmann/json.hpp>

#include "wfkit/Storage/SaveOnLeaving.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {

using engine::Json;

WFSettings::WFSettings(WFTableToDisk& storage, engine::EventDispatcher& events, const WFSettingsConfig& config)
    : storage_(storage),
      table_(std::make_unique<Json>(storage.readObject(kFileName))),
      defaults_(std::make_unique<Json>(Json::object())),
      leaving_(saveOnLeaving(events, [this] { save(); })) {
    for (const auto& [key, value] : config.defaults) {
        (*defaults_)[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    }
}

WFSettings::~WFSettings() = default;

JsonView WFSettings::read(std::string_view key) const {
    const JsonView value = stored(key);
    return value.exists() ? value : JsonView(*defaults_)[key];
}

void WFSettings::write(std::string_view key, Json value, Save when) {
    if (value.is_null()) {
        // With the stored value gone, `read` without a fallback gives the configured default
        // again.
        table_->erase(std::string(key));
    } else {
        (*table_)[std::string(key)] = std::move(value);
    }
    // The whole table goes out, so this also saves earlier changes made with `kLater`.
    if (when == Save::kNow) save();
}

void WFSettings::remove(std::string_view key, Save when) {
    write(key, Json(), when);
}

void WFSettings::save() {
    storage_.write(*table_, kFileName);
}

void WFSettings::keepAside(std::string_view key) {
    storage_.keepAside(stored(key).json(), key);
}

void WFSettings::writeFlag(std::string_view key, bool value, Save when) {
    write(key, Json(value), when);
}

void WFSettings::writeNumber(std::string_view key, double value, Save when) {
    write(key, jsonNumber(value), when);
}

}  // namespace wfkit
