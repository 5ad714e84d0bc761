"""Small composition kit for the pentatonic themes and jingles.

Pitches are written as scale indices: index 0 is the song's root note, each
step moves one note along its five-note scale, +5 is an octave. A chord is a
list of indices. The Song collects notes per part and writes a MIDI file that
fluidsynth renders with the General MIDI sound font.
"""
import random

import midi

DRUM_CH = 9

# General MIDI programs (0-based) used by the themes
SHAKUHACHI, FLUTE, PAN_FLUTE, PICCOLO, OCARINA = 77, 73, 75, 72, 79
KOTO, SHAMISEN, HARP, NYLON, PIZZ, KALIMBA, MARIMBA = 107, 106, 46, 24, 45, 108, 12
TAIKO, MELODIC_TOM, WOODBLOCK, TIMPANI = 116, 117, 115, 47
STRINGS, SLOW_STRINGS, TREMOLO, CELLO, CONTRABASS = 48, 49, 44, 42, 43
WARM_PAD, NEWAGE_PAD, CHOIR_PAD, HALO_PAD, SWEEP_PAD, BOWED_PAD = 89, 88, 91, 94, 95, 92
CHOIR, OOHS = 52, 53
TROMBONE, TUBA, HORN, BRASS, TRUMPET = 57, 58, 60, 61, 56
AC_BASS, FINGER_BASS = 32, 33
TUBULAR, GLOCK, CELESTA = 14, 9, 8
KIT_STANDARD, KIT_ORCHESTRA = 0, 48

# General MIDI drum keys
KICK, KICK2, SIDESTICK, SNARE, CLAP = 35, 36, 37, 38, 39
TOM_LO, TOM_FLOOR, TOM_MID, TOM_HI = 41, 43, 45, 48
HH_CLOSED, HH_PEDAL, HH_OPEN, CRASH, RIDE, CHINA, SPLASH = 42, 44, 46, 49, 51, 52, 55
TAMB, COWBELL, BONGO_HI, BONGO_LO, CONGA_MUTE, CONGA_HI, CONGA_LO = 54, 56, 60, 61, 62, 63, 64
TIMBALE_HI, TIMBALE_LO, CABASA, MARACAS = 65, 66, 69, 70
CLAVES, WOOD_HI, WOOD_LO, TRIANGLE_MUTE, TRIANGLE, SHAKER, BELLTREE = 75, 76, 77, 80, 81, 82, 84

SCALES = {
    "major_penta": [0, 2, 4, 7, 9],
    "minor_penta": [0, 3, 5, 7, 10],
    "yo": [0, 2, 5, 7, 9],
    "in": [0, 1, 5, 7, 8],
}


class Part:
    def __init__(self, name, ch, program, bank=0):
        self.name, self.ch = name, ch
        self.track = midi.Track(name)
        self.track.program(0, ch, program, bank)


