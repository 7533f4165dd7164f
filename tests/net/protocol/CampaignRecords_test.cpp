// The records of the campaign, hard campaign, rank board, tower, bounty and mercenary calls: the
// query of every request, the troop and dispatch texts, replies decoded from server samples,
// replies that carry only a result, and the reply bases.

#include "net/protocol/CampaignRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "net/protocol/BoardRecords.h"
#include "net/protocol/BountyRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/MercenaryRecords.h"
#include "net/protocol/RequestFields.h"
#include "net/protocol/TowerRecords.h"

namespace ServerProtocol {
namespace {

using recordcheck::At;
using recordcheck::Base;
using recordcheck::KeptSample;
using recordcheck::kToken;
using recordcheck::QueryCase;
using ZKShare::Define::RecordKind;

// Checks the exact text of the queries: the fields in a fixed order, the token last, and "&" after
// every pair, including the final one. Since whole strings are compared, a changed key, order or
// escape fails the case.
TEST(CampaignRecords, RequestQueriesListOwnFieldsThenTheToken) {
  // Three rules show in the expected texts. Field values are percent-encoded, so "a b" becomes
  // a%20b and ";" becomes %3B. An empty text drops its key as well: ReqTowerFinish with an empty
  // playdata goes straight from statistics to hpmps. A number is sent even when it is 0, as in
  // "type=0".
  const QueryCase cases[] = {
      // Campaign: an empty slot stays an empty text between two ";".
      {"ReqCampaignBegin", BuildQuery(ReqCampaignBegin(kToken, "5;;7")),
       "heroids=5%3B%3B7&token=K&"},
      {"ReqCampaignFinish", BuildQuery(ReqCampaignFinish(kToken, 9000000001, "st", "pd", "hp")),
       "lcp=9000000001&statistics=st&playdata=pd&hpmps=hp&token=K&"},
      {"ReqCampaignNextChapter", BuildQuery(ReqCampaignNextChapter(kToken)), "token=K&"},
      {"ReqCampaignInfo", BuildQuery(ReqCampaignInfo(kToken, "3-7")), "campaign=3-7&token=K&"},
      {"ReqCampaignInfo, empty stage", BuildQuery(ReqCampaignInfo(kToken, "")), "token=K&"},
      {"ReqCampaignReplay", BuildQuery(ReqCampaignReplay(kToken, "3-7", 9000000002)),
       "campaign=3-7&playerid=9000000002&token=K&"},
      {"ReqCampaignBuddy", BuildQuery(ReqCampaignBuddy(kToken)), "token=K&"},
      // HardCampaign
      {"ReqHardCampaignBegin", BuildQuery(ReqHardCampaignBegin(kToken, "r77.9;;4")),
       "heroids=r77.9%3B%3B4&token=K&"},
      {"ReqHardCampaignFinish", BuildQuery(ReqHardCampaignFinish(kToken, 42, "a b", "p&d", "h=p")),
       "lcp=42&statistics=a%20b&playdata=p%26d&hpmps=h%3Dp&token=K&"},
      {"ReqHardCampaignNextChapter", BuildQuery(ReqHardCampaignNextChapter(kToken)), "token=K&"},
      {"ReqHardCampaignInfo", BuildQuery(ReqHardCampaignInfo(kToken, "2-1")),
       "campaign=2-1&token=K&"},
      {"ReqHardCampaignReplay", BuildQuery(ReqHardCampaignReplay(kToken, "2-1", 5)),
       "campaign=2-1&playerid=5&token=K&"},
      {"ReqHardCampaignBuddy", BuildQuery(ReqHardCampaignBuddy(kToken)), "token=K&"},
      // Board
      {"ReqBoardEnter", BuildQuery(ReqBoardEnter(kToken)), "token=K&"},
      {"ReqBoardCampaign", BuildQuery(ReqBoardCampaign(kToken)), "token=K&"},
      {"ReqBoardHardCampaign", BuildQuery(ReqBoardHardCampaign(kToken)), "token=K&"},
      {"ReqBoardTower", BuildQuery(ReqBoardTower(kToken)), "token=K&"},
      {"ReqBoardHeroPoint", BuildQuery(ReqBoardHeroPoint(kToken, 3)), "faction=3&token=K&"},
      {"ReqBoardRewardList", BuildQuery(ReqBoardRewardList(kToken, 0)), "type=0&token=K&"},
      {"ReqBoardTakeReward", BuildQuery(ReqBoardTakeReward(kToken, 2, 14)),
       "type=2&index=14&token=K&"},
      // Tower
      {"ReqTowerBegin", BuildQuery(ReqTowerBegin(kToken, "1;2", 4)),
       "heroids=1%3B2&factionid=4&token=K&"},
      {"ReqTowerFinish", BuildQuery(ReqTowerFinish(kToken, 7, "s", "", "h")),
       "lcp=7&statistics=s&hpmps=h&token=K&"},
      {"ReqTowerRanking", BuildQuery(ReqTowerRanking(kToken, 1)), "factionid=1&token=K&"},
      {"ReqTowerOthers", BuildQuery(ReqTowerOthers(kToken, 2)), "factionid=2&token=K&"},
      {"ReqTowerInfo", BuildQuery(ReqTowerInfo(kToken, 120, 3)), "floor=120&factionid=3&token=K&"},
      {"ReqTowerReplay", BuildQuery(ReqTowerReplay(kToken, 120, 9000000003, 0)),
       "floor=120&playerid=9000000003&factionid=0&token=K&"},
      // Bounty
      {"ReqBountyEnter", BuildQuery(ReqBountyEnter(kToken)), "token=K&"},
      {"ReqBountyDispatch", BuildQuery(ReqBountyDispatch(kToken, "11;", "3;4")),
       "ids=11%3B&heroids=3%3B4&token=K&"},
      {"ReqBountySupporter", BuildQuery(ReqBountySupporter(kToken)), "token=K&"},
      {"ReqBountySetSupporter", BuildQuery(ReqBountySetSupporter(kToken, 31)),
       "heroid=31&token=K&"},
      {"ReqBountyReleaseSupporter", BuildQuery(ReqBountyReleaseSupporter(kToken, 32)),
       "heroid=32&token=K&"},
      {"ReqBountyReceive", BuildQuery(ReqBountyReceive(kToken, 11)), "id=11&token=K&"},
      {"ReqBountyReceiveAll", BuildQuery(ReqBountyReceiveAll(kToken, 1)), "type=1&token=K&"},
      {"ReqBountyReset", BuildQuery(ReqBountyReset(kToken)), "token=K&"},
      // Mercenary: the lender comes first in the hire requests, the hero first in the lending ones.
      {"ReqMercenaryRentList", BuildQuery(ReqMercenaryRentList(kToken)), "token=K&"},
      {"ReqMercenaryRent", BuildQuery(ReqMercenaryRent(kToken, 9000000004, 8)),
       "toplayerid=9000000004&heroid=8&token=K&"},
      {"ReqMercenaryRentCancel", BuildQuery(ReqMercenaryRentCancel(kToken, 6, 8)),
       "toplayerid=6&heroid=8&token=K&"},
      {"ReqMercenaryRentReturn", BuildQuery(ReqMercenaryRentReturn(kToken, 6, 9)),
       "toplayerid=6&heroid=9&token=K&"},
      {"ReqMercenaryLendList", BuildQuery(ReqMercenaryLendList(kToken)), "token=K&"},
      {"ReqMercenaryLend", BuildQuery(ReqMercenaryLend(kToken, 8, 9000000005)),
       "heroid=8&toplayerid=9000000005&token=K&"},
      {"ReqMercenaryLendFast", BuildQuery(ReqMercenaryLendFast(kToken)), "token=K&"},
      {"ReqMercenaryLendDeny", BuildQuery(ReqMercenaryLendDeny(kToken, 8, 6)),
       "heroid=8&toplayerid=6&token=K&"},
      {"ReqMercenaryLendDenyAll", BuildQuery(ReqMercenaryLendDenyAll(kToken)), "token=K&"},
  };
  for (const QueryCase& c : cases) {
    // Adds the request's name to a failure message, since the cases share one EXPECT line.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.query, c.expected);
  }
  // Made without arguments, a request sends only its numbers.
  EXPECT_EQ(BuildQuery(ReqTowerReplay()), "floor=0&playerid=0&factionid=0&");
}

// Lineup and deck texts are positional: slots are joined by ";" and an empty slot leaves an empty
// text, so the reader can still tell which slot a hero stands in.
TEST(CampaignRecords, LineupAndDeckTexts) {
  // A slot is written as hero id, then lender's player id, with 0 for no lender. The text has them
  // the other way round: {9, 77} becomes "r77.9".
  struct LineupCase {
    const char* what;
    std::vector<LineupSlot> slots;
    const char* text;
  };
  // The hero id decides whether a slot is empty. {0, 77} therefore gives an empty text despite its
  // lender, and with {2, 0} after it the result is ";2". Five empty slots give four separators,
  // one fewer than the slots.
  const LineupCase lineups[] = {
      {"own, empty and hired", {{3, 0}, {0, 0}, {9, 77}}, "3;;r77.9"},
      {"an empty second slot", {{5, 0}, {0, 0}, {7, 0}}, "5;;7"},
      {"empty first and last slots", {{0, 0}, {4, 0}, {0, 0}}, ";4;"},
      {"five empty slots", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, ";;;;"},
      {"an empty slot ignores a lender", {{0, 77}, {2, 0}}, ";2"},
      {"a lender id beyond 32 bits", {{12, 9000000001}}, "r9000000001.12"},
      {"no slot", {}, ""},
  };
  for (const LineupCase& c : lineups) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BuildLineupText(c.slots), c.text);
  }

