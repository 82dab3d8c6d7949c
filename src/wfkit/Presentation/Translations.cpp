/*
 * Stores nested texts under flat keys for each locale, and finds and fills them on request. A
 * lookup walks the given chain of locales, tries the plural forms of the key within each, and
 * passes the first text found through a single left-to-right scan that replaces placeholders. The
 * chain is built separately from the lookup, so the caller hands it in.
 */
#include "wfkit/Presentation/Translations.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace wfkit {
namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr std::string_view kConversions = "cdEefgGiouXxsq";

// "zh_Hant_TW" gives "zh-Hant-TW", "zh-Hant", "zh"; an empty locale gives nothing. The test for
// `end > 0` also keeps `end - 1` from wrapping round.
std::vector<std::string> ancestry(std::string_view locale) {
    std::string code(locale);
    std::ranges::replace(code, '_', '-');
    std::vector<std::string> prefixes;
    for (std::size_t end = code.size(); end != kNotFound && end > 0; end = code.rfind('-', end - 1)) {
        prefixes.push_back(code.substr(0, end));
    }
    return prefixes;
}

/// Fills a text in one pass, so that a percent sign inside a value is never taken for a placeholder.
class Interpolation {
public:
    // Holds a view and a reference, so the text and the options must outlive the object.
    Interpolation(std::string_view text, const I18nOptions& options) : rest_(text), options_(options) {}

    std::string run() && {
        while (!rest_.empty()) {
            // Each attempt either consumes its placeholder and returns true, or leaves the state
            // alone and returns false. Escapes come first: otherwise the first sign of "%%{name}"
            // would be copied and the rest filled.
            const bool filled = rest_.front() == '%' && (escape() || named() || namedAndFormatted() || listed());
            // Copying one character is what leaves a placeholder without a value as it is: its
            // percent sign goes through here, and the rest follows as ordinary text.
            if (!filled) replace(1, rest_.substr(0, 1));
        }
        return std::move(result_);
    }

private:
    bool escape() {
        if (rest_.starts_with("%%{") || rest_.starts_with("%%<")) return replace(3, rest_.substr(1, 2));
        // Without listed values the text may be meant for a formatter of the caller's.
        return rest_.starts_with("%%") && replace(2, options_.list.empty() ? "%%" : "%");
    }

    bool named() {
        const std::size_t close = rest_.find('}');
        return rest_.starts_with("%{") && close != kNotFound && fill(rest_.substr(2, close - 2), 's', close + 1);
    }

    // In "%<price>.d" the name ends at index 7, the letter is at 9 and 10 characters are consumed.
    // The letter must follow the dot directly, so "%<price>.2f" stays as it is.
    bool namedAndFormatted() {
        const std::size_t close = rest_.find(">.");
        return rest_.starts_with("%<") && close != kNotFound && isConversionAt(close + 2) &&
               fill(rest_.substr(2, close - 2), rest_[close + 2], close + 3);
    }

    // "%05.2f" has its letter at index 5, and all six characters go to the formatter. A space is
    // not accepted before the letter, so "100% sure" keeps its sign. The next value is used up
    // only after the checks have passed.
    bool listed() {
        const std::size_t letter = rest_.find_first_not_of("-+#.0123456789", 1);
        return nextListed_ < options_.list.size() && isConversionAt(letter) &&
               replace(letter + 1, formatText(rest_.substr(0, letter + 1), {options_.list[nextListed_++]}));
    }

    // Also turns down `npos`, which is what a search without a result hands in.
    bool isConversionAt(std::size_t index) const {
        return index < rest_.size() && kConversions.find(rest_[index]) != kNotFound;
    }

    bool fill(std::string_view name, char conversion, std::size_t length) {
        const auto value = options_.values.find(name);
        return value != options_.values.end() &&
               replace(length, formatText(std::string{'%', conversion}, {value->second}));
    }

    // Returns true so that it can end the conditions above. What it writes is not scanned again.
    bool replace(std::size_t length, std::string_view text) {
        result_ += text;
        rest_.remove_prefix(length);
        return true;
    }

    std::string_view rest_;
    const I18nOptions& options_;
    std::size_t nextListed_ = 0;
    std::string result_;
};

/// The key, and before it the plural forms that suit the count.
std::vector<std::string> candidateKeys(std::string_view key, const I18nOptions& options) {
    const std::string plain(key);
    const auto count = options.values.find("count");
    if (count == options.values.end()) return {plain};
    // The count is compared as text. For a key "coin", 1 tries "coin.one", "coin.other", "coin"; 0
    // and 5 start at "coin.other".
    if (formatText("%s", {count->second}) == "1") return {plain + ".one", plain + ".other", plain};
    return {plain + ".other", plain};
}

}  // namespace

std::vector<std::string> localeChain(std::string_view locale, std::string_view fallbackLocale) {
    std::vector<std::string> chain = ancestry(locale);
    std::vector<std::string> fallbacks = ancestry(fallbackLocale);
    // When one list contains the head of the other, the longer one serves alone. "en" with the
    // fallback "en-US" therefore looks in "en-US" before "en". "en-GB" with "en-US" gives "en-GB",
    // "en", "en-US", "en", where the repeat changes no result.
    if (!chain.empty() && std::ranges::count(fallbacks, chain.front()) > 0) return fallbacks;
    if (!fallbacks.empty() && std::ranges::count(chain, fallbacks.front()) > 0) return chain;
    chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
    return chain;
}

std::string interpolate(std::string_view text, const I18nOptions& options) {
    return Interpolation(text, options).run();
}

// The locale is used as spelled here, while `localeChain` writes hyphens: texts for its chains
// belong under "pt-BR". Texts stored before a throw stay.
void Translations::load(const std::string& locale, const engine::Json& texts) {
    flatten("", texts, texts_[locale]);
}

void Translations::flatten(const std::string& prefix, const engine::Json& object, Texts& texts) {
    engine::require(object.is_object(), "ERROR : WFI18n : load - a text or an object is expected at \"" + prefix + '"');
    for (const auto& [name, value] : object.items()) {
        engine::require(!name.empty(), "ERROR : WFI18n : load - there is an empty key in \"" + prefix + '"');
        const std::string key = prefix.empty() ? name : prefix + '.' + name;
        if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
            texts[key] = value.get<std::string>();
        } else {
            // Empty strings, numbers and arrays go down this way too, and the check for an object
            // then throws with their full key. An empty object adds nothing.
            flatten(key, value, texts);
        }
    }
}

std::string Translations::translate(std::string_view key, const std::vector<std::string>& chain,
                                    const I18nOptions& options) const {
    engine::require(!key.empty(), "ERROR : WFI18n : translate - the key is empty");
    const std::vector<std::string> candidates = candidateKeys(key, options);
    // The locale counts for more than the plural form: a plain key in the first locale wins over a
    // ".one" key in the second.
    for (const std::string& locale : chain) {
        const auto texts = texts_.find(locale);
        if (texts == texts_.end()) continue;
        for (const std::string& candidate : candidates) {
            const auto text = texts->second.find(candidate);
            if (text != texts->second.end()) return interpolate(text->second, options);
        }
    }
    // The default text is returned without filling its placeholders; the key, when it serves as
    // the text, is filled.
    return options.defaultText ? *options.defaultText : interpolate(key, options);
}

}  // namespace wfkit
