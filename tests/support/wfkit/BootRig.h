/// A rig that boots something on its runtime at first use, and can quit it and boot it again on the same files.
#pragma once

#include <memory>

#include "support/engine/Rig.h"

namespace support {

/// `Base` is `Rig`, or a fixture that is one.
template <class Booted, class Base>
class BootRig : public Base {
public:
    /// Builds it and sends the start event, unless it is running.
    Booted& boot() {
        if (!booted_) {
            booted_ = build();
            this->sendSystemEvent(engine::SystemEvent::Type::kApplicationStart);
        }
        return *booted_;
    }

    const auto& context() { return boot().context(); }

    /// Sends the exit event and destroys everything but the device. What a test holds of the run is then void.
    void quit() {
        if (booted_) this->sendSystemEvent(engine::SystemEvent::Type::kApplicationExit);
        kill();
    }

    /// The same without the exit event, as in a crash.
    void kill() {
        booted_.reset();
        this->stopRuntime();
    }

    void restart() {
        quit();
        boot();
    }

private:
    virtual std::unique_ptr<Booted> build() = 0;

    std::unique_ptr<Booted> booted_;
};

}  // namespace support
