// Holds the shipped sprite sheets to the rules that the game takes for granted when it loads them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The suffix goes between a file's stem and its extension, and scale is the factor by which every
// measure of the scale 1 description is multiplied to get this resolution's own.
struct Resolution {
    const char* suffix;
    int scale;
};

constexpr Resolution kResolutions[] = {{"", 1}, {"-ipad", 2}, {"-ipadhd", 4}};
// The order matters to the pinned frames below, whose last four numbers are collected by walking
// this array.
constexpr const char* kSourceFields[] = {"sourceX", "sourceY", "sourceWidth", "sourceHeight"};
// The tallest sheet in the catalogue below, ScreenShop/CurrencyShop at 681, reaches exactly 681 *
// 4 = 2724 at the largest scale, so it has no room left to grow under this limit.
constexpr int kLargestValue = 2724;
/// The customers' many outfits need more room, up to the largest texture that phones commonly take.
constexpr int kLargestCharacterValue = 4096;

// Starts from the folder that SDL reports for the program, so the tests find the files whatever
// the working directory is. SDL allocates that string and the caller must free it, hence the
// deleter.
fs::path resources() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return fs::path(programFolder.get()) / "resources";
}

// Fails by throwing, which ends the calling test as a failure. The path goes into the message
// because a stream that did not open says nothing about which file was wanted.
json readJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return json::parse(file);
}

/// Every shipped sheet, the library's included, as its path without a suffix or an extension.
std::vector<std::string> allSheets() {
    // Only the scale 1 descriptions end in "-sheet.json"; a twin such as "Hud-sheet-ipad.json"
    // does not match, so each sheet is listed once. The result keeps the full folder and the
    // "-sheet" part, and callers append a suffix and ".json" or ".png" to it directly. Directory
    // order is unspecified, so no test may depend on it.
    std::vector<std::string> sheets;
    for (const auto& entry : fs::recursive_directory_iterator(resources())) {
        if (entry.path().string().ends_with("-sheet.json")) {
            sheets.push_back(fs::path(entry).replace_extension().string());
        }
    }
    // With an empty list the loops in the tests would run zero times and pass without having
    // checked a thing.
    if (sheets.empty()) throw std::runtime_error("no sheets under " + resources().string());
    return sheets;
}

// Takes the short name, unlike the paths from allSheets: "General/Tiles" with "-ipad" becomes
// assets/General/Tiles-sheet-ipad.json under the resources.
json gameDescription(const std::string& sheet, const std::string& suffix = "") {
    return readJson(resources() / "assets" / (sheet + "-sheet" + suffix + ".json"));
}

// The index counts from 1 and the array from 0, hence the subtraction. An unknown name throws, and
// so does an index of 0, which wraps round to a huge position. The result refers into the
// description, so the description has to outlive it or the frame has to be copied.
const json& frameNamed(const json& description, const std::string& name) {
    return description.at("sheet").at("frames").at(description.at("frameIndex").at(name).get<std::size_t>() - 1);
}

