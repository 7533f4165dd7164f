/*
 * Feeds hand-written JSON through the shared Decode helper into the record types and compares the
 * resulting fields, then runs one record the other way through the encoder. Each test builds its
 * own input and shares no state with the others. Together they pin what a reply may leave out: a
 * missing key keeps the field's default, a null or missing nested object leaves a null handle, and
 * an empty list stays a present list. Nested records and lists are reached through handles, so
 * presence matters before they are dereferenced.
 */
#include "model/define/PlayerRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "support/DecodeJson.h"

namespace ZKShare::Define {
namespace {

using testsupport::Decode;

// The second friend carries little more than an id and a name, so it shows the default of every
// field checked on it. A null time becomes the minimum time, not a decoding error.
TEST(PlayerRecords, FriendWithoutLastAccessKeepsTheEarliestTime) {
  const auto friends = Decode<std::vector<Shared<SFriend>>>(R"([
      {"playerid": 9000000000001, "nickname": "Aria", "profileids": "101;201;301",
       "gender": 1, "level": 52, "area": 3, "campaign": "5-12",
       "lastwin": "2024-04-30T22:15:00", "hcampaign": "2-3", "cp": 1234567,
       "lastaccess": "2024-05-01T09:30:00.25", "recvstate": 1, "sendstate": 2},
      {"playerid": 9000000000002, "nickname": "Bram", "lastaccess": null}])");
  ASSERT_EQ(friends.size(), 2u);
  const SFriend& aria = *friends[0];
  EXPECT_EQ(aria.kind, RecordKind::SFriend);
  EXPECT_EQ(aria.playerid, 9000000000001);
  EXPECT_EQ(aria.profileids, "101;201;301");
  EXPECT_EQ(aria.campaign, "5-12");
  EXPECT_EQ(aria.cp, 1234567);
  EXPECT_EQ(aria.lastwin, *engine::DateTime::from_fields(2024, 4, 30, 22, 15));
  // The fraction .25 is a part of a second and must become 250 milliseconds, not 25.
  EXPECT_EQ(aria.lastaccess, *engine::DateTime::from_fields(2024, 5, 1, 9, 30, 0, 250));
  // The key hlastwin is missing from the input altogether, and it ends at the same minimum time as
  // the explicit null below.
  EXPECT_EQ(aria.hlastwin, engine::DateTime::min_value());
  EXPECT_EQ(aria.recvstate, 1);
  EXPECT_EQ(aria.sendstate, 2);

  const SFriend& bram = *friends[1];
  EXPECT_EQ(bram.lastaccess, engine::DateTime::min_value());
  // Because the default is the minimum, a friend without an access time compares as earlier than
  // one with a time, with no special case in the comparison.
  EXPECT_LT(bram.lastaccess, aria.lastaccess);
  EXPECT_EQ(bram.level, 0);
  EXPECT_EQ(bram.campaign, "");
}

TEST(PlayerRecords, DecodeGuildRecords) {
  const SGuildWar guild = Decode<SGuildWar>(R"({
      "guildid": 77, "name": "Lanterns", "level": 6, "emblemid": 3, "frameid": 2,
      "create": "2023-11-02T08:00:00", "lang": "en", "exp": 4200, "todayexp": 120,
      "point": 900, "notice": "be kind", "accepttype": 1, "reqlevel": 30, "guide": "",
      "warpoint": 1500, "cp": 987654321012})");
  // The JSON has no kind key; the value comes from the record type itself and survives decoding.
  EXPECT_EQ(guild.kind, RecordKind::SGuildWar);
  EXPECT_EQ(guild.name, "Lanterns");
  EXPECT_EQ(guild.reqlevel, 30);
  // 987654321012 does not fit 32 bits, so narrowing the field would break this line.
  EXPECT_EQ(guild.cp, 987654321012);

  const SGuildMember member = Decode<SGuildMember>(
      R"({"playerid":5,"nickname":"Cid","position":2,"warauth":1,"point":40,"camppos":"3,4"})");
  EXPECT_EQ(member.position, 2);
  EXPECT_EQ(member.camppos, "3,4");

  const SGuildWarForm form = Decode<SGuildWarForm>(R"({
      "captain": {"playerid": 5, "warauth": 2, "atkwin": 3,
                  "statbonus": {"traininglv": 2}},
      "tableids": [1203, 1204],
      "heroes": [{"heroid": 10, "tableid": 1203, "playerid": 5,
                  "bonus": {"resonancecount": 4}}]})");
  // A fatal assertion, because the next lines dereference the captain.
  ASSERT_NE(form.captain, nullptr);
  EXPECT_EQ(form.captain->kind, RecordKind::SGuildWarPlayer);
  EXPECT_EQ(form.captain->statbonus->traininglv, 2);
  ASSERT_EQ(form.heroes->size(), 1u);
  EXPECT_EQ((*form.heroes)[0]->kind, RecordKind::SStatBonusHero);
  EXPECT_EQ((*form.heroes)[0]->bonus->resonancecount, 4);
  // A missing signature reads as -1, not 0, so a hero without one differs from a hero whose
  // signature is zero.
  EXPECT_EQ((*form.heroes)[0]->signature, -1);
}

