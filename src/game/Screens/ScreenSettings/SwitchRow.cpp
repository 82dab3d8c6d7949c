/*
 * Pairs a setting with a check box. The two factories read the present value from the audio
 * service and wrap its setter, and a SwitchRow shows the result and calls the setter at each flip.
 * The factories keep a reference to the audio service, which must therefore outlive the row.
 */
#include "game/Screens/ScreenSettings/SwitchRow.h"

#include "game/Screens/ScreenSettings/ScreenSettingsStyles.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

/// From the origin to the label's end, and to the check box.
constexpr double kGap = 10;

}  // namespace

Switch musicSwitch(const wfkit::Context& context, std::vector<wfkit::SoundInfo> music) {
    wfkit::WFAudio& audio = context.audio;
    return {"MUSIC", audio.getEnableBgm(), [&audio, music = std::move(music)](bool isOn) {
                audio.setEnableBgm(isOn);
                // Runs after the setting is stored, since the tracks could not be heard while
                // music is still off. It runs for both values of `isOn`, which leaves it to the
                // audio service to heed the setting.
                for (const wfkit::SoundInfo& track : music) audio.playSound(track);
            }};
}

Switch soundSwitch(const wfkit::Context& context) {
    wfkit::WFAudio& audio = context.audio;
    return {"SOUND", audio.getEnableSfx(), [&audio](bool isOn) { audio.setEnableSfx(isOn); }};
}

SwitchRow::SwitchRow(const wfkit::Context& context, Switch setting)
    : Group(context.runtime), context_(context), setting_(std::move(setting)) {
    // Reads `setting_` and not the parameter, which has been moved from by now.
    insert(context.style.newText({.style = ScreenSettingsStyles::text::SettingsLabelText,
                                  .label = setting_.label,
                                  .x = -kGap,
                                  .y = yTextOffset,
                                  .anchor = {1, 0.5}}));
    // Both states share this handler, as flip works out the new value from the check box itself.
    const auto onRelease = [this] { flip(); };
    checkBox_ = insert(context.style.newStateButton<bool>(
        {.states = {{true, {.style = GeneralStylesheet::button::CheckBoxEnable, .onRelease = onRelease}},
                    {false, {.style = GeneralStylesheet::button::CheckBoxDisable, .onRelease = onRelease}}},
         .initialState = setting_.isOn,
         .x = kGap}));
    // Puts the left edge at kGap, mirroring the label, whose right edge is at -kGap.
    checkBox_->anchorX = 0;
}

void SwitchRow::flip() {
    // Toggled first, so that currentState is the new value when it is passed on. `setting_.isOn`
    // is const and stays at the value the row began with; the check box holds the current one.
    checkBox_->goToNextState();
    setting_.onSwitch(checkBox_->currentState());
    // Afterwards, so that switching the sound off is silent and switching it on is heard.
    context_.audio.playSound(kSFXGenericButton3);
}

}  // namespace game
