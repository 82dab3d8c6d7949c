#include "wfkit/Storage/StorageBackend.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace wfkit {

StorageError::StorageError(std::string_view fileName, std::string_view reason)
    : Error(fmt::format("The saved data '{}' cannot be read ({}). It has been left as it is.", fileName, reason)) {}

bool StorageBackend::writeTogether(const Tables& tables, engine::Directory directory) {
    bool written = true;
    for (const auto& [fileName, table] : tables) written = write(table, fileName, directory) && written;
    return written;
}

}  // namespace wfkit
