// The quest, event and mission replies as the server sends them: quest boards, event boss
// histories and replays, passes, the defaults of a bare reply, and encode/decode round trips.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "net/protocol/EventRecords.h"
#include "net/protocol/MissionRecords.h"
#include "net/protocol/QuestRecords.h"
#include "net/protocol/RecordChecks.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::At;
using recordcheck::ExpectKeepsSample;
using testsupport::Decode;
using ZKShare::Define::RecordKind;

// Decodes literal JSON bodies into typed reply records and checks the fields that come out, then
// sends further samples through ExpectKeepsSample. Nested records and lists sit behind pointers,
// so a check dereferences the list first and then its element, and a missing key shows up as a
// null pointer. The tests share no changing state and can run in any order. Only the constant
// kBossReplay serves two of them, so an edit to it has to suit both the field checks and the round
// trip.
TEST(SocialEventReplies, QuestAndMissionRepliesGiveBoardsAndRewards) {
  const auto enter = Decode<ResQuestEnter>(R"({"result":0,
      "daily":{"point":40,"exchanges":[1,2],"list":[{"index":1,"score":3},{"index":2,"score":0}]},
      "weekly":{"point":100,"exchanges":[],"list":[]},
      "dailyevent":null,
      "main":[{"index":12,"step":2,"score":5000000000,"status":1}]})");
  // ASSERT ends the test here, because the lines below follow this pointer and a null one would
  // crash the run instead of reporting a failure.
  ASSERT_NE(enter.daily, nullptr);
  EXPECT_EQ(enter.daily->point, 40);
  EXPECT_EQ((*enter.daily->list)[0]->score, 3);
  EXPECT_EQ(enter.weekly->point, 100);
  // The body sends an explicit null for this key, which must give the same null pointer as leaving
  // the key out.
  EXPECT_EQ(enter.dailyevent, nullptr);
  // 5000000000 is above the 32-bit limit of 2147483647, so this fails if the score is ever
  // narrowed.
  EXPECT_EQ((*enter.main)[0]->score, 5000000000LL);

  const auto exchange = Decode<ResQuestExchange>(R"({"result":0,"index":3,
      "gain":{"currency":{"crystal":5}},"passpoints":[{"name":"SEASON1","point":25}],
      "vippoint":7,"currency":{"crystal":105},"items":[]})");
  EXPECT_EQ(exchange.index, 3);
  EXPECT_EQ((*exchange.passpoints)[0]->name, "SEASON1");
  EXPECT_EQ(exchange.vippoint, 7);
  // The body holds two crystal amounts, 5 inside gain and 105 at the top level. Expecting 105
  // shows that the two currency records are not mixed up.
  EXPECT_EQ(exchange.currency->crystal, 105);

  const auto main = Decode<ResQuestTakeMain>(R"({"result":0,
      "info":{"index":13,"step":0,"score":0,"status":0},"gain":{"userexp":50},
      "currency":{"gold":10},"items":[{"tableid":401,"count":9}],"vippoint":1})");
  EXPECT_EQ(main.info->index, 13);
  EXPECT_EQ((*main.items)[0]->count, 9);

  const auto missions = Decode<ResMissionEnter>(R"({"result":0,"list":[
      {"point":20,"exchanges":[1],"list":[{"index":4,"score":2}],"eventid":8001,
       "begin":"2024-05-01T00:00:00","step":2}]})");
  ASSERT_NE(missions.list, nullptr);
  const auto& mission = *(*missions.list)[0];
  // The JSON has no kind key, so this value has to come from the record type itself.
  EXPECT_EQ(mission.kind, RecordKind::SMission);
  EXPECT_EQ(mission.point, 20);
  EXPECT_EQ((*mission.list)[0]->index, 4);
  // The fourth argument of At is the hour: 0 matches T00:00:00 here, and 21 matches T21:00:00 in
  // the boss history below.
  EXPECT_EQ(mission.begin, At(2024, 5, 1, 0));
  EXPECT_EQ(mission.step, 2);
}

constexpr std::string_view kBossReplay = R"({"result":0,"replay":{"playerid":9000000001,
  "randomseed":123456,"left":{"tacticid":3,"bonus":{"traininglv":2},
  "heroes":[{"tableid":1001,"slot":1,"level":100}]},"playdata":"1:2:3","bossindex":4}})";

