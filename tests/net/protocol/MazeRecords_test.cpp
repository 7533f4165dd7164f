// The labyrinth records: request queries, reply decoding and the kinds of the replies of
// Maze/Dice and Maze/Finish.

#include "net/protocol/MazeRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Checks the queries of the maze requests, then their replies from three sides: chosen fields of
// decoded bodies, whole samples through encoding and back, and bare bodies. The dice and finish
// calls can each answer with one of several records derived from a common reply, so the tests also
// fix the kind tag that tells these apart. The shared helpers do the comparing; this code supplies
// the record types and the JSON.
TEST(MazeRecords, RequestQueries) {
  // The token comes last in each query and truth values are written True or False. 5000000000 is
  // above the 32-bit range and checks the width of lcp. The empty last text of the finish request
  // leaves no key behind, so its query goes from playdata straight to the token.
  ExpectQueries({
      {"enter", BuildQuery(ReqMazeEnter(kToken)), "token=K&"},
      {"a bought die is sent as True", BuildQuery(ReqMazeDice(kToken, 4, true)),
       "decide=4&iscash=True&token=K&"},
      {"a held die", BuildQuery(ReqMazeDice(kToken, 2, false)), "decide=2&iscash=False&token=K&"},
      {"begin", BuildQuery(ReqMazeBegin(kToken, "11;12")), "heroids=11%3B12&token=K&"},
      {"finish won without HP text", BuildQuery(ReqMazeFinish(kToken, 5000000000, true, "pd", "")),
       "lcp=5000000000&win=True&playdata=pd&token=K&"},
      {"mate", BuildQuery(ReqMazeMate(kToken, 2101)), "tableid=2101&token=K&"},
      {"mate reset", BuildQuery(ReqMazeMateReset(kToken)), "token=K&"},
      {"item", BuildQuery(ReqMazeItem(kToken)), "token=K&"},
      {"roll", BuildQuery(ReqMazeRoll(kToken)), "token=K&"},
      {"info", BuildQuery(ReqMazeInfo(kToken)), "token=K&"},
  });
}

// Each body mixes nested records and lists, and none has a result key, so the fields must decode
// without one.
TEST(MazeRecords, DecodeBoard) {
  const auto enter = Decode<ResMazeEnter>(R"({
      "firstenter": true,
      "maze": {"clear": false, "step": 2, "courseid": 4, "tileids": [1, 5, 7, 7, 2], "pos": 3,
               "tiledone": false, "history": [1, 3]},
      "decidecost": {"currency": {"star": 50}, "items": [{"tableid": 610, "count": 1}]},
      "mates": [{"tableid": 2101, "heroid": 880001}],
      "conditions": [{"heroid": 31, "hp": 0, "mp": 0}],
      "candidates": [{"tableid": 2102, "level": 50, "grade": 6}],
      "enemies": [{"tableid": 9101, "hp": 80000, "mp": 1000}],
      "battlereward": {"items": [{"tableid": 620, "count": 2}]},
      "dicevalues": [6, 1, 3], "battleindex": 12})");
  EXPECT_TRUE(enter.firstenter);
  // Repeated tiles and their order must survive: the two 7s are separate places on the board, and
  // pos is a number beside this list.
  EXPECT_EQ(*enter.maze->tileids, (std::vector<int32_t>{1, 5, 7, 7, 2}));
  EXPECT_EQ(enter.maze->pos, 3);
  EXPECT_EQ(enter.decidecost->currency->star, 50);
  EXPECT_EQ((*enter.decidecost->items)[0]->tableid, 610);
  // Mates and candidates both hold a tableid but are different record types, which the tags
  // confirm.
  EXPECT_EQ((*enter.mates)[0]->kind, RecordKind::SMate);
  EXPECT_EQ((*enter.candidates)[0]->kind, RecordKind::SMateCandidate);
  EXPECT_EQ((*enter.enemies)[0]->mp, 1000);
  EXPECT_EQ((*enter.battlereward->items)[0]->count, 2);
  // The dice values keep the order sent and are not sorted.
  EXPECT_EQ(*enter.dicevalues, (std::vector<int32_t>{6, 1, 3}));
  EXPECT_EQ(enter.battleindex, 12);

  // The reward record derives from the plain dice reply, so this one body fills inherited fields
  // such as dicevalue and currency together with its own reward and items.
  const auto reward = Decode<ResMazeDice_Reward>(R"({
      "dicevalue": 4, "pos": 7, "currency": {"mazecoin": 120},
      "reward": {"currency": {"mazecoin": 20}}, "items": [{"tableid": 610, "count": 0}]})");
  // The body does not name its kind; the tag belongs to the record type that was asked for.
  EXPECT_EQ(reward.kind, ResMazeDiceKind::ResMazeDice_Reward);
  EXPECT_EQ(reward.dicevalue, 4);
  EXPECT_EQ(reward.currency->mazecoin, 120);
  EXPECT_EQ(reward.decidecost, nullptr);
  // The key mazecoin appears at two depths: 120 in the reply's own currency and 20 inside the
  // reward. Each must land in its own record.
  EXPECT_EQ(reward.reward->currency->mazecoin, 20);
  // An item with a count of 0 stays in the list and is not treated as absent.
  EXPECT_EQ((*reward.items)[0]->count, 0);

  const auto victory = Decode<ResMazeFinish_Victory>(R"({
      "currency": {"gold": 10}, "maze": {"clear": true, "pos": 30},
      "battlereward": {"userexp": 5}, "passpoints": [{"name": "MAZE", "point": 15}]})");
  EXPECT_EQ(victory.kind, ResMazeFinishKind::ResMazeFinish_Victory);
  EXPECT_EQ(victory.currency->gold, 10);
  // This body has a currency but no items, and the missing list stays null instead of becoming
  // empty.
  EXPECT_EQ(victory.items, nullptr);
  EXPECT_TRUE(victory.maze->clear);
  EXPECT_EQ((*victory.passpoints)[0]->name, "MAZE");
  EXPECT_EQ((*victory.passpoints)[0]->point, 15);
}

