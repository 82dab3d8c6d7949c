/*
 * Records each attempt in analytics, then posts through the system form on iOS or the web page
 * elsewhere. Both routes return whether something opened and report through the caller's callback,
 * but only the form can tell whether the tweet was sent.
 */
#include "wfkit/Social/WFTwitter.h"

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/ShareSheets.h"
#include "engine/io/Encoding.h"
#include "wfkit/Analytics/WFAnalytics.h"
#include "wfkit/Context.h"
#include "wfkit/Core/WFDevices.h"

namespace wfkit {
namespace {

using engine::urlEscape;

std::string intentQuery(const TweetParams& params) {
    std::vector<std::string> tags;
    // Tags are escaped one by one and joined afterwards, so the commas between them stay literal.
    // A message "Hi" with the tags a and b gives "?text=Hi&hashtags=a,b".
    for (const std::string& tag : params.hashtags) tags.push_back(urlEscape(tag));

    std::vector<std::string> fields;
    if (params.message) fields.push_back("text=" + urlEscape(*params.message));
    if (params.url) fields.push_back("url=" + urlEscape(*params.url));
    if (!tags.empty()) fields.push_back(fmt::format("hashtags={}", fmt::join(tags, ",")));
    return fields.empty() ? "" : fmt::format("?{}", fmt::join(fields, "&"));
}

}  // namespace

bool WFTwitter::canTraceTweet() const {
    return context_.platform.ios;
}

bool WFTwitter::tweet(const TweetParams& params) {
    context_.analytics.sendSocialHit("Twitter", "WF-Post Tweet", "");
    return canTraceTweet() ? showPopup(params) : openPage(params);
}

bool WFTwitter::showPopup(const TweetParams& params) {
    // The callback is copied, because the player may finish with the form after params is gone.
    const auto report = [callback = params.callback](bool sent) { callback({.isError = !sent, .traceable = true}); };
    const engine::SharedContent content{
        .message = params.message.value_or(""), .url = params.url.value_or(""), .hashtags = params.hashtags};

    auto* sheets = context_.runtime.device().plugins().find<engine::ShareSheets>();
    const bool shown = sheets && sheets->showSocialPopup("twitter", content, *this, report);
    // Without a form no answer would come from the player, so the failure is reported here.
    if (!shown) report(false);
    return shown;
}

bool WFTwitter::openPage(const TweetParams& params) const {
    // An empty address counts as a failure, and the device is not asked.
    const bool opened = !intentUrl_.empty() && context_.runtime.device().openURL(intentUrl_ + intentQuery(params));
    // The traceable flag stays false, so the absence of an error means only that the page opened.
    params.callback({.isError = !opened});
    return opened;
}

}  // namespace wfkit
