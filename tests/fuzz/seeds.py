#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (corpus/<target>/) from the unit tests' fixtures.

Run again after adding a target or a fixture; it replaces the seeds it writes and keeps others
(the json_records seeds named after a record alone are the reply records written with their
default values; those named "reply_<Record>" are the reply fixtures of the unit tests).
The zip seeds need the zip program (traditional encryption with the fuzz targets' password).
"""
import pathlib
import re
import shutil
import struct
import subprocess
import tempfile
import base64
import hashlib

ROOT = pathlib.Path(__file__).resolve().parent / "corpus"
# The targets' archive password, as FuzzTarget.h defines it.
PASSWORD = re.search(r'kArchivePassword = "([^"]*)"',
                     (ROOT.parent / "FuzzTarget.h").read_text(encoding="utf-8")).group(1)

HERO_CSV = "ID,Name,Grade\nint,string,int\n1,Alpha,3\n2,\"Be,ta\",5\n"
ITEM_CSV = "\ufeffIndex,Count\nint,int\n7,1\n"
TEXT_CSV = "key,value\nstring,string\nhello,\"He said \"\"hi\"\"\"\n"
LOC_CSV = ("key,KR,EN\nstring,string,string\nui_common_ok,확인,OK\n"
           "with_param,got <%1%>,got <%1%>\nchain,1<%key:ui_common_ok%>,x\n")
CSV_EDGES = ["a,b\r\nc,\"d\r\ne\"\n\n,\n", "\"open", "x\n\r\ry\r\n", "\"a\"b,\"\"\"\"\n"]


# The records of the json_records target in the order its first byte picks them.
JSON_RECORDS = ["ResAccountFirst",
                "ResAccountLogin", "ResAccountLogin_Normal", "ResAccountLogin_Ban",
                "ResAccountLogin_Quitting", "ResAccountLogin_ServerStop",
                "ResDungeonMove", "ResDungeonMove_Escape", "ResDungeonMove_Jail",
                "ResDungeonMove_Etc", "ResDungeonMove_Battle", "ResDungeonMove_Buff",
                "ResDungeonMove_Debuff", "ResDungeonMove_RandomReward",
                "ResDungeonMove_ConditionReward", "ResDungeonMove_Trap", "ResDungeonMove_Mate",
                "ResDungeonMove_BuffReset", "ResDungeonMove_Bomb", "ResDungeonMove_BombClear"]

TESTS = pathlib.Path(__file__).resolve().parent.parent


def raw_string(test_file, after):
    """The raw string literal R"(...)" that follows `after` in a test source."""
    text = (TESTS / test_file).read_text(encoding="utf-8")
    start = text.index('R"(', text.index(after)) + 3
    return text[start:text.index(')"', start)]


# Reply bodies of the protocol tests, read from their sources, and of the start-up test's loopback
# server (tests/support/net/), as the server sends them.
ACCOUNT_TEST = "net/protocol/AccountGateRecords_test.cpp"
DUNGEON_TEST = "net/protocol/DungeonRecords_test.cpp"


def json_replies():
    replies = [
        ("ResAccountFirst",
         '{"result":0,"table":"ab12","currency":{"gold":10000,"star":500},'
         '"items":[{"tableid":1,"count":5},{"tableid":2,"count":1}],'
         '"equiplist":[{"equipid":1,"tableid":1,"lv":1}],'
         '"herolist":[{"heroid":1,"tableid":1,"grade":1,"level":1,"signature":-1},'
         '{"heroid":2,"tableid":2,"grade":1,"level":1,"signature":-1}],'
         '"statbonus":{"traininglv":0},"rungameamounts":[0,0,0,0],"highestcp":0,"fastidle":3}'),
        ("ResAccountLogin",
         '{"result":0,"token":"tok","now":"2024-05-01T10:00:00","chatip":"127.0.0.1:0",'
         '"currency":{"gold":10000,"star":500},"lastidle":"2024-05-01T10:00:00","heroslot":50,'
         '"language":"EN","basic":{"playerid":1,"nickname":"Loopback","level":5,'
         '"profileids":"1;1;1","campaign":"1-1","hcampaign":"1-1"},"towerfloors":[0,0,0,0,0],'
         '"tutorial":3,"table":"ab12"}'),
        ("ResAccountLogin_Normal", raw_string(ACCOUNT_TEST, "kLoginNormal =")),
        ("ResDungeonMove_Battle", raw_string(DUNGEON_TEST, "Decode<ResDungeonMove_Battle>(")),
    ]
    for record, body in [("ResAccountLogin_Ban", "kBanBody ="),
                         ("ResAccountLogin_Quitting", "kQuittingBody ="),
                         ("ResAccountLogin_ServerStop", "kServerStopBody =")]:
        replies.append((record, "{" + raw_string(ACCOUNT_TEST, body) + "}"))
    for record in ["ResDungeonMove", "ResDungeonMove_Escape", "ResDungeonMove_Jail",
                   "ResDungeonMove_Buff", "ResDungeonMove_Debuff", "ResDungeonMove_RandomReward",
                   "ResDungeonMove_ConditionReward", "ResDungeonMove_Mate", "ResDungeonMove_Bomb",
                   "ResDungeonMove_BombClear"]:
        replies.append((record, raw_string(DUNGEON_TEST, f"ExpectKeepsSample<{record}>(")))
    return replies


def write(target, name, data):
    folder = ROOT / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


def archive(entries, password=PASSWORD):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for name, text in entries:
            (tmp / name).write_text(text, encoding="utf-8")
        subprocess.run(["zip", "-q", "-P", password, "a.zip"] + [n for n, _ in entries],
                       cwd=tmp, check=True)
        return (tmp / "a.zip").read_bytes()


def wav(rate, channels, frames):
    """A 16-bit PCM WAV file of silence."""
    data = frames * 2 * channels
    return (b"RIFF" + struct.pack("<I", 36 + data) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * 2 * channels, 2 * channels, 16) +
            b"data" + struct.pack("<I", data) + bytes(data))


def main():
    for i, text in enumerate([HERO_CSV, ITEM_CSV, TEXT_CSV, LOC_CSV] + CSV_EDGES):
        write("csv", f"fixture{i}", text)
        write("legacy_csv", f"fixture{i}", bytes([i % 3]) + text.encode())
    # Selector byte: table index (low 7 bits), bank when the top bit is set.
    for table, text in [(0, "Index,Grade,Ability1\nint,int,int\n1,2,3\n"),
                        (16, "Index,Key,Value\nint,string,string\n1,A,\"b,c\"\n"),
                        (35, "Index,Name,Type\nint,string,int\n1001,item,3\n")]:
        write("table_loaders", f"table{table}", bytes([table]) + text.encode())
        write("table_loaders", f"bank{table}", bytes([table | 0x80]) + text.encode())
    zipped = archive([("Hero.csv", HERO_CSV), ("Item.csv", ITEM_CSV)])
    write("zip", "two_tables", zipped)
    write("zip", "wrong_password", archive([("Text.csv", TEXT_CSV)], "other"))
    write("zip", "cut_short", zipped[: len(zipped) // 2])
    # Audio clips: WAV files made here and the sample's Ogg music, whole and cut short.
    clip = wav(8000, 1, 400)
    write("audio_clip", "wav_mono", clip)
    write("audio_clip", "wav_stereo", wav(22050, 2, 100))
    write("audio_clip", "wav_cut_short", clip[: len(clip) - 10])
    write("audio_clip", "wav_no_samples", wav(8000, 1, 0))
    ogg = (TESTS.parent / "assets" / "Bundles" / "sounds" / "bgm" / "Stage_Clear.ogg").read_bytes()
    write("audio_clip", "ogg", ogg)
    write("audio_clip", "ogg_cut_short", ogg[: len(ogg) // 2])
    digest = hashlib.md5(zipped).digest()
    write("balance_reply", "new_archive", b"\0" + zipped + digest)
    write("balance_reply", "unchanged", b"\0" + b"\1")
    write("balance_reply", "localization", b"\1" + archive([("LangCommon.csv", LOC_CSV)]))
    for i, text in enumerate(["ITEM,1001,5,CURRENCY,GOLD,100",
                              "[\"ITEM\", 1001, 5], [ITEM, 1001, 2], [CURRENCY, GOLD]",
                              "HERO,101,1,EQUIP,7,1,SKIN,55,1,FURNITURE,9,2"]):
        write("rewards", f"string{i}", bytes([0x32]) + text.encode())
    write("rewards", "bag", b"\1" + b'{"exp":5,"currency":{"gold":10},"item":[{"id":1001,"count":2}]}')
    write("housing", "two_entries",
          base64.b64encode(bytes([2]) + struct.pack("<hB", 12, 3) + struct.pack("<hB", -5, 255)))
    write("housing", "cut_short", base64.b64encode(bytes([3]) + struct.pack("<hB", 12, 3) + b"\1"))
    for i, text in enumerate(["CHECK\nTileA,TileB", "check\nTileA", "ONE\nTileA,TileB", "\n,"]):
        write("housing", f"pattern{i}", text.encode())
    for i, text in enumerate(["S", "S+", "SS+", "S15", "7", "0", "", "A,B", "S++"]):
        write("relation_grades", f"grade{i}", text)
    for i, text in enumerate(["mail_title", "mail_title;reward_gold", "mail_title;;b;", ";;;", "",
                              "a;\u00e9;\xff"]):
        write("mail_texts", f"text{i}", text)
    for i, text in enumerate(["7;2;5", "7", "", "7;;5", "7;x", "7;2;5;9", ";;", "-3; 4;+5",
                              "99999999999;1"]):
        write("profile_ids", f"ids{i}", text)
    for name, text in [("three_slots", "\x02" + "1203;1205;"), ("clear_first", "\x01" + "1203;;1207"),
                       ("past_end", "\x1f" + "1;2"), ("empty", "\x11"), ("words", "\x12" + "a;b;c"),
                       ("separators", "\x13" + ";;;;"), ("no_slot", "\x00" + "12;5;7")]:
        write("gacha_texts", name, text)
    for name, text in [("progress0", "3-5"), ("progress1", "12-3"), ("empty", ""), ("nodash", "7"),
                       ("words", "a-b"), ("three", "4-5-6"), ("outofrange", "-2147483649-99999999999"),
                       ("blanks", " 3 - 4 ")]:
        write("campaign_progress", name, text)
    for name, text in [("grades", "[3,4]"), ("quoted", '["101","x"]'), ("bare", "3,4"),
                       ("empty", ""), ("brackets", "[[]]"), ("blanks", " 5 , 6 "),
                       ("huge", "[99999999999,-2147483649,7]")]:
        write("chapter_drops", name, text)
    for name, text in [("plain", "https://cdn.example.com/banner/a_1.png"), ("query", "http://h/x.png?v=2#f"),
                       ("dotdot", "https://h/.."), ("no_scheme", "www.example.com/event"),
                       ("host_port", "localhost:8080/a"), ("httpx", "httpx://evil/a"),
                       ("script", "javascript:alert(1)"), ("escaped", "http://h/%2e%2e"),
                       ("blank", "http://h/a b"), ("empty", "")]:
        write("banner_addresses", name, text)
    # The banner pictures the loopback world serves, whole and cut short, and bytes of no picture.
    for picture in sorted((TESTS.parent / "samples" / "world" / "files" / "banner").glob("*.png")):
        png = picture.read_bytes()
        write("banner_pictures", picture.stem, png)
        write("banner_pictures", picture.stem + "_cut_short", png[: len(png) // 2])
    write("banner_pictures", "no_picture", "no such picture")
    # Saved layouts' thumb texts: Base64 of a 16 x 16 JPEG of quality 50, cut short, no Base64,
    # Base64 of no picture, nothing.
    thumb = ("/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERX"
             "RTc4UG1RV19iZ2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2Nj"
             "Y2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2P/wAARCAAQABADASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAA"
             "AAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAk"
             "M2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKT"
             "lJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6/8QA"
             "HwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdh"
             "cRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVmZ2hp"
             "anN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk"
             "5ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwDn7ex6cVp29j04rTt7HpxWnb2PTiqq4sMvx22p/9k=")
    for name, text in [("jpeg16", thumb), ("cut_short", thumb[: len(thumb) // 2]),
                       ("not_base64", "a picture?"),
                       ("not_a_picture", base64.b64encode(b"no such picture").decode()),
                       ("empty", "")]:
        write("housing_thumbnails", name, text)
    for i, text in enumerate(["125", "50;30", "abc", "1,2,x,4", "50;", "-2147483648;99999999999"]):
        write("guild_texts", f"text{i}", text)
    for name, text in [("three_places", "1,2,3"), ("preset_slots", "12;;5;;"), ("empty", ""),
                       ("bad_items", "a,,-2147483648,99999999999"),
                       ("tactic_places", "1,3,5,11,13,15,19,21,23,27"),
                       ("tactic_classes", "1,2,3,0,1,2,3,0,1,2"),
                       ("tactic_blanks", " 2 , x3,,27 ,-1,+4")]:
        write("formation_texts", name, text)
    for name, text in [("two_quests", "31;32;9001.77,40;41"), ("one_own", "5"), ("empty", ""),
                       ("bad_entries", "x;1.2.3;;-7;9001.,.5"), ("out_of_range", "2147483648;99999999999999999999.1")]:
        write("bounty_dispatch", name, text)
    for name, text in [("two_days", "[MON,WED]"), ("all", "ALL"), ("blank_piece", "[MON, WED]"),
                       ("empty", ""), ("kind", "firetower"), ("words", "[all,xyz,,SAT]")]:
        write("tower_texts", name, text)
    # Selector "0": a special-seller trigger; "1": a sale window's four texts separated by NUL.
    for name, text in [("defeat", "DEFEAT;CAMPAIGN;3"), ("defeat_repeat", "DEFEAT;ANY;5x"),
                       ("defeat_short", "DEFEAT;TOWER"), ("gte_level", "GTE;USER_LEVEL;30"),
                       ("tower", "TOWER_CLEAR;F10"), ("stage", "CAMPAIGN_CLEAR;3-12"),
                       ("unknown", "NO_SUCH;1;2"), ("blank_parts", ";;x;"), ("empty", "")]:
        write("shop_texts", "trigger_" + name, "0" + text)
    for name, window in [("open_start", ["2024-05-01", "", "", ""]),
                         ("both_ends", ["2023-01-14", "10:00:00", "2023-01-17", "23:59:59"]),
                         ("always", ["", "", "", ""]), ("bad_date", ["2024-13-45", "", "", ""]),
                         ("bad_time", ["", "", "2024-05-31", "25:61:00"]),
                         ("reversed", ["2024-06-01", "", "2024-05-01", ""])]:
        write("shop_texts", "window_" + name, "1" + "\0".join(window))
    for name, text in [("stock_line", "1001;2;1;1;50001;10;300"), ("stock_short", "1001;2;1"),
                       ("badge_percent", "HOT;20")]:
        write("shop_texts", name, "0" + text)
    for i, text in enumerate(["2024-03-01T12:34:56", "2024/03/01 12:34", "0001-01-01",
                              "9999-12-31T23:59:59.9999999", "2024-02-29T00:00:00.5Z"]):
        write("datetime", f"text{i}", text + "\0\0\0\0\0\0\0\1" + "\0" * 8)
    for i, text in enumerate(["plain", "가나다 é", "\xed\xa0\x80", "\xff\xfe", "𝄞x"]):
        write("utf", f"text{i}", text.encode("utf-8", "surrogateescape")
              if isinstance(text, str) else text)
    write("utf", "broken", b"a\xc3\x28\xe2\x82\xf0\x9f\x98")
    write("request_fields", "plain", b"kim\0hi\0o\0TOKEN\0" + struct.pack("<iqB", 3, -9, 1))
    write("request_fields", "escapes", "Kim Lee; 김 é\0a&b=c?d#e+f%g h\0-_.~\0K/+=\0".encode()
          + struct.pack("<iqB", -1, 1 << 40, 0))
    for i, text in enumerate(["a<%1%>b", "<%key:word:more%>", "가<%kr:를/을%>", "<%Blink:3%>",
                              "<%outline:#FF0000%>x", "<%rank:1:2%>", "a<%1 b", "<%%>"]):
        write("localization", f"cmd{i}", bytes([i * 2 % 5 * 2]) + text.encode())
    write("localization", "table", b"\1" + LOC_CSV.encode())
    # Texts that name texts many times over, their own key among them.
    write("localization", "self_naming", b"\1" + ("key,EN\nstring,string\nboom," + "<%key:boom%>" * 12
                                                  + "\nfan,<%key:word%><%key:boom%>\nword,w\n").encode())
    write("localization", "text_self", b"\0<%key:text%>[<%key:text%>]")
    write("asset_bundle", "index",
          b"\0" + b'[{"name": "ServerList", "type": "text", "file": "ServerList.txt", "ext": "txt"},'
          b' {"name": "x", "type": "text", "file": "data/x.json", "ext": "json"}]')
    write("asset_bundle", "bad_names",
          b"\0" + b'[{"name": "../x", "type": "text", "file": "/etc/x", "ext": "txt"},'
          b' {"name": "y", "type": "mesh", "file": "ServerList.txt"}]')
    for i, text in enumerate(["#FF8800", "#ff880080", "red", "#12", "12;;34;;", "r77.9;3",
                              "[\"a\",\"b\"]", "1;2;x;;4"]):
        write("text_fields", f"text{i}", bytes([i % 5 if i < 4 else (2 if i < 6 else i - 3)])
              + text.encode())
    # Troop presets' heroes: unowned, padded, unreadable and repeated items.
    for i, text in enumerate(["12;0;5;05;x;4294967308", "5;12;5; 5;"]):
        write("text_fields", f"troop{i}", b"\x02" + text.encode())

    # Animation sync files: version, record count, then records (strings with a 7-bit varint
    # length, little-endian floats), padded to the 64-byte minimum.
    def i32(v):
        return struct.pack("<i", v)

    def f32(v):
        return struct.pack("<f", v)

    def s(text):
        raw = text.encode()
        return bytes([len(raw)]) + raw

    def record(version, clip, kind):
        out = s(clip) + f32(1.5) + f32(0.25) + f32(0.5)
        out += s(kind) + s("fx_slash") + s("TARGET") + s("Sfx_UI") + s("snd_hit") + f32(0.1)
        out += s("HEAD") + s("arrow") + s("DISSOLVE") + f32(0.75) + s("CRUSADER_1_FX3")
        out += f32(0.3) + f32(0.4) + f32(1.0) + f32(0.45)
        if version >= 8:
            out += s("TARGET")
        return out

    def pad(b):
        return b + bytes(max(0, 64 - len(b)))

    write("sync_data", "v8_two", pad(i32(8) + i32(2) + record(8, "idle", "EFFECT")
                                     + record(8, "attack", "\"SOUND\"")))
    write("sync_data", "v7_one", pad(i32(7) + i32(1) + record(7, "skill_1", "PROJECTILE")))
    write("sync_data", "v6_count", pad(i32(6) + i32(3)))
    for i, text in enumerate(["NoAutoNoSkill", "12;40;-3", "1;x;2", "", ";", "2147483647;1"]):
        write("replay", f"text{i}", text)
    for record, text in json_replies():
        write("json_records", f"reply_{record}", bytes([JSON_RECORDS.index(record)]) + text.encode())
    for i, name in enumerate(["common/ui.pak", "scenes.pak", "a/../b.pak", "Upper.pak",
                              "/abs.pak", "x\\y.pak", "a//b.pak", "plain.zip"]):
        write("bundle_names", f"name{i}", name)
    # Bundle manifests as the bundle server sends them, and broken ones.
    for name, text in [("two_bundles", "common/ui.pak,1024,ab12cd\nscenes.pak,77,ff00,common/ui.pak\n"),
                       ("crlf_and_empty_lines", "a.pak,0123,h\r\n\r\nb.pak,x,h2,a.pak,\r\n"),
                       ("no_final_break", "a.pak,9223372036854775807,h"),
                       ("too_few_fields", "a.pak,1\n"),
                       ("refused_name", "../etc.pak,1,h\n"),
                       ("empty_fields", ",,\nx.pak,,,\n"),
                       ("negative_size", "a.pak,1,h\nb.pak,-5,h\n"),
                       ("size_with_letters", "a.pak,5x,h\n"),
                       ("sizes_near_the_limit", "a.pak,9223372036854775807,h\nb.pak,9223372036854775806,h\n"),
                       ("size_past_the_limit", "a.pak,9223372036854775808,h\n")]:
        write("bundle_manifest", name, text)
    # The dungeon's texts, by first byte: 0 a point, 1 a coin reward, 2 a forced way, 3 a
    # trigger or open condition (8, 33 and 58 also, with other percents), 4 the HP and MP text.
    for name, selector, text in [
            ("point", 0, "3_4"), ("point_negative", 0, "-2_0"), ("point_short", 0, "3"),
            ("point_three", 0, "1_2_3"), ("point_letters", 0, "a_1"),
            ("coin", 1, "3_4_2"), ("coin_zero", 1, "3_4_0"), ("coin_letters", 1, "x_4_1"),
            ("way_runs", 2, "RRU"), ("way_twelve", 2, "LLLLLLLLLLLL"), ("way_empty", 2, ""),
            ("enter_first", 3, "DUNGEONENTER;1;First"), ("enter_any", 8, "DUNGEONENTER;1;Any"),
            ("progress", 58, "DUNGEONPROGRESS;1;50"), ("find", 8, "DUNGEONFIND;1;60"),
            ("reward_find", 33, "DUNGEONCONDITIONREWARDFIND;1;40"),
            ("short_trigger", 3, "DUNGEONPROGRESS;1"), ("boss_clear", 3, "DEBUFF_BOSS_CLEAR;a;b"),
            ("map_clear", 3, "MAP_CLEAR;50"), ("gate_short", 3, "GATE_OPEN"),
            ("hpmp", 4, "500;5;0;0;600;6;0;0;0;0;70;7;80;8"), ("hpmp_bad", 4, "1;x;;-3;99999999999")]:
        write("dungeon_texts", name, bytes([selector]) + text.encode())
    # Selector 5: a map row's parameters or a tile row's value.
    for name, text in [("tile_reverse", "[REVERSE;1]_[Sort]"), ("tile_range", "5~10"),
                       ("tile_unmirror", "[reverse;0]"), ("tile_empty", ""),
                       ("tile_list", "3,4,5"), ("tile_marks", "~_;[]~")]:
        write("dungeon_texts", name, bytes([5]) + text.encode())
    # Recorded guild-war battles: the hero counts (low four bits the attackers, high the
    # defenders), the output text, a NUL, the statistics text; from the battle set-up's tests.
    full = ["0"] * 84
    full[0:8] = ["2", "300.5", "10", "5", "1", "100", "20", "0"]
    full[80:84] = ["3", "50", "60", "70"]
    for name, counts, output, statistics in [
            ("two_and_one", 0x12, "1500.5;2000;x", ";".join(full)),
            ("short_texts", 0x12, "7", "1;2"),
            ("not_numbers", 0x31, "x;2000", "a;b;c;d"),
            ("empty", 0x00, "", ""),
            ("many_heroes", 0xff, "1e308;-0", ";".join(["9"] * 200))]:
        write("guild_war_history", name, bytes([counts]) + output.encode() + b"\0" + statistics.encode())
    # Recorded arena fights: the hero counts (low four bits the attackers, high the defenders),
    # the statistics text, a NUL, two bytes per hero (unit pick, slot); from the hero helper's tests.
    for name, counts, statistics, heroes in [
            ("both_sides", 0x21, "100;20;0;" + ";".join(["0"] * 12) + ";50;5;0", bytes([1, 0, 2, 0, 1, 4])),
            ("short_text", 0x11, "10;20", bytes([1, 2, 2, 9])),
            ("not_numbers", 0x00, "a;b;c;1", b""),
            ("slots_outside", 0x22, ";;5;;", bytes([1, 0xff, 3, 5, 5, 1, 2, 0x80])),
            ("empty", 0x00, "", b""),
            ("long_text", 0xff, ";".join(["9"] * 100), bytes(range(40)))]:
        write("arena_history_statistics", name, bytes([counts]) + statistics.encode() + b"\0" + heroes)
    chat_frames()


def chat_frames():
    """Frames of the chat hub's stream: one of every kind the server sends, and broken ones."""
    def mp_int(v):
        if 0 <= v <= 0x7F:
            return bytes([v])
        if -32 <= v < 0:
            return struct.pack("b", v)
        if v > 0:
            return b"\xce" + struct.pack(">I", v) if v <= 0xFFFFFFFF else b"\xcf" + struct.pack(">Q", v)
        return b"\xd2" + struct.pack(">i", v) if v >= -2**31 else b"\xd3" + struct.pack(">q", v)

    def mp_str(text):
        b = text.encode()
        return (bytes([0xA0 | len(b)]) if len(b) < 32 else b"\xd9" + bytes([len(b)])) + b

    def arr(*items):
        return bytes([0x90 | len(items)]) + b"".join(items)

    def fnv(name):
        h = 2166136261
        for c in name.encode():
            h = ((h ^ c) * 16777619) & 0xFFFFFFFF
        return h - 2**32 if h >= 2**31 else h

    nil = b"\xc0"
    stamp = b"\xd6\xff" + struct.pack(">I", 1714557600)
    stamp96 = b"\xc7\x0c\xff" + struct.pack(">Iq", 100, -1)
    message = arr(stamp, mp_int(42), mp_str("Kim"), mp_str("1;2;3"), mp_str("hello"))
    group_room = arr(mp_int(0), mp_str("Area.Global"), mp_int(0))
    private_room = arr(mp_int(1), nil, mp_int(42), mp_str("Kim"), arr(message),
                       mp_str("extra"))
    events = {
        "login": arr(mp_int(0), arr(group_room, private_room)),
        "group_chat": arr(mp_int(0), mp_str("Area"), message),
        "private_chat": arr(mp_int(0), arr(stamp96, mp_int(7), nil, nil, mp_str("x"))),
        "move_lang_channel": arr(mp_int(0), arr(mp_int(0), mp_str("Lang.EN.2"))),
        "lucky": arr(mp_int(1001), mp_str("Kim")),
        "admin_notice": mp_str("maintenance"),
        "guild_war_hero": mp_int(0),
    }
    names = {"login": "OnLogin", "group_chat": "OnGroupChat", "private_chat": "OnPrivateChat",
             "move_lang_channel": "OnMoveLangChannel", "lucky": "OnLucky",
             "admin_notice": "OnAdminNotice", "guild_war_hero": "OnUpdatedGuildWarHero"}
    for name, argument in events.items():
        write("chat_frames", "event_" + name, arr(mp_int(fnv(names[name])), argument))
    write("chat_frames", "answer", arr(mp_int(1), mp_int(fnv("LoginAsync")), nil))
    write("chat_frames", "error", arr(mp_int(2), mp_int(500), mp_str("busy"), nil))
    write("chat_frames", "unknown_event", arr(mp_int(12345), mp_str("x")))
    write("chat_frames", "wrong_arity", arr(mp_int(1)))
    write("chat_frames", "truncated", arr(mp_int(1), mp_int(2), nil)[:-1])
    write("chat_frames", "huge_claim", b"\x92\x01\xdd\xff\xff\xff\xff")


if __name__ == "__main__":
    main()
