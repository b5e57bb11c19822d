"""The game's real window for the scripts of tests/window: started on an X server, played with xdotool as a player
plays it, and asked where things are and what it shows.

The window is `garrison-dev window --ask`, which answers the questions of `garrison-dev drive` (`state`, `layout`,
`file NAME`, `wait FIELD VALUE SECONDS`) on its stdin between frames, with one line of JSON each; taps, drags and keys
go through the X server. Nothing is tapped at a fixed point: `tap` finds an entity, a text or a sprite in what the
game says it shows, waits until it stands still, and taps the middle of its box, away from whatever walks or flies by
and from the smaller things that lie on it.

Without a DISPLAY, the first window starts an X server of its own on a free display, which ends with the script.
"""

import atexit
import json
import math
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time
from dataclasses import dataclass
from typing import Callable

WAIT = 30  # seconds for any one sign from the game; a quick machine needs well under one
START_WAIT = 60  # seconds for the window to show and the game to load
LOOK_INTERVAL = 0.1  # seconds between the two looks that tell what stands still
SCREEN = "1280x1024x24"


class Fault(SystemExit):
    """A fault of the game or of its window: ends the script with the message, after its `finally` blocks."""


def x_display():
    """The display to open windows on: DISPLAY's, or else that of an X server started now on a free display, which
    ends when the script does."""
    if os.environ.get("DISPLAY"):
        return os.environ["DISPLAY"]
    reading, writing = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                              pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              start_new_session=True)
    os.close(writing)
    with os.fdopen(reading) as told:
        number = told.readline().strip()
    if not number:
        raise Fault(f"Xvfb did not start (exit code {server.poll()})")
    atexit.register(lambda: (server.terminate(), server.wait(timeout=30)))
    if signal.getsignal(signal.SIGTERM) == signal.SIG_DFL:
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))
    os.environ["DISPLAY"] = f":{number}"
    return os.environ["DISPLAY"]


def xdotool(*words):
    """The words that xdotool printed, with `--shell`'s NAME= taken off."""
    found = subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True, timeout=60).stdout.split()
    return [word.partition("=")[2] or word for word in found]


@dataclass
class Line:
    """A line of the game's debug log."""
    index: int
    text: str
    moment: float  # time.monotonic() at its arrival
    stamp: object  # what the game's `stamp` gave at its arrival


@dataclass
class Look:
    """What the game showed at one moment: its state, and its layout when that was asked for."""
    state: dict
    layout: dict | None
    moment: float


def centre(box):
    left, top, width, height = box
    return left + width / 2, top + height / 2