  // A deck holds own heroes, so there is no lender and no "r" form, just hero ids with 0 for an
  // empty place.
  struct DeckCase {
    std::vector<int32_t> heroids;
    const char* text;
  };
  // n places give n - 1 separators: {12, 0, 34, 0} becomes "12;;34;" with three. It follows that
  // {0} and {} both give an empty text, so one empty place cannot be told from no deck by the text
  // alone.
  const DeckCase decks[] = {
      {{12, 0, 34, 0}, "12;;34;"}, {{0, 5}, ";5"}, {{0}, ""}, {{0, 0, 0}, ";;"}, {{}, ""},
  };
  for (const DeckCase& c : decks) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BuildDeckText(c.heroids), c.text);
  }
}

// Covers both directions of the dispatch text: building the two parallel lists from the quests,
// and reading a single hero entry back into player id and hero id.
TEST(CampaignRecords, BountyDispatchTexts) {
  // Quests 11 and 12, the first with own heroes 3 and 4, the second with hero 9 lent by player 77.
  const std::vector<BountyDispatch> quests = {{11, {{3, 0}, {4, 0}}}, {12, {{9, 77}}}};
  // In the id list ";" ends each quest, so there is one after the last id too. The hero list uses
  // "," between quests instead, with none at the end.
  EXPECT_EQ(BuildBountyDispatchIds(quests), "11;12;");
  // Inside a quest the heroes are separated by ";", and the groups follow the order of the ids:
  // "3;4" belongs to quest 11 and "77.9" to quest 12. A lent hero is player id, dot, hero id,
  // without the "r" that lineup texts put in front.
  EXPECT_EQ(BuildBountyDispatchHeroIds(quests), "3;4,77.9");
  // Runs the built texts through the query as well: ";" turns into %3B and "," into %2C, while the
  // dot of a lent hero stays as it is.
  EXPECT_EQ(BuildQuery(ReqBountyDispatch(kToken, BuildBountyDispatchIds(quests),
                                         BuildBountyDispatchHeroIds(quests))),
            "ids=11%3B12%3B&heroids=3%3B4%2C77.9&token=K&");

  struct BuildCase {
    const char* what;
    std::vector<BountyDispatch> quests;
    const char* ids;
    const char* heroids;
  };
  // The hero groups are matched to the ids by position. Quest 1 without heroes therefore leaves an
  // empty group, giving ",8" for the ids "1;2;"; if the group were dropped, hero 8 would move to
  // quest 1.
  const BuildCase builds[] = {
      {"one quest", {{5, {{1, 0}}}}, "5;", "1"},
      {"a team quest ends with the lent hero",
       {{6, {{1, 0}, {2, 0}, {3, 9000000001}}}},
       "6;",
       "1;2;9000000001.3"},
      {"a quest without heroes keeps its place", {{1, {}}, {2, {{8, 0}}}}, "1;2;", ",8"},
      {"no quest", {}, "", ""},
  };
  for (const BuildCase& c : builds) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BuildBountyDispatchIds(c.quests), c.ids);
    EXPECT_EQ(BuildBountyDispatchHeroIds(c.quests), c.heroids);
  }

  // An empty optional means that the text must be refused. Otherwise the pair holds the expected
  // player id and hero id, with player id 0 for an own hero.
  struct ReadCase {
    const char* text;
    std::optional<std::pair<int64_t, int32_t>> hero;  // player id, hero id
  };
  // The player id may exceed 32 bits but the hero id may not: 9000000001.5 is read, while
  // 3000000000 is above 2147483647 and is refused with or without a player id. Also refused are a
  // second dot, a list of heroes, a player id that is not a number, a missing hero id and an empty
  // text.
  const ReadCase reads[] = {
      {"9", std::pair<int64_t, int32_t>{0, 9}},
      {"77.9", std::pair<int64_t, int32_t>{77, 9}},
      {"9000000001.5", std::pair<int64_t, int32_t>{9000000001, 5}},
      {"77.9.1", std::nullopt},
      {"3,4", std::nullopt},
      {"77.3000000000", std::nullopt},
      {"3000000000", std::nullopt},
      {"x.9", std::nullopt},
      {"77.", std::nullopt},
      {"", std::nullopt},
  };
  for (const ReadCase& c : reads) {
    SCOPED_TRACE(c.text);
    const std::optional<BountyDispatchHero> hero = ReadBountyDispatchHero(c.text);
    // Once both sides agree on having a value, checking hero alone is enough to dereference c.hero
    // too. On a mismatch the ASSERT leaves the test before that happens.
    ASSERT_EQ(hero.has_value(), c.hero.has_value());
    if (hero) {
      EXPECT_EQ(hero->playerid, c.hero->first);
      EXPECT_EQ(hero->heroid, c.hero->second);
    }
  }
  // Every entry the builder writes reads back.
  for (const BountyDispatchHero& h : quests[0].heroes) {
    // The first quest has own heroes, so the entries read here are the bare ids "3" and "4". The
    // lent form is covered by the "77.9" case above.
    EXPECT_EQ(ReadBountyDispatchHero(std::to_string(h.heroid))->heroid, h.heroid);
  }
}

