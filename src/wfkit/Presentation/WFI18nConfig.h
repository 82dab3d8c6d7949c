/// What a game tells the localisation.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace wfkit {

struct WFI18nConfig {
    /// The module path of a `WFI18nBackend`; the JSON backend when empty.
    std::string backend;
    /// Where the application's locale folders are, as a folder and as a module path.
    std::string localesFolder = "localization/";
    std::string localesPath = "localization.";
    /// Used while none is saved. Without them: the system's locale, and "en".
    std::optional<std::string> currentLocale, fallbackLocale;
    /// The current locale is narrowed to the nearest of these.
    std::set<std::string> supportedLocales;
};

}  // namespace wfkit
