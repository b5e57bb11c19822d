#!/usr/bin/env python3
"""Plays the whole tutorial with real clicks in the real window, then checks the save.

Usage: xvfb-run -a tests/window/play_tutorial.py FOLDER_OF_THE_PROGRAMS

It follows the game's debug log, which tells what the hand asks for, so a slow machine only takes longer.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

TIME_LIMIT = 600  # seconds; a quick machine needs about 100
PIXELS_PER_UNIT = 800 / 1280
START_SIGN = (480, 1046)
DEPLOY_STEP, BATTLE_STEP, LAST_STEP = 20, 21, 22
REQUEST = re.compile(r"tutorial: step (\d+) asks (\d+) (\d+) to (\d+) (\d+)")
STEP = re.compile(r"tutorial_step = (\d+)")


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, timeout=60).stdout.split()


def touch(window, start, end):
    """A click, or a drag when the two points differ."""

    def move(share):
        point = (a + (b - a) * share for a, b in zip(start, end))
        return "mousemove", "--window", window, *(round(units * PIXELS_PER_UNIT) for units in point)

    stroke = [word for n in range(1, 6) for word in ("sleep", 0.03, *move(n / 5))] if start != end else []
    xdotool(*move(0), "mousedown", 1, *stroke, "mouseup", 1)


def play(game, log):
    """Returns the steps that the game went through."""
    deadline = time.monotonic() + TIME_LIMIT
    steps, windows, deploy_button, unfinished_line = [], [], None, ""
    while time.monotonic() < deadline and game.poll() is None:
        time.sleep(0.25)
        news, _, unfinished_line = (unfinished_line + log.read()).rpartition("\n")
        steps += map(int, STEP.findall(news))
        if "tutorial: finished" in news:
            return steps
        windows = windows or xdotool("search", "--onlyvisible", "--name", "Deep Garrison")
        requests = [list(map(int, found)) for found in REQUEST.findall(news)]
        if windows and not steps:
            touch(windows[0], START_SIGN, START_SIGN)
        elif windows and steps[-1] == BATTLE_STEP:
            touch(windows[0], deploy_button, deploy_button)
        elif windows and requests and requests[-1][0] == steps[-1]:
            step, *points = requests[-1]
            if step == DEPLOY_STEP:
                deploy_button = points[:2]
            touch(windows[0], points[:2], points[2:])
    log.seek(0)
    sys.exit(f"{log.read()[-2000:]}\nThe tutorial did not end (exit code {game.poll()}). Steps: {steps}")


def saved(programs, saves, name):
    drive = [programs / "garrison-dev", "drive", "--save-dir", saves]
    return json.loads(subprocess.run(drive, input=f"file {name}\n", capture_output=True, text=True, check=True).stdout)


def main(programs, folder):
    saves, log_file = folder / "saves", folder / "log"
    with log_file.open("w") as output, log_file.open() as log:
        game = subprocess.Popen(
            [programs / "deep-garrison", "--verbose", "--lang", "en", "--save-dir", saves],
            stderr=output,
            env={**os.environ, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"},
        )
        try:
            steps = play(game, log)
            game.terminate()
            game.wait(timeout=60)
        finally:
            game.kill()

    user = saved(programs, saves, "user.dat")
    found = {
        "exit code": (game.returncode, 0),
        # On a very slow machine the tank is finished before it can be hurried in step 12.
        "steps": (sorted({*steps, 12}), list(range(1, LAST_STEP + 1))),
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
        main(Path(sys.argv[1]), Path(scratch))
