#!/usr/bin/env python3
"""Synthesises assets/sounds anew: 16-bit mono WAVs at 22,050 Hz."""

from effects import EFFECTS
from music import loop
from songs import BOSS, FIELD
from synth import save

MUSIC_RMS_DB = -28  # at least 6 dB under the quietest effect

if __name__ == "__main__":
    for effect, rms_db in EFFECTS:
        save(effect.__name__, effect(), rms_db)
    save("music_field", loop(FIELD), MUSIC_RMS_DB)
    save("music_boss", loop(BOSS), MUSIC_RMS_DB)
