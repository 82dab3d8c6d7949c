/*
 * At the start, data that has a version is taken forward one fixture at a time, and data without
 * one is set up directly at the configured version, with no fixture run. The version is saved
 * after the work that leads to it, so work that was cut short runs again. The build is compared
 * last, with a logged text that is separate from the version number.
 */
#include "wfkit/Storage/WFVersion.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "wfkit/Storage/WFSettings.h"

namespace wfkit {
namespace {

constexpr std::string_view kLoggedVersion = "kLoggedVersion";

}  // namespace

bool WFVersion::init(const std::optional<std::string>& buildVersion, const SendEventHit& sendEventHit) {
    // Read before the branches below, since `setVersion` would make new data look like old.
    const bool wasVersioned = savedVersion().has_value();
    if (wasVersioned) {
        forwardToVersion(config_.version);
    } else {
        for (const auto& setUp : config_.initialSetup) setUp(data_);
        setVersion(config_.version);
    }
    reportBuild(buildVersion.value_or("Unknown"), wasVersioned, sendEventHit);
    return wasVersioned;
}

void WFVersion::forwardToVersion(int targetVersion) {
    const std::optional<int> saved = savedVersion();
    engine::require(saved.has_value(), "ERROR : WFVersion : forwardToVersion - the saved data has no version");
    // Only a warning: the loop below then does not run, and the newer number stays saved.
    if (targetVersion < *saved) {
        log_.print("WARNING : WFVersion : forwardToVersion - update version is older that current version!");
    }
    // From 3 to 5 it runs fixtures 4 and 5. If 5 fails, 4 stays saved and the next call begins
    // with 5.
    for (int current = *saved; current < targetVersion; ++current) {
        if (!loadFixture(current + 1)) {
            log_.print(fmt::format(
                "WARNING : WFVersion : forwardToVersion - failed when running fixture #{}! (current version: {})",
                current + 1, current));
            return;
        }
        setVersion(current + 1);
    }
}

std::optional<int> WFVersion::savedVersion() const {
    // Each step is a save, so a wildly negative version would keep the game from ever starting.
    const std::optional<int> version = data_.settings.read(kWFVersionNumber).integer();
    return version ? std::optional(std::max(*version, 0)) : std::nullopt;
}

void WFVersion::setVersion(int version) {
    data_.settings.write(kWFVersionNumber, version);
}

bool WFVersion::loadFixture(int version) {
    const auto fixture = config_.fixtures.find(version);
    return fixture == config_.fixtures.end() || fixture->second(data_);
}

void WFVersion::reportBuild(const std::string& buildVersion, bool wasVersioned, const SendEventHit& sendEventHit) {
    const std::optional<std::string> logged = data_.settings.read(kLoggedVersion).text();
    if (logged == buildVersion) return;
    // Data that has a version but no logged build counts as an update.
    sendEventHit("WF-General", !logged && !wasVersioned ? "Install" : "Update", buildVersion);
    data_.settings.write(kLoggedVersion, buildVersion);
}

}  // namespace wfkit
