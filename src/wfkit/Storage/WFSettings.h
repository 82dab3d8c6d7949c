/// The store of small saved values: flags, counters and whole records. It lives in memory and is saved whole, as
/// "WFSettingsFile.json", on every write and when the application is left.
///
///     if (settings.read("kWFBgmEnabled", true)) play();
///     const int day = settings.read("GameState")["currentDay"].integer(1);
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/EventDispatcher.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Storage/StorageBackend.h"
#include "wfkit/Storage/WFSettingsConfig.h"

namespace wfkit {

class WFTableToDisk;

class WFSettings {
public:
    static constexpr std::string_view kFileName = "WFSettingsFile.json";

    /// Throws `StorageError` when the saved settings cannot be read.
    WFSettings(WFTableToDisk& storage, engine::EventDispatcher& events, const WFSettingsConfig& config = {});
    ~WFSettings();

    /// The stored value, else the configured default, else nothing. Good until that key is written again.
    JsonView read(std::string_view key) const;
    /// The stored value when it has this type, else `fallback`.
    bool read(std::string_view key, bool fallback) const { return stored(key).boolean(fallback); }
    int read(std::string_view key, int fallback) const { return stored(key).integer(fallback); }
    double read(std::string_view key, double fallback) const { return stored(key).number(fallback); }
    std::string read(std::string_view key, const char* fallback) const { return stored(key).text(fallback); }

    /// A null value removes the key.
    void write(std::string_view key, engine::Json value, Save when = Save::kNow);
    /// Flags and numbers need no JSON header.
    template <class Scalar>
    requires std::is_arithmetic_v<Scalar>
    void write(std::string_view key, Scalar value, Save when = Save::kNow) {
        if constexpr (std::is_same_v<Scalar, bool>) {
            writeFlag(key, value, when);
        } else {
            writeNumber(key, static_cast<double>(value), when);
        }
    }
    void remove(std::string_view key, Save when = Save::kNow);
    void save();
    /// For an owner that is about to replace a saved value which makes no sense to it.
    void keepAside(std::string_view key);

    /// The table itself. A change made through it goes out with the next save.
    engine::Json& get() { return *table_; }

private:
    JsonView stored(std::string_view key) const { return JsonView(*table_)[key]; }
    void writeFlag(std::string_view key, bool value, Save when);
    void writeNumber(std::string_view key, double value, Save when);

    WFTableToDisk& storage_;
    std::unique_ptr<engine::Json> table_;
    std::unique_ptr<engine::Json> defaults_;
    engine::Subscription leaving_;
};

}  // namespace wfkit
