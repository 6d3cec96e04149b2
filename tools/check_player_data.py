#!/usr/bin/env python3
"""Checks a Creaseby player data file the way the import reads it, and reports every problem it finds.

    python3 tools/check_player_data.py [--squads] FILE...

The file is read exactly as Import reads it: a preamble ended by "$" among the first 2001 characters, then
comma-ended values of fixed widths (counts 9, team names 22, player names 18, figures 9 characters), counts
read like atoi and figures like atof, and every figure that reads as 0 written as the single character 0.

Errors are what makes Import refuse the file or read it differently from what it says (a value too long for
its width is split in two), and counts beyond the 25 teams or 25 players the program holds. Warnings are
things Import accepts but which are probably mistakes.

With --squads each team is also checked for what automatic selection needs: exactly 11 first-eleven players
(negative batting position) with a wicket-keeper and enough bowlers among them, and in the squad a keeper,
enough bowlers with overs per match above the computer's limit, two openers and three middle-order batsmen.

Exit status: 0 when no errors were found, 1 otherwise (also for warnings with --strict), 2 for bad usage.
"""

import math
import sys

PREAMBLE_LIMIT = 2001
COUNT_WIDTH = 9
TEAM_NAME_WIDTH = 22
PLAYER_NAME_WIDTH = 18
FIGURE_WIDTH = 9
MAX_TEAMS = 25
MAX_PLAYERS = 25

FIGURE_NAMES = ["matches", "batting position", "batting average", "reserved", "overs", "strike rate",
                "economy", "bowling order", "bowling type", "selection weight"]
MATCHES, POSITION, AVERAGE, RESERVED, OVERS, STRIKE_RATE, ECONOMY, ORDER, KIND, WEIGHT = range(10)

C_SPACE = " \t\n\v\f\r"
DIGITS = "0123456789"


def c_atoi(text):
    """The standard library's atoi: leading white space, an optional sign, then decimal digits."""
    i = 0
    while i < len(text) and text[i] in C_SPACE:
        i += 1
    sign = 1
    if i < len(text) and text[i] in "+-":
        sign = -1 if text[i] == "-" else 1
        i += 1
    start = i
    while i < len(text) and text[i] in DIGITS:
        i += 1
    return sign * int(text[start:i]) if i > start else 0, i


def c_atof(text):
    """atof: leading white space, optional sign, digits with an optional fraction, an optional exponent.

    Returns the value and the number of characters the number used (0 when there is no number)."""
    i = 0
    n = len(text)
    while i < n and text[i] in C_SPACE:
        i += 1
    start = i
    if i < n and text[i] in "+-":
        i += 1
    digits = 0
    while i < n and text[i] in DIGITS:
        i += 1
        digits += 1
    if i < n and text[i] == ".":
        i += 1
        while i < n and text[i] in DIGITS:
            i += 1
            digits += 1
    if digits == 0:
        return 0.0, 0
    if i < n and text[i] in "eE":
        j = i + 1
        if j < n and text[j] in "+-":
            j += 1
        if j < n and text[j] in DIGITS:
            while j < n and text[j] in DIGITS:
                j += 1
            i = j
    try:
        value = float(text[start:i])
    except (ValueError, OverflowError):
        return 0.0, i
    # Import holds a figure too large for a double at the largest double, as strtod does.
    if math.isinf(value):
        value = math.copysign(sys.float_info.max, value)
    return value, i


def whole(x):
    """A figure truncated toward zero, as the program's integer conversions do; a figure that is not a
    finite number stays as it is, so that comparisons still answer and nothing raises."""
    return int(x) if math.isfinite(x) else x


class Reader:
    """Reads comma-ended values of a given width, as the import does."""

    def __init__(self, text):
        self.text = text
        self.pos = 0

    def line(self):
        return self.text.count("\n", 0, self.pos) + 1

    def at_end(self):
        return self.pos >= len(self.text)

    def value(self, width):
        """Returns (text, problem): problem is None, 'end' when the file had ended, or 'long' when the value
        did not fit its width and its remaining characters will be read as the next value."""
        if self.at_end():
            return "", "end"
        start = self.pos
        end = self.text.find(",", start)
        if end == -1:
            if not self.text[start:].strip(C_SPACE):
                self.pos = len(self.text)
                return "", "end"  # only line breaks or spaces before the end
            end = len(self.text)
        if end - start > width:
            self.pos = start + width
            return self.text[start:self.pos], "long"
        self.pos = min(end + 1, len(self.text))
        if end == len(self.text):
            return self.text[start:end], "unended"
        return self.text[start:end], None


def shown(text):
    return repr(text)


