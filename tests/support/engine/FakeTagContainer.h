/// A tag container that answers from maps. It is used only when the configuration names a container for the store.
#pragma once

#include <map>

#include "engine/device/TagContainer.h"

namespace support {

// Keeps one map for each kind of value. A test fills the maps directly, and the push methods write
// into the same ones, so a pushed value is what the matching getter returns next. Tables have no
// push method and come from the test alone.
class FakeTagContainer final : public engine::TagContainer {
public:
    // `std::less<>` lets `find` look up a `string_view` without building a `std::string` first.
    template <class Value>
    using Values = std::map<std::string, Value, std::less<>>;

    bool loads = true;
    std::string requestedId;
    /// As JSON text.
    Values<std::string> tables;
    Values<std::string> strings;
    Values<double> numbers;
    Values<bool> booleans;

    bool init(const std::string& containerId) override {
        // Noted even when `loads` is false, so a test can check the id of a failed load.
        requestedId = containerId;
        return loads;
    }
    std::optional<std::string> getTable(std::string_view key) override { return find(tables, key); }
    std::optional<std::string> getString(std::string_view key) override { return find(strings, key); }
    std::optional<double> getNumber(std::string_view key) override { return find(numbers, key); }
    std::optional<bool> getBoolean(std::string_view key) override { return find(booleans, key); }
    void pushString(std::string_view key, const std::string& value) override { strings[std::string(key)] = value; }
    void pushNumber(std::string_view key, double value) override { numbers[std::string(key)] = value; }
    void pushBoolean(std::string_view key, bool value) override { booleans[std::string(key)] = value; }

private:
    template <class Value>
    static std::optional<Value> find(const Values<Value>& values, std::string_view key) {
        // Unlike `operator[]`, this adds no entry for a key that is missing; the caller gets
        // `nullopt`.
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace support
