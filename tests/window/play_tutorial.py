#!/usr/bin/env python3
"""Plays the whole tutorial with real clicks in the real window, then checks that the log showed every step, and the
save.

Usage: tests/window/play_tutorial.py FOLDER_OF_THE_PROGRAMS

It follows the game's debug log, which tells what the hand asks for, and touches there once the game has asked the
same twice in a row, so that nothing it points at still moves; so a slow machine only takes longer, within the limits
below.
"""

import json
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from window_game import Game, inside

TIME_LIMIT = 600  # seconds; a quick machine needs about 100
# Seconds for the tutorial's battle, from its first tank to its end: it took 59.4 to 59.7 s in 20 runs on a loaded
# machine, so this is four times that; a battle that is not won by then has stalled.
FIGHT_LIMIT = 240
DEPLOY_STEP, BATTLE_STEP, LAST_STEP = 20, 21, 22
ASKS = r"tutorial: step (\d+) asks (\d+) (\d+) to (\d+) (\d+)"
STEP = re.compile(r"tutorial_step = (\d+)")
NEWS = rf"{ASKS}|tutorial_step = {BATTLE_STEP} |tutorial: finished"
MOVED_ON = 3  # seconds for the tutorial to leave a step that was touched as it asked


def play(game):
    """Follows the hand to the tutorial's end."""
    deadline = time.monotonic() + TIME_LIMIT
    game.loaded()
    game.tap(text="Tap to start", then=STEP.pattern)
    asked, deploy_button = None, None
    while time.monotonic() < deadline:
        news = game.wait_for(NEWS, limit=deadline - time.monotonic())
        if news.text.endswith("tutorial: finished"):
            return
        if STEP.search(news.text):
            seconds = fight(game, deploy_button, min(FIGHT_LIMIT, deadline - time.monotonic()))
            print(f"The tutorial's battle took {seconds:.1f} s.", flush=True)
            continue
        request = [int(number) for number in re.search(ASKS, news.text).groups()]
        if request != asked:
            asked = request
            continue
        step, *points = request
        if game.state()["tutorial_step"] != step:
            continue  # the line was written before the step moved on
        if step == DEPLOY_STEP:
            deploy_button = points[:2]
        game.drag(points[:2], points[2:]) if points[:2] != points[2:] else game.click(points[:2])
        moved_on(game, step)
        asked = None
    game.fail("The tutorial did not end")


def moved_on(game, step):
    """Waits until the tutorial has left the step, or ended. A touch that the game missed is asked for again."""
    deadline = time.monotonic() + MOVED_ON
    while time.monotonic() < deadline:
        state = game.state()
        if state["tutorial_step"] != step or not state["tutorial"]:
            return
        time.sleep(0.05)


def fight(game, deploy_button, limit):
    """The tutorial's battle: sends tanks from the button that the hand showed before until the battle is won, within
    the limit. Returns the seconds it took."""
    start = time.monotonic()
    deadline = start + limit
    while game.tap(entity="FightButton", where=lambda box: inside(deploy_button, box),
                   limit=max(0.0, deadline - time.monotonic()),
                   unless=lambda state: state["tutorial_step"] != BATTLE_STEP):
        if time.monotonic() > deadline:
            game.fail(f"The tutorial's battle was not won within {limit:.0f} s")
    return time.monotonic() - start


def saved(programs, saves, name):
    drive = [programs / "garrison-dev", "drive", "--save-dir", saves]
    return json.loads(subprocess.run(drive, input=f"file {name}\n", capture_output=True, text=True, check=True).stdout)


def main(programs, folder):
    saves = folder / "saves"
    game = Game(programs, "--save-dir", saves)
    try:
        play(game)
    finally:
        game.quit()
    steps = [int(step) for line in game.lines for step in STEP.findall(line.text)]

    user = saved(programs, saves, "user.dat")
    found = {
        "exit code": (game.process.returncode, 0),
        # Every step, as the log says that it was set up. On a machine so slow that the tank is finished before it can
        # be hurried, the game rightly skips the offer (step 12); that is too slow for this test as well.
        "steps": (sorted(set(steps)), list(range(1, LAST_STEP + 1))),
        "tutorial played": (user["tutorial_played"], 1),
        "areas conquered": (user["areas_conquered"], 1),
        "first area": (saved(programs, saves, "map_texas.dat")["0"], 1),
    }
    faults = [f"{name}: {actual} instead of {wanted}" for name, (actual, wanted) in found.items() if actual != wanted]
    if faults:
        sys.exit("\n".join(faults))
    print("The tutorial was played to its end and saved.")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(Path(sys.argv[1]).resolve(), Path(scratch))
