#include "wfkit/Storage/StorageBackend.h"

#include <fmt/format.h>

namespace wfkit {

StorageError::StorageError(std::string_view fileName, std::string_view reason)
    : Error(fmt::format("The saved data '{}' cannot be read ({}). It has been left as it is.", fileName, reason)) {}

}  // namespace wfkit
