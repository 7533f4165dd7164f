// The dungeon records: request queries, routes, reply decoding and the kinds of the replies of
// Dungeon/Move and Dungeon/Finish.

#include "net/protocol/DungeonRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordChecks.h"
#include "net/protocol/RequestFields.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::ExpectQueries;
using recordcheck::ExpectReplyKinds;
using recordcheck::kToken;
using testsupport::Decode;
using ZKShare::Define::RecordKind;
using Step = DungeonStep;

// Checks the query text that dungeon requests produce and the records that their JSON replies
// decode into. Request rows pass a built request through BuildQuery and compare the whole text,
// while reply tests decode a literal and read single fields, or hand types and samples to the
// recordcheck helpers. Routes link the two halves: MakeDungeonWay writes the way that a move
// sends, and ReadDungeonWay reads the same letters back, also from a reply's forceway. The tests
// share only constants and type names, so they can run in any order.
TEST(DungeonRecords, RequestQueries) {
  // Each step turns into one letter, in order and without separators, so these three become RRU in
  // the move's query.
  const std::vector<Step> right_right_up{Step::Right, Step::Right, Step::Up};
  // The whole text is compared, so field order counts: the token comes last and each pair, even
  // the final one, ends with "&". An empty way drops its key entirely, which leaves "token=K&".
  // Separators inside a value are escaped, so "1;2" is sent as 1%3B2, and the empty slot in
  // "11;12;;r9000000000001.57;" remains visible as two adjacent %3B. A false flag is written as
  // False with a capital letter.
  ExpectQueries({
      {"enter", BuildQuery(ReqDungeonEnter(kToken)), "token=K&"},
      {"start", BuildQuery(ReqDungeonExploreStart(kToken, 3)), "id=3&token=K&"},
      {"continue", BuildQuery(ReqDungeonExploreContinue(kToken)), "token=K&"},
      {"cancel", BuildQuery(ReqDungeonExploreCancel(kToken)), "token=K&"},
      {"two steps right and one up",
       BuildQuery(ReqDungeonMove(kToken, MakeDungeonWay(right_right_up))), "way=RRU&token=K&"},
      {"a wall, an assignment or a tile press: no way, only the token",
       BuildQuery(ReqDungeonMove(kToken, MakeDungeonWay({}))), "token=K&"},
      {"coin reward", BuildQuery(ReqDungeonCoinReward(kToken)), "token=K&"},
      {"jail", BuildQuery(ReqDungeonJail(kToken)), "token=K&"},
      {"begin with an empty slot and a hired hero",
       BuildQuery(ReqDungeonBegin(kToken, "11;12;;r9000000000001.57;")),
       "heroids=11%3B12%3B%3Br9000000000001.57%3B&token=K&"},
      {"finish lost", BuildQuery(ReqDungeonFinish(kToken, 123456789012, false, "pd", "1;2")),
       "lcp=123456789012&win=False&playdata=pd&hpmps=1%3B2&token=K&"},
      {"heal", BuildQuery(ReqDungeonHeal(kToken)), "token=K&"},
      {"revival", BuildQuery(ReqDungeonRevival(kToken)), "token=K&"},
      {"mate", BuildQuery(ReqDungeonMate(kToken, 2101)), "tableid=2101&token=K&"},
      {"wall", BuildQuery(ReqDungeonWall(kToken)), "token=K&"},
      {"progress", BuildQuery(ReqDungeonProgress(kToken)), "token=K&"},
      {"assign", BuildQuery(ReqDungeonAssign(kToken, 31)), "heroid=31&token=K&"},
  });
}

// ---- Routes -------------------------------------------------------------------------------------

TEST(DungeonRecords, RouteTexts) {
  // One row serves both directions: the steps must give the text, and the text must give the same
  // steps.
  struct Case {
    std::vector<Step> steps;
    const char* way;
  };
  // The empty row fixes an edge case: no steps write an empty text, and an empty text reads back
  // as an empty route, not as a failed read.
  const Case cases[] = {
      {{Step::Right, Step::Right, Step::Up}, "RRU"},
      {{}, ""},
      {{Step::Left, Step::Down, Step::Left, Step::Up}, "LDLU"},
  };
  for (const Case& c : cases) {
    // The rows share the same assertion lines, so the trace is what tells which way failed.
    SCOPED_TRACE(c.way);
    EXPECT_EQ(MakeDungeonWay(c.steps), c.way);
    const std::optional<std::vector<Step>> read = ReadDungeonWay(c.way);
    // Stops the test here when the read failed, because the next line dereferences the optional.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.steps);
  }
  // One bad character rejects the whole text: RRx does not come back as the two steps before the
  // x. Lower-case letters, blanks and separators are refused too, not skipped.
  for (const char* bad : {"RRx", "rru", "R U", "R;U"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ReadDungeonWay(bad), std::nullopt);
  }
}