// Reads the place of the frame in the sheet, not its untrimmed size. A missing field throws.
SDL_Rect rectangleOf(const json& frame) {
    return {frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
}

// The first search must hit at position 0, so a name has to begin with a lowercase letter; an
// empty name finds nothing and is refused too. "bread_brown_top" passes, while "Header" and "2x"
// do not.
bool isFrameName(const std::string& name) {
    return name.find_first_of("abcdefghijklmnopqrstuvwxyz") == 0 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Whatever format the file has, the result has four bytes per pixel, in the order red, green,
// blue, alpha in memory on any machine. pixelsIn and showsAnything count on that layout. The
// surface as loaded is freed on return, and the caller owns the converted one.
Surface loadRgba(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// Copies the area row by row, because a surface may pad its rows and pitch can then exceed width *
// 4. The result has no padding: an area of 27 by 27 gives 27 * 27 * 4 = 2916 bytes. The image must
// come from loadRgba and the area must lie inside it, as rows are copied without a bounds check.
std::string pixelsIn(const SDL_Surface& image, const SDL_Rect& area) {
    std::string pixels;
    for (int y = area.y; y < area.y + area.h; ++y) {
        pixels.append(static_cast<const char*>(image.pixels) + y * image.pitch + area.x * 4,
                      static_cast<std::size_t>(area.w) * 4);
    }
    return pixels;
}

// Looks at every fourth byte from the fourth on, which is the alpha of each pixel. One pixel that
// is not fully transparent is enough, however faint, and an empty string shows nothing.
bool showsAnything(const std::string& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        if (rgba[alpha] != 0) return true;
    }
    return false;
}

// The map hands out the names in byte order, where digits come before the underscore and the
// underscore before lowercase letters. Both a gap and a repeated index break the count: with
// indexes 1, 2, 2 the third name is expected to hold 3.
TEST(Sheets, FramesAreNumberedInTheOrderOfTheirNames) {
    for (const std::string& sheet : allSheets()) {
        SCOPED_TRACE(sheet);
        const json description = readJson(sheet + ".json");
        std::size_t position = 0;
        for (const auto& [name, index] : description.at("frameIndex").get<std::map<std::string, std::size_t>>()) {
            EXPECT_TRUE(isFrameName(name)) << name;
            EXPECT_EQ(index, ++position) << name;
        }
        // After the loop, position is the number of names, so this rules out frames without a name
        // and names without a frame.
        EXPECT_EQ(description.at("sheet").at("frames").size(), position);
    }
}

// Only the scale 1 descriptions are read here. The test on twins holds the other resolutions to
// exact multiples of these rectangles and sheet sizes, so what is shown here carries over to them.
TEST(Sheets, RectanglesLieInsideTheSheetAndApart) {
    for (const std::string& sheet : allSheets()) {
        const json layout = readJson(sheet + ".json").at("sheet");
        std::vector<SDL_Rect> taken;
        for (const json& frame : layout.at("frames")) {
            SCOPED_TRACE(sheet + ' ' + frame.dump());
            const SDL_Rect place = rectangleOf(frame);
            // This has to be checked apart, because SDL_HasIntersection reports no overlap for an
            // empty rectangle and the check below would let it through.
            EXPECT_FALSE(SDL_RectEmpty(&place));
            // A frame may touch the edge: burger_pattern has 0 + 128 = 128 in a sheet 128 wide.
            // The left and top edges are covered by the test that refuses negative values.
            EXPECT_LE(place.x + place.w, layout.at("sheetContentWidth").get<int>());
            EXPECT_LE(place.y + place.h, layout.at("sheetContentHeight").get<int>());
            // Each frame is compared with those before it, so every pair is met once. It joins the
            // list only afterwards, or it would collide with itself. Frames that merely share an
            // edge do not intersect.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](auto& other) { return SDL_HasIntersection(&place, &other); }));
            taken.push_back(place);
        }
    }
}

TEST(Sheets, FramesAreAllTrimmedOrAllWholeAndHoldSmallWholeNumbers) {
    for (const std::string& sheet : allSheets()) {
        // The slash keeps the wider limit to the sheet named exactly Character, and away from one
        // whose name only ends that way. The limit is the same for every resolution, so the scale
        // 4 twin is the one that presses on it: 4096 allows a scale 1 side of 1024.
        const int largest = sheet.ends_with("/Character-sheet") ? kLargestCharacterValue : kLargestValue;
        for (const auto& [suffix, scale] : kResolutions) {
            const json layout = readJson(sheet + suffix + ".json").at("sheet");
            EXPECT_LE(std::max(layout.at("sheetContentWidth"), layout.at("sheetContentHeight")), largest) << sheet;
            const json& frames = layout.at("frames");
            for (const json& frame : frames) {
                SCOPED_TRACE(sheet + suffix + ' ' + frame.dump());
                // Every one of the four fields must be present or absent just as sourceX is in the
                // first frame. That rejects a sheet with both kinds of frame as well as a frame
                // with only some of the fields.
                for (const char* field : kSourceFields) EXPECT_EQ(frame.contains(field), frames[0].contains("sourceX"));
                // The parser stores only whole numbers without a minus sign as unsigned, so -1 and
                // 1.5 both fail here, before their size matters.
                for (const json& value : frame) EXPECT_TRUE(value.is_number_unsigned() && value <= largest);
            }
        }
    }
}

// Scales the scale 1 description and expects the twin to be equal to it, frame names and indexes
// included, then compares the untrimmed sizes separately with a tolerance. The lambda takes its
// description by value, so the caller's copy keeps those sizes. Erasing a field that is absent
// does nothing, so sheets of whole frames pass through unchanged.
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
            // Goes over the values by reference and so rewrites the frame in place. By now these
            // are x, y, width, height and, in trimmed frames, sourceX and sourceY: an x of 162
            // becomes 324 at scale 2.
            for (json& frame : layout["frames"]) {
                for (json& value : frame) value = value.get<int>() * scale;
            }
            const json twin = readJson(sheet + suffix + ".json");
            // An empty patch means that the two are equal. Comparing the patch rather than the
            // descriptions makes a failure print just the places that differ.
            EXPECT_EQ(json::diff(expected, withoutSourceSizes(twin)), json::array()) << sheet << suffix;
            // ... but it is still the same picture, so it is off by less than one base pixel.
            const json base = readJson(sheet + ".json");
            for (std::size_t n = 0; n < twin["sheet"]["frames"].size(); ++n) {
                for (const char* side : {"sourceWidth", "sourceHeight"}) {
                    const json& frame = base["sheet"]["frames"][n];
                    if (!frame.contains(side)) continue;
                    // For example, bt_breadtab_inactive is 35 wide untrimmed at scale 1 and 69 at
                    // scale 2: 35 * 2 = 70 is off by 1, within the 2 allowed.
                    EXPECT_LE(std::abs(twin["sheet"]["frames"][n][side].get<int>() - frame[side].get<int>() * scale),
                              scale)
                        << sheet << suffix << ' ' << n;
                }
            }
        }
    }
}

