/*
 * Derives the platform flags from the engine's device description. The platform name is put in
 * lower case first, and the comparisons with it rely on that.
 */
#include "wfkit/Core/WFDevices.h"

#include <charconv>
#include <cmath>

#include "engine/device/Device.h"
#include "wfkit/Core/WFString.h"

namespace wfkit {
namespace {

constexpr double kTabletDiagonalInches = 7;

// Reads up to the first character that is no digit: "12.4.1" gives 12. Without a digit, or with a
// number too large for an int, the result is 0.
int firstNumberIn(std::string_view text) {
    int number = 0;
    if (const auto start = text.find_first_of("0123456789"); start != text.npos) {
        std::from_chars(text.data() + start, text.data() + text.size(), number);
    }
    return number;
}

}  // namespace

Platform Platform::of(const engine::DeviceInfo& device) {
    const std::string name = WFString::lower(device.platformName);
    const bool android = name == "android";
    const bool iPad = device.model == "iPad" || device.model == "iPad Simulator";
    // An unknown size counts as one inch square, whose diagonal of about 1.4 keeps an Android
    // device from passing for a tablet.
    const engine::Size inches = device.inches.value_or(engine::Size{1, 1});
    return {.name = name,
            .android = android,
            .ios = name == "iphone os",
            .win = name == "win",
            .mac = name == "mac os x",
            .iPad = iPad,
            .kindle = device.model.starts_with("KF") || device.model == "Kindle Fire",
            .tablet = android ? std::hypot(inches.width, inches.height) >= kTabletDiagonalInches : iPad,
            .simulator = device.environment == "simulator",
            .majorVersion = firstNumberIn(device.platformVersion)};
}

}  // namespace wfkit
