/*
 * Keeps a credential as one item of the user's secret service, found again by its name attribute.
 * Storing, reading and removing must all pass the same schema and attribute, or they would not
 * meet the same item. A failure ends in fail, which takes over the library's error and throws.
 */
#include "desktop/Keyring.h"

#include <memory>

#include <fmt/core.h>
#include <libsecret/secret.h>

#include "engine/core/Error.h"

namespace desktop {
namespace {

constexpr const char* kNameAttribute = "name";
constexpr SecretSchema kSchema{
    .name = "bunwick.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Owns `cause` from here on. It may be null, since a store can fail without an error.
[[noreturn]] void fail(std::string_view action, const std::string& name, GError* cause) {
    const std::unique_ptr<GError, decltype(&g_error_free)> error(cause, g_error_free);
    throw engine::Error(fmt::format("cannot {} \"{}\": the keyring is not available ({})", action, name,
                                    error ? error->message : "it was not unlocked"));
}

}  // namespace

void Keyring::store(const std::string& name, const std::string& secret) {
    const std::string label = "Bunwick: " + name;
    GError* error = nullptr;
    if (!secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                                    kNameAttribute, name.c_str(), nullptr)) {
        fail("store", name, error);
    }
}

std::optional<std::string> Keyring::read(const std::string& name) {
    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, &error, kNameAttribute, name.c_str(), nullptr),
        secret_password_free);
    // A null secret alone is no failure: without an error it means that nothing is stored under
    // this name.
    if (error) fail("read", name, error);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void Keyring::remove(const std::string& name) {
    GError* error = nullptr;
    // The result is ignored because it is also false when there was nothing to remove.
    secret_password_clear_sync(&kSchema, nullptr, &error, kNameAttribute, name.c_str(), nullptr);
    if (error) fail("remove", name, error);
}

}  // namespace desktop
