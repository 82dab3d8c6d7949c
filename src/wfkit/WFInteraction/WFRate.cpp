/*
 * Sends the player to the store page of this build through `storeRedirector`, which gets its
 * Apple, Nook and Android ids; `rate` first asks `canRate`, which looks the popup plugin up but
 * does not open it, while `openStorePage` goes there unasked.
 */
#include "wfkit/WFInteraction/WFRate.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/RatePopup.h"
#include "wfkit/Core/Config.h"
#include "wfkit/Store/WFStoreRedirector.h"

namespace wfkit::WFRate {

bool canRate(const Context& context) {
    return context.configWF.debug || context.runtime.device().plugins().find<engine::RatePopup>();
}

bool rate(const Context& context) {
    if (!canRate(context)) return false;
    openStorePage(context);
    return true;
}

void openStorePage(const Context& context) {
    const ConfigWF& build = context.configWF;
    context.storeRedirector.redirect(
        {.appleID = build.appstoreID, .nookAppEAN = build.nookAppEAN, .bundleID = build.androidBundle});
}

}  // namespace wfkit::WFRate