def inside(point, box, margin=0):
    left, top, width, height = box
    return left - margin <= point[0] <= left + width + margin and top - margin <= point[1] <= top + height + margin


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Game:
    """The workshop's real window: its debug log, its answers, and a player's hand on the display.

    `options` go before the command (`--save-dir`, `--debug-keys`, ...), `window_options` after it (`--transition`).
    `stamp` is called for every line of the log as it arrives, for a measure of what the line coincides with."""

    def __init__(self, programs, *options, window_options=(), env=None, cwd=None,
                 stamp: Callable[[], object] = lambda: None):
        environment = {**os.environ, "DISPLAY": x_display(), "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy",
                       **(env or {})}
        command = [programs / "garrison-dev", "--verbose", "--lang", "en", *options, "window", "--ask",
                   *window_options]
        self.stamp, self.lines, self.cursor, self.window_id, self.letterbox = stamp, [], 0, None, None
        self.log_lock = threading.Condition()
        self.answers = queue.Queue()
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, env=environment, cwd=cwd)
        self.readers = [threading.Thread(target=read, daemon=True) for read in (self.read_log, self.read_answers)]
        for reader in self.readers:
            reader.start()

    # The log and the answers, read as they come.

    def read_log(self):
        for text in self.process.stderr:
            line = Line(len(self.lines), text.rstrip("\n"), time.monotonic(), self.stamp())
            with self.log_lock:
                self.lines.append(line)
                self.log_lock.notify_all()
        with self.log_lock:
            self.log_lock.notify_all()

    def read_answers(self):
        for text in self.process.stdout:
            self.answers.put(text)
        self.answers.put(None)

    def log_tail(self, count=30):
        with self.log_lock:
            return "\n".join(line.text for line in self.lines[-count:])

    def fail(self, message):
        raise Fault(f"{self.log_tail()}\n{message} (exit code {self.process.poll()})")

    def mark(self):
        """The index that the next line of the log will have."""
        with self.log_lock:
            return len(self.lines)

    def wait_for(self, pattern, after=None, limit=WAIT):
        """The first line from `after` on (by default after the last line found) that matches the regular expression.
        """
        found = re.compile(pattern)
        deadline = time.monotonic() + limit
        start = self.cursor if after is None else after
        with self.log_lock:
            while True:
                for line in self.lines[start:]:
                    if found.search(line.text):
                        self.cursor = line.index + 1
                        return line
                start = len(self.lines)
                if time.monotonic() >= deadline or self.process.poll() is not None:
                    break
                self.log_lock.wait(0.1)
        self.fail(f"The game did not say /{pattern}/ within {limit} s")

    def ask(self, question, limit=WAIT):
        """The game's answer to a question of `drive`, as an object. A refusal is a fault."""
        try:
            self.process.stdin.write(question + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            self.fail(f"The game ended before {question!r}")
        try:
            text = self.answers.get(timeout=limit + WAIT)
        except queue.Empty:
            text = None
        if text is None:
            self.fail(f"The game did not answer {question!r}")
        answer = json.loads(text)
        if "error" in answer:
            self.fail(f"{question!r}: {answer['error']}")
        return answer

    def state(self):
        return self.ask("state")

    def layout(self):
        return self.ask("layout")

    def file(self, name):
        """A save file, decoded."""
        return self.ask(f"file {name}")

    def wait_until(self, field, value, limit=WAIT):
        """Waits until the state's `screen`, `view`, `popup`, `tutorial` or `tutorial_step` has the value, and
        returns the state."""
        return self.ask(f"wait {field} {value} {limit}", limit)

    def loaded(self):
        """Waits until the game has loaded and its window shows."""
        self.wait_for("FINISHED LOADING", limit=START_WAIT)
        self.window()

    # The window on the X server.

    def window(self):
        """The window's id, once it shows."""
        deadline = time.monotonic() + START_WAIT
        while not self.window_id and time.monotonic() < deadline and self.process.poll() is None:
            found = xdotool("search", "--onlyvisible", "--pid", self.process.pid)
            self.window_id = found[0] if found else time.sleep(0.1)
        if not self.window_id:
            self.fail("The window did not show")
        return self.window_id

    def window_size(self):
        """The window's width and height in pixels."""
        return tuple(int(word) for word in xdotool("getwindowgeometry", "--shell", self.window())[3:5])

    def pixel(self, point):
        """The window's pixel at a point in logical units of the display, which the window shows as large as it
        fits, in its middle."""
        if not self.letterbox:
            width, height = self.window_size()
            logical_width, logical_height = self.state()["display"]
            scale = min(width / logical_width, height / logical_height)
            self.letterbox = (scale, (width - logical_width * scale) / 2, (height - logical_height * scale) / 2)
        scale, left, top = self.letterbox
        return round(left + point[0] * scale), round(top + point[1] * scale)

    def click(self, point):
        """Presses and releases the mouse at a point in logical units."""
        self.mark_and(lambda: xdotool("mousemove", "--window", self.window(), *self.pixel(point), "mousedown", 1,
                                      "sleep", 0.05, "mouseup", 1))

    def drag(self, start, end, steps=5):
        """Presses at `start`, moves to `end` in even steps and lets go there at once, as a flick does."""
        def move(share):
            point = [a + (b - a) * share for a, b in zip(start, end)]
            return "mousemove", "--window", self.window(), *self.pixel(point)

        stroke = [word for step in range(1, steps + 1) for word in ("sleep", 0.03, *move(step / steps))]
        self.mark_and(lambda: xdotool(*move(0), "mousedown", 1, *stroke, "mouseup", 1))

    def key(self, name):
        """A key as xdotool names it: space, Up, BackSpace."""
        self.mark_and(lambda: xdotool("key", "--window", self.window(), name))

    def mark_and(self, action):
        """Does it; later waits look for their lines from then on."""
        self.skip_log()
        action()

    def skip_log(self):
        """Later waits look only at the lines that come from now on."""
        self.cursor = self.mark()

    # Finding what the game shows and tapping it.

    def look(self, with_layout):
        state = self.state()
        return Look(state, self.layout() if with_layout else None, time.monotonic())

    def find(self, look, entity=None, text=None, sprite=None, nth=0, where=None, order=None):
        """The box of an entity of the type, a text or a sprite that the display shows and that passes `where` (a
        test of its box): the nth in the order that the game lists them (entities oldest first, texts and sprites in
        drawing order), or by `order` (a key of its box). None when there is none."""
        if entity:
            found = [e["box"] for e in look.state["entities"] if e["type"] == entity and e["box"][2] > 0]
        elif text:
            found = [t["box"] for t in look.layout["texts"] if t["text"] == text]
        else:
            found = [s["box"] for s in look.layout["sprites"] if s["name"] == sprite]
        display = [0, 0, *look.state["display"]]
        found = [box for box in found if inside(centre(box), display) and (not where or where(box))]
        found.sort(key=order or (lambda box: 0))
        return found[nth] if len(found) > nth else None

    def find_at_rest(self, limit=WAIT, unless=None, **seek):
        """Waits until the thing that `find` seeks is shown and stands still in two looks; returns its box and those
        looks, or None once `unless`, a test of the state, holds."""
        deadline = time.monotonic() + limit
        before = self.look(not seek.get("entity"))
        while True:
            self.pause_between_looks(before)
            now = self.look(not seek.get("entity"))
            if unless and unless(now.state):
                return None
            box, was = self.find(now, **seek), self.find(before, **seek)
            if box and was and math.dist(centre(box), centre(was)) <= 1:
                return box, before, now
            if time.monotonic() > deadline:
                self.fail(f"{described(seek)} was {'not at rest' if box else 'not shown'} within {limit} s; the "
                          f"texts shown: {now.state['texts']}")
            before = now

    def pause_between_looks(self, before):
        """Lets a tenth of a second pass since the look, so that what moves has moved."""
        time.sleep(max(0.0, before.moment + LOOK_INTERVAL - time.monotonic()))

    def tap(self, then=None, limit=WAIT, unless=None, **seek):
        """Taps a thing that `find` seeks, once it stands still, where nothing that moves or lies on it takes the
        tap. With `then`, waits for the log line that the tap should cause, and returns it. Gives up without a tap
        once `unless`, a test of the state, holds, and returns False."""
        deadline = time.monotonic() + limit
        while True:
            found = self.find_at_rest(deadline - time.monotonic(), unless, **seek)
            if not found:
                return False
            box, before, now = found
            point = free_point(box, before, now)
            if point:
                break
            if time.monotonic() > deadline:
                self.fail(f"{described(seek)} at {box} was never free of what moves or lies on it")
        after = self.mark()
        self.click(point)
        return self.wait_for(then, after, limit) if then else True

    def quit(self):
        """Ends the game as the desktop does at its end, and reads the rest of its log; returns the seconds from the
        signal to the end of the process."""
        start = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=WAIT)
        finally:
            self.process.kill()
            self.process.wait()
        seconds = time.monotonic() - start
        for reader in self.readers:
            reader.join(timeout=WAIT)
        return seconds


