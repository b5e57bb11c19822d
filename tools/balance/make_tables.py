#!/usr/bin/env python3
"""Writes data/bal_*.txt from curves.py and quests.py, and the goal lines of data/language.csv.

Run it after changing either module and commit what it wrote. data/README.md names the columns.
"""

import sys
from itertools import product
from pathlib import Path

sys.dont_write_bytecode = True

import curves as c
import quests

DATA = Path(__file__).resolve().parents[2] / "data"
UNITS = [(kind, grade, f"{kind}_{grade}") for kind in c.UNITS for grade in c.GRADES]
RESEARCH = range(c.TOP_RESEARCH + 1)


def numbered(rows):
    return ((n, *row) for n, row in enumerate(rows, 1))


def body(kind):
    return c.BODIES.get(kind, c.BODIES["tank"])  # rockets are measured against the tank


def strength(kind, grade, research, alien):
    health, damage, _ = body(kind)
    health = round(health * c.health_growth(grade, research))
    damage = round(damage * c.damage_growth(grade, research))
    shots = c.shots_to_kill(grade, research)
    if alien:
        return round(shots * damage), round(health / shots / c.edge(grade, research) ** 2, 1)
    return health, round(c.ROCKET_BITE[grade - 1] * shots * damage) if kind == "rocket" else damage


def player_upgrades():
    for (kind, grade, name), level in product(UNITS, RESEARCH):
        yield level, kind, name, *strength(kind, grade, level, alien=False), c.ROCKET_RELOAD if kind == "rocket" else 1


def alien_upgrades():
    for (kind, grade, name), level in product(UNITS, RESEARCH):
        emitter = body(kind)[2], c.ALIEN_WAVE_PAUSE, c.KILL_CHARGE, c.WAVE_CHARGE
        yield level, kind, name, *strength(kind, grade, level, alien=True), 1, *emitter


def player_units():
    for kind, _, name in UNITS:
        yield kind, name, 0 if kind == "rocket" else body(kind)[2], c.WAVE_PAUSE, c.WAVE_CHARGE, c.KILL_CHARGE


def alien_waves():
    for m in c.MISSIONS:
        yield m, m, 0, c.aliens_per_wave(m), c.mission_coins(m), c.mission_xp(m), 0


def floors():
    for kind, copies in c.FLOORS.items():
        yield kind, c.finish_premium(c.build_time(copies[len(copies) // 2]))


def floor_prices():
    for building_id, (kind, copies) in enumerate(c.FLOORS.items(), 1):
        for copy, level in enumerate(copies, 1):
            yield kind, building_id, copy, level, c.floor_price(kind, level), 0, c.build_time(level)


def production():
    for kind, grade, name in UNITS:
        effort, g = c.UNIT_EFFORT[kind], grade - 1
        time, price = c.nice_time(effort * c.UNIT_TIMES[g]), c.nice(effort * c.UNIT_PRICES[g])
        work = c.UNITS[kind][g], time, round(effort * c.UNIT_XP[g]), price, c.nice(c.RESALE * price)
        yield kind, name, "production", f"{kind}_floor", "unit", *work, c.finish_premium(time), 1
    roles = ("cleaner", "processing") + ("producer",) * 4
    for resource, names in c.SUPPLIES.items():
        items = zip(roles, names, c.supply_levels(resource), c.SUPPLY_TIMES, c.SUPPLY_AMOUNTS)
        for role, name, level, time, amount in items:
            work = level, time, round(amount / 40), c.supply_price(amount), 0
            yield role, name, "supply", f"{resource}_floor", resource, *work, c.finish_premium(time), amount


def level_xp():
    for level in range(1, c.LAST_LEVEL + 1):
        yield level, c.xp_total(level), c.level_coins(level)


def education():
    def course(kind, name, step, level, price, time=c.course_time):
        return kind, name, step, level, time(level), price, 0, c.finish_premium(time(level))

    for kind, grade, name in UNITS:
        levels = c.course_levels(kind, grade)
        for step, level in enumerate(levels, 1):
            yield course(kind, name, step, level, c.course_price(levels[0], step))
    for name, level in c.AGENTS.items():
        yield course("agent", name, 1, level, c.agent_price(level), c.agent_time)
    for trade, step in product(c.TRADES.values(), range(1, 5)):
        yield course(trade, trade, step, c.NEVER, c.course_price(c.NEVER, step))


def research():
    def study(kind, name, step, level, opened):
        time = c.research_time(level)
        return kind, name, step, level, time, c.research_price(opened, step), c.finish_premium(time)

    for kind, grade, name in UNITS:
        levels = c.research_levels(kind, grade)
        for step, level in enumerate(levels, 1):
            yield study(kind, name, step, level, levels[0])
    for resource, names in c.SUPPLIES.items():
        for step, name in enumerate(names):
            yield study(resource, name, step, c.NEVER, c.NEVER)


def achievements():
    boosters = list(c.BOOSTERS)
    for n, (kind, goals) in enumerate(c.ACHIEVEMENTS.items()):
        for tier, (goal, premium) in enumerate(zip(goals, c.ACHIEVEMENT_PREMIUM), 1):
            reward = (0, premium, "null", 0) if premium else (c.ACHIEVEMENT_COINS, 0, boosters[n % 6], 1 + n // 6 % 2)
            yield kind, tier, goal, *reward


TABLES = {
    "upgrades_player": numbered(player_upgrades()),
    "upgrades_alien": numbered(alien_upgrades()),
    "waves_alien": alien_waves(),
    "units_player": numbered(player_units()),
    "floors": numbered(floors()),
    "floors_prices": floor_prices(),
    "production": numbered(production()),
    "level_xp": level_xp(),
    "education": numbered(education()),
    "research": numbered(research()),
    "storage": ((s, c.storage_capacity(s), c.storage_price(s), 0) for s in range(1, 31)),
    "battle_bunker": ((m, c.bunker_health(m)) for m in c.MISSIONS),
    "boosters": numbered((name, *times, *c.BOOSTER_PREMIUM) for name, times in c.BOOSTERS.items()),
    "achievements": numbered(achievements()),
    "base_times": ((c.arrival_time(n),) for n in range(1, 31)),
    "quests": quests.rows(),
}


def write(path, lines):
    path.write_text("".join(f"{line}\n" for line in lines), encoding="utf-8")


def write_goal_texts():
    """Replaces the goal lines of the language table in place and leaves every other line alone."""
    path, prefix = DATA / "language.csv", "txt_mainquest_goal_"
    lines = path.read_text(encoding="utf-8").splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith(prefix)), len(lines))
    lines = [line for line in lines if not line.startswith(prefix)]
    names = {key: texts for key, *texts in (line.split(";") for line in lines)}
    lines[start:start] = [
        ";".join((f"{prefix}{goal_id}", *quests.goal_text(command, target, amount, names)))
        for goal_id, target, command, _, _, amount, *_ in quests.rows()
    ]
    write(path, lines)


if __name__ == "__main__":
    for table, rows in TABLES.items():
        write(DATA / f"bal_{table}.txt", ("|".join(map(str, row)) for row in rows))
    write_goal_texts()
