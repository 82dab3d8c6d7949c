/// Sends the player to an application's page in the device's store.
#pragma once

#include <string>

#include "wfkit/Core/CoreContext.h"
#include "wfkit/Store/StoreLinksConfig.h"

namespace wfkit {

/// One application, under the id that each store knows it by.
struct StoreIds {
    std::string appleID;
    std::string nookAppEAN;
    std::string bundleID;
};

class WFStoreRedirector {
public:
    WFStoreRedirector(const CoreContext& context, const StoreHosts& hosts)
        : context_(context), amazonHost_(hosts.amazon) {}

    /// False when the device has no way to show the page.
    bool redirect(const StoreIds& application) const;

private:
    const CoreContext& context_;
    std::string amazonHost_;
};

}  // namespace wfkit
