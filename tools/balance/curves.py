"""The knobs of the game's balance: when things unlock, and the curves that price them.

The campaign is paced so that the player's level roughly equals the next mission's number.
Grades count 1 to 3, research levels 0 to 10, times are seconds.
"""

import math

LAST_LEVEL = 100
NEVER = LAST_LEVEL  # no level-up card and no quest ever mentions what unlocks here
MISSIONS = range(1, 101)
GRADES = (1, 2, 3)
TOP_RESEARCH = 10


def nice(value):
    """Rounds to two significant digits, as a price tag would."""
    return max(1, int(float(f"{value:.2g}")) if value >= 10 else round(value))


def nice_time(seconds):
    step = 5 if seconds < 120 else 60 if seconds < 1800 else 300 if seconds < 7200 else 1800
    return max(step, round(seconds / step) * step)


def spread(first, last, count):
    """`count` levels from first to last, a little denser at the start."""
    return [round(first + (last - first) * (i / max(1, count - 1)) ** 1.15) for i in range(count)]


# --- What unlocks when. The quest story refers to the first level of floors and units.

# Floor kind -> the level of each copy. A kind's position is its building id, which saves store.
# A second laboratory of one kind would let a line skip a level, so there is one of each.
FLOORS = {
    "storage": [1],
    "living_floor_1": [1, 2, 3, 6, 9, 12, 15, 19],
    "living_floor_2": [17, 21, 25, 29, 33, 37, 41, 46],
    "living_floor_3": [44, 49, 55, 60, 66, 72, 85, 89, 90, 94],
    "tank_floor": [1, 3, 28, 64],
    "fighter_floor": [7, 20, 57],
    "ship_floor": [14, 32, 68],
    "rocket_floor": [11, 47],
    "food_floor": [4, 27, 59],
    "water_floor": [5, 35, 70],
    "energy_floor": [10, 31, 63],
    "oxygen_floor": [16, 43, 80],
    "research_floor_1": [8],
    "research_floor_2": [24],
    "research_floor_3": [52],
    "research_floor_4": [NEVER],
    "weapen_floor": [9, 38, 74],
    "espionage_floor": [18, 76],
}

# Unit type -> the level of each grade. Aliens enter a lane as soon as its first grade unlocks.
UNITS = {"tank": (1, 22, 50), "fighter": (7, 26, 54), "ship": (14, 30, 58), "rocket": (11, 34, 62)}
RESEARCH_DONE_BY = (52, 80, 98)  # the level of each grade's last research step

# Resource -> its cleaner, its processing item, and four producers that replace one another.
SUPPLIES = {
    "food": ("vegetable", "bread", "meat", "muesli", "fruit", "cake"),
    "water": ("waterclean", "waterproduction", "water", "saft", "shake", "limonade"),
    "energy": ("quality", "electricproduction", "candle", "kerosene", "gaslamps", "halogen"),
    "oxygen": ("airclean", "airproduction", "oxygen_mask", "ventilator", "heating", "air_conditioner"),
}
SUPPLY_DELAYS = (0, 2, 8, 26, 46, 66)  # levels after the floor
SUPPLY_AMOUNTS = (80, 140, 200, 280, 360, 450)
SUPPLY_TIMES = (60, 150, 300, 360, 420, 480)
TRADES = {"food": "cook", "water": "plumber", "energy": "electrician", "oxygen": "mechanic"}
AGENTS = {"agent_loki": 18, "agent_strength": 23, "agent_bunker": 36}


def research_levels(kind, grade):
    """The player levels that open research steps 1 to 10 of a unit."""
    first = max(UNITS[kind][grade - 1] + 1, FLOORS[f"research_floor_{grade}"][0])
    return spread(first, RESEARCH_DONE_BY[grade - 1] - list(UNITS).index(kind), TOP_RESEARCH)


def course_levels(kind, grade):
    """A course follows the research step it catches up with."""
    return [max(level + 1, FLOORS["weapen_floor"][0]) for level in research_levels(kind, grade)]


