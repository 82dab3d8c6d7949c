// Holds the shipped sprite sheets to the rules that the game takes for granted when it loads them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Resolution {
    const char* suffix;
    int scale;
};

constexpr Resolution kResolutions[] = {{"", 1}, {"-ipad", 2}, {"-ipadhd", 4}};
constexpr const char* kSourceFields[] = {"sourceX", "sourceY", "sourceWidth", "sourceHeight"};
constexpr int kLargestValue = 2724;
/// The customers' many outfits need more room, up to the largest texture that phones commonly take.
constexpr int kLargestCharacterValue = 4096;

fs::path resources() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return fs::path(programFolder.get()) / "resources";
}

json readJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return json::parse(file);
}

/// Every shipped sheet, the library's included, as its path without a suffix or an extension.
std::vector<std::string> allSheets() {
    std::vector<std::string> sheets;
    for (const auto& entry : fs::recursive_directory_iterator(resources())) {
        if (entry.path().string().ends_with("-sheet.json")) {
            sheets.push_back(fs::path(entry).replace_extension().string());
        }
    }
    if (sheets.empty()) throw std::runtime_error("no sheets under " + resources().string());
    return sheets;
}

json gameDescription(const std::string& sheet, const std::string& suffix = "") {
    return readJson(resources() / "assets" / (sheet + "-sheet" + suffix + ".json"));
}

const json& frameNamed(const json& description, const std::string& name) {
    return description.at("sheet").at("frames").at(description.at("frameIndex").at(name).get<std::size_t>() - 1);
}

