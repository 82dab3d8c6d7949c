/// Where the first tweet client keeps the user's access token between runs: in the device's credential storage. Earlier
/// versions of a game kept it among the saved tables, and from there it is moved as soon as it is found.
#pragma once

#include <optional>

#include "wfkit/old/ExternalLibraries/OAuth.h"

namespace engine {
class CredentialStorage;
}

namespace wfkit {

struct Context;

class SavedTweetToken {
public:
    explicit SavedTweetToken(const Context& context);

    /// Incomplete when there is none.
    OAuthCredentials read();
    /// These two give what went wrong, which has also been printed.
    std::optional<std::string> write(const OAuthCredentials& token);
    std::optional<std::string> remove();

private:
    template <class Action>
    std::optional<std::string> withStorage(Action action);
    void wipeOldRecord();

    const Context& context_;
    engine::CredentialStorage* storage_;
};

}  // namespace wfkit
