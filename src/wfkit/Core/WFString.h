/// Operations on texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wfkit::WFString {

/// The fields between separators. An empty field before a leading separator or after a trailing one is left out.
std::vector<std::string> split(std::string_view text, std::string_view separator);

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

/// Of ASCII letters, whatever the locale.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

}  // namespace wfkit::WFString
