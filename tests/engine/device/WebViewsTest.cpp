#include <memory>

#include <gtest/gtest.h>

#include "support/engine/FakeSheets.h"

namespace engine {
namespace {

struct Owner : Trackable {};

TEST(WebViews, APopupLoadsOnlyWhatItsLivingOwnerAllows) {
    support::FakeWebViews views;
    auto owner = std::make_unique<Owner>();
    views.showPopup({.url = "page.html", .isUntrusted = true}, *owner,
                    [](const UrlRequest& request) { return request.url.starts_with("https://"); });

    EXPECT_TRUE(views.navigate({.url = "https://example.org/"}));
    EXPECT_FALSE(views.navigate({.url = "file:///etc/passwd"}));

    // Nobody is left to vet an address, so the page stays where it is.
    owner.reset();
    EXPECT_FALSE(views.navigate({.url = "https://example.org/"}));
    EXPECT_FALSE(views.navigate({.url = "file:///etc/passwd"}));
}

}  // namespace
}  // namespace engine
