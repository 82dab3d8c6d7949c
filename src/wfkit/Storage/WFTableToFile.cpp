/*
 * Reads and writes tables as JSON text, with every file access going through `readText` or
 * `writeText` so that system errors are reported in one form. A failed read of a saved file
 * throws, while the same failure on a resource gives nothing. Both `write` and the copying of a
 * default end in `replaceText`, which tries a temporary file several times before it gives up. The
 * number of the last reported error is kept, and `lastWriteFault` derives its answer from it.
 */
#include "wfkit/Storage/WFTableToFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

using engine::Directory;
using engine::Json;

namespace {

// Attempts in all, the first included.
constexpr int kWriteAttempts = 3;

}  // namespace

Json WFTableToFile::read(std::string_view fileName, Directory directory) {
    const std::optional<std::string> text = readText(fileName, directory);
    if (!text) return nullptr;
    // A resource is as it was shipped: nothing is left out of it.
    if (directory == Directory::kResource) {
        // Only an object or an array counts as a table: a text such as `42` is valid JSON and is
        // still refused.
        if (Json table = decodeJson(*text); table.is_structured()) return table;
        errors_.send(fmt::format("WFTableToFile: File '{}' is not a JSON file.", fileName));
        return nullptr;
    }
    return damaged_.readLeniently("WFTableToFile", fileName, directory, *text);
}

// The default is used only when the first read gives null. A saved file that exists but cannot be
// read just now throws out of that read, so the default never replaces it.
Json WFTableToFile::read(std::string_view fileName, Directory directory, const DefaultFile& defaultFile) {
    if (Json table = read(fileName, directory); !table.is_null()) return table;

    const auto text = readText(defaultFile.fileName, defaultFile.directory.value_or(Directory::kResource));
    if (!text) return nullptr;
    Json table = decodeJson(*text);
    if (!table.is_structured()) {
        errors_.send(fmt::format("WFTableToFile: Default file '{}' is not a JSON file.", defaultFile.fileName));
        return nullptr;
    }
    // Copies the text as it is, not encoded anew. The result is ignored on purpose of the return
    // below: the caller gets the default table even if the copy could not be saved.
    replaceText(*text, fileName, directory);
    return table;
}

bool WFTableToFile::write(const Json& table, std::string_view fileName, Directory directory) {
    engine::require(table.is_structured(), "ERROR : WFTableToFile : write - table to write is nil!");
    return replaceText(encodeJson(table), fileName, directory);
}

// Gives nothing for a file that is absent, for a resource that fails, and for a saved file that
// was unfit and has been kept aside. Any other failure on a saved file throws, so that a caller
// does not take it for a missing file and write over it.
std::optional<std::string> WFTableToFile::readText(std::string_view fileName, Directory directory) {
    try {
        return files_.read(fileName, directory);
    } catch (const engine::ReadError& error) {
        const bool isSaved = directory != Directory::kResource;
        // Nothing that was ever saved, and no later attempt would read it: out of the way, so that saving can go on.
        if (isSaved && error.isUnfit()) {
            damaged_.keepFile(fileName, directory, error.reason());
            return std::nullopt;
        }
        const std::string reason = reportFailure(fmt::format("read '{}'", fileName), error.code(), error.reason());
        if (isSaved) throw StorageError(fileName, reason);
        return std::nullopt;
    }
}

bool WFTableToFile::writeText(std::string_view text, std::string_view fileName, Directory directory) {
    // Refused before the disk is touched, and reported with the error of a read-only file system.
    if (directory == Directory::kResource) {
        reportFailure(fmt::format("open '{}' as 'w'", fileName), EROFS);
        return false;
    }
    try {
        files_.overwrite(fileName, directory, text);
        return true;
    } catch (const engine::WriteError& error) {
        const std::string what =
            error.isOpening() ? fmt::format("open '{}' as 'w'", fileName) : fmt::format("write to file '{}'", fileName);
        // Code 0 means that the system gave no error, so the reason is supplied here; with any
        // other code the empty text lets `reportFailure` take the system's own.
        reportFailure(what, error.code(), error.code() == 0 ? "it is not a regular file" : "");
    } catch (const engine::Error& error) {
        reportFailure(fmt::format("open '{}' as 'w'", fileName), 0, error.what());
    }
    return false;
}

// Saving "a.json" writes "a.json-new", reads it back and renames it over "a.json", which keeps its
// old text until then. A failed write or comparison is tried again, but a failed rename ends the
// save at once.
bool WFTableToFile::replaceText(std::string_view text, std::string_view fileName, Directory directory) {
    const std::string temporary = fmt::format("{}-new", fileName);
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (writeText(text, temporary, directory) && readsBackAs(text, temporary, directory)) {
            try {
                files_.rename(temporary, fileName, directory);
                return true;
            } catch (const engine::Error& error) {
                reportFailure(fmt::format("rename '{}-new'", fileName), errno, error.what());
                return false;
            }
        }
        // `writeText` refused the resource directory, so there is no temporary file to remove.
        if (directory == Directory::kResource) continue;
        try {
            files_.remove(temporary, directory);
        } catch (const engine::Error&) {
            // A folder in its place cannot be removed, and would stop every save of the file: it goes aside as it is.
            // Otherwise the next attempt empties it, or reports why it cannot.
            std::error_code ignored;
            // Does not follow a link, so a link to a folder is not taken for a folder. An error
            // here gives a status that is no directory, and nothing is moved.
            const auto status = std::filesystem::symlink_status(files_.resolve(temporary, directory), ignored);
            try {
                if (std::filesystem::is_directory(status)) {
                    damaged_.keepFile(temporary, directory, "it is not a regular file");
                }
            } catch (const StorageError& error) {
                errors_.send(error.what());
            }
        }
    }
    return false;
}

bool WFTableToFile::readsBackAs(std::string_view text, std::string_view fileName, Directory directory) {
    try {
        // Compares the whole text and parses nothing. An absent file gives no text, which equals
        // no string, not even an empty one.
        if (readText(fileName, directory) == text) return true;
        errors_.send(fmt::format("WFTableToFile: File '{}' is not a JSON file.", fileName));
    } catch (const StorageError&) {
        // Already reported, and only this attempt is lost.
    }
    return false;
}

std::string WFTableToFile::reportFailure(std::string_view what, int code, std::string reason) {
    lastErrorNumber_ = code;
    // Without a code and a reason the report ends in "Code -1, Reason: Unk", while
    // `lastErrorNumber_` keeps the 0.
    if (reason.empty()) reason = code == 0 ? "Unk" : std::generic_category().message(code);
    errors_.send(fmt::format("WFTableToFile: Failed to {}. Code {}, Reason: {}", what, code == 0 ? -1 : code, reason));
    return reason;
}

}  // namespace wfkit
