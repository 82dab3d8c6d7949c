#!/usr/bin/python3
"""Plays campaigns with the numbers in resources/DefaultTagsData, and checks the goals of docs/economy.md."""

import argparse
import functools
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean

ROOT = Path(__file__).resolve().parents[2]
MINUTE, HOUR = 60_000, 3_600_000
STEPS = 54
# The store's largest packs hold 25,000 coins and 220 diamonds.
COINS_PER_DIAMOND = 25_000 / 220
# Each with the player whom it is meant for.
BOOSTS = {"MegaRestockBoost": "steady", "kHappyTimeBoost": "slow", "ComboMealBoost": "quick",
          "SocialMediaBoost": "quick", "TargetedCampaignBoost": "steady", "DoubleProfitsBoost": "steady"}
# Milliseconds for a drag.
PACES = {"quick": 700, "steady": 1000, "slow": 1400}
NEWCOMER = {"pace": 2000}
SPOILERS = [{"spoils": 0.5}, {"spoils": 0.5, "pace": 2000}]
TRIAL_DAYS = 12


class Game:
    """Runs the campaign program. A run is a list with a record for each day."""

    def __init__(self, arguments):
        self.arguments = arguments
        self.seeds = range(1, arguments.seeds + 1)
        self.tags = {}
        for file in arguments.tags.glob("*.json"):
            self.tags.update(json.loads(file.read_text()))

    def play(self, seeds=None, **plan):
        """One run for each seed."""
        plans = [json.dumps({"pace": PACES["steady"], **plan, "seed": seed, "tags": str(self.arguments.tags)})
                 for seed in seeds or self.seeds]
        with ThreadPoolExecutor(self.arguments.jobs) as pool:
            return list(pool.map(self.run, plans))

    @functools.cache
    def run(self, plan):
        output = subprocess.run([self.arguments.program, plan], stdout=subprocess.PIPE, check=True).stdout
        return [json.loads(line) for line in output.splitlines()]

    def trial(self, day, changes=None, **plan):
        """The days of a trial, over all seeds, in the shop of a campaign's day."""
        runs = self.play(days=TRIAL_DAYS, shop=day["shop"] | (changes or {}), level=day["level"], **plan)
        return [each for run in runs for each in run]

    def rows(self):
        return [row for rows in self.tags["kUpgradablesInfo"].values() for row in rows]

    def step(self, kind, level):
        return self.tags["kUpgradablesInfo"][kind][level - 1]

    def boost_price(self, boost):
        price = self.tags["kProduct" + boost.removeprefix("k")]
        rate = 1 if price["chargeCreditsType"] == "kCreditCoins" else COINS_PER_DIAMOND
        return rate * price["chargeCreditsQuantity"]


def total(run, field):
    return sum(day[field] for day in run)


def gain(trial, without, field="profit"):
    return (total(trial, field) - total(without, field)) / len(trial)


def span(values, form="{:.0f}"):
    low, high = form.format(min(values)), form.format(max(values))
    return low if low == high else f"{low} to {high}"


def last_step_day(run):
    return next((day["day"] for day in run if day["stepsBought"] == STEPS), float("inf"))


def longest_gap(run, until):
    """The most days from one purchase to the next."""
    days = [0] + [day["day"] for day in run if day["bought"]] + [len(run) + 1]
    return max(later - earlier for earlier, later in zip(days, days[1:]) if earlier < until)


# Each check yields (whether the goal is met, what was measured).

def check_first_day(game, _runs):
    days = [run[0] for run in game.play(range(1, 21), days=1, **NEWCOMER)]
    shares = [day["served"] / (day["served"] + day["lost"]) for day in days]
    yield min(shares) > 0.5, (f"on day 1 a newcomer serves {span([day['served'] for day in days])} customers, "
                              f"{span(shares, '{:.0%}')} of those who come")
    steps = [game.step(day["bought"][0], 1) for day in days if day["bought"]]
    price, wait = (max(step[field] for step in steps) for field in ("upgradeSoftCurrencyPrice", "upgradeTime"))
    profits = [day["profit"] for day in days]
    yield len(steps) == len(days) and wait <= MINUTE and price <= min(day["sales"] for day in days), (
        f"they take {span([day['sales'] for day in days])} coins, keep {span(profits)}, and buy an upgrade for {price} "
        f"that is ready in {wait / 1000:.0f} s")


def check_purchases(game, runs):
    gaps = [longest_gap(run, 30) for run in runs]
    yield max(gaps) <= 3, f"in the first 30 days, at most {max(gaps)} days go by between purchases"
    ends = [last_step_day(run) for run in runs]
    yield 120 <= min(ends) and max(ends) <= 250, (
        f"the last step is bought on day {span(ends)}; the longest saving takes "
        f"{span([longest_gap(run, last_step_day(run)) for run in runs])} days")
    wait = max(row.get("upgradeTime", 0) for row in game.rows())
    yield wait <= 4 * HOUR, f"the longest wait is {wait / HOUR:g} hours"


