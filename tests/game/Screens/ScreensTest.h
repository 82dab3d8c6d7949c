/// The fixture for scenes and popups: the game as a player starts it.
#pragma once

#include <regex>

#include <gmock/gmock.h>

#include "game/Constants.h"
#include "game/Screens/FadingScene.h"
#include "game/Screens/ScreenSettings/SwitchRow.h"
#include "support/game/GameTest.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/SoundInfo.h"
#include "wfkit/Presentation/WFScrollList.h"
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

    /// Everything shown lies on the screen and reads as text, not as the key of one, and every label stays on its
    /// button. What a scrolling list holds may lie beyond its edges.
    void expectInSight(const std::string& moment) {
        const engine::Bounds screen = context().screen.bounds();
        const auto onScreen = [&](const engine::DisplayObject& object, double bleed = 0) {
            const engine::Bounds bounds = object.contentBounds();
            const engine::Bounds reach{screen.xMin - bleed, screen.yMin - bleed, screen.xMax + bleed,
                                       screen.yMax + bleed};
            return reach.contains(bounds.pointAt({0, 0})) && reach.contains(bounds.pointAt({1, 1}));
        };
        static const std::regex kKey{R"(^\S*[a-z][A-Z]\S*$|^WF[A-Z])"};
        for (const engine::Text* text : findAll<engine::Text>()) {
            if (!text->isShown()) continue;
            EXPECT_FALSE(std::regex_search(text->text(), kKey)) << moment << ": \"" << text->text() << "\"";
            if (!wfkit::WFScrollList::around(*text)) {
                EXPECT_TRUE(onScreen(*text)) << moment << ": \"" << text->text() << "\"";
            }
        }
        for (const wfkit::Button* shown : findAll<wfkit::Button>()) {
            if (!shown->isShown()) continue;
            // The corner buttons of the title are meant to run a little past the edges.
            if (!wfkit::WFScrollList::around(*shown)) {
                EXPECT_TRUE(onScreen(*shown, 4)) << moment << ": " << shown->id() << " " << shown->getLabel();
            }
            const engine::Text* label = shown->labelText();
            if (!label || label->text().empty()) continue;
            std::optional<engine::Bounds> face;
            for (const auto& part : shown->children()) {
                if (part.get() == label || !part->isVisible) continue;
                const engine::Bounds bounds = part->contentBounds();
                face = face ? engine::Bounds{std::min(face->xMin, bounds.xMin), std::min(face->yMin, bounds.yMin),
                                             std::max(face->xMax, bounds.xMax), std::max(face->yMax, bounds.yMax)}
                            : bounds;
            }
            const engine::Bounds text = label->contentBounds();
            EXPECT_TRUE(face && face->contains(text.pointAt({0, 0})) && face->contains(text.pointAt({1, 1})))
                << moment << ": \"" << shown->getLabel() << "\" runs out of its button";
        }
    }
};

}  // namespace game
