/*
 * Turns a JSON table into a link and back. Building encodes the table, escapes the text and puts
 * it after a semicolon. Opening goes the other way, from a system event through the parsed address
 * and the unescaped text to `params_`. Observers are notified only once `params_` holds the new
 * table.
 */
#include "wfkit/Social/WFURLSchemeHandler.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/io/Encoding.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit {
namespace {

/// Stricter than `engine::urlEscape`, and in lower case: the form that the other applications write and read.
std::string escapeForLink(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // Works byte by byte and pads to two digits, so `{` becomes `%7b` and a newline `%0a`.
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

engine::Json orEmptyTable(const engine::Json& value) {
    return value.is_null() ? engine::Json::object() : value;
}

}  // namespace

WFURLSchemeHandler::WFURLSchemeHandler(const CoreContext& context)
    : notifications_(context.notifications), params_(std::make_unique<engine::Json>(engine::Json::object())) {
    systemEvents_ = context.runtime.events().on(engine::kSystem, [this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEvent::Type::kApplicationOpen) onOpenedWith(event.url);
    });
}

WFURLSchemeHandler::~WFURLSchemeHandler() = default;

std::string WFURLSchemeHandler::buildURL(std::string_view scheme, const engine::Json& parameters) {
    return fmt::format("{}://wrenfoldgames/data;{}", scheme, escapeForLink(encodeJson(orEmptyTable(parameters))));
}

void WFURLSchemeHandler::onOpenedWith(const std::string& address) {
    const std::optional<engine::Url> url = engine::Url::parse(address);
    // An address that cannot be parsed leaves the last parameters in place and notifies nobody.
    if (!url) return;
    // The first semicolon is the separator, since `buildURL` escapes those in the data as `%3b`.
    const std::size_t separator = url->path.find(';');
    const std::string escaped = separator == std::string::npos ? "" : url->path.substr(separator + 1);
    *params_ = orEmptyTable(decodeJson(engine::urlUnescape(escaped)));
    notifications_.notify(kApplicationOpenedFromURL, *params_);
}

}  // namespace wfkit