TEST(PlayerRecords, DecodeRankers) {
  // One ranker has a guild object and the other an explicit null; the null must stay a null handle
  // instead of turning into a guild full of defaults.
  const auto rankers = Decode<std::vector<Shared<SRanker>>>(R"([
      {"playerid": 1, "nickname": "A", "score": 9100,
       "guild": {"guildid": 77, "name": "Lanterns", "level": 6}},
      {"playerid": 2, "nickname": "B", "score": 8800, "guild": null}])");
  ASSERT_EQ(rankers.size(), 2u);
  ASSERT_NE(rankers[0]->guild, nullptr);
  EXPECT_EQ(rankers[0]->guild->name, "Lanterns");
  EXPECT_EQ(rankers[1]->guild, nullptr);

  const SWorldArenaTarget target = Decode<SWorldArenaTarget>(R"({
      "playerid": 3, "rank": 12, "tier": 4, "cp": 5000000000, "score": 1820,
      "heroes": [{"tableid": 1203, "grade": 11, "level": 90, "skinid": 0, "slot": 1}],
      "blinds": [3, 5], "result": 1})");
  EXPECT_EQ(target.cp, 5000000000);
  EXPECT_EQ((*target.heroes)[0]->slot, 1);
  // blinds is a handle to a plain number list, so it is dereferenced once and compared by content
  // and order.
  EXPECT_EQ(*target.blinds, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(target.result, 1);

  const SBoardQuest quest = Decode<SBoardQuest>(R"({"index":4,"first":{"nickname":"Z"}})");
  EXPECT_EQ(quest.first->nickname, "Z");
  // The key recved is not in the input, so false here is the default.
  EXPECT_FALSE(quest.recved);

  const STowerRecord record = Decode<STowerRecord>(
      R"({"playerid":8,"floor":41,"cp":700,"statistics":"s","myheroes":[{"tableid":1}]})");
  EXPECT_EQ(record.kind, RecordKind::STowerRecord);
  EXPECT_EQ(record.floor, 41);
  EXPECT_EQ((*record.myheroes)[0]->tableid, 1);
}

TEST(PlayerRecords, DecodeReplaysAndHistories) {
  const SReplay replay = Decode<SReplay>(R"({
      "replayid": "r-1", "randomseed": -12345, "arg": "2",
      "left": {"tacticid": 3, "bonus": {"traininglv": 5},
               "heroes": [{"tableid": 1203, "slot": 0, "signature": 2, "bhp": 100000,
                           "bmp": 0, "equips": [{"tableid": 31001, "lv": 9}]}]},
      "right": null, "playdata": "1:2:3"})");
  // The seed is signed: a negative value has to come through unchanged.
  EXPECT_EQ(replay.randomseed, -12345);
  ASSERT_NE(replay.left, nullptr);
  EXPECT_EQ(replay.left->kind, RecordKind::SVerifySide);
  EXPECT_EQ(replay.left->bonus->traininglv, 5);
  const SVerifyHero& hero = *(*replay.left->heroes)[0];
  EXPECT_EQ(hero.signature, 2);
  EXPECT_EQ(hero.bhp, 100000);
  EXPECT_EQ((*hero.equips)[0]->lv, 9);
  // The right side was sent as null. Code that walks both sides has to test each handle first.
  EXPECT_EQ(replay.right, nullptr);

  const SArenaReplay arena = Decode<SArenaReplay>(R"({
      "playerid": 9, "randomseed": 7, "left": {"tacticid": 1, "heroes": []},
      "playdata": "", "right": {"tacticid": 2, "heroes": [{"tableid": 1, "hp": 5}]}})");
  EXPECT_EQ(arena.kind, RecordKind::SArenaReplay);
  // An empty JSON list gives a present list of size 0, unlike null or a missing key, which leave
  // no list to call empty() on. The input also puts playdata between the two sides, so decoding
  // does not depend on the sides being adjacent.
  EXPECT_TRUE(arena.left->heroes->empty());
  EXPECT_EQ((*arena.right->heroes)[0]->signature, -1);

  const SArenaHistory history = Decode<SArenaHistory>(R"({
      "playerid": 11, "nickname": "Rival", "level": 70, "time": "2024-05-02T12:00:00",
      "replayid": "r-2", "cp": 800000, "myheroes": [{"tableid": 1203, "slot": 2}],
      "statistics": "x", "scoreadd": -15, "side": 1, "vscp": 810000,
      "vsheroes": [{"tableid": 1301}], "revenge": true})");
  EXPECT_EQ(history.kind, RecordKind::SArenaHistory);
  EXPECT_EQ(history.nickname, "Rival");
  // The score change is signed; a loss of 15 arrives as -15.
  EXPECT_EQ(history.scoreadd, -15);
  EXPECT_EQ((*history.vsheroes)[0]->tableid, 1301);
  EXPECT_TRUE(history.revenge);

  const SGuildWarHistory war = Decode<SGuildWarHistory>(R"({
      "attacker": {"playerid": 4}, "lguild": {"guildid": 1}, "rguild": {"guildid": 2},
      "lside": {"tableid": 3, "tacticid": 5,
                "heroes": [{"tableid": 1203, "nickname": "N", "uniqueid": "u1"}]},
      "output": "1;0;3"})");
  EXPECT_EQ(war.rguild->guildid, 2);
  EXPECT_EQ((*war.lside->heroes)[0]->uniqueid, "u1");
  // Here rside is simply missing, and the result is the same null handle that an explicit null
  // gave for the replay above.
  EXPECT_EQ(war.rside, nullptr);
  EXPECT_EQ(war.output, "1;0;3");
}