// ---- Replies ------------------------------------------------------------------------------------

TEST(DungeonRecords, DecodeExploration) {
  const auto enter = Decode<ResDungeonEnter>(R"({
      "playingid": 2, "progress": 0.375,
      "unlocks": [{"dungeonid": 1, "coinrewardrecvs": ["3_4_1", "5_5_2"], "progress": 1,
                   "makecoin": 40},
                  {"dungeonid": 2, "condrewardrecvs": []}]})");
  EXPECT_EQ(enter.playingid, 2);
  // 0.375 is 3/8, which a float holds exactly, so plain equality works without a tolerance.
  EXPECT_EQ(enter.progress, 0.375f);
  // The list is held through a pointer and so are its elements, hence the two dereferences.
  const auto& first = *(*enter.unlocks)[0];
  // The JSON carries no kind; the decoded record supplies it from its own type.
  EXPECT_EQ(first.kind, RecordKind::SDungeon);
  EXPECT_EQ(*first.coinrewardrecvs, (std::vector<std::string>{"3_4_1", "5_5_2"}));
  // The reply writes this progress as the integer 1, and the float field must accept it.
  EXPECT_EQ(first.progress, 1.0f);
  // The second dungeon leaves this key out, which gives a null list. A key sent with [] gives a
  // list that exists but is empty, as the next checks show, so readers must test for null before
  // they look at the size.
  EXPECT_EQ((*enter.unlocks)[1]->coinrewardrecvs, nullptr);
  ASSERT_NE((*enter.unlocks)[1]->condrewardrecvs, nullptr);
  EXPECT_TRUE((*enter.unlocks)[1]->condrewardrecvs->empty());

  // The map keeps the order in which the server lists the tiles.
  const auto start =
      Decode<ResDungeonExploreStart>(R"({"randomtileids": {"3_4": 17, "1_2": 5, "0_0": 9}})");
  ASSERT_NE(start.randomtileids, nullptr);
  std::vector<std::string> keys;
  // Collects the keys in iteration order. A map sorted by key would yield 0_0, 1_2, 3_4 and fail
  // the comparison below.
  for (const auto& [key, id] : *start.randomtileids) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"3_4", "1_2", "0_0"}));
  // The lookup result dereferences straight to the tile id, not to a key and value pair.
  EXPECT_EQ(*start.randomtileids->find("1_2"), 5);

  const auto running = Decode<ResDungeonExploreContinue>(R"({"play": {
      "dungeonid": 2, "posx": 3, "posy": 4, "doorkey": 1, "hammer": 2, "mustbattle": true,
      "buff": {"atk": 10, "def": -5}, "jailheroids": {"5_6": 31},
      "opentiles": ["3_4", "3_5"], "usedtiles": [],
      "enemies": [{"tableid": 9001, "hp": 100000, "mp": 0}],
      "mates": [{"tableid": 2101, "level": 60, "grade": 7, "heroid": 880001}],
      "conditions": [{"heroid": 31, "hp": 52000, "mp": 4000}],
      "bombtile": "7_7", "bombcount": 1}})");
  // This reference points into the decoded reply, so it is valid only while running is alive.
  const auto& play = *running.play;
  EXPECT_EQ(play.kind, RecordKind::SDungeonPlay);
  // A negative buff value must keep its sign.
  EXPECT_EQ(play.buff->def, -5);
  EXPECT_EQ(*play.jailheroids->find("5_6"), 31);
  // The play above has no randomtileids, so the map stays null although the neighbouring
  // jailheroids map is filled.
  EXPECT_EQ(play.randomtileids, nullptr);
  // Enemies decode into the SConditionHero kind, while the mates below have a kind of their own.
  EXPECT_EQ((*play.enemies)[0]->kind, RecordKind::SConditionHero);
  EXPECT_EQ((*play.enemies)[0]->hp, 100000);
  EXPECT_EQ((*play.mates)[0]->kind, RecordKind::SMate);
  EXPECT_EQ((*play.mates)[0]->heroid, 880001);
  EXPECT_EQ((*play.conditions)[0]->mp, 4000);
}

