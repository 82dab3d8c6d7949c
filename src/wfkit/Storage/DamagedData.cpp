#include "wfkit/Storage/DamagedData.h"

#include <algorithm>

#include <fmt/format.h>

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
            if (!kept) files_.write(name, directory, content);
            if (!kept || *kept == content) return reportKept(fileName, name, directory);
        }
    } catch (const engine::Error& error) {
        throw notKept(fileName, error);
    }
}

std::string DamagedData::keepDatabase(std::string_view fileName, engine::Directory directory) const {
    int number = 1;
    while (files_.exists(keptName(fileName, number), directory)) ++number;
    std::string name = keptName(fileName, number);
    try {
        // The journal goes first: left behind, it would be taken for the journal of the database that comes next.
        const std::string journal = journalOf(fileName);
        if (files_.exists(journal, directory)) files_.rename(journal, journalOf(name), directory);
        files_.rename(fileName, name, directory);
    } catch (const engine::Error& error) {
        throw notKept(fileName, error);
    }
    reportKept(fileName, name, directory);
    return name;
}

void DamagedData::keepFile(std::string_view fileName, engine::Directory directory, std::string_view reason) const {
    int number = 1;
    while (files_.exists(keptName(fileName, number), directory)) ++number;
    const std::string name = keptName(fileName, number);
    try {
        files_.rename(fileName, name, directory);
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
