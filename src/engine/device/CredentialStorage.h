/// The device's protected place for small secrets, kept by name.
#pragma once

#include <optional>
#include <string>

#include "engine/device/Plugins.h"

namespace engine {

/// Each call throws `Error`, with the cause and never the secret, when the storage cannot be reached.
class CredentialStorage : public Plugin {
public:
    static constexpr std::string_view kName = "credentialStorage";

    virtual void store(const std::string& name, const std::string& secret) = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Harmless when there is nothing of that name.
    virtual void remove(const std::string& name) = 0;
};

}  // namespace engine
