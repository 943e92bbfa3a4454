"""Plays a written song into a seamless loop."""

from instruments import DRUMS, bass, pad
from synth import mix, pitch

QUAVERS = 8  # to a bar
ECHOES = ((0, 1), (1.5, 0.16), (3, 0.07))  # of the melody: quavers late, level


def _notes(pattern):
    """The (quaver, symbol, quavers held) of each note in a bar."""
    notes = []
    for quaver, symbol in enumerate(pattern.split()):
        if symbol == "-":
            notes[-1][2] += 1
        elif symbol != ".":
            notes.append([quaver, symbol, 1])
    return notes


def _chord(name, lowest):
    """Root, third, fifth and octave, with the root within the octave that starts at the note `lowest`."""
    root = pitch(name.removesuffix("m") + "0")
    while root < pitch(lowest) * 0.99:
        root *= 2
    return [root * 2 ** (semitones / 12) for semitones in (0, 3 if name.endswith("m") else 4, 7, 12)]


def _bar(song, section, chord, melody, drums):
    """Yields the (quaver, level, sound) of everything played in one bar."""
    quaver = 30 / song.tempo
    low, middle = _chord(chord, "E2"), _chord(chord, "E3")
    for at, note, held in _notes(melody):
        for delay, level in ECHOES:
            yield at + delay, level * 0.8, section.lead(pitch(note), held * quaver)
    for at, pick, held in _notes(section.bass):
        yield at, 0.5, bass(low[int(pick)], held * quaver)
    for at, pick, held in _notes(section.backing):
        for frequency in middle[1:] if pick == "*" else [middle[int(pick)]]:
            yield at, 0.18 if pick == "*" else 0.28, song.backing_instrument(frequency, held * quaver)
    for frequency in middle[:3]:
        yield 0, 0.07, pad(frequency, QUAVERS * quaver)
    for semiquaver, drum in enumerate(drums):
        if drum != ".":
            yield semiquaver / 2, 0.6, DRUMS[drum]


def loop(song):
    quaver = 30 / song.tempo
    layers, start = [], 0
    for section in song.sections:
        for number, (chord, melody) in enumerate(section.bars, 1):
            drums = song.fill if number == len(section.bars) else section.drums
            for at, level, sound in _bar(song, section, chord, melody, drums):
                late = song.swing if at % 2 == 1 else 0
                layers.append(((start + at + late) * quaver, level, sound))
            start += QUAVERS
    return mix(layers, loop=start * quaver)
