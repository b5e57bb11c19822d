#!/usr/bin/env python3
"""Plays a staged game in the real window with SDL's disk audio driver, then measures what the mixer sent out.

Usage: tests/window/hear_the_mix.py FOLDER_OF_THE_PROGRAMS [FOLDER_TO_KEEP_THE_RECORDING_IN]
       tests/window/hear_the_mix.py FOLDER_OF_THE_PROGRAMS KEPT_FOLDER --again    (measures a kept recording anew)

The welcome screen, the bunker, a button, a harvest, the settings' two switches, a battle with towers and deaths,
paused and resumed four times, the window minimised and back during the last pause, then left through its pause menu's
exit, which must bring the bunker's music back; a second battle, its victory, and a minimised window. The game's debug
log names every sound that the mixer starts and stops, and the recording grows with the wall clock, so a line's place
in the recording is the recording's size when the line arrives; the script waits for lines, not for guessed seconds,
and taps what the game says it shows. Each effect is found in the recording by its own waveform, decoded by the same
SDL_mixer, which tells how loud it came out and whether it was cut off or doubled; effects that overlap are fitted
together. The music is found the same way, sample for sample, so the recording tells which piece plays. Around every
seam (a start, stop, pause, resume, minimising) each sound's gain is measured in every eighth of a mixer buffer: a
fade steps by a fifth of its level at most, a cut by all of it. A single step is measured with noise where a voice
lies far below the others, so the steps are shown as information, and what is judged is the music's median step over
the pauses, where a pause without its fade steps by all of the music's level.

What the log alone tells, and the recording cannot: which effects the game asked for (so which ones must be heard),
when an effect or a piece started and on which channel (so where to look for it, and which effect a stopped channel
played), how many voices played, and where the seams are. Whether and how each of them sounded is measured.

Prints the levels as a table, writes the worst value of each measure to measures.json beside the recording, and fails
on a fault in the mix.
"""

import ctypes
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

# The limits lie in the middle, geometric for ratios, between the worst value of 20 clean runs and the best of runs
# with a fault: measured where a fault was staged (the pause's fade cut from the music alone, and from the whole
# output, in a local build), otherwise against the fault's value by its nature (a doubled voice is 2, a lost one 0).
SILENT = -90.0  # dBFS of the peak: not a sample above the last bits (clean: digital silence, -inf)
MUSIC_LEVEL = (-34.0, -14.0)  # dBFS of RMS: music neither lost nor too loud (clean: -27.9 to -20.2)
STEADY = 6.0  # dB that a second of music may stray from the median second of its phase (clean: 3.8 at most)
ONE_VOICE = (0.66, 1.5)  # an effect's gain in the mix (clean: 0.87 to 1.13; half a level 0.5, twice 2)
AUDIBLE = -6.0  # dB that an effect's loudest tenth of a second may lie below the rest of the mix there (clean: -3.6)
WHOLE = 0.23  # the least gain of each measurable eighth of a death (clean: 0.46 at least; cut off, 0)
MEASURABLE = 12.0  # dB below the mix at which a part of a sound can still be told from the rest
# Of full scale: a larger jump from or to digital silence is a click (clean: 0.0064 at most; the pause's fade cut:
# 0.021 at least from the music alone, 0.028 from the whole output).
STEP_IN_SILENCE = 0.0114
SEAM = 1.0  # of the largest step near a loop's seam in the sound's file: a larger jump there is a click
MOST_VOICES = 48
# The least share of a phase's sound, less its effects, that the piece that should play explains (clean: 0.959 at
# least, just after a resume; a piece that does not play explains 0.071 at most, and the bunker's music stranded
# after leaving a paused battle 0.006 at most).
MUSIC_HEARD = 0.26
# Of the music's own level: the median, over the five pauses of a run, of the largest step of its gain in an eighth
# of a buffer at each pause. The pause fades the whole output first, so the gain steps by about a fifth; a pause that
# pauses the music at once, without that fade, steps by all of it (clean: 0.263 at most in 41 runs, 20 of them with
# the mixer before its requests were queued; without the fade: 0.976 at least in 23, 3 of them with the queue). A
# single pause is measured with noise (clean: 0.58 at most, and once 1.04 in an earlier run), hence the median.
PAUSE_STEP = 0.51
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


