/// Tells the player, above whatever screen is up, that their progress cannot be saved and why. It says so once each
/// time saving starts to fail: the retries that fail after it say nothing, and only a failure after a save that worked
/// says it again. It also tells, once a run, that the saved game could not be found and a new game has started.
#pragma once

#include <optional>

#include "engine/core/Subscription.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Storage/StorageBackend.h"

namespace wfkit {

class WFI18n;
class WFTableToDisk;

class WFSavingAlert : public engine::Trackable {
public:
    /// Says so at once when saving already fails, or the saved game was already found lost.
    WFSavingAlert(engine::Runtime& runtime, const WFI18n& i18n, WFTableToDisk& storage);

private:
    void show(SaveFault fault);
    void showLost();

    engine::Runtime& runtime_;
    const WFI18n& i18n_;
    engine::Subscription changes_;
    engine::Subscription lost_;
    /// While it is open: a newer one replaces it.
    std::optional<engine::Dialogs::AlertId> shown_;
};

}  // namespace wfkit
