/*
 * Keeps one access token as a small JSON record in the credential storage, and moves over a token
 * found in the old table. Each access to the storage runs through `withStorage`, which turns a
 * failure into a text. The old record is emptied only once its token has been stored, or when the
 * token is to be removed.
 */
#include "wfkit/old/SavedTweetToken.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/CredentialStorage.h"
#include "engine/device/Device.h"
#include "wfkit/Context.h"
#include "wfkit/Core/JsonView.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {
namespace {

constexpr const char* kName = "wftwitter-token.json";

// Missing fields become empty texts, so an emptied or foreign record reads as incomplete
// credentials.
OAuthCredentials tokenIn(JsonView record) {
    return {record["token"].text(""), record["secret"].text("")};
}

}  // namespace

SavedTweetToken::SavedTweetToken(const Context& context)
    : context_(context), storage_(context.runtime.device().plugins().find<engine::CredentialStorage>()) {}

// No value means success. Only an `engine::Error` is caught, which includes the one thrown here
// for a missing storage.
template <class Action>
std::optional<std::string> SavedTweetToken::withStorage(Action action) {
    try {
        engine::require(storage_ != nullptr, "this device has no protected storage for the token");
        action(*storage_);
        return std::nullopt;
    } catch (const engine::Error& error) {
        context_.runtime.log().print(std::string("WARNING : WFTwitter - ") + error.what());
        return error.what();
    }
}

OAuthCredentials SavedTweetToken::read() {
    std::optional<std::string> saved;
    // The result is ignored on purpose: after a failure `saved` stays empty and the old table is
    // tried.
    withStorage([&](engine::CredentialStorage& storage) { saved = storage.read(kName); });
    if (saved) return tokenIn(decodeJson(*saved));

    OAuthCredentials old = tokenIn(context_.tableToDisk.read(kName));
    if (!old.isComplete()) return {};
    // If storing fails, the old record stays and the next `read` tries the move again. The caller
    // gets the token in either case.
    if (const auto failure = write(old); !failure) wipeOldRecord();
    return old;
}

std::optional<std::string> SavedTweetToken::write(const OAuthCredentials& token) {
    const std::string record = encodeJson({{"token", token.token}, {"secret", token.secret}});
    return withStorage([&](engine::CredentialStorage& storage) { storage.store(kName, record); });
}

std::optional<std::string> SavedTweetToken::remove() {
    // Without this the next `read` would find the old token and store it again.
    wipeOldRecord();
    // With no storage nothing can have been stored, so this is no failure.
    if (!storage_) return std::nullopt;
    return withStorage([](engine::CredentialStorage& storage) { storage.remove(kName); });
}

void SavedTweetToken::wipeOldRecord() {
    const engine::Json empty = engine::Json::object();
    context_.tableToDisk.write(empty, kName);
    // Where tables have since moved into the database, the plain file is still there.
    if (context_.runtime.files().exists(kName, engine::Directory::kDocuments)) {
        context_.tableToDisk.tableToFile().write(empty, kName);
    }
}

}  // namespace wfkit
