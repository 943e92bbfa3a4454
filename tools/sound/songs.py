"""The two loops, written out.

A bar is a chord and eight quavers of melody, where "-" holds a note and "." rests. Bass and backing patterns pick
notes of the chord by number (0 root, 1 third, 2 fifth, 3 octave; "*" is the whole chord). Drum patterns are in
semiquavers: k kick, s snare, h shaker, t tom. A section's last bar plays the song's fill.
"""

from typing import Callable, NamedTuple

from instruments import bell, flute, horn, marimba, pluck


class Section(NamedTuple):
    bars: tuple
    lead: Callable
    backing: str
    bass: str
    drums: str


class Song(NamedTuple):
    tempo: int
    swing: float  # how late the off-beats fall, in quavers
    backing_instrument: Callable
    fill: str
    sections: tuple


_STROLL = (
    ("C", "E5 - G5 E5 C5 - D5 E5"),
    ("G", "D5 - - B4 G4 - . G4"),
    ("Am", "A4 C5 E5 - A5 - G5 E5"),
    ("Em", "G5 - - - E5 - . ."),
    ("F", "F5 - A5 F5 C5 - D5 F5"),
    ("C", "E5 - G5 - C5 - . E5"),
    ("G", "D5 E5 D5 B4 G4 - B4 D5"),
    ("C", "C5 - - - . . D5 E5"),
)
_HILLTOP = (
    ("F", "A5 - - - - G5 F5 A5"),
    ("G", "G5 - - - D5 - E5 F5"),
    ("Em", "G5 - - E5 B5 - G5 -"),
    ("Am", "A5 - - - E5 - . ."),
    ("Dm", "F5 - - E5 D5 - F5 A5"),
    ("Am", "C6 - - B5 A5 - E5 -"),
    ("F", "F5 - A5 - C6 - A5 -"),
    ("G", "B5 - A5 - G5 - - ."),
)
_WAY_HOME = (
    ("Am", "E5 . E5 A5 . E5 C5 ."),
    ("F", "C5 . C5 F5 . C5 A4 ."),
    ("Dm", "A4 D5 F5 - A5 - F5 -"),
    ("G", "G5 - . D5 B4 G4 B4 D5"),
)

FIELD = Song(
    tempo=126,
    swing=0.16,
    backing_instrument=pluck,
    fill="k.h.s.h.k.s.t.t.",
    sections=(
        Section(_STROLL, marimba, ". * . * . * . *", "0 - . . 2 - . 2", "k.h.s.h.k.h.s.h."),
        Section(_HILLTOP, flute, "0 2 3 2 1 2 3 2", "0 - - 0 2 - 3 2", "k.h.h.k.h.h.s.h."),
        Section(_WAY_HOME, bell, ". . * . . . * .", "0 - - . 2 - - .", "k...h...k.h.h..."),
    ),
)

_CHALLENGE = (
    ("Am", "A4 - . A4 C5 - E5 -"),
    ("Am", "D5 C5 B4 C5 A4 - . E4"),
    ("F", "A4 - . A4 C5 - F5 -"),
    ("G", "D5 C5 B4 C5 D5 - . ."),
    ("Am", "E5 - . E5 A5 - E5 -"),
    ("Dm", "F5 E5 D5 E5 F5 - D5 -"),
)
_FIRST_ENDING = (("F", "C5 - A4 C5 F5 - E5 D5"), ("E", "E5 - - - B4 - G#4 -"))
_SECOND_ENDING = (("E", "E5 - B4 E5 G#5 - E5 B4"), ("Am", "A4 - - - . A4 C5 E5"))
_RALLY = (
    ("F", "F5 - - F5 - - A5 -"),
    ("G", "G5 - - D5 - - G5 F5"),
    ("C", "E5 - - G5 - - E5 D5"),
    ("Am", "C5 - - - E5 - - ."),
    ("Dm", "D5 - - F5 - - A5 -"),
    ("F", "A5 - - G5 F5 - C5 -"),
    ("E", "B4 - E5 - G#5 - B5 -"),
    ("E", "G#5 - E5 - D5 C5 B4 G#4"),
)

BOSS = Song(
    tempo=150,
    swing=0,
    backing_instrument=marimba,
    fill="k.h.s.h.s.sst.tt",
    sections=(
        Section(_CHALLENGE + _FIRST_ENDING, horn, "* . . * . . * .", "0 0 3 0 0 3 0 2", "k.h.s.h.k.k.s.h."),
        Section(_CHALLENGE + _SECOND_ENDING, horn, "3 2 0 3 2 0 1 2", "0 0 3 0 0 3 0 2", "k.hhs.h.k.k.s.hh"),
        Section(_RALLY, flute, "0 1 2 3 2 1 2 3", "0 3 0 3 0 3 2 3", "k.hhs.hhk.hhs.hk"),
    ),
)
