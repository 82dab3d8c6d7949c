"""Every sound the game ships: its record, its file, the recipe that makes it and its loudness.

The mix is made here, so the game plays everything at full volume.
"""

from typing import Callable, NamedTuple

from . import ambience, day_tune, kitchen, menu_tune, menus, voices

# Loudness in LUFS: over the whole of a loop, over the loudest moment of anything else.
REWARD = -16
ALERT = -17
VOICE = -19
ACTION = -20
BUTTON = -21
MENU_MUSIC = -20
DAY_MUSIC = -23
TEXTURE = -31
ROOM = -35


class Sound(NamedTuple):
    record: str
    file: str
    recipe: Callable
    loudness: float
    loops: bool = False


SOUNDS = [
    Sound("kBGMMenu", "mus_bunwick_menu_results_loop.mp3", menu_tune.render, MENU_MUSIC, True),
    Sound("kBGMGame", "mus_game_loop.mp3", day_tune.render, DAY_MUSIC, True),
    Sound("kBGMRestaurantBackground", "mus_restaurant_background_loop.mp3", ambience.restaurant, ROOM, True),
    # The menus.
    Sound("kSFXMenuPlay", "sfx_menu_button_play.mp3", menus.play, ALERT),
    Sound("kSFXGenericButton", "sfx_menu_generic_button.mp3", menus.button, BUTTON),
    Sound("kSFXGenericButton2", "sfx_menu_shop_choose_folder.mp3", menus.arrow, BUTTON - 2),
    Sound("kSFXGenericButton3", "snd_button_menu_generic.mp3", menus.switch, BUTTON - 2),
    Sound("kSFXButton1", "sfx_button1.mp3", menus.soft_button, BUTTON),
    Sound("kSFXButtonIn", "snd_button_menu_in.mp3", menus.button_in, BUTTON),
    Sound("kSFXButtonOut", "snd_button_menu_out.mp3", menus.button_out, BUTTON),
    Sound("kSFXTabChoose", "snd_menu_upgrade_screen_change_tab.mp3", menus.turn_page, BUTTON),
    Sound("kSFXShopBuyItem", "sfx_shop_buy_item_spend_money.mp3", menus.buy_item, ALERT),
    Sound("kSFXUpgradeButton", "snd_use_coins_buy_upgrade.mp3", menus.buy_upgrade, ALERT),
    Sound("kSFXHurryButton", "snd_use_gems_buy_fast_upgrade.mp3", menus.spend_diamonds, ALERT),
    Sound("kSFXClaimButton", "snd_menu_upgrade_button_claim.mp3", menus.claim, REWARD),
    Sound("kSFXUpgradeReady", "snd_notification_upgrade_ready.mp3", menus.upgrade_ready, ALERT),
    Sound("kSFXFacebookButton", "snd_title_button_facebook.mp3", menus.spring_up, BUTTON),
    Sound("kSFXFillBar", "snd_results_xp_bar_filling.mp3", menus.fill_bar, BUTTON),
    Sound("kSFXPopupPop", "snd_general_modal_popup_appear.mp3", menus.popup, ACTION),
    Sound("kSFXLevelUp", "snd_results_level_up.mp3", menus.level_up, REWARD),
    Sound("kSFXExpEarned", "snd_modal_pop_XP.mp3", menus.experience_earned, ACTION),
    Sound("kSFXLevelBarCompleted", "snd_results_xp_bar_fill_complete.mp3", menus.bar_completed, ACTION),
    Sound("kSFXEquipBoost", "sfx_equip_boost.mp3", menus.equip_boost, ACTION),
    Sound("kSFXInfoBalloon", "sfx_info_balloon.mp3", menus.info_balloon, BUTTON),
    Sound("kSFXStamp", "sfx_stamp.mp3", menus.stamp, ACTION),
    # The working day.
    Sound("kSFXCash", "sfx_cash.mp3", kitchen.cash_register, ALERT),
    Sound("kSFXAlarmWrongOrder", "sfx_alarm_wrong_order.mp3", kitchen.wrong_order, ALERT),
    Sound("kSFXCorrect", "sfx_correct.mp3", kitchen.right_order, ACTION),
    Sound("kSFXBurgerOnGrill", "sfx_burger_on_grill.mp3", ambience.grill, TEXTURE - 2, True),
    Sound("kSFXBurgerFry", "sfx_burger_fry.mp3", kitchen.patty_hits_grill, ACTION - 1),
    Sound("kSFXBurgerReadyAlarm", "sfx_burger_ready_alarm.mp3", kitchen.patty_done, ALERT - 1),
    Sound("kSFXBurgerBurningAlarm", "sfx_burger_burning_alarm.mp3", kitchen.patty_burnt, ALERT - 1),
    Sound("kSFXChooseBread", "sfx_choose_bread.mp3", kitchen.lay_bread, ACTION),
    Sound("kSFXChooseExtra", "sfx_choose_extra.mp3", kitchen.lay_extra, ACTION - 1),
    Sound("kSFXChooseSide", "sfx_choose_side.mp3", kitchen.lay_side, ACTION - 1),
    Sound("kSFXChooseTabFood", "sfx_choose_tab_food.mp3", kitchen.food_tab, BUTTON - 1),
    Sound("kSFXCustomerFootStepsLoop", "sfx_customer_foot_steps_loop.mp3", ambience.footsteps, TEXTURE, True),
    Sound("kSFXDeliverFoodTray", "sfx_deliver_food_tray.mp3", kitchen.tray_back, ACTION - 2),
    Sound("kSFXItemBack", "sfx_item_back.mp3", kitchen.item_back, ACTION - 2),
    Sound("kSFXThrowTrashCan", "sfx_throw_trash_can.mp3", kitchen.trash, ACTION),
    Sound("kSFXRestockStart", "sfx_restock_start.mp3", kitchen.restock_start, ACTION - 2),
    Sound("kSFXRestockReady", "sfx_restock_ready.mp3", kitchen.restock_ready, ACTION),
    Sound("kSFXTimeUp", "sfx_time_up.mp3", kitchen.closing_time, REWARD),
    # The customers.
    Sound("kSFXMaleHello", "sfx_male_hello.mp3", voices.MAN.hello, VOICE),
    Sound("kSFXMaleAnnoyed", "sfx_male_annoyed.mp3", voices.MAN.annoyed, VOICE),
    Sound("kSFXMaleBye", "sfx_male_bye.mp3", voices.MAN.bye, VOICE),
    Sound("kSFXMaleDoctorHello", "sfx_male_doctor_hello.mp3", voices.MAN.doctor_hello, VOICE),
    Sound("kSFXMaleDoctorBye", "sfx_male_doctor_bye.mp3", voices.MAN.doctor_bye, VOICE),
    Sound("kSFXMalePoliceHello", "sfx_male_police_hello.mp3", voices.MAN.police_hello, VOICE),
    Sound("kSFXMalePoliceBye", "sfx_male_police_bye.mp3", voices.MAN.police_bye, VOICE),
    Sound("kSFXFemaleHello", "sfx_female_hello.mp3", voices.WOMAN.hello, VOICE),
    Sound("kSFXFemaleAnnoyed", "sfx_female_annoyed.mp3", voices.WOMAN.annoyed, VOICE),
    Sound("kSFXFemaleBye", "sfx_female_bye.mp3", voices.WOMAN.bye, VOICE),
    Sound("kSFXFemaleDoctorHello", "sfx_female_doctor_hello.mp3", voices.WOMAN.doctor_hello, VOICE),
    Sound("kSFXFemaleDoctorBye", "sfx_female_doctor_bye.mp3", voices.WOMAN.doctor_bye, VOICE),
    Sound("kSFXFemalePoliceHello", "sfx_female_police_hello.mp3", voices.WOMAN.police_hello, VOICE),
    Sound("kSFXFemalePoliceBye", "sfx_female_police_bye.mp3", voices.WOMAN.police_bye, VOICE),
    Sound("kSFXPrincessHello", "sfx_princess_hello.mp3", voices.PRINCESS.royal_hello, VOICE),
]
