"""The goals of the 99 quests. Their story is in the language table, under the same levels.

A goal counts only what happens after it opens, so it must be achievable whatever came before:
a floor or research step is asked for at the very level that unlocks it, supply items only if
no later item replaces them, and battles only while unconquered areas are sure to remain.
"""

from itertools import accumulate

import curves as c

MOST_GOALS = 3
SPARE_MISSIONS = 12  # battle goals stop while at least this many missions are sure to be left


def missions_left(level):
    """The fewest missions left on reaching a level: those of a player who only ever fought."""
    won = 1 + sum(xp < c.xp_total(level) for xp in accumulate(map(c.mission_xp, c.MISSIONS)))
    return len(c.MISSIONS) - won


def unlock_goals(level):
    """Goals (command, object, amount) about what this level brings, the biggest news first."""
    floors = [kind for kind, copies in c.FLOORS.items() if level in copies]
    for kind in floors:
        yield "build", kind, 1
    for kind, opens in c.UNITS.items():
        if level in opens:
            yield "produce", f"{kind}_{opens.index(level) + 1}", 2 if kind == "rocket" else 4
    for kind in floors:
        if c.FLOORS[kind][0] == level and not kind.startswith(("living", "weapen")):
            yield "assign", kind, 1 if kind == "espionage_floor" else 2
    steps = [
        (command, f"{kind}_{grade}_{levels(kind, grade).index(level) + 1}", 1)
        for command, levels in (("research", c.research_levels), ("educate", c.course_levels))
        for grade in reversed(c.GRADES)
        for kind in c.UNITS
        if level in levels(kind, grade)
    ]
    if steps:
        yield steps[-1] if level % 3 == 0 else steps[0]


def routine_goal(level):
    """A goal from everyday play, taking turns between battles, factories and supplies."""
    turn, lap = level % 4, level // 4
    if turn in (0, 2) and missions_left(level) >= SPARE_MISSIONS:
        if turn == 2:
            return "winbattle", "conquer", 2
        return "destroyunits", "aliens", c.nice(5 * c.aliens_per_wave(level))
    if turn == 1:
        items = [
            names[i]
            for resource, names in c.SUPPLIES.items()
            for i in (0, 1, 5)
            if c.supply_levels(resource)[i] <= level
        ]
        if items:
            return "produce", items[lap % len(items)], 3 + level // 12
    kinds = [kind for kind, opens in c.UNITS.items() if opens[0] <= level]
    kind = kinds[(lap + turn) % len(kinds)]
    grade = sum(opens <= level for opens in c.UNITS[kind])
    return "produce", f"{kind}_{grade}", 3 if kind == "rocket" else round(c.fitting_wave(level)) ** 2


def goals(level):
    if level == 1:  # the tutorial solves it
        return [("build", "tank_floor", 1), ("produce", "tank_1", 1), ("winbattle", "conquer", 1)]
    chosen = list(unlock_goals(level))[:MOST_GOALS]
    routine = routine_goal(level)
    if len(chosen) < MOST_GOALS and all(goal[:2] != routine[:2] for goal in chosen):
        chosen.append(routine)
    return chosen


def rows():
    boosters = list(c.BOOSTERS)
    for level in range(1, c.LAST_LEVEL):
        xp = c.nice(c.QUEST_XP_SHARE * c.xp_step(level))
        premium = 10 if level in (25, 60, 99) else 3 + level // 25 if level % 5 == 0 else 0
        booster = f"{boosters[level // 5 % 6]}_{1 + level // 34}" if level % 5 == 3 else "null"
        for n, (command, target, amount) in enumerate(goals(level), 1):
            yield 10 * level + n, target, command, level, c.quest_coins(level), amount, xp, booster, premium


def goal_text(command, target, amount, names):
    """The German and English line of a goal; `names` maps a language key to its two texts."""
    if command == "winbattle":
        if amount == 1:
            return "Eine Schlacht gewinnen", "Win a battle"
        return f"{amount} Schlachten gewinnen", f"Win {amount} battles"
    if command == "destroyunits":
        return f"{amount} Aliens vernichten", f"Destroy {amount} aliens"
    if command in ("research", "educate"):
        unit, step = target.rsplit("_", 1)
        de, en = names[unit]
        if command == "educate":
            return f"Kurs abschließen: {de}, Stufe {step}", f"Finish a course: {en}, level {step}"
        shown = int(step) + 1  # an unresearched unit is shown as level 1
        return f"{de} auf Stufe {shown} erforschen", f"Research the {en} to level {shown}"
    de, en = names[target]
    if command == "build":
        return f"Etage bauen: {de}", f"Build a floor: {en}"
    if command == "assign":
        return f"Personal schicken: {de}", f"Send staff to the {en}"
    if target.rsplit("_", 1)[0] not in c.UNITS:
        return f"{de}: {amount}-mal herstellen", f"{en}: finish {amount} batches"
    return f"{de}: {amount} Stück produzieren", f"Produce {amount} {en}{'s' * (amount > 1)}"
