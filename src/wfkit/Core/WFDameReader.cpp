/*
 * Builds the level in two passes: the first collects layers and items and indexes the items by
 * link id, the second turns each link into a pointer at both of its ends. A link may therefore
 * join items of different layers.
 */
#include "wfkit/Core/WFDameReader.h"

#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "wfkit/Core/DataModule.h"
#include "wfkit/Core/WFUtil.h"

namespace wfkit::WFDameReader {

Level readFile(const engine::Files& files, std::string_view modulePath) {
    Level level{.document = std::make_shared<engine::Json>(readDataModule(files, modulePath))};
    const JsonView document = *level.document;

    std::map<engine::Json, Item*> itemsById;
    for (const JsonView layerFields : document["layers"].items()) {
        Layer& layer = level.layers.emplace_back(Layer{.fields = layerFields});
        for (const JsonView fields : layerFields["items"].items()) {
            // Each item has its own allocation, so the pointers in the index and in the links
            // survive when the vectors grow and the level is returned.
            Item& item = *layer.items.emplace_back(std::make_unique<Item>(Item{.fields = fields}));
            // When two items carry the same id, the later one receives the links.
            if (fields["linkId"].exists()) itemsById[fields["linkId"].json()] = &item;
        }
    }

    const auto itemNamed = [&](JsonView id) {
        if (const auto found = itemsById.find(id.json()); found != itemsById.end()) return found->second;
        throw engine::Error(fmt::format("ERROR : WFDameReader : readFile - no item of {} has the link id {}",
                                        modulePath, injectiveToString(id.json())));
    };
    for (const JsonView link : document["links"].items()) {
        Item* from = itemNamed(link["from"]);
        Item* to = itemNamed(link["to"]);
        from->linksTo.push_back(to);
        to->linksFrom.push_back(from);
    }
    return level;
}

}  // namespace wfkit::WFDameReader
