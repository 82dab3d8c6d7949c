/// Everything that a working day is built from, as plain values.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "game/Configs/Boosts.h"
#include "game/Configs/CustomerTypes.h"
#include "game/Configs/DecorStyles.h"
#include "game/Configs/ProductTypes.h"
#include "wfkit/Core/WFChronometer.h"
#include "wfkit/Core/WFMath.h"
#include "wfkit/Presentation/SoundInfo.h"

namespace game {

/// The grid in which a stock tray shows its products: levels of lines, each level a little above the one before.
struct TrayLayout {
    int productLines = 3;
    int productsPerLine = 3;
    double productInitialX = 0;
    double productInitialY = 0;
    double productOffsetX = 0;
    double productOffsetY = 0;
    double lineOffsetX = 0;
    double lineOffsetY = 0;
    double levelOffsetX = -1;
    double levelOffsetY = -2;
};

/// One stock tray or side holder.
struct TrayData {
    ProductType productId{};
    /// Carried over from the last day; full when absent.
    std::optional<int> initialAmount;
    int restockPrice = 0;
    /// A side holder has none.
    std::optional<TrayLayout> trayConfiguration;
};

/// A meat tray holds patties, and every other kind images from the `ImageCache`.
struct TrayCategoryParams {
    Category id{};
    engine::Millis restockTime{};
    /// What one tray holds, and one restock brings.
    int totalAmount = 0;
    /// One for each type on sale, in their order on the counter.
    std::vector<TrayData> trays;
    /// For placing one of its products.
    std::optional<wfkit::SoundInfo> sound;
};

/// The piles of serving trays.
struct TrayStackParams {
    engine::Millis restockTime{};
    int totalAmount = 0;
    int restockPrice = 0;
    int trayPileCount = 1;
    /// By pile, from 1; a pile without an entry starts full.
    std::map<int, int> traysInitialAmount;
};

struct GrillParams {
    /// The number of slots, and of customers who order at once.
    int level = 1;
    engine::Millis cookTime = 3000ms;
};

/// Counts seconds upwards, ten to the hour.
struct DayClockParams : wfkit::ChronometerParams {
    int initialHour = 0;
    int finishHour = 0;
};

struct CustomerArrivalData {
    /// Something can always be drawn from both.
    wfkit::Distribution<CustomerType> customers;
    wfkit::Distribution<CustomerType> specialCustomers;
    /// With fewer in line, another comes at once.
    int minCustomers = 1;
    /// Seconds on the day's clock between two arrivals.
    double newCustomerTime = 0;
};

struct GameConfigurations {
    SessionBoosts boosts;
    CustomerArrivalData customersData;
    StyleRecord styleData;
    DayClockParams chronometerParams;
    TrayStackParams trayStackParams;
    TrayCategoryParams breadParams;
    TrayCategoryParams meatParams;
    TrayCategoryParams extrasParams;
    TrayCategoryParams beveragesParams;
    GrillParams grillConfig;
    int day = 1;
    /// That an arrival is a special customer.
    double chanceOfEvent = 0;
};

}  // namespace game
