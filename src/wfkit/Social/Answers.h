/// For reading what a social network has answered, judging the addresses in it, and passing it on.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "wfkit/Core/JsonView.h"

namespace engine {
struct Url;
}

namespace wfkit {

/// The `id` of a record as a text, also where it is written as a number; empty without one.
std::string idOf(JsonView record);

/// The same scheme, host and port.
bool shareOrigin(const engine::Url& a, const engine::Url& b);
/// An address or a path that ends in a slash.
std::string asFolder(const std::string& address);

/// A text made fit for a log, an alert or analytics: these secrets are hidden, and the value of any token's field.
std::string withoutSecrets(std::string text, std::initializer_list<std::string_view> secrets = {});

}  // namespace wfkit
