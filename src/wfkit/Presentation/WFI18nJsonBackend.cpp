/*
 * Loads a locale's string table after checking that its file is there, so a locale without one
 * adds no texts.
 */
#include "wfkit/Presentation/WFI18nJsonBackend.h"

#include <nlohmann/json.hpp>

#include "wfkit/Storage/WFTableToFile.h"

namespace wfkit {

engine::Json WFI18nJsonBackend::getLocaleData(const std::string& folder, const std::string& locale) const {
    const std::string fileName = folder + locale + "/Strings.json";
    engine::Json texts;
    if (files_.exists(fileName, engine::Directory::kResource))
        texts = reader_.read(fileName, engine::Directory::kResource);
    // A null result becomes an empty object, so callers can look up keys either way.
    return texts.is_null() ? engine::Json::object() : texts;
}

}  // namespace wfkit
