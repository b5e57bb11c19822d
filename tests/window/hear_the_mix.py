#!/usr/bin/env python3
"""Plays a staged game in the real window with SDL's disk audio driver, then holds what the mixer sent out to what a
player should hear.

Usage: tests/window/hear_the_mix.py FOLDER_OF_THE_PROGRAMS [FOLDER_TO_KEEP_THE_RECORDING_IN]
       tests/window/hear_the_mix.py FOLDER_OF_THE_PROGRAMS KEPT_FOLDER --again    (measures a kept recording anew)

The welcome screen, the bunker, a button, a harvest, the map and back to the bunker, the settings' two switches, a
battle with towers, deaths and a booster from its start to its end, paused and resumed four times, the window
minimised and back during the last pause, then left through its pause menu's exit; a battle lost, with its piece
playing on past its own length; a battle won, and a minimised window. The script waits for lines of the log, not for
guessed seconds, and taps what the game says it shows. The recording grows with the wall clock, so a line's place in
the recording is the recording's size when the line arrives.

What should be heard comes from the game's own account of its state in its debug log (its screens, its sound
settings, the battle's pauses, boosters and end, the window out of sight) and the game's rules: which piece each
screen plays, carrying on across the screens that share it; each booster's loop for its booster's life; the jingle of
a battle's end; nothing while the battle is paused, the window is out of sight or sound and music are off. The
recording is held to it over its whole length: each piece, found sample for sample where it should have got to, at
every second; its start fading in and its stop fading out, buffer by buffer; each booster's loop through its life,
gone after it, and fading at its stop; the right jingle and not the other; silence where there should be silence.

The effects that taps start are found by their own waveforms, decoded by the same SDL_mixer, which tells how loud they
came out and whether one was cut off or doubled; only the log can tell which ones the game asked for and when. The
music's step at each pause is measured in eighths of a mixer buffer, and their median is judged.

Prints what it measured, writes the worst value of each measure to measures.json beside the recording, and fails on
a fault in the mix.
"""

import ctypes
import itertools
import json
import math
import operator
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from array import array
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

import window_game
from window_game import xdotool

TOWER_WAIT = 120  # seconds; the aliens come within the towers' reach about 26 s into the battle, later when held off
LOSS_WAIT = 240  # seconds; one tank loses in about 90 s
BOOSTER, BOOSTER_BUTTON = "shield_units", 2  # the third booster from the left; its first grade lasts 6 s

# The limits lie in the middle, geometric for ratios, between the worst value of 20 clean runs and the best of runs
# with a fault: measured where a fault was staged (the pause's fade cut from the music alone, and from the whole
# output, in a local build), otherwise against the fault's value by its nature (a doubled voice is 2, a lost one 0).
SILENT = -90.0  # dBFS of the peak: not a sample above the last bits (clean: digital silence, -inf)
MUSIC_LEVEL = (-34.0, -14.0)  # dBFS of RMS: music neither lost nor too loud (clean: -27.9 to -20.2)
STEADY = 6.0  # dB that a second of music may stray from the median second of its phase (clean: 3.8 at most)
ONE_VOICE = (0.66, 1.5)  # an effect's gain in the mix (clean: 0.87 to 1.13; half a level 0.5, twice 2)
AUDIBLE = -8.5  # dB that an effect's loudest tenth of a second may lie below the rest of the mix there (clean: -5.1
#   at least, a tower's shot in a crowded battle; at a quarter of its level it would lie 12 dB lower)
WHOLE = 0.23  # the least gain of each measurable eighth of a death (clean: 0.46 at least; cut off, 0)
MEASURABLE = 12.0  # dB below the mix at which a part of a sound can still be told from the rest
# Of full scale: a larger jump from or to digital silence is a click (clean: 0.0064 at most; the pause's fade cut:
# 0.021 at least from the music alone, 0.028 from the whole output).
STEP_IN_SILENCE = 0.0114
SEAM = 1.0  # of the largest step near a loop's seam in the sound's file: a larger jump there is a click
MOST_VOICES = 48
# Of the music's own level: the median, over the five pauses of a run, of the largest step of its gain in an eighth
# of a buffer at each pause. The pause fades the whole output first, so the gain steps by about a fifth; a pause that
# pauses the music at once, without that fade, steps by all of it (clean: 0.263 at most in 41 runs, 20 of them with
# the mixer before its requests were queued; without the fade: 0.976 at least in 23, 3 of them with the queue). A
# single pause is measured with noise (clean: 0.58 at most, and once 1.04 in an earlier run), hence the median.
PAUSE_STEP = 0.51
# Judged against the model of what should be heard; gains are of a sound's own level, 1 for one voice as it is
# recorded. Each limit lies between the worst of the clean runs (21, machine loaded) and the best of the runs with the
# fault that it catches, geometric for ratios.
LATE = 1.0  # s after the game asks for it by which a piece has begun (clean: 0.51 at most)
PLACED = 0.5  # the least gain of a piece at the place it should have reached (clean: 0.71 at least; started again
#   at each screen: 0.06 at most; played once and then again from its start: 0.28 at most)
FADE_IN = 0.39  # the most gain of a piece's first buffer (clean: 0.18 at most; without its fade-in: 0.83 at least)
FADE_OUT = 0.7  # the most that a piece's gain drops in one buffer as it stops (clean: 0.53 at most, where the bunker
#   explodes as the lost battle ends; cut off: 0.89 at least there, 1.0 elsewhere)
MASKED = 6.0  # dB under the rest of the mix at which a piece's gain in a buffer is not measured as it stops
STOPPED = 0.3  # the most gain left of a piece 0.8 s after it should have stopped (clean: 0.12 at most)
HUM_HEARD = 0.35  # the least gain of a booster's loop during its life (clean: 0.72 at least; played once: -0.03)
HUM_GONE = 0.4  # the most gain of a booster's loop after its end (clean: 0.16 at most; outliving it: 1.03)
HUM_FADE = 0.5  # the least share of its 15 ms fade that a booster's loop is heard with as it stops (clean: 0.92 at
#   least; cut off: -0.01)
JINGLE_ABSENT = 0.3  # the most gain of the jingle of the other end of a battle (clean: 0.12 at most; a won battle
#   ending in the lost one's jingle: 1.00)
PAUSES = 4  # pauses in one battle, the last with the window minimised and back; then one more leaves the battle
PAUSE_MENU = {"entity": "FightUiButtonPause", "order": lambda box: box[0]}  # its exit, then its resume
MUSIC = ("music_bunker", "music_fight")
MUSIC_PRESENT = 0.3  # the share of the sound beside a seam that a piece explains where it plays there
SEGMENT = 128  # frames, an eighth of the mixer's buffer: the stretch over which a gain is measured
DECIMATE = 32  # frames summed for the search of every place of a piece
NEAR = 4096  # frames around the place of a piece guessed across a pause that are searched
ANCHOR = 0.9  # the share of the sound that a piece explains where it is surely found

MIXER_BUFFER = 1024  # frames; a sound starts at the beginning of one
LINE = re.compile(r"^audio: frame (\d+), (\d+) voices: (.*)")
FORMAT = re.compile(r"(\d+) Hz, (\d+) channels, 16-bit little-endian")
START = re.compile(r"starts (\w+) on (\d+)")
STOP = re.compile(r"stops channel (\d+)")


@dataclass
class Line:
    text: str
    at: int  # bytes of the recording when it arrived


@dataclass
class Phase:
    name: str
    start: int  # bytes
    end: int
    music: str | None  # the piece that should play, or None for silence
    music_alone: bool = False  # no effect but the battle's own: the music's level must be steady


class Game(window_game.Game):
    """The running game, each line of its log stamped with the recording's size at its arrival."""

    def __init__(self, programs, folder):
        self.recording = folder / "mix.raw"
        super().__init__(programs, "--debug-keys", "--save-dir", folder / "saves", stamp=self.size,
                         env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.recording)})

    def size(self):
        try:
            return self.recording.stat().st_size
        except FileNotFoundError:
            return 0


def right_half(box):
    return box[0] > 480


def left_to_right(box):
    return box[0]


