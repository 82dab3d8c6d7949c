/*
 * Turns the storage's reports of failed saving and of a lost saved game into translated alerts. It
 * listens for later reports and also asks for the present state when created, so a fault from
 * before its creation is shown too.
 */
#include "wfkit/Presentation/WFSavingAlert.h"

#include "engine/Runtime.h"
#include "engine/core/EnumNames.h"
#include "wfkit/Presentation/WFI18n.h"
#include "wfkit/Storage/WFTableToDisk.h"

namespace wfkit {
namespace {

constexpr engine::EnumName<SaveFault> kMessageKeys[] = {
    {SaveFault::kNoRoom, "WFSaving Failed No Room"},
    {SaveFault::kReadOnly, "WFSaving Failed Read Only"},
    {SaveFault::kLocked, "WFSaving Failed Locked"},
    {SaveFault::kOther, "WFSaving Failed Other"},
};

}  // namespace

WFSavingAlert::WFSavingAlert(engine::Runtime& runtime, const WFI18n& i18n, WFTableToDisk& storage)
    : runtime_(runtime), i18n_(i18n) {
    changes_ = storage.savingChanged.connect([this](std::optional<SaveFault> fault) {
        // An empty value brings up no alert and leaves an open one as it is.
        if (fault) show(*fault);
    });
    if (const std::optional<SaveFault> fault = storage.saveFault()) show(*fault);
    // The storage finds it only once a run.
    lost_ = storage.savedGameLost.connect([this] { showLost(); });
    if (storage.hasLostSavedGame()) showLost();
}

void WFSavingAlert::show(SaveFault fault) {
    engine::Dialogs& dialogs = runtime_.dialogs();
    // A new fault takes the place of the alert still open, so they do not pile up.
    if (shown_) dialogs.cancelAlert(*shown_);
    const engine::Alert alert{
        i18n_.t("WFSaving Failed Title"), i18n_.t(engine::nameOf(kMessageKeys, fault)), {i18n_.t("WFSaving Confirm")}};
    // Forgotten once closed, so that the next fault does not cancel an alert that is gone.
    shown_ = dialogs.showAlert(alert, *this, [this](std::optional<int>) { shown_.reset(); });
}

void WFSavingAlert::showLost() {
    const engine::Alert alert{
        i18n_.t("WFSaving Lost Title"), i18n_.t("WFSaving Lost Message"), {i18n_.t("WFSaving Confirm")}};
    // Not kept in `shown_`, so a later saving fault does not cancel this message.
    runtime_.dialogs().showAlert(alert, *this);
}

}  // namespace wfkit