def supply_levels(resource):
    return [FLOORS[f"{resource}_floor"][0] + delay for delay in SUPPLY_DELAYS]


# --- Experience and coins

MISSION_XP_SHARE = 0.35  # of a level; harvests and quests bring the rest
QUEST_XP_SHARE = 0.15
UNIT_XP = (3, 8, 18)
UNIT_PRICES = (80, 180, 350)
UNIT_TIMES = (40, 120, 240)  # for one trained officer; two halve it
UNIT_EFFORT = {"tank": 1.0, "fighter": 1.1, "ship": 1.25, "rocket": 3.0}  # scales the three above
RESALE = 0.4


def xp_step(level):
    """Experience from this level to the next."""
    return nice(40 + 20 * level + 0.55 * level**2)


def xp_total(level):
    return sum(map(xp_step, range(1, level)))


def mission_xp(mission):
    return max(xp_step(1), nice(MISSION_XP_SHARE * xp_step(mission)))  # the tutorial ends on a level-up


def income(level):
    """Coins that one visit brings in at this level, mostly rent. Prices are multiples of it."""
    return 500 + 110 * level + 0.7 * level**2


def mission_coins(mission):
    return nice(0.8 * income(mission))


def level_coins(level):
    return nice(0.3 * income(level))


def quest_coins(level):
    return nice(0.4 * income(level))


def floor_price(kind, level):
    visits = 0.9 + level / 22
    return nice(income(level) * visits * (0.7 if kind.startswith("living") else 1))


def research_price(opened, step):
    """Priced by the level at which its line opened, so that the last steps of an outdated grade stay cheap."""
    return nice(income(opened) * (0.35 + 0.07 * step))


def course_price(opened, step):
    return nice(0.08 * research_price(opened, step))


def agent_price(level):
    return nice(0.5 * income(level))


def supply_price(amount):
    return nice(0.3 * amount)


def storage_capacity(stage):
    return round(20 + 6 * (stage - 1) + 0.2 * (stage - 1) ** 2)


def storage_price(stage):
    return nice(0.7 * income(3 * stage - 3))


# --- Waiting


def build_time(level):
    return nice_time(10 + 4 * level**1.9)


def research_time(level):
    return nice_time(5 * level**1.8)


def course_time(level):
    return nice_time(20 + 3 * level)


def agent_time(level):
    return nice_time(120 * level)


def arrival_time(nth):
    """The wait for the nth officer of one kind."""
    return nice_time(15 * nth**1.7)


def finish_premium(seconds):
    """Diamonds to skip a whole wait."""
    return max(1, round((seconds / 240) ** 0.6))


# --- Battle. The aliens of a lane always match the player's grade and research level, so
# progress shows as an edge over them, and missions answer it with larger alien waves.

#            health, damage, speed
BODIES = {"tank": (120, 16, 70), "fighter": (90, 16, 90), "ship": (160, 19, 60)}
WAVE_CHARGE = 40  # battle currency for a wave of one
KILL_CHARGE = 1
WAVE_PAUSE = 4
ALIEN_WAVE_PAUSE = 4  # the same in every lane, or the aliens' shared spawn queue jams
ROCKET_BITE = (0.34, 0.51, 1.02)  # share of an equal ground alien's health that one salvo takes
ROCKET_RELOAD = 10  # three towers stop about half of the aliens; more, and nobody could lose
FITTING_LEAD = 1.25  # how much more a fitting wave brings for its charge than an alien wave
SIEGE_VOLLEYS = 135  # shots of one fitting wave that a bunker withstands
TUTORIAL_BUNKER = 1200  # a lone tank must bring it down


def edge(grade, research):
    """How many aliens one unit is worth."""
    return (1.3, 1.7, 2.3)[grade - 1] * (1 + 0.04 * research)


def damage_growth(grade, research):
    return (1, 1.3, 1.7)[grade - 1] * (1 + 0.05 * research)


def health_growth(grade, research):
    return (1, 1.7, 2.9)[grade - 1] * (1 + 0.1 * research)