// Each sample is decoded into its record, and the checks after it pin what the JSON text does not
// show: which record type a nested object becomes and what a field holds when it is left out.
TEST(CampaignRecords, CampaignRepliesKeepTheirSamples) {
  const auto begin = KeptSample<ResCampaignBegin>(R"({
      "result": 0, "table": "9e107d9d372bb6826bd81d3542a419d6",
      "currency": {"gold": 120000, "star": 35}, "items": [{"tableid": 501, "count": 2}],
      "randomseed": 1234567,
      "myheroes": [
        {"tableid": 10021, "grade": 7, "level": 120, "skinid": 0, "slot": 1,
         "artifact": {"artifactid": 3, "level": 5},
         "equips": [{"tableid": 2001, "lv": 9, "bonusid": 4, "equipid": 88, "exp": 30}],
         "statbonus": {"traininglv": 4, "relations": [{"index": 2, "level": 3}],
                       "resonancecount": 1, "housinggroup": "AQAAAA=="},
         "abilitys": [1, 4]},
        {"tableid": 10034, "grade": 5, "level": 90, "skinid": 30034, "slot": 3}],
      "campaign": "5-12"})");
  // These pointers are null when the server leaves the list out, so presence and size are asserted
  // before elements are used; a plain EXPECT would carry on into a null dereference.
  ASSERT_NE(begin.myheroes, nullptr);
  ASSERT_EQ(begin.myheroes->size(), 2u);
  // The kind tells which record type the element was decoded as. It matters because similar hero
  // objects map to different types: SBattleHero here, SLittleHero in a gain and SSmallHero in a
  // stage record.
  EXPECT_EQ((*begin.myheroes)[0]->kind, RecordKind::SBattleHero);
  EXPECT_EQ((*begin.myheroes)[1]->signature, -1);  // no signature item
  // The second hero was sent without equips, which must read as null and not as an empty list.
  EXPECT_EQ((*begin.myheroes)[1]->equips, nullptr);
  ASSERT_NE(begin.table, std::nullopt);

  const auto finish = KeptSample<ResCampaignFinish>(R"({
      "result": 0, "table": "abc", "campaign": "5-13",
      "gain": {"userexp": 300, "currency": {"gold": 5000},
               "items": [{"tableid": 701, "count": 3}],
               "heroes": [{"tableid": 10021, "grade": 1, "level": 1, "heroid": 991}]},
      "lvupreward": {"currency": {"star": 50}},
      "currency": {"gold": 125000, "star": 85}, "items": [{"tableid": 701, "count": 9}],
      "newpass": {"eventid": 12, "resetpoint": 0, "premium": false,
                  "expire": "2024-06-01T04:00:00"},
      "usemercenary": {"campaign": 2, "tower": 1}})");
  ASSERT_NE(finish.newpass, nullptr);
  // The time text has no zone, and the expected value is built from the same calendar numbers, so
  // the hour must come through unshifted.
  EXPECT_EQ(finish.newpass->expire, At(2024, 6, 1, 4, 0));
  ASSERT_NE(finish.gain, nullptr);
  // The gain was sent with items and heroes but no equips. A part that is left out stays null, so
  // code that reads a gain has to check each list before using it.
  EXPECT_EQ(finish.gain->equips, nullptr);
  ASSERT_NE(finish.gain->heroes, nullptr);
  EXPECT_EQ((*finish.gain->heroes)[0]->kind, RecordKind::SLittleHero);

  const auto hfinish = KeptSample<ResHardCampaignFinish>(R"({
      "result": 0, "hcampaign": "2-4", "gain": {"vippoint": 10}, "lvupreward": null,
      "usemercenary": {"campaign": 0}})");
  EXPECT_EQ(hfinish.hcampaign, "2-4");
  // lvupreward was sent as null and newpass was not sent at all. Both must end up as null
  // pointers, so the reader need not tell the two forms apart.
  EXPECT_EQ(hfinish.lvupreward, nullptr);
  EXPECT_EQ(hfinish.newpass, nullptr);

  // The seed is signed: -5 must decode as it stands.
  KeptSample<ResHardCampaignBegin>(R"({"result": 0, "randomseed": -5,
      "myheroes": [{"tableid": 1, "slot": 2, "signature": 3}], "hcampaign": "2-5"})");
  // The hard campaign has its own key names, with an extra h in oldhchapter, newhchapter and
  // hcampaign. The two families of replies therefore cannot share one field list.
  KeptSample<ResCampaignNextChapter>(R"({"result": 0, "oldchapter": 4, "newchapter": 5})");
  KeptSample<ResHardCampaignNextChapter>(R"({"result": 0, "oldhchapter": 1, "newhchapter": 2})");

  // The player id and the cp of 2345678901 are both above 2147483647, the largest signed 32-bit
  // value, so narrowing either field would break this sample.
  const auto info = KeptSample<ResHardCampaignInfo>(R"({"result": 0, "infos": [
      {"playerid": 9000000000007, "nickname": "Aria", "profileids": "1;2;3", "gender": 1,
       "level": 61, "cp": 2345678901, "relation": 2, "campaign": "2-4", "statistics": "st",
       "myheroes": [{"tableid": 10021, "grade": 7, "level": 120, "skinid": 0, "slot": 1}]}]})");
  ASSERT_NE(info.infos, nullptr);
  EXPECT_EQ((*info.infos)[0]->kind, RecordKind::SCampaignRecord);
  EXPECT_EQ((*(*info.infos)[0]->myheroes)[0]->kind, RecordKind::SSmallHero);
  // An empty list is a valid reply, distinct from one that is left out.
  KeptSample<ResCampaignInfo>(R"({"result": 0, "infos": []})");

  const auto replay = KeptSample<ResCampaignReplay>(R"({"result": 0, "replay": {
      "playerid": 9000000000007, "randomseed": 99,
      "left": {"tacticid": 2, "bonus": {"traininglv": 1},
               "heroes": [{"tableid": 10021, "slot": 0, "signature": 2}]},
      "playdata": "1:0:3;2:4:1", "campaign": "5-12"}})");
  // Guards the two dereferences below. The hard campaign sample further down shows that a replay
  // may come with nothing but its campaign, so its sides cannot be taken for granted either.
  ASSERT_NE(replay.replay, nullptr);
  EXPECT_EQ(replay.replay->kind, RecordKind::SCampaignReplay);
  EXPECT_EQ(replay.replay->left->kind, RecordKind::SBattleSide);
  KeptSample<ResHardCampaignReplay>(R"({"result": 0, "replay": {"campaign": "2-1"}})");

  const auto buddy = KeptSample<ResCampaignBuddy>(R"({"result": 0, "people": [
      {"playerid": 5, "nickname": "Bram", "area": 2, "campaign": "4-1",
       "lastwin": "2024-04-30T22:15:00", "cp": 77, "lastaccess": "2024-05-01T09:30:00"}]})");
  EXPECT_EQ((*buddy.people)[0]->kind, RecordKind::SPlayer);
  // This player was sent without hlastwin. A missing time becomes the smallest DateTime rather
  // than a null, so "has not happened" must be tested against min_value().
  EXPECT_EQ((*buddy.people)[0]->hlastwin, engine::DateTime::min_value());
  KeptSample<ResHardCampaignBuddy>(R"({"result": 0, "people": []})");
}

