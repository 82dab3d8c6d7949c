/// A device that does nothing by itself and remembers what it was asked. Its writable directories are fresh, last
/// through a restart of the runtime, and go with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/io/Http.h"

namespace support {

class FakeDevice final : public engine::Device, private engine::Log {
public:
    FakeDevice();
    ~FakeDevice() override;

    /// Change these before the runtime starts to pose as another device.
    engine::DeviceInfo deviceInfo;
    engine::DirectoryPaths paths;
    double epochSeconds = 1'700'000'000;
    /// Handed to the runtime's `Files` when it starts.
    engine::FileObserver* fileWatcher = nullptr;

    /// Answers every request on the next step; nothing leaves it unanswered until its time limit. While this is empty
    /// requests really go out, for servers on loopback.
    std::function<std::optional<engine::HttpResponse>(const engine::HttpRequest&)> httpScript;

    std::vector<std::string> printed;
    std::vector<std::string> openedURLs, refusedURLs;
    /// File names, in the order they were started.
    std::vector<std::string> playedSounds;
    bool canOpenURLs = true;
    bool exitRequested = false;

    /// How many printed lines hold this text.
    int timesPrinted(std::string_view text) const;
    int timesPlayed(std::string_view fileName) const;
    /// Adds or replaces a resource for this device alone.
    void addResource(const std::string& name, std::string_view content);

    const engine::DeviceInfo& info() const override { return deviceInfo; }
    engine::DirectoryPaths directories() const override { return paths; }
    engine::FileObserver* fileObserver() const override { return fileWatcher; }
    double wallClock() const override { return epochSeconds; }
    engine::Log& log() override { return *this; }
    engine::Plugins& plugins() override { return plugins_; }
    bool openURL(const std::string& url) override;
    void requestExit() override { exitRequested = true; }
    void setStatusBarHidden(bool) override {}
    void setIdleTimer(bool) override {}

private:
    void print(std::string_view line) override { printed.emplace_back(line); }

    std::string scratch_;
    engine::Plugins plugins_;
};

}  // namespace support
