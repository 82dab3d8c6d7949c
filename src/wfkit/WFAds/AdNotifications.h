/// What advertising announces on the default centre, beside the notifications of WFNotification.h that the rest of the
/// library listens to.
#pragma once

#include "wfkit/Core/WFNotification.h"

namespace wfkit {

/// An interstitial has closed, or is taken as closed after a long suspension.
inline constexpr Notification<> kWFInterstitialClosedEvent{"closedInterstitial"};
inline constexpr Notification<> kWFAdsIncentivizedInterstitialLoaded{"kWFAdsIncentivizedInterstitialLoaded"};

}  // namespace wfkit