def start_battle(game, lose=False):
    """From the map: El Paso, the westmost area, with light tanks, helicopters and the towers' rockets, or, for a
    battle to lose, one light tank alone. Returns the index of the line that started the battle's music."""
    game.tap(entity="MapPoint", order=left_to_right, then="starts screen_open")
    pause(0.3)
    tabs = {"entity": "MissionUnitTab", "order": left_to_right}
    plus = {"entity": "BtnMissionStep", "where": right_half, "order": lambda box: box[1]}
    for tab in (0,) if lose else (0, 1):  # light tanks and helicopters, which are quick: one of each a wave
        game.tap(**tabs, nth=tab)
        pause(0.2)
        for _ in range(1 if lose else 2):
            game.tap(**plus)
    if not lose:
        game.tap(**tabs, nth=3)  # the towers' rockets
        pause(0.2)
        for row in range(3):
            game.tap(**plus, nth=row)
    started = game.tap(entity="BtnMission", then="starts music_fight").index
    pause(0.3)
    return started


def started(game, sound, what, after=None, limit=window_game.WAIT):
    """The line on which the mixer starts the sound; a fault in the mix where it does not."""
    try:
        return game.wait_for(f"starts {sound}", after, limit)
    except window_game.Fault as fault:
        raise window_game.Fault(f"{fault}\nFaults in the mix:\n{what} did not start within {limit} s") from None


def pause(seconds=0.4):
    """Lets the game go on for a moment, for what a tap started to settle."""
    time.sleep(seconds)


def play(game):
    """Plays the phases. Returns them and the lines that started the effects that the player should hear."""
    phases, heard = [], []

    def hold(name, seconds, music, music_alone=False):
        start = game.size()
        time.sleep(seconds)
        phases.append(Phase(name, start, game.size(), music, music_alone))

    def minimise(away, back):
        """Minimises the window for a second and brings it back; `back` is the phase held then."""
        after = game.mark()
        xdotool("windowunmap", game.window())  # Xvfb has no window manager to minimise it
        game.wait_for("suspended", after)
        pause(0.2)
        hold(away, 1, None)
        after = game.mark()
        xdotool("windowmap", game.window())
        game.wait_for("woken", after)
        pause(0.3)
        hold(*back)

    def to_map():
        game.tap(entity="BunkerCommand", then="^screen: map")  # the command post leads to the map

    game.loaded()
    pause()
    hold("welcome screen", 0.8, None)

    game.tap(text="Tap to start", then="starts music_bunker")
    pause()
    hold("bunker", 2, "music_bunker", music_alone=True)
    heard.append(game.tap(entity="BunkerUiNavigation", then="starts button").index)  # the floor list
    pause()
    game.tap(entity="BunkerUiNavigation", then="starts button")
    pause()
    heard.append(game.tap(entity="BtnLevelRent", then="starts rent").index)
    pause(0.8)
    heard.append(game.tap(entity="BtnBunkerHarvest", then="starts harvest").index)
    hold("bunker, a button, rent and a harvest", 1, "music_bunker")

    # The map and the bunker share a piece, which carries on across them.
    to_map()
    pause()
    hold("map", 1, "music_bunker")
    game.tap(text="Settings", then="starts button")
    pause(0.6)
    switches = {"entity": "BtnSettingBig", "order": left_to_right}
    game.tap(**switches, nth=0, then="stops channel")  # music off
    game.tap(**switches, nth=1)  # sound off
    pause(0.5)
    # Taps that would each play the button's sound, with nothing in the log to wait for.
    start = game.size()
    game.tap(entity="BtnCloseSettings")
    pause(0.8)
    game.tap(text="Settings")  # opens them again
    pause(0.8)
    phases.append(Phase("sound off, buttons tapped", start, game.size(), None))
    game.tap(**switches, nth=0, then="starts music_bunker")
    game.tap(**switches, nth=1)
    pause(0.3)
    heard.append(game.tap(entity="BtnCloseSettings", then="starts button").index)
    pause(0.6)
    game.key("BackSpace")
    game.wait_for("^screen: bunker")
    pause(0.6)
    hold("bunker again", 1, "music_bunker")
    to_map()
    pause()

    fight = start_battle(game)
    for _ in range(3):
        for button in (0, 1):
            game.tap(entity="FightButton", order=left_to_right, nth=button)
            pause(0.2)
    hold("battle", 2, "music_fight", music_alone=True)
    started(game, "tower_shot", "a tower's shot", fight, TOWER_WAIT)
    started(game, "die_", "a death", fight)
    pause(1)
    hold("battle with deaths and towers", 1.5, "music_fight", music_alone=True)

    # A booster from its start to its end: the units' shield, whose hum loops for its life.
    boosters = {"entity": "FightButtonBooster", "order": left_to_right, "nth": BOOSTER_BUTTON}
    game.tap(**boosters)
    pause(0.3)
    game.tap(entity="FightUiBoosterItem", order=left_to_right)  # its first grade
    pause(0.3)
    game.tap(**boosters, then=f"^booster: {BOOSTER} runs")
    game.wait_for(f"^booster: {BOOSTER} ends")
    pause(1)

    for number in range(PAUSES):
        game.tap(entity="BtnPause", then="paused")
        pause(0.2)
        hold("battle paused", 1, None)
        if number == PAUSES - 1:  # minimised during the pause, and back: the battle stays paused
            minimise("minimised during a pause", ("back, still paused", 1, None))
        game.tap(**PAUSE_MENU, nth=1, then="resumed")
        pause(0.3)
        hold("battle resumed", 1.2, "music_fight")

    # Out of the battle through its pause menu: the bunker's music must come back.
    game.tap(entity="BtnPause", then="paused")
    pause(0.3)
    game.tap(**PAUSE_MENU, nth=0, then="starts music_bunker")
    game.wait_until("screen", "bunker")
    pause(0.6)
    hold("bunker, after leaving a paused battle", 2, "music_bunker")
    to_map()

    # A battle lost: one tank against the aliens, whose piece plays on past its own length.
    start_battle(game, lose=True)
    game.wait_for("^battle: lost", limit=LOSS_WAIT)
    game.wait_for("^screen: result")
    hold("defeat", 4.4, "music_bunker")  # battle_lost lasts 4.2 s
    game.tap(text="Continue", then="^screen: ")
    pause(0.3)
    if game.state()["screen"] == "bunker":
        to_map()

    start_battle(game)
    pause(0.5)
    hold("the next battle", 1, "music_fight")
    after = game.mark()
    game.key("space")  # a won battle
    game.wait_for("^battle: won", after)
    game.wait_for("^screen: result")
    hold("victory", 4.4, "music_bunker")  # battle_won lasts 4.2 s
    minimise("window minimised", ("window back", 1.5, "music_bunker", True))
    return phases, heard


class Recording:
    """The mixer's output in the format that the game's log names."""

    def __init__(self, path, lines):
        spec = next((FORMAT.search(line.text) for line in lines if FORMAT.search(line.text)), None)
        if not spec:
            sys.exit("The game did not name its audio format")
        self.rate, self.speakers = int(spec[1]), int(spec[2])
        self.bytes_per_frame = 2 * self.speakers
        self.samples = array("h", path.read_bytes())
        if sys.byteorder != "little":
            self.samples.byteswap()
        self.frames = len(self.samples) // self.speakers
        self.fits = {}
        self.steps = {}  # the gain steps measured around each seam, by its first frame and stopped effect
        self.starts = []  # (name, frame near which it started) of every effect that the log names

    def frame_at(self, byte):
        return byte // self.bytes_per_frame

    def part(self, start, end):
        start, end = max(0, start), min(self.frames, end)
        return self.samples[start * self.speakers : max(start, end) * self.speakers]

    def seconds(self, frame):
        return frame / self.rate


def level(samples):
    """RMS in dBFS."""
    energy = sum(map(operator.mul, samples, samples)) / max(1, len(samples))
    return decibels(math.sqrt(energy) / 32768)


def peak(samples):
    return decibels(max(map(abs, samples), default=0) / 32768)


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else -math.inf


def largest_step(samples, speakers):
    return max((abs(a - b) for a, b in zip(samples, samples[speakers:])), default=0) / 32768


