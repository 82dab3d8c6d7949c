/// The saves of a game in progress, and every way in which to spoil them: each database cut short or overwritten in
/// places, each table garbled, cut short or of another type, each of its fields of another type or out of range, and
/// each of its objects given one value that no reader takes.
///
/// The game has to start and show every screen, or else say why it cannot. Either way it must keep what it could not
/// read, and the tables that were spared must come through whole.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/game/GameRig.h"

namespace support {

class SavedFiles;

struct Damage {
    std::string description;
    /// A database, or a row of "tables.db".
    std::string name;
    bool isDatabase = false;
    /// What takes its place.
    std::string content;
    /// The part of the content that must not be lost, as a JSON pointer: empty for all of it, and absent when the
    /// damage says nothing or can be read.
    std::optional<std::string> unreadable;
    /// One value that no reader takes, beside those that progress rests on: all progress must come through.
    bool costsOneValue = false;
};

class SaveDamage {
public:
    SaveDamage();

    const std::vector<Damage>& cases() const { return cases_; }
    /// Whether the game started. Throws when it does not bear the damage as it should.
    bool inflict(const Damage& damage) const;

private:
    /// One telling number from each table that holds progress, by the table's name.
    using Progress = std::map<std::string, double>;

    static Progress progressOf(GameRig& rig);
    void addDatabaseCases(const std::string& name, const std::string& bytes);
    void addTableCases(const std::string& name, const std::string& text);

    std::map<std::string, std::string> databases_;
    Progress progress_;
    std::vector<Damage> cases_;
};

}  // namespace support
