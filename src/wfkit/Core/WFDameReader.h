/// Reads a level that a map editor has exported, and joins the items that its links name, in both directions.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "wfkit/Core/JsonView.h"

namespace engine {
class Files;
}

namespace wfkit::WFDameReader {

struct Item {
    JsonView fields;
    /// In the order of the links.
    std::vector<const Item*> linksTo;
    std::vector<const Item*> linksFrom;
};

struct Layer {
    JsonView fields;
    std::vector<std::unique_ptr<Item>> items;
};

struct Level {
    /// Everything in the file, as it stands; the layers and items look into it.
    std::shared_ptr<const engine::Json> document;
    std::vector<Layer> layers;
};

/// `modulePath` names a JSON file in the resources: "levels.first". Throws when that cannot be read, and for a link to
/// an id that no item carries.
Level readFile(const engine::Files& files, std::string_view modulePath);

}  // namespace wfkit::WFDameReader
