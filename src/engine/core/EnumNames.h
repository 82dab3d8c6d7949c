/// One table to and from the text under which an enumerator is stored or sent:
///
///     inline constexpr engine::EnumName<Store> kStoreNames[] = {{Store::kApple, "apple"}, {Store::kGoogle, "google"}};
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <class Enum, std::size_t N>
constexpr std::string_view nameOf(const EnumName<Enum> (&table)[N], Enum value) {
    for (const auto& entry : table) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <class Enum, std::size_t N>
constexpr std::optional<Enum> valueOf(const EnumName<Enum> (&table)[N], std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