// The boards share the shape of ranks plus the player's own standing, but the standing has a
// different key in each sample: mycampaign, myfloor or mypoint.
TEST(CampaignRecords, BoardAndTowerRepliesKeepTheirSamples) {
  const auto enter = KeptSample<ResBoardEnter>(R"({
      "result": 0, "newcampaign": true, "newhcampaign": false, "newtower": true,
      "newfactions": [false, true, false, false],
      "campaign1st": {"playerid": 1, "nickname": "A", "level": 70, "campaign": "9-30"},
      "hardcampaign1st": {"playerid": 2, "nickname": "B", "campaign": "4-2"},
      "tower1st": {"playerid": 3, "nickname": "C", "floor": 300},
      "faction1sts": [{"playerid": 4, "nickname": "D", "point": 12000}]})");
  ASSERT_NE(enter.newfactions, nullptr);
  // The list is held through a pointer, hence the assertion before it. The flags are compared in
  // order because their position is what tells them apart.
  EXPECT_EQ(*enter.newfactions, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(enter.tower1st->kind, RecordKind::SBoardTowerRanker);

  KeptSample<ResBoardCampaign>(R"({"result": 0, "ranks": [{"playerid": 1, "campaign": "9-30"}],
      "myrank": 15, "mycampaign": "7-1"})");
  // A board without entries: the ranks are an empty list, the own rank is 0 and the own stage is
  // an empty text that was really sent, not left out.
  KeptSample<ResBoardHardCampaign>(R"({"result": 0, "ranks": [], "myrank": 0, "mycampaign": ""})");
  KeptSample<ResBoardTower>(
      R"({"result": 0, "ranks": [{"playerid": 3, "floor": 300}], "myrank": 4, "myfloor": 211})");
  KeptSample<ResBoardHeroPoint>(
      R"({"result": 0, "ranks": [{"playerid": 4, "point": 9}], "myrank": 2, "mypoint": 8})");
  const auto rewards = KeptSample<ResBoardRewardList>(R"({"result": 0, "list": [
      {"index": 1, "first": {"playerid": 6, "nickname": "E"}, "recved": true},
      {"index": 2, "first": null, "recved": false}]})");
  EXPECT_EQ((*rewards.list)[1]->first, nullptr);  // nobody has reached the goal yet
  KeptSample<ResBoardTakeReward>(R"({"result": 0, "currency": {"crystal": 300}})");

  KeptSample<ResTowerBegin>(R"({"result": 0, "currency": {"gold": 1}, "randomseed": 5,
      "myheroes": [{"tableid": 1, "slot": 0}], "towerfloor": 212})");
  // usemercenary carries different counters from call to call: towerfire and towerwater here,
  // campaign and tower in the campaign finish. Counters that do not concern a reply may be
  // missing.
  KeptSample<ResTowerFinish>(R"({"result": 0, "towerfloor": 213, "gain": {"userexp": 3},
      "currency": {"gold": 2}, "usemercenary": {"towerfire": 1, "towerwater": 2}})");
  const auto ranking = KeptSample<ResTowerRanking>(R"({"result": 0,
      "ranks": [{"playerid": 3, "nickname": "C", "floor": 300, "clear": "2024-03-02T11:20:05"}],
      "myrank": 40, "myfloor": 120, "myclear": "2024-05-01T10:00:00"})");
  // At is called here without seconds and has to equal a time ending in :00; the ranker's time
  // below passes its 5 seconds explicitly.
  EXPECT_EQ(ranking.myclear, At(2024, 5, 1, 10, 0));
  EXPECT_EQ((*ranking.ranks)[0]->clear, At(2024, 3, 2, 11, 20, 5));
  EXPECT_EQ((*ranking.ranks)[0]->kind, RecordKind::STowerRanker);
  const auto others = KeptSample<ResTowerOthers>(
      R"({"result": 0, "users": [{"playerid": 8, "floor": 14, "relation": 1}]})");
  EXPECT_EQ((*others.users)[0]->kind, RecordKind::STowerUser);
  // Here too the cp is too large for a signed 32-bit integer.
  KeptSample<ResTowerInfo>(R"({"result": 0, "infos": [{"playerid": 8, "floor": 14,
      "cp": 3000000000, "statistics": "s", "myheroes": [{"tableid": 2, "slot": 4}]}]})");
  // A replay with an empty hero list and an empty playdata is accepted. The stage is given as a
  // floor number, where the campaign replay has a campaign text.
  const auto replay = KeptSample<ResTowerReplay>(R"({"result": 0, "replay": {"playerid": 8,
      "randomseed": 3, "left": {"heroes": []}, "playdata": "", "floor": 14}})");
  EXPECT_EQ(replay.replay->kind, RecordKind::STowerReplay);
}

