"""Synthesised effects: the strike, the running steps and the game-over jingle."""
import numpy as np

from audio import RATE, seconds
from synth import (band, decay_envelope, fade_edges, gate_envelope, held_noise, mix_into, normalise,
                   note_frequency, pulse, triangle, vibrato_curve)

BASH_LENGTH = 0.40

STEP_PERIOD = 0.2
STEPS_IN_LOOP = 8
# The first footfall comes a moment after the start, so the loop seam lies
# in the quiet between two steps and any decoder padding there is silence.
# The game also restarts this loop on every frame the runner stands still
# on something; 45 ms of quiet at the head keeps such restarts silent instead
# of a buzz of step onsets, down to about 22 frames a second.
FIRST_STEP_AT = 0.045

# Fast tumble down, then a droopy, wobbling "wah-wah-waaah".
JINGLE_RUN = ["C6", "G5", "E5", "C5"]
JINGLE_RUN_NOTE = 0.07
JINGLE_WAH = [("D4", 0.26), ("C#4", 0.26)]
JINGLE_LAST = ("C4", 1.0)
JINGLE_PAUSE = 0.06
JINGLE_LENGTH = 1.95


def render_bash(rng):
    count = seconds(BASH_LENGTH)
    t = np.arange(count) / RATE
    sweep = 40.0 + 90.0 * np.exp(-t / 0.03)
    knock = np.sin(2 * np.pi * np.cumsum(sweep) / RATE) * decay_envelope(count, 0.001, 0.09)
    crash = band(rng.normal(0.0, 1.0, count), low=300.0, high=6000.0) * decay_envelope(count, 0.0008, 0.045)
    splinters = np.zeros(count)
    for _ in range(7):
        start = int(rng.uniform(0.005, 0.12) * RATE)
        size = int(0.012 * RATE)
        crack = band(rng.normal(0.0, 1.0, size), low=1500.0, high=7000.0) * decay_envelope(size, 0.0003, 0.003)
        mix_into(splinters, start, crack * rng.uniform(0.3, 0.7))
    hit = np.tanh(2.5 * (1.0 * knock + 0.55 * crash / np.max(np.abs(crash)) + splinters))
    return normalise(fade_edges(hit, 0.0, 0.05), peak_db=-1.0)


def footstep(rng, is_left):
    count = seconds(0.09)
    grit = band(rng.normal(0.0, 1.0, count), low=1200.0, high=5500.0)
    grit *= decay_envelope(count, 0.0015, 0.018)
    t = np.arange(count) / RATE
    thud_pitch = 105.0 if is_left else 95.0
    thud = np.sin(2 * np.pi * thud_pitch * t) * decay_envelope(count, 0.002, 0.02)
    step = grit / np.max(np.abs(grit)) + 0.45 * thud
    return fade_edges(step, 0.0, 0.03) * (1.0 if is_left else 0.8)


def render_running(rng):
    period = seconds(STEP_PERIOD)
    loop = np.zeros(period * STEPS_IN_LOOP)
    for index in range(STEPS_IN_LOOP):
        start = index * period + seconds(FIRST_STEP_AT) + int(rng.integers(-40, 40))
        mix_into(loop, start, footstep(rng, index % 2 == 0) * rng.uniform(0.85, 1.0))
    return normalise(loop, peak_db=-6.0)


def jingle_note(frequency, length, droop_cents=0.0, wobble_cents=0.0):
    count = seconds(length)
    t = np.arange(count) / RATE
    curve = vibrato_curve(frequency, count, rate_hz=5.5, cents=wobble_cents, delay=0.1)
    curve = curve * 2.0 ** (-droop_cents * (t / t[-1]) ** 2 / 1200.0)
    duty = 0.45 - 0.33 * np.minimum(t / 0.25, 1.0)  # the "wah" sweep
    tone = pulse(curve, count, duty) + 0.6 * triangle(curve / 2.0, count)
    return tone * gate_envelope(count, count - seconds(0.03), 0.004, 0.03, decay=0.4, sustain=0.55)


def render_game_over(rng):
    track = np.zeros(seconds(JINGLE_LENGTH))
    at = 0
    for name in JINGLE_RUN:
        mix_into(track, at, 0.7 * jingle_note(note_frequency(name), JINGLE_RUN_NOTE))
        at += seconds(JINGLE_RUN_NOTE)
    at += seconds(JINGLE_PAUSE)
    for name, length in JINGLE_WAH:
        mix_into(track, at, jingle_note(note_frequency(name), length, droop_cents=60.0))
        at += seconds(length)
    name, length = JINGLE_LAST
    mix_into(track, at, jingle_note(note_frequency(name), length, droop_cents=250.0, wobble_cents=45.0))
    bonk_length = seconds(0.12)
    t = np.arange(bonk_length) / RATE
    bonk = np.sin(2 * np.pi * np.cumsum(50.0 + 120.0 * np.exp(-t / 0.02)) / RATE)
    bonk = bonk * decay_envelope(bonk_length, 0.001, 0.04) + 0.2 * held_noise(rng, bonk_length, 6000.0) * decay_envelope(bonk_length, 0.0005, 0.01)
    mix_into(track, at, 0.8 * bonk)
    return normalise(fade_edges(track, 0.0, 0.05), peak_db=-1.0)
