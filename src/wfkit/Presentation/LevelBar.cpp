#include "wfkit/Presentation/LevelBar.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Core/WFScreenDimensions.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"

namespace wfkit {

std::shared_ptr<LevelBar> WFStyle::newLevelBar(WFAudio& audio, const LevelBarParams& params) {
    const auto style = resolve(params.style, params.styleSheet, kLevelBarStyles, "newLevelBar");
    LevelBar::Parts parts;
    parts.label = newText({.style = style->text ? style->text : 1, .anchor = {1, 0.5}});
    parts.background =
        requireImage(style->background, "ERROR : WFStyle : newLevelBar - Cant find level bar background");
    parts.fill = requireImage(style->fill, "ERROR : WFStyle : newLevelBar - Cant find level bar fill");
    parts.mask.texture = context_.runtime.textures().load(style->mask);
    return std::make_shared<LevelBar>(context_, audio, parts, params);
}

LevelBar::LevelBar(const CoreContext& context, WFAudio& audio, const Parts& parts, const LevelBarParams& params)
    : Group(context.runtime),
      TimerControls(context.timer),
      tweens_(context.improvedTransitions),
      audio_(audio),
      levelStringFormat_(params.levelStringFormat),
      minX_(params.minX),
      maxX_(params.maxX),
      levelTextLabel_(insert(parts.label)),
      fill_(*parts.fill),
      currentPercent_(params.initialPercent) {
    DisplayObject& background = insert(parts.background);
    background.setPosition({background.boundsInParent().width() / 2 + params.xOffset, params.yOffset});

    Group& fillGroup = add<Group>();
    fillGroup.setMask(parts.mask);
    fillGroup.setPosition(background.position());
    fillGroup.insert(parts.fill).setPosition({fillXAt(currentPercent_), 0});

    setLevelString(params.initialLevel);
    bounds_ = levelTextLabel_.boundsInParent().united(background.boundsInParent());
    anchorChildren = true;
    setPosition({params.x.value_or(context.screen.centerX), params.y.value_or(context.screen.centerY)});
}

void LevelBar::setPercentComplete(const Step& step) {
    if (isBusy_) return addCallbackToActionBuffer([this, step] { setPercentComplete(step); });
    isBusy_ = true;
    if (step.onStart) step.onStart();
    cancelAllTransitions();
    stopAllTimers();

    const double gain = step.percent - std::exchange(currentPercent_, step.percent);
    if (step.notAnimated) {
        complete(step);
    } else {
        startTransition("kFillTransition", tweens_.to(fill_, {.x = fillXAt(step.percent),
                                                              .time = step.timeFactor * std::max(gain, 0.0),
                                                              .onComplete = [this, step] { complete(step); }}));
    }
    if (!step.sound) return;
    if (std::ranges::find(sounds_, *step.sound) == sounds_.end()) sounds_.push_back(*step.sound);
    audio_.playSound(*step.sound, step.soundVolume);
}

void LevelBar::complete(const Step& step) {
    fill_.x = fillXAt(step.percent);
    isBusy_ = false;
    if (const auto next = step.callback ? step.callback : getCallbackFromActionBuffer()) next();
    if (step.sound) audio_.stopSound(*step.sound);
}

void LevelBar::levelUp(const LevelUp& request) {
    if (isBusy_) return addCallbackToActionBuffer([this, request] { levelUp(request); });
    if (request.onStart) request.onStart();
    const auto turnOver = [this, request] {
        if (request.sound) audio_.playSound(*request.sound, request.soundVolume);
        setLevelString(request.level);
        setPercentComplete({.percent = 0});
        if (request.callback) request.callback();
    };
    setPercentComplete(
        {.percent = 100, .callback = turnOver, .sound = request.barSound, .soundVolume = request.barSoundVolume});
}

std::string LevelBar::levelString(int level) const {
    return formatText(levelStringFormat_, {level});
}

std::function<void()> LevelBar::getCallbackFromActionBuffer() {
    if (actionBuffer_.empty()) return {};
    auto oldest = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return oldest;
}

void LevelBar::pause() {
    pauseAllTimers();
    pauseAllTransitions();
    for (const SoundInfo& sound : sounds_) audio_.pauseSound(sound);
}

void LevelBar::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    for (const SoundInfo& sound : sounds_) audio_.resumeSound(sound);
}

void LevelBar::stop() {
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
}

void LevelBar::stopAllSounds() {
    for (const SoundInfo& sound : sounds_) audio_.stopSound(sound);
}

}  // namespace wfkit
