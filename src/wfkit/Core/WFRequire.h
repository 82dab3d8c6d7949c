/// The modules that are picked by a dotted path at run time: a closed registry, filled at boot. A module is a value of
/// any type (a factory, a backend, a service), built at its first load and kept for the run.
///
///     modules.define<WFTweet>("wfkit.old.WFTweet-v1", [&] { return std::make_shared<WFTweet>(context); });
///     if (auto* tweet = modules.load<WFTweet>("wfkit.WFTweet-v1")) ...
///
/// A name without a version may be redirected by the configuration. One with a version ("WFStyle-v1") is looked for
/// in "wfkit.old.", then as it is written, then without the version.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "wfkit/Core/Config.h"

namespace engine {
class Log;
}

namespace wfkit {

class WFRequire {
public:
    /// `redirects` is read at every resolution.
    WFRequire(engine::Log& log, const WFRequireConfig& redirects);
    WFRequire(const WFRequire&) = delete;
    WFRequire& operator=(const WFRequire&) = delete;
    ~WFRequire();

    /// `build` runs at the first load, and again at the next if it throws. A path can be defined only once.
    template <class T>
    void define(std::string path, std::function<std::shared_ptr<T>()> build) {
        add(std::move(path), typeid(T), std::move(build));
    }
    /// A module that takes no work to build, such as a factory function.
    template <class T>
    void defineValue(std::string path, T value) {
        define<T>(std::move(path), [module = std::make_shared<T>(std::move(value))] { return module; });
    }
    /// A module that is owned elsewhere and outlives its users.
    template <class T>
    void defineReference(std::string path, T& module) {
        define<T>(std::move(path), [&module] { return std::shared_ptr<T>(std::shared_ptr<void>(), &module); });
    }

    /// Null, after printing why, when the module is missing, is not a `T` or fails to build. Success is remembered.
    template <class T>
    T* load(std::string_view path) {
        return static_cast<T*>(loadRemembered(path, typeid(T)));
    }
    /// The same without the memo.
    template <class T>
    T* require(std::string_view path) {
        return static_cast<T*>(resolve(path, typeid(T)));
    }
    /// Exactly this path; throws on failure.
    template <class T>
    T& oldRequire(std::string_view path) {
        return *static_cast<T*>(instantiate(path, typeid(T)));
    }

    /// Destroys the modules, the last one built first, ahead of the services that they use.
    void unloadAll();

private:
    using Builder = std::function<std::shared_ptr<void>()>;
    struct Module {
        const std::type_info* type = nullptr;
        Builder build;
        void* value = nullptr;
        bool isBuilding = false;
    };
    struct Memo {
        const std::type_info* type = nullptr;
        void* value = nullptr;
    };

    void add(std::string path, const std::type_info& type, Builder build);
    void* loadRemembered(std::string_view path, const std::type_info& type);
    void* resolve(std::string_view path, const std::type_info& type);
    void* instantiate(std::string_view path, const std::type_info& type);

    engine::Log& log_;
    const WFRequireConfig& redirects_;
    std::map<std::string, Module, std::less<>> modules_;
    std::map<std::string, Memo, std::less<>> memo_;
    std::vector<std::shared_ptr<void>> built_;
};

/// A dotted path resolved against the folder of the module `origin`; each "../" goes up one folder.
std::string relativePath(std::string_view path, std::string_view origin);

}  // namespace wfkit