TEST(Sheets, EveryImageFitsItsDescriptionAndShowsSomethingInEveryFrame) {
    for (const std::string& sheet : allSheets()) {
        for (const auto& [suffix, scale] : kResolutions) {
            SCOPED_TRACE(sheet + suffix);
            const json layout = readJson(sheet + suffix + ".json").at("sheet");
            const Surface image = loadRgba(sheet + suffix + ".png");
            // These two assertions end the test instead of letting it go on, because the frames'
            // rectangles are about to be used to read pixels, and they are only meaningful in an
            // image of the described size.
            ASSERT_EQ(image->w, layout.at("sheetContentWidth").get<int>());
            ASSERT_EQ(image->h, layout.at("sheetContentHeight").get<int>());
            for (const json& frame : layout.at("frames")) {
                EXPECT_TRUE(showsAnything(pixelsIn(*image, rectangleOf(frame)))) << frame;
            }
        }
    }
}

// Uses the pixels themselves as the key of a map, so a second frame with the same picture finds
// its key taken. Where a trimmed frame sits in its untrimmed size is not part of the key: two
// frames that differ only in sourceX or sourceY still count as repeats.
TEST(Sheets, NoTwoFramesOfASheetAreTheSamePicture) {
    for (const std::string& sheet : allSheets()) {
        const json description = readJson(sheet + ".json");
        const Surface image = loadRgba(sheet + ".png");
        std::map<std::string, std::string> namesByPicture;
        for (const auto& [name, index] : description.at("frameIndex").items()) {
            const SDL_Rect place = rectangleOf(frameNamed(description, name));
            // The width is put in front because the bytes alone do not tell the shape: plain areas
            // of 2 by 8 and 4 by 4 pixels of one colour both give the same 64 bytes. When the key
            // is taken, emplace keeps the older entry, which lets the message name both frames.
            const auto [first, isNew] = namesByPicture.emplace(std::to_string(place.w) + pixelsIn(*image, place), name);
            EXPECT_TRUE(isNew) << sheet << ": " << name << " repeats " << first->second;
        }
    }
}

