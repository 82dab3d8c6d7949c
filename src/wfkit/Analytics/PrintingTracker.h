/// The tracker of a debug build: it prints each call on one line and sends nothing.
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/device/AnalyticsServices.h"

namespace wfkit {

std::unique_ptr<engine::AnalyticsTracker> newPrintingTracker(engine::Log& log);

}  // namespace wfkit
