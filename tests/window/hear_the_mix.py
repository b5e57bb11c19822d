#!/usr/bin/env python3
"""Plays a staged game in the real window with SDL's disk audio driver, then measures what the mixer sent out.

Usage: tests/window/hear_the_mix.py FOLDER_OF_THE_PROGRAMS [FOLDER_TO_KEEP_THE_RECORDING_IN]
       tests/window/hear_the_mix.py FOLDER_OF_THE_PROGRAMS KEPT_FOLDER --again    (measures a kept recording anew)

The welcome screen, the bunker, a button, a harvest, the settings' two switches, a battle with towers, deaths, a pause
and a victory, and a minimised window. The game's debug log names every sound that the mixer starts and stops, and
the recording grows with the wall clock, so a line's place in the recording is the recording's size when the line
arrives; the script waits for lines, not for guessed seconds, and taps what the game says it shows. Each effect is
found in the recording by its own waveform, decoded by the same SDL_mixer, which tells how loud it came out and whether
it was cut off or doubled. Prints the levels as a table and fails on a fault in the mix.
"""

import ctypes
import json
import math
import operator
import os
import re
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

SILENT = -90.0  # dBFS of the peak: not a sample above the last bits
MUSIC_LEVEL = (-34.0, -14.0)  # dBFS of RMS: music neither lost nor too loud
STEADY = 6.0  # dB that a second of music may stray from the median second of its phase
ONE_VOICE = (0.75, 1.3)  # an effect's gain in the mix: once, at its own level; twice would be 2
AUDIBLE = -6.0  # dB that an effect's loudest tenth of a second may lie below the rest of the mix there
WHOLE = 0.5  # the least gain of each measurable eighth of a death: less means that it was cut off
MEASURABLE = 12.0  # dB below the mix at which a part of a sound can still be told from the rest
STEP_IN_SILENCE = 0.005  # of full scale: a larger jump from or to silence is a click
SEAM = 1.0  # of the sharpest bend of the sound around it: a sharper bend where the mixer steps is a click
MOST_VOICES = 48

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


def play(game):
    """Plays the phases. Returns them and the lines that started the effects that the player should hear."""
    phases, heard = [], []

    def hold(name, seconds, music, music_alone=False):
        start = game.size()
        time.sleep(seconds)
        phases.append(Phase(name, start, game.size(), music, music_alone))

    def pause(seconds=0.4):
        time.sleep(seconds)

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
    hold("music and sound switched off", 1, None)
    game.tap(**switches, nth=0, then="starts music_bunker")
    game.tap(**switches, nth=1)
    pause(0.3)
    heard.append(game.tap(entity="BtnCloseSettings", then="starts button").index)
    pause(0.6)

    game.tap(entity="MapPoint", order=left_to_right, then="starts screen_open")  # El Paso, the westmost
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
    fight = game.tap(entity="BtnMission", then="starts music_fight").index
    pause(0.3)
    for _ in range(3):
        for button in (0, 1):
            game.tap(entity="FightButton", order=left_to_right, nth=button)
            pause(0.2)
    hold("battle", 2, "music_fight", music_alone=True)
    game.wait_for("starts tower_shot", fight, TOWER_WAIT)
    game.wait_for("starts die_", fight)
    pause(1)
    hold("battle with deaths and towers", 1.5, "music_fight", music_alone=True)

    game.tap(entity="BtnPause", then="paused")
    pause(0.2)
    hold("battle paused", 1, None)
    game.tap(entity="FightUiButtonPause", order=left_to_right, nth=1, then="resumed")
    pause(0.3)

    after = game.mark()
    game.key("space")  # a won battle
    heard.append(game.wait_for("starts battle_won", after).index)
    hold("victory", 4.4, "music_bunker")  # battle_won lasts 4.2 s
    after = game.mark()
    xdotool("windowunmap", game.window())  # Xvfb has no window manager to minimise it
    game.wait_for("suspended", after)
    pause(0.2)
    hold("window minimised", 1, None)
    after = game.mark()
    xdotool("windowmap", game.window())
    game.wait_for("woken", after)
    pause(0.3)
    hold("window back", 1.5, "music_bunker", music_alone=True)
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


def sharpest_bend(samples, speakers):
    """The largest second difference: a jump shows in it at once, while sound that is merely loud or high bends less."""
    bends = zip(samples, samples[speakers:], samples[2 * speakers :])
    return max((abs(a - 2 * b + c) for a, b, c in bends), default=0) / 32768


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
    """The sound, found once for each place. Sounds that began within a buffer of it are found by turns, each in
    the mix less the others, since two sounds that start together would otherwise each take a share of the other."""
    if (name, near) in recording.fits:
        return recording.fits[name, near]
    together = [(other, at) for other, at in recording.starts if abs(at - near) <= MIXER_BUFFER]
    found = {key: fit_once(recording, sounds.samples(key[0]), key[1]) for key in together}
    for _ in range(3 if len(together) > 1 else 0):
        for key in together:
            others = [(sounds.samples(other[0]), found[other]) for other in together if other != key]
            found[key] = fit_once(recording, sounds.samples(key[0]), key[1], others)
    recording.fits.update(found)
    return recording.fits.setdefault((name, near), fit_once(recording, sounds.samples(name), near))


