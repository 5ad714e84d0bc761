"""Minimal standard MIDI file writer (format 1)."""
import struct

PPQ = 480


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name=""):
        self.events = []  # (tick, order, bytes)
        if name:
            self.meta(0, 0x03, name.encode("ascii"))

    def _add(self, beat, data, order=1):
        self.events.append((max(0, int(round(beat * PPQ))), order, bytes(data)))

    def meta(self, beat, kind, data):
        self._add(beat, bytes([0xFF, kind]) + _vlq(len(data)) + data, 0)

    def tempo(self, beat, bpm):
        self.meta(beat, 0x51, struct.pack(">I", int(round(60_000_000 / bpm)))[1:])

    def program(self, beat, ch, prog, bank=0):
        self._add(beat, [0xB0 | ch, 0, bank], 0)
        self._add(beat, [0xC0 | ch, prog], 0)

    def cc(self, beat, ch, num, val):
        self._add(beat, [0xB0 | ch, num, max(0, min(127, int(val)))], 0)

    def bend(self, beat, ch, value):
        v = max(0, min(16383, int(value) + 8192))
        self._add(beat, [0xE0 | ch, v & 0x7F, v >> 7], 0)

    def note(self, beat, dur, ch, pitch, vel):
        if not 0 <= pitch <= 127:
            return
        self._add(beat, [0x90 | ch, pitch, max(1, min(127, int(vel)))], 2)
        # note-offs sort before note-ons at the same tick, so repeated notes retrigger
        self._add(beat + dur, [0x80 | ch, pitch, 0], 1)

    def encode(self, end_beat=None):
        evs = sorted(self.events, key=lambda e: (e[0], e[1]))
        out = bytearray()
        last = 0
        for tick, _, data in evs:
            out += _vlq(tick - last) + data
            last = tick
        end = max(last, int(round(end_beat * PPQ)) if end_beat is not None else last)
        out += _vlq(end - last) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def write(path, tracks, end_beat=None):
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ))
        for t in tracks:
            f.write(t.encode(end_beat))
