/// Questions about who listens to a display object or to the global dispatcher, for debugging. A function listener is
/// one that only its subscription holds; an object listener is one that is tied to an owner.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace wfkit {

bool hasListenerForEvent(const engine::EventDispatcher& object, std::string_view eventName);
bool isListenerOnObject(const engine::EventDispatcher& object, std::string_view eventName,
                        const engine::Subscription& listener);
bool isListenerOnObject(const engine::EventDispatcher& object, std::string_view eventName,
                        const engine::Trackable& listener);
/// The function listeners, then the object listeners, each oldest first.
std::vector<std::shared_ptr<const engine::Connection>> getListenersForEvent(const engine::EventDispatcher& object,
                                                                            std::string_view eventName);

}  // namespace wfkit