def start_battle(game):
    """From the map: El Paso, the westmost area, with light tanks, helicopters and the towers' rockets. Returns the
    index of the line that started the battle's music."""
    game.tap(entity="MapPoint", order=left_to_right, then="starts screen_open")
    pause(0.3)
    tabs = {"entity": "MissionUnitTab", "order": left_to_right}
    plus = {"entity": "BtnMissionStep", "where": right_half, "order": lambda box: box[1]}
    for tab in (0, 1):  # light tanks and helicopters, which are quick: one of each a wave, so that aliens get through
        game.tap(**tabs, nth=tab)
        pause(0.2)
        for _ in range(2):
            game.tap(**plus)
    game.tap(**tabs, nth=3)  # the towers' rockets
    pause(0.2)
    for row in range(3):
        game.tap(**plus, nth=row)
    started = game.tap(entity="BtnMission", then="starts music_fight").index
    pause(0.3)
    return started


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

    game.tap(entity="BunkerCommand", then="starts screen_open")  # the command post leads to the map
    pause()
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

    fight = start_battle(game)
    for _ in range(3):
        for button in (0, 1):
            game.tap(entity="FightButton", order=left_to_right, nth=button)
            pause(0.2)
    hold("battle", 2, "music_fight", music_alone=True)
    game.wait_for("starts tower_shot", fight, TOWER_WAIT)
    game.wait_for("starts die_", fight)
    pause(1)
    hold("battle with deaths and towers", 1.5, "music_fight", music_alone=True)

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
    game.tap(entity="BunkerCommand", then="starts screen_open")

    start_battle(game)
    pause(0.5)
    hold("the next battle", 1, "music_fight")
    after = game.mark()
    game.key("space")  # a won battle
    heard.append(game.wait_for("starts battle_won", after).index)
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


def without_effects(recording, sounds, starts, lines, low, high):
    """The recording from `low` to `high`, less every effect that overlaps it, as fitted: what is left is the
    music and the sounds that went on, in which a seam's click cannot hide behind an effect's own attack. Also the
    frames at which those effects began."""
    speakers, part, begun = recording.speakers, list(recording.part(low, high)), set()
    for index, _, name, _ in starts:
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


def music_heard(recording, sounds, music, starts, lines, start, end):
    """The share of the phase's sound, less its effects, that each piece explains where it fits best, over the
    middle of the phase, a second at most."""
    middle, half = (start + end) // 2, min(recording.rate // 2, (end - start) // 2 - recording.rate // 10)
    rest, _ = without_effects(recording, sounds, starts, lines, middle - half, middle + half)
    shares = {}
    for name in MUSIC:
        found = music.align_near(name, rest, middle - half)
        shares[name] = found[1] if found else 0.0
    return shares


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