def check_diamonds(_game, runs):
    runs = [[day for day in run if day["day"] <= last_step_day(run)] for run in runs]
    hurried = [total(run, "hurried") for run in runs]
    doubled = [sum("DoubleProfitsBoost" in day["boosts"] for day in run) for run in runs]
    yield min(hurried) >= STEPS / 4, (f"play earns {span([total(run, 'diamondsEarned') for run in runs])} diamonds, "
                                      f"which hurry {span(hurried)} steps and double {span(doubled)} days")


def check_busy_days(game, runs):
    """Each is held back at level 1. In a finished shop a steady finger is slower than any grill."""
    middle, late = runs[0][39], runs[0][-1]
    for day, name, kinds in [(middle, "steady", ["GrillCookTime", "MeatTraySpace", "TrayStackSpace"]),
                             (late, "steady", ["MeatTraySpace"]), (late, "quick", ["GrillCookTime"])]:
        profit = total(game.trial(day, pace=PACES[name]), "profit")
        for kind in ("kUpgradable" + kind for kind in kinds):
            share = profit / total(game.trial(day, {kind: 1}, pace=PACES[name]), "profit") - 1
            yield share >= 0.03, f"on day {day['day']}, {kind} {day['shop'][kind]} adds {share:.0%} for a {name} player"


def check_boosts(game, runs):
    day = runs[0][-1]
    plain = {name: game.trial(day, pace=PACES[name]) for name in set(BOOSTS.values())}
    for boost, name in BOOSTS.items():
        trial = game.trial(day, pace=PACES[name], boosts=[boost])
        worth = gain(trial, plain[name])
        # For any other boost, the luck of the diamonds would only drown the coins.
        if boost == "TargetedCampaignBoost":
            worth += COINS_PER_DIAMOND * gain(trial, plain[name], "diamondsEarned")
        price = game.boost_price(boost)
        yield worth > price, f"{boost} costs {price:.0f} and brings a {name} player {worth:.0f}"


def check_poor_player(game, _runs):
    prices = [row.get("restockPrice", 0) for row in game.rows()]
    dearest = max(max(price.values()) if isinstance(price, dict) else price for price in prices)
    for plan in SPOILERS:
        runs = game.play(**plan)
        lowest = min(day["lowestCoins"] for run in runs for day in run)
        yield lowest >= dearest - game.tags["kMaxDebt"], (
            f"spoiling half the orders at {plan.get('pace', PACES['steady'])} ms a drag, coins never fall below "
            f"{lowest}; {span([run[-1]['stepsBought'] for run in runs])} steps are bought in {len(runs[0])} days")


CHECKS = {"first-day": check_first_day, "purchases": check_purchases, "diamonds": check_diamonds,
          "busy-days": check_busy_days, "boosts": check_boosts, "poor-player": check_poor_player}


def list_steps(game, run):
    """What each step adds to the shop that it was bought for."""
    for day in run:
        for kind in (name for name in day["bought"] if name in day["shop"]):
            level = day["shop"][kind]
            added = gain(game.trial(day, {kind: level + 1}), game.trial(day))
            price = game.step(kind, level)["upgradeSoftCurrencyPrice"]
            print(f"day {day['day']:3}  {kind:36} {level + 1}  costs {price:4}  adds {added:+4.0f} a day", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", type=Path, default=ROOT / "build/release/campaign")
    parser.add_argument("--tags", type=Path, default=ROOT / "resources/DefaultTagsData", help="the numbers to try")
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--only", nargs="*", choices=CHECKS, default=CHECKS, help="the goals to check")
    parser.add_argument("--steps", action="store_true", help="also measure what each upgrade step adds")
    parser.add_argument("--plot", type=Path, metavar="PNG", help="also draw the curves")
    arguments = parser.parse_args()

    game = Game(arguments)
    runs = game.play()
    all_met = True
    for name in arguments.only:
        for is_met, finding in CHECKS[name](game, runs):
            print("ok    " if is_met else "MISSED", finding, flush=True)
            all_met &= is_met
    if arguments.steps:
        list_steps(game, runs[0])
    if arguments.plot:
        import plot  # Only this needs Matplotlib.
        players = {f"{name}, {pace / 1000:g} s a drag": game.play(pace=pace) for name, pace in PACES.items()}
        plot.draw(players | {"steady, spoiling half": game.play(**SPOILERS[0])}, arguments.plot)
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
