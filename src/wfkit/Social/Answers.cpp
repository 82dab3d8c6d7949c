#include "wfkit/Social/Answers.h"

#include "engine/io/Encoding.h"

namespace wfkit {
namespace {

constexpr std::string_view kMask = "<hidden>";
constexpr std::string_view kTokenFields[] = {"access_token=", "oauth_token=", "oauth_token_secret=", "oauth_verifier="};

void hideValues(std::string& text, std::string_view field) {
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at)) {
        at += field.size();
        text.replace(at, text.find_first_of("&\" \n", at) - at, kMask);
    }
}

void hide(std::string& text, std::string_view secret) {
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size())) {
        text.replace(at, secret.size(), kMask);
    }
}

}  // namespace

std::string idOf(JsonView record) {
    const JsonView id = record["id"];
    return id.number() ? encodeJson(id.json()) : id.text("");
}

bool shareOrigin(const engine::Url& a, const engine::Url& b) {
    return a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

std::string asFolder(const std::string& address) {
    return address.ends_with('/') ? address : address + '/';
}

std::string withoutSecrets(std::string text, std::initializer_list<std::string_view> secrets) {
    for (const std::string_view secret : secrets) {
        if (secret.empty()) continue;
        hide(text, secret);
        if (const std::string escaped = engine::urlEscape(secret); escaped != secret) hide(text, escaped);
    }
    for (const std::string_view field : kTokenFields) hideValues(text, field);
    return text;
}

}  // namespace wfkit
