/*
 * Reads a JSON file and splits it between the desktop and the game. The device section is laid
 * over the machine's own values and then erased, so the game gets only the other members, with
 * their file addresses resolved. The helpers throw what is wrong without naming the file; load
 * catches that and puts the path in front.
 */
#include "desktop/Settings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "desktop/Posix.h"
#include "engine/core/Error.h"

namespace desktop {
namespace {

using engine::Json;
using engine::require;

/// Far more than any settings file needs, and little enough that walking the settings cannot run out of stack.
constexpr int kMaximumDepth = 100;

Json readJson(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "re"), std::fclose);
    if (!file) throwSystemError("cannot be opened");
    // The parser itself does not recurse; only what is done with its result would.
    const auto limitDepth = [](int depth, Json::parse_event_t event, const Json&) {
        // The depth counts the levels already open, so the outermost bracket comes with 0. With a
        // limit of 100 the hundredth level still passes, with depth 99, and the next one throws.
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        require(!opens || depth < kMaximumDepth,
                fmt::format("it is nested too deeply (over {} levels)", kMaximumDepth));
        // False would drop the value from the result.
        return true;
    };
    try {
        return Json::parse(file.get(), limitDepth);
    } catch (const Json::exception& error) {
        // To the parser a failed read looks like an early end of the text, so the stream is asked
        // first; otherwise a disk error would pass for bad JSON.
        if (std::ferror(file.get())) throwSystemError("cannot be read");
        // What follows the library's own error number says where and why.
        const std::string_view text = error.what();
        // "[json.exception.parse_error.101] parse error" becomes " parse error", whose space
        // follows the colon. Without a bracket, npos + 1 wraps to 0 and the whole text stays.
        throw engine::Error(fmt::format("not JSON:{}", text.substr(text.find(']') + 1)));
    }
}

engine::Size readInches(const Json& value) {
    const auto isLength = [](const Json& side) { return side.is_number() && side.get<double>() > 0; };
    // The order matters: elements are looked at only in an array of two, and a side is converted
    // only once it is known to be a number.
    require(value.is_array() && value.size() == 2 && std::all_of(value.begin(), value.end(), isLength),
            "device.inches must be [width, height]");
    return {value[0].get<double>(), value[1].get<double>()};
}

void requireOneOf(std::string_view key, std::string_view value, std::initializer_list<std::string_view> allowed) {
    require(std::ranges::find(allowed, value) != allowed.end(),
            fmt::format("device.{} must be one of \"{}\"", key, fmt::join(allowed, "\", \"")));
}

void readDevice(const Json& section, Settings& settings) {
    require(section.is_object(), "device must be an object");
    engine::DeviceInfo& device = settings.device;
    // The pointers lead into `settings`, so a key in the file overwrites its field in place, and a
    // field that the file leaves out keeps its value.
    const std::map<std::string_view, std::string*> texts = {
        {"platformName", &device.platformName},
        {"platformVersion", &device.platformVersion},
        {"model", &device.model},
        {"environment", &device.environment},
        {"deviceId", &device.deviceId},
        {"language", &device.language},
        {"locale", &device.locale},
        {"storePageUrl", &settings.storePageUrl},
    };
    for (const auto& [key, value] : section.items()) {
        if (key == "inches") {
            device.inches = readInches(value);
            continue;
        }
        // An unknown key is refused rather than skipped, so a misspelt setting does not go
        // unnoticed.
        require(texts.contains(key), fmt::format("there is no setting device.{}", key));
        require(value.is_string(), fmt::format("device.{} must be a text", key));
        *texts.at(key) = value.get<std::string>();
    }
    // Checked after the loop, so that values which came from the machine are held to the same
    // lists.
    requireOneOf("platformName", device.platformName, {"Linux", "Android", "iPhone OS", "Win", "Mac OS X"});
    requireOneOf("environment", device.environment, {"device", "simulator"});
}

/// So that a settings file can name its neighbours wherever the game is started from.
void resolveFileAddresses(Json& value, const std::filesystem::path& folder) {
    constexpr std::string_view kScheme = "file:";
    if (value.is_object()) {
        for (Json& member : value) resolveFileAddresses(member, folder);
    } else if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with(kScheme)) {
        // In the folder /srv/game, "file:a.json" becomes "file:/srv/game/a.json". An absolute path
        // replaces the folder when joined, and so stays as it was.
        value = std::string(kScheme) + (folder / text->substr(kScheme.size())).string();
    }
}

}  // namespace

Settings Settings::load(const std::string& path, engine::DeviceInfo machine) {
    try {
        Settings settings{.device = std::move(machine)};
        settings.game = readJson(path);
        // Must come before the erase below, which throws for anything but an object or null.
        require(settings.game.is_object(), "it must hold a JSON object");
        // Asked first because the [] operator would add a missing member as null, which readDevice
        // refuses.
        if (settings.game.contains("device")) readDevice(settings.game["device"], settings);
        settings.game.erase("device");
        resolveFileAddresses(settings.game, std::filesystem::path(path).parent_path());
        return settings;
    } catch (const engine::Error& error) {
        throw engine::Error(fmt::format("settings file '{}': {}", path, error.what()));
    }
}

}  // namespace desktop
