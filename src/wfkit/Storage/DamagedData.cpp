#include "wfkit/Storage/DamagedData.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"
#include "wfkit/Persistent/Database.h"

namespace wfkit {
namespace {

std::string keptName(std::string_view fileName, int number) {
    // The name of a row need not be a path that exists.
    std::string name = fmt::format("{}.damaged-{}", fileName, number);
    std::ranges::replace(name, '/', '_');
    return name;
}

StorageError notKept(std::string_view fileName, const engine::Error& cause) {
    return {fileName, fmt::format("it is damaged and could not be kept aside: {}", cause.what())};
}

}  // namespace

bool DamagedData::isTaken(std::string_view name, engine::Directory directory) const {
    std::error_code ignored;
    // A link that leads nowhere holds its name too. What cannot be looked at fails the move with its own cause.
    const auto type = std::filesystem::symlink_status(files_.resolve(name, directory), ignored).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

bool DamagedData::isSameFile(std::string_view name, std::string_view other, engine::Directory directory) const {
    std::error_code ignored;
    return std::filesystem::equivalent(files_.resolve(name, directory), files_.resolve(other, directory), ignored);
}

engine::Json DamagedData::readLeniently(std::string_view reader, std::string_view fileName, engine::Directory directory,
                                        std::string_view text) const {
    bool isMended = false;
    engine::Json table = decodeJsonLeniently(text, isMended);
    if (table.is_structured() && !isMended) return table;

    const std::string_view fault =
        table.is_null() ? "is not a JSON file" : "holds values that cannot be read, which are left out";
    errors_.send(fmt::format("{}: File '{}' {}.", reader, fileName, fault));
    keepContent(fileName, directory, text);
    return table;
}

void DamagedData::keepContent(std::string_view fileName, engine::Directory directory, std::string_view content) const {
    try {
        for (int number = 1;; ++number) {
            const std::string name = keptName(fileName, number);
            std::optional<std::string> kept;
            try {
                kept = files_.read(name, directory);
            } catch (const engine::ReadError& error) {
                if (error.isUnfit()) continue;
                throw;
            }
            // Taken though it reads as missing, by a link that leads nowhere or whatever appeared in the meantime.
            if (!kept && !files_.writeNew(name, directory, content)) continue;
            if (!kept || *kept == content) return reportKept(fileName, name, directory);
        }
    } catch (const engine::Error& error) {
        throw notKept(fileName, error);
    }
}

std::string DamagedData::moveAside(std::string_view fileName, engine::Directory directory, bool withJournal) const {
    const std::string journal = journalOf(fileName);
    for (int number = 1;; ++number) {
        std::string name = keptName(fileName, number);
        // The journal's second name beside a database kept before would pair the two until its removal is durable,
        // and whoever opened that one then would roll this journal back into it.
        if (isTaken(name, directory)) continue;
        // A journal of the kept name would be taken for the kept database's, unless it is this one, given the name by
        // a move that a kill cut short.
        if (files_.exists(journalOf(name), directory)) {
            if (!withJournal || !isSameFile(journal, journalOf(name), directory)) continue;
        } else if (withJournal && !files_.linkNew(journal, journalOf(name), directory)) {
            continue;
        }
        if (files_.renameNew(fileName, name, directory)) return name;
        // Taken in the meantime.
        if (withJournal && files_.remove(journalOf(name), directory)) files_.syncFolder(name, directory);
    }
}

std::string DamagedData::keepDatabase(std::string_view fileName, engine::Directory directory) const {
    std::string name;
    try {
        // The database is never without its journal, which the kept one takes along: the journal is given the kept
        // name first, the database follows, and only then does the journal lose its old name, which the next repair
        // removes if a kill came first.
        const std::string journal = journalOf(fileName);
        const bool hasJournal = files_.exists(journal, directory);
        name = moveAside(fileName, directory, hasJournal);
        if (hasJournal && files_.remove(journal, directory)) files_.syncFolder(journal, directory);
    } catch (const engine::Error& error) {
        throw notKept(fileName, error);
    }
    reportKept(fileName, name, directory);
    return name;
}

void DamagedData::keepFile(std::string_view fileName, engine::Directory directory, std::string_view reason) const {
    std::string name;
    try {
        name = moveAside(fileName, directory, /*withJournal=*/false);
    } catch (const engine::Error& error) {
        throw StorageError(fileName, fmt::format("{}, and it could not be moved aside: {}", reason, error.what()));
    }
    reportKept(fileName, name, directory, fmt::format("cannot be read ({})", reason));
}

void DamagedData::reportKept(std::string_view fileName, const std::string& name, engine::Directory directory,
                             std::string_view why) const {
    errors_.send(
        fmt::format("WFTableToDisk: '{}' {} and was kept as '{}'", fileName, why, files_.resolve(name, directory)));
}

}  // namespace wfkit
