/// Every sound of the game, and the two groups in which the scenes load them.
#pragma once

#include "wfkit/Presentation/SoundInfo.h"

namespace game {

constexpr wfkit::SoundInfo musicRecord(std::string_view file) {
    return {.file = file,
            .mediaAPIType = wfkit::MediaAPIType::kSound,
            .isBackground = true,
            .loops = wfkit::SoundInfo::kEndless};
}

constexpr wfkit::SoundInfo effectRecord(std::string_view file) {
    return {.file = file, .mediaAPIType = wfkit::MediaAPIType::kSfx};
}

/// Plays until it is stopped.
constexpr wfkit::SoundInfo loopRecord(std::string_view file) {
    return {.file = file, .mediaAPIType = wfkit::MediaAPIType::kSfx, .loops = wfkit::SoundInfo::kEndless};
}

inline constexpr auto kBGMMenu = musicRecord("assets/Sounds/mus_bunwick_menu_results_loop.mp3");
inline constexpr auto kBGMGame = musicRecord("assets/Sounds/mus_game_loop.mp3");
inline constexpr auto kBGMRestaurantBackground = musicRecord("assets/Sounds/mus_restaurant_background_loop.mp3");

// The menus.
inline constexpr auto kSFXMenuPlay = effectRecord("assets/Sounds/sfx_menu_button_play.mp3");
inline constexpr auto kSFXGenericButton = effectRecord("assets/Sounds/sfx_menu_generic_button.mp3");
inline constexpr auto kSFXGenericButton2 = effectRecord("assets/Sounds/sfx_menu_shop_choose_folder.mp3");
inline constexpr auto kSFXGenericButton3 = effectRecord("assets/Sounds/snd_button_menu_generic.mp3");
inline constexpr auto kSFXButton1 = effectRecord("assets/Sounds/sfx_button1.mp3");
inline constexpr auto kSFXButtonIn = effectRecord("assets/Sounds/snd_button_menu_in.mp3");
inline constexpr auto kSFXButtonOut = effectRecord("assets/Sounds/snd_button_menu_out.mp3");
inline constexpr auto kSFXTabChoose = effectRecord("assets/Sounds/snd_menu_upgrade_screen_change_tab.mp3");
inline constexpr auto kSFXShopBuyItem = effectRecord("assets/Sounds/sfx_shop_buy_item_spend_money.mp3");
inline constexpr auto kSFXUpgradeButton = effectRecord("assets/Sounds/snd_use_coins_buy_upgrade.mp3");
inline constexpr auto kSFXHurryButton = effectRecord("assets/Sounds/snd_use_gems_buy_fast_upgrade.mp3");
inline constexpr auto kSFXClaimButton = effectRecord("assets/Sounds/snd_menu_upgrade_button_claim.mp3");
inline constexpr auto kSFXUpgradeReady = effectRecord("assets/Sounds/snd_notification_upgrade_ready.mp3");
inline constexpr auto kSFXFacebookButton = effectRecord("assets/Sounds/snd_title_button_facebook.mp3");
inline constexpr auto kSFXFillBar = effectRecord("assets/Sounds/snd_results_xp_bar_filling.mp3");
inline constexpr auto kSFXPopupPop = effectRecord("assets/Sounds/snd_general_modal_popup_appear.mp3");
inline constexpr auto kSFXLevelUp = effectRecord("assets/Sounds/snd_results_level_up.mp3");
inline constexpr auto kSFXExpEarned = effectRecord("assets/Sounds/snd_modal_pop_XP.mp3");
inline constexpr auto kSFXLevelBarCompleted = effectRecord("assets/Sounds/snd_results_xp_bar_fill_complete.mp3");
inline constexpr auto kSFXEquipBoost = effectRecord("assets/Sounds/sfx_equip_boost.mp3");
inline constexpr auto kSFXInfoBalloon = effectRecord("assets/Sounds/sfx_info_balloon.mp3");
inline constexpr auto kSFXStamp = effectRecord("assets/Sounds/sfx_stamp.mp3");

// The working day.
inline constexpr auto kSFXCash = effectRecord("assets/Sounds/sfx_cash.mp3");
inline constexpr auto kSFXAlarmWrongOrder = effectRecord("assets/Sounds/sfx_alarm_wrong_order.mp3");
inline constexpr auto kSFXCorrect = effectRecord("assets/Sounds/sfx_correct.mp3");
inline constexpr auto kSFXBurgerOnGrill = loopRecord("assets/Sounds/sfx_burger_on_grill.mp3");
inline constexpr auto kSFXBurgerFry = effectRecord("assets/Sounds/sfx_burger_fry.mp3");
inline constexpr auto kSFXBurgerReadyAlarm = effectRecord("assets/Sounds/sfx_burger_ready_alarm.mp3");
inline constexpr auto kSFXBurgerBurningAlarm = effectRecord("assets/Sounds/sfx_burger_burning_alarm.mp3");
inline constexpr auto kSFXChooseBread = effectRecord("assets/Sounds/sfx_choose_bread.mp3");
inline constexpr auto kSFXChooseExtra = effectRecord("assets/Sounds/sfx_choose_extra.mp3");
inline constexpr auto kSFXChooseSide = effectRecord("assets/Sounds/sfx_choose_side.mp3");
inline constexpr auto kSFXChooseTabFood = effectRecord("assets/Sounds/sfx_choose_tab_food.mp3");
inline constexpr auto kSFXCustomerFootStepsLoop = loopRecord("assets/Sounds/sfx_customer_foot_steps_loop.mp3");
inline constexpr auto kSFXDeliverFoodTray = effectRecord("assets/Sounds/sfx_deliver_food_tray.mp3");
inline constexpr auto kSFXItemBack = effectRecord("assets/Sounds/sfx_item_back.mp3");
inline constexpr auto kSFXThrowTrashCan = effectRecord("assets/Sounds/sfx_throw_trash_can.mp3");
inline constexpr auto kSFXRestockStart = effectRecord("assets/Sounds/sfx_restock_start.mp3");
inline constexpr auto kSFXRestockReady = effectRecord("assets/Sounds/sfx_restock_ready.mp3");
inline constexpr auto kSFXTimeUp = effectRecord("assets/Sounds/sfx_time_up.mp3");

// The customers.
inline constexpr auto kSFXMaleHello = effectRecord("assets/Sounds/sfx_male_hello.mp3");
inline constexpr auto kSFXMaleAnnoyed = effectRecord("assets/Sounds/sfx_male_annoyed.mp3");
inline constexpr auto kSFXMaleBye = effectRecord("assets/Sounds/sfx_male_bye.mp3");
inline constexpr auto kSFXMaleDoctorHello = effectRecord("assets/Sounds/sfx_male_doctor_hello.mp3");
inline constexpr auto kSFXMaleDoctorBye = effectRecord("assets/Sounds/sfx_male_doctor_bye.mp3");
inline constexpr auto kSFXMalePoliceHello = effectRecord("assets/Sounds/sfx_male_police_hello.mp3");
inline constexpr auto kSFXMalePoliceBye = effectRecord("assets/Sounds/sfx_male_police_bye.mp3");
inline constexpr auto kSFXFemaleHello = effectRecord("assets/Sounds/sfx_female_hello.mp3");
inline constexpr auto kSFXFemaleAnnoyed = effectRecord("assets/Sounds/sfx_female_annoyed.mp3");
inline constexpr auto kSFXFemaleBye = effectRecord("assets/Sounds/sfx_female_bye.mp3");
inline constexpr auto kSFXFemaleDoctorHello = effectRecord("assets/Sounds/sfx_female_doctor_hello.mp3");
inline constexpr auto kSFXFemaleDoctorBye = effectRecord("assets/Sounds/sfx_female_doctor_bye.mp3");
inline constexpr auto kSFXFemalePoliceHello = effectRecord("assets/Sounds/sfx_female_police_hello.mp3");
inline constexpr auto kSFXFemalePoliceBye = effectRecord("assets/Sounds/sfx_female_police_bye.mp3");
inline constexpr auto kSFXPrincessHello = effectRecord("assets/Sounds/sfx_princess_hello.mp3");

inline constexpr wfkit::SoundInfo kGeneralSoundGroup[] = {
    kBGMMenu,        kSFXMenuPlay,          kSFXGenericButton,  kSFXGenericButton2, kSFXGenericButton3, kSFXButton1,
    kSFXButtonIn,    kSFXButtonOut,         kSFXTabChoose,      kSFXShopBuyItem,    kSFXUpgradeButton,  kSFXHurryButton,
    kSFXClaimButton, kSFXUpgradeReady,      kSFXFacebookButton, kSFXFillBar,        kSFXPopupPop,       kSFXLevelUp,
    kSFXExpEarned,   kSFXLevelBarCompleted, kSFXEquipBoost,     kSFXInfoBalloon,    kSFXStamp,
};

/// Paused and stopped with the day. Its music is not among them, and plays on under the pause popup.
inline constexpr wfkit::SoundInfo kGameSoundGroup[] = {
    kSFXCash,
    kSFXAlarmWrongOrder,
    kSFXCorrect,
    kSFXBurgerOnGrill,
    kSFXBurgerFry,
    kSFXBurgerReadyAlarm,
    kSFXBurgerBurningAlarm,
    kSFXChooseBread,
    kSFXChooseExtra,
    kSFXChooseSide,
    kSFXChooseTabFood,
    kSFXCustomerFootStepsLoop,
    kSFXDeliverFoodTray,
    kSFXItemBack,
    kSFXThrowTrashCan,
    kSFXRestockStart,
    kSFXRestockReady,
    kSFXTimeUp,
    kSFXMaleHello,
    kSFXMaleAnnoyed,
    kSFXMaleBye,
    kSFXMaleDoctorHello,
    kSFXMaleDoctorBye,
    kSFXMalePoliceHello,
    kSFXMalePoliceBye,
    kSFXFemaleHello,
    kSFXFemaleAnnoyed,
    kSFXFemaleBye,
    kSFXFemaleDoctorHello,
    kSFXFemaleDoctorBye,
    kSFXFemalePoliceHello,
    kSFXFemalePoliceBye,
    kSFXPrincessHello,
};

}  // namespace game