// Compares each sheet's size, number of frames and kind of frames with a fixed catalogue, so
// repacking a sheet to another size means changing its entry here. ScreenGame/Character is not in
// the catalogue; its frames are checked by name further down.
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
    // Each piece of decor has a sheet of its own with a single frame, and the frame's name is also
    // part of the sheet's: "floor16" lives in ScreenGame/Themefloor16. Only the names that begin
    // with "object_" are expected to be trimmed.
    const auto addDecor = [&](const std::string& frame, int width, int height) {
        catalogue.push_back({"ScreenGame/Theme" + frame, width, height, 1, frame.starts_with("object_")});
        EXPECT_TRUE(gameDescription(catalogue.back().sheet).at("frameIndex").contains(frame)) << frame;
    };
    for (int number = 1; number <= 16; ++number) addDecor(fmt::format("floor{:02}", number), 170, 144);
    for (int number = 1; number <= 14; ++number) addDecor(fmt::format("wall{:02}", number), 164, 138);
    addDecor("object_balloons", 106, 112);
    // The colours are taken as std::string because two plain character arrays cannot be joined
    // with a plus sign.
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
        // The first frame can speak for the whole sheet, since another test requires all frames of
        // a sheet to agree on this.
        EXPECT_EQ(layout.at("frames").at(0).contains("sourceX"), expected.trimmed);
    }
}

/// "stem01" to "stem05" is numbered("stem", 1, 5, "{:02}").
std::vector<std::string> numbered(const std::string& stem, int first, int last, const char* number = "{}",
                                  const std::string& tail = "") {
    std::vector<std::string> names;
    // Both ends are included, and a first above last gives an empty list. The format is an
    // argument rather than a literal, so fmt must be told to check it at run time. With the tail
    // "_notpressed", "bt_coinpack" from 1 to 4 with "{:02}" runs from "bt_coinpack01_notpressed"
    // to "bt_coinpack04_notpressed".
    for (int n = first; n <= last; ++n) names.push_back(stem + fmt::format(fmt::runtime(number), n) + tail);
    return names;
}

// Appends the parts as they come, without sorting or removing repeats, so the order in which a
// caller writes them is the order that gets compared.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> names;
    for (const auto& part : parts) names.insert(names.end(), part.begin(), part.end());
    return names;
}

// Puts each name in the slot given by its index less one. An index outside 1 to the number of
// names throws, and a repeated index leaves some slot empty, so the result cannot match a list of
// real names.
std::vector<std::string> namesInIndexOrder(const json& description) {
    std::vector<std::string> names(description.at("frameIndex").size());
    for (const auto& [name, index] : description.at("frameIndex").items())
        names.at(index.get<std::size_t>() - 1) = name;
    return names;
}

