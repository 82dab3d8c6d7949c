/*
 * Plays one game to a known state, derives spoiled copies of its saves, and lets a caller try them
 * one at a time on a fresh game. The constructor notes a number for each table that holds
 * progress, then turns the rows and database files left behind into cases. inflict writes the
 * sound databases to a new device, puts one damage in place, starts the game and compares the same
 * numbers. The numbers and the databases must therefore describe the same moment of the same game.
 */
#include "support/endurance/SaveDamage.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/Constants.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/RealWorldClocksManager.h"
#include "game/Managers/Upgradables.h"
#include "support/endurance/Scenarios.h"
#include "support/game/MenuPlayer.h"
#include "support/wfkit/SavedFiles.h"
#include "wfkit/Economy/WFCredits.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Store/WFProducts.h"

namespace support {

using engine::Json;

namespace {

constexpr const char* kOtherTypes[] = {"null", "true", "7", R"("seven")", "[]", "[7]", "{}", R"({"seven":7})"};
constexpr const char* kWildNumbers[] = {"-1", "0", "0.5", "2147483647", "-2147483648", "1e15", "1e300", "-1e300"};
/// As they stand in the text, where no encoder would write them.
constexpr const char* kUnreadableValues[] = {"1e999", "NaN", "-Infinity", "\"Bo\xff\xc3\"", R"("\ud800")"};
constexpr std::size_t kSector = 512;

// The library gives 7, -1 and 0.5 three different types. Here they count as one, since a number in
// a number's place can still be read as a number.
bool isSameType(const Json& one, const Json& other) {
    return one.type() == other.type() || (one.is_number() && other.is_number());
}

/// Every member at any depth, and the first element of each list.
void collectFields(const Json& value, const Json::json_pointer& path, std::vector<Json::json_pointer>& fields) {
    if (!value.is_structured()) return;
    // For a list, items() gives the index as the key, so one path serves both kinds:
    // {"a":[5,6],"b":1} yields /a, /a/0 and /b.
    for (const auto& [key, member] : value.items()) {
        fields.push_back(path / key);
        collectFields(member, path / key, fields);
        if (value.is_array()) break;
    }
}

/// Long enough on each screen for it to read what it needs and to save what it changes.
void visitEveryScreen(GameRig& rig) {
    MenuPlayer(rig).waitForScreen();
    for (const auto& [place, name] : kPlaceNames) {
        jumpTo(rig, place);
        rig.advance(place == Place::kResults || place == Place::kDay ? 3s : 100ms);
    }
}

bool holdsUnreadablePart(const std::string& text, const Damage& damage) {
    // The caller has checked that there is a pointer. An empty one stands for the whole content,
    // which is compared as text because it may not parse at all.
    if (damage.unreadable->empty()) return text == damage.content;
    const Json::json_pointer field(*damage.unreadable);
    const Json wanted = Json::parse(damage.content).at(field);
    // An owner may keep just its own record of a table that it shares.
    const Json kept = Json::parse(text, nullptr, false);
    // Drops the leading name on each round: /a/b is looked for at /a/b, then at /b, then as the
    // whole record. Text that does not parse has become a discarded value, which matches nothing,
    // so the loop ends in false.
    for (std::string path = field.to_string();; path.erase(0, path.find('/', 1))) {
        if (const Json::json_pointer part(path); kept.contains(part) && kept.at(part) == wanted) return true;
        if (path.empty()) return false;
    }
}

/// In its place still, or set aside.
bool isKept(const SavedFiles& files, const Damage& damage) {
    std::vector<std::optional<std::string>> places{damage.isDatabase ? files.read(damage.name)
                                                                     : files.row(damage.name)};
    for (const std::string& name : files.names()) {
        if (name.find(".damaged-") != std::string::npos) places.push_back(files.read(name));
    }
    return std::ranges::any_of(places, [&](const auto& text) { return text && holdsUnreadablePart(*text, damage); });
}

}  // namespace

// Measures progress while the game is still up and reads the files once it has quit. The seed is
// fixed, so the shop draws the same upgrades each time.
SaveDamage::SaveDamage() {
    GameRig rig;
    rig.settingsJson = sandboxSettings();
    engine::Random random(1);
    growShop(rig, 4, random);
    MenuPlayer menus(rig);
    visitEveryScreen(rig);
    rig.restart();
    jumpTo(rig, Place::kUpgrades);
    // A running clock gives the clocks table a number to lose. Without one, inflict could not
    // notice that the table was gone.
    engine::require(menus.buy(game::UpgradableKind::kUpgradableGrillSize), "no upgrade is under way");
    progress_ = progressOf(rig);
    rig.quit();

    const SavedFiles files(rig.device);
    for (const wfkit::SqlRow& row : files.query(SavedFiles::kTables, "SELECT file, content FROM tabletodb")) {
        addTableCases(*row["file"].text(), *row["content"].text());
    }
    for (const char* name : {SavedFiles::kTables, SavedFiles::kMetadata}) {
        addDatabaseCases(name, databases_[name] = *files.read(name));
    }
}

// A file of 1024 bytes is cut at 2, 512 and 514 bytes, and each of its two sectors is spoiled in
// two ways. A result equal to the original is dropped, such as a cut at 1024 or zeros over a
// sector of zeros, because it would be no damage. The empty pointer asks for the whole spoiled
// file to be kept.
void SaveDamage::addDatabaseCases(const std::string& name, const std::string& bytes) {
    const auto add = [&](std::string_view what, std::size_t offset, std::string content) {
        if (content == bytes) return;
        cases_.push_back({fmt::format("{} {} at {}", name, what, offset), name, true, std::move(content), ""});
    };
    for (std::size_t offset = 0; offset < bytes.size(); offset += kSector) {
        // From two bytes up: SQLite takes anything shorter for a new database, and there is nothing in it to keep.
        for (const std::size_t length : {offset + 2, offset + kSector}) add("cut", length, bytes.substr(0, length));
        add("zeroed", offset, std::string(bytes).replace(offset, kSector, kSector, '\0'));
        add("overwritten", offset, std::string(bytes).replace(offset, kSector, kSector, '\xa5'));
    }
}

void SaveDamage::addTableCases(const std::string& name, const std::string& text) {
    const auto add = [&](std::string_view what, std::string content, std::optional<std::string> unreadable) {
        cases_.push_back({fmt::format("{} {}", name, what), name, false, std::move(content), std::move(unreadable)});
    };
    add("garbled", "\xff\xfe\x01 not JSON", "");
    for (const std::size_t length : {std::size_t{0}, text.size() / 2, text.size() - 1}) {
        add(fmt::format("cut at {}", length), text.substr(0, length), "");
    }

    const Json table = Json::parse(text);
    const auto replace = [&](const Json::json_pointer& field, const char* replacement) {
        const Json value = Json::parse(replacement);
        // Decides whether the value must be kept. null, [] and {} count as empty and say nothing,
        // and a number in place of a number can be read, however wild. Where 12 stood, "seven"
        // must be kept, but null and -1 need not be.
        const bool isUnreadable = !value.empty() && !isSameType(value, table.at(field));
        Json changed = table;
        changed.at(field) = value;
        add(fmt::format("{} = {}", field.to_string(), replacement), changed.dump(),
            isUnreadable ? std::optional(field.to_string()) : std::nullopt);
    };
    // The empty pointer comes first so that the table as a whole is replaced too.
    std::vector<Json::json_pointer> fields{Json::json_pointer()};
    collectFields(table, Json::json_pointer(), fields);
    for (const auto& field : fields) {
        for (const char* other : kOtherTypes) replace(field, other);
        if (!table.at(field).is_number()) continue;
        for (const char* number : kWildNumbers) replace(field, number);
    }

    // Each object gets a member of its own with one such value, in turn, and the table some text after it.
    const std::string mark = "spoiled by the damage run";
    std::size_t turn = 0;
    for (const auto& field : fields) {
        if (!table.at(field).is_object()) continue;
        // turn counts objects rather than fields, so the five values are dealt out evenly and the
        // sixth object gets 1e999 again.
        const char* value = kUnreadableValues[turn++ % std::size(kUnreadableValues)];
        Json changed = table;
        changed.at(field)["spoiled"] = mark;
        std::string content = changed.dump();
        // dump would not write such a value, so a marked string is written and then swapped in the
        // text. The search is for its encoded form, quotes included, so that NaN lands bare.
        content.replace(content.find(Json(mark).dump()), Json(mark).dump().size(), value);
        add(fmt::format("{}/spoiled = {}", field.to_string(), value), std::move(content), "");
        cases_.back().costsOneValue = true;
    }
    add("followed by text", text + R"( {"day": 1})", "");
    cases_.back().costsOneValue = true;
}

// Each call has a device of its own and changes no member, so the cases can run in any order.
bool SaveDamage::inflict(const Damage& damage) const {
    GameRig rig;
    rig.settingsJson = sandboxSettings();
    const SavedFiles files(rig.device);
    for (const auto& [name, bytes] : databases_) files.write(name, bytes);
    // A row lies inside one of the databases, so the sound files have to be written first.
    damage.isDatabase ? files.write(damage.name, damage.content) : files.setRow(damage.name, damage.content);

    try {
        rig.boot();
    } catch (const engine::Error& refusal) {
        // A refusal passes only if its message speaks of "saved data". Anything thrown that is not
        // an engine::Error goes straight to the caller.
        const bool namesCause = std::string_view(refusal.what()).find("saved data") != std::string_view::npos;
        engine::require(namesCause, std::string("the game does not start: ") + refusal.what());
        engine::require(!damage.unreadable || isKept(files, damage), "the game has stopped, and lost the data");
        return false;
    }

    bool lostProgress = false;
    // This comes before the visits below, since showing the results saves a day and could blur
    // what the damage did.
    for (const auto& [table, value] : progressOf(rig)) {
        if (value == progress_.at(table)) continue;
        engine::require(!damage.costsOneValue, table + " has lost more than the one value that could not be read");
        // A loss may show only in the table that was hit, or in any of them when the database of
        // tables was. Damage elsewhere may cost no progress.
        engine::require(damage.name == table || damage.name == SavedFiles::kTables, table + " has suffered too");
        lostProgress = true;
    }
    visitEveryScreen(rig);
    // The restart makes the game load what it saved after the damage.
    rig.restart();
    requireNoErrors(rig);
    rig.quit();

    if (damage.isDatabase) {
        // Damage to its unused space is never noticed, and damage within a row has only that row kept.
        const bool keptSomething = files.names().size() > databases_.size() + files.read("log.txt").has_value();
        // Two databases and a log make three files, so it takes a fourth to count as something
        // kept.
        engine::require(!lostProgress || keptSomething, "progress was lost, and nothing was kept");
    } else {
        engine::require(!damage.unreadable || isKept(files, damage), "what could not be read is lost");
    }
    return true;
}

// The keys are the tables' file names, which lets inflict match them with the name of a damaged
// row. Levels are summed: upgrades at 3 and 1 give 4.
SaveDamage::Progress SaveDamage::progressOf(GameRig& rig) {
    const game::GameContext& context = rig.context();
    double levels = 0;
    for (const auto& [kind, name] : game::kUpgradableKindNames) levels += context.upgradables[kind].getLevel();
    return {{std::string(wfkit::WFSettings::kFileName), context.gameManager.getCurrentDay()},
            {std::string(wfkit::WFCredits::kFileName), context.credits.getCredits(game::kCreditCoins)},
            {std::string(wfkit::WFProducts::kFileName), levels},
            {std::string(game::RealWorldClocksManager::kFileName), context.upgradeClocks.getActiveClocks().size()}};
}

}  // namespace support
