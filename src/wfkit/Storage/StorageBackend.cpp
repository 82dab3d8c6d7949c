#include "wfkit/Storage/StorageBackend.h"

#include <cerrno>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace wfkit {

StorageError::StorageError(std::string_view fileName, std::string_view reason)
    : Error(fmt::format("The saved data '{}' cannot be read ({}). It has been left as it is.", fileName, reason)) {}

SaveFault saveFaultOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFault::kNoRoom;
        case EROFS:
        case EACCES:
        case EPERM: return SaveFault::kReadOnly;
        case EWOULDBLOCK: return SaveFault::kLocked;
        default: return SaveFault::kOther;
    }
}

std::optional<SaveFault> StorageBackend::writeTogether(const Tables& tables, engine::Directory directory) {
    std::optional<SaveFault> fault;
    for (const auto& [fileName, table] : tables) {
        if (!write(table, fileName, directory)) fault = lastWriteFault();
    }
    return fault;
}

}  // namespace wfkit