// Demands the exact list in index order, so a frame that is added, dropped or renamed must be
// changed here too. The index follows the sorted names, which is why both helpers list their
// endings alphabetically.
TEST(Sheets, EachSheetHoldsTheFramesThatTheGameAsksItFor) {
    const auto pair = [](const std::string& stem) { return std::vector{stem + "_notpressed", stem + "_pressed"}; };
    const auto states = [](const std::string& stem) {
        return std::vector{stem + "_inactive", stem + "_notpressed", stem + "_pressed"};
    };
    // Six words with four looks each, after the two names here, make the 26 frames that the
    // catalogue gives for ScreenTab/Boosts. The nested loops yield sorted names because the words
    // and the looks are both written in alphabetical order.
    std::vector<std::string> boosts = {"boost_campaign_locked", "header"};
    for (const char* word : {"campaign", "clients", "drink", "media", "profit", "restock"}) {
        for (const char* look : {"_description", "_equipped", "_locked", "_normal"}) {
            boosts.push_back(std::string("icon_boost") + word + look);
        }
    }
    std::vector<std::string> tiles;
    for (const char* box : {"box1_", "box2_"}) {
        for (const char* piece : {"border_bot", "border_left", "border_right", "border_top", "corner_botleft",
                                  "corner_botright", "corner_topleft", "corner_topright"}) {
            tiles.push_back(std::string(box) + piece);
        }
    }
    tiles.push_back("table");

    // Keep every list in byte order, which can surprise: "bt_styleballoon2_pressed" comes before
    // "bt_styleballoon_notpressed", because the digit 2 sorts ahead of the underscore.
    const std::map<std::string, std::vector<std::string>> sheets = {
        {"General/Background", {"burger_pattern"}},
        {"General/General", joined({pair("bt_back"),
                                    pair("bt_check"),
                                    pair("bt_close"),
                                    pair("bt_fb"),
                                    pair("bt_menu"),
                                    pair("bt_play"),
                                    pair("bt_replay"),
                                    pair("bt_restore"),
                                    pair("bt_smallgreen"),
                                    pair("bt_smallred"),
                                    {"header"}})},
        {"General/Tiles", tiles},
        {"ScreenGame/Counter", {"bottom_balcony", "glass"}},
        {"ScreenGame/Game",
         joined({{"bread_australian_bot", "bread_australian_top", "bread_brown_bot", "bread_brown_top",
                  "bread_kaiser_bot", "bread_kaiser_top", "bread_parmesan_bot", "bread_parmesan_top",
                  "bread_sesame_bot", "bread_sesame_top", "bread_traditional_bot", "bread_traditional_top"},
                 pair("bt_garbage"),
                 pair("bt_restock"),
                 {"burger_chicken_done",
                  "burger_chicken_raw",
                  "burger_cow_done",
                  "burger_cow_raw",
                  "burger_crispy_done",
                  "burger_crispy_raw",
                  "burger_fish_burnt",
                  "burger_fish_done",
                  "burger_fish_raw",
                  "burger_premium_done",
                  "burger_premium_raw",
                  "burger_round_burnt",
                  "burger_sausage_burnt",
                  "burger_sausage_done",
                  "burger_sausage_raw",
                  "burger_square_burnt",
                  "chips",
                  "coin",
                  "diamond",
                  "extra_bacon",
                  "extra_cheese",
                  "extra_lettuce",
                  "extra_onion",
                  "extra_pickles",
                  "extra_tomato",
                  "order_balloon2"},
                 numbered("plate", 1, 3, "{:02}"),
                 {"plate_adjuster", "plate_lightburnt", "plate_lightdone", "plate_lightoff", "plate_lightraw",
                  "restockbar_back", "restockbar_bar", "restockbar_full", "sides_chips", "sides_cup", "sides_juice",
                  "sides_lightoff", "sides_lighton", "sides_soda", "tray", "tray_mark"}})},
        {"ScreenGame/Hud", joined({states("bt_breadtab"),
                                   states("bt_burgertab"),
                                   states("bt_extratab"),
                                   pair("bt_pause"),
                                   states("bt_sides"),
                                   {"exclamationpoint", "holder_coin", "holder_coinoff", "holder_diamond",
                                    "holder_diamondoff", "holder_time"}})},
        {"ScreenGame/ProductTray", {"tray_gray"}},
        {"ScreenGame/SidesTray", {"sides_holder"}},
        {"ScreenHome/Home", joined({pair("bt_live"),
                                    pair("bt_moregames"),
                                    pair("bt_options"),
                                    pair("bt_play"),
                                    {"game_title", "napkins", "table_cloth"}})},
        {"ScreenShop/CurrencyShop", joined({pair("bt_buywmoney"),
                                            numbered("bt_coinpack", 1, 4, "{:02}", "_notpressed"),
                                            numbered("bt_hcpack", 1, 4, "{:02}", "_notpressed"),
                                            states("bt_watchvideo"),
                                            {"title_coins", "title_diamonds"}})},
        {"ScreenTab/Boosts", boosts},
        {"ScreenTab/CustomizationTab", joined({pair("bt_balloonprice"),
                                               pair("bt_styleballoon2"),
                                               pair("bt_styleballoon"),
                                               {"icon_bought", "icon_buy", "icon_changecolor", "icon_changeobject"}})},
        {"ScreenTab/Tab", joined({{"box_profit", "box_sales", "box_satisfaction"},
                                  pair("bt_arrow"),
                                  pair("bt_blue"),
                                  pair("bt_green"),
                                  pair("bt_home"),
                                  pair("bt_noads"),
                                  pair("bt_red"),
                                  pair("bt_share"),
                                  pair("bt_tabstatus"),
                                  pair("bt_tabstyle"),
                                  pair("bt_tabupgrades"),
                                  {"doubleprofit", "holder_day", "icon_notification", "label_level", "label_levelupbox",
                                   "medal_bronze01", "medal_bronze02", "medal_gold01", "medal_gold02", "medal_silver01",
                                   "medal_silver02", "xpbar_bar", "xpbar_barbg", "xpbar_barfg", "xpbar_fill"}})},
        {"ScreenTab/Tutorial", {"balloon_arrow", "balloon_text"}},
        {"ScreenTab/Upgrades",
         joined({pair("bt_itemslot"),
                 pair("bt_pricecoin"),
                 pair("bt_pricediamond"),
                 pair("bt_smallgreen"),
                 {"icon_fasterbread", "icon_fasterburger", "icon_fasterextra", "icon_fasterplate", "icon_fasterside",
                  "icon_fastertrays", "icon_morebreads", "icon_moreburgers", "icon_moreextras", "icon_moreplates",
                  "icon_moresides", "icon_moretraypiles", "icon_moretrays", "icon_moreworktime"},
                 numbered("icon_newbread", 1, 5, "{:02}"),
                 numbered("icon_newburger", 1, 6, "{:02}"),
                 numbered("icon_newextra", 1, 5, "{:02}"),
                 numbered("icon_newside", 1, 5, "{:02}"),
                 {"item_category_bread", "item_category_burger", "item_category_extra", "item_category_plate",
                  "item_category_sides", "item_category_time", "item_category_tray", "item_cell", "item_leveloff",
                  "item_levelon", "itemslot_claim", "itemslot_timer", "itemslot_timerbg", "label_balloon_pointed",
                  "label_balloon_pointless"}})},
    };
    for (const auto& [sheet, names] : sheets) {
        EXPECT_EQ(namesInIndexOrder(gameDescription(sheet)), names) << sheet;
    }
}

