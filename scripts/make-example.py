#!/usr/bin/env python3
"""Writes the sample job's two score data files into examples/.

Two groups of simulated examinees take two 40-item forms, X (new) and Y (old), which
share an internal anchor of 15 common items. Responses follow a two-parameter
logistic model; group 2 is somewhat abler than group 1 and form X somewhat harder
than form Y. Each line holds an identifier, the total score, the common-item score
and the item-response string. The seed is fixed, so the files are the same on every
run.
"""

import math
import os
import random

SEED = 20240517
ITEMS = 40
ANCHOR = 15
GROUP_SIZES = {"new": 3000, "old": 2800}

rng = random.Random(SEED)


def item(difficulty_shift):
    """One item: discrimination and difficulty."""
    return (rng.uniform(0.7, 1.5), rng.gauss(difficulty_shift, 0.9))


# The anchor items take the same places on both forms, spread over the test.
anchor_places = sorted(rng.sample(range(ITEMS), ANCHOR))
anchor_items = [item(0.0) for _ in range(ANCHOR)]


def form(difficulty_shift):
    """The 40 items of one form in test order: anchor items in their places."""
    unique = iter([item(difficulty_shift) for _ in range(ITEMS - ANCHOR)])
    anchor = iter(anchor_items)
    return [next(anchor) if k in anchor_places else next(unique) for k in range(ITEMS)]


def respond(theta, items):
    return [1 if rng.random() < 1.0 / (1.0 + math.exp(-1.7 * a * (theta - b))) else 0
            for a, b in items]


def write_group(path, prefix, size, ability_mean, items):
    with open(path, "w", newline="\n") as out:
        for person in range(1, size + 1):
            answers = respond(rng.gauss(ability_mean, 1.0), items)
            total = sum(answers)
            common = sum(answers[k] for k in anchor_places)
            out.write("%s%05d %d %d %s\n" % (prefix, person, total, common,
                                             "".join(map(str, answers))))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    os.makedirs(folder, exist_ok=True)
    form_x = form(0.2)   # the new form, somewhat harder
    form_y = form(-0.1)  # the old form
    write_group(os.path.join(folder, "new-form.dat"), "N", GROUP_SIZES["new"], 0.0, form_x)
    write_group(os.path.join(folder, "old-form.dat"), "O", GROUP_SIZES["old"], 0.3, form_y)


if __name__ == "__main__":
    main()
