/*
 * Keeps one entry for each path and moves the stage between the scenes built from them.
 * `gotoScene` only records a request; `step` carries it out by hiding the overlay, leaving the old
 * scene, then loading and entering the new one. An overlay is entered at once instead, but uses
 * the same entries, so a path has at most one living scene whatever its role.
 */
#include "engine/scene/Scenes.h"

#include "engine/Runtime.h"
#include "engine/display/Screen.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"

namespace engine {

Scenes::Scenes(Runtime& runtime) : runtime_(runtime) {}

Scenes::~Scenes() = default;

void Scenes::registerScene(std::string path, Factory factory) {
    // Registering a path again replaces only its factory; a scene already built from the old one
    // stays.
    entries_[std::move(path)].factory = std::move(factory);
}

void Scenes::setPurgeOnSceneChange(bool purge) {
    purgeOnSceneChange_ = purge;
}

void Scenes::gotoScene(const std::string& path, Params params) {
    entryOf(path);
    request_ = Request{path, std::move(params)};
}

void Scenes::loadScene(const std::string& path, Params params) {
    Entry& entry = entryOf(path);
    // A scene that is already built keeps its first record. After `loadScene("a", p)` and
    // `gotoScene("a", q)`, its constructor has seen p and `onEnter` gets q.
    if (entry.scene) return;
    const std::shared_ptr<Scene> scene = entry.factory(params.get());
    require(scene != nullptr, "ERROR : Scenes - nothing was built for " + path);
    scene->isVisible = false;
    entry.scene = runtime_.sceneLayer().insert(scene);
    entry.builtWith = std::move(params);
}

void Scenes::purgeScene(const std::string& path) {
    Scene* const scene = sceneAt(path);
    if (!scene) return;
    // Forgotten first, so that purging it again from `onDestroy` does nothing.
    Entry& entry = entryOf(path);
    entry.scene.reset();
    // `onDestroy` below may still read these records, so they go to the runtime rather than being
    // reset here.
    runtime_.retire(std::move(entry.builtWith));
    runtime_.retire(std::move(entry.enteredWith));
    runtime_.protect([scene] { scene->onDestroy(); });
    scene->removeSelf();
}

void Scenes::showOverlay(const std::string& path, Params params, bool isModal) {
    // One scene in both roles would be purged as the current one when the overlay is hidden.
    require(path != currentPath_, "ERROR : Scenes - " + path + " cannot be its own overlay");
    // Comes before loading, so showing the same overlay again purges it and builds it anew.
    hideOverlay();
    loadScene(path, params);
    if (isModal) {
        const Bounds& visible = runtime_.screen().visible;
        // Added after the overlay was loaded, yet it ends up beneath it, because `enter` brings
        // the overlay to the front.
        auto& shield = runtime_.sceneLayer().add<Rect>(visible.size());
        shield.setPosition(visible.center());
        shield.isVisible = false;
        shield.isHitTestable = true;
        swallowTouches(shield);
        overlayShield_ = shield;
    }
    overlayPath_ = path;
    enter(path, params);
    if (Scene* scene = current()) scene->onOverlayBegan();
}

void Scenes::hideOverlay() {
    if (overlayPath_.empty()) return;
    remove(overlayShield_);
    // The path is emptied before `onExit` runs, so calling `hideOverlay` from there returns at
    // once.
    leave(std::exchange(overlayPath_, {}), true);
    if (Scene* scene = current()) scene->onOverlayEnded();
}

Scene* Scenes::current() const {
    return sceneAt(currentPath_);
}

const std::string& Scenes::currentPath() const {
    return currentPath_;
}

const std::string& Scenes::previousPath() const {
    return previousPath_;
}

void Scenes::step() {
    if (!request_) return;
    // Taken out before any callback runs, so a `gotoScene` made during this change waits for the
    // next step.
    const Request request = *std::exchange(request_, std::nullopt);
    runtime_.protect([this] { hideOverlay(); });
    leave(currentPath_, purgeOnSceneChange_);
    // Switched between leaving and loading: `onExit` and `onDestroy` still see the old path as the
    // current one, the new scene's factory already sees its own.
    previousPath_ = std::exchange(currentPath_, request.path);
    runtime_.protect([&] {
        loadScene(request.path, request.params);
        enter(request.path, request.params);
    });
}

void Scenes::clear() {
    // Factories stay registered, so the scenes can be built again.
    for (auto& [path, entry] : entries_) {
        remove(entry.scene);
        runtime_.retire(std::move(entry.builtWith));
        runtime_.retire(std::move(entry.enteredWith));
    }
    remove(overlayShield_);
    request_.reset();
    currentPath_.clear();
    previousPath_.clear();
    overlayPath_.clear();
}

Scenes::Entry& Scenes::entryOf(const std::string& path) {
    const auto found = entries_.find(path);
    require(found != entries_.end(), "ERROR : Scenes - there is no scene " + path);
    return found->second;
}

Scene* Scenes::sceneAt(const std::string& path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? nullptr : found->second.scene.get();
}

// The scene must have been loaded, as both callers do just before.
void Scenes::enter(const std::string& path, const Params& params) {
    Entry& entry = entryOf(path);
    entry.enteredWith = params;
    entry.scene->isVisible = true;
    entry.scene->toFront();
    entry.scene->onEnter(params.get());
}

void Scenes::leave(const std::string& path, bool purge) {
    Scene* const scene = sceneAt(path);
    if (!scene) return;
    runtime_.protect([scene] { scene->onExit(); });
    scene->isVisible = false;
    if (purge) purgeScene(path);
}

}  // namespace engine