// Bounty samples use the same "player.hero" entries as the dispatch request, so this test also
// ties the reply to the reader of those texts.
TEST(CampaignRecords, BountyAndMercenaryRepliesKeepTheirSamples) {
  const auto enter = KeptSample<ResBountyEnter>(R"({
      "result": 0, "level": 4, "solocount": 12, "teamcount": 3,
      "quests": [{"id": 11, "index": 2031, "faction1": 1, "faction2": 3,
                  "expire": "2024-05-02T00:00:00", "dispatchids": ["3", "4", "77.9"],
                  "finish": "2024-05-01T18:00:00"},
                 {"id": 12, "index": 2032, "dispatchids": null}],
      "supporters": [{"tableid": 10021, "grade": 6, "level": 100, "heroid": 9,
                      "helpnick": "Aria", "questid": 11, "playerid": 77, "nickname": "Cid"},
                     {"tableid": 10022, "heroid": 10, "helpnick": "", "playerid": 78},
                     {"tableid": 10023, "heroid": 11, "playerid": 79}]})");
  // The references point into enter, which has to stay alive while they are used. A temporary
  // reply would leave them dangling.
  const auto& quest = *(*enter.quests)[0];
  EXPECT_EQ(quest.finish, At(2024, 5, 1, 18, 0));
  // The third dispatch id is "77.9", so the reader must find player 77. The server sends the
  // entries as separate texts, which suits the reader, as it refuses a joined list.
  EXPECT_EQ(ReadBountyDispatchHero((*quest.dispatchids)[2])->playerid, 77);
  // The second quest has dispatchids sent as null, which stays a null pointer. Code that lists the
  // dispatched heroes must check for it first.
  EXPECT_EQ((*enter.quests)[1]->dispatchids, nullptr);
  const auto& supporters = *enter.supporters;
  // Entering yields the extended supporter record, with the owner's player id and nickname, while
  // ResBountySupporter below yields the plain SBountyHero. The kind check keeps the two from being
  // swapped.
  EXPECT_EQ(supporters[0]->kind, RecordKind::SBountyHeroExtend);
  // Somebody with an empty name uses the second hero; nobody uses the third.
  EXPECT_EQ(supporters[1]->helpnick, std::optional<std::string>(""));
  EXPECT_EQ(supporters[2]->helpnick, std::nullopt);

  const auto mine = KeptSample<ResBountySupporter>(R"({"result": 0, "supporters": [
      {"tableid": 10021, "heroid": 9, "questid": 0}]})");
  EXPECT_EQ((*mine.supporters)[0]->kind, RecordKind::SBountyHero);
  // This reply has both the new totals (currency, items) and a gain with what was received, as two
  // separate parts. The items are empty here while the gain has one, so neither is filled from the
  // other.
  KeptSample<ResBountyReceive>(R"({"result": 0, "currency": {"gold": 3}, "items": [],
      "levelup": true, "level": 5, "solocount": 13, "teamcount": 3,
      "gain": {"items": [{"tableid": 9, "count": 1}]}})");
  // An empty gain object is allowed, as is leaving out the currency and items that the single
  // receive carries.
  const auto all = KeptSample<ResBountyReceiveAll>(R"({"result": 0, "levelup": false,
      "level": 5, "solocount": 15, "teamcount": 3, "gain": {}, "recvedids": [11, 14]})");
  // The ids keep the order in which they were sent, here 11 and then 14.
  EXPECT_EQ(*all.recvedids, (std::vector<int32_t>{11, 14}));
  KeptSample<ResBountyReset>(R"({"result": 0, "currency": {"crystal": 10},
      "quests": [{"id": 20, "index": 2040, "expire": "2024-05-03T00:00:00"}]})");

  const auto rents = KeptSample<ResMercenaryRentList>(R"({"result": 0,
      "rentlist": [{"heroid": 8, "tableid": 10021, "grade": 7, "level": 120, "signature": 2,
                    "playerid": 9000000000009, "nickname": "Dax", "reservedname": "",
                    "myreq": true, "reqcount": 1}],
      "mercenarys": [{"heroid": 9, "tableid": 10034, "playerid": 6, "myreq": false}],
      "newlend": true})");
  EXPECT_EQ((*rents.rentlist)[0]->kind, RecordKind::SMercenaryRent);
  // A mercenary sent without a signature gets -1, the same default as a battle hero, so 0 remains
  // usable as a value of its own.
  EXPECT_EQ((*rents.mercenarys)[0]->signature, -1);
  KeptSample<ResMercenaryRent>(
      R"({"result": 0, "toplayerid": 9000000000009, "heroid": 8, "reqcount": 2})");
  KeptSample<ResMercenaryRentCancel>(
      R"({"result": 0, "toplayerid": 6, "heroid": 9, "reqcount": 1})");
  const auto returned = KeptSample<ResMercenaryRentReturn>(
      R"({"result": 0, "mercenary": {"heroid": 8, "playerid": 6, "reservedname": "Eve"}})");
  EXPECT_EQ(returned.mercenary->kind, RecordKind::SMercenaryRent);
  // The requesting players are a list of ids in which one is beyond 32 bits, so the elements need
  // 64 bits just like a single player id.
  KeptSample<ResMercenaryLendList>(R"({"result": 0,
      "lendlist": [{"heroid": 8, "reqplayerids": [9000000000009, 6]}],
      "lendedlist": [{"heroid": 7, "reservedplayerid": 5, "reservedname": "Fay"}]})");
  KeptSample<ResMercenaryLend>(
      R"({"result": 0, "lended": {"heroid": 8, "reservedplayerid": 6, "reservedname": "Gus"}})");
  KeptSample<ResMercenaryLendFast>(R"({"result": 0, "lendedlist": [{"heroid": 8}]})");
  // An empty list of requesting players must decode too.
  KeptSample<ResMercenaryLendDeny>(R"({"result": 0, "lend": {"heroid": 8, "reqplayerids": []}})");
}