// Asks only that each wanted name is present. The list is therefore free to follow its own order,
// and further frames in the sheet do not fail the test.
TEST(Sheets, TheCustomersSheetHasEveryPartOfEveryLook) {
    // The names are looked up letter for letter, so odd spellings such as "bloggeworman_" must
    // match the sheet. Padding differs as well: "new_man_" counts from 01, while "student_man_"
    // counts from a bare 1.
    std::vector<std::string> wanted = joined({
        numbered("hair_man_back", 1, 4, "{:02}"),
        numbered("hair_woman_back", 1, 5, "{:02}"),
        {"body_man", "body_woman"},
        numbered("student_man_", 1, 3),
        numbered("student_woman_", 1, 3),
        numbered("new_man_", 1, 28, "{:02}"),
        numbered("normal_man_", 1, 3),
        numbered("new_woman_", 1, 27, "{:02}"),
        numbered("normal_woman_", 1, 3),
        numbered("business_man_", 1, 3),
        numbered("business_woman_", 1, 3),
        {"man_doctor", "man_police", "woman_doctor", "woman_police", "princess"},
        numbered("bloggerman_", 1, 3),
        numbered("bloggeworman_", 1, 3),
        numbered("mafiaman_", 1, 3),
        numbered("mafiawoman_", 1, 3),
        numbered("head", 1, 4),
        numbered("hair_man_top", 1, 7, "{:02}"),
        numbered("hair_woman_top", 1, 6, "{:02}"),
        numbered("glasses", 1, 4),
        numbered("nose", 1, 5),
        {"eyes_black", "eyes_blue", "eyes_brown", "eyes_green", "eyes_happy", "eyes_impatient"},
        numbered("mouth_man1_", 1, 4),
        numbered("mouth_man2_", 1, 4),
        numbered("mouth_woman1_", 1, 4),
        numbered("mouth_woman2_", 1, 4),
        numbered("mafia_hat", 1, 3),
    });
    // Gives twelve names, from "eyebrow1_1" to "eyebrow4_3".
    for (int set = 1; set <= 4; ++set) {
        for (const std::string& name : numbered(fmt::format("eyebrow{}_", set), 1, 3)) wanted.push_back(name);
    }
    const json description = gameDescription("ScreenGame/Character");
    for (const std::string& name : wanted) EXPECT_TRUE(description.at("frameIndex").contains(name)) << name;
}

