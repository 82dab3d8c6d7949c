/// The bridge to the tag container. Whether it has loaded is settled once, at start. Without the plugin every operation
/// does nothing and answers nothing.
#pragma once

#include <map>
#include <memory>

#include "wfkit/Core/JsonView.h"

namespace engine {
class Runtime;
class TagContainer;
}  // namespace engine

namespace wfkit {

class WFGTM {
public:
    /// With an empty id the container is not asked to load.
    WFGTM(engine::Runtime& runtime, const std::string& containerId);
    ~WFGTM();

    bool hasLoaded() const { return loaded_; }

    /// Decoded once and then kept, so the view is good for as long as the bridge.
    JsonView getTable(std::string_view key);
    std::optional<std::string> getString(std::string_view key);
    std::optional<double> getNumber(std::string_view key);
    std::optional<bool> getBoolean(std::string_view key);

    void pushString(std::string_view key, const std::string& value);
    void pushNumber(std::string_view key, double value);
    void pushBoolean(std::string_view key, bool value);

private:
    engine::TagContainer* plugin_;
    bool loaded_;
    std::map<std::string, std::unique_ptr<const engine::Json>, std::less<>> tables_;
};

}  // namespace wfkit
