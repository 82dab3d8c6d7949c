/// A Linux desktop as the engine's device. Web pages, mail and the store page go to the user's own applications; what
/// only a phone has is simply not among its plugins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/SystemHandlers.h"
#include "engine/device/Device.h"

namespace desktop {

/// This machine, but for the size of its drawing surface.
engine::DeviceInfo describeMachine();

class DesktopDevice final : public engine::Device, private engine::Log {
public:
    DesktopDevice(engine::DeviceInfo info, engine::DirectoryPaths directories, const std::string& storePageUrl);

    /// False without a sound card; the game then plays silently.
    bool openAudio();

    /// For a plugin's answer, which must not come from inside the call that asked for it.
    void answerLater(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
    std::vector<std::function<void()>> takeAnswers();
    bool isExitRequested() const { return isExitRequested_; }
    SystemHandlers& handlers() { return handlers_; }

    const engine::DeviceInfo& info() const override { return info_; }
    engine::DirectoryPaths directories() const override { return directories_; }
    double wallClock() const override;
    engine::Log& log() override { return *this; }
    engine::Plugins& plugins() override { return plugins_; }
    bool openURL(const std::string& url) override { return handlers_.openURL(url); }
    void requestExit() override { isExitRequested_ = true; }
    void setStatusBarHidden(bool) override {}
    void setIdleTimer(bool enabled) override;

private:
    void print(std::string_view line) override;

    engine::DeviceInfo info_;
    engine::DirectoryPaths directories_;
    SystemHandlers handlers_;
    std::vector<std::function<void()>> answers_;
    engine::Plugins plugins_;
    bool isExitRequested_ = false;
};

}  // namespace desktop
