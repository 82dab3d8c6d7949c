/*
 * Tests for the stack of back key listeners, where a key press runs the topmost listener whose
 * owner is still on the stage. Listeners append a letter to a shared string, so its final value
 * shows who ran and in what order. Locks suspend the whole stack, and the home listener asks
 * before the app exits.
 */
#include "engine/ui/Dialogs.h"
#include "support/wfkit/LibraryTest.h"
#include "wfkit/Presentation/WFBackKeyListeners.h"

namespace wfkit {
namespace {

class BackKey : public support::LibraryTest {
protected:
    WFBackKeyListeners& backKey() { return context().backKey; }
    WFBackKeyListeners::Listener note(char name) {
        return [this, name] { ran += name; };
    }

    std::string ran;
};

TEST_F(BackKey, OnlyTheTopListenerWhoseOwnerLivesRuns) {
    auto& screen = stage().add<engine::Group>();
    auto& popup = stage().add<engine::Group>();
    backKey().addHomeBackKeyListener();
    backKey().addBackKeyListener(screen, note('s'));
    backKey().insertBackKeyListener(popup, note('p'));
    // It removes itself and then still uses its captures, so the function must stay alive until it
    // returns. Just one listener of the popup goes, which is why 'p' answers the next press.
    backKey().insertBackKeyListener(popup, [&] { backKey().removeBackKeyListener(popup), ran += 'q'; });
    pressKey("b");
    pressKey("back");
    pressKey("back");
    popup.removeSelf();
    pressKey("back");
    backKey().removeBackKeyListener(screen);
    pressKey("back");
    EXPECT_EQ(ran, "qps");
    // The home listener was registered first but does not return once the later ones are gone, so
    // no question appears.
    EXPECT_EQ(runtime().dialogs().currentAlert(), nullptr);
}

TEST_F(BackKey, ALockHoldsUntilItIsReleasedOrItsHolderIsRemoved) {
    device.deviceInfo.environment = "simulator";
    auto& holder = stage().add<engine::Group>();
    backKey().addBackKeyListener(stage(), note('s'));
    backKey().lock(holder);
    backKey().addBackKeyBlocker();
    EXPECT_THROW(backKey().lock(holder), engine::Error);
    backKey().removeBackKeyBlocker();
    EXPECT_THROW(backKey().removeBackKeyBlocker(), engine::Error);
    // The blocker is gone but the holder's lock remains, so the press is swallowed.
    pressKey("back");
    EXPECT_EQ(ran, "");

    holder.removeSelf();
    // On the simulator "b" counts as the back key; elsewhere it is ignored.
    pressKey("b");
    EXPECT_EQ(ran, "s");
}

TEST_F(BackKey, AsksInPlainWordsBeforeLeaving) {
    backKey().addHomeBackKeyListener();
    pressKey("back");
    EXPECT_EQ(runtime().dialogs().currentAlert()->title, "Leaving so soon?");
    snapshot("exit-confirmation");
    pressKey("back");
    EXPECT_EQ(runtime().dialogs().currentAlert(), nullptr);

    pressKey("back");
    answerAlert("Stay");
    EXPECT_FALSE(device.exitRequested);
    pressKey("back");
    answerAlert("Quit");
    EXPECT_TRUE(device.exitRequested);
}

}  // namespace
}  // namespace wfkit
