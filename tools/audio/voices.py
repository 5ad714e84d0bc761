"""Wordless voice grunts: espeak-ng speaks a short syllable given as phonemes,
sox reshapes it (pitch, bend, grit, a touch of room) and cuts it short."""
import os
import subprocess

from registry import register

MAX_LEN = 0.6  # seconds; grunts stay short so they never sit on top of play

# Voice casts: espeak-ng voice, base pitch (0-99), speed (words/min), sox
# pitch shift in cents and how much grit.
CAST = {
    "ninja": dict(voice="en+m3", pitch=45, speed=210, shift=-150, drive=4),
    "enemy": dict(voice="en+m7", pitch=22, speed=190, shift=-400, drive=9),
    "boss": dict(voice="en+Demonic", pitch=10, speed=170, shift=-700, drive=14),
}


def voice(name, who, phonemes, use, pitch=0, speed=0, bend=None, shift=0, tempo=1.0,
          drive=None, room=18, max_len=MAX_LEN):
    """Register one grunt. pitch/speed/shift are offsets from the cast; bend is
    a list of (start s, cents, duration s) for sox's bend effect."""
    c = CAST[who]
    register(name, "voice", use, False, espeak=dict(
        voice=c["voice"], pitch=c["pitch"] + pitch, speed=c["speed"] + speed,
        phonemes=phonemes), shift=c["shift"] + shift, bend=bend or [], tempo=tempo,
        drive=c["drive"] if drive is None else drive, room=room, max_len=max_len)


def render(clip, wav_out, tmp):
    e = clip["espeak"]
    raw = os.path.join(tmp, clip["name"] + "_raw.wav")
    subprocess.run(["espeak-ng", "-v", e["voice"], "-p", str(e["pitch"]), "-s", str(e["speed"]),
                    "-a", "160", "-g", "0", "-w", raw, "[[" + e["phonemes"] + "]]"], check=True)
    # cut espeak's leading and trailing silence first, so the length is known
    cut = os.path.join(tmp, clip["name"] + "_cut.wav")
    subprocess.run(["sox", "-V1", "-R", raw, "-b", "24", cut, "gain", "-10", "rate", "44100",
                    "silence", "1", "0.005", "0.5%", "reverse", "silence", "1", "0.005", "0.5%", "reverse"],
                   check=True)
    # espeak stops abruptly; soften the end before the room is added
    fx = ["fade", "h", "0.004", "-0", "0.04", "pad", "0", "0.15"]
    if clip["tempo"] != 1.0:
        fx += ["tempo", "-s", str(clip["tempo"])]
    if clip["shift"]:
        fx += ["pitch", str(clip["shift"])]
    if clip["bend"]:
        fx += ["bend"] + [f"{s},{c},{d}" for s, c, d in clip["bend"]]
    fx += ["highpass", "90", "overdrive", str(clip["drive"]), "20",
           "equalizer", "300", "1.0q", "3", "equalizer", "3000", "1.5q", "2",
           "lowpass", "7000",
           "compand", "0.005,0.12", "6:-60,-50,-30,-14,-10,-6,0,-3", "-4",
           "reverb", str(clip["room"]), "60", "25", "0", "0", "-8",
           "remix", "1",
           "trim", "0", str(clip["max_len"]),
           "fade", "t", "0.004", str(clip["max_len"]), "0.06",
           "reverse", "silence", "1", "0.003", "0.3%", "reverse"]
    subprocess.run(["sox", "-V1", "-R", cut, "-b", "16", wav_out] + fx, check=True)


# ----------------------------------------------------------------- ninja

voice("voice_jump_1", "ninja", "h'Vp", "MainEventsLog.playerJump: AudioClip_Jump, jump grunt \"hup\"", speed=40)
voice("voice_jump_2", "ninja", "h'0p", "MainEventsLog.playerJump: AudioClip_Jump, jump grunt \"hop\"", pitch=6, speed=40)
voice("voice_jump_3", "ninja", "hj'Vp", "MainEventsLog.playerJump: AudioClip_Jump, jump grunt \"hyup\"", pitch=-4,
      speed=30)
voice("voice_jump_4", "ninja", "h'ap", "MainEventsLog.playerJump: AudioClip_Jump, jump grunt \"hap\"", pitch=10,
      speed=50, shift=-60)

voice("voice_attack_1", "ninja", "h'a:", "MainEventsLog.playerDashOk: AudioClip_DashOk, attack shout \"hah\"",
      bend=[(0.0, 150, 0.08)])