// Checks the replies in the list with nothing but a result in the JSON. The list is kept by hand,
// so a new reply record is not covered until it is added here.
TEST(CampaignRecords, RepliesOfOnlyAResultKeepTheirDefaults) {
  recordcheck::ExpectBareReplies<
      ResCampaignBegin, ResCampaignFinish, ResCampaignNextChapter, ResCampaignInfo,
      ResCampaignReplay, ResCampaignBuddy, ResHardCampaignBegin, ResHardCampaignFinish,
      ResHardCampaignNextChapter, ResHardCampaignInfo, ResHardCampaignReplay, ResHardCampaignBuddy,
      ResBoardEnter, ResBoardCampaign, ResBoardHardCampaign, ResBoardTower, ResBoardHeroPoint,
      ResBoardRewardList, ResBoardTakeReward, ResTowerBegin, ResTowerFinish, ResTowerRanking,
      ResTowerOthers, ResTowerInfo, ResTowerReplay, ResBountyEnter, ResBountyDispatch,
      ResBountySupporter, ResBountySetSupporter, ResBountyReleaseSupporter, ResBountyReceive,
      ResBountyReceiveAll, ResBountyReset, ResMercenaryRentList, ResMercenaryRent,
      ResMercenaryRentCancel, ResMercenaryRentReturn, ResMercenaryLendList, ResMercenaryLend,
      ResMercenaryLendFast, ResMercenaryLendDeny, ResMercenaryLendDenyAll>();
  // A result code other than 0 is kept as sent.
  EXPECT_EQ(testsupport::Decode<ResBountyDispatch>(R"({"result": 3107})").result, 3107);
}

