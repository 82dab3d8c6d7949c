#include "wfkit/Storage/WFTableToDiskCommon.h"

#include <fmt/format.h>

namespace wfkit {
namespace {

constexpr engine::Millis kBusyTimeout = 250ms;

}  // namespace

std::optional<std::string> WFTableToDiskCommon::run(engine::Directory directory, std::string_view failureText,
                                                    const std::function<void()>& work) {
    try {
        try {
            attempt(directory, failureText, work);
        } catch (const SqlError& error) {
            if (!error.isDamage()) throw;
            replaceDamagedDatabase(directory);
            attempt(directory, failureText, work);
        }
        return std::nullopt;
    } catch (const StorageError& error) {
        errors_.send(error.what());
        lastFault_ = SaveFault::kOther;
        return "its database is damaged and could not be kept aside";
    } catch (const SqlError& error) {
        lastFault_ = error.isFull()       ? SaveFault::kNoRoom
                     : error.isReadOnly() ? SaveFault::kReadOnly
                     : error.isLocked()   ? SaveFault::kLocked
                                          : SaveFault::kOther;
        return error.what();
    } catch (const engine::Error& error) {
        lastFault_ = SaveFault::kOther;
        return error.what();
    }
}

void WFTableToDiskCommon::attempt(engine::Directory directory, std::string_view failureText,
                                  const std::function<void()>& work) {
    open_connection_with_directory(directory);
    try {
        work();
    } catch (const engine::Error& error) {
        errors_.send(fmt::format("{}: {}", failureText, error.what()));
        close_connection_with_log();
        throw;
    }
    close_connection_with_log();
}

void WFTableToDiskCommon::replaceDamagedDatabase(engine::Directory directory) {
    const std::string keptName = damaged_.keepDatabase(table_.options().dbFilename, directory);
    if (!salvage_) return;
    attempt(directory, fmt::format("{}: salvage of '{}' failed", table_.name(), keptName), [&] {
        Database damaged(files_.resolve(keptName, directory));
        salvage_(damaged);
    });
}

void WFTableToDiskCommon::open_connection_with_directory(engine::Directory directory) {
    const std::string path = files_.resolve(table_.options().dbFilename, directory);
    if (table_.connection()) {
        errors_.send(fmt::format("{}: trying to re-open connection to database {}", table_.name(), path));
    }
    try {
        table_.establish_connection(path).setBusyTimeout(kBusyTimeout);
    } catch (const SqlError& error) {
        errors_.send(fmt::format("{}: establish_connection to '{}' failed: {}", table_.name(), path, error.what()));
        throw;
    }
    try {
        table_.execute(table_.options().sql_create);
    } catch (const SqlError& error) {
        close_connection_with_log();
        errors_.send(fmt::format("{}: execute sql_create to '{}' failed: {}", table_.name(), path, error.what()));
        throw;
    }
}

void WFTableToDiskCommon::close_connection_with_log() {
    if (const int code = table_.close_connection(); code != Database::kOk) {
        errors_.send(fmt::format("{}: close_connection failed: {}", table_.name(), code));
    }
}

}  // namespace wfkit
