/*
 * Loads a JSON object from the resources by its dotted path and throws when there is none.
 */
#include "wfkit/Core/DataModule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit {

engine::Json readDataModule(const engine::Files& files, std::string_view path) {
    std::string fileName(path);
    // Every dot becomes a slash, so the path must not carry the extension: "levels.first.json"
    // would look for "levels/first/json.json".
    std::ranges::replace(fileName, '.', '/');
    fileName += ".json";

    const std::optional<std::string> text = files.read(fileName, engine::Directory::kResource);
    if (!text) throw engine::Error(fileName + " not found");
    engine::Json data = decodeJson(*text);
    if (!data.is_object()) throw engine::Error(fileName + " is not a JSON object");
    return data;
}

}  // namespace wfkit
