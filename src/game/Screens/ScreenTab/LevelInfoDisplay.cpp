/*
 * Shows the player's level, medal, rank and experience bar, and celebrates a new level. A level
 * notification enters at reachLevel, which swaps the level text, pays the reward and plays the
 * sounds; medal and rank follow halfway through the text swap. level_ and statusIndex_ remember
 * what is shown, so repeated news has no effect. With a day's experience the display reports that
 * gain and waits for the bar before offering to share; without it, it shows the total and offers
 * at once.
 */
#include "game/Screens/ScreenTab/LevelInfoDisplay.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/ui/Dialogs.h"
#include "game/GameContext.h"
#include "game/Managers/ExperienceManager.h"
#include "game/Managers/GameManager.h"
#include "game/Screens/ScreenTab/ScreenTabStyles.h"
#include "game/Utils/ExperienceMeter.h"
#include "game/WFConfig/WFAudioConfig.h"
#include "wfkit/Core/Format.h"
#include "wfkit/Presentation/WFAudio.h"
#include "wfkit/Presentation/WFStyle.h"
#include "wfkit/Social/WFFB.h"

namespace game {

using engine::Vec2;
using namespace ScreenTabStyles;

namespace {

constexpr Vec2 kPlaceInTab{0, -42};
constexpr Vec2 kMedalPlace{-135, -12};
constexpr Vec2 kSharePlace{135, -28};
// Almost the place of the share button, which the reward covers while it is up.
constexpr Vec2 kRewardPlace{135, -25};
constexpr double kBarY = 9;

std::string levelText(int level) {
    return fmt::format("Level {}", level);
}

std::string statusText(const TopStatus& status) {
    return fmt::format("TOP #{} ({})", status.rank, status.region);
}

}  // namespace

// Without a payer, rewards come straight from the game manager. ContentEndGameTab passes its own,
// because it may have paid a level before the display hears of it. The context is kept by
// reference and must outlive the display.
LevelInfoDisplay::LevelInfoDisplay(const GameContext& context, std::optional<int> levelExperience,
                                   RewardPayer payReward)
    : Group(context.runtime),
      WFGameObject(context),
      context_(context),
      levelExperience_(levelExperience),
      payReward_(payReward ? std::move(payReward)
                           : [&context](int level) { return context.gameManager.giveRewardForLevel(level); }),
      level_(context.experienceManager.getCurrentLevel()),
      statusIndex_(context.experienceManager.getStatusForLevel().level) {
    const ExperienceManager& experience = context.experienceManager;
    wfkit::WFStyle& style = context.style;
    setPosition(kPlaceInTab);

    medal_ = add<Medal>(context, 0.8);
    medal_->setPosition(kMedalPlace);
    levelLabel_ = insert(style.newText({.style = text::LevelDisplay, .label = levelText(level_), .y = -34}));
    statusLabel_ = insert(
        style.newText({.style = text::StatusDisplay, .label = statusText(experience.getStatusForLevel()), .y = -14}));
    // A day's gain of 40 reads "+40 XP"; without one, the total is shown without decimals.
    insert(
        style.newText({.style = text::ExperienceDisplay,
                       .label = levelExperience ? fmt::format("+{} XP", *levelExperience)
                                                : fmt::format("TOTAL XP:\n{:.0f}", experience.getCurrentExperience()),
                       .x = kSharePlace.x,
                       .y = kBarY,
                       .width = 150,
                       .align = engine::TextAlign::kCenter}));

    auto& meter = add<ExperienceMeter>(context);
    meter.y = kBarY;
    gameObject_insert(meter);

    shareButton_ =
        insert(style.newButton({.style = button::ShareButton, .onRelease = [this] { share(); }, .id = "btShare"}));
    shareButton_->setPosition(kSharePlace);
    // Stays hidden until showShareButton, which onStart either calls directly or ties to the end
    // of the bar's movement.
    shareButton_->isVisible = false;
}

void LevelInfoDisplay::onStart() {
    observe(updateLevelNotification, [this](int level) { reachLevel(level); });
    observe(kLevelBarTransitionCompleted, [this] { showShareButton(); });
    // A display without a day's gain has no bar movement to wait for.
    if (!levelExperience_) showShareButton();
}

void LevelInfoDisplay::reachLevel(int level) {
    // Keeps a level that is announced twice from asking for its reward and playing its sounds
    // again.
    if (std::exchange(level_, level) == level) return;
    // Runs when the level text changes, 400 ms into its swap, so the old medal and rank do not
    // stand beside the new level.
    const auto updateRank = [this, level] {
        medal_->update(level);
        updateStatus(level);
    };
    swapText(*this, *levelLabel_, {.text = levelText(level), .onSwap = updateRank});

    // Asked at once and not when the animation is over, so that leaving midway does not lose the
    // payment. An empty answer means no balloon.
    if (const std::optional<int> diamonds = payReward_(level)) showReward(*diamonds);
    context_.audio.playSound(kSFXLevelBarCompleted);
    context_.audio.playSound(kSFXLevelUp);
}

void LevelInfoDisplay::updateStatus(int level) {
    const TopStatus status = ExperienceManager::getStatusForLevel(level);
    // Neighbouring levels can share a status; the rank text then stays as it is and no stamp is
    // heard.
    if (std::exchange(statusIndex_, status.level) == status.level) return;
    // The delay counts from the change of the level text. The rank text thus changes, with its
    // stamp, about 1300 ms after the level was reached: 400 for the first swap's half, 500 of
    // delay and 400 for its own.
    swapText(*this, *statusLabel_,
             {.text = statusText(status), .delay = 500ms, .onSwap = [this] { context_.audio.playSound(kSFXStamp); }});
}

void LevelInfoDisplay::showReward(int diamonds) {
    auto& balloon = add<Group>();
    balloon.setPosition(kRewardPlace);
    balloon.insert(context_.style.newImage({tabImageSheet, "label_levelupbox"}));
    balloon.insert(context_.style.newText({.style = text::Reward, .label = "LEVEL UP", .y = -11}));
    balloon.insert(
        context_.style.newText({.style = text::RewardAmount, .label = fmt::format("+ {}", diamonds), .x = -9, .y = 9}));
    // It covers the share button, which is not to be pressed blind.
    engine::swallowTouches(balloon);

    constexpr engine::Millis kGrowTime = 600ms;
    // Grows to full size from almost nothing, these being the starting values.
    transitionFrom(balloon, {.xScale = kVanishingScale,
                             .yScale = kVanishingScale,
                             .time = kGrowTime,
                             .transition = engine::easing::outExpo});
    // The delay includes the time of growing: the balloon is full size at 600 ms, starts to fade
    // at 3600 and is gone at 4200. It then has to be removed, as it would otherwise stay in the
    // group unseen and go on swallowing touches meant for the share button.
    transitionTo(balloon, {.alpha = 0,
                           .time = 600ms,
                           .delay = kGrowTime + 3000ms,
                           .transition = engine::easing::inCubic,
                           .onComplete = [&balloon] { balloon.removeSelf(); }});
}

void LevelInfoDisplay::showShareButton() {
    shareButton_->isVisible = true;
    // Shrunk by hand first, since the growth waits 200 ms and the button would otherwise stand
    // there at full size until then.
    shareButton_->setScale(kVanishingScale);
    transitionTo(*shareButton_,
                 {.xScale = 1, .yScale = 1, .time = 800ms, .delay = 200ms, .transition = engine::easing::outElastic});
    // Sounds 200 ms into the growth, not when the button is made visible.
    startTimer(400ms, [this] { context_.audio.playSound(kSFXFacebookButton); });
}

void LevelInfoDisplay::share() {
    context_.audio.playSound(kSFXGenericButton);
    const TopStatus status = context_.experienceManager.getStatusForLevel();
    // A copy, so that filling in the description leaves the configured text with its placeholders
    // for the next post.
    wfkit::FBPost post = context_.fb.config().shareStatus;
    // Rank comes before region; the configured text has to expect them in that order.
    post.description = wfkit::formatText(post.description, {status.rank, status.region});

    // The player hears how it went even after leaving the tab.
    const auto report = [&dialogs = runtime().dialogs()](const wfkit::FBEvent& response) {
        // The callback holds the runtime's dialogs and not this, as the display may be gone by the
        // time the answer arrives.
        dialogs.showAlert(response.isError ? engine::Alert{"Error", "Sorry, we could not post your message...", {"OK"}}
                                           : engine::Alert{"Success", "Message posted!", {"OK"}});
    };
    context_.fb.postToWall({.requestParams = post, .callback = report});
}

}  // namespace game
