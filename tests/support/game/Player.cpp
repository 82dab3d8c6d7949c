/*
 * Plays a day of the game through touches on a `GameRig`, deciding afresh before each move.
 * `playDay` and `playUntil` repeat `act`, which brings `memories_` up to date, plans a list of
 * jobs from the scene and tries its handlers until one claims the turn. Moves end in `drag` or
 * `tap`, which let the rig's time run on by the player's pace. Plans are thrown away after each
 * turn; only `memories_` and the random sequence last from one to the next. `planJobs` looks
 * customers up with `at`, so `readNewOrders` has to run before it.
 */
#include "support/game/Player.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scenes.h"
#include "game/Screens/Popups/PopupPause.h"
#include "game/Screens/ScreenGame/Counter/Counter.h"
#include "game/Screens/ScreenGame/Counter/GrillSlot.h"
#include "game/Screens/ScreenGame/Counter/TrashCan.h"
#include "game/Screens/ScreenGame/Counter/TrayStack.h"
#include "game/Screens/ScreenGame/Customer/Customer.h"
#include "game/Screens/ScreenGame/CustomerLine.h"
#include "game/Screens/ScreenGame/Game.h"
#include "game/Screens/ScreenGame/Hud.h"
#include "game/Screens/ScreenGame/ScreenGame.h"
#include "wfkit/Economy/WFCredits.h"

