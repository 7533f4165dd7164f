#!/usr/bin/env python3
"""Writes the sample's sound clips: short sine tones of our own making, WAV for effect sounds and
Ogg Vorbis for music and voices, through libsndfile (the library the client reads them with).

    python3 assets/make_sounds.py

The clips' lengths are what the tests read back: each is a whole number of samples at its rate.
Vorbis streams carry a random serial number, so a run writes new bytes for the same sounds.
"""
import ctypes
import ctypes.util
import math
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

# (file under assets/, seconds, tone in Hz, sample rate)
CLIPS = [
    # The title's sounds, built into the client (the first scene plays them before any bundle).
    ("Resources/Sound/Title.ogg", 2.0, 220.0, 22050),
    ("Resources/Sound/Effect_Title.wav", 0.5, 880.0, 22050),
    ("Resources/Sound/Voice_Title_default.ogg", 1.5, 330.0, 22050),
    ("Resources/Sound/Voice_Title_night.ogg", 1.0, 294.0, 22050),
    # Music.
    ("Bundles/sounds/bgm/Battle.ogg", 2.0, 196.0, 22050),
    ("Bundles/sounds/bgm/Stage_Clear.ogg", 1.0, 262.0, 22050),
    ("Bundles/sounds/bgm/Lobby.ogg", 2.0, 175.0, 22050),
    ("Bundles/sounds/bgm/Dungeon.ogg", 2.0, 147.0, 22050),
    ("Bundles/sounds/bgm/WorldBoss.ogg", 2.0, 131.0, 22050),
    ("Bundles/sounds/bgm/PvERanking.ogg", 2.0, 156.0, 22050),
    ("Bundles/sounds/bgm/Tutorial.ogg", 2.0, 165.0, 22050),
    ("Bundles/sounds/bgm/Race.ogg", 2.0, 220.0, 22050),
    ("Bundles/sounds/bgm/Bgm_Run.ogg", 2.0, 247.0, 22050),
    ("Bundles/sounds/bgm/GuildWar.ogg", 2.0, 208.0, 22050),
    ("Bundles/sounds/bgm/sample_stage_clear.ogg", 1.0, 294.0, 22050),
    ("Bundles/sounds/bgm/sample_stage_fail.ogg", 1.0, 139.0, 22050),
    # UI sounds.
    ("Bundles/sounds/sfx/uisound/Btn_Main.wav", 0.2, 660.0, 22050),
    ("Bundles/sounds/sfx/uisound/Btn_Normal.wav", 0.1, 740.0, 22050),
    ("Bundles/sounds/sfx/uisound/Btn_Tap.wav", 0.08, 990.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Popup_Open.wav", 0.4, 520.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Back.wav", 0.3, 440.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Game_Entry.wav", 0.4, 587.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Maze_Entry.wav", 0.4, 494.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Battle_Start.wav", 0.5, 523.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Battle_Win.wav", 0.6, 784.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Battle_Lose.wav", 0.6, 220.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Dialog.wav", 0.15, 698.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Lock.wav", 0.12, 587.0, 22050),
    ("Bundles/sounds/sfx/uisound/Scene_Change_Tutorial.wav", 0.5, 392.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Gacha_SS.wav", 0.6, 1047.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Gacha_Item.wav", 0.3, 932.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_GaugeUp.wav", 0.3, 880.0, 22050),
    ("Bundles/sounds/sfx/uisound/reward.wav", 0.4, 659.0, 22050),
    ("Bundles/sounds/sfx/uisound/ArtifactUpgrade.wav", 0.5, 831.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Levelup_Hero.wav", 0.5, 932.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Placement_Hero.wav", 0.15, 622.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Equip_Upgrade.wav", 0.4, 698.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_UnitGrade_Success.wav", 0.6, 988.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Levelup_User.wav", 0.5, 1109.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Reward.wav", 0.4, 698.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Buy.wav", 0.3, 784.0, 22050),
    # The tower's floors as they scroll to the player's floor.
    ("Bundles/sounds/sfx/uisound/Effect_Scoll.wav", 0.2, 554.0, 22050),
    # The attic's box as it opens, and the labyrinth's dice.
    ("Bundles/sounds/sfx/uisound/Effect_Dice_Btn.wav", 0.15, 622.0, 22050),
    # The labyrinth's and the dungeon's board sounds.
    ("Bundles/sounds/sfx/uisound/Effect_Maze_Tile_Light.wav", 0.2, 1175.0, 22050),
    ("Bundles/sounds/sfx/uisound/Effect_Select.wav", 0.1, 1319.0, 22050),
    ("Bundles/sounds/sfx/uisound/Dungeon_Run.wav", 0.2, 165.0, 22050),
    # The run game's sounds (Bundles/scriptabledata/RunGameSettings.asset names them).
    ("Bundles/sounds/sfx/minicontentssound/Run_Jump.wav", 0.15, 698.0, 22050),
    ("Bundles/sounds/sfx/minicontentssound/Run_Hit.wav", 0.15, 196.0, 22050),
    ("Bundles/sounds/sfx/minicontentssound/Run_Slip.wav", 0.2, 247.0, 22050),
    ("Bundles/sounds/sfx/minicontentssound/Reward1.wav", 0.2, 784.0, 22050),
    ("Bundles/sounds/sfx/minicontentssound/Reward2.wav", 0.2, 880.0, 22050),
    ("Bundles/sounds/sfx/minicontentssound/Reward3.wav", 0.2, 988.0, 22050),
    ("Bundles/sounds/sfx/minicontentssound/Reward4.wav", 0.2, 1047.0, 22050),
    # The heroes' voices: the campaign heroes' greeting as the lobby opens (the world's Voice table).
    ("Bundles/sounds/voice/unitgeneral/voice_greeting_campaign.ogg", 1.5, 262.0, 22050),
    # The battle sample's hit sounds (samples/battle/settings/BattleAudios.asset names them).
    ("Bundles/sounds/sfx/unitsound/sample_hit_blade.wav", 0.06, 1200.0, 22050),
    ("Bundles/sounds/sfx/unitsound/sample_hit_blade_heavy.wav", 0.1, 1000.0, 22050),
    ("Bundles/sounds/sfx/unitsound/sample_hit_blunt.wav", 0.06, 300.0, 22050),
    ("Bundles/sounds/sfx/unitsound/sample_hit_blunt_heavy.wav", 0.1, 250.0, 22050),
    ("Bundles/sounds/sfx/unitsound/sample_hit_magic.wav", 0.08, 1500.0, 22050),
    ("Bundles/sounds/sfx/unitsound/sample_hit_magic_heavy.wav", 0.12, 1320.0, 22050),
    ("Bundles/sounds/sfx/unitsound/sample_hit_heal.wav", 0.1, 880.0, 22050),
    ("Bundles/sounds/sfx/unitsound/Hit_Heal.wav", 0.2, 988.0, 22050),
    # The guild house's greetings, one voice line for each of its five members' lines.
    ("Bundles/sounds/voice/unitgeneral/GUILD_INFO_MEMBER_TALK_1.ogg", 1.0, 277.0, 22050),
    ("Bundles/sounds/voice/unitgeneral/GUILD_INFO_MEMBER_TALK_2.ogg", 1.0, 311.0, 22050),
    ("Bundles/sounds/voice/unitgeneral/GUILD_INFO_MEMBER_TALK_3.ogg", 1.0, 349.0, 22050),
    ("Bundles/sounds/voice/unitgeneral/GUILD_INFO_MEMBER_TALK_4.ogg", 1.0, 370.0, 22050),
    ("Bundles/sounds/voice/unitgeneral/GUILD_INFO_MEMBER_TALK_5.ogg", 1.0, 415.0, 22050),
]

SFM_WRITE = 0x20
SF_FORMAT_WAV = 0x010000
SF_FORMAT_PCM_16 = 0x0002
SF_FORMAT_OGG = 0x200000
SF_FORMAT_VORBIS = 0x0060


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                ("channels", ctypes.c_int), ("format", ctypes.c_int),
                ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def main():
    lib = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    lib.sf_writef_float.restype = ctypes.c_int64
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    lib.sf_strerror.argtypes = [ctypes.c_void_p]
    for rel, seconds, tone, rate in CLIPS:
        path = HERE / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        frames = round(seconds * rate)
        fmt = SF_FORMAT_OGG | SF_FORMAT_VORBIS if path.suffix == ".ogg" else SF_FORMAT_WAV | SF_FORMAT_PCM_16
        info = SfInfo(0, rate, 1, fmt, 0, 0)
        snd = lib.sf_open(str(path).encode(), SFM_WRITE, ctypes.byref(info))
        if not snd:
            raise SystemExit(f"{rel}: {lib.sf_strerror(None).decode()}")
        # A tone that fades in and out over 10 ms, so it starts and ends without a click.
        fade = rate // 100
        samples = (ctypes.c_float * frames)()
        for i in range(frames):
            edge = min(1.0, i / fade, (frames - 1 - i) / fade)
            samples[i] = 0.4 * edge * math.sin(2 * math.pi * tone * i / rate)
        if lib.sf_writef_float(snd, samples, frames) != frames:
            raise SystemExit(f"{rel}: short write")
        lib.sf_close(snd)
        print(f"{rel}: {frames} samples at {rate} Hz")


if __name__ == "__main__":
    main()
