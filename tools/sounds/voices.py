"""The runner's four cries: speech-synthesiser output reshaped into a small,
bright cartoon voice (pitch contours, vibrato, loudness envelopes, a touch
of chorus and room)."""
import numpy as np

from audio import RATE, sox_filter, speak_flat
from synth import (breakpoint_envelope, even_level, fade_edges, normalise, trim_quiet_tail,
                   varispeed, vibrato_cents)

# A child-sized voice: high pitch and formants raised by half.
VOICE = "en-us+zac"
TRIM_SILENCE = ["silence", "1", "0.005", "-50d", "reverse", "silence", "1", "0.005", "-50d", "reverse"]
# The synthesiser has nothing above 11 kHz; what is up there after the
# stretching and varispeed is their residue.
CLEAN = ["sinc", "-9500"]
CHORUS = ["chorus", "0.8", "0.85", "22", "0.3", "0.35", "1.8", "-s"]


def room(reverberance, tail):
    return ["pad", "0", str(tail), "reverb", str(reverberance), "50", "40"]


def contour(count, points, vibrato=(0.0, 0.0, 0.0)):
    """Pitch curve in cents through (seconds, cents) points, plus a vibrato
    given as (rate in Hz, depth in cents, onset in seconds)."""
    rate_hz, depth, onset = vibrato
    return breakpoint_envelope(count, points) + vibrato_cents(count, rate_hz, depth, onset)


def spoken(text, pitch, words_per_minute):
    """The synthesiser's monotone take with its silences cut and its hard
    edges softened (it stops dead at the end)."""
    speech = sox_filter(speak_flat(text, VOICE, pitch, words_per_minute), TRIM_SILENCE)
    return fade_edges(speech, 0.01, 0.05)


def inflected(speech, points, vibrato=(0.0, 0.0, 0.0)):
    # Room for the slowest playback the curve asks for.
    count = 2 * len(speech)
    return varispeed(speech, contour(count, points, vibrato))


def sustained(vowel, seconds, points, vibrato, envelope):
    """Draws a short vowel out so that, sung along the pitch points, it lasts
    the given seconds, then gives it a new loudness contour."""
    count = int(seconds * RATE)
    cents = contour(count, points, vibrato)
    needed = np.sum(2.0 ** (cents / 1200.0)) / RATE + 0.05
    factor = len(vowel) / RATE / needed
    long_vowel = sox_filter(even_level(vowel), ["tempo", "-s", f"{factor:.4f}"])
    sung = varispeed(long_vowel, cents)
    return sung * breakpoint_envelope(len(sung), envelope)


def finished(samples, fade_out):
    return normalise(fade_edges(trim_quiet_tail(samples), 0.004, fade_out), peak_db=-1.0)


def render_hey():
    """Short and bright: a quick upward flick into the vowel, a little drop at its end."""
    voice = inflected(spoken("hey!", 55, 150), [(0.0, -100.0), (0.06, 250.0), (0.2, 200.0), (0.35, -150.0)])
    return finished(sox_filter(voice, [*CLEAN, *CHORUS, *room(18, 0.2)]), 0.08)


def render_ueia():
    """Joyful 'oo-ay-ah' stepping up and ending high, about a sixth above its start."""
    voice = inflected(spoken("woo-eh-yah", 40, 170),
                      [(0.0, 0.0), (0.12, 50.0), (0.22, 400.0), (0.35, 500.0), (0.45, 800.0), (0.65, 950.0)],
                      vibrato=(6.5, 30.0, 0.45))
    return finished(sox_filter(voice, [*CLEAN, *CHORUS, *room(22, 0.25)]), 0.1)


def render_aaaahhh():
    """Rises to a scream through the lead-in that the game skips (950 ms),
    then falls away for over two seconds as the runner leaves the screen."""
    cry = sustained(spoken("ah", 80, 80), 3.3,
                    [(0.0, 0.0), (0.9, 300.0), (1.05, 300.0), (3.3, -1100.0)], (6.0, 35.0, 1.0),
                    [(0.0, 0.0), (0.12, 0.8), (0.9, 1.0), (2.4, 0.9), (3.3, 0.0)])
    return finished(sox_filter(cry, [*CLEAN, *CHORUS, *room(45, 0.5)]), 0.3)


def render_noooo():
    """A long despairing 'noooo' that quavers and sinks."""
    moan = sustained(spoken("noo", 35, 90), 1.5,
                     [(0.0, 0.0), (0.25, 120.0), (0.4, 120.0), (1.5, -700.0)], (5.0, 40.0, 0.25),
                     [(0.0, 0.0), (0.05, 1.0), (0.9, 0.9), (1.5, 0.0)])
    return finished(sox_filter(moan, [*CLEAN, *CHORUS, *room(35, 0.4)]), 0.25)