// Base tells how much of the common reply a record inherits. Having a currency does not settle it:
// ResBoardTakeReward is sent with one and still expects 2, because the field is its own. The table
// is a selection; ResTowerInfo, for instance, has no entry.
TEST(CampaignRecords, ReplyBases) {
  // Battle begins and bounty rewards carry the currencies and items (3); the mercenary replies
  // carry no balance checksum (1); the others carry one (2), some with currencies of their own.
  const recordcheck::BaseCase cases[] = {
      Base<ResCampaignBegin>(3),        Base<ResHardCampaignBegin>(3),
      Base<ResTowerBegin>(3),           Base<ResBountyReceive>(3),
      Base<ResBountyReceiveAll>(3),     Base<ResCampaignFinish>(2),
      Base<ResHardCampaignFinish>(2),   Base<ResTowerFinish>(2),
      Base<ResBoardTakeReward>(2),      Base<ResBountyReset>(2),
      Base<ResBountyDispatch>(2),       Base<ResBoardEnter>(2),
      Base<ResMercenaryRentList>(1),    Base<ResMercenaryRent>(1),
      Base<ResMercenaryRentCancel>(1),  Base<ResMercenaryRentReturn>(1),
      Base<ResMercenaryLendList>(1),    Base<ResMercenaryLend>(1),
      Base<ResMercenaryLendFast>(1),    Base<ResMercenaryLendDeny>(1),
      Base<ResMercenaryLendDenyAll>(1),
  };
  // The record's name is added to the message because the cases share this one line and the two
  // numbers alone would not show which reply differs.
  for (const recordcheck::BaseCase& c : cases) EXPECT_EQ(c.base, c.expected) << c.reply;
  // A checksum sent to a mercenary call is ignored, not an error.
  EXPECT_EQ(testsupport::Decode<ResMercenaryLendFast>(R"({"result": 0, "table": "ff"})").result, 0);
}

}  // namespace
}  // namespace ServerProtocol
