/// Modules that are plain data: JSON files in the resources, named by dotted paths. Nothing in them is ever run.
#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace engine {
class Files;
}

namespace wfkit {

/// "levels.first" is the object in "levels/first.json". Throws, naming the file, when it is missing or holds none.
engine::Json readDataModule(const engine::Files& files, std::string_view path);

}  // namespace wfkit
