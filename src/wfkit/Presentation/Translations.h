/// The texts of every loaded locale, found along a chain of fallbacks and filled with values.
///
/// In a text, %{name} takes the value of that name, %<name>.d formats it by that conversion, and %s, %d ... take the
/// listed values in order. %%{ and %%< stand for themselves with one percent sign. With a value "count", a key that
/// has the sub-keys "one" and "other" picks between them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "wfkit/Core/Format.h"

namespace wfkit {

///     i18n.t("Rate %{appName}", {.values = {{"appName", name}}})
struct I18nOptions {
    std::map<std::string, FormatArgument, std::less<>> values;
    std::vector<FormatArgument> list;
    /// For a key that no locale has; otherwise the key itself is the text.
    std::optional<std::string> defaultText;
    /// In place of the current ones, for this call. Texts honour only `locale`.
    std::optional<std::string> locale, fallbackLocale;
};

/// Where to look, in order: "pt_BR" and "en" give "pt-BR", "pt", "en".
std::vector<std::string> localeChain(std::string_view locale, std::string_view fallbackLocale);

/// A placeholder without a value stays as it is. Throws when a value does not fit its conversion.
std::string interpolate(std::string_view text, const I18nOptions& options);

class Translations {
public:
    /// Adds a nested object of texts, whose keys are joined with dots; a key that is there already is replaced. Throws
    /// for an empty key or text, and for any other kind of value.
    void load(const std::string& locale, const engine::Json& texts);
    void clear() { texts_.clear(); }

    /// Throws for an empty key.
    std::string translate(std::string_view key, const std::vector<std::string>& chain,
                          const I18nOptions& options) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static void flatten(const std::string& prefix, const engine::Json& object, Texts& texts);

    std::map<std::string, Texts, std::less<>> texts_;
};

}  // namespace wfkit