namespace support {

using namespace game;
using engine::Vec2;

namespace {

/// Longer than any day, however badly it goes.
constexpr engine::Millis kLongestDay = 20min;
/// Of a drag's time; the rest goes into reaching for the next thing.
constexpr double kCarryShare = 0.6;
/// What one item of an order is reckoned to take, with its share of the tabs and the grill.
constexpr double kPacesPerItem = 1.8;
/// The bread, the extras and the sides of a usual order, which can all be laid while its patty cooks.
constexpr double kPacesToDressABurger = 5;
/// Of the mistakes with an extra or a side.
constexpr double kOversightShare = 1.0 / 3;

bool isPatty(ProductType product) {
    return categoryOf(product) == Category::kMeats;
}

bool isBread(ProductType product) {
    return categoryOf(product) == Category::kBreads;
}

bool isUnused(const TrayStack& pile) {
    return !pile.getTopTray() || pile.getTopTray()->items().empty();
}

/// Whether the top tray can still become this customer's order.
bool suits(const TrayStack& pile, const Customer& customer) {
    // An empty tray passes for every customer, as there is nothing on it to object to.
    const ServingTray* tray = pile.getTopTray();
    if (!tray || tray->meatState() == MeatState::kMeatStateBurnt) return false;
    const OrderItems& wanted = customer.order()->items();
    return std::ranges::all_of(tray->items(), [&](const auto& item) {
        const auto& [kind, product] = item;
        // A drink of a kind that was not ordered does not rule the tray out, but a wrong product
        // of an ordered kind does, drinks included.
        return wanted.contains(kind) ? wanted.at(kind) == product : categoryOf(product) == Category::kBeverages;
    });
}

bool isFree(const GrillSlot* slot) {
    // The item has to lie within one unit of its rest point, so a slot whose item is still being
    // dragged or sliding back does not count as free.
    const bool isHandHome = (slot->itemLatchable().localToContent() - slot->restPoint()).length() < 1;
    return !slot->meat() && !slot->carriedItem() && isHandHome;
}

/// Takes one out, if there is one.
bool tickOff(std::vector<ProductType>& products, ProductType product) {
    const auto found = std::ranges::find(products, product);
    if (found == products.end()) return false;
    products.erase(found);
    return true;
}

}  // namespace

// The same seed gives the same sequence of rolls, so a run with mistakes can be repeated.
Player::Player(GameRig& rig, const PlayerSkill& skill) : rig_(rig), skill_(skill), random_(skill.seed) {}

bool Player::isAtWork() const {
    const auto* current = dynamic_cast<const ScreenGame*>(rig_.runtime().scenes().current());
    return current && current->game().gameObject_state() == wfkit::GameObjectState::kStateAlive;
}

const ScreenGame& Player::scene() const {
    const auto* current = dynamic_cast<const ScreenGame*>(rig_.runtime().scenes().current());
    engine::require(current != nullptr, "the player is not in the game scene");
    return *current;
}

const Counter& Player::counter() const {
    return scene().game().counter();
}

std::vector<const Customer*> Player::waitingCustomers() const {
    std::vector<const Customer*> waiting;
    for (const Customer* customer : scene().game().line().customers()) {
        if (customer->waitingOrder()) waiting.push_back(customer);
    }
    return waiting;
}

void Player::playDay() {
    // Covers the fade into the scene: `playUntil` would return at once if it were called before
    // the day is alive.
    engine::require(rig_.advanceUntil([this] { return isAtWork(); }, 10s), "the day did not begin");
    playUntil([] { return false; });
}

// `done` is asked before the first move too, so this can return true without a touch. When the day
// is not running at the call, it returns false without asking. The deadline counts in the
// runtime's time from the call, not from the start of the day.
bool Player::playUntil(const std::function<bool()>& done) {
    const engine::Millis deadline = rig_.runtime().now() + kLongestDay;
    while (isAtWork()) {
        if (done()) return true;
        engine::require(rig_.runtime().now() < deadline, "the day did not end");
        act();
    }
    return false;
}

void Player::act() {
    readNewOrders();
    const Jobs jobs = planJobs();
    // The order of this list is the priority. The first handler to return true ends the turn, so
    // none works with jobs that an earlier move has made stale. A fumbled move counts as well,
    // since its time is spent.
    for (const auto attempt : {&Player::binBurntPatty, &Player::serveFinishedTray, &Player::binUselessTray,
                               &Player::restockWhatIsMissed, &Player::layDonePatty, &Player::layBreadForPatty,
                               &Player::startPatty, &Player::addIngredient, &Player::restockAhead}) {
        if ((this->*attempt)(jobs)) return;
    }
    // Time moves on here when there is nothing to do; without it, `playUntil` would ask the same
    // question forever.
    rig_.step();
}

void Player::readNewOrders() {
    // This has to come before the insertion below. The map is keyed by address, and a new customer
    // at the address of one who has left would otherwise inherit the old deadline and forgotten
    // items.
    std::erase_if(memories_, [](const auto& entry) { return !entry.second.customer; });
    for (const Customer* customer : waitingCustomers()) {
        // An existing entry is left as it is, so the deadline dates from the first sight of the
        // order: seen at 40 s with a waiting time of 30 s, it stays at 70 s however often this
        // runs.
        memories_.try_emplace(customer, Memory{customer, rig_.runtime().now() + customer->timing().orderWaitingTime});
    }
}

// Begun trays are matched to customers first, then the customers left over get the empty piles in
// the order of the line. `busyUntil` adds up the reckoned work of the jobs accepted so far, as if
// they were done one after another.
Player::Jobs Player::planJobs() const {
    std::vector<const Customer*> customers = waitingCustomers();
    std::vector<const TrayStack*> unusedPiles;
    Jobs jobs;
    engine::Millis busyUntil = rig_.runtime().now();
    // The extra one stands for the work beyond the missing items, so a complete tray still costs
    // time. Three missing items at a pace of 600 ms make 1.8 * 4 * 600 ms = 4.32 s.
    const auto timeFor = [this](const Job& job) { return kPacesPerItem * (job.missing.size() + 1.0) * skill_.pace; };

    // What has been begun comes first. A tray that suits several orders leaves the choice to one that suits fewer.
    std::vector<const TrayStack*> piles(counter().trayStacks().begin(), counter().trayStacks().end());
    // If one tray suits A and B and another suits only A, the second chooses first and takes A,
    // which leaves B to the other. Empty trays suit everyone and so come last; ties keep the
    // counter's order.
    std::ranges::stable_sort(piles, {}, [&](const TrayStack* pile) {
        return std::ranges::count_if(customers, [pile](const auto* one) { return suits(*pile, *one); });
    });
    for (const TrayStack* pile : piles) {
        if (!pile->getTopTray()) continue;
        const auto customer = std::ranges::find_if(customers, [pile](const auto* one) { return suits(*pile, *one); });
        if (pile->getTopTray()->items().empty()) {
            // Inserting at the front and taking from the back hands the empty piles out in their
            // sorted order.
            unusedPiles.insert(unusedPiles.begin(), pile);
        } else if (customer != customers.end()) {
            // A begun order is accepted without a look at its deadline, but its time still counts
            // against the orders that follow.
            busyUntil += timeFor(jobs.emplace_back(jobFor(**customer, pile)));
            // Keeps a second tray from being matched to the same customer.
            customers.erase(customer);
        }
    }
    // Only the begun jobs are in the list yet. Those added below stay behind them, in the order of
    // the line.
    std::ranges::sort(jobs, {}, [this](const Job& job) { return memories_.at(job.customer).givesUpAt; });

    for (const Customer* customer : customers) {
        const Job job = jobFor(*customer, unusedPiles.empty() ? nullptr : unusedPiles.back());
        // Whoever chases orders that are lost already finishes none.
        if (busyUntil + timeFor(job) > memories_.at(customer).givesUpAt) continue;
        // The pile is given up only once the job is accepted, so an order that is skipped leaves
        // it to the next customer. Without a pile the job is still listed, with everything
        // missing, for the sake of restocking and cooking ahead.
        busyUntil += timeFor(jobs.emplace_back(job));
        if (job.pile) unusedPiles.pop_back();
    }
    return jobs;
}

// `missing` keeps the order in which the order's items are iterated; the handlers that look at its
// front rely on that. A pile that is passed in must have a top tray.
Player::Job Player::jobFor(const Customer& customer, const TrayStack* pile) const {
    Job job{&customer, pile};
    for (const auto& [kind, product] : customer.order()->items()) {
        // Comparing kinds is enough, because `suits` has already matched the products on a begun
        // tray.
        if (!pile || !pile->getTopTray()->items().contains(kind)) job.missing.push_back(product);
    }
    // Forgotten products count as done although they are not on the tray. After `spoils` that is
    // the whole order, so the job looks finished and the empty tray is served.
    for (const ProductType product : memories_.at(&customer).forgotten) tickOff(job.missing, product);
    return job;
}

/// Most urgent first. An order that is waiting for a pile has its patty cooked ahead once a tray is nearly finished:
/// any sooner, and it would burn. A fast grill is not worth that trip to another tab.
std::vector<ProductType> Player::pattiesWanted(const Jobs& jobs) const {
    const bool isPileFreeSoon =
        std::ranges::any_of(jobs, [](const Job& job) { return job.pile && job.missing.size() <= 1; });
    // At a pace of 600 ms the limit is 5 * 600 ms = 3 s of cooking. The first slot speaks for all
    // of them, so there must be at least one.
    const bool isGrillSlow = counter().grillSlots().front()->cookTime() > kPacesToDressABurger * skill_.pace;
    std::vector<ProductType> patties;
    const auto want = [&](const Job& job) { std::ranges::copy_if(job.missing, std::back_inserter(patties), isPatty); };
    // Two passes, so that patties for orders with a pile come before those cooked ahead, wherever
    // their jobs stand in the list.
    for (const Job& job : jobs) {
        if (job.pile) want(job);
    }
    for (const Job& job : jobs) {
        if (!job.pile && isPileFreeSoon && isGrillSlow) want(job);
    }
    return patties;
}

bool Player::binBurntPatty(const Jobs&) {
    for (const GrillSlot* slot : counter().grillSlots()) {
        if (!slot->isReady() || slot->meat()->state() != MeatState::kMeatStateBurnt) continue;
        if (!fumbles(*slot)) throwAway(*slot);
        return true;
    }
    return false;
}

bool Player::serveFinishedTray(const Jobs& jobs) {
    for (const Job& job : jobs) {
        if (!job.pile || !job.missing.empty() || !job.pile->isReady() || job.customer->isMoving()) continue;
        // `spoils` is asked first, as it bins the tray itself; nothing may be lifted from the pile
        // after that in this turn.
        if (!spoils(job) && !fumbles(*job.pile)) serve(*job.pile, *job.customer);
        return true;
    }
    return false;
}

/// What was built for someone who has left stays until its pile is needed: it may suit the next order.
bool Player::binUselessTray(const Jobs& jobs) {
    // Goes on only when some order lacks a pile. With no jobs at all this is true, and the trays
    // stay.
    if (std::ranges::all_of(jobs, &Job::pile)) return false;
    for (const TrayStack* pile : counter().trayStacks()) {
        if (isUnused(*pile) || !pile->isReady() || std::ranges::count(jobs, pile, &Job::pile) > 0) continue;
        if (!fumbles(*pile)) throwAway(*pile);
        return true;
    }
    return false;
}

bool Player::restockWhatIsMissed(const Jobs& jobs) {
    std::vector<ProductType> patties = pattiesWanted(jobs);
    for (const GrillSlot* slot : counter().grillSlots()) {
        // Each patty on the grill covers one wanted patty of its type: with two wanted and one
        // cooking, one still has to come from stock.
        if (slot->meat()) tickOff(patties, slot->meat()->type());
    }
    std::vector<const Stock*> needed;
    for (const ProductType patty : patties) needed.push_back(counter().trayOf(patty));
    for (const Job& job : jobs) {
        // The order waits for a pile, so the tray stacks themselves may be what has run out.
        if (!job.pile) needed.insert(needed.end(), counter().trayStacks().begin(), counter().trayStacks().end());
        for (const ProductType product : job.missing) {
            if (!isPatty(product)) needed.push_back(counter().trayOf(product));
        }
    }
    // The predicate does the restocking, and `any_of` stops at its first success, which keeps this
    // to one restock in a turn.
    return std::ranges::any_of(needed, [this](const Stock* stock) { return tryRestock(*stock); });
}

bool Player::layDonePatty(const Jobs& jobs) {
    for (const Job& job : jobs) {
        if (!job.pile || !job.pile->isReady() || job.missing.empty()) continue;
        for (const GrillSlot* slot : counter().grillSlots()) {
            if (!slot->isReady() || slot->meat()->state() != MeatState::kMeatStateDone) continue;
            // Only the next missing item may be laid, so a patty waits on the grill while
            // something before it is missing.
            if (slot->meat()->type() != job.missing.front()) continue;
            if (!fumbles(*slot)) move(*slot, *job.pile);
            return true;
        }
    }
    return false;
}

/// A patty cannot leave the grill before its bread is on the tray.
bool Player::layBreadForPatty(const Jobs& jobs) {
    for (const Job& job : jobs) {
        if (!job.pile || !job.pile->isReady() || job.missing.empty()) continue;
        const ProductType bread = job.missing.front();
        const auto isCookingFor = [&](const GrillSlot* slot) {
            return slot->meat() && std::ranges::count(job.missing, slot->meat()->type()) > 0;
        };
        if (!isBread(bread) || !isInStock(bread) || std::ranges::none_of(counter().grillSlots(), isCookingFor))
            continue;
        if (!fumbles(*counter().trayOf(bread))) take(bread, *job.pile);
        return true;
    }
    return false;
}

bool Player::startPatty(const Jobs& jobs) {
    const auto& slots = counter().grillSlots();
    std::vector<ProductType> patties = pattiesWanted(jobs);
    // Keeps the most urgent patties, no more than the grill can hold: of three wanted on two
    // slots, the third is dropped.
    patties.resize(std::min(patties.size(), slots.size()));
    const GrillSlot* spare = nullptr;
    for (const GrillSlot* slot : slots) {
        // Each patty on the grill uses up one wanted patty of its type. One that is left without a
        // match, and is ready, may be thrown out. What remains in `patties` is still to be
        // started.
        if (slot->meat() && !tickOff(patties, slot->meat()->type()) && slot->isReady()) spare = slot;
    }
    const auto patty = std::ranges::find_if(patties, [this](ProductType type) { return isInStock(type); });
    if (patty == patties.end()) return false;

    if (const auto slot = std::ranges::find_if(slots, isFree); slot != slots.end()) {
        if (!fumbles(*counter().trayOf(*patty))) take(*patty, **slot);
        return true;
    }
    // Clears the slot only; the new patty follows in a later turn, when the slot is found free.
    if (spare) throwAway(*spare);
    return spare != nullptr;
}

/// One order at a time, beginning with whatever needs no change of tab.
bool Player::addIngredient(const Jobs& jobs) {
    for (const Job& job : jobs) {
        if (!job.pile || !job.pile->isReady()) continue;
        // Also true when the bread was never ordered. Until then extras are held back, while sides
        // and drinks may go on the tray. Patties are left to `layDonePatty`.
        const bool hasBread = std::ranges::none_of(job.missing, isBread);
        std::vector<ProductType> choices = job.missing;
        std::erase_if(choices, [&](ProductType product) {
            return isPatty(product) || !isInStock(product) || (!hasBread && categoryOf(product) == Category::kExtras);
        });
        if (choices.empty()) continue;

        // False sorts before true, so a product whose tab is showing wins; among equals the first
        // in the order is taken.
        const ProductType product = std::ranges::min(choices, {}, [this](ProductType type) { return !isShown(type); });
        // Forgetting touches nothing and takes no time. The turn still ends, because the jobs have
        // to be planned again without the product.
        if (!isBread(product) && forgets(*job.customer, product)) return true;
        if (!fumbles(*counter().trayOf(product))) take(product, *job.pile);
        return true;
    }
    return false;
}

/// Also near closing time, since what is left over is there the next morning.
bool Player::restockAhead(const Jobs&) {
    std::vector<const Stock*> stocks(counter().trayStacks().begin(), counter().trayStacks().end());
    for (const Category category : kCategories) {
        for (const ProductType product : typesOf(category)) stocks.push_back(counter().trayOf(product));
    }
    // Debt is kept for what an order is waiting for.
    const double coins = rig_.context().credits.getCredits(kCreditCoins);
    return std::ranges::any_of(
        stocks, [&](const Stock* stock) { return stock && stock->restockPrice() <= coins && tryRestock(*stock); });
}

// The limit is the coins in hand plus the debt allowed: 30 coins and a debt of 50 would pay a
// price of 80, but not 81. Stock in any state but empty is left alone.
bool Player::tryRestock(const Stock& stock) {
    const GameContext& context = rig_.context();
    const double credit = context.credits.getCredits(kCreditCoins) + GameConstants::of(context).kMaxDebt;
    if (stock.state() != StockState::kEmpty || stock.restockPrice() > credit) return false;
    restock(stock);
    return true;
}

bool Player::isInStock(ProductType product) const {
    return counter().trayOf(product)->currentAmount() > 0;
}

bool Player::isShown(ProductType product) const {
    return scene().hud().tab(categoryOf(product)).button.currentState();
}

// The item is dragged to its own rest point, which costs as much time as a real drag and changes
// nothing. Callers then skip their move but still report the turn as used.
bool Player::fumbles(const DragSource& source) {
    if (random_.real() >= skill_.mistakeRate) return false;
    showTabOf(source);
    drag(source, source.restPoint());
    return true;
}

bool Player::spoils(const Job& job) {
    Memory& memory = memories_.at(job.customer);
    // The order of these tests matters. A rate of 0 draws no random number, so the sequence of the
    // other mistakes is unchanged. The exchange then marks the order, so it is rolled for once
    // only, even if serving it is fumbled and tried again.
    if (skill_.spoilRate == 0 || std::exchange(memory.isFinished, true) || random_.real() >= skill_.spoilRate)
        return false;
    for (const auto& [kind, product] : job.customer->order()->items()) memory.forgotten.push_back(product);
    throwAway(*job.pile);
    return true;
}

bool Player::forgets(const Customer& customer, ProductType product) {
    // A third of the mistake rate: 0.09 gives a chance of 0.03 for each item about to be laid.
    if (random_.real() >= skill_.mistakeRate * kOversightShare) return false;
    memories_.at(&customer).forgotten.push_back(product);
    return true;
}

void Player::selectTab(Category category) {
    const auto& button = scene().hud().tab(category).button;
    if (!button.currentState()) tap(button);
}

void Player::take(ProductType product, const DragSource& target) {
    const Stock* tray = counter().trayOf(product);
    engine::require(tray != nullptr, std::string(nameOf(product)) + " is not on sale");
    move(*tray, target);
}

void Player::move(const DragSource& source, const DragSource& target) {
    showTabOf(source);
    drag(source, target.restPoint());
}

void Player::serve(const TrayStack& pile, const Customer& customer) {
    drag(pile, customer.localToContent());
}

void Player::throwAway(const DragSource& source) {
    showTabOf(source);
    drag(source, counter().trashCan().localToContent());
}

void Player::restock(const Stock& stock) {
    showTabOf(stock);
    tap(stock.restockButton());
}

void Player::pause() {
    tap(scene().hud().pauseButton());
}

void Player::resumeDay() {
    answerPopup("btResume");
}

void Player::quitDay() {
    answerPopup("btMenu");
}

// Sources that are not stock, such as grill slots, and stock without a product need no tab.
void Player::showTabOf(const DragSource& source) {
    const auto* stock = dynamic_cast<const Stock*>(&source);
    if (stock && stock->product()) selectTab(categoryOf(*stock->product()));
}

void Player::drag(const DragSource& source, Vec2 to) {
    // The scene may be gone by the time a slow drag ends, so nothing of it is looked at afterwards.
    const engine::Millis end = rig_.runtime().now() + skill_.pace;
    // At a pace of 600 ms the carrying takes 360 ms and the rest is waited out below. A very short
    // pace still gets one step.
    rig_.drag(source.restPoint(), to, std::max(1, static_cast<int>(kCarryShare * skill_.pace / engine::kStep)));
    restUntil(end);
}

void Player::tap(const engine::DisplayObject& object) {
    const engine::Millis end = rig_.runtime().now() + skill_.pace / 2;
    rig_.tap(object);
    restUntil(end);
}

/// Cut short by the end of the day, so that the second half of a move still finds the scene.
void Player::restUntil(engine::Millis moment) {
    // Waits only for what the touch has left of its time, since `moment` was fixed before the
    // touch began.
    rig_.advanceUntil([this] { return !isAtWork(); }, moment - rig_.runtime().now());
}

void Player::answerPopup(std::string_view buttonId) {
    constexpr engine::Millis kOpeningTime = 400ms;
    // Time is advanced on the rig directly, because `restUntil` ends at once while the day is
    // paused.
    rig_.advance(kOpeningTime);
    const auto buttons = rig_.findAll<wfkit::Button>();
    const auto button = std::ranges::find(buttons, buttonId, &wfkit::Button::id);
    engine::require(button != buttons.end(), "the pause popup is not open");
    rig_.tap(**button);
    rig_.advanceUntil([this] { return rig_.findAll<PopupPause>().empty(); });
}

}  // namespace support
