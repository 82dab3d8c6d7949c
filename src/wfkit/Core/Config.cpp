/*
 * Reads the build's version and identity from a JSON resource. A missing file is passed over
 * silently, while one that holds no object is logged.
 */
#include "wfkit/Core/Config.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit {

std::optional<WFBuildSettingsInfo> WFBuildSettingsInfo::read(engine::Runtime& runtime) {
    constexpr std::string_view kFileName = "WFBuildSettings.json";
    if (!doesFileExist(runtime.files(), kFileName, engine::Directory::kResource)) return std::nullopt;

    const std::string content = runtime.files().read(kFileName, engine::Directory::kResource).value_or("");
    // Without exceptions, broken JSON gives a discarded value, which is no object and so ends in
    // the warning below.
    const auto record = engine::Json::parse(content, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) {
        runtime.log().print("WARNING : WFBuildSettingsInfo : read - WFBuildSettings.json is not a JSON object");
        return std::nullopt;
    }
    const auto text = [&](const char* key) -> std::optional<std::string> {
        const engine::Json* value = WFTable::find(record, key);
        // A version code may be written as 42 or "42"; a flag or a null counts as absent.
        if (value && (value->is_string() || value->is_number())) return toString(*value);
        return std::nullopt;
    };
    return WFBuildSettingsInfo{text("version"), text("versionCode"), text("bundleId"), text("appName")};
}

}  // namespace wfkit