def shots_to_kill(grade, research):
    """What an alien withstands of its opponent's fire.

    The troops screen's estimate falls with (edge² + 1) / shots, so the shots must outgrow that
    for research and better grades to show as better chances.
    """
    keeping_pace = (edge(grade, research) ** 2 + 1) / (edge(1, 0) ** 2 + 1)
    return 5.8 * keeping_pace * (1 + 0.01 * research + 0.04 * (grade - 1))


def expected_army(mission):
    """The (grade, research) of a player who keeps up, a few levels behind the unlocks."""
    level = mission - 6
    grade = max([1] + [g for g in GRADES if UNITS["ship"][g - 1] <= level])
    return grade, sum(opens <= level for opens in research_levels("ship", grade))


def fitting_wave(mission):
    """The wave size that the expected army needs; each lane costs its square in units."""
    return mission**0.39


def bodies_per_charge(wave):
    """Both sides earn charge at one rate, and a wave's cost grows with the logarithm of its size."""
    return wave / (1 + math.log(wave, 5))


def aliens_per_wave(mission):
    """The largest wave that the expected army beats; it never shrinks from one mission to the next."""
    strength = max(bodies_per_charge(fitting_wave(m)) * edge(*expected_army(m)) for m in range(1, mission + 1))
    return max(wave for wave in range(1, 50) if FITTING_LEAD * bodies_per_charge(wave) <= strength)


def bunker_health(mission):
    if mission == 1:
        return TUTORIAL_BUNKER
    return nice(SIEGE_VOLLEYS * fitting_wave(mission) * BODIES["tank"][1] * (1 + 0.014 * mission))


# Booster -> seconds of each grade.
BOOSTERS = {
    "repair": (3, 6, 10),
    "shield_units": (6, 12, 20),
    "shield_bunker": (12, 25, 45),
    "shoot": (45, 90, 180),
    "speed": (45, 90, 180),
    "spawn": (20, 40, 75),
}
BOOSTER_PREMIUM = (3, 5, 8)

# Achievement -> its four goals. The order fixes the ids that the language table's keys carry.
ACHIEVEMENTS = {
    "win_battle": (3, 25, 60, 100),
    "destroy_units": (50, 500, 2500, 6000),
    "achievement": (5, 30, 100, 200),
    "finish_quests": (3, 20, 50, 99),
    "population": (4, 20, 60, 120),
    "build_floors": (6, 15, 35, 58),
    "produce_units": (10, 250, 1500, 5000),
    "start_production_tank": (15, 150, 600, 1800),
    "start_production_fighter": (10, 120, 500, 1500),
    "start_production_ship": (10, 100, 450, 1400),
    "start_production_rocket": (3, 25, 80, 200),
    "store_building": (25, 400, 2000, 5500),
    "collect_products": (5, 100, 600, 2000),
    "produce_products": (20, 250, 1000, 3000),
    "supply_max": (3, 20, 75, 200),
    "research_objects": (2, 15, 50, 110),
    "educate_officers": (2, 25, 100, 300),
    "earn_experience": (500, 10000, 75000, 250000),
    "earn_money": (10000, 150000, 1000000, 4000000),
    "sell_building": (200, 2500, 15000, 60000),
    "move_building": (2, 10, 40, 100),
    "use_powerup": (2, 10, 30, 75),
    "defend_rocket": (2, 10, 30, 60),
    "use_saboteur": (2, 10, 25, 60),
    "win_battle_tank": (1, 2, 3, 4),
    "win_battle_fighter": (1, 2, 3, 4),
    "win_battle_ship": (1, 2, 3, 4),
    "win_battle_rocket": (5, 15, 30, 50),
    "lose_battle": (2, 5, 10, 20),
    "game_time": (30, 300, 1200, 3000),
    "log_in": (2, 7, 30, 60),
}
ACHIEVEMENT_PREMIUM = (1, 0, 2, 4)  # a tier without diamonds pays coins and a booster
ACHIEVEMENT_COINS = 1500
