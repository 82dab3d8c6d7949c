/// Reports the game's installation to the social network. Nothing comes back, and nothing is retried.
#pragma once

#include <string>

namespace engine {
class InstallReporter;
class Runtime;
}  // namespace engine

namespace wfkit {

struct WFFBConfig;

/// Through the network's kit, at every start; without the kit or an app id it does nothing.
class WFRegister {
public:
    WFRegister(engine::Runtime& runtime, const WFFBConfig& config);
};

/// Through the maker's own plugin.
class WFFBInstall {
public:
    /// Warns when the plugin is missing.
    WFFBInstall(engine::Runtime& runtime, const WFFBConfig& config);

    void registerInstall() const;

private:
    engine::InstallReporter* plugin_;
    std::string appId_;
};

}  // namespace wfkit
