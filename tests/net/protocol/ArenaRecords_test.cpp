// The records of the arena, world arena, PvE ranking and world boss calls: the query of every
// request, the deck's hidden-slot text, replies decoded from server samples, replies that carry
// only a result, and the reply bases.

#include "net/protocol/ArenaRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "engine/io/json.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/PveRankingRecords.h"
#include "net/protocol/RequestFields.h"
#include "net/protocol/WorldArenaRecords.h"
#include "net/protocol/WorldBossRecords.h"

namespace ServerProtocol {
namespace {

using recordcheck::At;
using recordcheck::Base;
using recordcheck::KeptSample;
using recordcheck::kToken;
using recordcheck::QueryCase;
using ZKShare::Define::RecordKind;

// A query has to match as a whole text, so renaming, reordering or adding a field in a request
// record fails here. The win flag is written as True or False with a capital letter.
TEST(ArenaRecords, RequestQueriesListOwnFieldsThenTheToken) {
  // The lost arena fight passes empty texts for statistics, heroids and hpmps, and all three
  // vanish from the query while win=False stays. Ids and combat values such as 9000000001 are
  // larger than 32 bits can hold. Separators inside a value are encoded, so the replay id
  // "rp/2024+05=" becomes rp%2F2024%2B05%3D and cannot be mistaken for query syntax. A leading
  // empty slot is kept as well: ";8;r5.9" starts with %3B.
  const QueryCase cases[] = {
      // Arena
      {"ReqArenaMain", BuildQuery(ReqArenaMain(kToken)), "token=K&"},
      {"ReqArenaEnter", BuildQuery(ReqArenaEnter(kToken)), "token=K&"},
      {"ReqArenaUpdateDeck", BuildQuery(ReqArenaUpdateDeck(kToken, "12;;34")),
       "heroids=12%3B%3B34&token=K&"},
      {"ReqArenaSearch", BuildQuery(ReqArenaSearch(kToken)), "token=K&"},
      {"ReqArenaHistory", BuildQuery(ReqArenaHistory(kToken)), "token=K&"},
      {"ReqArenaChoice", BuildQuery(ReqArenaChoice(kToken, 2)), "seqid=2&token=K&"},
      {"ReqArenaFinish",
       BuildQuery(ReqArenaFinish(kToken, 9000000001, 9000000002, "st", "1;r7.2", true, "hp")),
       "lcp=9000000001&rcp=9000000002&statistics=st&heroids=1%3Br7.2&win=True&hpmps=hp&"
       "token=K&"},
      {"ReqArenaFinish, lost", BuildQuery(ReqArenaFinish(kToken, 1, 2, "", "", false, "")),
       "lcp=1&rcp=2&win=False&token=K&"},
      {"ReqArenaReplay", BuildQuery(ReqArenaReplay(kToken, "rp/2024+05=")),
       "replayid=rp%2F2024%2B05%3D&token=K&"},
      {"ReqArenaTicket", BuildQuery(ReqArenaTicket(kToken, 5)), "count=5&token=K&"},
      // WorldArena
      {"ReqWorldArenaEnter", BuildQuery(ReqWorldArenaEnter(kToken)), "token=K&"},
      {"ReqWorldArenaTakeReward", BuildQuery(ReqWorldArenaTakeReward(kToken)), "token=K&"},
      {"ReqWorldArenaUpdateDeck", BuildQuery(ReqWorldArenaUpdateDeck(kToken, "1;;3", "0;1;0")),
       "heroids=1%3B%3B3&blinds=0%3B1%3B0&token=K&"},
      {"ReqWorldArenaTicket", BuildQuery(ReqWorldArenaTicket(kToken, 3)), "count=3&token=K&"},
      {"ReqWorldArenaRefresh", BuildQuery(ReqWorldArenaRefresh(kToken)), "token=K&"},
      {"ReqWorldArenaHistory", BuildQuery(ReqWorldArenaHistory(kToken)), "token=K&"},
      {"ReqWorldArenaChoice", BuildQuery(ReqWorldArenaChoice(kToken, 9000000003)),
       "toplayerid=9000000003&token=K&"},
      {"ReqWorldArenaFinish",
       BuildQuery(ReqWorldArenaFinish(kToken, 10, 20, "s", "4;5", true, "h")),
       "lcp=10&rcp=20&statistics=s&heroids=4%3B5&win=True&hpmps=h&token=K&"},
      {"ReqWorldArenaTraining", BuildQuery(ReqWorldArenaTraining(kToken)), "token=K&"},
      // PveRanking
      {"ReqPveRankingEnter", BuildQuery(ReqPveRankingEnter(kToken)), "token=K&"},
      {"ReqPveRankingRanking", BuildQuery(ReqPveRankingRanking(kToken)), "token=K&"},
      {"ReqPveRankingBegin", BuildQuery(ReqPveRankingBegin(kToken, 2, 7, ";8;r5.9")),
       "difficulty=2&challenge=7&heroids=%3B8%3Br5.9&token=K&"},
      {"ReqPveRankingFinish",
       BuildQuery(ReqPveRankingFinish(kToken, 9000000004, true, "st", "pd", "hp", 183250)),
       "lcp=9000000004&win=True&statistics=st&playdata=pd&hpmps=hp&playms=183250&token=K&"},
      // WorldBoss
      {"ReqWorldBossEnter", BuildQuery(ReqWorldBossEnter(kToken, 1)), "bossindex=1&token=K&"},
      {"ReqWorldBossTake", BuildQuery(ReqWorldBossTake(kToken, 1, 6)),
       "bossindex=1&index=6&token=K&"},
      {"ReqWorldBossBegin", BuildQuery(ReqWorldBossBegin(kToken, 2, "3;4")),
       "bossindex=2&heroids=3%3B4&token=K&"},
      {"ReqWorldBossFinish", BuildQuery(ReqWorldBossFinish(kToken, 77, "s", "p", "h", false)),
       "lcp=77&statistics=s&playdata=p&hpmps=h&win=False&token=K&"},
  };
  for (const QueryCase& c : cases) {
    // The trace names the request, since many of the expected queries are the same "token=K&" and
    // would not tell which case failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.query, c.expected);
  }
}

// The deck and its hidden-slot flags travel as two parallel texts, one entry per slot, so both
// builders have to keep every position, including those with nothing in them.
TEST(ArenaRecords, WorldArenaDeckTexts) {
  struct BlindCase {
    // One flag per slot in slot order, with 1 for a hidden slot and 0 for a visible one.
    std::vector<int32_t> flags;
    const char* text;
  };
  const BlindCase cases[] = {
      {{0, 1, 0, 1, 0}, "0;1;0;1;0"},  // second and fourth of five slots hidden
      {{0, 0, 0, 0, 0}, "0;0;0;0;0"},
      {{1}, "1"},
      {{}, ""},
  };
  for (const BlindCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BuildWorldArenaBlinds(c.flags), c.text);
  }
  // A 0 marks an empty slot, and BuildDeckText writes it as an empty entry: {11, 0, 13, 14, 0}
  // becomes "11;;13;14;". The last ";" matters, because without it the text would describe four
  // slots. The flags do write their zeros, so "0;1;0;1;0" has the same four separators.
  const std::vector<int32_t> deck = {11, 0, 13, 14, 0};
  EXPECT_EQ(
      BuildQuery(ReqWorldArenaUpdateDeck(
          kToken, BuildDeckText(deck), BuildWorldArenaBlinds(std::vector<int32_t>{0, 1, 0, 1, 0}))),
      "heroids=11%3B%3B13%3B14%3B&blinds=0%3B1%3B0%3B1%3B0&token=K&");
}

// KeptSample returns the decoded record, which lets the lines after it check what the JSON text
// alone cannot show, such as the kind of a nested record. Where the result is not stored, the
// sample is covered by KeptSample alone.
TEST(ArenaRecords, ArenaRepliesKeepTheirSamples) {
  KeptSample<ResArenaMain>(R"({"result": 0, "rank": 12, "tier": 3, "worldrank": 480})");
  // The cp values, 4100000000 and 3900000000, are above the signed 32-bit limit of 2147483647, so
  // a narrower field could not keep them.
  const auto enter = KeptSample<ResArenaEnter>(R"({"result": 0, "table": "t",
      "ranks": [{"playerid": 1, "nickname": "A", "profileids": "1;2;3", "gender": 0,
                 "level": 80, "cp": 4100000000, "arenapoint": 2150}],
      "myrank": 12, "mypoint": 1800, "mycp": 3900000000, "arenafree": 2, "rewardindex": 31})");
  // The parentheses are needed: ranks points to a list whose entries are pointers too, so the list
  // is dereferenced first, then indexed, then followed with the arrow.
  EXPECT_EQ((*enter.ranks)[0]->kind, RecordKind::SArenaRanker);
  const auto search = KeptSample<ResArenaSearch>(
      R"({"result": 0, "targets": [{"playerid": 2, "cp": 12, "arenapoint": 1700}]})");
  // A target has fields in common with a ranker, such as playerid, cp and arenapoint, and the kind
  // is what tells the two records apart.
  EXPECT_EQ((*search.targets)[0]->kind, RecordKind::SArenaTarget);
  // One entry carries both decks of a past fight, and scoreadd is negative because a fight can
  // cost points.
  const auto history = KeptSample<ResArenaHistory>(R"({"result": 0, "histories": [
      {"playerid": 2, "nickname": "B", "time": "2024-05-01T12:30:00", "replayid": "rp1",
       "cp": 100, "myheroes": [{"tableid": 1, "slot": 0}], "statistics": "s",
       "scoreadd": -12, "side": 1, "vscp": 120, "vsheroes": [{"tableid": 2, "slot": 3}],
       "revenge": true}]})");
  // At also takes the parts of a time as numbers; the seconds are left out here and match the :00
  // of the body.
  EXPECT_EQ((*history.histories)[0]->time, At(2024, 5, 1, 12, 30));
  EXPECT_EQ((*history.histories)[0]->kind, RecordKind::SArenaHistory);
  const auto choice = KeptSample<ResArenaChoice>(R"({"result": 0, "randomseed": 424242,
      "side": {"tacticid": 0, "bonus": {"traininglv": 3, "dungeonbuff": {"atk": 1, "def": 2}},
               "heroes": [{"tableid": 10021, "grade": 7, "level": 120, "slot": 2,
                           "signature": 4, "abilitys": [3]}]}})");
  // The side is followed by pointer in the next lines, so the test has to stop here if it is
  // absent.
  ASSERT_NE(choice.side, nullptr);
  EXPECT_EQ(choice.side->kind, RecordKind::SBattleSide);
  // The heroes sit two levels down, inside side, so this shows that nested lists of records are
  // decoded as well.
  EXPECT_EQ((*choice.side->heroes)[0]->signature, 4);
  // A replay holds both sides under the keys left and right, with the empty playdata between them.
  // The random seed is part of the replay itself here, not of the reply around it as in the choice
  // reply.
  const auto replay = KeptSample<ResArenaReplay>(R"({"result": 0, "replay": {
      "playerid": 1, "randomseed": 8, "left": {"heroes": [{"tableid": 1, "slot": 0}]},
      "playdata": "", "right": {"heroes": [{"tableid": 2, "slot": 1}]}}})");
  EXPECT_EQ(replay.replay->kind, RecordKind::SArenaReplay);
  KeptSample<ResArenaTicket>(
      R"({"result": 0, "currency": {"crystal": 40}, "items": [{"tableid": 9001, "count": 5}]})");
}

