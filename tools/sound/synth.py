"""Tones, noise, mixing and the WAV writer. A sound is a list of samples; times are in seconds."""

import math
import random
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 22050
CEILING_DB = -3.5


def pitch(note):
    """The frequency of a note written like C4, F#5 or Bb3."""
    semitone = "C D EF G A B".index(note[0]) + note[1:].count("#") - note[1:].count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def faded(sound, attack, release):
    """The sound rising from silence and returning to it."""
    last = len(sound) - 1
    ramps = (min(1, i / (attack * RATE), (last - i) / (release * RATE)) for i in range(len(sound)))
    return [sample * ramp * ramp * (3 - 2 * ramp) for sample, ramp in zip(sound, ramps)]


def tone(frequency, seconds, partials, attack=0.004, release=0.04, vibrato=0):
    """A sum of sines. A partial is (multiple of the frequency, level, decay per second)."""
    audible = [partial for partial in partials if partial[0] * frequency < RATE * 0.4]
    sound = []
    for i in range(round(seconds * RATE)):
        t = i / RATE
        wobble = vibrato * min(1, t / 0.3) * math.sin(math.tau * 5 * t) / 5
        phase = frequency * (math.tau * t + wobble)
        sound.append(sum(level * math.exp(-decay * t) * math.sin(phase * ratio) for ratio, level, decay in audible))
    return faded(sound, attack, release)


def sweep(start, end, seconds, decay):
    """A sine that slides from one frequency to another, quickly at first: a thump or a pop."""
    sound, phase = [], 0
    for i in range(round(seconds * RATE)):
        t = i / RATE
        phase += math.tau * (end + (start - end) * math.exp(-5 * t / seconds)) / RATE
        sound.append(math.sin(phase) * math.exp(-decay * t))
    return faded(sound, 0.002, seconds / 4)


def low_pass(sound, cutoff):
    ease, level, smooth = 1 - math.exp(-math.tau * cutoff / RATE), 0, []
    for sample in sound:
        level += ease * (sample - level)
        smooth.append(level)
    return smooth


def noise(low, high, seconds, decay, attack=0.002):
    """Dying noise between two frequencies, peaking at 1."""
    dice = random.Random(low + high)
    band = low_pass(low_pass([dice.uniform(-1, 1) for _ in range(round(seconds * RATE))], high), high)
    band = [(a - b) * math.exp(-decay * i / RATE) for i, (a, b) in enumerate(zip(band, low_pass(band, low)))]
    peak = max(map(abs, band))
    return faded([sample / peak for sample in band], attack, seconds / 4)


def mix(layers, loop=None):
    """Adds up (start, level, sound) layers. In a loop of `loop` seconds, what rings past the end wraps round."""
    placed = [(round(start * RATE), level, sound) for start, level, sound in layers]
    length = round(loop * RATE) if loop else max(start + len(sound) for start, _, sound in placed)
    total = [0.0] * length
    for start, level, sound in placed:
        for i, sample in enumerate(sound, start):
            total[i % length] += level * sample
    return total


def _centred(sound):
    """Removes any DC offset, with a correction that is nil at both ends."""
    last = len(sound) - 1
    arch = [math.sin(math.pi * i / last) for i in range(len(sound))]
    offset = sum(sound) / sum(arch)
    return [sample - offset * weight for sample, weight in zip(sound, arch)]


def save(name, sound, rms_db):
    """Writes assets/sounds/NAME.wav at the given loudness, refusing one that peaks above the ceiling."""
    sound = _centred(sound)
    gain = 10 ** (rms_db / 20) / math.sqrt(sum(sample * sample for sample in sound) / len(sound))
    peak_db = 20 * math.log10(gain * max(map(abs, sound)))
    if peak_db > CEILING_DB:
        raise ValueError(f"{name} would peak at {peak_db:.1f} dBFS")
    SOUNDS.mkdir(parents=True, exist_ok=True)
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * gain * 32767) for sample in sound)))
