/*
 * Lays out the title scene once, in the constructor, and ties the back key and the advert to its
 * stay on screen. The listener that onEnter adds is taken off by onExit and also while an overlay
 * is up, so the two overlay callbacks must stay a matching pair. PLAY and the settings leave
 * through fadeOutTo, while the other two buttons open something without changing the scene. The
 * stored first-play flag is read afresh at each use and steers both the advert and where PLAY
 * leads.
 */
#include "game/Screens/ScreenHome/ScreenHome.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/io/Encoding.h"
#include "engine/ui/Dialogs.h"
#include "game/Screens/ScreenHome/ScreenHomeStyles.h"
#include "game/Utils/Background.h"
#include "game/WFConfig/MakerPage.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Storage/WFSettings.h"
#include "wfkit/Store/WFMoreGames.h"
#include "wfkit/WFAds/WFAds.h"

namespace game {

ScreenHome::ScreenHome(const GameContext& context) : FadingScene(context) {
    context.audio.loadSoundGroup(kGeneralSoundGroup);
    content().add<Background>(context, BackgroundColor::kRed);
    layTable();
    addButtons();
    fadeIn();
}

void ScreenHome::onEnter(const engine::SceneParams*) {
    // A first-time player is not met with an advert before having played.
    if (!isFirstPlay()) context_.ads.showInterstitialIfNoCredits("HomeScreen");
    context_.backKey.addHomeBackKeyListener();
    context_.audio.playSound(kBGMMenu);
}

void ScreenHome::onExit() {
    // Withdraws what onEnter may have asked for, so that a late advert does not come up over the
    // next scene.
    context_.ads.ignorePendingInterstitial();
    context_.backKey.removeHomeBackKeyListener();
}

void ScreenHome::onOverlayBegan() {
    // With the listener left on, a back key meant for the overlay would also reach the title's own
    // handler.
    context_.backKey.removeHomeBackKeyListener();
}

void ScreenHome::onOverlayEnded() {
    context_.backKey.addHomeBackKeyListener();
}

void ScreenHome::layTable() {
    const wfkit::WFScreenDimensions& screen = context_.screen;
    // Hands back the image, so that a caller can go on to anchor or mirror it, as the cloth does.
    const auto place = [this](const char* frame, engine::Vec2 position) -> engine::Image& {
        auto& image = content().insert(context_.style.newImage({ScreenHomeStyles::homeImageSheet, frame}));
        image.setPosition(position);
        return image;
    };

    auto& table = content().insert(context_.style.newTiledImage(
        {.image = {GeneralStylesheet::tilesImageSheet, "table"}, .width = screen.screenWidth, .height = 160}));
    table.setPosition({screen.centerX, screen.screenBottom - 55});
    place("game_title", {screen.centerX - 20, screen.screenTop + 60});
    // The cloth is two halves that overlap in the middle.
    for (const double side : {-1, 1}) {
        // For side 1 the left edge is at centerX - 5 and the half runs to the right. For side -1
        // it is at centerX + 5 and the negative scale makes it run to the left, so the halves
        // share a strip 10 wide.
        auto& half = place("table_cloth", {screen.centerX - 5 * side, screen.screenBottom + 20});
        half.setAnchor({0, 1});
        half.xScale = side;
    }
    place("napkins", {screen.centerX, screen.screenBottom - 60});
}

void ScreenHome::addButtons() {
    using namespace ScreenHomeStyles;
    const wfkit::WFScreenDimensions& screen = context_.screen;
    const auto addButton = [this](const char* id, const wfkit::ButtonStyle& style, void (ScreenHome::*action)(),
                                  engine::Vec2 position, engine::Vec2 anchor) {
        auto& button = content().insert(
            context_.style.newButton({.style = style, .onRelease = [this, action] { (this->*action)(); }, .id = id}));
        // The anchor names the point of the button that lies on `position`: {0, 1} is its lower
        // left corner, {1, 1} its lower right. This keeps the corner buttons on the edges whatever
        // the size of the screen.
        button.setAnchor(anchor);
        button.setPosition(position);
    };
    addButton("btMoreGames", MoreGames, &ScreenHome::openMoreGames, {screen.screenLeft, screen.screenTop + 60},
              {0, 0.5});
    addButton("btPlay", Play, &ScreenHome::play, {screen.centerX + 10, screen.screenBottom - 110}, {0.5, 0.5});
    addButton("btSettings", Settings, &ScreenHome::openSettings, {screen.screenLeft - 3, screen.screenBottom + 3},
              {0, 1});
    addButton("btFacebook", Facebook, &ScreenHome::openMakerPage, {screen.screenRight + 3, screen.screenBottom + 3},
              {1, 1});
}

bool ScreenHome::isFirstPlay() const {
    return context_.settings.read("firstPlay").boolean(false);
}

void ScreenHome::play() {
    context_.audio.playSound(kSFXMenuPlay);
    // The first play skips the tabs and goes straight into the game.
    fadeOutTo(isFirstPlay() ? gameScreenFile : tabScreenFile);
}

void ScreenHome::openSettings() {
    context_.audio.playSound(kSFXButtonIn);
    fadeOutTo(settingsScreenFile);
}

void ScreenHome::openMoreGames() {
    context_.audio.playSound(kSFXButtonIn);
    context_.moreGames.open();
}

void ScreenHome::openMakerPage() {
    context_.audio.playSound(kSFXButtonIn);
    const MakerPage& page = context_.makerPage;
    engine::Device& device = runtime().device();
    // Tries the application's own address first. An empty id or a refused openURL falls through to
    // the web page, and without that either the player gets the alert. The id is escaped because
    // it becomes part of a URL.
    if (!page.profileId.empty() && device.openURL("fb://profile/" + engine::urlEscape(page.profileId))) return;
    if (page.url.empty()) {
        runtime().dialogs().showAlert({"Not available", "Our page can't be shown on this device.", {"OK"}});
    } else {
        device.openURL(page.url);
    }
}

}  // namespace game