// Both finish replies are fed the same body, so any difference between the two records shows up as
// a difference in what they encode.
TEST(ArenaRecords, FinishRepliesShareTheirFields) {
  // The scores move in opposite directions by the same amount: 1800 to 1824 is a gain of 24, and
  // 1790 to 1766 a loss of 24. The "before" and "after" values all differ from one another, so a
  // mix-up of two fields would be noticed.
  const char* sample = R"({"result": 0, "currency": {"arenacoin": 20}, "items": [],
      "myrank": 11, "myrankmove": -3, "myscore_before": 1800, "myscore_after": 1824,
      "vsscore_before": 1790, "vsscore_after": 1766})";
  const auto arena = KeptSample<ResArenaFinish>(sample);
  const auto world = KeptSample<ResWorldArenaFinish>(sample);
  // Equal encodings mean that both types write the same fields with the same values. A field added
  // to only one of them and written out would break this line.
  EXPECT_EQ(engine::json::encode(arena), engine::json::encode(world));
  EXPECT_EQ(arena.myrankmove, -3);
  EXPECT_EQ(world.vsscore_after, 1766);
  ASSERT_NE(world.items, nullptr);
  EXPECT_TRUE(world.items->empty());  // present and empty, not absent
  // A reply without the change of rank leaves it 0.
  EXPECT_EQ(testsupport::Decode<ResArenaFinish>(R"({"result": 0, "myrank": 4})").myrankmove, 0);
  // The default is checked for each type separately, since the comparison of the encodings above
  // uses a body in which myrankmove is set.
  EXPECT_EQ(testsupport::Decode<ResWorldArenaFinish>(R"({"result": 0, "myrank": 4})").myrankmove,
            0);
}

