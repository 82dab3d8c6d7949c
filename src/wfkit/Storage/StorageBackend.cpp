/*
 * Words read failures for the player, sorts write errors into kinds, and writes several tables one
 * by one.
 */
#include "wfkit/Storage/StorageBackend.h"

#include <cerrno>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace wfkit {

StorageError::StorageError(std::string_view fileName, std::string_view reason)
    : Error(fmt::format("The saved data '{}' cannot be read ({}). It has been left as it is.", fileName, reason)) {}

SaveFault saveFaultOf(int errorNumber) {
    if (engine::isNoRoomError(errorNumber)) return SaveFault::kNoRoom;
    if (engine::isReadOnlyError(errorNumber)) return SaveFault::kReadOnly;
    return errorNumber == EWOULDBLOCK ? SaveFault::kLocked : SaveFault::kOther;
}

std::optional<SaveFault> StorageBackend::writeTogether(const Tables& tables, engine::Directory directory) {
    std::optional<SaveFault> fault;
    for (const auto& [fileName, table] : tables) {
        // A failure does not stop the rest. The cause is fetched before the next write can replace
        // it, and the last one is returned: if tables two and three fail, that of three.
        if (!write(table, fileName, directory)) fault = lastWriteFault();
    }
    return fault;
}

}  // namespace wfkit
