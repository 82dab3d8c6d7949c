/// The remote container of values that are tuned after release. The desktop has none.
#pragma once

#include <optional>
#include <string>

#include "engine/device/Plugins.h"

namespace engine {

class TagContainer : public Plugin {
public:
    static constexpr std::string_view kName = "WFNTagsManager";

    /// Answers at once; true when the container is ready for reads.
    virtual bool init(const std::string& containerId) = 0;

    /// As JSON text.
    virtual std::optional<std::string> getTable(std::string_view key) = 0;
    virtual std::optional<std::string> getString(std::string_view key) = 0;
    virtual std::optional<double> getNumber(std::string_view key) = 0;
    virtual std::optional<bool> getBoolean(std::string_view key) = 0;

    virtual void pushString(std::string_view key, const std::string& value) = 0;
    virtual void pushNumber(std::string_view key, double value) = 0;
    virtual void pushBoolean(std::string_view key, bool value) = 0;
};

}  // namespace engine
