/// The last moments at which anything can be saved.
#pragma once

#include "engine/Runtime.h"

namespace wfkit {

/// Calls `save` whenever the application is suspended or exits.
template <class Callback>
engine::Subscription saveOnLeaving(engine::EventDispatcher& events, Callback save) {
    return events.on(engine::kSystem, [save](const engine::SystemEvent& event) {
        if (event.isLeaving()) save();
    });
}

}  // namespace wfkit
