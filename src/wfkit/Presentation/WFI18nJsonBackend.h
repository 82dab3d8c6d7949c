/// Where the localisation gets its string tables from.
#pragma once

#include <string>

#include "engine/core/Json.h"

namespace engine {
class Files;
}

namespace wfkit {

class WFTableToFile;

class WFI18nBackend {
public:
    virtual ~WFI18nBackend() = default;
    /// The nested object of a locale's texts; an empty one when the folder has none.
    virtual engine::Json getLocaleData(const std::string& folder, const std::string& locale) const = 0;
};

/// Reads "Strings.json" in the locale's folder of the resources.
class WFI18nJsonBackend final : public WFI18nBackend {
public:
    WFI18nJsonBackend(const engine::Files& files, WFTableToFile& reader) : files_(files), reader_(reader) {}

    engine::Json getLocaleData(const std::string& folder, const std::string& locale) const override;

private:
    const engine::Files& files_;
    WFTableToFile& reader_;
};

}  // namespace wfkit
