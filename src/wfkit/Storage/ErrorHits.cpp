/*
 * Prints each fault and passes it to the connected sinks, or holds it while there are none.
 */
#include "wfkit/Storage/ErrorHits.h"

#include "engine/core/Log.h"

namespace wfkit {

void ErrorHits::send(const std::string& description) {
    log_.print(description);
    if (sent_.size() == 0) {
        held_.push_back(description);
    } else {
        sent_.emit(description);
    }
}

engine::Subscription ErrorHits::forwardTo(std::function<void(const std::string&)> sink) {
    // The list is emptied before the loop, so a sink that sends cannot disturb it.
    for (const std::string& description : std::exchange(held_, {})) sink(description);
    return sent_.connect(std::move(sink));
}

}  // namespace wfkit