def fit_once(recording, reference, near, others=()):
    """Finds a sound that started about at frame `near`: at the start of a mixer buffer, best matched, in the mix
    less the other sounds, each a reference and its fit."""
    speakers, best = recording.speakers, None
    first = (near // MIXER_BUFFER - 4) * MIXER_BUFFER
    for start in range(max(0, first), first + 8 * MIXER_BUFFER + 1, MIXER_BUFFER):
        mix = recording.part(start, start + len(reference) // speakers)
        if others:
            mix = list(mix)
            for other, placed in others:
                offset = (placed.start - start) * speakers
                for index in range(max(0, offset), min(len(mix), offset + len(other))):
                    mix[index] -= placed.gain * other[index - offset]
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
    """What the log tells: the effects started (line, frame, name), the most voices, the doubled starts, cuts."""
    starts, most_voices, seen, doubled, seams = [], 0, set(), [], []
    music_channel = None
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
                seams.append((f"{name} starts", line.at))
                continue
            starts.append((index, frame, name, channel))
            if (frame, name) in seen:
                doubled.append(f"{name} in frame {frame}")
            seen.add((frame, name))
        elif stopped := STOP.match(what):
            seams.append(("music stops" if int(stopped[1]) == music_channel else "effect stops", line.at))
        elif what in ("paused", "resumed", "suspended", "woken"):
            seams.append((what, line.at))
    return starts, most_voices, doubled, seams


def music_at(lines, byte):
    """The piece that the log says plays at that place of the recording."""
    playing, channel = None, None
    for line in lines:
        if line.at > byte:
            break
        found = LINE.match(line.text)
        if found and (started := START.match(found[3])) and started[1].startswith("music_"):
            playing, channel = started[1], int(started[2])
        elif found and (stopped := STOP.match(found[3])) and int(stopped[1]) == channel:
            playing = None
    return playing


def silence_edges(recording):
    """The jumps into and out of every stretch of digital silence that lasts 10 ms or more."""
    samples, speakers, shortest = recording.samples, recording.speakers, recording.rate // 100 * recording.speakers
    edges, run_start = [], None
    for index in range(0, len(samples), speakers):
        quiet = not any(samples[index : index + speakers])
        if quiet and run_start is None:
            run_start = index
        elif not quiet and run_start is not None:
            if index - run_start >= shortest:
                if run_start:
                    edges.append(max(map(abs, samples[run_start - speakers : run_start])) / 32768)
                edges.append(max(map(abs, samples[index : index + speakers])) / 32768)
            run_start = None
    return edges


def without_effects(recording, sounds, starts, lines, low, high):
    """The recording from `low` to `high`, less every effect that started near it, as fitted: what is left is the
    music and the sounds that went on, in which a seam's click cannot hide behind an effect's own attack. Also the
    frames at which those effects began."""
    speakers, part, begun = recording.speakers, list(recording.part(low, high)), set()
    for index, _, name, _ in starts:
        begin = recording.frame_at(lines[index].at)
        if low - recording.rate // 2 <= begin <= high:
            reference = sounds.samples(name)
            found = fit(recording, sounds, name, begin)
            begun.add(found.start)
            for offset in range(max(found.start, low), min(found.start + len(reference) // speakers, high)):
                for speaker in range(speakers):
                    at = (offset - low) * speakers + speaker
                    part[at] -= found.gain * reference[(offset - found.start) * speakers + speaker]
    return part, begun


def seam_ratio(recording, sounds, starts, lines, frame):
    """The sharpest bend at the mixer's buffer boundaries near a seam, and how much sharper it is than the sharpest
    bend anywhere else within 200 ms. The mixer stops, pauses and steps a voice only at the start of a buffer, so
    that is where a click of its making would be; the sound itself bends as sharply anywhere. Boundaries at which an
    effect began are left out: its attack is its own."""
    speakers, around = recording.speakers, recording.rate // 5
    low, high = frame - 2 * MIXER_BUFFER, frame + 4 * MIXER_BUFFER
    start = low - around
    rest, begun = without_effects(recording, sounds, starts, lines, start, high + around)
    bends = [abs(a - 2 * b + c) / 32768 for a, b, c in zip(rest, rest[speakers:], rest[2 * speakers :])]

    def boundary(index):
        """The buffer that starts at a sample whose bend this is, or None."""
        first = start + index // speakers + 1
        return first - first % MIXER_BUFFER if first % MIXER_BUFFER in (0, 1, 2) else None

    seam = [value for index, value in enumerate(bends)
            if (at := boundary(index)) is not None and low <= at < high and at not in begun]
    beside = [value for index, value in enumerate(bends) if boundary(index) is None]
    bend, sharpest = max(seam, default=0), max(beside, default=0)
    return bend, bend / sharpest if sharpest else (math.inf if bend > STEP_IN_SILENCE else 0)


def measure(recording, sounds, lines, phases, heard):
    faults = []

    def check(holds, fault):
        if not holds:
            faults.append(fault)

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
            check(peak(part) <= SILENT, f"{phase.name}: not silent (peak {peak(part):.1f} dBFS)")
        else:
            playing = music_at(lines, (phase.start + phase.end) // 2)  # a new screen's music comes a frame late
            check(playing == phase.music, f"{phase.name}: {playing or 'no music'} plays instead of {phase.music}")
            check(MUSIC_LEVEL[0] <= level(part) <= MUSIC_LEVEL[1], f"{phase.name}: level {level(part):.1f} dBFS")
            middle = sorted(seconds)[len(seconds) // 2] if seconds else level(part)
            steady = all(abs(second - middle) <= STEADY for second in seconds)
            check(steady or not phase.music_alone, f"{phase.name}: unsteady, {spread}")

    starts, most_voices, doubled, seams = log_facts(lines)
    recording.starts = [(name, recording.frame_at(lines[index].at)) for index, _, name, _ in starts]
    print(f"\n{'effect':22}{'at s':>7}{'gain':>7}{'weakest 1/8':>12}{'over the rest dB':>18}")
    played = {index: (name, frame) for index, frame, name, _ in starts}
    for index, _, name, _ in starts:
        wanted, death = index in heard, name.startswith("die_")
        if not (wanted or death or name in ("tower_shot", "bunker_explosion")):
            continue
        found = fit(recording, sounds, name, recording.frame_at(lines[index].at))
        print(f"{name:22}{recording.seconds(found.start):7.2f}{found.gain:7.2f}{found.weakest_eighth:12.2f}"
              f"{found.over_the_rest:18.1f}")
        check(ONE_VOICE[0] <= found.gain <= ONE_VOICE[1], f"{name} at {recording.seconds(found.start):.2f} s: gain "
              f"{found.gain:.2f}, not one voice at its level")
        check(found.over_the_rest >= AUDIBLE, f"{name}: {found.over_the_rest:.1f} dB over the rest, not heard")
        if death:
            check(found.weakest_eighth >= WHOLE, f"{name}: cut off (an eighth of it at {found.weakest_eighth:.2f})")
    check(all(index in played for index in heard), "an effect that was asked for did not start")
    check(any(name.startswith("die_") for name, _ in played.values()), "no death was heard")

    clipped = sum(1 for sample in recording.samples if sample in (32767, -32768))
    edges = silence_edges(recording)
    print(f"\nclipped samples: {clipped}, highest peak {peak(recording.samples):.1f} dBFS")
    print(f"most voices at once: {most_voices} of {MOST_VOICES}; effects started twice in one frame: "
          f"{', '.join(doubled) or 'none'}")
    print(f"jumps into or out of silence: {len(edges)}, the largest {max(edges, default=0):.4f} of full scale")
    check(clipped == 0, f"{clipped} samples clipped")
    check(most_voices <= MOST_VOICES, f"{most_voices} voices at once")
    check(not doubled, f"started twice in one frame: {', '.join(doubled)}")
    check(max(edges, default=0) <= STEP_IN_SILENCE, f"a click into or out of silence: {max(edges):.4f}")

    print(f"\n{'seam':30}{'at s':>7}{'bend':>8}{'of the bends around':>21}")
    for what, byte in seams:
        frame = recording.frame_at(byte)
        jump, ratio = seam_ratio(recording, sounds, starts, lines, frame)
        print(f"{what:30}{recording.seconds(frame):7.2f}{jump:8.4f}{ratio:21.2f}")
        check(jump <= STEP_IN_SILENCE or ratio <= SEAM, f"{what} at {recording.seconds(frame):.2f} s: a click")
    for name in ("music_bunker", "music_fight", "booster_repair", "booster_shield", "booster_spawn", "booster_speed"):
        jump, around = sounds.loop_seam(name)
        print(f"{name + ' loop':30}{'':>7}{jump:8.4f}{jump / around if around else 0:21.2f}")
        check(jump <= max(around, STEP_IN_SILENCE) * SEAM, f"{name}: a click at the loop's seam")
    return faults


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
    faults = measure(recording, sounds, lines, [Phase(**phase) for phase in kept["phases"]], kept["heard"])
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
