/// Where storage and tuning report their faults. Each is printed, since a device may have no analytics service to show
/// it, and is passed on as an analytics error hit. Analytics itself stands on storage, so the faults of the start are
/// held until it is there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {
class Log;
}

namespace wfkit {

class ErrorHits {
public:
    explicit ErrorHits(engine::Log& log) : log_(log) {}

    void send(const std::string& description);
    engine::Subscription forwardTo(std::function<void(const std::string&)> sink);

private:
    engine::Log& log_;
    engine::Signal<const std::string&> sent_;
    std::vector<std::string> held_;
};

}  // namespace wfkit
