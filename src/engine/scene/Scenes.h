/// Scenes, and the changes between them. A scene is a group that the manager builds by its path, shows, and purges.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"

namespace engine {

/// The base of the record that one scene hands to the next.
struct SceneParams {
    virtual ~SceneParams() = default;
};

/// Its constructor is the "create" event.
class Scene : public Group {
public:
    using Group::Group;

    /// It has become the current scene.
    virtual void onEnter(const SceneParams* /*params*/) {}
    /// It is about to be left.
    virtual void onExit() {}
    /// It is about to be purged.
    virtual void onDestroy() {}
    virtual void onOverlayBegan() {}
    virtual void onOverlayEnded() {}
};

class Scenes {
public:
    /// `params` may be null.
    using Factory = std::function<std::shared_ptr<Scene>(const SceneParams* params)>;
    using Params = std::shared_ptr<const SceneParams>;

    explicit Scenes(Runtime& runtime);
    ~Scenes();

    void registerScene(std::string path, Factory factory);
    void setPurgeOnSceneChange(bool purge);

    /// Changes scene at the end of this step, before it is drawn: the old one exits and is purged, then the new one is
    /// built and enters. The last request of a step wins. An unknown path is an error at once.
    void gotoScene(const std::string& path, Params params = nullptr);
    /// Builds a scene ahead, hidden.
    void loadScene(const std::string& path, Params params = nullptr);
    void purgeScene(const std::string& path);

    /// Shows a second scene above the current one. A modal one keeps touches from it.
    void showOverlay(const std::string& path, Params params = nullptr, bool isModal = false);
    void hideOverlay();

    Scene* current() const;
    const std::string& currentPath() const;
    const std::string& previousPath() const;

    void step();
    /// Removes every scene and forgets a pending change, silently.
    void clear();

private:
    struct Entry {
        Factory factory;
        Handle<Scene> scene;
        /// Kept for as long as the scene, which may hold on to the pointer it was given.
        Params builtWith, enteredWith;
    };
    struct Request {
        std::string path;
        Params params;
    };

    Entry& entryOf(const std::string& path);
    Scene* sceneAt(const std::string& path) const;
    void enter(const std::string& path, const Params& params);
    void leave(const std::string& path, bool purge);

    Runtime& runtime_;
    std::map<std::string, Entry> entries_;
    std::optional<Request> request_;
    std::string currentPath_;
    std::string previousPath_;
    std::string overlayPath_;
    Handle<DisplayObject> overlayShield_;
    bool purgeOnSceneChange_ = false;
};

}  // namespace engine
