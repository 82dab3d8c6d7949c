#include "wfkit/Storage/WFTableToFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

using engine::Directory;
using engine::Json;

namespace {

constexpr int kWriteAttempts = 3;

/// The system's error number, or nothing when all went well.
using Failure = std::optional<int>;

/// Synced, or a power cut after the rename could leave an empty file under the target's name.
Failure writeAll(std::FILE* file, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return written ? std::nullopt : Failure(errno);
}

/// Emptied or made. Null, with errno 0 for what is not a regular file: a FIFO or a device in its place is neither
/// waited for nor written.
std::FILE* openToWrite(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    const bool isRegular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    std::FILE* file = isRegular ? ::fdopen(descriptor, "wb") : nullptr;
    if (file) return file;
    const int code = isRegular ? errno : 0;
    ::close(descriptor);
    errno = code;
    return nullptr;
}

Failure closeFile(std::FILE* file) {
    return std::fclose(file) == 0 ? std::nullopt : Failure(errno);
}

}  // namespace

Json WFTableToFile::read(std::string_view fileName, Directory directory) {
    const std::optional<std::string> text = readText(fileName, directory);
    if (!text) return nullptr;
    // A resource is as it was shipped: nothing is left out of it.
    if (directory == Directory::kResource) {
        if (Json table = decodeJson(*text); table.is_structured()) return table;
        errors_.send(fmt::format("WFTableToFile: File '{}' is not a JSON file.", fileName));
        return nullptr;
    }
    bool isMended = false;
    Json table = decodeJsonLeniently(*text, isMended);
    if (table.is_structured() && !isMended) return table;

    const std::string_view fault =
        table.is_null() ? "is not a JSON file" : "holds values that cannot be read, which are left out";
    errors_.send(fmt::format("WFTableToFile: File '{}' {}.", fileName, fault));
    damaged_.keepContent(fileName, directory, *text);
    return table;
}

Json WFTableToFile::read(std::string_view fileName, Directory directory, const DefaultFile& defaultFile) {
    if (Json table = read(fileName, directory); !table.is_null()) return table;

    const auto text = readText(defaultFile.fileName, defaultFile.directory.value_or(Directory::kResource));
    if (!text) return nullptr;
    Json table = decodeJson(*text);
    if (!table.is_structured()) {
        errors_.send(fmt::format("WFTableToFile: Default file '{}' is not a JSON file.", defaultFile.fileName));
        return nullptr;
    }
    replaceText(*text, fileName, directory);
    return table;
}

bool WFTableToFile::write(const Json& table, std::string_view fileName, Directory directory) {
    engine::require(table.is_structured(), "ERROR : WFTableToFile : write - table to write is nil!");
    return replaceText(encodeJson(table), fileName, directory);
}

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
    const bool readOnly = directory == Directory::kResource;
    std::FILE* file = readOnly ? nullptr : openToWrite(files_.resolve(fileName, directory));
    if (!file) {
        const int code = readOnly ? EROFS : errno;
        reportFailure(fmt::format("open '{}' as 'w'", fileName), code, code == 0 ? "it is not a regular file" : "");
        return false;
    }
    const Failure notWritten = writeAll(file, text);
    const Failure notClosed = closeFile(file);
    if (notWritten) reportFailure(fmt::format("write to file '{}'", fileName), *notWritten);
    if (notClosed) reportFailure(fmt::format("close file '{}' after write", fileName), *notClosed);
    return !notWritten && !notClosed;
}

bool WFTableToFile::replaceText(std::string_view text, std::string_view fileName, Directory directory) {
    const std::string temporary = fmt::format("{}-new", fileName);
    const std::string temporaryPath = files_.resolve(temporary, directory);
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (writeText(text, temporary, directory) && readsBackAs(text, temporary, directory)) {
            const std::string path = files_.resolve(fileName, directory);
            if (std::rename(temporaryPath.c_str(), path.c_str()) == 0) return true;
            const int code = errno;
            reportFailure(fmt::format("rename '{}-new'", fileName), code);
            return false;
        }
        if (directory != Directory::kResource) unlink(temporaryPath.c_str());
    }
    return false;
}

bool WFTableToFile::readsBackAs(std::string_view text, std::string_view fileName, Directory directory) {
    try {
        if (readText(fileName, directory) == text) return true;
        errors_.send(fmt::format("WFTableToFile: File '{}' is not a JSON file.", fileName));
    } catch (const StorageError&) {
        // Already reported, and only this attempt is lost.
    }
    return false;
}

std::string WFTableToFile::reportFailure(std::string_view what, int code, std::string reason) {
    lastErrorNumber_ = code;
    if (reason.empty()) reason = code == 0 ? "Unk" : std::generic_category().message(code);
    errors_.send(fmt::format("WFTableToFile: Failed to {}. Code {}, Reason: {}", what, code == 0 ? -1 : code, reason));
    return reason;
}

}  // namespace wfkit