TEST(ArenaRecords, WorldArenaRepliesKeepTheirSamples) {
  // The ranker's heroes and blinds have two entries each and belong together by position, while
  // the target has both lists present but empty. The ranker's cp of 5000000000 does not fit even
  // in an unsigned 32-bit number.
  const auto enter = KeptSample<ResWorldArenaEnter>(R"({"result": 0,
      "ranks": [{"playerid": 1, "nickname": "A", "rank": 1, "tier": 7, "cp": 5000000000,
                 "score": 3100, "heroes": [{"tableid": 1, "slot": 0}, {"tableid": 2, "slot": 1}],
                 "blinds": [0, 1]}],
      "targets": [{"playerid": 2, "rank": 90, "tier": 5, "score": 2400, "result": 1,
                   "heroes": [], "blinds": []}],
      "currentseason": 14, "mytier": 5, "mytoprank": 60, "myrank": 95, "mypoint": 2380,
      "mytoptier": 6, "mytoppoint": 2600, "mycp": 4200000000, "arenafree": 1,
      "refreshfree": "2024-05-01T10:05:00"})");
  EXPECT_EQ(enter.refreshfree, At(2024, 5, 1, 10, 5));
  EXPECT_EQ((*enter.ranks)[0]->kind, RecordKind::SWorldArenaRanker);
  EXPECT_EQ((*enter.targets)[0]->kind, RecordKind::SWorldArenaTarget);
  // The arrow binds tighter than the leading star, so the star dereferences the blinds list and
  // not the ranker. In a reply the flags are a JSON list of numbers, unlike the "0;1" text that
  // the deck update sends.
  EXPECT_EQ(*(*enter.ranks)[0]->blinds, (std::vector<int32_t>{0, 1}));

  // The worldcoin amount appears twice, once in the reply's own currency and once inside gain. The
  // two are separate fields, and each has to survive by itself.
  const auto reward = KeptSample<ResWorldArenaReward>(R"({"result": 0,
      "currency": {"worldcoin": 500}, "items": [{"tableid": 3, "count": 1}],
      "gain": {"currency": {"worldcoin": 500}}, "mytoptier": 6, "mytoppoint": 2600,
      "newmail": true})");
  EXPECT_TRUE(reward.newmail);
  KeptSample<ResWorldArenaTicket>(
      R"({"result": 0, "currency": {"crystal": 1}, "items": [{"tableid": 9002, "count": 2}]})");
  // A refresh sends new targets together with the time of the next free one, so both keys appear
  // here under the same names as in the enter reply.
  const auto refresh = KeptSample<ResWorldArenaRefresh>(R"({"result": 0,
      "currency": {"crystal": 80}, "targets": [{"playerid": 3, "result": 0}],
      "refreshfree": "2024-05-01T11:05:00"})");
  EXPECT_EQ(refresh.refreshfree, At(2024, 5, 1, 11, 5));
  KeptSample<ResWorldArenaHistory>(
      R"({"result": 0, "histories": [{"playerid": 3, "scoreadd": 15, "replayid": "w1"}]})");
  // The side is present with an empty list of heroes, which must not turn into an absent side or
  // an absent list.
  const auto choice = KeptSample<ResWorldArenaChoice>(
      R"({"result": 0, "randomseed": 7, "side": {"tacticid": 0, "heroes": []}})");
  EXPECT_EQ(choice.randomseed, 7);
  KeptSample<ResWorldArenaTraining>(R"({"result": 0, "currency": {"gold": 10}, "lv": 8})");
}

