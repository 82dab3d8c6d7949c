#include "game/WFConfig/SettingsReader.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "wfkit/Core/WFString.h"

namespace game {

using engine::Json;

namespace {

void expect(bool holds, std::string_view key, std::string_view kind) {
    if (!holds) throw engine::Error(fmt::format("the setting \"{}\" must be {}", key, kind));
}

}  // namespace

SettingsReader::SettingsReader(const Json& settings) : settings_(settings) {
    engine::require(settings.is_object() || settings.is_null(), "the settings must be a JSON object");
}

void SettingsReader::read(std::string_view key, bool& value) {
    if (const Json* setting = take(key)) {
        expect(setting->is_boolean(), key, "true or false");
        value = setting->get<bool>();
    }
}

void SettingsReader::read(std::string_view key, double& value) {
    if (const Json* setting = take(key)) {
        expect(setting->is_number(), key, "a number");
        value = setting->get<double>();
    }
}

void SettingsReader::read(std::string_view key, std::string& value) {
    if (const Json* setting = take(key)) {
        expect(setting->is_string(), key, "a text");
        value = setting->get<std::string>();
    }
}

void SettingsReader::read(std::string_view key, std::optional<std::string>& value) {
    if (find(key)) read(key, value.emplace());
}

void SettingsReader::read(std::string_view key, wfkit::PerStore<std::string>& value) {
    const Json* setting = find(key);
    if (!setting) return;
    expect(setting->is_string() || setting->is_object(), key, "a text, or an object with one for each store");
    const auto keyFor = [&](std::string_view store) {
        return setting->is_string() ? std::string(key) : fmt::format("{}.{}", key, store);
    };
    read(keyFor("iOS"), value.iOS);
    read(keyFor("android"), value.android);
    read(keyFor("amazon"), value.amazon);
}

std::vector<std::string> SettingsReader::namesIn(std::string_view key) {
    const Json* section = find(key);
    if (!section) return {};
    expect(section->is_object(), key, "an object");
    sections_.insert(section);
    std::vector<std::string> names;
    for (const auto& member : section->items()) names.push_back(member.key());
    return names;
}

void SettingsReader::rejectUnknownKeys() const {
    rejectUnknownKeysOf(settings_, "");
}

const Json* SettingsReader::find(std::string_view key) {
    if (settings_.is_null()) return nullptr;
    const Json* current = &settings_;
    std::string walked;
    for (const std::string& name : wfkit::WFString::split(key, ".")) {
        expect(current->is_object(), walked, "an object");
        sections_.insert(current);
        const auto found = current->find(name);
        if (found == current->end()) return nullptr;
        current = &*found;
        walked += walked.empty() ? name : "." + name;
    }
    return current;
}

const Json* SettingsReader::take(std::string_view key) {
    const Json* setting = find(key);
    if (setting) taken_.insert(setting);
    return setting;
}

std::optional<std::size_t> SettingsReader::readChoice(std::string_view key,
                                                      const std::vector<std::string_view>& choices) {
    const Json* setting = take(key);
    if (!setting) return std::nullopt;
    const auto found = setting->is_string() ? std::ranges::find(choices, setting->get<std::string>()) : choices.end();
    expect(found != choices.end(), key, fmt::format("one of \"{}\"", fmt::join(choices, "\", \"")));
    return found - choices.begin();
}

void SettingsReader::rejectUnknownKeysOf(const Json& section, const std::string& prefix) const {
    for (const auto& [name, value] : section.items()) {
        if (taken_.contains(&value)) continue;
        if (!sections_.contains(&value)) throw engine::Error(fmt::format("unknown setting \"{}{}\"", prefix, name));
        rejectUnknownKeysOf(value, prefix + name + ".");
    }
}

}  // namespace game
