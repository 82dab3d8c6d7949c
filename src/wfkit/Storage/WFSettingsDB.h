/// Settings kept as texts in the table "settings" of the library's database, for a game that prefers rows to
/// `WFSettings`. Only the keys of the configuration exist.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace wfkit {

class WFDB;

class WFSettingsDB {
public:
    struct Setting {
        std::string key;
        std::string defaultValue;
    };

    /// Adds the settings that have no row yet. With `debug`, saving an unknown key prints an error.
    WFSettingsDB(WFDB& database, engine::Log& log, const std::vector<Setting>& configWFSettings, bool debug);

    void save(std::string_view key, std::string_view value);
    /// Prints an error for an unknown key.
    std::optional<std::string> load(std::string_view key);

private:
    WFDB& database_;
    engine::Log& log_;
    bool debug_;
};

}  // namespace wfkit
