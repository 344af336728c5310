"""Band-limited oscillators, envelopes, noise and filters on numpy buffers."""
import numpy as np

from audio import RATE

# Harmonics above this are left out so no partial folds back below Nyquist.
HARMONIC_CEILING = 16000.0


def note_frequency(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:-1] else 0)
    octave = int(name[-1])
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


def phase_of(frequency, count):
    """Running phase in radians for a constant or per-sample frequency."""
    per_sample = np.broadcast_to(np.asarray(frequency, dtype=float), (count,))
    return 2.0 * np.pi * np.cumsum(per_sample) / RATE


def vibrato_cents(count, rate_hz, cents, delay=0.0):
    """A pitch wobble in cents that fades in over 150 ms after an onset delay."""
    t = np.arange(count) / RATE
    depth = np.clip((t - delay) / 0.15, 0.0, 1.0) * cents
    return depth * np.sin(2 * np.pi * rate_hz * t)


def vibrato_curve(base, count, rate_hz, cents, delay=0.0):
    """Frequency per sample wobbling around base."""
    return base * 2.0 ** (vibrato_cents(count, rate_hz, cents, delay) / 1200.0)


def pulse(frequency, count, duty):
    """Pulse wave of the given duty cycle (scalar or per sample), no DC."""
    top = float(np.max(frequency))
    phase = phase_of(frequency, count)
    duty = np.broadcast_to(np.asarray(duty, dtype=float), (count,))
    out = np.zeros(count)
    for k in range(1, int(HARMONIC_CEILING // top) + 1):
        out += (2.0 / (k * np.pi)) * np.sin(k * np.pi * duty) * np.cos(k * (phase - np.pi * duty))
    return out


def triangle(frequency, count):
    top = float(np.max(frequency))
    phase = phase_of(frequency, count)
    out = np.zeros(count)
    for k in range(1, int(HARMONIC_CEILING // top) + 1, 2):
        sign = 1.0 if (k // 2) % 2 == 0 else -1.0
        out += sign * (8.0 / (np.pi * np.pi * k * k)) * np.sin(k * phase)
    return out


def held_noise(rng, count, change_hz):
    """Noise that holds each random value for RATE/change_hz samples, like a
    chip noise channel: a lower change rate gives a darker hiss."""
    hold = max(1, int(round(RATE / change_hz)))
    values = rng.uniform(-1.0, 1.0, count // hold + 1)
    return np.repeat(values, hold)[:count]


def gate_envelope(count, gate, attack, release, decay=0.0, sustain=1.0):
    """Attack, optional decay to a sustain level, held until the gate (in
    samples), then a release; zero afterwards."""
    t = np.arange(count) / RATE
    level = np.minimum(t / attack, 1.0)
    if decay > 0.0:
        level = level * (sustain + (1.0 - sustain) * np.exp(-np.maximum(t - attack, 0.0) / decay))
    after_gate = np.maximum(np.arange(count) - gate, 0) / RATE
    return level * np.clip(1.0 - after_gate / release, 0.0, 1.0)


def decay_envelope(count, attack, decay):
    t = np.arange(count) / RATE
    return np.minimum(t / attack, 1.0) * np.exp(-t / decay)


def band(samples, low=None, high=None, order=2):
    """Zero-phase Butterworth-shaped band filter applied in the frequency domain."""
    size = len(samples)
    spectrum = np.fft.rfft(samples, n=2 * size)
    freqs = np.fft.rfftfreq(2 * size, 1.0 / RATE)
    gain = np.ones_like(freqs)
    if high is not None:
        gain /= np.sqrt(1.0 + (freqs / high) ** (2 * order))
    if low is not None:
        with np.errstate(divide="ignore"):
            gain /= np.sqrt(1.0 + (low / np.maximum(freqs, 1e-9)) ** (2 * order))
    return np.fft.irfft(spectrum * gain)[:size]


def fade_edges(samples, fade_in, fade_out):
    out = samples.copy()
    rise = int(fade_in * RATE)
    fall = int(fade_out * RATE)
    if rise:
        out[:rise] *= np.linspace(0.0, 1.0, rise)
    if fall:
        out[-fall:] *= np.linspace(1.0, 0.0, fall) ** 2
    return out


def normalise(samples, peak_db=-1.0):
    return samples * (10.0 ** (peak_db / 20.0) / np.max(np.abs(samples)))


def mix_into(target, start, sound):
    """Adds sound at a sample offset; anything past the end is dropped."""
    end = min(len(target), start + len(sound))
    target[start:end] += sound[:end - start]


def varispeed(samples, cents):
    """Plays samples back at a speed that follows a per-output-sample pitch
    curve in cents, like a tape with a hand on the reel; stops where the
    samples run out."""
    speed = 2.0 ** (np.asarray(cents) / 1200.0)
    position = np.concatenate([[0.0], np.cumsum(speed[:-1])])
    position = position[position <= len(samples) - 1]
    return np.interp(position, np.arange(len(samples)), samples)


def trim_quiet_tail(samples, floor_db=-60.0):
    loud = np.nonzero(np.abs(samples) > 10.0 ** (floor_db / 20.0) * np.max(np.abs(samples)))[0]
    return samples[:loud[-1] + 1]


def even_level(samples, window=0.03):
    """Divides out the loudness contour so a designed envelope can replace it."""
    size = int(window * RATE)
    power = np.convolve(samples * samples, np.ones(size) / size, mode="same")
    level = np.sqrt(np.maximum(power, 1e-10))
    return samples / np.maximum(level, 0.05 * np.max(level))


def breakpoint_envelope(count, points):
    """Linear envelope through (seconds, level) points, held past the last."""
    times = np.array([time for time, _ in points]) * RATE
    levels = np.array([level for _, level in points])
    return np.interp(np.arange(count), times, levels)
