/*
 * Turns dotted paths into modules that are built on demand and kept. A load asks the memo, then
 * resolves the path into candidates, then instantiates the first that works; the other entry
 * points join this chain further down. The list of built values holds the shared pointers, while
 * the registry and the memo keep bare pointers to the same values, so the three are emptied
 * together.
 */
#include "wfkit/Core/WFRequire.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace wfkit {
namespace {

constexpr std::string_view kLegacyFolder = "wfkit.old.";

/// Up to and including the last dot.
std::string_view folderOf(std::string_view path) {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, which yields an empty folder.
    return path.substr(0, path.rfind('.') + 1);
}

struct ModulePath {
    explicit ModulePath(std::string_view path) : folder(folderOf(path)) {
        const std::string_view last = path.substr(folder.size());
        // Splits at the first dash: "wfkit.WFTweet-v1" gives "wfkit.", "WFTweet" and "v1", while a
        // last part "A-b-c" gives the version "b-c".
        const std::size_t dash = last.find('-');
        name = last.substr(0, dash);
        if (dash != last.npos) version = last.substr(dash + 1);
    }

    std::string versionedName() const { return version.empty() ? name : name + "-" + version; }

    std::string folder;
    std::string name;
    std::string version;
};

}  // namespace

WFRequire::WFRequire(engine::Log& log, const WFRequireConfig& redirects) : log_(log), redirects_(redirects) {}

WFRequire::~WFRequire() {
    unloadAll();
}

// The memo goes first because its pointers would dangle. Values are popped singly because clearing
// a vector promises no order. A value whose builder also holds a share, as with defineValue, lives
// until the registry is cleared.
void WFRequire::unloadAll() {
    memo_.clear();
    while (!built_.empty()) built_.pop_back();
    modules_.clear();
}

void WFRequire::add(std::string path, const std::type_info& type, Builder build) {
    // Checked explicitly, since emplace would silently keep the first definition.
    if (modules_.contains(path)) throw engine::Error(fmt::format("module '{}' is defined twice", path));
    modules_.emplace(std::move(path), Module{.type = &type, .build = std::move(build)});
}

void* WFRequire::loadRemembered(std::string_view path, const std::type_info& type) {
    if (const auto known = memo_.find(path); known != memo_.end() && *known->second.type == type) {
        return known->second.value;
    }
    void* value = resolve(path, type);
    // Failures are not remembered, so the next load tries again and prints again.
    if (value) memo_.emplace(path, Memo{&type, value});
    return value;
}

void* WFRequire::resolve(std::string_view path, const std::type_info& type) {
    ModulePath module(path);
    std::string fullPath(path);
    // Redirects are looked up by bare name and applied once. If "WFStyle" redirects to
    // "WFStyle-v2", then "wfkit.WFStyle" takes over the folder and becomes "wfkit.WFStyle-v2".
    if (const auto redirect = redirects_.find(module.name); module.version.empty() && redirect != redirects_.end()) {
        ModulePath target(redirect->second);
        if (target.folder.empty()) target.folder = module.folder;
        module = target;
        fullPath = module.folder + module.versionedName();
    }

    const auto attempt = [&](const std::string& candidate, bool silent) -> void* {
        try {
            return instantiate(candidate, type);
        } catch (const std::exception& error) {
            if (!silent) log_.print(error.what());
            return nullptr;
        }
    };
    void* value = nullptr;
    if (!module.version.empty()) value = attempt(std::string(kLegacyFolder) + module.versionedName(), true);
    if (!value) value = attempt(fullPath, false);
    if (!value) value = attempt(module.folder + module.name, false);
    return value;
}

void* WFRequire::instantiate(std::string_view path, const std::type_info& type) {
    const auto failure = [&](std::string_view why) { return engine::Error(fmt::format("module '{}' {}", path, why)); };
    const auto found = modules_.find(path);
    if (found == modules_.end()) throw failure("not found");
    Module& module = found->second;
    // The types must match exactly, because callers cast the untyped pointer straight back.
    if (*module.type != type) throw failure("is not of the kind that was asked for");
    if (module.value) return module.value;
    // Catches a builder that asks for its own module, directly or through others, which would
    // otherwise recurse without end.
    if (module.isBuilding) throw failure("needs itself in order to load");

    module.isBuilding = true;
    std::shared_ptr<void> value;
    try {
        value = module.build();
    } catch (const std::exception& error) {
        module.isBuilding = false;
        throw failure(fmt::format("failed to load: {}", error.what()));
    }
    module.isBuilding = false;
    if (!value) throw failure("gave nothing");
    // Appended after the build, so modules loaded during it stand earlier in the list and are
    // popped later.
    return module.value = built_.emplace_back(std::move(value)).get();
}

std::string relativePath(std::string_view path, std::string_view origin) {
    constexpr std::string_view kUp = "../";
    std::string_view folder = folderOf(origin);
    std::string rest(path);
    for (std::size_t up = rest.find(kUp); up != rest.npos; up = rest.find(kUp, up)) {
        rest.erase(up, kUp.size());
        // The trailing dot is cut first, or folderOf would return the same folder. From "a.b.C",
        // "../D" gives "a.D"; going up past the root stays there.
        if (!folder.empty()) folder = folderOf(folder.substr(0, folder.size() - 1));
    }
    return std::string(folder) + rest;
}

}  // namespace wfkit
