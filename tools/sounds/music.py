"""The menu and play music: a 16-bar chip-style loop in C major at 150 bpm.

Every note and drum hit dies away before the end of the bar it belongs to at
the latest, so the last sample of the loop is silence and joins the first one
without a click.
"""
import numpy as np

from audio import RATE
from synth import (decay_envelope, gate_envelope, held_noise, mix_into, normalise, note_frequency,
                   pulse, triangle, vibrato_curve)

STEP = RATE // 10  # a sixteenth note at 150 bpm
STEPS_PER_BAR = 16

# Lead line, one string per bar: NOTE:length-in-sixteenths, "-" is a rest.
LEAD = [
    "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4",
    "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4",
    "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2",
    "F5:6 E5:2 D5:2 C5:2 A4:4",
    "E5:2 G5:2 C6:4 D6:2 C6:2 G5:4",
    "B5:2 A5:2 G5:2 A5:2 B5:4 D6:4",
    "C6:2 A5:2 F5:2 A5:2 C6:6 A5:2",
    "B5:4 G5:4 D5:4 -:4",
    "A5:2 E5:2 A5:2 B5:2 C6:4 B5:2 A5:2",
    "A5:2 F5:2 A5:2 C6:2 D6:4 C6:2 A5:2",
    "G5:2 E5:2 G5:2 C6:2 E6:4 D6:2 C6:2",
    "D6:6 B5:2 G5:4 -:4",
    "A5:2 C6:2 A5:2 F5:2 G5:2 A5:2 C6:4",
    "B5:2 D6:2 B5:2 G5:2 A5:2 B5:2 D6:4",
    "E6:4 B5:4 C6:4 A5:4",
    "D6:2 C6:2 A5:4 B5:2 A5:2 G5:2 -:2",
]

# Harmony, one string per bar: CHORD:length-in-sixteenths.
CHORDS = [
    "C:16", "G:16", "Am:16", "F:16",
    "C:16", "G:16", "F:16", "G:16",
    "Am:16", "F:16", "C:16", "G:16",
    "F:16", "G:16", "Em:8 Am:8", "Dm:8 G:8",
]

TRIADS = {
    "C": ("C", "E", "G"), "G": ("G", "B", "D"), "Am": ("A", "C", "E"),
    "F": ("F", "A", "C"), "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"),
}

ARPEGGIO_FROM_BAR = 4
FILL_BARS = (7, 15)

LEAD_LEVEL = 0.30
ARPEGGIO_LEVEL = 0.09
BASS_LEVEL = 0.42
KICK_LEVEL = 0.55
SNARE_LEVEL = 0.28
HAT_LEVEL = 0.07


def parse_bar(text):
    """'E5:2 -:2' -> [(step, 'E5', 2), (2, '-', 2)]"""
    events, step = [], 0
    for token in text.split():
        name, length = token.split(":")
        events.append((step, name, int(length)))
        step += int(length)
    if step != STEPS_PER_BAR:
        raise ValueError(f"bar '{text}' spans {step} sixteenths")
    return events


def lead_note(frequency, steps):
    gate = int(steps * STEP * 0.9)
    count = gate + int(0.02 * RATE)
    curve = vibrato_curve(frequency, count, rate_hz=6.0, cents=18.0, delay=0.15)
    envelope = gate_envelope(count, gate, attack=0.004, release=0.02, decay=0.12, sustain=0.6)
    return pulse(curve, count, duty=0.25) * envelope


def arpeggio_note(frequency):
    gate = int(STEP * 0.6)
    count = gate + int(0.01 * RATE)
    return pulse(frequency, count, duty=0.125) * gate_envelope(count, gate, attack=0.002, release=0.01)


def bass_note(frequency, steps):
    gate = int(steps * STEP * 0.75)
    count = gate + int(0.015 * RATE)
    tone = 0.7 * triangle(frequency, count) + 0.3 * pulse(frequency, count, duty=0.5)
    return tone * gate_envelope(count, gate, attack=0.003, release=0.015, decay=0.2, sustain=0.7)


def kick(rng):
    count = int(0.14 * RATE)
    t = np.arange(count) / RATE
    sweep = 45.0 + 110.0 * np.exp(-t / 0.025)
    body = np.sin(2 * np.pi * np.cumsum(sweep) / RATE)
    click = held_noise(rng, count, 8000.0) * decay_envelope(count, 0.0005, 0.004)
    return (body + 0.3 * click) * gate_envelope(count, count - int(0.01 * RATE), 0.001, 0.01, decay=0.06, sustain=0.0)


def snare(rng):
    count = int(0.09 * RATE)
    t = np.arange(count) / RATE
    tone = np.sin(2 * np.pi * 190.0 * t) * np.exp(-t / 0.02)
    hiss = held_noise(rng, count, 14000.0)
    return (0.5 * tone + hiss) * gate_envelope(count, count - int(0.01 * RATE), 0.001, 0.01, decay=0.03, sustain=0.0)


def hat(rng):
    count = int(0.035 * RATE)
    noise = held_noise(rng, count, 40000.0)
    noise = noise - np.convolve(noise, np.ones(4) / 4, mode="same")  # keep only the fizz
    return noise * gate_envelope(count, count - int(0.005 * RATE), 0.0005, 0.005, decay=0.01, sustain=0.0)


def add_melody(track):
    for bar, text in enumerate(LEAD):
        for step, name, length in parse_bar(text):
            if name != "-":
                start = (bar * STEPS_PER_BAR + step) * STEP
                mix_into(track, start, LEAD_LEVEL * lead_note(note_frequency(name), length))


def add_harmony(track):
    for bar, text in enumerate(CHORDS):
        for chord_step, chord, length in parse_bar(text):
            root, third, fifth = TRIADS[chord]
            low, high, fifth_low = (note_frequency(root + "2"), note_frequency(root + "3"),
                                    note_frequency(fifth + "2"))
            for step in range(chord_step, chord_step + length, 2):
                start = (bar * STEPS_PER_BAR + step) * STEP
                is_last_of_bar = step == STEPS_PER_BAR - 2
                frequency = fifth_low if is_last_of_bar else (low if step % 4 == 0 else high)
                mix_into(track, start, BASS_LEVEL * bass_note(frequency, 2))
            if bar >= ARPEGGIO_FROM_BAR:
                shape = [root + "4", third + "4", fifth + "4", root + "5"]
                for index, step in enumerate(range(chord_step, chord_step + length)):
                    start = (bar * STEPS_PER_BAR + step) * STEP
                    mix_into(track, start, ARPEGGIO_LEVEL * arpeggio_note(note_frequency(shape[index % 4])))


def add_drums(track, rng):
    for bar in range(len(LEAD)):
        snare_steps = (4, 12, 13, 14, 15) if bar in FILL_BARS else (4, 12)
        for step in range(STEPS_PER_BAR):
            start = (bar * STEPS_PER_BAR + step) * STEP
            if step in (0, 8, 10):
                mix_into(track, start, KICK_LEVEL * kick(rng))
            if step in snare_steps:
                mix_into(track, start, SNARE_LEVEL * snare(rng))
            if step % 2 == 0:
                accent = 1.0 if step % 4 == 2 else 0.55
                mix_into(track, start, HAT_LEVEL * accent * hat(rng))


def render_music(rng):
    track = np.zeros(len(LEAD) * STEPS_PER_BAR * STEP)
    add_melody(track)
    add_harmony(track)
    add_drums(track, rng)
    return normalise(track, peak_db=-1.0)
