/// Between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A byte that is not part of a valid sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codes);

}  // namespace engine
