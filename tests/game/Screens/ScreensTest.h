/// The fixture for scenes and popups: the game as a player starts it.
#pragma once

#include <gmock/gmock.h>

#include "game/Constants.h"
#include "game/Screens/FadingScene.h"
#include "game/Screens/ScreenSettings/SwitchRow.h"
#include "support/game/GameTest.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/SoundInfo.h"
#include "wfkit/widgetLibrary/Button.h"

namespace game {

class ScreensTest : public support::GameTest {
protected:
    ScreensTest() { opensTitle = true; }

    /// Lets a fade out and a fade in, or a popup's opening, run to their end.
    void settle() {
        boot();
        advance(1s);
    }

    const std::string& scenePath() { return runtime().scenes().currentPath(); }
    FadingScene& scene() { return dynamic_cast<FadingScene&>(*runtime().scenes().current()); }
    wfkit::WFContentStack& stack() { return scene().contentStack(); }

    /// The topmost one that is shown, by its id or its label.
    wfkit::Button& button(std::string_view name) {
        wfkit::Button* found = nullptr;
        for (wfkit::Button* candidate : findAll<wfkit::Button>()) {
            if (candidate->isShown() && (candidate->id() == name || candidate->getLabel() == name)) found = candidate;
        }
        engine::require(found != nullptr, "no button " + std::string(name));
        return *found;
    }

    const wfkit::StateButton<bool>& checkBox(std::string_view label) {
        for (const SwitchRow* row : findAll<SwitchRow>()) {
            if (row->label() == label) return row->checkBox();
        }
        throw engine::Error("no switch " + std::string(label));
    }

    int timesPlayed(const wfkit::SoundInfo& sound) const { return device.timesPlayed(sound.file); }
};

}  // namespace game