voice("voice_attack_2", "ninja", "hj'a:", "MainEventsLog.playerDashOk: AudioClip_DashOk, attack shout \"hyah\"",
      pitch=8, bend=[(0.02, 200, 0.1)])
voice("voice_attack_3", "ninja", "j'a:", "MainEventsLog.playerDashOk: AudioClip_DashOk, attack shout \"yah\"",
      pitch=-6, bend=[(0.0, 120, 0.06)])
voice("voice_attack_4", "ninja", "h'e:", "MainEventsLog.playerDashOk: AudioClip_DashOk, attack shout \"heh\"",
      pitch=4, speed=30)

voice("voice_hurt_1", "ninja", "'Vg", "Ninja hurt grunt \"ugh\"", pitch=-6, speed=30)
voice("voice_hurt_2", "ninja", "'agh", "Ninja hurt grunt \"agh\"", pitch=4, speed=20)
voice("voice_hurt_3", "ninja", "'u:f", "Ninja hurt grunt \"oof\"", pitch=-2, speed=40)

voice("voice_caught_1", "ninja", "'a::", "MainEventsLog.playerDinhBayGau: AudioClip_DinhBayGau, yell when a bear "
      "trap bites", pitch=10, speed=-110, bend=[(0.0, 300, 0.1), (0.2, -400, 0.3)])
voice("voice_caught_2", "ninja", "'aU:", "MainEventsLog.playerDinhBayGau: AudioClip_DinhBayGau, pained \"ow\"",
      pitch=14, speed=-110, bend=[(0.05, -300, 0.35)])
voice("voice_caught_3", "ninja", "'Vg'a:", "MainEventsLog.playerDinhBayGau: AudioClip_DinhBayGau, strained grunt",
      pitch=4, speed=40)
voice("voice_trapped_1", "ninja", "h'V?", "MainEventsLog.playerDinhBayLong: AudioClip_DinhBayLong, surprised "
      "grunt as the cage shuts", pitch=12, bend=[(0.0, 400, 0.15)])
voice("voice_trapped_2", "ninja", "'Vn 'Vg", "MainEventsLog.playerDinhBayLong: AudioClip_DinhBayLong, struggling",
      speed=60)
voice("voice_trapped_3", "ninja", "h'E:", "MainEventsLog.playerDinhBayLong: AudioClip_DinhBayLong, \"hey\"-like "
      "shout", pitch=8, bend=[(0.0, 250, 0.1)])

voice("voice_death_1", "ninja", "'a:::", "MainEventsLog.PlayerDied: AudioClip_Death, death cry",
      pitch=12, speed=-110, bend=[(0.0, 250, 0.08), (0.12, -700, 0.4)])
voice("voice_death_2", "ninja", "'o:::", "MainEventsLog.PlayerDied: AudioClip_Death, death cry",
      pitch=8, speed=-110, bend=[(0.05, -600, 0.5)])
voice("voice_death_3", "ninja", "'Vg'a::", "MainEventsLog.PlayerDied: AudioClip_Death, death cry", pitch=6,
      speed=-110, bend=[(0.15, -500, 0.4)])
voice("voice_death_poison_1", "ninja", "k'Vh k'Vh", "MainEventsLog.PlayerDied: AudioClip_DeathDoc, poisoned cough",
      speed=80, drive=8)
voice("voice_death_poison_2", "ninja", "'Vkh@:", "MainEventsLog.PlayerDied: AudioClip_DeathDoc, choking groan",
      pitch=-4, speed=-110, bend=[(0.1, -400, 0.4)], drive=8)
voice("voice_death_burn_1", "ninja", "'i:::", "MainEventsLog.PlayerDied: AudioClip_DeathChay, burnt shriek",
      pitch=25, speed=-110, bend=[(0.0, 400, 0.1), (0.2, -500, 0.3)])
voice("voice_death_burn_2", "ninja", "'a:'i::", "MainEventsLog.PlayerDied: AudioClip_DeathChay, burnt yell",
      pitch=20, speed=-110, bend=[(0.25, -300, 0.3)])
voice("voice_death_fall_1", "ninja", "'a::::", "MainEventsLog.PlayerDied: AudioClip_DeathKillZone, falling cry",
      pitch=18, speed=-110, bend=[(0.05, -900, 0.5)], room=40)
voice("voice_death_fall_2", "ninja", "w'a::::", "MainEventsLog.PlayerDied: AudioClip_DeathKillZone, falling cry",
      pitch=14, speed=-110, bend=[(0.1, -800, 0.45)], room=40)