MOVER_REACH = 1.0  # seconds of its speed by which the tap keeps away from what moves: a loaded machine's delay
MOVER_MARGIN = 30  # logical units beyond that, for a figure's limbs
FASTEST_MOVER = 300  # logical units a second: for what came with the second look, and at most for what jumped
BIGGEST_MOVER = 0.25  # of the display: what moves and is larger than that is a scene that scrolls, not a passer-by


def free_point(box, before, now):
    """The point of the box nearest to its middle that lies on nothing smaller than the box, and far from every
    entity that moved between the two looks or came with the second; None when there is none. Entities are told
    apart by their type and their place among those of the type."""
    area = box[2] * box[3]
    display = now.state["display"][0] * now.state["display"][1]
    seconds = max(now.moment - before.moment, LOOK_INTERVAL)
    earlier = {}
    for entity in before.state["entities"]:
        earlier.setdefault(entity["type"], []).append(entity)
    seen, keep_off = {}, []
    for entity in now.state["entities"]:
        kind, shape = entity["type"], entity["box"]
        number = seen[kind] = seen.get(kind, -1) + 1
        if shape == box or shape[2] * shape[3] == 0 or not overlap(grown(shape, 2 * FASTEST_MOVER), box):
            continue
        then = earlier[kind][number] if number < len(earlier.get(kind, [])) else None
        travel = math.dist((then["x"], then["y"]), (entity["x"], entity["y"])) if then else math.inf
        if travel > 0.5 and shape[2] * shape[3] <= BIGGEST_MOVER * display:
            reach = MOVER_MARGIN + min(travel / seconds, FASTEST_MOVER) * MOVER_REACH
            keep_off += [grown(shape, reach)] + ([grown(then["box"], reach)] if then else [])
        elif travel <= 0.5 and shape[2] * shape[3] < area and overlap(shape, box):
            keep_off.append(grown(shape, 4))
    shares = [share / 10 for share in range(1, 10)]
    points = [(box[0] + box[2] * x, box[1] + box[3] * y) for x in shares for y in shares]
    points.sort(key=lambda point: math.dist(point, centre(box)))
    return next((point for point in points if not any(inside(point, shape) for shape in keep_off)), None)


def described(seek):
    return " ".join(f"{key} {value!r}" for key, value in seek.items() if value is not None and not callable(value))


def grown(box, margin):
    return [box[0] - margin, box[1] - margin, box[2] + 2 * margin, box[3] + 2 * margin]
