/// Builds a service as a member of its owner, so that a failure stops the boot with the service's name:
///
///     WFSettings settings = boot<WFSettings>("WFSettings", storage, config.settings);
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Error.h"

namespace wfkit {

/// For a step of the boot that is a call.
template <class Step>
auto bootStep(std::string_view name, Step&& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw engine::Error(std::string(name) + " could not be started: " + error.what());
    }
}

template <class Service, class... Arguments>
Service boot(std::string_view name, Arguments&&... arguments) {
    return bootStep(name, [&] { return Service(std::forward<Arguments>(arguments)...); });
}

}  // namespace wfkit
