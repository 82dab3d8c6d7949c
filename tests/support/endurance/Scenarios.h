/// What the endurance runs share: the sample settings, a shop with a past, a short cut to any screen, and the check
/// that nothing has gone wrong. A run reports a fault by throwing.
#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "support/game/GameRig.h"

namespace support {

enum class Place { kTitle, kSettings, kUpgrades, kStyles, kRecords, kResults, kBoosts, kDay };

inline constexpr engine::EnumName<Place> kPlaceNames[] = {
    {Place::kTitle, "title"},       {Place::kSettings, "settings"},
    {Place::kUpgrades, "upgrades"}, {Place::kStyles, "styles"},
    {Place::kRecords, "records"},   {Place::kResults, "results"},
    {Place::kBoosts, "boosts"},     {Place::kDay, "day"}};

/// config/sandbox.json, as the desktop hands it to the game.
std::string sandboxSettings();

/// Gives a new game the history, level, savings and some of the upgrades of this many days.
void growShop(GameRig& rig, int days, engine::Random& random);

/// Changes scene without a touch, and returns under the opening fade. The results are those of a made-up day.
void jumpTo(GameRig& rig, Place place);

/// Throws for an error that has escaped a callback, or that a callback has caught and printed. Then it empties the
/// device's records, which would otherwise grow through a long run.
void requireNoErrors(GameRig& rig);

}  // namespace support