TEST(PlayerRecords, DecodeCountsAndStages) {
  const SModeCount uses = Decode<SModeCount>(R"({"campaign":2,"towerwater":1,"eventboss":3})");
  EXPECT_EQ(uses.campaign, 2);
  EXPECT_EQ(uses.towerwater, 1);
  EXPECT_EQ(uses.eventboss, 3);
  EXPECT_EQ(uses.tower, 0);

  // A null inside a list keeps its slot, so positions still line up: three elements in, three out.
  // Slot 1 is a null handle, while the empty object in slot 2 becomes a real record with default
  // values.
  const SPveStage stage =
      Decode<SPveStage>(R"({"difficultys":[{"lastedgrade":3,"score":1200},null,{}]})");
  ASSERT_EQ(stage.difficultys->size(), 3u);
  EXPECT_EQ((*stage.difficultys)[0]->score, 1200);
  EXPECT_EQ((*stage.difficultys)[1], nullptr);
  EXPECT_EQ((*stage.difficultys)[2]->lastedgrade, 0);

  const SWorldBoss boss = Decode<SWorldBoss>(
      R"({"clear":true,"damage":12500000000,"count":2,"missions":[{"index":1,"score":99}]})");
  // 12500000000 is beyond the 32-bit range, so the total has to be held in 64 bits.
  EXPECT_EQ(boss.damage, 12500000000);
  EXPECT_EQ((*boss.missions)[0]->score, 99);

  const STroop troop = Decode<STroop>(R"({"index":3,"name":"Main","heroids":"5;;7"})");
  // The text is kept as sent. Decoding neither splits it nor closes the gap between the two
  // semicolons, so the empty middle position is still there for whoever splits it.
  EXPECT_EQ(troop.heroids, "5;;7");
}

TEST(PlayerRecords, DecodeSeasonRewards) {
  // The tier and rank keys are in mixed case, and the member names have to match that spelling
  // exactly.
  const SWorldArenaRewards season = Decode<SWorldArenaRewards>(R"({
      "rewards": {"currency": {"worldcoin": 1200}, "frames": [{"type": "FRAME", "index": 7}]},
      "beforeTier": 3, "afterTier": 4, "beforeRank": 120, "afterRank": 80})");
  ASSERT_NE(season.rewards, nullptr);
  EXPECT_EQ(season.rewards->currency->worldcoin, 1200);
  EXPECT_EQ((*season.rewards->frames)[0]->type, "FRAME");
  EXPECT_EQ(season.afterTier, 4);
  EXPECT_EQ(season.afterRank, 80);
  // Without a rewards key the handle stays null even though the rest of the record decodes.
  EXPECT_EQ(Decode<SWorldArenaRewards>(R"({"beforeTier":1})").rewards, nullptr);
}

TEST(PlayerRecords, EncodeOrderOfADerivedRecord) {
  STowerRanker ranker;
  ranker.playerid = 42;
  ranker.nickname = "Top";
  ranker.level = 99;
  ranker.floor = 120;
  ranker.clear = *engine::DateTime::from_fields(2024, 5, 1, 10);
  const std::string wire = engine::json::encode(ranker);
  // A result of 0 from find means the text starts with this prefix, so the general player fields
  // come first and the ranker's own floor and clear follow. profileids and gender were never set
  // and are still written with their defaults. The prefix stops before the time value, so its text
  // form is not fixed here.
  EXPECT_EQ(wire.find(R"({"playerid":42,"nickname":"Top","profileids":"","gender":0,)"
                      R"("level":99,"floor":120,"clear":)"),
            0u)
      << wire;
  // Decoding the text and encoding it again must give identical text, which also covers the time
  // value left out of the prefix check.
  EXPECT_EQ(engine::json::encode(Decode<STowerRanker>(wire)), wire);
}

}  // namespace
}  // namespace ZKShare::Define