def start_line(line, text):
    """The line on which a value's own text begins, after the line breaks in front of it."""
    return line + text.count("\n", 0, len(text) - len(text.lstrip(C_SPACE)))


def too_long(what, text, width):
    hint = " (the line break or spaces in front of it count)" if text[:1] in C_SPACE else ""
    return f"{what} {shown(text)}... is longer than {width} characters{hint}"


def check_file(path, squads):
    errors, warnings = [], []

    def error(line, message):
        errors.append(f"{path}:{line}: error: {message}")

    def warning(line, message):
        warnings.append(f"{path}:{line}: warning: {message}")

    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        error(0, f"cannot be read ({e.strerror}): Import shows \"Selected file is not recognised by Creaseby\"")
        return errors, warnings
    # Read as text: a carriage return and line feed pair is one line break.
    text = raw.replace(b"\r\n", b"\n").decode("latin-1")

    dollar = text.find("$", 0, PREAMBLE_LIMIT)
    if dollar == -1:
        where = "the file has no \"$\"" if "$" not in text else "the first \"$\" is after character 2001"
        error(1, f"{where}: the preamble must end with \"$\" within the first 2001 characters "
                 "(Import shows \"Selected file is not recognised by Creaseby\")")
        return errors, warnings

    reader = Reader(text)
    reader.pos = dollar + 1

    def count(what):
        line = reader.line()
        value_text, problem = reader.value(COUNT_WIDTH)
        if problem == "long":
            error(line, too_long(what, value_text, COUNT_WIDTH))
        elif problem == "unended":
            error(line, f"{what} {shown(value_text)} is not followed by a comma")
        number, used = c_atoi(value_text)
        if problem != "end" and value_text.strip(C_SPACE) and used < len(value_text):
            warning(line, f"{what} {shown(value_text)} is read as {number}")
        return number, problem

    line = reader.line()
    form, problem = count("form of cricket")
    if problem == "end":
        error(line, "the file ends after the \"$\"")
        return errors, warnings
    if form not in (1, 2, 3):
        error(line, f"form of cricket is {form}, not 1 (one-day), 2 (first-class) or 3 (test) "
                    "(Import shows \"Selected file is not recognised by Creaseby\")")
        return errors, warnings
    line = reader.line()
    team_count, problem = count("number of teams")
    if problem == "end":
        error(line, "the file ends before the number of teams")
        return errors, warnings
    if team_count < 0 or team_count > MAX_TEAMS:
        error(line, f"number of teams is {team_count}; it must be 0 to {MAX_TEAMS}")
        return errors, warnings
    if team_count == 0:
        warning(line, "the file has no teams")

    first_zero_error = [True]
    teams = []
    for t in range(team_count):
        line = reader.line()
        name, problem = reader.value(TEAM_NAME_WIDTH)
        team_line = line = start_line(line, name)
        if problem == "end":
            warning(line, f"the file ends after {t} of its {team_count} teams: the others are empty")
            break
        clean = name.lstrip("\n ").rstrip(" ")
        label = f"team {t + 1} ({clean!r})"
        if problem == "long":
            error(line, too_long("team name", name, TEAM_NAME_WIDTH))
        elif problem == "unended":
            error(line, f"team name {shown(name)} is not followed by a comma")
        if not clean:
            warning(line, f"team {t + 1} has an empty name")
        elif any(c in clean for c in "\n\r\t"):
            warning(line, f"{label}: the name holds a line break or tab")
        line = reader.line()
        player_count, problem = count(f"{label}: number of players")
        if player_count < 0 or player_count > MAX_PLAYERS:
            error(line, f"{label}: number of players is {player_count}; it must be 0 to {MAX_PLAYERS}")
            return errors, warnings
        players = []
        for p in range(player_count):
            line = reader.line()
            pname, problem = reader.value(PLAYER_NAME_WIDTH)
            line = start_line(line, pname)
            pclean = pname.lstrip("\n ").rstrip(" ")
            plabel = f"{label}, player {p + 1} ({pclean!r})"
            if problem == "end":
                error(line, f"{label}: the file ends before player {p + 1} of {player_count} "
                            "(his figures are missing)")
                return errors, warnings
            if problem == "long":
                error(line, too_long("player name", pname, PLAYER_NAME_WIDTH))
            elif problem == "unended":
                error(line, f"player name {shown(pname)} is not followed by a comma")
            if not pclean:
                warning(line, f"{label}: player {p + 1} has an empty name")
            elif any(c in pclean for c in "\n\r\t"):
                warning(line, f"{plabel}: the name holds a line break or tab")
            figures = []
            for k in range(10):
                line = reader.line()
                ftext, problem = reader.value(FIGURE_WIDTH)
                what = f"{plabel}: {FIGURE_NAMES[k]}"
                if problem == "long":
                    error(line, too_long(what, ftext, FIGURE_WIDTH))
                elif problem == "unended":
                    error(line, f"{what} {shown(ftext)} is not followed by a comma")
                value, used = c_atof(ftext)
                if value == 0 and ftext != "0":
                    if problem == "end":
                        reason = "is missing at the end of the file"
                    elif ftext == "":
                        reason = "is empty"
                    else:
                        reason = f"is written {shown(ftext)}"
                    note = " (Import stops here and shows \"This file may contain errors, please check data.\")" \
                        if first_zero_error[0] else ""
                    first_zero_error[0] = False
                    error(line, f"{what} {reason}: a zero must be written as the single character 0{note}")
                elif used and ftext[used:].strip(C_SPACE):
                    warning(line, f"{what} {shown(ftext)} is read as {value:g}")
                figures.append(value)
            players.append((pclean, figures, line))
        teams.append((clean, players, team_line))

    rest = text[reader.pos:]
    if rest.strip(C_SPACE):
        warning(reader.line(), f"text after the last player is not read: {shown(rest.strip()[:30])}")

    for name, players, team_line in teams:
        seen = set()
        for pname, figures, line in players:
            if pname and pname in seen:
                warning(line, f"team {name!r}: two players are called {pname!r}")
            seen.add(pname)
            if figures[OVERS] > 0 and figures[MATCHES] <= 0:
                error(line, f"{pname!r} has bowled overs in no matches: overs per match cannot be worked out")
            if figures[ORDER] < 0 and whole(figures[ORDER]) != -1:
                warning(line, f"{pname!r}: bowling order {figures[ORDER]:g}; a wicket-keeper is marked -1")
        if squads and not errors:
            check_squad(form, name, players, team_line, error, warning)
    return errors, warnings


