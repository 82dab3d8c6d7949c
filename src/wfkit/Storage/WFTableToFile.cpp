#include "wfkit/Storage/WFTableToFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "wfkit/Core/JsonView.h"

namespace wfkit {

using engine::Directory;
using engine::Json;

namespace {

constexpr int kWriteAttempts = 3;

/// The system's error number, or nothing when all went well.
using Failure = std::optional<int>;

Failure readAll(std::FILE* file, std::string& text) {
    char buffer[1 << 14];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, count);
    return std::ferror(file) ? Failure(errno) : std::nullopt;
}

/// Synced, or a power cut after the rename could leave an empty file under the target's name.
Failure writeAll(std::FILE* file, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return written ? std::nullopt : Failure(errno);
}

Failure closeFile(std::FILE* file) {
    return std::fclose(file) == 0 ? std::nullopt : Failure(errno);
}

}  // namespace

Json WFTableToFile::read(std::string_view fileName, Directory directory) {
    const std::optional<std::string> text = readText(fileName, directory);
    if (!text) return nullptr;
    if (Json table = decodeJson(*text); table.is_structured()) return table;

    errors_.send(fmt::format("WFTableToFile: File '{}' is not a JSON file.", fileName));
    if (directory != Directory::kResource) damaged_.keepContent(fileName, directory, *text);
    return nullptr;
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
    std::FILE* file = std::fopen(files_.resolve(fileName, directory).c_str(), "rb");
    Failure failure = file ? std::nullopt : Failure(errno);
    if (failure == ENOENT) return std::nullopt;

    std::string text;
    if (file) {
        failure = readAll(file, text);
        if (const Failure code = closeFile(file)) {
            reportFailure(fmt::format("close file '{}' after read", fileName), *code);
        }
    }
    if (!failure) return text;

    const std::string reason = reportFailure(fmt::format("read '{}'", fileName), *failure);
    if (directory != Directory::kResource) throw StorageError(fileName, reason);
    return std::nullopt;
}

bool WFTableToFile::writeText(std::string_view text, std::string_view fileName, Directory directory) {
    const bool readOnly = directory == Directory::kResource;
    std::FILE* file = readOnly ? nullptr : std::fopen(files_.resolve(fileName, directory).c_str(), "wb");
    if (!file) {
        const int code = readOnly ? EROFS : errno;
        reportFailure(fmt::format("open '{}' as 'w'", fileName), code);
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

std::string WFTableToFile::reportFailure(std::string_view what, int code) {
    lastErrorNumber_ = code;
    std::string reason = code == 0 ? "Unk" : std::generic_category().message(code);
    errors_.send(fmt::format("WFTableToFile: Failed to {}. Code {}, Reason: {}", what, code == 0 ? -1 : code, reason));
    return reason;
}

}  // namespace wfkit