// A battle tile's reply fills the move's own fields as well as the battle's.
TEST(DungeonRecords, MoveBattleFillsTheMoveAndTheBattle) {
  const auto battle = Decode<ResDungeonMove_Battle>(R"({
      "result": 0, "posx": 5, "posy": 6, "progress": 0.5, "forceway": "LLD",
      "conditions": [{"heroid": 31, "hp": 100000, "mp": 2500}],
      "enemies": [{"tableid": 9001, "grade": 5, "level": 70, "slot": 2, "hp": 100000}],
      "battlereward": {"currency": {"dungeoncoin": 3}}})");
  // Replies of a move are told apart by ResDungeonMoveKind, whereas nested records use RecordKind.
  EXPECT_EQ(battle.kind, ResDungeonMoveKind::ResDungeonMove_Battle);
  EXPECT_EQ(battle.posx, 5);
  EXPECT_EQ(battle.posy, 6);
  EXPECT_EQ(battle.progress, 0.5f);
  // The optional is compared with a plain vector, so a failed read makes the check fail without
  // any dereference. LLD stands for left, left, down.
  EXPECT_EQ(ReadDungeonWay(battle.forceway),
            (std::vector<Step>{Step::Left, Step::Left, Step::Down}));
  EXPECT_EQ((*battle.conditions)[0]->mp, 2500);
  EXPECT_EQ((*battle.enemies)[0]->slot, 2);
  // The enemy sends no signature, and the field then holds -1 rather than 0.
  EXPECT_EQ((*battle.enemies)[0]->signature, -1);
  EXPECT_EQ(battle.battlereward->currency->dungeoncoin, 3);
}

// The plain reply comes first and its variants follow. The lists are written by hand, so a new
// variant has to be added here and to the bare replies below.
TEST(DungeonRecords, ReplyKinds) {
  ExpectReplyKinds<ResDungeonMove, ResDungeonMove_Escape, ResDungeonMove_Jail, ResDungeonMove_Etc,
                   ResDungeonMove_Battle, ResDungeonMove_Buff, ResDungeonMove_Debuff,
                   ResDungeonMove_RandomReward, ResDungeonMove_ConditionReward, ResDungeonMove_Trap,
                   ResDungeonMove_Mate, ResDungeonMove_BuffReset, ResDungeonMove_Bomb,
                   ResDungeonMove_BombClear>();
  ExpectReplyKinds<ResDungeonFinish, ResDungeonFinish_Defeat, ResDungeonFinish_Victory>();
}