SDL_Rect rectangleOf(const json& frame) {
    return {frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
}

bool isFrameName(const std::string& name) {
    return name.find_first_of("abcdefghijklmnopqrstuvwxyz") == 0 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface loadRgba(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

std::string pixelsIn(const SDL_Surface& image, const SDL_Rect& area) {
    std::string pixels;
    for (int y = area.y; y < area.y + area.h; ++y) {
        pixels.append(static_cast<const char*>(image.pixels) + y * image.pitch + area.x * 4,
                      static_cast<std::size_t>(area.w) * 4);
    }
    return pixels;
}

bool showsAnything(const std::string& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 0) return true;
    }
    return false;
}

TEST(Sheets, FramesAreNumberedInTheOrderOfTheirNames) {
    for (const std::string& sheet : allSheets()) {
        SCOPED_TRACE(sheet);
        const json description = readJson(sheet + ".json");
        std::size_t position = 0;
        for (const auto& [name, index] : description.at("frameIndex").get<std::map<std::string, std::size_t>>()) {
            EXPECT_TRUE(isFrameName(name)) << name;
            EXPECT_EQ(index, ++position) << name;
        }
        EXPECT_EQ(description.at("sheet").at("frames").size(), position);
    }
}

TEST(Sheets, RectanglesLieInsideTheSheetAndApart) {
    for (const std::string& sheet : allSheets()) {
        const json layout = readJson(sheet + ".json").at("sheet");
        std::vector<SDL_Rect> taken;
        for (const json& frame : layout.at("frames")) {
            SCOPED_TRACE(sheet + ' ' + frame.dump());
            const SDL_Rect place = rectangleOf(frame);
            EXPECT_FALSE(SDL_RectEmpty(&place));
            EXPECT_LE(place.x + place.w, layout.at("sheetContentWidth").get<int>());
            EXPECT_LE(place.y + place.h, layout.at("sheetContentHeight").get<int>());
            EXPECT_TRUE(std::ranges::none_of(taken, [&](auto& other) { return SDL_HasIntersection(&place, &other); }));
            taken.push_back(place);
        }
    }
}

TEST(Sheets, FramesAreAllTrimmedOrAllWholeAndHoldSmallWholeNumbers) {
    for (const std::string& sheet : allSheets()) {
        const int largest = sheet.ends_with("/Character-sheet") ? kLargestCharacterValue : kLargestValue;
        for (const auto& [suffix, scale] : kResolutions) {
            const json layout = readJson(sheet + suffix + ".json").at("sheet");
            EXPECT_LE(std::max(layout.at("sheetContentWidth"), layout.at("sheetContentHeight")), largest) << sheet;
            const json& frames = layout.at("frames");
            for (const json& frame : frames) {
                SCOPED_TRACE(sheet + suffix + ' ' + frame.dump());
                for (const char* field : kSourceFields) EXPECT_EQ(frame.contains(field), frames[0].contains("sourceX"));
                for (const json& value : frame) EXPECT_TRUE(value.is_number_unsigned() && value <= largest);
            }
        }
    }
}

TEST(Sheets, TwinsAreExactMultiplesOfTheBaseDescription) {
    // Each resolution rounds its untrimmed size on its own.
    const auto withoutSourceSizes = [](json description) {
        for (json& frame : description["sheet"]["frames"]) {
            frame.erase("sourceWidth");
            frame.erase("sourceHeight");
        }
        return description;
    };
    for (const std::string& sheet : allSheets()) {
        for (const auto& [suffix, scale] : kResolutions) {
            json expected = withoutSourceSizes(readJson(sheet + ".json"));
            json& layout = expected["sheet"];
            for (const char* side : {"sheetContentWidth", "sheetContentHeight"}) {
                layout[side] = layout[side].get<int>() * scale;
            }
            for (json& frame : layout["frames"]) {
                for (json& value : frame) value = value.get<int>() * scale;
            }
            const json twin = withoutSourceSizes(readJson(sheet + suffix + ".json"));
            EXPECT_EQ(json::diff(expected, twin), json::array()) << sheet << suffix;
        }
    }
}

TEST(Sheets, EveryImageFitsItsDescriptionAndShowsSomethingInEveryFrame) {
    for (const std::string& sheet : allSheets()) {
        for (const auto& [suffix, scale] : kResolutions) {
            SCOPED_TRACE(sheet + suffix);
            const json layout = readJson(sheet + suffix + ".json").at("sheet");
            const Surface image = loadRgba(sheet + suffix + ".png");
            ASSERT_EQ(image->w, layout.at("sheetContentWidth").get<int>());
            ASSERT_EQ(image->h, layout.at("sheetContentHeight").get<int>());
            for (const json& frame : layout.at("frames")) {
                EXPECT_TRUE(showsAnything(pixelsIn(*image, rectangleOf(frame)))) << frame;
            }
        }
    }
}

TEST(Sheets, NoTwoFramesOfASheetAreTheSamePicture) {
    for (const std::string& sheet : allSheets()) {
        const json description = readJson(sheet + ".json");
        const Surface image = loadRgba(sheet + ".png");
        std::map<std::string, std::string> namesByPicture;
        for (const auto& [name, index] : description.at("frameIndex").items()) {
            const SDL_Rect place = rectangleOf(frameNamed(description, name));
            const auto [first, isNew] = namesByPicture.emplace(std::to_string(place.w) + pixelsIn(*image, place), name);
            EXPECT_TRUE(isNew) << sheet << ": " << name << " repeats " << first->second;
        }
    }
}

TEST(Sheets, TheGameHasAllOfItsSheets) {
    struct Expected {
        std::string sheet;
        int width, height;
        std::size_t frames;
        bool trimmed;
    };
    std::vector<Expected> catalogue = {
        {"General/Background", 128, 128, 1, false},  {"General/General", 497, 99, 21, false},
        {"General/Tiles", 432, 214, 17, false},      {"ScreenGame/Counter", 334, 126, 2, false},
        {"ScreenGame/Game", 490, 256, 61, false},    {"ScreenGame/Hud", 252, 168, 20, true},
        {"ScreenGame/ProductTray", 66, 54, 1, true}, {"ScreenGame/SidesTray", 136, 34, 1, true},
        {"ScreenHome/Home", 442, 486, 11, false},    {"ScreenShop/CurrencyShop", 256, 681, 15, false},
        {"ScreenTab/Boosts", 512, 257, 26, false},   {"ScreenTab/CustomizationTab", 115, 128, 10, false},
        {"ScreenTab/Tab", 302, 497, 38, false},      {"ScreenTab/Tutorial", 340, 85, 2, false},
        {"ScreenTab/Upgrades", 492, 508, 58, false},
    };
    const auto addDecor = [&](const std::string& frame, int width, int height) {
        catalogue.push_back({"ScreenGame/Theme" + frame, width, height, 1, frame.starts_with("object_")});
        EXPECT_TRUE(gameDescription(catalogue.back().sheet).at("frameIndex").contains(frame)) << frame;
    };
    for (int number = 1; number <= 16; ++number) addDecor(fmt::format("floor{:02}", number), 170, 144);
    for (int number = 1; number <= 14; ++number) addDecor(fmt::format("wall{:02}", number), 164, 138);
    addDecor("object_balloons", 106, 112);
    for (const std::string colour : {"black", "darkaqua", "darkred"}) addDecor("object_lamp_" + colour, 116, 86);
    for (const std::string colour : {"pink", "purple"}) addDecor("object_plant_" + colour, 134, 122);
    for (const std::string colour : {"aqua", "blue", "red", "white"}) {
        addDecor("object_roundedpuff_" + colour, 78, 80);
        addDecor("object_squaredpuff_" + colour, 84, 76);
    }

    for (const Expected& expected : catalogue) {
        SCOPED_TRACE(expected.sheet);
        const json layout = gameDescription(expected.sheet).at("sheet");
        EXPECT_EQ(layout.at("sheetContentWidth"), expected.width);
        EXPECT_EQ(layout.at("sheetContentHeight"), expected.height);
        EXPECT_EQ(layout.at("frames").size(), expected.frames);
        EXPECT_EQ(layout.at("frames").at(0).contains("sourceX"), expected.trimmed);
    }
}

TEST(Sheets, PinnedFramesKeepTheirPlacesAndSizes) {
    struct Pin {
        const char *sheet, *suffix, *frame;
        std::vector<int> numbers;
    };
    const Pin pins[] = {
        {"General/Background", "", "burger_pattern", {0, 0, 128, 128}},
        {"General/Tiles", "", "table", {5, 5, 2, 160}},
        {"General/Tiles", "", "box1_border_top", {293, 5, 64, 64}},
        {"General/General", "", "bt_back_notpressed", {434, 71, 27, 27}},
        {"General/General", "", "header", {1, 1, 121, 53}},
        {"ScreenGame/Game", "", "tray", {198, 70, 114, 60}},
        {"ScreenGame/Game", "", "coin", {458, 156, 24, 22}},
        {"ScreenGame/Hud", "", "bt_breadtab_inactive", {162, 124, 36, 38, 0, 0, 35, 38}},
        {"ScreenGame/Hud", "-ipad", "bt_breadtab_inactive", {324, 248, 72, 76, 0, 0, 69, 75}},
        {"ScreenGame/Hud", "", "bt_pause_notpressed", {220, 66, 30, 30, 0, 0, 28, 29}},
        {"ScreenGame/Hud", "-ipadhd", "bt_pause_notpressed", {880, 264, 120, 120, 0, 0, 113, 114}},
        {"ScreenGame/Hud", "", "holder_time", {82, 92, 84, 28, 0, 0, 82, 28}},
        {"ScreenGame/ProductTray", "", "tray_gray", {2, 2, 62, 50, 0, 0, 61, 50}},
        {"ScreenGame/SidesTray", "", "sides_holder", {2, 2, 126, 30, 0, 0, 126, 29}},
        {"ScreenGame/Themefloor16", "", "floor16", {4, 4, 160, 136}},
        {"ScreenGame/Themewall07", "", "wall07", {2, 2, 160, 134}},
        {"ScreenGame/Themeobject_lamp_black", "", "object_lamp_black", {2, 2, 112, 82, 0, 0, 112, 98}},
        {"ScreenGame/Themeobject_squaredpuff_red", "", "object_squaredpuff_red", {2, 2, 78, 72, 6, 0, 85, 71}},
    };
    for (const Pin& pin : pins) {
        const json frame = frameNamed(gameDescription(pin.sheet, pin.suffix), pin.frame);
        const SDL_Rect place = rectangleOf(frame);
        std::vector<int> numbers = {place.x, place.y, place.w, place.h};
        for (const char* field : kSourceFields) {
            if (frame.contains(field)) numbers.push_back(frame[field]);
        }
        EXPECT_EQ(numbers, pin.numbers) << pin.frame << pin.suffix;
    }
}

}  // namespace
