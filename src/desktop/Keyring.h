/// The user's keyring as the credential storage. Nothing is contacted before the first call, and a call waits while the
/// user is asked to unlock the keyring. Without one every call fails: a secret is never kept in a file instead.
#pragma once

#include "engine/device/CredentialStorage.h"

namespace desktop {

class Keyring final : public engine::CredentialStorage {
public:
    void store(const std::string& name, const std::string& secret) override;
    std::optional<std::string> read(const std::string& name) override;
    void remove(const std::string& name) override;
};

}  // namespace desktop
