/*
 * Lets CLI11 fill the options, then checks what the library takes as plain text: the size of the
 * window and the URL. Help and version leave the parser as exceptions and come back as a reply in
 * otherwise default options. Wrong arguments leave as an engine::Error.
 */
#include "desktop/Options.h"

#include <charconv>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/io/Encoding.h"

namespace desktop {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

std::optional<double> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must fill the whole text: "640a" stops before its end and is refused. An overflow
    // is reported through the error.
    if (error != std::errc() || end != text.end() || side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

engine::Size parseWindow(std::string_view text) {
    // "1280x720" gives 1280 and 720. In "1280x720x2" the second part is "720x2", which parseSide
    // refuses.
    if (const auto cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw engine::Error(
        fmt::format("--window: '{}' is not WxH with sides from {} to {}", text, kShortestSide, kLongestSide));
}

}  // namespace

Options Options::parse(std::span<const char* const> arguments) {
    Options options;
    std::optional<std::string> window;
    CLI::App parser("Bunwick: grill, stack and serve.", "bunwick");
    parser.set_version_flag("--version", "Bunwick " BUNWICK_VERSION);
    parser.add_option("--window", window, "Size of the window (default 1136x640)")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--config", options.configFile, "Settings, as a JSON file")->type_name("FILE");
    parser.add_option("url", options.url, "A link to open the game with")->type_name("URL");
    // The exceptions for help and version are kinds of ParseError too, so their handlers must
    // stand before the general one.
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return {.reply = parser.help()};
    } catch (const CLI::CallForVersion&) {
        return {.reply = parser.version() + "\n"};
    } catch (const CLI::ParseError& error) {
        throw engine::Error(fmt::format("{} (see --help)", error.what()));
    }

    if (window) options.window = parseWindow(*window);
    // A bare word also lands in the positional url, hence a message that speaks of options as
    // well.
    if (options.url && !engine::Url::parse(*options.url)) {
        throw engine::Error(fmt::format("'{}' is neither an option nor a URL (see --help)", *options.url));
    }
    return options;
}

}  // namespace desktop