class Song:
    def __init__(self, name, bpm, bars, root, scale, seed, beats_per_bar=4):
        self.name, self.bpm, self.bars, self.bpb = name, bpm, bars, beats_per_bar
        self.root = root
        self.scale = SCALES[scale] if isinstance(scale, str) else scale
        self.r = random.Random(seed)
        self.conductor = midi.Track("tempo")
        self.conductor.tempo(0, bpm)
        self.parts = {}
        self.chords = [[0, 2, 3]]
        self._free = [c for c in range(16) if c != DRUM_CH]

    # ---------------------------------------------------------------- set-up

    @property
    def beats(self):
        return self.bars * self.bpb

    @property
    def seconds(self):
        return self.beats * 60.0 / self.bpm

    def part(self, name, program, vol=100, pan=64, reverb=50, chorus=0, drums=False):
        ch = DRUM_CH if drums else self._free.pop(0)
        p = Part(name, ch, program, 128 if drums else 0)
        t = p.track
        for num, val in ((7, vol), (10, pan), (91, reverb), (93, chorus), (11, 127), (1, 0), (64, 0)):
            t.cc(0, ch, num, val)
        t.bend(0, ch, 0)
        self.parts[name] = p
        return p

    def pitch(self, idx, octave=0):
        n = len(self.scale)
        return self.root + 12 * (idx // n + octave) + self.scale[idx % n]

    def chord_at(self, beat):
        bar = int(beat // self.bpb)
        return self.chords[bar % len(self.chords)]

    # ------------------------------------------------------------- playing

    def play(self, part, beat, dur, pitch, vel, legato=0.92, human=True):
        p = self.parts[part]
        if human:
            beat = max(0.0, beat + self.r.uniform(-0.012, 0.012)) if beat > 0 else beat
            vel = vel + self.r.randint(-6, 6)
        end = min(beat + dur * legato, self.beats - 0.01)
        if end > beat:
            p.track.note(beat, end - beat, p.ch, pitch, vel)

    def idx_note(self, part, beat, dur, idx, vel, octave=0, **kw):
        self.play(part, beat, dur, self.pitch(idx, octave), vel, **kw)

    def swell(self, part, beat, dur, start, peak, end=None, steps=8, cc=11):
        """Expression ramp up to peak at the middle and back to end."""
        p = self.parts[part]
        end = start if end is None else end
        for k in range(steps + 1):
            t = k / steps
            v = start + (peak - start) * (t * 2) if t <= 0.5 else peak + (end - peak) * (t * 2 - 1)
            p.track.cc(beat + dur * t, p.ch, cc, v)

    def scoop(self, part, beat, depth=-2048, length=0.12, steps=5):
        """Bend up into a note, the way a bamboo flute player leans on it."""
        p = self.parts[part]
        for k in range(steps + 1):
            p.track.bend(beat + length * k / steps, p.ch, depth * (1 - k / steps))

    def vibrato(self, part, beat, dur, depth=45):
        p = self.parts[part]
        p.track.cc(beat, p.ch, 1, 0)
        for k in range(1, 5):
            p.track.cc(beat + dur * (0.35 + 0.15 * k), p.ch, 1, depth * k / 4)
        p.track.cc(beat + dur * 0.98, p.ch, 1, 0)

    # ------------------------------------------------------------ patterns

    def chord_tones(self, chord, lo, hi):
        """All indices in [lo, hi] whose scale degree belongs to the chord."""
        n = len(self.scale)
        degs = {c % n for c in chord}
        return [i for i in range(lo, hi + 1) if i % n in degs]

    def pad(self, part, bar0, nbars, vel, octave=0, spread=0, legato=0.99):
        """Hold each chord, merging repeated bars; spread adds the octave."""
        bar = bar0
        while bar < bar0 + nbars:
            ch = self.chords[bar % len(self.chords)]
            length = 1
            while bar + length < bar0 + nbars and self.chords[(bar + length) % len(self.chords)] == ch:
                length += 1
            beat, dur = bar * self.bpb, length * self.bpb
            notes = list(ch) + ([ch[0] + 5 * spread] if spread else [])
            for i in notes:
                self.idx_note(part, beat, dur, i, vel, octave, legato=legato, human=False)
            bar += length

    def arpeggio(self, part, bar0, nbars, pattern, step, vel, octave=0, accent=12, legato=1.6):
        """Broken chords: pattern indexes the chord tones (two octaves)."""
        per_bar = int(round(self.bpb / step))
        for bar in range(bar0, bar0 + nbars):
            ch = sorted(self.chords[bar % len(self.chords)])
            tones = ch + [c + 5 for c in ch] + [c + 10 for c in ch]
            for k in range(per_bar):
                sym = pattern[(bar * per_bar + k) % len(pattern)]
                if sym is None:
                    continue
                beat = bar * self.bpb + k * step
                v = vel + (accent if k == 0 else 0)
                self.idx_note(part, beat, step, tones[sym], v, octave, legato=legato)

    def bass(self, part, bar0, nbars, rhythm, vel, octave=-1):
        """rhythm: (beat in bar, length, which) with which 'r' root, '5' the
        chord's upper tone, 'o' the octave, 'a' an approach note to the next bar."""
        for bar in range(bar0, bar0 + nbars):
            ch = self.chords[bar % len(self.chords)]
            nxt = self.chords[(bar + 1) % len(self.chords)]
            for b, ln, which in rhythm:
                idx = {"r": ch[0], "5": ch[-1], "o": ch[0] + 5, "a": nxt[0] - 1}[which]
                if which == "5" and idx - ch[0] > 4:
                    idx -= 5
                self.idx_note(part, bar * self.bpb + b, ln, idx, vel + (8 if b == 0 else 0), octave, legato=0.9)

    def drums(self, part, bar0, nbars, pattern, vel=90, steps=16, fill=None, swing=0.0):
        """pattern: {key: "x..o"...} per bar; X accent, x hit, o ghost, . rest."""
        step = self.bpb / steps
        levels = {"X": 1.2, "x": 1.0, "o": 0.55, "-": 0.35}
        for bar in range(bar0, bar0 + nbars):
            pat = fill if (fill and bar == bar0 + nbars - 1) else pattern
            for key, s in pat.items():
                for k, c in enumerate(s):
                    if c in levels:
                        beat = bar * self.bpb + k * step + (swing * step if k % 2 else 0.0)
                        self.play(part, beat, step, key, vel * levels[c], legato=1.0)

    # ------------------------------------------------------------- melodies

    def phrase(self, rhythm, start_beat, start_idx, lo, hi, end_degs=None, lift=0.0):
        """A melodic line over the chords: chord tones on strong beats, mostly
        steps in between, a held chord tone (or one of end_degs) at the end.
        rhythm: note lengths in beats, negative for rests."""
        r = self.r
        n = len(self.scale)
        notes, t, idx = [], 0.0, start_idx
        last_k = max(k for k, d in enumerate(rhythm) if d > 0)
        total = sum(abs(d) for d in rhythm)
        direction = 1 if r.random() < 0.5 else -1
        for k, d in enumerate(rhythm):
            if d < 0:
                t += -d
                continue
            beat = start_beat + t
            chord = self.chord_at(beat)
            strong = abs((t % 2.0)) < 1e-6 or d >= 1.5
            if k == last_k and end_degs is not None:
                cands = [i for i in range(lo, hi + 1) if i % n in end_degs]
            elif strong or k == last_k:
                cands = self.chord_tones(chord, lo, hi)
            else:
                cands = list(range(lo, hi + 1))
            arch = lift * (1.0 - abs(2.0 * t / total - 1.0))  # rise toward the middle
            weights = []
            for c in cands:
                step = c - idx
                w = {0: 0.35, 1: 3.0, 2: 2.0, 3: 0.8, 4: 0.4}.get(abs(step), 0.08)
                if step * direction > 0:
                    w *= 1.6
                if (c - start_idx) < arch * 3:
                    w *= 1.0 + 0.4 * (arch if step > 0 else 0)
                weights.append(w)
            new = r.choices(cands, weights)[0]
            if new != idx:
                direction = 1 if new > idx else -1
            if r.random() < 0.15:
                direction = -direction
            idx = new
            notes.append((t, d, idx))
            t += d
        return notes

    def vary(self, notes, amount=0.3, end_degs=None, lo=-20, hi=30):
        """Same rhythm, some inner notes nudged a step, optionally a new ending."""
        out = []
        n = len(self.scale)
        for k, (t, d, i) in enumerate(notes):
            if 0 < k < len(notes) - 1 and self.r.random() < amount:
                i = max(lo, min(hi, i + self.r.choice([-1, 1])))
            out.append((t, d, i))
        if end_degs is not None and out:
            t, d, i = out[-1]
            best = min((c for c in range(i - 4, i + 5) if c % n in end_degs), key=lambda c: abs(c - i))
            out[-1] = (t, d, best)
        return out

    def sing(self, part, start_beat, notes, vel, octave=0, style=None, legato=0.95):
        """Play a phrase; style 'flute' adds scoops and vibrato on long notes,
        'pluck' accents the first note of each beat."""
        for t, d, i in notes:
            beat = start_beat + t
            v = vel
            if style == "pluck" and abs(t % 1.0) < 1e-6:
                v += 8
            if style == "flute":
                if d >= 1.0 and self.r.random() < 0.5:
                    self.scoop(part, beat)
                if d >= 1.5:
                    self.vibrato(part, beat, d)
                    self.swell(part, beat, d, 100, 127, 95)
            self.idx_note(part, beat, d, i, v, octave, legato=legato)

    # -------------------------------------------------------------- output

    def write(self, path, tail_beats):
        end = self.beats + tail_beats
        tracks = [self.conductor] + [p.track for p in self.parts.values()]
        midi.write(path, tracks, end_beat=end)


RHYTHMS = [
    [1, 0.5, 0.5, 2, 1, 1, 2],
    [0.5, 0.5, 1, 1, 1, 3, -1],
    [1.5, 0.5, 1, 1, 2, 2],
    [2, 1, 1, 1.5, 0.5, 2],
    [0.5, 0.5, 0.5, 0.5, 1, 1, 4],
    [3, 1, 1, 1, 2],
    [1, 1, 0.5, 0.5, 1, 3, -1],
    [-1, 0.5, 0.5, 1, 1, 1, 1, 2],
    [1.5, 1.5, 1, 2, 2],
    [0.5, 1, 0.5, 1, 1, 4],
]

SLOW_RHYTHMS = [
    [3, 1, 4],
    [2, 2, 3, 1],
    [4, 2, 2],
    [1.5, 0.5, 2, 4],
    [2, 1, 1, 4],
    [6, 2],
]
