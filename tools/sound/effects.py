"""The sound effects. Their notes come from the C major pentatonic scale, which suits both pieces of music."""

from instruments import DRUMS, bell, horn, marimba
from synth import mix, noise, pitch, sweep, tone


def _ping(note, seconds, decay):
    return tone(pitch(note), seconds, ((1, 1, decay), (2, 0.18, decay * 1.6)), attack=0.002, release=seconds / 3)


def _run(instrument, notes, gap, held, start=0, level=1):
    """Layers for notes played `gap` apart; a gap of 0 makes a chord."""
    return [(start + i * gap, level, instrument(pitch(note), held)) for i, note in enumerate(notes.split())]


def hit():
    """A padded thump, over before the next one lands."""
    return mix([(0, 1, sweep(440, 190, 0.08, 38)), (0, 0.4, noise(500, 2200, 0.05, 65))])


def critical():
    """A deeper thump with a ring of metal."""
    ring = [(0.012, 0.45, _ping("A5", 0.12, 24)), (0.012, 0.2, _ping("E6", 0.11, 30))]
    return mix([(0, 1, sweep(380, 130, 0.11, 28)), (0, 0.45, noise(700, 3000, 0.07, 50)), *ring])


def double():
    """Two quick knocks, the second higher."""
    knock = noise(600, 2600, 0.03, 90)
    first = [(0, 1, sweep(620, pitch("E4"), 0.05, 45)), (0, 0.3, knock)]
    return mix([*first, (0.048, 1, sweep(860, pitch("C5"), 0.06, 42)), (0.048, 0.3, knock)])


def kill():
    return mix([(0, 1, sweep(240, pitch("G5"), 0.11, 26)), (0, 0.25, noise(300, 1400, 0.14, 26))])


def meteor():
    """A short rush of air, a boom and falling rubble."""
    rush = [(0, 0.3, noise(500, 2200, 0.16, 0, attack=0.1)), (0, 0.12, sweep(1300, 420, 0.16, 0))]
    boom = [(0.11, 0.9, sweep(190, 55, 0.55, 6)), (0.11, 0.9, noise(90, 750, 0.7, 4.5))]
    rubble = [(0.26 + 0.09 * i, 0.16 - 0.03 * i, noise(400 + 90 * i, 1800, 0.06, 45)) for i in range(4)]
    return mix(rush + boom + rubble)


def button():
    return mix([(0, 1, _ping("E5", 0.06, 55)), (0, 0.4, sweep(520, 330, 0.03, 70))])


def purchase():
    """Coins dropping into a purse."""
    coins = [(0.05 * i, 0.7, _ping(note, 0.12, 28)) for i, note in enumerate(("G5", "D6", "C6"))]
    return mix([*coins, (0.15, 0.8, _ping("G6", 0.28, 13)), (0, 0.15, noise(2500, 5000, 0.12, 25))])


def denied():
    return mix(_run(marimba, "E4 C4", 0.12, 0.03))


def level_up():
    return mix(_run(marimba, "C5 E5 G5 A5", 0.065, 0.05) + _run(bell, "C6 E6", 0.07, 0.25, start=0.26, level=0.8))


def fanfare():
    call = _run(horn, "G4 C5 E5", 0.11, 0.09) + _run(horn, "G5 E5", 0.22, 0.11, start=0.33)
    lift = _run(horn, "C5 D5 A5", 0, 0.2, start=0.66, level=0.55)
    home = _run(horn, "C4 G4 E5 C6", 0, 0.8, start=0.9, level=0.5)
    shimmer = _run(bell, "C6 E6 G6 A6 C7", 0.08, 0.5, start=0.98, level=0.22)
    return mix([*call, *lift, *home, *shimmer, (0.66, 0.6, DRUMS["t"]), (0.9, 0.7, DRUMS["k"])])


# Each effect with its RMS level in dBFS.
EFFECTS = (
    (hit, -21),
    (critical, -19.5),
    (double, -20),
    (kill, -20),
    (meteor, -20.5),
    (button, -21),
    (purchase, -20),
    (denied, -21),
    (level_up, -19),
    (fanfare, -18),
)