class Sounds:
    """The game's sounds as SDL_mixer decodes them for the device: the same library, the same format."""

    class Chunk(ctypes.Structure):
        _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.c_void_p), ("alen", ctypes.c_uint32),
                    ("volume", ctypes.c_uint8)]

    def __init__(self, folder, rate, speakers):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self.sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        self.mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(self.Chunk)
        self.mixer.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
        audio_subsystem, s16_little_endian = 0x10, 0x8010
        if self.sdl.SDL_Init(audio_subsystem) or self.mixer.Mix_OpenAudio(rate, s16_little_endian, speakers, 1024):
            sys.exit("SDL_mixer does not open the dummy device")
        self.folder, self.speakers, self.cache = folder, speakers, {}

    def chunk(self, name):
        found = next(self.folder.glob(f"*/{name}.ogg"), None)
        loaded = found and self.mixer.Mix_LoadWAV_RW(self.sdl.SDL_RWFromFile(str(found).encode(), b"rb"), 1)
        if not loaded:
            sys.exit(f"SDL_mixer does not decode the sound {name}")
        return loaded.contents

    def samples(self, name):
        if name not in self.cache:
            chunk = self.chunk(name)
            self.cache[name] = array("h", ctypes.string_at(chunk.abuf, chunk.alen))
        return self.cache[name]

    def loop_seam(self, name):
        """The jump from a loop's last frame to its first, and the largest step within 5 ms on either side."""
        chunk = self.chunk(name)
        near = 2 * 220 * self.speakers  # bytes
        tail = array("h", ctypes.string_at(chunk.abuf + chunk.alen - near, near))
        head = array("h", ctypes.string_at(chunk.abuf, near))
        self.mixer.Mix_FreeChunk(ctypes.byref(chunk))
        jump = largest_step(tail[-self.speakers :] + head[: self.speakers], self.speakers)
        return jump, max(largest_step(tail, self.speakers), largest_step(head, self.speakers))


@dataclass
class Fit:
    start: int  # frame of the recording
    gain: float  # of the sound in the mix: 1 for one voice at its own level
    weakest_eighth: float  # the least gain of the eighths of it that are loud enough to be measured
    over_the_rest: float  # dB of its loudest tenth of a second over the rest of the mix there


def dot(a, b):
    return sum(map(operator.mul, a, b))


def fit(recording, sounds, name, near):
    """The sound, found once for each place. Sounds that overlap it are found with it by turns, each in the mix less
    the others, since two sounds heard together would otherwise each take a share of the other."""
    if (name, near) in recording.fits:
        return recording.fits[name, near]
    frames = lambda sound: len(sounds.samples(sound)) // recording.speakers + 4 * MIXER_BUFFER
    together = [(other, at) for other, at in recording.starts
                if at <= near + frames(name) and near <= at + frames(other)]
    found = {key: fit_once(recording, sounds.samples(key[0]), key[1]) for key in together}
    if len(together) > 1:
        # Where each one starts is clear alone; their gains are fitted all together, then each is measured in the
        # mix less the others.
        gains = joint_gains(recording, sounds, together, found)
        placed = {key: Fit(found[key].start, gain, 0, 0) for key, gain in zip(together, gains)}
        for key in together:
            others = [(sounds.samples(other[0]), placed[other]) for other in together if other != key]
            found[key] = fit_once(recording, sounds.samples(key[0]), key[1], others)
    recording.fits.update(found)
    return recording.fits.setdefault((name, near), fit_once(recording, sounds.samples(name), near))


