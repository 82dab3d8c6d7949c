/// The services that reach outside the application and that boot does not start. Each is a module, built with its
/// settings when a game first asks for it and listening from then on:
///
///     context.modules.load<WFPush>("wfkit.WFPush");
#pragma once

#include "wfkit/Social/WFInterAppCommunication.h"
#include "wfkit/Social/WFPush.h"
#include "wfkit/Social/WFTwitterConfig.h"
#include "wfkit/Store/WFPromo.h"

namespace wfkit {

struct OptionalServicesConfig {
    WFPromoConfig promo;
    WFPushConfig push;
    WFInterAppCommunicationConfig linkTargets;
};

/// Defines "WFPromo", "WFPush", "WFInterAppCommunication", "WFURLSchemeHandler" and "WFTwitter" under the library's
/// path.
void defineOptionalServices(const Context& context, const OptionalServicesConfig& config,
                            const WFTwitterConfig& twitter);

}  // namespace wfkit