voice("voice_checkpoint_1", "ninja", "h'm", "MainEventsLog.ComeBackCP: AudioClip_CheckpointVoice, determined "
      "\"hmm\"", pitch=-8, speed=20)
voice("voice_checkpoint_2", "ninja", "h'Eh", "MainEventsLog.ComeBackCP: AudioClip_CheckpointVoice, short laugh",
      pitch=-2, speed=40)
voice("voice_checkpoint_3", "ninja", "'Vm h'm", "MainEventsLog.ComeBackCP: AudioClip_CheckpointVoice, \"mm-hm\"",
      pitch=-6, speed=90)

voice("voice_victory_1", "ninja", "j'a: h'u:", "Level finished: victory cheer", pitch=15, speed=70,
      bend=[(0.2, 300, 0.15)])
voice("voice_victory_2", "ninja", "h'a h'a", "Level finished: triumphant laugh", pitch=6, speed=90)

# ---------------------------------------------------------------- enemies

voice("voice_enemy_attack_1", "enemy", "h'o:", "MainEventsLog.EnemyXienKK / EnemyXienKG: spear soldier's attack "
      "shout \"hoh\"", bend=[(0.0, 150, 0.08)])
voice("voice_enemy_attack_2", "enemy", "r'a:", "MainEventsLog.EnemyXienKK / EnemyXienKG: spear soldier's attack "
      "shout \"rah\"", pitch=6)
voice("voice_enemy_attack_3", "enemy", "h'u:", "MainEventsLog.EnemyXienKK / EnemyXienKG: spear soldier's attack "
      "shout \"huh\"", pitch=-4, speed=20)
voice("voice_enemy_hurt_1", "enemy", "'Vf", "MainEventsLog.EnemiesGoBack1: AudioClip_EnemiesGback_clip, pain "
      "grunt", speed=40)
voice("voice_enemy_hurt_2", "enemy", "'Eg", "MainEventsLog.EnemiesGoBack1: AudioClip_EnemiesGback_clip, pain "
      "grunt", pitch=6, speed=30)
voice("voice_enemy_hurt_3", "enemy", "'o:h", "MainEventsLog.EnemiesGoBack1: AudioClip_EnemiesGback_clip, pain "
      "grunt", pitch=-4, speed=30)
voice("voice_enemy_death_1", "enemy", "'a:::", "MainEventsLog.EnemyDeath: AudioClip_EnemyDeath, soldier death cry",
      pitch=10, speed=-110, bend=[(0.05, -600, 0.45)])
voice("voice_enemy_death_2", "enemy", "'Vg'a:", "MainEventsLog.EnemyDeath: AudioClip_EnemyDeath, soldier death "
      "cry", speed=-110, bend=[(0.15, -500, 0.35)])
voice("voice_enemy_death_3", "enemy", "'o::", "MainEventsLog.EnemyDeath: AudioClip_EnemyDeath, soldier death cry",
      pitch=4, speed=-110, bend=[(0.0, -700, 0.5)])
voice("voice_enemy_alert_1", "enemy", "h'V?", "Soldier pursuit voice (one-time, speak): a surprised \"huh?\"",
      bend=[(0.0, 500, 0.2)])
voice("voice_enemy_alert_2", "enemy", "'e:", "Soldier pursuit voice (one-time, speak): a barked \"eh!\"", pitch=8,
      speed=30)
voice("voice_enemy_laugh", "enemy", "h'e h'e h'e", "TrapLongLinh.Hehe: the caged spearman sniggers", pitch=14,
      speed=110)
voice("voice_enemy_ready", "enemy", "h'm", "Ranged enemies readyA: a low grunt as they take aim", pitch=-4,
      speed=30)

# ------------------------------------------------------------------ boss

voice("voice_boss_thrust_1", "boss", "h'a:", "OrochiBoss skill1Clip: serpent's thrust shout", bend=[(0.0, 200, 0.1)])
voice("voice_boss_thrust_2", "boss", "r'o:", "OrochiBoss skill1Clip: serpent's thrust shout", pitch=4)
voice("voice_boss_thrust_3", "boss", "g'a:", "OrochiBoss skill1Clip: serpent's thrust shout", pitch=-4,
      bend=[(0.05, -300, 0.3)])
voice("voice_boss_laugh", "boss", "h'V h'V h'V", "OrochiBoss: the serpent's laugh in the pre-fight dialogue",
      speed=60, max_len=0.9)
