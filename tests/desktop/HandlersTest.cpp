/*
 * Has `DesktopDevice` open addresses, mails and web pages through shell scripts, and compares the
 * arguments that reached them. `SetUp` writes the scripts and points `PATH` at them before it
 * builds the device. `takeArguments` then waits for the scripts to end and empties their record,
 * so each check sees only what was started since the one before.
 */
#include <sys/wait.h>

#include "DesktopTest.h"
#include "desktop/DesktopDevice.h"
#include "engine/device/MailComposer.h"
#include "engine/device/RatePopup.h"
#include "engine/device/WebViews.h"

namespace {

using Lines = std::vector<std::string>;

/// The system's programs are stand-ins that write down their arguments. Only the scheme "known" is registered.
class Handlers : public support::DesktopTest {
protected:
    void SetUp() override {
        const std::string record = R"(printf '%s\n' "$@" >> "${0%/*}/arguments")";
        install("xdg-open", record);
        install("xdg-email", record);
        // `$3` is the type asked about. For any other scheme the script succeeds but prints
        // nothing.
        install("xdg-mime", R"([ "$3" != x-scheme-handler/known ] || echo known.desktop)");
        setVariable("PATH", scratch);
        machine.emplace(engine::DeviceInfo{}, device.paths, "https://store.test/bunwick");
    }

    void install(const std::string& name, const std::string& script) {
        std::filesystem::permissions(write(name, "#!/bin/sh\n" + script + "\n"), std::filesystem::perms::owner_all);
    }

    // Read before the children have ended, the record could lack their lines. An argument with a
    // line break in it would come back as two.
    Lines takeArguments() {
        while (wait(nullptr) > 0) continue;
        Lines lines;
        std::ifstream file(scratch / "arguments");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        write("arguments", "");
        return lines;
    }

    std::optional<desktop::DesktopDevice> machine;
};

TEST_F(Handlers, AnAddressIsOneArgumentAndOnlyOpensWhereSomethingTakesIt) {
    // A shell would split the first address at `;` and run what is in `$(id)` and the backquotes.
    // Getting it back as a single line shows that it was passed on untouched.
    for (const std::string url : {"https://shop.test/?a=$(id);b='c'&d=`e`", "known:data"}) {
        EXPECT_TRUE(machine->openURL(url));
        EXPECT_EQ(takeArguments(), Lines{url});
    }
    // Nothing, an option, a bare path, a file address in capitals and a scheme that nobody
    // registered. Had one been opened, its line would turn up in the next `takeArguments` as well.
    for (const char* url : {"", "--help", "/etc/passwd", "FILE:///etc/passwd", "market://details?id=a"}) {
        EXPECT_FALSE(machine->openURL(url)) << url;
    }
    EXPECT_TRUE(machine->plugins().find<engine::RatePopup>()->show({}));
    EXPECT_EQ(takeArguments(), Lines{"https://store.test/bunwick"});

    // Without the programs the mail and rating plugins are absent, so a caller finds null.
    setVariable("PATH", scratch / "nothing");
    desktop::DesktopDevice bare({}, device.paths, "");
    EXPECT_FALSE(bare.openURL("https://shop.test/"));
    EXPECT_EQ(bare.plugins().find<engine::MailComposer>(), nullptr);
    EXPECT_EQ(bare.plugins().find<engine::RatePopup>(), nullptr);
}

// A bare `?` in an address would start the header part of the `mailto:` link, hence `%3F`. The
// absent file is left out and the mail still goes.
TEST_F(Handlers, AMailIsEscapedAndCarriesTheAttachmentsThatExist) {
    const std::string log = write("log.txt", "");
    EXPECT_TRUE(machine->plugins().find<engine::MailComposer>()->compose(
        {.to = {"a@shop.test", "b?@shop.test"},
         .subject = "Fish & chips",
         .body = "1\n2",
         .attachment = {{"log.txt", engine::Directory::kTemporary}, {"absent.txt"}}}));
    EXPECT_EQ(takeArguments(), (Lines{"--utf8", "--attach", log,
                                      "mailto:a@shop.test,b%3F@shop.test?subject=Fish%20%26%20chips&body=1%0A2"}));
}

TEST_F(Handlers, AWebPageGoesToTheBrowserAndItsViewSaysSoLater) {
    auto& views = *machine->plugins().find<engine::WebViews>();
    std::unique_ptr<engine::WebView> view;
    std::vector<std::optional<int>> reports;
    // Destroys the view from inside its own callback, which must be allowed.
    const auto closeView = [&](const engine::UrlRequest& request) {
        view.reset();
        reports.push_back(request.errorCode);
        return false;
    };
    view = views.open({.url = "https://shop.test/more"}, closeView);
    views.showPopup({.url = "ad.html", .baseDirectory = engine::Directory::kTemporary}, engine::Lifetime::forever(),
                    closeView);
    // The popup is cancelled before any answer is run, so the single report below is that of the
    // opened view.
    EXPECT_TRUE(views.cancelPopup());
    EXPECT_TRUE(reports.empty());

    for (const auto& answer : machine->takeAnswers()) answer();
    EXPECT_EQ(reports, std::vector<std::optional<int>>{engine::UrlRequest::kNotShown});
    EXPECT_EQ(takeArguments(), Lines{"https://shop.test/more"});
}

}  // namespace
