"""Sample buffers and the command-line tools that read and write them."""
import subprocess
import wave

import numpy as np

RATE = 44100
# Every length is a whole number of 10 ms blocks, so durations.txt stays exact.
BLOCK = RATE // 100


def seconds(count):
    return int(round(count * RATE))


def to_blocks(samples):
    """Pads with silence up to the next 10 ms boundary."""
    extra = -len(samples) % BLOCK
    return np.concatenate([samples, np.zeros(extra)])


def write_wav(path, samples):
    pcm = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def _sox_to_floats(source_args, effects, data):
    raw = subprocess.run(
        ["sox", "-R", *source_args, "-t", "f32", "-r", str(RATE), "-c", "1", "-", *effects],
        input=data, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64)


def sox_filter(samples, effects):
    """Runs samples through a sox effects chain. sox clips at full scale
    inside its effects, so the input is brought down to leave headroom."""
    quiet = 0.25 * samples / np.max(np.abs(samples))
    return _sox_to_floats(["-t", "f32", "-r", str(RATE), "-c", "1", "-"], effects,
                          quiet.astype("<f4").tobytes())


def speak_flat(text, voice, pitch, words_per_minute):
    """The speech synthesiser's rendering of text on one steady pitch, as
    samples at RATE; the melody is left to the caller."""
    markup = f'<speak><prosody range="0">{text}</prosody></speak>'
    speech = subprocess.run(
        ["espeak-ng", "-m", "-v", voice, "-p", str(pitch), "-s", str(words_per_minute), "--stdout", markup],
        stdout=subprocess.PIPE, check=True).stdout
    return _sox_to_floats(["-t", "wav", "-"], [], speech)


def encode_mp3(wav_path, mp3_path, kbps):
    # Constant bit rate keeps seeking to a start position exact; the LAME tag
    # records encoder delay and padding so gapless decoders return the exact
    # sample count.
    subprocess.run(
        ["lame", "--quiet", "--cbr", "-b", str(kbps), "-m", "m", "-q", "2",
         "--noreplaygain", str(wav_path), str(mp3_path)],
        check=True)