// Builds one list of files with their expected sizes, then loads each and looks at its colours. A
// width of 0 stands for no expected size; the entries in the first list get theirs from the scale
// 1 image.
TEST(Images, EveryPictureLoadedByItsFileNameIsThereAtItsSizes) {
    struct Picture {
        std::string path;
        int width, height;
        bool isMask = false;
    };
    std::vector<Picture> pictures = {
        {"assets/General/bg_shadow.png", 0, 0},
        {"assets/ScreenGame/tray_mask.png", 0, 0, true},
        {"assets/ScreenGame/sides_holder_mask.png", 0, 0, true},
        {"assets/ScreenGame/mask_restock_bar.png", 0, 0, true},
        {"assets/ScreenTab/statusmask.png", 0, 0, true},
        {"assets/ScreenTab/xpbar_fillmask.png", 0, 0, true},
        {"wfkit/WFAssets/WFClose_button.png", 0, 0},
        {"wfkit/WFAssets/WFMoreGames_notice.png", 0, 0},
    };
    std::vector<Picture> atEveryScale;
    for (const Picture& picture : pictures) {
        const Surface base = loadRgba((resources() / picture.path).string());
        for (const auto& [suffix, scale] : kResolutions) {
            fs::path path = picture.path;
            // The suffix goes before the extension, so "bg_shadow.png" becomes
            // "bg_shadow-ipad.png", which must then be twice as wide and as high as the scale 1
            // image.
            path.replace_filename(path.stem().string() + suffix + ".png");
            atEveryScale.push_back({path.string(), base->w * scale, base->h * scale, picture.isMask});
        }
    }
    // The launch pictures stand upright, for a screen turned either way.
    atEveryScale.push_back({"Default~iphone.png", 320, 480});
    for (const char* name : {"Default.png", "Default@2x~iphone.png"}) atEveryScale.push_back({name, 640, 960});
    atEveryScale.push_back({"Default-568h@2x.png", 640, 1136});
    for (const char* name : {"Default~ipad.png", "Default-Portrait~ipad.png"}) atEveryScale.push_back({name, 720, 960});
    for (const char* name : {"Default@2x~ipad.png", "Default-Portrait@2x~ipad.png"}) {
        atEveryScale.push_back({name, 1440, 1920});
    }
    // These two lie on their side: their width and height are those of the portrait pictures
    // swapped.
    atEveryScale.push_back({"Default-Landscape~ipad.png", 960, 720});
    atEveryScale.push_back({"Default-Landscape@2x~ipad.png", 1920, 1440});
    atEveryScale.push_back({"icon.png", 0, 0});

    for (const Picture& picture : atEveryScale) {
        SCOPED_TRACE(picture.path);
        const Surface image = loadRgba((resources() / picture.path).string());
        if (picture.width) {
            EXPECT_EQ(image->w, picture.width);
            EXPECT_EQ(image->h, picture.height);
        }
        const std::string pixels = pixelsIn(*image, {0, 0, image->w, image->h});
        // A picture has more than one colour; a mask is opaque grey, white where it shows and black around it.
        std::map<std::uint32_t, int> colours;
        // Three different colours settle the check for an ordinary picture, so reading stops
        // there. A mask is read to its end, because the checks below must hold for all of its
        // colours.
        for (std::size_t at = 0; at < pixels.size() && (picture.isMask || colours.size() < 3); at += 4) {
            std::uint32_t colour;
            // Copying the bytes keeps their order in memory, so the four bytes examined below are
            // still red, green, blue and alpha.
            std::memcpy(&colour, pixels.data() + at, 4);
            ++colours[colour];
        }
        // At least three different values are needed, and alpha counts as part of the value. A
        // mask thus needs some grey besides its black and its white.
        EXPECT_GT(colours.size(), 2U);
        if (!picture.isMask) continue;
        for (const auto& [colour, count] : colours) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&colour);
            EXPECT_TRUE(bytes[0] == bytes[1] && bytes[1] == bytes[2] && bytes[3] == 255) << std::hex << colour;
        }
        // On a little-endian machine the bytes 0, 0, 0, 255 of opaque black read as 0xff000000;
        // opaque white is the same in either byte order.
        EXPECT_TRUE(colours.contains(0xffffffff) && colours.contains(0xff000000));
    }
}

