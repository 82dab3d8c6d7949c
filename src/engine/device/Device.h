/// What the machine under the engine offers. The desktop is one device and the tests' fake is another.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/device/Plugins.h"
#include "engine/io/Files.h"

namespace engine {

struct DeviceInfo {
    /// "Linux", "Android", "iPhone OS", "Win" or "Mac OS X".
    std::string platformName = "Linux";
    std::string platformVersion;
    std::string model;
    /// "device" or "simulator".
    std::string environment = "device";
    std::string deviceId;
    /// "en", and "en_US".
    std::string language = "en";
    std::string locale = "en_US";
    /// The drawing surface at launch.
    Size pixels{1136, 640};
    std::optional<Size> inches;
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual DirectoryPaths directories() const = 0;
    /// Told of every change that the runtime's `Files` make; none by default.
    virtual FileObserver* fileObserver() const { return nullptr; }
    /// Epoch seconds. It may jump either way.
    virtual double wallClock() const = 0;
    virtual Log& log() = 0;
    virtual Plugins& plugins() = 0;

    /// Hands an address to the system's handler; false when there is none for it.
    virtual bool openURL(const std::string& url) = 0;
    /// Ends the application after this step, with the exit event.
    virtual void requestExit() = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;
    /// Off, the screen neither dims nor locks.
    virtual void setIdleTimer(bool enabled) = 0;
};

}  // namespace engine
