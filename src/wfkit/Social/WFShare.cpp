/*
 * Checks the request, merges the hashtags into the message, and picks one route by platform: the
 * activity sheet on newer iOS, the popup for the named service on Android, and Facebook for the
 * rest. The first two answer at once whether a sheet appeared, while the third answers later
 * through an alert.
 */
#include "wfkit/Social/WFShare.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/ui/Dialogs.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFDevices.h"
#include "wfkit/Social/WFFB.h"

namespace wfkit {
namespace {

constexpr int kFirstIosWithActivitySheet = 7;

std::string withHashtags(std::string message, const std::vector<std::string>& hashtags) {
    // "Hi" with the tags a and b becomes "Hi #a #b"; an empty message becomes "#a #b", without a
    // leading space.
    for (const std::string& tag : hashtags) message += (message.empty() ? "#" : " #") + tag;
    return message;
}

}  // namespace

std::optional<bool> WFShare::share(const ShareParams& params) const {
    // An empty message counts as given, since only its presence is tested.
    engine::require(params.message || params.image,
                    "[ERROR - WFShare] Configure 'message' or 'image' on 'WFShare params'.");
    engine::require(!params.image || !params.image->filename.empty(),
                    "[ERROR - WFShare] Image table must have fields 'filename' and 'baseDir'.");
    const engine::SharedContent content{.image = params.image,
                                        .message = withHashtags(params.message.value_or(""), params.hashtags),
                                        .url = params.url};

    const Platform& platform = context_.platform;
    auto* sheets = context_.runtime.device().plugins().find<engine::ShareSheets>();
    if (platform.ios && platform.majorVersion >= kFirstIosWithActivitySheet) {
        return sheets && sheets->showActivitySheet(content);
    }
    if (platform.android) {
        // The result tells whether the popup appeared, not whether anything was sent. The callback
        // captures nothing, so it needs no owner to outlive it.
        return sheets && sheets->showSocialPopup(params.serviceName, content, engine::Lifetime::forever(), [](bool) {});
    }
    shareOnFacebook(content);
    return std::nullopt;
}

void WFShare::shareOnFacebook(const engine::SharedContent& content) const {
    // Only the dialogs are captured, not this object, so the answer may arrive after the WFShare
    // is gone.
    const auto report = [&dialogs = context_.runtime.dialogs()](const FBEvent& event) {
        dialogs.showAlert(
            {"Facebook Share", event.isError ? "Error sharing on Facebook" : "Facebook shared sucessfully.", {"Ok"}});
    };
    if (content.image) {
        context_.fb.postPhotoToUserAlbum({.source = *content.image, .callback = report});
    } else {
        context_.fb.postToWall({.requestParams = {.description = content.message}, .callback = report});
    }
}

}  // namespace wfkit