// These samples mix null, empty and filled lists, because a record has to keep the three apart
// when it is read and written.
TEST(ArenaRecords, PveRankingAndWorldBossRepliesKeepTheirSamples) {
  // The second stage has null in place of its list of difficultys. The stage itself must still be
  // there, so that the entries after it would keep their position in stagelist.
  const auto enter = KeptSample<ResPveRankingEnter>(R"({"result": 0, "myrank": 230,
      "currentleague": 3, "currentpercent": 12, "clearcount": 41,
      "pvefreex": "2024-05-02T05:00:00", "pvefreey": 2,
      "stagelist": [{"difficultys": [{"lastedgrade": 3, "score": 15000},
                                     {"lastedgrade": 0, "score": 0}]},
                    {"difficultys": null}],
      "rewardindex": 9})");
  // pvefreex is a time while pvefreey is a plain number, in spite of the nearly equal names.
  EXPECT_EQ(enter.pvefreex, At(2024, 5, 2, 5, 0));
  EXPECT_EQ((*(*enter.stagelist)[0]->difficultys)[0]->score, 15000);
  // Only the list is null here; the stage that holds it is dereferenced to get there and must
  // exist.
  EXPECT_EQ((*enter.stagelist)[1]->difficultys, nullptr);
  // The player's own guild is a field of the reply, while each ranker carries a guild inside its
  // entry. Both are the short form of a guild, and the level is given only for the player's own.
  const auto ranking = KeptSample<ResPveRankingRanking>(R"({"result": 0, "rewardindex": 9,
      "myrank": 230, "myguild": {"guildid": 77, "name": "Lanterns", "level": 6},
      "ranks": [{"playerid": 1, "nickname": "A", "score": 99000,
                 "guild": {"guildid": 5, "name": "Owls"}},
                {"playerid": 2, "nickname": "B", "score": 98000, "guild": null}]})");
  EXPECT_EQ(ranking.myguild->kind, RecordKind::SGuildMini);
  EXPECT_EQ((*ranking.ranks)[0]->kind, RecordKind::SRanker);
  EXPECT_EQ((*ranking.ranks)[1]->guild, nullptr);  // a ranker without a guild
  KeptSample<ResPveRankingBegin>(R"({"result": 0, "randomseed": 3,
      "myheroes": [{"tableid": 1, "slot": 0, "equips": [{"tableid": 5, "equipid": 6}]}]})");
  const auto finish = KeptSample<ResPveRankingFinish>(R"({"result": 0,
      "currency": {"pvecoin1": 30}, "items": null, "rewardindex": 9, "challenge": 7,
      "getscore": 1500, "level": 4, "currentpercent": 10, "gain": {"currency": {"pvecoin1": 30}},
      "levelupgain": {"items": [{"tableid": 8, "count": 1}]},
      "pvefreex": "2024-05-02T05:00:00", "pvefreey": 1})");
  // items was sent as null and so is unset. The world boss reward below sends [] for the same key,
  // which is a list without entries.
  EXPECT_EQ(finish.items, nullptr);
  EXPECT_EQ(finish.pvefreey, 1);

  const auto boss = KeptSample<ResWorldBossEnter>(R"({"result": 0, "prevrank": 18,
      "data": {"clear": false, "damage": 98765432101, "count": 2,
               "missions": [{"index": 1, "step": 2, "score": 5000000000, "status": 1}]}})");
  // The damage total needs a 64-bit field. The literal has no suffix because a decimal literal
  // takes the first signed type that is wide enough.
  EXPECT_EQ(boss.data->damage, 98765432101);
  EXPECT_EQ((*boss.data->missions)[0]->score, 5000000000);
  // The mission here has no score, unlike the one in the enter sample, so the same kind of entry
  // is also tried with a field left out.
  KeptSample<ResWorldBossTake>(R"({"result": 0, "currency": {"gold": 9}, "items": [],
      "gain": {"currency": {"gold": 9}}, "mission": {"index": 1, "step": 3, "status": 0}})");
  KeptSample<ResWorldBossBegin>(
      R"({"result": 0, "randomseed": 11, "myheroes": [{"tableid": 3, "slot": 4}]})");
  KeptSample<ResWorldBossFinish>(R"({"result": 0, "gain": {"userexp": 20},
      "data": {"clear": true, "damage": 5, "count": 3, "missions": []}})");
}