// Every field of these samples comes back under its wire name after decoding and encoding.
TEST(DungeonRecords, RepliesKeepTheirSamples) {
  using recordcheck::ExpectKeepsSample;
  // The empty condrewardrecvs has to survive as [], distinct from a key that is absent.
  ExpectKeepsSample<ResDungeonEnter>(R"({"result":0,"table":"ab12","playingid":2,"progress":0.375,
      "unlocks":[{"dungeonid":1,"coinrewardrecvs":["3_4_1"],"condrewardrecvs":[],"progress":1,
      "makecoin":40}]})");
  ExpectKeepsSample<ResDungeonExploreStart>(R"({"randomtileids":{"3_4":17,"1_2":5}})");
  ExpectKeepsSample<ResDungeonExploreContinue>(R"({"play":{"dungeonid":2,"posx":3,"posy":4,
      "doorkey":1,"hammer":2,"mustbattle":true,"buff":{"atk":10,"def":5},
      "randomtileids":{"3_4":17},"jailheroids":{"5_6":31},"wallheroids":{"6_6":32},
      "opentiles":["3_4"],"usedtiles":["3_5"],"enemies":[{"tableid":9001,"hp":1}],
      "candidates":[{"tableid":2102}],"mates":[{"tableid":2101,"heroid":880001}],
      "conditions":[{"heroid":31,"hp":2}],"bombtile":"7_7","bombcount":1}})");
  // The zero mp is part of the sample, so encoding may not drop a field because its value is zero.
  ExpectKeepsSample<ResDungeonMove>(R"({"posx":1,"posy":2,"progress":0.25,"forceway":"UU",
      "conditions":[{"heroid":31,"hp":100000,"mp":0}]})");
  ExpectKeepsSample<ResDungeonMove_Escape>(R"({"posx":1,"hammer":3})");
  ExpectKeepsSample<ResDungeonMove_Jail>(R"({"posy":2,"heroid":31})");
  // Mixes a field of the move, forceway, with fields of the battle, so both sets must be encoded.
  ExpectKeepsSample<ResDungeonMove_Battle>(R"({"forceway":"L","enemies":[{"tableid":9001,
      "hp":100000}],"battlereward":{"currency":{"dungeoncoin":3}}})");
  // The added 10 and 5 differ from the buff's 30 and 15, so a mix-up of the two pairs would show.
  ExpectKeepsSample<ResDungeonMove_Buff>(R"({"addatk":10,"adddef":5,"buff":{"atk":30,"def":15}})");
  ExpectKeepsSample<ResDungeonMove_Debuff>(R"({"subatk":10,"subdef":5,"buff":{"atk":20}})");
  // 5000000000 is above 2147483647, so the gold needs more than a 32-bit integer.
  ExpectKeepsSample<ResDungeonMove_RandomReward>(R"({"currency":{"gold":5000000000},
      "makegold":300,"makehexp":200,"reward":{"currency":{"dungeoncoin":1}}})");
  ExpectKeepsSample<ResDungeonMove_ConditionReward>(R"({"currency":{"gold":1},"achieve":true,
      "reward":{"userexp":4},"score":3,"goalscore":5})");
  ExpectKeepsSample<ResDungeonMove_Mate>(R"({"candidates":[{"tableid":2101,"level":60,
      "grade":7}]})");
  ExpectKeepsSample<ResDungeonMove_Bomb>(R"({"bombcount":2})");
  ExpectKeepsSample<ResDungeonMove_BombClear>(R"({"cleartile":"7_7"})");
  // The gain holds 5 stars and the outer currency 105, which keeps the two currency records
  // distinguishable.
  ExpectKeepsSample<ResDungeonCoinReward>(R"({"index":2,"gain":{"currency":{"star":5}},
      "currency":{"star":105},"items":[{"tableid":1,"count":1}]})");
  ExpectKeepsSample<ResDungeonJail>(R"({"hammer":1,"escapeheroid":31})");
  // The seed is negative, so it has to pass through a signed field.
  ExpectKeepsSample<ResDungeonBegin>(R"({"randomseed":-8,"myheroes":[{"tableid":1203,"hp":5}],
      "vsheroes":[{"tableid":9001,"mp":6}],"currency":{"gold":2}})");
  ExpectKeepsSample<ResDungeonFinish_Defeat>(R"({"posx":0,"posy":1,"currency":{"gold":3}})");
  ExpectKeepsSample<ResDungeonFinish_Victory>(R"({"battlereward":{"currency":{"dungeoncoin":3}},
      "items":[{"tableid":4,"count":9}]})");
  ExpectKeepsSample<ResDungeonHeal>(R"({"conditions":[{"heroid":31,"hp":100000}]})");
  ExpectKeepsSample<ResDungeonRevival>(R"({"revivalhero":{"heroid":31,"hp":50000,"mp":0}})");
  ExpectKeepsSample<ResDungeonMate>(R"({"mate":{"tableid":2101,"level":60,"heroid":880001}})");
  ExpectKeepsSample<ResDungeonWall>(R"({"doorkey":2})");
  ExpectKeepsSample<ResDungeonProgress>(R"({"progresses":[{"posx":3,"posy":4,"score":2,
      "goalscore":5}]})");
}

// Works from the types alone, so replies without a sample above, such as ResDungeonAssign, are
// covered here too.
TEST(DungeonRecords, BareRepliesKeepTheirDefaults) {
  recordcheck::ExpectBareReplies<
      ResDungeonEnter, ResDungeonExploreStart, ResDungeonExploreContinue, ResDungeonExploreCancel,
      ResDungeonMove, ResDungeonMove_Escape, ResDungeonMove_Jail, ResDungeonMove_Etc,
      ResDungeonMove_Battle, ResDungeonMove_Buff, ResDungeonMove_Debuff,
      ResDungeonMove_RandomReward, ResDungeonMove_ConditionReward, ResDungeonMove_Trap,
      ResDungeonMove_Mate, ResDungeonMove_BuffReset, ResDungeonMove_Bomb, ResDungeonMove_BombClear,
      ResDungeonCoinReward, ResDungeonJail, ResDungeonBegin, ResDungeonFinish,
      ResDungeonFinish_Defeat, ResDungeonFinish_Victory, ResDungeonHeal, ResDungeonRevival,
      ResDungeonMate, ResDungeonWall, ResDungeonProgress, ResDungeonAssign>();
}

}  // namespace
}  // namespace ServerProtocol
