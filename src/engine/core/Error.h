/// Assertions are exceptions that carry their text. The runtime catches what escapes a callback and reports it as
/// `kUnhandledError`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, std::string_view text) {
    if (!condition) throw Error(std::string(text));
}

}  // namespace engine
