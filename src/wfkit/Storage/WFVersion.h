/// Brings the saved data up to the version that the running build expects, one saved step at a time, and reports each
/// build once as an install or an update.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wfkit/Storage/WFVersionConfig.h"

namespace engine {
class Log;
}

namespace wfkit {

inline constexpr std::string_view kWFVersionNumber = "WFVersionNumber";

class WFVersion {
public:
    using SendEventHit =
        std::function<void(const std::string& category, const std::string& action, const std::string& label)>;

    WFVersion(SavedData data, engine::Log& log, WFVersionConfig config)
        : data_(data), log_(log), config_(std::move(config)) {}

    /// True when the saved data already had a version. `buildVersion` is absent without build settings.
    bool init(const std::optional<std::string>& buildVersion, const SendEventHit& sendEventHit);
    /// The saved data must have a version.
    void forwardToVersion(int targetVersion);

private:
    std::optional<int> savedVersion() const;
    void setVersion(int version);
    /// A version without a fixture needs no work.
    bool loadFixture(int version);
    void reportBuild(const std::string& buildVersion, bool wasVersioned, const SendEventHit& sendEventHit);

    SavedData data_;
    engine::Log& log_;
    WFVersionConfig config_;
};

}  // namespace wfkit
