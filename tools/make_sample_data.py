#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the bundled sample player data files in data/.

Every team and player is invented here; the figures are drawn to look like real career figures in the units
the player data file carries (career overs, runs per over...). The draws come from one generator with a fixed
seed per file, so running this again gives the same files byte for byte.

    python3 tools/make_sample_data.py            # writes data/*.txt
    python3 tools/make_sample_data.py OUTDIR     # writes the files into OUTDIR instead
"""

import os
import random
import sys

ONE_DAY, FIRST_CLASS, TEST = 1, 2, 3

# Invented surnames are built from these halves; the halves were chosen so that the results are not the
# names of well-known players.
SURNAME_FRONTS = [
    "Alder", "Bram", "Cobb", "Dray", "Elm", "Fitch", "Gorm", "Hesk", "Iver", "Jarr", "Kell", "Lom", "Merr",
    "Nab", "Orl", "Pell", "Quill", "Rook", "Scar", "Tull", "Umber", "Vant", "Wray", "Yeld", "Zell", "Cade",
    "Dusk", "Fenn", "Grist", "Hob", "Knap", "Lusk", "Mott", "Nettle", "Ott", "Pirr", "Rush", "Sedge", "Tamb",
    "Abb", "Birch", "Corr", "Dimm", "Ebb", "Garn", "Harr", "Ink", "Jess", "Kirr", "Marr", "Pask", "Renn",
]
SURNAME_BACKS = [
    "acre", "bourne", "cott", "dale", "gate", "holm", "ington", "lock", "mere", "ock", "ridge", "shaw",
    "thorpe", "wade", "wain", "combe", "wick", "stead", "hurst", "garth", "ling", "moor", "ney", "sett",
]
INITIALS = "ABCDEFGHIJKLMNOPRSTVW"

FORMS = {
    ONE_DAY: dict(
        label="one-day cricket",
        innings_per_match=0.88,
        matches=(25, 230),
        new_matches=(3, 10),
        # overs per match: frontline bowler, all-rounder, part-timer
        opm_bowler=(7.6, 9.8),
        opm_allrounder=(6.3, 8.6),
        opm_part=(1.2, 4.4),
        sr_seam=(27.0, 44.0),
        sr_spin=(31.0, 48.0),
        sr_part=(40.0, 58.0),
        econ_seam=(4.4, 6.0),
        econ_spin=(4.2, 5.3),
        econ_part=(5.1, 6.0),
        bat_top=(30.0, 48.0),
        bat_middle=(31.0, 50.0),
        bat_allrounder=(22.0, 34.0),
        bat_keeper=(22.0, 36.0),
        bat_tail=(5.0, 15.0),
    ),
    FIRST_CLASS: dict(
        label="first-class cricket",
        innings_per_match=1.62,
        matches=(18, 210),
        new_matches=(3, 10),
        opm_bowler=(21.0, 36.0),
        opm_allrounder=(12.0, 22.0),
        opm_part=(2.2, 8.0),
        sr_seam=(45.0, 68.0),
        sr_spin=(56.0, 88.0),
        sr_part=(70.0, 90.0),
        econ_seam=(2.7, 3.6),
        econ_spin=(2.5, 3.3),
        econ_part=(3.1, 3.6),
        bat_top=(30.0, 50.0),
        bat_middle=(32.0, 55.0),
        bat_allrounder=(24.0, 36.0),
        bat_keeper=(22.0, 38.0),
        bat_tail=(5.0, 15.0),
    ),
    TEST: dict(
        label="test match cricket",
        innings_per_match=1.7,
        matches=(10, 140),
        new_matches=(2, 10),
        opm_bowler=(25.0, 41.0),
        opm_allrounder=(12.0, 24.0),
        opm_part=(2.2, 7.0),
        sr_seam=(45.0, 74.0),
        sr_spin=(56.0, 90.0),
        sr_part=(72.0, 90.0),
        econ_seam=(2.6, 3.6),
        econ_spin=(2.5, 3.2),
        econ_part=(3.0, 3.6),
        bat_top=(30.0, 52.0),
        bat_middle=(32.0, 55.0),
        bat_allrounder=(24.0, 37.0),
        bat_keeper=(22.0, 40.0),
        bat_tail=(5.0, 15.0),
    ),
}

# Overs per match a bowler must exceed to be picked by the computer as one of its specialist bowlers, and how
# many it picks.
COMPUTER_LIMIT = {ONE_DAY: 5, FIRST_CLASS: 15, TEST: 15}
BOWLERS_TO_PICK = {ONE_DAY: 5, FIRST_CLASS: 4, TEST: 4}

NON_BOWLER_ORDER = 12  # sorts after every real bowler should a non-bowler ever join an attack
KEEPER_ORDER = -1
MAX_BOWLERS = 7
MAX_KEEPERS = 2

SEAM, PACE, SPIN = 1, 2, 3

# A name that starts its line carries the line break in its value, and the value may not be longer than 18
# characters (22 for a team); one more character is kept in hand so that no value fills its width exactly.
MAX_PLAYER_NAME = 16
MAX_TEAM_NAME = 20


def fmt(value, decimals):
    """A figure as the file carries it: no trailing zeros, and a zero written as the single character 0."""
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    if float(text) == 0:
        return "0"
    assert len(text) <= 8, text
    return text


class Player:
    def __init__(self, role, name):
        self.role = role
        self.name = name
        self.position = 0  # usual place in the order; negative once marked as one of the first eleven
        self.matches = 0
        self.average = 0.0
        self.runs = 0
        self.overs = 0.0
        self.strike_rate = 0.0
        self.economy = 0.0
        self.order = NON_BOWLER_ORDER
        self.kind = 0
        self.weight = 0
        self.bowling_tier = None  # set for players who bowl: lower tiers get earlier bowling orders
        self.quality = 0.0

    def overs_per_match(self):
        return int(self.overs / self.matches) if self.overs > 0 else 0

    def figures(self):
        return [
            fmt(self.matches, 0),
            fmt(self.position, 0),
            fmt(self.average, 2),
            fmt(self.runs, 0),
            fmt(self.overs, 1),
            fmt(self.strike_rate, 1),
            fmt(self.economy, 2),
            fmt(self.order, 0),
            fmt(self.kind, 0),
            fmt(self.weight, 0),
        ]

    def line(self):
        return self.name + "," + ",".join(self.figures()) + ","


class NameMaker:
    def __init__(self, rng):
        self.rng = rng
        self.used = set()

    def surname(self):
        front = self.rng.choice(SURNAME_FRONTS)
        back = self.rng.choice(SURNAME_BACKS)
        if front[-1] == back[0]:
            back = back[1:]
        return front + back

    def player(self):
        while True:
            initials = self.rng.choice(INITIALS)
            if self.rng.random() < 0.3:
                initials += self.rng.choice(INITIALS)
            name = f"{initials} {self.surname()}"
            if name not in self.used and len(name) <= MAX_PLAYER_NAME:
                self.used.add(name)
                return name


def uniform(rng, bounds):
    return rng.uniform(bounds[0], bounds[1])


def career_overs(rng, opm, matches):
    """Career overs for a bowler meant to average opm overs a match; a part-finished over ends in .1 to .5."""
    overs = round(opm * matches)
    if rng.random() < 0.5:
        overs += rng.randint(1, 5) / 10
    return max(overs, 1.0)


def set_bowling(rng, form, p, opm_range, style, tier):
    f = FORMS[form]
    opm = uniform(rng, opm_range)
    p.overs = career_overs(rng, opm, p.matches)
    p.kind = style
    p.bowling_tier = tier
    if tier == 3:  # part-timer
        p.strike_rate = uniform(rng, f["sr_part"])
        p.economy = uniform(rng, f["econ_part"])
    elif style == SPIN:
        p.strike_rate = uniform(rng, f["sr_spin"])
        p.economy = uniform(rng, f["econ_spin"])
    else:
        p.strike_rate = uniform(rng, f["sr_seam"])
        p.economy = uniform(rng, f["econ_seam"])
    p.quality = -p.strike_rate * p.economy


def make_player(rng, form, names, role, newcomer):
    """role: opener, middle, allrounder, keeper, seamer, spinner."""
    f = FORMS[form]
    p = Player(role, names.player())
    p.matches = rng.randint(*(f["new_matches"] if newcomer else f["matches"]))
    if role == "opener":
        p.average = uniform(rng, f["bat_top"])
    elif role == "middle":
        p.average = uniform(rng, f["bat_middle"])
    elif role == "allrounder":
        p.average = uniform(rng, f["bat_allrounder"])
        set_bowling(rng, form, p, f["opm_allrounder"], rng.choice([SEAM, SEAM, PACE, SPIN]), 2)
    elif role == "keeper":
        p.average = uniform(rng, f["bat_keeper"])
        p.order = KEEPER_ORDER
    elif role == "seamer":
        p.average = uniform(rng, f["bat_tail"])
        set_bowling(rng, form, p, f["opm_bowler"], rng.choice([SEAM, PACE]), 0)
    elif role == "spinner":
        p.average = uniform(rng, f["bat_tail"])
        set_bowling(rng, form, p, f["opm_bowler"], SPIN, 1)
    else:
        raise ValueError(role)
    p.average = round(p.average, 2)
    innings = p.matches * f["innings_per_match"]
    not_out_share = 0.25 if role in ("seamer", "spinner") else 0.1
    p.runs = max(1, round(p.average * innings * (1 - not_out_share)))
    return p


def add_part_timer(rng, form, p):
    f = FORMS[form]
    set_bowling(rng, form, p, f["opm_part"], rng.choice([SEAM, SPIN]), 3)


def make_team(rng, form, names, size):
    # The first eleven in batting order: two openers, three in the middle order, an all-rounder, the keeper and
    # four bowlers, one of them a spinner.
    roles = ["opener", "opener", "middle", "middle", "middle", "allrounder", "keeper"]
    roles += rng.choice([["seamer", "seamer", "seamer", "spinner"], ["seamer", "seamer", "spinner", "seamer"],
                         ["seamer", "seamer", "spinner", "spinner"]])
    if rng.random() < 0.3:
        roles[5], roles[6] = roles[6], roles[5]  # the keeper bats at six
    newcomers = set(rng.sample(range(size), rng.randint(0, 2)))
    first = [make_player(rng, form, names, role, i in newcomers) for i, role in enumerate(roles)]
    for place, p in enumerate(first, start=1):
        p.position = -place
        p.weight = rng.randint(5, 10)
    if rng.random() < 0.65:
        add_part_timer(rng, form, first[rng.choice([2, 3, 4])])

    # Reserves: always a spare opener and a spare middle-order batsman, then a mix, within the limits on keepers
    # and bowlers.
    reserves = [make_player(rng, form, names, "opener", 11 in newcomers),
                make_player(rng, form, names, "middle", 12 in newcomers)]
    bowlers = sum(1 for p in first if p.overs > 0)
    most_bowlers = max(bowlers, rng.choice([5, 6, 7, 7]))
    keepers = 1
    while 11 + len(reserves) < size:
        i = 11 + len(reserves)
        pool = ["seamer", "seamer", "spinner", "allrounder", "keeper", "middle", "middle", "opener"]
        role = rng.choice(pool)
        if role == "keeper" and keepers >= MAX_KEEPERS:
            role = "middle"
        if role in ("seamer", "spinner", "allrounder") and bowlers >= most_bowlers:
            role = rng.choice(["middle", "opener"])
        p = make_player(rng, form, names, role, i in newcomers)
        keepers += role == "keeper"
        bowlers += p.overs > 0
        reserves.append(p)
    usual_place = {"opener": (1, 2), "middle": (3, 6), "allrounder": (6, 8), "keeper": (6, 8),
                   "seamer": (9, 11), "spinner": (9, 11)}
    for p in reserves:
        p.position = rng.randint(*usual_place[p.role])
        p.weight = rng.randint(0, 6)

    squad = first + reserves
    # Bowling orders: strike bowlers first, then spinners, all-rounders and part-timers, the better ones first.
    attack = sorted((p for p in squad if p.overs > 0), key=lambda p: (p.bowling_tier, -p.quality))
    for order, p in enumerate(attack, start=1):
        p.order = order
    rng.shuffle(squad)
    return squad


def check_team(form, squad):
    """The squad must give the computer and the first-eleven rules what they need."""
    limit = COMPUTER_LIMIT[form]
    keepers = [p for p in squad if p.order < 0]
    bowlers = [p for p in squad if p.overs > 0]
    pickable = [p for p in squad if p.overs_per_match() > limit]
    first = [p for p in squad if p.position < 0]
    assert 1 <= len(keepers) <= MAX_KEEPERS
    assert 5 <= len(bowlers) <= MAX_BOWLERS
    assert all(1 <= p.order <= MAX_BOWLERS for p in bowlers)
    assert all(p.overs == 0 for p in keepers)
    assert len(pickable) >= BOWLERS_TO_PICK[form]
    others = [p for p in squad if p.order > -1 and p.overs_per_match() <= limit]
    assert sum(1 for p in others if abs(p.position) < 3) >= 2
    assert sum(1 for p in others if abs(p.position) < 7) >= 5
    assert len(first) == 11
    assert sorted(-p.position for p in first) == list(range(1, 12))
    assert any(p.order < 0 for p in first)
    assert sum(1 for p in first if p.overs_per_match() > limit) >= BOWLERS_TO_PICK[form]
    assert any(p.kind == SPIN for p in squad)


def write_file(path, form, team_names, sizes, seed):
    rng = random.Random(seed)
    names = NameMaker(rng)
    lines = [
        f"Creaseby sample player data: {FORMS[form]['label']}, {len(team_names)} teams.",
        "Every team and player in this file is fictional. Written by tools/make_sample_data.py",
        f"(seed {seed}); run it again to rebuild the file.",
        "Each player: name, matches, batting position (negative for the first eleven), batting average,",
        "career runs, career overs, balls per wicket, runs per over, bowling order (-1 for a keeper),",
        "bowler type (3 for spin), selection weight." + f"${form},{len(team_names)},",
    ]
    for team, size in zip(team_names, sizes):
        assert len(team) <= MAX_TEAM_NAME
        squad = make_team(rng, form, names, size)
        check_team(form, squad)
        lines.append(f"{team},{len(squad)},")
        lines.extend(p.line() for p in squad)
    text = "\n".join(lines) + "\n"
    assert text.index("$") < 2000
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)


ONE_DAY_TEAMS = ["Harrowmere Herons", "Kestrel Bay Comets", "Quillshaw Foxes", "Ambervale Mariners",
                 "Stonecrag Stags", "Fennick Kites", "Dunmoor Otters", "Ravensgate Falcons", "Oldwick Lanterns",
                 "Saltmarch Pilots"]
FIRST_CLASS_TEAMS = ["Harrowshire", "Easterdale", "Fenmoor", "Wexmouth", "Cragland", "Marrowby", "Greyholm",
                     "Ambershire", "Tullshire", "Brackenmoor"]
TEST_TEAMS = ["Carradonia", "Vellmark", "Quessaland", "Mirenna", "Tavoria", "Brenhollow", "Kestria",
              "Aldovia"]


def capacity_team_names(rng):
    names = set()
    while len(names) < 25:
        front = rng.choice(SURNAME_FRONTS)
        back = rng.choice(SURNAME_BACKS)
        name = f"{front}{back[1:] if front[-1] == back[0] else back} District"
        if len(name) <= MAX_TEAM_NAME:
            names.add(name)
    return sorted(names)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data")
    os.makedirs(out_dir, exist_ok=True)
    sizes = random.Random(7)
    write_file(os.path.join(out_dir, "one_day.txt"), ONE_DAY, ONE_DAY_TEAMS,
               [sizes.randint(15, 18) for _ in ONE_DAY_TEAMS], seed=101)
    write_file(os.path.join(out_dir, "first_class.txt"), FIRST_CLASS, FIRST_CLASS_TEAMS,
               [sizes.randint(15, 18) for _ in FIRST_CLASS_TEAMS], seed=202)
    write_file(os.path.join(out_dir, "test.txt"), TEST, TEST_TEAMS,
               [sizes.randint(15, 18) for _ in TEST_TEAMS], seed=303)
    write_file(os.path.join(out_dir, "capacity.txt"), FIRST_CLASS, capacity_team_names(random.Random(404)),
               [25] * 25, seed=405)


if __name__ == "__main__":
    main()
