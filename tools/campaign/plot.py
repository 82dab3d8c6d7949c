"""Draws the curves of campaigns: each kind of player's mean over the seeds, in a band from least to most."""

import numpy
from matplotlib.figure import Figure

WEEK = 7
COLOURS = ["#2a9d8f", "#d1495b", "#30638e", "#8d8d8d"]


def daily(run, field):
    return numpy.array([day[field] for day in run], dtype=float)


def weekly(run, field):
    """The mean of the week around each day."""
    window = numpy.ones(WEEK)
    return numpy.convolve(daily(run, field), window, "same") / numpy.convolve(numpy.ones(len(run)), window, "same")


CURVES = {
    "Profit a day (coins)": lambda run: weekly(run, "profit"),
    "Upgrade steps bought, of 54": lambda run: daily(run, "stepsBought"),
    "Player level": lambda run: daily(run, "level"),
    "Customers served a day": lambda run: weekly(run, "served"),
    "Customers lost (%)": lambda run: 100 * weekly(run, "lost") / (weekly(run, "lost") + weekly(run, "served")),
    "Diamonds earned so far": lambda run: daily(run, "diamondsEarned").cumsum(),
}


def draw(players, path):
    """`players` maps a label to that player's runs."""
    figure = Figure(figsize=(12, 6.6), layout="constrained")
    for axes, (title, curve) in zip(figure.subplots(2, 3).flat, CURVES.items()):
        for (label, runs), colour in zip(players.items(), COLOURS):
            days, values = daily(runs[0], "day"), numpy.array([curve(run) for run in runs])
            axes.fill_between(days, values.min(0), values.max(0), color=colour, alpha=0.15, linewidth=0)
            axes.plot(days, values.mean(0), color=colour, label=label)
        axes.set_title(title, loc="left")
        axes.set(xlabel="day", xlim=(0, days[-1]), ylim=(0, None))
        axes.spines[["top", "right"]].set_visible(False)
        axes.grid(alpha=0.2)
    figure.legend(*axes.get_legend_handles_labels(), loc="upper center", bbox_to_anchor=(0.5, 0), ncol=4, frameon=False)
    figure.savefig(path, dpi=90, bbox_inches="tight")
