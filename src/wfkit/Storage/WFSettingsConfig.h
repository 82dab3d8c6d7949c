/// The defaults of the settings store.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace wfkit {

struct WFSettingsConfig {
    /// Read for a key that has neither a stored value nor a caller's default. They are never written.
    std::map<std::string, std::variant<bool, double, std::string>> defaults;
};

}  // namespace wfkit
