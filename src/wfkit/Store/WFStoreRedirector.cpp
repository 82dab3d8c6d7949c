/*
 * Offers the page to the device's rating popup first, with the application's id for each store. If
 * there is no popup or it declines, only Amazon has a second way, a web address built from the
 * configured host.
 */
#include "wfkit/Store/WFStoreRedirector.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/RatePopup.h"
#include "engine/io/Encoding.h"
#include "wfkit/Core/Config.h"

namespace wfkit {

bool WFStoreRedirector::redirect(const StoreIds& application) const {
    engine::Device& device = context_.runtime.device();
    const bool isAmazon = context_.store.amazon();
    const engine::StorePage page{.iOSAppId = application.appleID,
                                 .nookAppEAN = application.nookAppEAN,
                                 .androidAppPackageName = application.bundleID,
                                 .supportedAndroidStores = {isAmazon ? "amazon" : "google"}};
    if (auto* popup = device.plugins().find<engine::RatePopup>(); popup && popup->show(page)) return true;

    // An empty host ends the attempt with false, before any address is opened.
    return isAmazon && !amazonHost_.empty() &&
           device.openURL("https://" + amazonHost_ + "/gp/mas/dl/android?p=" + engine::urlEscape(application.bundleID));
}

}  // namespace wfkit