def check_squad(form, name, players, line, error, warning):
    """What the computer and first-eleven selections and the bowling need from a squad."""
    limit = 5 if form == 1 else 15
    to_pick = 5 if form == 1 else 4

    def per_match(f):
        return whole(f[OVERS] / f[MATCHES]) if f[OVERS] > 0 and f[MATCHES] > 0 else 0

    figures = [f for _, f, _ in players]
    keepers = [f for f in figures if whole(f[ORDER]) < 0]
    pickable = [f for f in figures if per_match(f) > limit]
    others = [f for f in figures if f[ORDER] > -1 and per_match(f) <= limit]
    first = [f for f in figures if f[POSITION] < 0]
    label = f"team {name!r}"
    if not keepers:
        error(line, f"{label} has no wicket-keeper (bowling order -1)")
    if len(pickable) < to_pick:
        error(line, f"{label} has only {len(pickable)} of the {to_pick} bowlers with more than {limit} overs "
                    "per match that the computer picks")
    if sum(1 for f in others if abs(f[POSITION]) < 3) < 2:
        error(line, f"{label} has fewer than 2 openers (batting position below 3) who are not keepers or bowlers")
    if sum(1 for f in others if abs(f[POSITION]) < 7) < 5:
        error(line, f"{label} has fewer than 5 batsmen (batting position below 7) who are not keepers or bowlers")
    if len([f for f in figures if f[ORDER] > -1]) < 10:
        error(line, f"{label} has fewer than 10 players besides its keepers")
    for f in keepers:
        if f[OVERS] > 0:
            error(line, f"{label}: a wicket-keeper has bowled overs, so he would open the bowling")
    if len(first) != 11:
        error(line, f"{label} marks {len(first)} players as its first eleven (negative batting position), not 11")
        return
    places = sorted(whole(-f[POSITION]) for f in first)
    if places != list(range(1, 12)):
        warning(line, f"{label}: the first eleven's batting positions are {places}, not 1 to 11")
    if not any(whole(f[ORDER]) < 0 for f in first):
        error(line, f"{label}: the first eleven has no wicket-keeper")
    bowling = sum(1 for f in first if per_match(f) > limit)
    if bowling < to_pick:
        error(line, f"{label}: the first eleven has only {bowling} of the {to_pick} bowlers with more than "
                    f"{limit} overs per match it needs")


def main(argv):
    squads = "--squads" in argv
    strict = "--strict" in argv
    paths = [a for a in argv if not a.startswith("--")]
    if not paths or any(a not in ("--squads", "--strict") for a in argv if a.startswith("--")):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    failed = False
    for path in paths:
        errors, warnings = check_file(path, squads)
        for message in errors + warnings:
            print(message)
        if not errors and not warnings:
            print(f"{path}: ok")
        failed |= bool(errors) or (strict and bool(warnings))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