def joint_gains(recording, sounds, keys, found):
    """The gains of the sounds, at the starts found, that together match the mix best."""
    speakers = recording.speakers
    spans = [(found[key].start, found[key].start + len(sounds.samples(key[0])) // speakers) for key in keys]

    def overlap(one, other):
        (first, end), (second, last) = spans[one], spans[other]
        low, high = max(first, second), min(end, last)
        if high <= low:
            return 0
        a, b = sounds.samples(keys[one][0]), sounds.samples(keys[other][0])
        return dot(a[(low - first) * speakers : (high - first) * speakers],
                   b[(low - second) * speakers : (high - second) * speakers])

    matrix = [[overlap(one, other) for other in range(len(keys))] for one in range(len(keys))]
    # A little more weight on each alone splits two copies of one sound at one place evenly between them.
    for one in range(len(keys)):
        matrix[one][one] *= 1.001
    vector = [dot(recording.part(first, end), sounds.samples(key[0])) for key, (first, end) in zip(keys, spans)]
    return solve(matrix, vector)


def fit_once(recording, reference, near, others=()):
    """Finds a sound that started about at frame `near`: at the start of a mixer buffer, best matched, in the mix
    less the other sounds, each a reference and its fit."""
    speakers, best, length = recording.speakers, None, len(reference) // recording.speakers
    first = max(0, (near // MIXER_BUFFER - 4) * MIXER_BUFFER)
    last = first + 8 * MIXER_BUFFER
    residual = recording.part(first, last + length)
    if others:
        residual = list(residual)
        for other, placed in others:
            begin = max(placed.start, first)
            end = min(placed.start + len(other) // speakers, first + len(residual) // speakers)
            if end > begin:
                low, high, offset = (begin - first) * speakers, (end - first) * speakers, (begin - placed.start) * speakers
                residual[low:high] = [total - placed.gain * part
                                      for total, part in zip(residual[low:high], other[offset : offset + high - low])]
    for start in range(first, last + 1, MIXER_BUFFER):
        mix = residual[(start - first) * speakers : (start - first + length) * speakers]
        own = reference[: len(mix)]
        energy = dot(own, own)
        if energy == 0:
            continue
        gain = dot(mix, own) / energy
        if not best or gain * gain * energy > best[1]:
            best = (start, gain * gain * energy, gain, mix, own)
    if not best:
        return Fit(near, 0, 0, -math.inf)
    start, _, gain, mix, own = best
    # A cut shows where the sound should still be heard; where it has faded far below the rest, nothing is measured.
    eighths = [(len(own) * part // 8 // speakers * speakers, len(own) * (part + 1) // 8 // speakers * speakers)
               for part in range(8)]
    gains = [dot(mix[a:b], own[a:b]) / dot(own[a:b], own[a:b]) for a, b in eighths
             if b > a and level(own[a:b]) >= level(mix[a:b]) - MEASURABLE]
    window = min(len(own), recording.rate // 10 * speakers)
    energy = list(accumulate((sample * sample for sample in own), initial=0))
    loudest = max(range(0, len(own) - window + 1, speakers), key=lambda at: energy[at + window] - energy[at])
    mine = [gain * sample for sample in own[loudest : loudest + window]]
    rest = [total - part for total, part in zip(mix[loudest : loudest + window], mine)]
    ratio = level(mine) - level(rest) if rest and any(rest) else math.inf
    return Fit(start, gain, min(gains, default=gain), ratio)


def log_facts(lines):
    """What the log alone tells: the effects started (line, frame, name, channel), the most voices, the effects started
    twice in one frame, and the seams: (what, the recording's size then, the line that started a stopped effect)."""
    starts, most_voices, seen, doubled, seams = [], 0, set(), [], []
    music_channel, on_channel = None, {}
    for index, line in enumerate(lines):
        found = LINE.match(line.text)
        if not found:
            continue
        frame, voices, what = int(found[1]), int(found[2]), found[3]
        most_voices = max(most_voices, voices)
        if started := START.match(what):
            name, channel = started[1], int(started[2])
            if name.startswith("music_"):
                music_channel = channel
                seams.append((f"{name} starts", line.at, None))
                continue
            starts.append((index, frame, name, channel))
            on_channel[channel] = index
            if (frame, name) in seen:
                doubled.append(f"{name} in frame {frame}")
            seen.add((frame, name))
        elif stopped := STOP.match(what):
            channel = int(stopped[1])
            if channel == music_channel:
                seams.append(("music stops", line.at, None))
            else:
                seams.append(("effect stops", line.at, on_channel.get(channel)))
        elif what in ("paused", "resumed", "suspended", "woken"):
            seams.append((what, line.at, None))
    return starts, most_voices, doubled, seams


def silence_edges(recording):
    """The jumps into and out of every stretch of digital silence that lasts 10 ms or more, and the stretches'
    lengths in frames."""
    samples, speakers, shortest = recording.samples, recording.speakers, recording.rate // 100 * recording.speakers
    edges, lengths, run_start = [], [], None
    for index in range(0, len(samples), speakers):
        quiet = not any(samples[index : index + speakers])
        if quiet and run_start is None:
            run_start = index
        elif not quiet and run_start is not None:
            if index - run_start >= shortest:
                lengths.append((run_start // speakers, (index - run_start) // speakers))
                if run_start:
                    edges.append(max(map(abs, samples[run_start - speakers : run_start])) / 32768)
                edges.append(max(map(abs, samples[index : index + speakers])) / 32768)
            run_start = None
    return edges, lengths


def without_effects(recording, sounds, starts, lines, low, high, keep=None):
    """The recording from `low` to `high`, less every effect that overlaps it, as fitted, but `keep`: what is left
    is the music and the sounds that went on, in which a seam's click cannot hide behind an effect's own attack. Also
    the frames at which those effects began."""
    speakers, part, begun = recording.speakers, list(recording.part(low, high)), set()
    for index, _, name, _ in starts:
        if name == keep:
            continue
        begin, reference = recording.frame_at(lines[index].at), sounds.samples(name)
        if low - 4 * MIXER_BUFFER <= begin + len(reference) // speakers and begin <= high + 4 * MIXER_BUFFER:
            found = fit(recording, sounds, name, begin)
            begun.add(found.start)
            first, last = max(found.start, low), min(found.start + len(reference) // speakers, high)
            if last > first:
                a, b, own = (first - low) * speakers, (last - low) * speakers, (first - found.start) * speakers
                part[a:b] = [total - found.gain * sample for total, sample in zip(part[a:b], reference[own:])]
    return part, begun


class Music:
    """The pieces of music as SDL_mixer decodes them, and where in the recording one of them plays: found by its
    waveform, in the recording less the effects that the log names, with no word from the log on which piece plays.
    The mixer streams a piece unchanged but for its fades, so where it plays the recording holds it sample for sample."""

    def __init__(self, sounds):
        self.sounds, self.speakers, self.coarse = sounds, sounds.speakers, {}
        self.anchors = set()  # (piece, its frame less the recording's, the recording's frame) where it was found
        self.started = []  # (piece, the recording's frame) where the log says that it started
        self.silences = []  # (first frame, length) of each stretch of digital silence in the recording

    def track(self, name):
        return self.sounds.samples(name)

    def frames(self, name):
        return len(self.track(name)) // self.speakers

    def part(self, name, first, count):
        """`count` frames of the piece from frame `first` on, as it loops; silence before its start."""
        track, speakers, length = self.track(name), self.speakers, self.frames(name)
        if first < 0:
            lead = min(count, -first)
            return array("h", bytes(2 * lead * speakers)) + (self.part(name, 0, count - lead) if count > lead else
                                                               array("h"))
        first %= length
        taken = track[first * speakers : (first + count) * speakers]
        return taken + self.part(name, 0, count - len(taken) // speakers) if len(taken) < count * speakers else taken

    def decimated(self, name):
        if name not in self.coarse:
            self.coarse[name] = decimate(self.track(name), self.speakers)
        return self.coarse[name]

    def align_near(self, name, mix, at, search=True):
        """As `align`, for the samples from frame `at` of the recording on: first where the piece would lie if it
        played on from a place where it was found before, or from its start where the log says that it started
        (the log tells when, the waveform whether), or from either but for a stretch of silence (a pause) between;
        the whole piece is searched, if `search`, only when none of those holds it."""
        speakers, frames = self.speakers, len(mix) // self.speakers
        if not any(mix):
            return None
        guesses = {at - (start // MIXER_BUFFER + step) * MIXER_BUFFER for piece, start in self.started
                   if piece == name and start <= at + frames for step in range(-4, 5)}
        shifted = set()
        for piece, delta, where in self.anchors:
            if piece == name:
                low, high = sorted((where, at))
                between = sum(length for begin, length in self.silences if low <= begin <= high)
                guesses.add(at + delta)
                if between:
                    shifted.add((abs(at - where), at + delta + (between if at < where else -between)))
        shifted = {guess for _, guess in sorted(shifted)[:2]}  # from the nearest places
        best = None
        for guess in guesses:
            found = self.refine(name, mix, guess)
            if not best or found[1] > best[1]:
                best = found
            if best[1] >= ANCHOR:
                break
        # A pause moves the piece by about the silence, less what its fade took.
        for guess in shifted if not best or best[1] < ANCHOR else ():
            found = self.scan(name, mix, guess)
            if not best or found[1] > best[1]:
                best = found
        if search and (not best or best[1] < ANCHOR):
            best = max(filter(None, (best, self.align(name, mix))), key=lambda found: found[1])
        if best and best[1] >= ANCHOR:
            self.anchors.add((name, best[0] - at, at))
        return best

    def scan(self, name, mix, guess):
        """The best frame within `NEAR` of `guess`, by the samples of a short stretch, then refined."""
        speakers, frames, short = self.speakers, len(mix) // self.speakers, 256
        place = frames // 2 - short // 2
        piece = mix[place * speakers : (place + short) * speakers]
        stretch = self.part(name, guess - NEAR + place, 2 * NEAR + short)
        first = max(range(0, 2 * NEAR + 1, 2),
                    key=lambda first: dot(piece, stretch[first * speakers : (first + short) * speakers]))
        return self.refine(name, mix, guess - NEAR + first)

    def refine(self, name, mix, rough):
        """The best frame within `DECIMATE` of `rough`, by the samples: (frame, share, gain)."""
        speakers, frames, short = self.speakers, len(mix) // self.speakers, 512
        places = [frames * part // 3 - short // 2 for part in range(1, 3)]
        pieces = [mix[place * speakers : (place + short) * speakers] for place in places]
        stretches = [self.part(name, rough - DECIMATE + place, 2 * DECIMATE + short) for place in places]

        def score(first):
            return sum(dot(part, stretch[first * speakers : (first + short) * speakers])
                       for part, stretch in zip(pieces, stretches))

        first = rough - DECIMATE + max(range(2 * DECIMATE + 1), key=score)
        return (first, *explained(mix, self.part(name, first, frames)))

    def align(self, name, mix):
        """Where the piece lies under the samples `mix`: (the frame of the piece at their start, the share of their
        energy that it explains at its best gain, that gain), or None where they are silent. Every place of the piece
        is tried on the waveform summed over `DECIMATE` frames, and the samples themselves then choose among the
        likeliest places, since a piece repeats its bars nearly, and give the frame."""
        speakers, frames = self.speakers, len(mix) // self.speakers
        coarse, track = decimate(mix, speakers), self.decimated(name)
        count = min(len(coarse), 160)
        at = (len(coarse) - count) // 2
        piece = coarse[at : at + count]
        if count < 16 or not any(piece) or len(track) < count:
            return None
        squares = list(accumulate((value * value for value in track), initial=0))

        def likeness(lag):
            energy = squares[lag + count] - squares[lag]
            return dot(piece, track[lag : lag + count]) / math.sqrt(energy) if energy > 0 else 0

        ranked = sorted(((likeness(lag), lag) for lag in range(len(track) - count + 1)), reverse=True)
        likely = []
        for _, lag in ranked:
            if all(abs(lag - other) > 2 for other in likely):
                likely.append(lag)
            if len(likely) == 8:
                break
        best = None
        for lag in likely:
            found = self.refine(name, mix, (lag - at) * DECIMATE)
            if not best or found[1] > best[1]:
                best = found
        return best


def decimate(samples, speakers):
    """The sums of every `DECIMATE` frames, of all speakers."""
    size = DECIMATE * speakers
    return [sum(samples[at : at + size]) for at in range(0, len(samples) - size + 1, size)]


def explained(mix, own):
    """The share of the energy of `mix` that `own` explains at its best gain, and that gain."""
    energy, total = dot(own, own), dot(mix, mix)
    if not energy or not total:
        return 0.0, 0.0
    product = dot(mix, own)
    return product * product / (energy * total), product / energy


def solve(matrix, vector):
    """Least squares by Gaussian elimination on the normal equations; zero for a source that is silent."""
    size = len(vector)
    rows = [list(matrix[row]) + [vector[row]] for row in range(size)]
    for column in range(size):
        pivot = max(range(column, size), key=lambda row: abs(rows[row][column]))
        if abs(rows[pivot][column]) < 1e-9:
            continue
        rows[column], rows[pivot] = rows[pivot], rows[column]
        for row in range(size):
            if row != column and rows[row][column]:
                factor = rows[row][column] / rows[column][column]
                rows[row] = [a - factor * b for a, b in zip(rows[row], rows[column])]
    return [rows[row][size] / rows[row][row] if abs(rows[row][row]) >= 1e-9 else 0.0 for row in range(size)]


def placed(recording, sounds, starts, lines, low, high):
    """The effects that the log names whose sound, where fitted, overlaps frames `low` to `high`: (line, name, fit)."""
    found = []
    for index, _, name, _ in starts:
        begin = recording.frame_at(lines[index].at)
        if begin > high + 4 * MIXER_BUFFER or begin + len(sounds.samples(name)) // recording.speakers < low - 4 * MIXER_BUFFER:
            continue
        where = fit(recording, sounds, name, begin)
        if where.start <= high and where.start + len(sounds.samples(name)) // recording.speakers >= low:
            found.append((index, name, where))
    return found


def gain_steps(recording, sounds, music, starts, lines, frame, stopped=None):
    """The largest step, between two eighths of a mixer buffer, of the gain of the music and of the stopped effect
    around a seam, as a share of the sound's own level: a fade of 15 ms steps by a fifth, a cut by one. The music is
    found on each side of the seam by its waveform; `stopped` is the log line that started the effect whose channel
    stops there (the log alone tells which effect a channel played), whose steps count from its second eighth on,
    since its start is its own attack. Every effect that overlaps the seam is fitted with them in each eighth, so that
    a voice paused or faded there is followed as it is."""
    speakers, side = recording.speakers, recording.rate * 3 // 10
    low = (frame // MIXER_BUFFER - 8) * MIXER_BUFFER
    high = low + 16 * MIXER_BUFFER
    if (low, stopped) in recording.steps:  # seams that the log names in one buffer
        return recording.steps[low, stopped]
    rest, _ = without_effects(recording, sounds, starts, lines, low - side, high + side)
    sources = []  # (what is measured or None, its samples over low..high, the eighth from which its steps count)
    for name in MUSIC:
        seen = set()
        for first, window in ((low - side, rest[: side * speakers]), (high, rest[-side * speakers :])):
            found = music.align_near(name, window, first, search=False)
            if not found or found[1] < MUSIC_PRESENT:
                continue
            offset = found[0] - (first - low)  # the piece's frame at `low`
            if any(abs(offset - other) <= 2 for other in seen):
                continue
            seen.add(offset)
            sources.append((name, music.part(name, offset, high - low), 0))
    for index, name, where in placed(recording, sounds, starts, lines, low, high):
        reference = sounds.samples(name)
        own = array("h", bytes(2 * (high - low) * speakers))
        begin, end = max(where.start, low), min(where.start + len(reference) // speakers, high)
        own[(begin - low) * speakers : (end - low) * speakers] = reference[(begin - where.start) * speakers :
                                                                          (end - where.start) * speakers]
        measured = index == stopped
        sources.append((name if measured else None, own, (begin - low) // SEGMENT + 1))
    mix = recording.part(low, high)
    gains = [[] for _ in sources]
    for at in range(0, (high - low) * speakers, SEGMENT * speakers):
        parts = [source[1][at : at + SEGMENT * speakers] for source in sources]
        segment = mix[at : at + SEGMENT * speakers]
        matrix = [[dot(a, b) for b in parts] for a in parts]
        for index, value in enumerate(solve(matrix, [dot(part, segment) for part in parts])):
            gains[index].append(value)
    # Where a sound has faded far below the rest, its gain is not measured.
    size = SEGMENT * speakers
    heard = [[level(source[1][at : at + size]) >= level(mix[at : at + size]) - MEASURABLE
              for at in range(0, (high - low) * speakers, size)] for source in sources]
    steps = {}
    for (what, _, first), values, audible in zip(sources, gains, heard):
        if what is not None:
            pairs = [(a, b) for index, (a, b) in enumerate(zip(values, values[1:]))
                     if index >= first and audible[index] and audible[index + 1]]
            steps[what] = max(steps.get(what, 0), max((abs(b - a) for a, b in pairs), default=0))
    recording.steps[low, stopped] = steps
    return steps


# What a player should hear, from the game's own account of its state: the screens it shows, its settings, the
# battle's pauses, its boosters and its end, and the window out of sight. Nothing here reads what the mixer says of
# its own requests.
SCREEN_PIECE = {"fight": "music_fight", "entry": None, "welcome": None}  # every other screen: "music_bunker"
HUMS = {"repair": "booster_repair", "shield_units": "booster_shield", "shield_bunker": "booster_shield",
        "speed": "booster_speed", "spawn": "booster_spawn"}  # the shot booster has none
REPAIR_TICK = 1.0  # s: the repair's hum stops at the first of its ticks
JINGLES = {"won": "battle_won", "lost": "battle_lost"}
STATE = re.compile(r"^(screen|settings|battle|booster|window): (.*)")


@dataclass
class Stretch:
    """A piece that should play from `start` to `end` (frames of the recording), carrying on across the screens that
    share it, held where the game is out of hearing."""
    piece: str
    start: int
    end: int
    held: list  # (first, last) frames
    fades_out: bool  # it stops while it is heard


@dataclass
class Hum:
    """A booster's loop, heard for the booster's life."""
    kind: str
    sound: str
    start: int
    end: int
    held: list


@dataclass
class Model:
    stretches: list
    hums: list
    quiet: list  # (first, last, why): nothing at all should be heard
    jingles: list  # (the jingle of the battle's end, the frame at which its result screen starts)


def hearing_model(recording, lines):
    """What should be heard, from the lines of the game's state in its log."""
    stretches, hums, quiet, jingles = [], [], [], []
    screen, music_on, sound_on, paused, hidden, waiting = None, True, True, False, False, True
    playing, quiet_since, outcome = None, None, None
    running_hums = {}

    def end_hum(sound, frame):
        if sound in running_hums:
            hum = running_hums.pop(sound)
            hum.end = min(hum.end, frame)

    for line in lines:
        frame = recording.frame_at(line.at)
        was_silent = paused or hidden or waiting
        if line.text.startswith("os_observer > release"):
            waiting = False
        found = STATE.match(line.text)
        if found:
            what, value = found[1], found[2]
            if what == "screen":
                screen, paused = value, False
                for sound in list(running_hums):
                    end_hum(sound, frame)
                if value == "result" and outcome:
                    jingles.append((JINGLES[outcome], frame))
                    outcome = None
            elif what == "settings":
                setting, state = value.split()
                if setting == "music":
                    music_on = state == "on"
                else:
                    sound_on = state == "on"
            elif what == "battle":
                if value in ("paused", "resumed"):
                    paused = value == "paused"
                else:
                    outcome = value
                    for sound in list(running_hums):
                        end_hum(sound, frame)
            elif what == "booster":
                kind, _, rest = value.partition(" ")
                if kind in HUMS and sound_on and rest.startswith("runs"):
                    life = REPAIR_TICK if kind == "repair" else float(rest.split()[2])
                    running_hums[HUMS[kind]] = Hum(kind, HUMS[kind], frame, frame + round(life * recording.rate), [])
                    hums.append(running_hums[HUMS[kind]])
                elif rest == "ends":
                    end_hum(HUMS.get(kind), frame)
            elif what == "window":
                hidden = value == "out of sight"
        silent = paused or hidden or waiting
        piece = (SCREEN_PIECE.get(screen, "music_bunker") if screen else None) if music_on else None
        if playing and piece != playing.piece:
            playing.end, playing.fades_out = frame, not was_silent
            if playing.held and playing.held[-1][1] is None:
                playing.held[-1] = (playing.held[-1][0], frame)
            playing = None
        if piece and not playing:
            playing = Stretch(piece, frame, recording.frames, [], False)
            stretches.append(playing)
        if silent != was_silent:
            for holder in [playing, *running_hums.values()] if playing else running_hums.values():
                if silent:
                    holder.held.append((frame, None))
                elif holder.held and holder.held[-1][1] is None:
                    holder.held[-1] = (holder.held[-1][0], frame)
        hushed = silent or not (music_on or sound_on)
        if hushed and quiet_since is None:
            quiet_since = (frame, "paused" if paused else "out of sight" if hidden else
                           "before the welcome screen's tap" if waiting else "sound and music off")
        elif not hushed and quiet_since is not None:
            quiet.append((quiet_since[0], frame, quiet_since[1]))
            quiet_since = None
    for holder in stretches + hums:
        holder.held = [(first, recording.frames if last is None else last) for first, last in holder.held]
    return Model(stretches, hums, quiet, jingles)


def held_between(held, low, high):
    """The frames from `low` to `high` that lie in the holds."""
    return sum(max(0, min(last, high) - max(first, low)) for first, last in held)


def gain_of(mix, own):
    """The gain at which `own` best matches `mix`, or None where `own` is too quiet to tell."""
    energy = dot(own, own)
    return dot(mix, own) / energy if energy > len(own) * 4 else None


PLACE_WINDOW = 0.25  # s of the mix over which a piece's gain is measured at a place
PLACE_EVERY = 1.0  # s between the places at which a piece is looked for
START_LATE = 3.0  # s after the game asks for it within which a piece's beginning is looked for
RISE, RISE_BUFFERS = 12, 6.5  # buffers of a piece's beginning compared with its fade-in, which takes 150 ms
NEARLY = 0.6  # of the best match, at which an earlier place is taken for a piece's beginning
JITTER = 16  # buffers by which a piece held by a pause may seem to move, as the log's lines arrive late or early


class Follower:
    """Follows each stretch of music through the recording: where it begins, and its gain at every place it should
    have reached since, as it carries on."""

    def __init__(self, recording, music, sounds, starts, lines):
        self.recording, self.music = recording, music
        self.sounds, self.starts, self.lines = sounds, starts, lines  # the effects, to take out of a beginning
        self.places = []  # (stretch, frame of the recording, the piece's frame there, its gain)

    def gain_at(self, name, frame, offset, length):
        mix = self.recording.part(frame, frame + length)
        return gain_of(mix, self.music.part(name, offset, len(mix) // self.recording.speakers))

    def begin(self, stretch):
        """The frame at which the piece begins, at the start of a mixer buffer, and its gain there. Of the places
        from half a second before the game asked for it to `START_LATE` after that match nearly as well as the best,
        the one whose first buffers rise as its fade-in should. A piece repeats its bars and beats, so other places
        match as well further on; only where it begins does it rise from nothing."""
        rate, window = self.recording.rate, round(PLACE_WINDOW * self.recording.rate)
        first = (stretch.start - rate // 2) // MIXER_BUFFER * MIXER_BUFFER
        last = first + round((START_LATE + 0.5) * rate)
        speakers, size = self.recording.speakers, MIXER_BUFFER * self.recording.speakers
        rest, _ = without_effects(self.recording, self.sounds, self.starts, self.lines, first,
                                  last + RISE * MIXER_BUFFER)
        scored = []
        for begin in range(first, last, MIXER_BUFFER):
            at = begin + rate // 2
            offset = at - begin - held_between(stretch.held, begin, at)
            mix = self.recording.part(at, at + window)
            gain = gain_of(mix, self.music.part(stretch.piece, offset, len(mix) // speakers)) or 0
            if gain <= 0:
                continue
            head = self.music.part(stretch.piece, 0, RISE * MIXER_BUFFER)
            low = (begin - first) * speakers
            rise = [(gain_of(rest[low + at : low + at + size], head[at : at + size]) or 0) / gain
                    for at in range(0, len(head), size)]
            misfit = sum((value - min(1, (number + 1) / RISE_BUFFERS)) ** 2 for number, value in enumerate(rise))
            scored.append((begin, gain, misfit))
        best = max((gain for _, gain, _ in scored), default=0)
        likely = [(misfit, begin, gain) for begin, gain, misfit in scored if gain >= NEARLY * best]
        return min(likely)[1:] if likely else None

    def follow(self, stretch):
        """The places of the stretch: the first half a second after its beginning, then every `PLACE_EVERY`, away
        from its holds; each expected where the last one was found, plus the frames played since."""
        rate, window = self.recording.rate, round(PLACE_WINDOW * self.recording.rate)
        begun = self.begin(stretch)
        if not begun:
            return None
        begin, _ = begun
        last = min(stretch.end, self.recording.frames) - window - rate // 10
        offset, places, previous = rate // 2, [], None
        # A place every `PLACE_EVERY`, and one on either side of each hold, across which the piece must carry on.
        frames = set(range(begin + rate // 2, last + 1, round(PLACE_EVERY * rate)))
        frames |= {frame for first, end in stretch.held
                   for frame in (first - rate // 5 - window - 1, end + rate // 2 + 1)
                   if begin + rate // 2 <= frame <= last}
        for frame in sorted(frames):
            near_hold = any(first - rate // 5 <= frame + window and frame <= end + rate // 2
                            for first, end in stretch.held)
            if not near_hold:
                if previous:
                    played = frame - previous[0] - held_between(stretch.held, previous[0], frame)
                    guess = previous[1] + played
                    held = held_between(stretch.held, previous[0], frame)
                    candidates = [guess] if not held else [guess + step * MIXER_BUFFER
                                                           for step in range(-JITTER, JITTER + 1)]
                else:
                    candidates = [offset]
                scored = [(self.gain_at(stretch.piece, frame, candidate, window) or 0, candidate)
                          for candidate in candidates]
                gain, place = max(scored)
                places.append((stretch, frame, place, gain))
                if gain >= PLACED:  # where the seams' measures look for it
                    self.music.anchors.add((stretch.piece, place - frame, frame))
                previous = (frame, place)
        self.places += places
        return begin, places

    def music_under(self, frame, count):
        """The music that should sound from `frame` on, at the place and gain where it was followed last."""
        within = [place for place in self.places if place[0].start <= frame < place[0].end]
        known = [place for place in within if place[1] <= frame] or within[:1]
        if not known:
            return array("h", bytes(2 * count * self.recording.speakers))
        stretch, at, offset, gain = known[-1]
        played = frame - at - held_between(stretch.held, min(at, frame), max(at, frame)) * (1 if frame >= at else -1)
        part = self.music.part(stretch.piece, offset + played, count)
        return array("h", (round(gain * sample) for sample in part))

    def rest(self, sounds, starts, lines, low, high, keep=None):
        """The recording from `low` to `high`, less its effects but `keep` and less the music that should sound."""
        part, _ = without_effects(self.recording, sounds, starts, lines, low, high, keep)
        return [a - b for a, b in zip(part, self.music_under(low, high - low))]


def judge_model(recording, sounds, music, lines, starts, check, keep):
    """Holds the recording to what should be heard at every moment and every seam; prints what it measured."""
    model = hearing_model(recording, lines)
    follower, rate, seconds = Follower(recording, music, sounds, starts, lines), recording.rate, recording.seconds
    print(f"\n{'music that should play':22}{'from s':>8}{'to s':>8}{'late s':>8}{'places':>8}{'least gain':>12}"
          f"{'fade-in':>9}{'fade-out':>10}{'after':>7}")
    for stretch in model.stretches:
        if stretch.end - stretch.start < rate:
            continue  # asked for and taken back at once: nothing to follow
        name = f"{stretch.piece}"
        followed = follower.follow(stretch)
        if not followed:
            check(False, f"{name} from {seconds(stretch.start):.2f} s: not heard where it should begin")
            continue
        begin, places = followed
        late = seconds(begin - stretch.start)
        keep("music: seconds from the game's asking to the piece's start", late)
        check(late <= LATE, f"{name}: began {late:.2f} s after the game asked for it")
        # At every place: the piece there, carrying on from where it was.
        for _, _, _, gain in places:
            keep("music at its place: least gain", gain, least=True)
        missed = [(frame, offset, gain) for _, frame, offset, gain in places if gain < PLACED]
        if missed:
            frame, offset, gain = missed[0]
            check(False, f"{name}: not heard at its place at {len(missed)} of its {len(places)} places, the first at "
                  f"{seconds(frame):.2f} s, {seconds(offset):.2f} s into it, where it should have carried on to (gain "
                  f"{gain:.2f})")
        least = min((gain for *_, gain in places), default=math.nan)
        # Its start: the first buffer against the gain half a second on.
        steady = places[0][3] if places else 0
        head = gain_of(recording.part(begin, begin + MIXER_BUFFER), music.part(stretch.piece, 0, MIXER_BUFFER))
        fade_in = (head or 0) / steady if steady > 0 else math.nan
        keep("music starts: gain of the first buffer, of its level", fade_in)
        check(fade_in <= FADE_IN, f"{name} at {seconds(begin):.2f} s starts at {fade_in:.2f} of its level, without a "
              f"fade-in")
        fade_out = after = math.nan
        if stretch.fades_out and places and places[-1][3] >= PLACED and stretch.end < recording.frames - rate:
            # Its stop: the largest drop of its gain from one buffer to the next while it is heard, in the mix less
            # its effects and less the next piece; and what is left of it after its fade.
            _, frame, offset, gain = places[-1]
            low = (stretch.end - round(0.3 * rate)) // MIXER_BUFFER * MIXER_BUFFER
            high = low + round(1.6 * rate) // MIXER_BUFFER * MIXER_BUFFER
            rest, _ = without_effects(recording, sounds, starts, lines, low, high)
            cut = (stretch.end - low) * recording.speakers
            rest[cut:] = [a - b for a, b in zip(rest[cut:], follower.music_under(stretch.end, high - stretch.end))]
            size = MIXER_BUFFER * recording.speakers
            own = music.part(stretch.piece, offset + low - frame, high - low)
            mix = recording.part(low, high)
            # A buffer in which the piece lies far under what else sounds (a bunker's explosion) tells nothing.
            gains = [gain_of(rest[at : at + size], own[at : at + size])
                     if level(own[at : at + size]) + decibels(gain) >= level(mix[at : at + size]) - MASKED else None
                     for at in range(0, len(rest) - size + 1, size)]
            # Until it is gone: beyond, the gain is measured in what else plays.
            heard = list(itertools.takewhile(lambda value: value is None or value >= gain / 20, gains))
            gone = gains[len(heard) : len(heard) + 1]
            drops = [(a - b) / gain for a, b in zip(heard, heard[1:] + gone) if a is not None and b is not None]
            fade_out = max(drops, default=math.nan)
            tail = round(0.5 * rate) * recording.speakers
            after = (gain_of(rest[-tail:], own[-tail:]) or 0) / gain
            keep("music stops: largest drop in a buffer, of its level", fade_out)
            keep("music stops: gain left 0.8 s on, of its level", after)
            check(fade_out <= FADE_OUT, f"{name} stops at {seconds(stretch.end):.2f} s by {fade_out:.2f} of its "
                  f"level in one buffer, without its fade")
            check(after <= STOPPED, f"{name} still plays after {seconds(stretch.end):.2f} s, where it should have "
                  f"stopped (gain {after:.2f})")
        print(f"{name:22}{seconds(stretch.start):8.2f}{seconds(stretch.end):8.2f}{late:8.2f}{len(places):8}"
              f"{least:12.2f}"
              f"{fade_in:9.2f}{fade_out:10.2f}{after:7.2f}")

    print(f"\n{'booster loop':26}{'from s':>8}{'to s':>8}{'least gain':>12}{'most after':>12}{'fade heard':>11}")
    for hum in model.hums:
        loop, length = sounds.samples(hum.sound), len(sounds.samples(hum.sound)) // recording.speakers

        def looped(at, count):
            at %= length
            taken = loop[at * recording.speakers : (at + count) * recording.speakers]
            while len(taken) < count * recording.speakers:
                taken += loop[: count * recording.speakers - len(taken)]
            return taken

        window = round(0.4 * rate)

        def rest(frame, count):
            """The mix less the music that should sound there."""
            return array("h", (a - b for a, b in zip(recording.part(frame, frame + count),
                                                       follower.music_under(frame, count))))

        def hum_gain(begin, frame, count=window):
            played = frame - begin - held_between(hum.held, begin, frame)
            return gain_of(rest(frame, count), looped(played, count))

        first = (hum.start // MIXER_BUFFER - 2) * MIXER_BUFFER
        begin = max(range(first, first + round(0.5 * rate), MIXER_BUFFER),
                    key=lambda begin: hum_gain(begin, begin) or 0)
        during = [hum_gain(begin, frame) or 0 for frame in range(begin + rate // 20, hum.end - window - rate // 10,
                                                                  rate // 4)
                  if not any(a - rate // 5 <= frame + window and frame <= b + rate // 5 for a, b in hum.held)]
        least = min(during, default=0)
        after_range = range(hum.end + rate // 5, min(hum.end + rate, recording.frames - window), rate // 10)
        gone = max((hum_gain(begin, frame) or 0 for frame in after_range), default=0)
        # Its fade: in the buffer after the last that holds it whole, in the mix less the music and the other
        # effects, the share of the 15 ms fade that is heard there (a cut leaves none).
        level_ = statistics.median(during) if during else 1
        low = (hum.end // MIXER_BUFFER - 2) * MIXER_BUFFER
        high = low + 10 * MIXER_BUFFER
        rest_ = follower.rest(sounds, starts, lines, low, high, keep=hum.sound)
        size, speakers = MIXER_BUFFER * recording.speakers, recording.speakers
        played = low - begin - held_between(hum.held, begin, low)
        own = looped(played, high - low)
        gains = [(gain_of(rest_[at : at + size], own[at : at + size]) or 0) / level_ for at in range(0, len(own), size)]
        last_whole = next((number for number in range(len(gains) - 1) if gains[number + 1] < 0.6), None)
        step = math.nan
        if last_whole is not None and level_ >= HUM_HEARD:  # a loop lost is told above
            at = (last_whole + 1) * size
            fade = round(rate * 0.015)
            ramp = [sample * max(0.0, 1 - (index // speakers) / fade)
                    for index, sample in enumerate(own[at : at + size])]
            step = (gain_of(rest_[at : at + size], ramp) or 0) / level_
        print(f"{hum.sound:26}{seconds(hum.start):8.2f}{seconds(hum.end):8.2f}{least:12.2f}{gone:12.2f}{step:11.2f}")
        keep("booster loops: least gain during the booster's life", least, least=True)
        keep("booster loops: most gain after the booster's end", gone)
        keep("booster loops: share of the fade heard at the stop", step, least=True)
        check(during and least >= HUM_HEARD, f"{hum.sound}: lost during {hum.kind}'s life, from "
              f"{seconds(hum.start):.2f} to {seconds(hum.end):.2f} s (gain {least:.2f})")
        check(gone <= HUM_GONE, f"{hum.sound}: still heard after {hum.kind} ended at {seconds(hum.end):.2f} s "
              f"(gain {gone:.2f})")
        check(math.isnan(step) or step >= HUM_FADE, f"{hum.sound}: cut off at {seconds(hum.end):.2f} s without its "
              f"fade (the fade's share heard: {step:.2f})")
    check(any(True for _ in model.hums), "no booster was walked")

    print(f"\n{'end of a battle':22}{'at s':>7}{'battle_won':>12}{'battle_lost':>13}")
    for jingle, frame in model.jingles:
        gains = {}
        for name in JINGLES.values():
            reference = sounds.samples(name)
            head = round(0.5 * rate)
            low = (frame // MIXER_BUFFER - 2) * MIXER_BUFFER

            def jingle_gain(begin):
                return gain_of(rest_of(begin, head), reference[: head * recording.speakers]) or 0

            def rest_of(at, count):
                return array("h", (a - b for a, b in zip(recording.part(at, at + count),
                                                           follower.music_under(at, count))))

            gains[name] = max(jingle_gain(begin) for begin in range(low, low + round(1.5 * rate), MIXER_BUFFER))
        print(f"{jingle:22}{seconds(frame):7.2f}{gains['battle_won']:12.2f}{gains['battle_lost']:13.2f}")
        for name, gain in gains.items():
            if name == jingle:
                keep("the jingle of the battle's end: least gain", gain, least=True)
                check(ONE_VOICE[0] <= gain <= ONE_VOICE[1], f"{name} at {seconds(frame):.2f} s: gain {gain:.2f}, "
                      "not heard as one voice")
            else:
                keep("the other jingle: most gain", gain)
                check(gain <= JINGLE_ABSENT, f"{name} at {seconds(frame):.2f} s, after a battle it does not end "
                      f"(gain {gain:.2f})")
    check({jingle for jingle, _ in model.jingles} == set(JINGLES.values()), "not both a won and a lost battle")

    print(f"\n{'should be silent':34}{'from s':>8}{'to s':>8}{'peak dBFS':>10}")
    tapped = sorted(recording.frame_at(lines[index].at) for index, *_ in starts)
    for first, last, why in model.quiet:
        # A tap that ends a pause plays its own sound as the tap begins: the silence lasts until then.
        last = min([last] + [frame - MIXER_BUFFER for frame in tapped if first + rate // 10 < frame < last])
        low, high = first + rate // 10, last - rate // 10
        if high - low < rate // 10:
            continue
        loudest = peak(recording.part(low, high))
        print(f"{why:34}{seconds(first):8.2f}{seconds(last):8.2f}{loudest:10.1f}")
        keep("should be silent: peak dBFS", loudest)
        check(loudest <= SILENT, f"{why} from {seconds(first):.2f} to {seconds(last):.2f} s: not silent (peak "
              f"{loudest:.1f} dBFS)")
    return model


def measure(recording, sounds, lines, phases, heard):
    """The faults, and the worst value of each measure, for choosing their limits."""
    faults, worst, music = [], {}, Music(sounds)

    def check(holds, fault):
        if not holds:
            faults.append(fault)

    def keep(name, value, least=False):
        if math.isnan(value):
            return  # not measurable here, which its own check tells
        worst[name] = (min if least else max)(worst.get(name, value), value)

    starts, most_voices, doubled, seams = log_facts(lines)
    recording.starts = [(name, recording.frame_at(lines[index].at)) for index, _, name, _ in starts]
    edges, music.silences = silence_edges(recording)
    music.started = [(what.split()[0], recording.frame_at(byte)) for what, byte, _ in seams if what.endswith(" starts")]

    print(f"\nThe mixer's output: {recording.rate} Hz, {recording.speakers} channels, 16-bit, "
          f"{recording.seconds(recording.frames):.1f} s\n")
    print(f"{'phase':38}{'music':14}{'RMS dBFS':>9}{'peak dBFS':>10}{'1 s RMS range':>16}")
    for phase in phases:
        start, end = recording.frame_at(phase.start), recording.frame_at(phase.end)
        part = recording.part(start, end)
        seconds = [level(recording.part(at, at + recording.rate)) for at in range(start, end - recording.rate + 1,
                                                                                   recording.rate // 4)]
        spread = f"{min(seconds):6.1f} to {max(seconds):5.1f}" if seconds else ""
        print(f"{phase.name:38}{phase.music or 'none':14}{level(part):9.1f}{peak(part):10.1f}{spread:>16}")
        if phase.music is None:
            keep("silent phases: peak dBFS", peak(part))
            check(peak(part) <= SILENT, f"{phase.name}: not silent (peak {peak(part):.1f} dBFS)")
            continue
        keep("music: least RMS dBFS", level(part), least=True)
        keep("music: most RMS dBFS", level(part))
        check(MUSIC_LEVEL[0] <= level(part) <= MUSIC_LEVEL[1], f"{phase.name}: level {level(part):.1f} dBFS")
        if phase.music_alone:
            middle = sorted(seconds)[len(seconds) // 2] if seconds else level(part)
            keep("music alone: dB from the median second", max(abs(second - middle) for second in seconds))
            check(all(abs(second - middle) <= STEADY for second in seconds), f"{phase.name}: unsteady, {spread}")

    print(f"\n{'effect':22}{'at s':>7}{'gain':>7}{'weakest 1/8':>12}{'over the rest dB':>18}")
    played = {index: (name, frame) for index, frame, name, _ in starts}
    quiet = hearing_model(recording, lines).quiet
    for index, _, name, _ in starts:
        # Which effects the game asked for, and so should be heard, only the log can tell.
        wanted, death = index in heard, name.startswith("die_")
        if not (wanted or death or name in ("tower_shot", "bunker_explosion")):
            continue
        begin = recording.frame_at(lines[index].at)
        if any(first - 4 * MIXER_BUFFER <= begin + len(sounds.samples(name)) // recording.speakers and begin <= last
               for first, last, _ in quiet):
            continue  # held by a pause, so not heard whole at once
        found = fit(recording, sounds, name, recording.frame_at(lines[index].at))
        print(f"{name:22}{recording.seconds(found.start):7.2f}{found.gain:7.2f}{found.weakest_eighth:12.2f}"
              f"{found.over_the_rest:18.1f}")
        keep("effects: least gain", found.gain, least=True)
        keep("effects: most gain", found.gain)
        keep("effects: least dB over the rest", found.over_the_rest, least=True)
        check(ONE_VOICE[0] <= found.gain <= ONE_VOICE[1], f"{name} at {recording.seconds(found.start):.2f} s: gain "
              f"{found.gain:.2f}, not one voice at its level")
        check(found.over_the_rest >= AUDIBLE, f"{name}: {found.over_the_rest:.1f} dB over the rest, not heard")
        if death:
            keep("deaths: least gain of an eighth", found.weakest_eighth, least=True)
            check(found.weakest_eighth >= WHOLE, f"{name}: cut off (an eighth of it at {found.weakest_eighth:.2f})")
    check(all(index in played for index in heard), "an effect that was asked for did not start")
    check(any(name.startswith("die_") for name, _ in played.values()), "no death was heard")

    clipped = sum(1 for sample in recording.samples if sample in (32767, -32768))
    print(f"\nclipped samples: {clipped}, highest peak {peak(recording.samples):.1f} dBFS")
    print(f"most voices at once: {most_voices} of {MOST_VOICES}; effects started twice in one frame: "
          f"{', '.join(doubled) or 'none'}")
    print(f"jumps into or out of silence: {len(edges)}, the largest {max(edges, default=0):.4f} of full scale")
    keep("jumps into or out of silence", max(edges, default=0))
    check(clipped == 0, f"{clipped} samples clipped")
    check(most_voices <= MOST_VOICES, f"{most_voices} voices at once")
    check(not doubled, f"started twice in one frame: {', '.join(doubled)}")
    check(max(edges, default=0) <= STEP_IN_SILENCE, f"a click into or out of silence: {max(edges):.4f}")

    # The gain's steps at a pause: one step is measured with noise where a voice lies far below the others, so what
    # is judged is the music's median step over the pauses, which a single stray step cannot move.
    judge_model(recording, sounds, music, lines, starts, check, keep)
    at_pauses = []
    for what, byte, stopped in seams:
        if what != "paused":
            continue
        steps = gain_steps(recording, sounds, music, starts, lines, recording.frame_at(byte), stopped)
        if any(name in MUSIC for name in steps):
            at_pauses.append(max(step for name, step in steps.items() if name in MUSIC))
    print(f"\nmusic at the {len(at_pauses)} pauses: largest steps of its gain in 2.9 ms "
          f"{', '.join(f'{step:.2f}' for step in at_pauses)}")
    if len(at_pauses) < PAUSES:
        faults.append(f"{len(at_pauses)} pauses were measured, not {PAUSES} or more")
    else:
        keep("music at the pauses: median step of the gain", statistics.median(at_pauses))
        check(statistics.median(at_pauses) <= PAUSE_STEP,
              f"a click at the pauses: the music's gain stepped by {statistics.median(at_pauses):.2f} of its level "
              f"(the median over {len(at_pauses)} pauses)")
    for name in ("music_bunker", "music_fight", "booster_repair", "booster_shield", "booster_spawn", "booster_speed"):
        jump, around = sounds.loop_seam(name)
        print(f"{name + ' loop':30}{'':>7}{jump:8.4f}{jump / around if around else 0:21.2f}")
        check(jump <= max(around, STEP_IN_SILENCE) * SEAM, f"{name}: a click at the loop's seam")
    return faults, worst


def main(programs, folder):
    # Staged a day ago, so that every job it started is ready now.
    staged_at = str(int(time.time()) - 24 * 3600)
    stage = [programs / "garrison-dev", "drive", "--save-dir", folder / "saves", "--now", staged_at]
    subprocess.run(stage, input="frames 60\nstage 10 3\nquit\n", capture_output=True, text=True, check=True)
    game = Game(programs, folder)
    try:
        phases, heard = play(game)
    finally:
        game.quit()
    with (folder / "log.tsv").open("w") as kept:
        kept.writelines(f"{line.stamp}\t{line.text}\n" for line in game.lines)
    (folder / "phases.json").write_text(json.dumps({"phases": [vars(phase) for phase in phases], "heard": heard}))
    return report(programs, folder)


def report(programs, folder):
    """Measures a kept recording; also by itself, to judge a recording again."""
    lines = [Line(text, int(at)) for at, text in
             (row.split("\t", 1) for row in (folder / "log.tsv").read_text().splitlines())]
    kept = json.loads((folder / "phases.json").read_text())
    recording = Recording(folder / "mix.raw", lines)
    sounds = Sounds(programs / ".." / "share" / "deep-garrison" / "sounds", recording.rate, recording.speakers)
    faults, worst = measure(recording, sounds, lines, [Phase(**phase) for phase in kept["phases"]], kept["heard"])
    (folder / "measures.json").write_text(json.dumps(worst, indent=1))
    if faults:
        sys.exit("\nFaults in the mix:\n" + "\n".join(faults))
    print("\nThe mix was recorded and is sound.")


if __name__ == "__main__":
    if len(sys.argv) > 3 and sys.argv[3] == "--again":
        report(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
    elif len(sys.argv) > 2:
        main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
    else:
        with tempfile.TemporaryDirectory() as scratch:
            main(Path(sys.argv[1]).resolve(), Path(scratch))
