/*
 * Makes version codes from the build settings or from saved data, keeping the text and converting
 * it to a number only for comparison.
 */
#include "wfkit/WFInteraction/VersionCode.h"

#include "wfkit/Core/Config.h"
#include "wfkit/Core/Format.h"

namespace wfkit {

VersionCode VersionCode::ofBuild(engine::Runtime& runtime) {
    const std::optional<WFBuildSettingsInfo> build = WFBuildSettingsInfo::read(runtime);
    return build && build->versionCode ? VersionCode{*build->versionCode} : VersionCode{};
}

std::optional<VersionCode> VersionCode::read(JsonView saved) {
    if (const auto text = saved.text()) return VersionCode{*text};
    if (const auto number = saved.number()) return VersionCode{numberToString(*number)};
    return std::nullopt;
}

double VersionCode::number() const {
    // A text that is no number counts as 0, and so comes before any positive code.
    return toNumber(text).value_or(0);
}

}  // namespace wfkit