TEST(SocialEventReplies, EventBossRepliesReuseTheGuildBossRecords) {
  const auto history = Decode<ResEventBossHistory>(R"({"result":0,"histories":[
      {"playerid":5,"nickname":"Kim","time":"2024-05-01T21:00:00","replayid":"rp1","cp":777,
       "myheroes":[{"tableid":1001,"slot":3}],"statistics":"st","damage":98765432100}]})");
  ASSERT_NE(history.histories, nullptr);
  const auto& fight = *(*history.histories)[0];
  // The event reply holds elements tagged as guild boss history, so a change to that record also
  // changes what this reply reads.
  EXPECT_EQ(fight.kind, RecordKind::SGuildBossHistory);
  EXPECT_EQ(fight.time, At(2024, 5, 1, 21));
  EXPECT_EQ((*fight.myheroes)[0]->slot, 3);
  // 98765432100 does not fit in 32 bits either, so the damage has to stay a 64-bit value.
  EXPECT_EQ(fight.damage, 98765432100LL);

  const auto replay = Decode<ResEventReplay>(kBossReplay);
  ASSERT_NE(replay.replay, nullptr);
  EXPECT_EQ(replay.replay->kind, RecordKind::SGuildBossReplay);
  EXPECT_EQ(replay.replay->randomseed, 123456);
  EXPECT_EQ(replay.replay->left->tacticid, 3);
  EXPECT_EQ((*replay.replay->left->heroes)[0]->level, 100);
  EXPECT_EQ(replay.replay->bossindex, 4);

  const auto finish = Decode<ResEventFinish>(R"({"result":0,"gain":{"userexp":5},"huntingcount":2,
      "usemercenary":{"campaign":1,"eventboss":3},"currency":{"gold":5}})");
  EXPECT_EQ(finish.huntingcount, 2);
  EXPECT_EQ(finish.usemercenary->eventboss, 3);
  // This body carries currency but no items, so one may be null while the other is set; test each
  // pointer on its own.
  EXPECT_EQ(finish.items, nullptr);

  const auto begin = Decode<ResEventBegin>(
      R"({"result":0,"randomseed":-5,"myheroes":[{"tableid":1001,"slot":1}]})");
  // A negative seed must come through unchanged, which rules out an unsigned field.
  EXPECT_EQ(begin.randomseed, -5);
  // The hero in the body has no signature key, and the default is -1, so an absent signature
  // differs from a sent 0.
  EXPECT_EQ((*begin.myheroes)[0]->signature, -1);

  const auto pass = Decode<ResEventPassRefresh>(
      R"({"result":0,"pass":{"eventid":5001,"resetpoint":10,"premium":true,"expire":"2024-06-01T00:00:00"}})");
  EXPECT_TRUE(pass.pass->premium);
  EXPECT_EQ(pass.pass->expire, At(2024, 6, 1, 0));
}

TEST(SocialEventReplies, RepliesSurviveEncodeAndDecode) {
  // One body serves both exchange replies below, so the event and the mission type must each keep
  // table, gain, currency and items.
  constexpr std::string_view rewards = R"({"result":0,"table":"x",
      "gain":{"userexp":3,"currency":{"gold":1}},"currency":{"gold":2},
      "items":[{"tableid":401,"count":1}]})";
  ExpectKeepsSample<ResEventReplay>(kBossReplay);
  ExpectKeepsSample<ResQuestTake>(
      R"({"result":0,"index":1,"gainpoint":10,"questpoint":60,"items":[]})");
  ExpectKeepsSample<ResQuestNew>(R"({"result":0,"newquest":true})");
  ExpectKeepsSample<ResEventAttendReward>(
      R"({"result":0,"rewards":{"userexp":1},"currency":{"gold":1},"items":[]})");
  ExpectKeepsSample<ResEventPassReward>(R"({"result":0,"state":2,"rewards":{"vippoint":1}})");
  ExpectKeepsSample<ResEventExchange>(rewards);
  ExpectKeepsSample<ResEventMopUp>(R"({"result":0,"gain":{"userexp":1},"huntingcount":3})");
  ExpectKeepsSample<ResEventRoulette>(
      R"({"result":0,"gain":{"userexp":1},"vippoint":2,"evrolettefree":1})");
  ExpectKeepsSample<ResMissionTake>(
      R"({"result":0,"gainpoint":5,"totalpoint":45,"gain":{"userexp":1},"currency":{"star":1}})");
  ExpectKeepsSample<ResMissionExchange>(rewards);
}

TEST(SocialEventReplies, AReplyWithOnlyAResultKeepsEveryDefault) {
  constexpr std::string_view bare = R"({"result":0})";
  const auto finish = Decode<ResEventFinish>(bare);
  EXPECT_EQ(finish.gain, nullptr);
  EXPECT_EQ(finish.usemercenary, nullptr);
  EXPECT_EQ(finish.currency, nullptr);  // a V3 reply without currencies or items
  EXPECT_EQ(finish.items, nullptr);

  const auto quests = Decode<ResQuestEnter>(bare);
  EXPECT_EQ(quests.daily, nullptr);
  EXPECT_EQ(quests.main, nullptr);

  // Decode returns a temporary, which lives until the end of the full statement, so its member can
  // be compared directly here.
  EXPECT_EQ(Decode<ResMissionEnter>(bare).list, nullptr);
  EXPECT_EQ(Decode<ResEventReplay>(bare).replay, nullptr);

  // Field-less replies read a failure code as any other.
  EXPECT_EQ(Decode<ResEventCoupon>(R"({"result":52})").result, 52);
  // The table text is read even by a reply that adds no field of its own.
  EXPECT_EQ(Decode<ResQuestVisitSite>(R"({"result":0,"table":"x"})").table, "x");
}

}  // namespace
}  // namespace ServerProtocol
