"""Reads a written score and renders it with FluidSynth.

A score is lines of `name: content`; a line that repeats a name continues it. Bars are separated by `|`, and each
word of a bar takes an equal share of it.

    tempo: 104              quarter notes a minute, four to the bar
    swing: 0.15             how much of an eighth the off-beat comes late
    chords: C | Am F        what the degrees below refer to; also sets the length of the piece
    voice lead: 12 100 -20  General MIDI program, velocity, pan (-64..63), and the octave of the chords' root
    lead: E5 G5 - . | ...   a note; `-` holds, `.` rests; 1 3 5 7 8 10 12 are degrees of the chord, `c` all of it
    drum 36 90: x . o .     General MIDI drum and velocity; `x` strikes, `o` strikes softly

A part shorter than the piece repeats, and a bar of `_` is silent.
"""

import random
import re
import struct
import subprocess
import tempfile
from collections import defaultdict
from pathlib import Path

import numpy as np

from synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
BAR = 4 * TICKS_PER_BEAT
DRUM_CHANNEL = 9
TAIL_BARS = 2  # for the last notes and the reverb to die away
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


def split_pitch(word):
    """'Bb4' gives (10, '4')."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", word).groups()
    return STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental], rest


def keys_of(word, chord, octave):
    if word[0] in STEPS:
        step, written_octave = split_pitch(word)
        return [12 * (int(written_octave) + 1) + step]
    root, kind = split_pitch(chord)
    tones, base = CHORD_KINDS[kind], 12 * (octave + 1)
    if word == "c":  # folded into one octave, so that the accompaniment moves by small steps
        return [base + (root + tone) % 12 for tone in tones]
    seventh = tones[3] if len(tones) > 3 else 12
    degrees = {"1": 0, "3": tones[1], "5": 7, "7": seventh, "8": 12, "10": 12 + tones[1], "12": 19}
    return [base + root - (12 if root > 7 else 0) + degrees[word]]


def variable_length(number):
    groups = [number & 127]
    while number := number >> 7:
        groups.append(number & 127 | 128)
    return bytes(reversed(groups))


class Score:
    def __init__(self, path):
        self.lines = defaultdict(list)
        for line in path.read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                name, content = line.split(":")
                self.lines[name.strip()] += [bar.split() for bar in content.split("|")]
        self.tempo = float(self.lines["tempo"][0][0])
        self.swing = float(self.lines.get("swing", [[0]])[0][0])
        self.chords = self.lines["chords"]
        self.samples = round(len(self.chords) * 4 * 60 / self.tempo * RATE)

    def notes(self, part):
        """Lists [start, end, word, chord] for a part, in ticks."""
        notes, is_sounding = [], False
        for bar, chords in enumerate(self.chords):
            words = part[bar % len(part)]
            for slot, word in enumerate(words):
                start, end = (self.swung(BAR * (bar + at / len(words))) for at in (slot, slot + 1))
                if word == "-" and is_sounding:
                    notes[-1][1] = end
                elif is_sounding := word not in "-._":
                    notes.append([start, end, word, chords[slot * len(chords) // len(words)]])
        return notes

    def swung(self, tick):
        eighth = TICKS_PER_BEAT // 2
        return round(tick + (self.swing * eighth if round(tick) % TICKS_PER_BEAT == eighth else 0))

    def events(self):
        touch = random.Random(0)

        def play(channel, key, velocity, start, end):
            accent = 0 if start % TICKS_PER_BEAT == 0 else -8
            yield start, bytes([0x90 | channel, key, max(1, min(127, velocity + accent + touch.randint(-4, 4)))])
            yield end - 12, bytes([0x80 | channel, key, 0])

        voices = [name for name in self.lines if name.startswith("voice ")]
        for channel, name in enumerate(voices):
            program, velocity, pan, octave = (list(map(int, self.lines[name][0])) + [4])[:4]
            yield 0, bytes([0xC0 | channel, program])
            yield 0, bytes([0xB0 | channel, 10, 64 + pan])
            yield 0, bytes([0xB0 | channel, 91, 10 if octave < 3 else 55])  # reverb would muddy a bass
            for start, end, word, chord in self.notes(self.lines[name.split()[1]]):
                for key in keys_of(word, chord, octave):
                    yield from play(channel, key, velocity, start, end)
        for name in [name for name in self.lines if name.startswith("drum ")]:
            key, velocity = map(int, name.split()[1:])
            for start, end, word, _ in self.notes(self.lines[name]):
                yield from play(DRUM_CHANNEL, key, velocity if word == "x" else velocity * 2 // 3, start, end)
        yield (len(self.chords) + TAIL_BARS) * BAR, b"\xff\x2f\x00"

    def midi(self):
        track, now = b"\x00\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"), 0
        for tick, message in sorted(self.events(), key=lambda event: event[0]):
            track += variable_length(tick - now) + message
            now = tick
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track

    def render(self):
        """Stereo samples, with the tail that sounds on after the last bar."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self.midi())
            settings = ["-r", str(RATE), "-T", "raw", "-O", "float", "-C", "0", "-o", "synth.reverb.room-size=0.55"]
            subprocess.run(["fluidsynth", "-niq", *settings, "-F", raw, SOUND_FONT, midi], check=True)
            return np.fromfile(raw, dtype="<f4").reshape(-1, 2).astype(float)
