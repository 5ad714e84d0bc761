"""The themes and jingles. Every theme is a loop: its last bar leads back to
the first, and the renderer folds the ringing tail past the loop point back
over the start so the seam is inaudible."""
from compose import *  # noqa: F401,F403  (instrument and drum names)
from compose import RHYTHMS, SLOW_RHYTHMS, Song
from registry import register


def theme(name, use, loop=True, kind="music", wind=0.0):
    def deco(fn):
        register(name, kind, use, loop, compose=fn, wind=wind)
        return fn
    return deco


def melody_section(s, part, bar0, nbars, lo, hi, vel, octave=0, style="flute", motif=None,
                   rhythms=RHYTHMS, bars_per_phrase=2, home=(0,), lift=0.6):
    """A A' B A'' over nbars (in phrases of bars_per_phrase), ending home.
    Returns the first phrase so later sections can bring it back."""
    r = s.r
    plen = bars_per_phrase * s.bpb
    count = nbars // bars_per_phrase
    a = motif or s.phrase(r.choice(rhythms), bar0 * s.bpb, (lo + hi) // 2, lo, hi, lift=lift)
    phrases = []
    for k in range(count):
        start = bar0 * s.bpb + k * plen
        if k == 0:
            ph = a
        elif k == count - 1:
            ph = s.vary(a, 0.35, end_degs=set(home), lo=lo, hi=hi)
        elif k % 2 == 1:
            ph = s.vary(a, 0.4, lo=lo, hi=hi)
        else:
            ph = s.phrase(r.choice(rhythms), start, a[-1][2] + 2, lo + 1, hi + 1, lift=lift)
        s.sing(part, start, ph, vel, octave, style)
        phrases.append(ph)
    return a


# ================================================================ worlds

@theme("music_bamboo", "Level theme (MainEventsLog.themeMusicClip), bamboo grove (Truc levels): flute and plucked strings")
def bamboo():
    s = Song("bamboo", 100, 32, 62, "major_penta", 11)  # D major pentatonic
    D, Bm, E, A = [0, 2, 3], [4, 5, 7], [1, 3, 5], [3, 5, 6]
    s.chords = [D, D, Bm, Bm, E, A, D, A]
    s.part("flute", FLUTE, 92, 70, 60)
    s.part("shaku", SHAKUHACHI, 96, 58, 70)
    s.part("koto", KOTO, 88, 44, 45)
    s.part("shamisen", SHAMISEN, 70, 88, 40)
    s.part("bass", PIZZ, 92, 64, 35)
    s.part("strings", SLOW_STRINGS, 62, 64, 80)
    s.part("perc", KIT_STANDARD, 80, 64, 30, drums=True)
    s.part("taiko", TAIKO, 90, 60, 50)
    groove = {WOOD_HI: "x...o...x.o.o...", SHAKER: "-x-x-x-x-x-x-x-x", WOOD_LO: "......x.......x."}
    light = {SHAKER: "-.-x-.-x-.-x-.-x", WOOD_HI: "x.......x......."}
    fill = {WOOD_HI: "x.o.x.o.x.x.xxxx", SHAKER: "-x-x-x-x-x-x-x-x", WOOD_LO: "..........x.x.x."}
    arp = [0, 2, 4, 3, 1, 2, 3, 5]
    bass = [(0, 1.5, "r"), (1.5, 0.5, "5"), (2, 1.5, "r"), (3.5, 0.5, "a")]
    # A: flute over koto
    s.arpeggio("koto", 0, 32, arp, 0.5, 66, -1)
    s.bass("bass", 0, 32, bass, 82)
    s.drums("perc", 0, 8, light, 80)
    a = melody_section(s, "flute", 0, 8, 5, 11, 96)
    # B: shakuhachi answers, shamisen and strings join
    s.drums("perc", 8, 8, groove, 82, fill=fill)
    s.arpeggio("shamisen", 8, 8, [None, 3, None, 4, None, 3, None, 5], 0.5, 70)
    s.pad("strings", 8, 8, 56, 0)
    melody_section(s, "shaku", 8, 8, 1, 9, 98)
    for bar in (8, 12):
        s.play("taiko", bar * 4, 1, 43, 100)
    # C: koto takes the tune, the flute holds long notes above
    s.drums("perc", 16, 8, light, 70)
    s.pad("strings", 16, 8, 60, 0)
    melody_section(s, "koto", 16, 8, 3, 10, 90, 0, "pluck")
    melody_section(s, "flute", 16, 8, 7, 11, 74, rhythms=SLOW_RHYTHMS)
    # A again, fuller, leading back to the start
    s.drums("perc", 24, 8, groove, 88, fill=fill)
    s.arpeggio("shamisen", 24, 8, [None, 3, None, 4, None, 3, None, 5], 0.5, 74)
    melody_section(s, "flute", 24, 8, 5, 11, 100, motif=a)
    melody_section(s, "shaku", 24, 8, -2, 6, 70, rhythms=SLOW_RHYTHMS)
    for bar in (24, 28, 31):
        s.play("taiko", bar * 4, 1, 43, 105)
    return s


@theme("music_forest", "Level theme (MainEventsLog.themeMusicClip), forest (Rung levels): hand drums and low pads")
def forest():
    s = Song("forest", 92, 32, 52, "minor_penta", 23)  # E minor pentatonic
    Em, G, Dsus, Asus, GB = [0, 1, 3], [1, 3, 4], [4, 6, 7], [2, 4, 5], [3, 4, 6]
    s.chords = [Em, Em, G, Dsus, Em, Em, Asus, GB]
    s.part("pad", WARM_PAD, 84, 64, 70, 40)
    s.part("halo", HALO_PAD, 58, 64, 90, 60)
    s.part("bass", AC_BASS, 96, 64, 25)
    s.part("marimba", MARIMBA, 70, 40, 50)
    s.part("kalimba", KALIMBA, 96, 80, 60)
    s.part("panflute", PAN_FLUTE, 86, 56, 75)
    s.part("drums", KIT_STANDARD, 100, 64, 30, drums=True)
    s.part("taiko", TAIKO, 80, 64, 45)
    groove = {CONGA_LO: "x.....x...x.....", CONGA_HI: "..x.o...o.x.o..o", BONGO_HI: "....x.......x...",
              SHAKER: "-x-o-x-o-x-o-x-o", KICK: "x.......x......."}
    deep = {TOM_LO: "x.......x.....x.", CONGA_LO: "..x.....x.....x.", SHAKER: "-.-o-.-o-.-o-.-o"}
    fill = {CONGA_LO: "x.....x...x.x.x.", CONGA_HI: "..x.o...o.xxo.xx", TOM_LO: "............x.x.",
            SHAKER: "-x-o-x-o-x-o-x-o", KICK: "x.......x......."}
    bass = [(0, 0.75, "r"), (0.75, 0.75, "r"), (2.5, 0.5, "5"), (3, 1, "r")]
    ost = [0, None, 2, 1, None, 2, 3, None]
    s.pad("pad", 0, 32, 70, -1)
    s.bass("bass", 0, 32, bass, 88, octave=-1)
    s.drums("drums", 0, 8, deep, 90)
    s.arpeggio("marimba", 0, 16, ost, 0.5, 62, 1)
    # the kalimba tune over the groove
    s.drums("drums", 8, 8, groove, 92, fill=fill)
    a = melody_section(s, "kalimba", 8, 8, 5, 13, 92, 0, "pluck")
    s.pad("halo", 8, 8, 56, 0)
    # breakdown: pan flute over toms and pads
    s.drums("drums", 16, 8, deep, 84)
    melody_section(s, "panflute", 16, 8, 3, 11, 92, rhythms=SLOW_RHYTHMS)
    s.pad("halo", 16, 8, 62, 0)
    for bar in range(16, 24, 2):
        s.play("taiko", bar * 4, 2, 40, 92)
    # everything, kalimba and pan flute in turn
    s.drums("drums", 24, 8, groove, 96, fill=fill)
    s.arpeggio("marimba", 24, 8, ost, 0.5, 66, 1)
    melody_section(s, "kalimba", 24, 8, 5, 13, 94, 0, "pluck", motif=a)
    melody_section(s, "panflute", 24, 8, 8, 14, 70, rhythms=SLOW_RHYTHMS)
    return s


@theme("music_mountain", "Level theme (MainEventsLog.themeMusicClip), mountain (Nui levels): taiko, bamboo flute and wind", wind=0.07)
def mountain():
    s = Song("mountain", 84, 28, 57, "yo", 37)  # A yo scale: A B D E F#
    A5, D, Bm, Es = [0, 3, 5], [2, 4, 5], [1, 2, 4], [3, 5, 6]
    s.chords = [A5, A5, D, Bm, A5, Es, D, Es]
    s.part("shaku", SHAKUHACHI, 104, 64, 80)
    s.part("koto", KOTO, 84, 40, 50)
    s.part("drone", STRINGS, 70, 70, 80)
    s.part("horn", HORN, 66, 80, 80)
    s.part("taiko", TAIKO, 112, 54, 55)
    s.part("taiko2", TAIKO, 96, 80, 55)
    s.part("kit", KIT_STANDARD, 92, 64, 45, drums=True)
    big = {KICK: "x.......x.x.....", TOM_LO: "....x.......x...", SIDESTICK: "..o...o...o...o."}
    fill = {KICK: "x.......x.x.x.x.", TOM_LO: "....x...xxx.xxxx", TOM_FLOOR: "......x...x.x.x.",
            CRASH: "x..............."}
    # a low drone and the flute alone over the wind
    s.pad("drone", 0, 28, 60, -1)
    melody_section(s, "shaku", 0, 8, 0, 8, 100, rhythms=SLOW_RHYTHMS)
    for bar in range(0, 8, 2):
        s.play("taiko", bar * 4, 2, 38, 90)
    # the drums come in with a koto ostinato
    s.arpeggio("koto", 8, 20, [0, 1, 2, 1, 0, 2, 3, 2], 0.5, 68, 0)
    s.drums("kit", 8, 8, big, 96, fill=fill)
    for bar in range(8, 16):
        b = bar * 4
        for t, n, v in ((0, 38, 118), (1.5, 45, 90), (2, 38, 105), (3, 45, 96), (3.5, 45, 84)):
            s.play("taiko", b + t, 1, n, v)
        for t in (0.5, 1, 2.5):
            s.play("taiko2", b + t, 0.5, 52, 72)
    a = melody_section(s, "shaku", 8, 8, 3, 11, 104)
    # breath: horns and thundering drums only
    s.pad("horn", 16, 4, 70, -1)
    for bar in range(16, 20):
        for t in range(4):
            s.play("taiko", bar * 4 + t, 1, 38, 96 + 8 * (t == 0))
    # the tune again, higher
    s.drums("kit", 20, 8, big, 100, fill=fill)
    for bar in range(20, 28):
        b = bar * 4
        for t, n, v in ((0, 38, 120), (1.5, 45, 92), (2, 38, 108), (3, 45, 98), (3.5, 45, 86)):
            s.play("taiko", b + t, 1, n, v)
        for t in (0.5, 1, 2.5, 3.25):
            s.play("taiko2", b + t, 0.5, 52, 74)
    melody_section(s, "shaku", 20, 8, 3, 11, 108, motif=a)
    s.pad("horn", 24, 4, 64, -1)
    return s


@theme("music_lair", "Level theme (MainEventsLog.themeMusicClip), serpent's lair (Boss1): low brass and choir pad")
def lair():
    s = Song("lair", 72, 24, 50, "in", 41)  # D in-scale: D Eb G A Bb
    D5, Eb, Gm, As = [0, 3, 5], [1, 2, 4], [2, 4, 5], [3, 4, 6]
    s.chords = [D5, D5, Eb, D5, Gm, Eb, As, D5]
    s.part("choir", CHOIR, 78, 64, 90)
    s.part("cpad", CHOIR_PAD, 70, 64, 90, 50)
    s.part("trem", TREMOLO, 64, 70, 70)
    s.part("trombone", TROMBONE, 96, 54, 60)
    s.part("tuba", TUBA, 100, 64, 50)
    s.part("horn", HORN, 86, 76, 70)
    s.part("taiko", TAIKO, 112, 64, 60)
    s.part("timp", TIMPANI, 96, 64, 60)
    s.part("kit", KIT_ORCHESTRA, 80, 64, 60, drums=True)
    heart = {KICK: "x..x............"}
    march = {KICK: "x.....x.x.......", TOM_LO: "........x.....x."}
    s.pad("cpad", 0, 24, 64, -1)
    s.pad("trem", 0, 8, 50, -1)
    s.drums("kit", 0, 24, heart, 96)
    # a slow brass call over the heartbeat
    melody_section(s, "tuba", 0, 8, -3, 4, 96, -1, None, rhythms=SLOW_RHYTHMS, bars_per_phrase=2)
    # choir and horns carry the line, trombones answer
    s.pad("choir", 8, 8, 62, 0)
    a = melody_section(s, "horn", 8, 8, 0, 7, 96, 0, None, rhythms=SLOW_RHYTHMS)
    for bar in range(8, 24):
        b = bar * 4
        s.play("taiko", b, 1.5, 38, 112)
        s.play("taiko", b + 2.5, 0.5, 38, 88)
        s.play("taiko", b + 3, 1, 38, 100)
    s.bass("tuba", 8, 16, [(0, 2, "r"), (2.5, 1.5, "r")], 88, octave=-1)
    # full: trombones and choir, timpani rolls into the loop point
    s.drums("kit", 16, 8, march, 96)
    s.pad("choir", 16, 8, 70, 0, spread=1)
    melody_section(s, "trombone", 16, 8, -2, 5, 100, 0, None, motif=a)
    for bar in (19, 23):
        for k in range(16):
            s.play("timp", bar * 4 + k * 0.25, 0.25, s.pitch(0, -1), 50 + 4 * k, human=False)
    return s


# ================================================================= menu

@theme("music_menu", "Main menu and entry scene theme (mainlv.themeMusic, FirstScene.themeMusic)")
def menu():
    s = Song("menu", 84, 24, 55, "major_penta", 53)  # G major pentatonic
    G, Em, As, Ds = [0, 2, 3], [4, 5, 7], [1, 3, 4], [3, 5, 6]
    s.chords = [G, Em, As, Ds, G, Em, As, G]
    s.part("koto", KOTO, 100, 58, 50)
    s.part("flute", FLUTE, 84, 76, 70)
    s.part("harp", HARP, 70, 40, 60)
    s.part("strings", SLOW_STRINGS, 70, 64, 80)
    s.part("bass", PIZZ, 80, 64, 40)
    s.part("perc", KIT_STANDARD, 60, 64, 40, drums=True)
    s.pad("strings", 0, 24, 58, 0)
    s.arpeggio("harp", 0, 24, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 56, 0)
    s.bass("bass", 0, 24, [(0, 2, "r"), (2, 2, "5")], 72)
    s.drums("perc", 0, 24, {SHAKER: "-.-.-.-.-.-.-.-.", TRIANGLE: "x..............."}, 60)
    a = melody_section(s, "koto", 0, 8, 5, 13, 96, 0, "pluck")
    melody_section(s, "flute", 8, 8, 5, 12, 88)
    melody_section(s, "koto", 16, 8, 5, 13, 96, 0, "pluck", motif=a)
    melody_section(s, "flute", 16, 8, 9, 14, 66, rhythms=SLOW_RHYTHMS)
    return s


# ================================================================ story

@theme("music_story_open", "Opening story scene (cot1) music: an ancient, mysterious bamboo-flute theme")
def story_open():
    s = Song("story_open", 66, 18, 57, "minor_penta", 61)  # A minor pentatonic
    Am, C, Gs, Ds, Es = [0, 1, 3], [1, 3, 4], [4, 6, 7], [2, 4, 5], [3, 5, 7]
    s.chords = [Am, Am, C, Gs, Am, Ds, Es, Am, Am]
    s.part("shaku", SHAKUHACHI, 106, 64, 85)
    s.part("strings", SLOW_STRINGS, 76, 64, 85)
    s.part("oohs", OOHS, 54, 64, 90)
    s.part("koto", KOTO, 86, 44, 60)
    s.part("taiko", TAIKO, 88, 64, 60)
    s.part("bell", TUBULAR, 50, 80, 90)
    s.pad("strings", 0, 18, 62, -1)
    s.pad("oohs", 8, 10, 52, 0)
    melody_section(s, "shaku", 0, 8, 2, 10, 100, 0, "flute", rhythms=SLOW_RHYTHMS)
    melody_section(s, "shaku", 8, 10, 4, 12, 104, 0, "flute", rhythms=RHYTHMS[4:], home=(0, 3))
    s.arpeggio("koto", 4, 14, [0, None, None, 2, None, 1, None, None], 0.5, 70, 0)
    for bar in range(0, 18, 2):
        s.play("taiko", bar * 4, 2, 40, 84)
        s.play("taiko", bar * 4 + 3.5, 0.5, 45, 60)
    for bar in (0, 8):
        s.idx_note("bell", bar * 4, 4, 5, 70, 0)
    return s


@theme("music_story_end", "Ending story (cotend) themeAudioSource, first cue: calm after the serpent falls")
def story_end():
    s = Song("story_end", 76, 20, 60, "major_penta", 71)  # C major pentatonic
    C, Am, Ds, Gs = [0, 2, 3], [4, 5, 7], [1, 3, 5], [3, 5, 6]
    s.chords = [C, Am, Ds, Gs, C, Am, Gs, C, C, C]
    s.part("koto", KOTO, 94, 54, 60)
    s.part("flute", FLUTE, 88, 74, 75)
    s.part("strings", SLOW_STRINGS, 74, 64, 85)
    s.part("harp", HARP, 64, 40, 70)
    s.part("cello", CELLO, 76, 60, 70)
    s.pad("strings", 0, 20, 60, 0)
    s.bass("cello", 0, 20, [(0, 4, "r")], 70, octave=-1)
    s.arpeggio("harp", 0, 20, [0, 1, 2, 4, 3, 2, 1, 2], 0.5, 52, 0)
    a = melody_section(s, "koto", 0, 10, 4, 12, 92, 0, "pluck")
    melody_section(s, "flute", 10, 10, 5, 12, 90, motif=a)
    return s


@theme("music_story_end_2", "Ending story (cotend) CotTruyenEnd.theme2: the drama of the last battle retold")
def story_end_2():
    s = Song("story_end_2", 104, 26, 50, "minor_penta", 73)  # D minor pentatonic
    Dm, F, Cs, Gs, As = [0, 1, 3], [1, 3, 4], [4, 6, 7], [2, 4, 5], [3, 5, 6]
    s.chords = [Dm, Dm, F, Cs, Dm, Gs, As, Dm]
    s.part("strings", STRINGS, 84, 64, 60)
    s.part("brass", BRASS, 84, 70, 60)
    s.part("shaku", SHAKUHACHI, 100, 54, 70)
    s.part("taiko", TAIKO, 110, 64, 55)
    s.part("kit", KIT_STANDARD, 90, 64, 40, drums=True)
    s.part("bass", CONTRABASS, 90, 64, 40)
    s.arpeggio("strings", 0, 26, [0, 0, 1, 0, 2, 0, 1, 0], 0.5, 72, -1, legato=0.6)
    s.bass("bass", 0, 26, [(0, 1, "r"), (1.5, 0.5, "r"), (2, 1, "5"), (3, 1, "r")], 84, octave=-1)
    for bar in range(0, 26, 4):
        s.drums("kit", bar, min(4, 26 - bar), {TOM_LO: "x..x..x...x..x..", TOM_FLOOR: "......x.......x."}, 88,
                fill={TOM_LO: "x..x..x.xxxx.xxx", TOM_FLOOR: "......x.x.x.x.x."})
        if bar % 8 == 0:
            s.play("kit", bar * 4, 2, CRASH, 84)
    for bar in range(26):
        s.play("taiko", bar * 4, 1, 38, 118)
        s.play("taiko", bar * 4 + 2, 1, 38, 100)
    melody_section(s, "shaku", 0, 8, 3, 11, 104)
    s.pad("brass", 8, 8, 78, 0)
    a = melody_section(s, "brass", 16, 10, 3, 10, 100, 0, None, bars_per_phrase=2)
    melody_section(s, "shaku", 8, 8, 5, 13, 98, motif=a)
    return s


@theme("music_story_end_3", "Ending story (cotend) CotTruyenEnd.theme3: triumphant finale and credits")
def story_end_3():
    s = Song("story_end_3", 96, 24, 53, "major_penta", 79)  # F major pentatonic
    F, Dm, Gs, Cs = [0, 2, 3], [4, 5, 7], [1, 3, 5], [3, 5, 6]
    s.chords = [F, F, Dm, Gs, F, Dm, Cs, F]
    s.part("brass", BRASS, 90, 64, 60)
    s.part("flute", FLUTE, 96, 76, 65)
    s.part("koto", KOTO, 88, 44, 50)
    s.part("strings", STRINGS, 80, 64, 70)
    s.part("bass", PIZZ, 90, 64, 35)
    s.part("taiko", TAIKO, 108, 64, 55)
    s.part("kit", KIT_STANDARD, 88, 64, 45, drums=True)
    s.pad("strings", 0, 24, 66, 1, spread=1)
    s.arpeggio("koto", 0, 24, [0, 2, 4, 3, 5, 4, 3, 2], 0.5, 70, 0)
    s.bass("bass", 0, 24, [(0, 1, "r"), (1, 1, "5"), (2, 1, "r"), (3, 1, "a")], 88)
    for bar in range(0, 24, 4):
        s.drums("kit", bar, 4, {KICK: "x.......x.......", TAMB: "..x...x...x...x."}, 88,
                fill={KICK: "x.......x.x.x.x.", TOM_LO: "........x.x.xxxx", TAMB: "..x...x........."})
        s.play("kit", bar * 4, 2, CRASH, 80 if bar % 8 else 92)
    for bar in range(24):
        s.play("taiko", bar * 4, 1, 40, 110)
    a = melody_section(s, "flute", 0, 8, 5, 13, 100)
    melody_section(s, "brass", 8, 8, 3, 10, 96, 0, None, motif=s.vary(a, 0.3))
    melody_section(s, "flute", 16, 8, 7, 14, 104, motif=a)
    s.pad("brass", 16, 8, 70, 0)
    return s


# ============================================================== jingles

def jingle(name, use):
    def deco(fn):
        register(name, "effect", use, False, compose=fn, wind=0.0, jingle=True)
        return fn
    return deco


@jingle("ui_level_complete", "Level complete jingle when the result board appears")
def level_complete():
    s = Song("level_complete", 120, 2, 62, "major_penta", 5)
    s.chords = [[0, 2, 3]]
    s.part("flute", FLUTE, 110, 70, 60)
    s.part("koto", KOTO, 100, 50, 50)
    s.part("brass", BRASS, 90, 64, 60)
    s.part("taiko", TAIKO, 110, 64, 50)
    s.part("kit", KIT_STANDARD, 90, 64, 50, drums=True)
    run = [5, 6, 7, 8, 9, 10]
    for k, i in enumerate(run):
        s.idx_note("koto", k * 0.25, 0.5, i, 96, human=False)
    for t, i, d in ((1.5, 8, 0.5), (2.0, 9, 0.5), (2.5, 10, 3)):
        s.idx_note("flute", t, d, i, 108, human=False)
    for i in (0, 2, 3, 5):
        s.idx_note("brass", 2.5, 3, i, 92, human=False)
    for t in (0, 1.5, 2.5):
        s.play("taiko", t, 1, 40, 120, human=False)
    s.play("kit", 2.5, 2, CRASH, 100, human=False)
    return s


@jingle("ui_game_over", "Game-over sting (AudioClip_gameOver) when no revival is left")
def game_over():
    s = Song("game_over", 76, 2, 50, "in", 7)
    s.chords = [[0, 3, 5]]
    s.part("shaku", SHAKUHACHI, 110, 64, 80)
    s.part("strings", SLOW_STRINGS, 90, 64, 80)
    s.part("taiko", TAIKO, 110, 64, 60)
    s.part("bell", TUBULAR, 80, 64, 90)
    for t, i, d in ((0, 8, 0.75), (0.75, 7, 0.75), (1.5, 6, 0.5), (2.0, 5, 2.5)):
        s.scoop("shaku", t)
        s.idx_note("shaku", t, d, i, 104, human=False)
    for i in (0, 1, 3):
        s.idx_note("strings", 0, 4.5, i, 80, -1, human=False)
    s.play("taiko", 0, 2, 36, 124, human=False)
    s.play("taiko", 2.0, 2, 36, 110, human=False)
    s.idx_note("bell", 2.0, 3, 0, 90, 0, human=False)
    return s


@jingle("ui_revive_offer", "Revival offer sting (AudioClip_3mang) when the lives run out")
def revive_offer():
    s = Song("revive_offer", 90, 1, 57, "minor_penta", 9)
    s.chords = [[0, 1, 3]]
    s.part("trem", TREMOLO, 96, 64, 70)
    s.part("koto", KOTO, 100, 50, 60)
    s.part("taiko", TAIKO, 104, 64, 50)
    for i in (0, 1, 3):
        s.idx_note("trem", 0, 3.5, i, 80, human=False)
    for k, i in enumerate([3, 4, 5, 7]):
        s.idx_note("koto", 0.5 + k * 0.5, 0.8, i, 92 + 4 * k, human=False)
    for t in (0, 0.35, 2.0, 2.35):
        s.play("taiko", t, 0.5, 40, 112 if t in (0, 2.0) else 88, human=False)
    return s