// The reply types are passed as template arguments, so a new reply is covered by adding its name
// to this list. It includes the deck updates, whose replies have no fuller sample in the tests
// above.
TEST(ArenaRecords, RepliesOfOnlyAResultKeepTheirDefaults) {
  recordcheck::ExpectBareReplies<
      ResArenaMain, ResArenaEnter, ResArenaUpdateDeck, ResArenaSearch, ResArenaHistory,
      ResArenaChoice, ResArenaFinish, ResArenaReplay, ResArenaTicket, ResWorldArenaEnter,
      ResWorldArenaReward, ResWorldArenaUpdateDeck, ResWorldArenaTicket, ResWorldArenaRefresh,
      ResWorldArenaHistory, ResWorldArenaChoice, ResWorldArenaFinish, ResWorldArenaTraining,
      ResPveRankingEnter, ResPveRankingRanking, ResPveRankingBegin, ResPveRankingFinish,
      ResWorldBossEnter, ResWorldBossTake, ResWorldBossBegin, ResWorldBossFinish>();
}

// The samples cannot show which base a reply has: a ticket reply and a refresh reply both read a
// currency key, but the ticket declares the field itself (2) and the refresh inherits it (3). Code
// that handles replies through their base would treat the two differently, so the number is fixed
// here for each type.
TEST(ArenaRecords, ReplyBases) {
  // Fight results, rewards, opponent refreshes and training carry the currencies and items (3);
  // the others carry only the balance checksum (2), the ticket replies with currencies of their
  // own.
  const recordcheck::BaseCase cases[] = {
      Base<ResArenaFinish>(3),       Base<ResWorldArenaFinish>(3),   Base<ResWorldArenaReward>(3),
      Base<ResWorldArenaRefresh>(3), Base<ResWorldArenaTraining>(3), Base<ResPveRankingFinish>(3),
      Base<ResWorldBossTake>(3),     Base<ResWorldBossFinish>(3),    Base<ResArenaTicket>(2),
      Base<ResWorldArenaTicket>(2),  Base<ResArenaChoice>(2),        Base<ResWorldArenaChoice>(2),
      Base<ResPveRankingBegin>(2),   Base<ResWorldBossBegin>(2),     Base<ResWorldArenaEnter>(2),
      Base<ResWorldBossEnter>(2),
  };
  // The reply's name is added to the message because the numbers alone, 2 against 3, would not say
  // which type changed its base.
  for (const recordcheck::BaseCase& c : cases) EXPECT_EQ(c.base, c.expected) << c.reply;
}

}  // namespace
}  // namespace ServerProtocol
