/*
 * Passes the engine's requests for a web page, a mail or the store page on to the user's
 * applications. Each plugin works through the DesktopDevice it holds by reference, so the device
 * must outlive it. Mail and the store page return the outcome at once, while a web page reports
 * through the device's queue of answers.
 */
#include "desktop/HandlerPlugins.h"

#include <fmt/format.h>

#include "desktop/DesktopDevice.h"
#include "engine/io/Encoding.h"

namespace desktop {
namespace {

/// Mail programs want the "@" of an address as it is.
std::string escapeAddresses(std::vector<std::string> addresses) {
    for (std::string& address : addresses) {
        address = engine::urlEscape(address);
        // Only the last one is turned back: "a@b@c", escaped to "a%40b%40c", becomes "a%40b@c".
        if (const auto at = address.rfind("%40"); at != std::string::npos) address.replace(at, 3, "@");
    }
    return fmt::to_string(fmt::join(addresses, ","));
}

std::string mailtoUrl(const engine::Mail& mail) {
    std::string url = fmt::format("mailto:{}?{}", escapeAddresses(mail.to),
                                  engine::encodeQuery({{"subject", mail.subject}, {"body", mail.body}}));
    // The query already follows the "?", so further fields are joined with "&", and an empty list
    // adds none.
    if (!mail.cc.empty()) url += "&cc=" + escapeAddresses(mail.cc);
    if (!mail.bcc.empty()) url += "&bcc=" + escapeAddresses(mail.bcc);
    return url;
}

}  // namespace

std::unique_ptr<engine::WebView> BrowserPages::open(engine::WebPage page, engine::UrlListener listener) {
    const bool isInBrowser = !page.baseDirectory && device_.openURL(page.url);
    const engine::UrlRequest report{
        .errorCode = engine::UrlRequest::kNotShown,
        .errorMessage = isInBrowser ? "The page was opened in your browser." : "The page cannot be shown."};
    auto view = std::make_unique<engine::WebView>();
    // Queued whether or not the browser opened, with only the message differing: the caller does
    // not hold the view until this method returns.
    if (listener) device_.answerLater(engine::guarded(*view, std::bind_front(std::move(listener), report)));
    return view;
}

bool MailProgram::compose(const engine::Mail& mail) {
    // One missing attachment would keep the whole mail from opening.
    const engine::Files files(device_.directories());
    std::vector<std::string> paths;
    for (const auto& [filename, baseDir, type] : mail.attachment) {
        if (files.exists(filename, baseDir)) paths.push_back(files.resolve(filename, baseDir));
    }
    // The address carries only text and recipients, so the attachments travel beside it as
    // resolved paths.
    return device_.handlers().mail(mailtoUrl(mail), paths);
}

bool BrowserStorePage::show(const engine::StorePage&) {
    return device_.openURL(url_);
}

}  // namespace desktop
