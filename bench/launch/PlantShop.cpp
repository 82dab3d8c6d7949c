/// Makes the saves of a shop that has played 30 days, with the tutorials and announcements of the tabs read, so that
/// PLAY leads to the upgrades, READY to the boosts and START to a day. Prints where those buttons are in a window of
/// the given size.
///
///     PlantShop DATA_HOME [WIDTHxHEIGHT]
///
/// leaves in DATA_HOME/bunwick what the game keeps in $XDG_DATA_HOME/bunwick.
#include <filesystem>
#include <iostream>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/display/Screen.h"
#include "game/Screens/ScreenTab/ScreenTabData.h"
#include "support/endurance/Scenarios.h"
#include "support/game/MenuPlayer.h"
#include "wfkit/widgetLibrary/Button.h"

namespace {

constexpr int kDaysPlayed = 30;

/// Prints the centre of the shown button of that id or label, in window pixels.
void printButton(support::GameRig& rig, const std::string& name, const std::string& as) {
    const engine::Screen& screen = rig.runtime().screen();
    const engine::Bounds viewport = screen.viewport(rig.device.deviceInfo.pixels);
    for (const wfkit::Button* button : rig.findAll<wfkit::Button>()) {
        if (!button->isShown() || (button->id() != name && button->getLabel() != name)) continue;
        const engine::Vec2 center = button->contentBounds().center();
        fmt::print("{} {:.0f} {:.0f}\n", as,
                   viewport.xMin + (center.x - screen.visible.xMin) * viewport.width() / screen.visible.width(),
                   viewport.yMin + (center.y - screen.visible.yMin) * viewport.height() / screen.visible.height());
        return;
    }
    throw engine::Error("no button " + name);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2 || argc > 3) throw engine::Error("usage: PlantShop DATA_HOME [WIDTHxHEIGHT]");
        engine::Size window{1136, 640};
        if (argc == 3 && std::sscanf(argv[2], "%lfx%lf", &window.width, &window.height) != 2) {
            throw engine::Error(fmt::format("not a size: {}", argv[2]));
        }
        support::GameRig rig;
        rig.device.deviceInfo.pixels = window;
        engine::Random random(kDaysPlayed);
        support::growShop(rig, kDaysPlayed, random);
        support::MenuPlayer menus(rig);
        menus.waitForScreen();
        printButton(rig, "btPlay", "play");
        menus.goTo(game::Tab::kUpgrades);
        printButton(rig, "READY", "ready");
        // Each visit to the boosts announces one of them, until all are known.
        for (std::size_t read = 0, visits = 0; visits == 0 || menus.tutorialsRead().size() > read; ++visits) {
            engine::require(visits < 10, "the boosts are announced without end");
            read = menus.tutorialsRead().size();
            menus.goTo(game::Tab::kUpgrades);
            menus.goTo(game::Tab::kBoosts);
        }
        printButton(rig, "START", "start");
        menus.goHome();
        rig.quit();
        const std::filesystem::path saves = std::filesystem::path(argv[1]) / "bunwick";
        std::filesystem::create_directories(saves);
        std::filesystem::copy(rig.device.paths.documents, saves, std::filesystem::copy_options::recursive);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "PlantShop: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
