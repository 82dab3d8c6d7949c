/// Reads the settings document into typed values. A key is a dotted path ("ads.url"); one that is absent leaves its
/// value as it is. Every error names the key and never the value, which may be a secret.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "wfkit/Core/Config.h"

namespace game {

class SettingsReader {
public:
    /// Null stands for an empty document.
    explicit SettingsReader(const engine::Json& settings);

    void read(std::string_view key, bool& value);
    void read(std::string_view key, double& value);
    void read(std::string_view key, std::string& value);
    void read(std::string_view key, std::optional<std::string>& value);
    /// One text for every store, or {"iOS", "android", "amazon"}.
    void read(std::string_view key, wfkit::PerStore<std::string>& value);

    template <class Enum, std::size_t N>
    void read(std::string_view key, Enum& value, const engine::EnumName<Enum> (&names)[N]) {
        std::vector<std::string_view> choices;
        for (const auto& entry : names) choices.push_back(entry.name);
        if (const auto index = readChoice(key, choices)) value = names[*index].value;
    }

    /// The keys of an object whose members the user names.
    std::vector<std::string> namesIn(std::string_view key);

    /// To be called last: a misspelt key must not pass for a default.
    void rejectUnknownKeys() const;

private:
    const engine::Json* find(std::string_view key);
    const engine::Json* take(std::string_view key);
    std::optional<std::size_t> readChoice(std::string_view key, const std::vector<std::string_view>& choices);
    void rejectUnknownKeysOf(const engine::Json& section, const std::string& prefix) const;

    const engine::Json& settings_;
    std::set<const engine::Json*> taken_;
    std::set<const engine::Json*> sections_;
};

}  // namespace game