// Each emitter's configName must repeat its file name, and its texture is looked up in the same
// folder as the description. The texture must load and must not be wholly transparent.
TEST(Images, EveryEmitterHasItsTexture) {
    for (const char* name : {"EmitterBurnt", "EmitterDone", "EmitterFry", "EmitterSparkle"}) {
        const fs::path folder = resources() / "assets" / "Particles";
        const json emitter = readJson(folder / (std::string(name) + ".json"));
        EXPECT_EQ(emitter.at("configName"), name);
        const Surface texture = loadRgba((folder / emitter.at("textureFileName").get<std::string>()).string());
        EXPECT_TRUE(showsAnything(pixelsIn(*texture, {0, 0, texture->w, texture->h}))) << name;
    }
}

// Fixes the exact numbers of a few frames at several scales, so a repacking that moves one of them
// fails here even if the sheet is still consistent in itself.
TEST(Sheets, PinnedFramesKeepTheirPlacesAndSizes) {
    struct Pin {
        const char *sheet, *suffix, *frame;
        std::vector<int> numbers;
    };
    // The numbers are x, y, width and height, followed in trimmed frames by sourceX, sourceY,
    // sourceWidth and sourceHeight. The tray in ScreenGame/Game is whole and has four; holder_time
    // in ScreenGame/Hud is trimmed and has eight.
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
        // The frame is copied on purpose: the description is a temporary that is gone at the end
        // of this statement, and a reference into it would dangle.
        const json frame = frameNamed(gameDescription(pin.sheet, pin.suffix), pin.frame);
        const SDL_Rect place = rectangleOf(frame);
        std::vector<int> numbers = {place.x, place.y, place.w, place.h};
        for (const char* field : kSourceFields) {
            if (frame.contains(field)) numbers.push_back(frame[field]);
        }
        // Comparing whole vectors also compares their lengths, so a frame that changes from
        // trimmed to whole, or back, fails even when its place stays the same.
        EXPECT_EQ(numbers, pin.numbers) << pin.frame << pin.suffix;
    }
}

}  // namespace
