/// The older interface of an interstitial network, which no mediator drives. As it stands it is a network that does
/// nothing.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "wfkit/Core/Callback.h"
#include "wfkit/Core/JsonView.h"

namespace wfkit {

class WFInterstitialModule : public engine::Trackable {
public:
    /// `didClose` is for an advertisement that is closed without having been followed.
    virtual void init(JsonView /*networkParams*/, Callback<> /*didClick*/, Callback<> /*didClose*/) {}
    /// Tells whether one is shown.
    virtual void showInterstitial(const std::string& /*screen*/, Callback<bool> /*loaded*/) {}
    virtual void interstitialEnabled(bool) {}
    virtual void cacheScreen(const std::string& /*screen*/) {}
};

}  // namespace wfkit