def measure(recording, sounds, lines, phases, heard):
    """The faults, and the worst value of each measure, for choosing their limits."""
    faults, worst, music = [], {}, Music(sounds)

    def check(holds, fault):
        if not holds:
            faults.append(fault)

    def keep(name, value, least=False):
        worst[name] = (min if least else max)(worst.get(name, value), value)

    starts, most_voices, doubled, seams = log_facts(lines)
    recording.starts = [(name, recording.frame_at(lines[index].at)) for index, _, name, _ in starts]
    edges, music.silences = silence_edges(recording)
    music.started = [(what.split()[0], recording.frame_at(byte)) for what, byte, _ in seams if what.endswith(" starts")]

    print(f"\nThe mixer's output: {recording.rate} Hz, {recording.speakers} channels, 16-bit, "
          f"{recording.seconds(recording.frames):.1f} s\n")
    print(f"{'phase':38}{'music':14}{'RMS dBFS':>9}{'peak dBFS':>10}{'1 s RMS range':>16}{'heard':>7}{'other':>7}")
    for phase in phases:
        start, end = recording.frame_at(phase.start), recording.frame_at(phase.end)
        part = recording.part(start, end)
        seconds = [level(recording.part(at, at + recording.rate)) for at in range(start, end - recording.rate + 1,
                                                                                   recording.rate // 4)]
        spread = f"{min(seconds):6.1f} to {max(seconds):5.1f}" if seconds else ""
        shares = music_heard(recording, sounds, music, starts, lines, start, end)
        wanted = shares.get(phase.music, 0)
        other = max(share for name, share in shares.items() if name != phase.music)
        print(f"{phase.name:38}{phase.music or 'none':14}{level(part):9.1f}{peak(part):10.1f}{spread:>16}"
              f"{wanted:7.3f}{other:7.3f}")
        keep("a piece that does not play: the share it explains", other)
        if phase.music is None:
            keep("silent phases: peak dBFS", peak(part))
            check(peak(part) <= SILENT, f"{phase.name}: not silent (peak {peak(part):.1f} dBFS)")
            continue
        keep("the piece that plays: the share it explains", wanted, least=True)
        check(wanted >= MUSIC_HEARD, f"{phase.name}: {phase.music} is not heard (it explains {wanted:.3f} of it)")
        keep("music: least RMS dBFS", level(part), least=True)
        keep("music: most RMS dBFS", level(part))
        check(MUSIC_LEVEL[0] <= level(part) <= MUSIC_LEVEL[1], f"{phase.name}: level {level(part):.1f} dBFS")
        if phase.music_alone:
            middle = sorted(seconds)[len(seconds) // 2] if seconds else level(part)
            keep("music alone: dB from the median second", max(abs(second - middle) for second in seconds))
            check(all(abs(second - middle) <= STEADY for second in seconds), f"{phase.name}: unsteady, {spread}")

    print(f"\n{'effect':22}{'at s':>7}{'gain':>7}{'weakest 1/8':>12}{'over the rest dB':>18}")
    played = {index: (name, frame) for index, frame, name, _ in starts}
    for index, _, name, _ in starts:
        # Which effects the game asked for, and so should be heard, only the log can tell.
        wanted, death = index in heard, name.startswith("die_")
        if not (wanted or death or name in ("tower_shot", "bunker_explosion")):
            continue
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

    # The gain's steps are measured at every seam, but a voice far below the others is measured with noise: at
    # resumes, music switches and effect stops the fit gives steps of 1 to 6 in clean runs, and one clean run once
    # stepped by 1.04 at a pause. So the steps are shown for every seam as information, and only their median over
    # the pauses is judged, which a single stray step cannot move.
    print(f"\n{'seam':30}{'at s':>7}{'largest step of a gain in 2.9 ms (judged: the median at the pauses)':>70}")
    at_pauses = []
    for what, byte, stopped in seams:
        frame = recording.frame_at(byte)
        steps = gain_steps(recording, sounds, music, starts, lines, frame, stopped)
        shown = ", ".join(f"{name} {step:.2f}" for name, step in steps.items()) or "no sound"
        print(f"{what:30}{recording.seconds(frame):7.2f}   {shown}")
        for name, step in steps.items():
            keep(f"{'music' if name in MUSIC else 'effects'} at a {what.split()[-1]}: step of the gain", step)
        if what == "paused" and any(name in MUSIC for name in steps):
            at_pauses.append(max(step for name, step in steps.items() if name in MUSIC))
    print(f"music at the {len(at_pauses)} pauses: steps {', '.join(f'{step:.2f}' for step in at_pauses)}")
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
