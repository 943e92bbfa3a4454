"""The band. A pitched instrument takes a frequency and how long the note is held."""

from functools import cache

from synth import mix, noise, sweep, tone


@cache
def marimba(frequency, seconds):
    return tone(frequency, seconds + 0.15, ((1, 1, 7), (2, 0.12, 12), (4, 0.2, 35)), release=0.1)


@cache
def bell(frequency, seconds):
    return tone(frequency, seconds + 0.2, ((1, 1, 5), (2, 0.3, 8), (3, 0.1, 14), (5.4, 0.03, 30)), release=0.2)


@cache
def flute(frequency, seconds):
    partials = (1, 1, 1), (2, 0.22, 2), (3, 0.09, 3)
    return tone(frequency, seconds + 0.04, partials, attack=0.025, release=0.09, vibrato=0.005)


@cache
def horn(frequency, seconds):
    partials = (1, 1, 0.9), (2, 0.55, 1.4), (3, 0.34, 2.2), (4, 0.16, 3), (5, 0.08, 4)
    return tone(frequency, seconds + 0.03, partials, attack=0.018, release=0.07, vibrato=0.004)


@cache
def pluck(frequency, seconds):
    return tone(frequency, seconds + 0.08, ((1, 1, 8), (2, 0.45, 13), (3, 0.22, 20), (4, 0.08, 28)), release=0.08)


@cache
def pad(frequency, seconds):
    return tone(frequency, seconds + 0.2, ((1, 1, 0.3), (1.004, 0.4, 0.3), (2, 0.2, 0.5)), attack=0.2, release=0.35)


@cache
def bass(frequency, seconds):
    """Strong in overtones, so that it carries on a phone's speaker."""
    return tone(frequency, seconds, ((1, 1, 2.5), (2, 0.6, 4), (3, 0.3, 6), (4, 0.14, 9)), attack=0.007, release=0.05)


DRUMS = {
    "k": sweep(150, 55, 0.16, 20),
    "s": mix([(0, 0.55, noise(700, 3200, 0.13, 28)), (0, 0.35, sweep(260, 180, 0.08, 35))]),
    "h": mix([(0, 0.2, noise(3500, 6000, 0.05, 60, attack=0.005))]),
    "t": mix([(0, 0.7, sweep(230, 130, 0.18, 16))]),
}
