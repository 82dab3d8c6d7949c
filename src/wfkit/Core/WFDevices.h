/// The kind of device, for every decision that differs between platforms. On the desktop no flag is set.
#pragma once

#include <string>

namespace engine {
struct DeviceInfo;
}

namespace wfkit {

struct Platform {
    static Platform of(const engine::DeviceInfo& device);

    /// In lower case: "android", "iphone os", "linux" ...
    std::string name;
    bool android = false;
    bool ios = false;
    bool win = false;
    bool mac = false;
    bool iPad = false;
    bool kindle = false;
    bool tablet = false;
    bool simulator = false;
    int majorVersion = 0;
};

}  // namespace wfkit