TEST(MazeRecords, ReplyKinds) {
  // The order of the types matters: the root must have tag 0 and the others follow by position, so
  // ResMazeDice_Battle is 1, ResMazeDice_Reward 3 and ResMazeDice_Etc 6. The tag's name must also
  // equal the reply's class name. A new kind has to be added here at the place it has in the enum.
  ExpectReplyKinds<ResMazeDice, ResMazeDice_Battle, ResMazeDice_Mate, ResMazeDice_Reward,
                   ResMazeDice_Revival, ResMazeDice_Heal, ResMazeDice_Etc>();
  ExpectReplyKinds<ResMazeFinish, ResMazeFinish_Victory, ResMazeFinish_Defeat>();
}

// Samples fill only some fields of a record, as extra keys in the encoding are accepted. What a
// sample does name must come back at the same path with the same value.
TEST(MazeRecords, RepliesKeepTheirSamples) {
  using recordcheck::ExpectKeepsSample;
  // The empty items list matters: it is compared by its length of 0, so a record that turned it
  // into null would fail.
  ExpectKeepsSample<ResMazeEnter>(R"({"firstenter":true,"maze":{"clear":false,"step":2,
      "courseid":4,"tileids":[1,5],"pos":3,"tiledone":true,"history":[1]},
      "decidecost":{"currency":{"star":50},"items":[]},"mates":[{"tableid":2101,"heroid":1}],
      "conditions":[{"heroid":31}],"candidates":[{"tableid":2102}],
      "enemies":[{"tableid":9101,"hp":8}],"battlereward":{"userexp":1},"dicevalues":[6,1],
      "battleindex":12})");
  // The plain reply is tested by itself, with one currency inside decidecost and another beside
  // it, 60 and 40, so that mixing them up shows.
  ExpectKeepsSample<ResMazeDice>(R"({"dicevalue":4,"decidecost":{"currency":{"star":60}},
      "pos":7,"currency":{"star":40}})");
  // pos is inherited from the plain reply and the battle fields are the record's own; both must be
  // written out again.
  ExpectKeepsSample<ResMazeDice_Battle>(R"({"pos":8,"enemies":[{"tableid":9101}],
      "battlereward":{"userexp":2},"type":1,"battleindex":13})");
  ExpectKeepsSample<ResMazeDice_Mate>(R"({"candidates":[{"tableid":2103,"grade":5}]})");
  // The count of 0 equals the field's default, yet the encoding must still write it, because the
  // sample names it.
  ExpectKeepsSample<ResMazeDice_Reward>(R"({"reward":{"currency":{"mazecoin":20}},
      "items":[{"tableid":610,"count":0}]})");
  // An hp of 30000 here and 100000 in the next sample check the field's width: the second does not
  // fit in 16 bits.
  ExpectKeepsSample<ResMazeDice_Revival>(R"({"heroid":31,"conditions":[{"heroid":31,
      "hp":30000}]})");
  ExpectKeepsSample<ResMazeDice_Heal>(R"({"conditions":[{"heroid":32,"hp":100000}]})");
  ExpectKeepsSample<ResMazeBegin>(R"({"randomseed":77,"myheroes":[{"tableid":1203,"hp":5}],
      "vsheroes":[{"tableid":9101}],"items":[{"tableid":3,"count":1}]})");
  ExpectKeepsSample<ResMazeFinish_Victory>(R"({"maze":{"clear":true,"pos":30},
      "battlereward":{"userexp":5},"passpoints":[{"name":"MAZE","point":15}]})");
  ExpectKeepsSample<ResMazeMate>(R"({"mate":{"tableid":2101,"heroid":880002}})");
  ExpectKeepsSample<ResMazeMateReset>(R"({"currency":{"star":20},
      "candidates":[{"tableid":2104,"level":40}]})");
  ExpectKeepsSample<ResMazeItem>(R"({"items":[{"tableid":610,"count":2}],
      "conditions":[{"heroid":31,"hp":100000}]})");
  // Equal values side by side show that the list keeps duplicates and its length.
  ExpectKeepsSample<ResMazeRoll>(R"({"dicevalues":[2,2,5]})");
  ExpectKeepsSample<ResMazeInfo>(R"({"semienemies":[{"tableid":9201}],
      "bossenemies":[{"tableid":9301,"level":90}],"semiindex":15,"bossindex":30})");
}

TEST(MazeRecords, BareRepliesKeepTheirDefaults) {
  // Each type is decoded from a body with only a result; its fields must be at their defaults and
  // its encoding must equal that of a new record. ResMazeDice_Etc, ResMazeFinish and
  // ResMazeFinish_Defeat are included although they have no sample above. A reply type with a
  // field type the helper does not know stops the build instead of passing unchecked.
  recordcheck::ExpectBareReplies<ResMazeEnter, ResMazeDice, ResMazeDice_Battle, ResMazeDice_Mate,
                                 ResMazeDice_Reward, ResMazeDice_Revival, ResMazeDice_Heal,
                                 ResMazeDice_Etc, ResMazeBegin, ResMazeFinish,
                                 ResMazeFinish_Victory, ResMazeFinish_Defeat, ResMazeMate,
                                 ResMazeMateReset, ResMazeItem, ResMazeRoll, ResMazeInfo>();
}

}  // namespace
}  // namespace ServerProtocol
