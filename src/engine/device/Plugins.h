/// The services that a device may or may not have: stores, the social kit, ad networks, reminders and so on. Each is
/// an interface derived from `Plugin`, with its usual name in `kName`. A device installs what it has; tests install
/// scripted ones.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Plugin {
public:
    virtual ~Plugin() = default;
};

class Plugins {
public:
    template <class T>
    T& install(std::shared_ptr<T> plugin, std::string_view name = T::kName) {
        plugins_[std::string(name)] = plugin;
        return *plugin;
    }

    /// Null when the device lacks it.
    template <class T>
    T* find(std::string_view name = T::kName) const {
        const auto found = plugins_.find(name);
        return found == plugins_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

private:
    std::map<std::string, std::shared_ptr<Plugin>, std::less<>> plugins_;
};

}  // namespace engine
