// The records of the cash shop, content shops, gacha, attic, growth packages, completion event,
// race and run game: the queries their requests make, their replies as the server sends them,
// and the list texts built for the requests or read from the replies.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "RecordChecks.h"
#include "engine/io/json.h"
#include "net/protocol/AtticRecords.h"
#include "net/protocol/CashShopRecords.h"
#include "net/protocol/ContentShopRecords.h"
#include "net/protocol/GachaRecords.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/ManufactureRecords.h"
#include "net/protocol/RaceRecords.h"
#include "net/protocol/RequestFields.h"
#include "net/protocol/RunGameRecords.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::ExpectKeepsSample;
using recordcheck::kToken;
using testsupport::Decode;
using ZKShare::Define::Wealth;

// ---- Requests -----------------------------------------------------------------------------------

TEST(ShopRecordsRequest, EveryQueryHasTheOwnFieldsInOrderAndTheTokenLast) {
  // The query is built while the table is initialised, so every request is encoded before the
  // first comparison runs; the rows then only hold finished texts.
  struct Case {
    const char* what;
    std::string query;
    const char* expected;
  };
  // The constructors take the token first, yet each query that carries one ends with it. Each pair
  // closes with '&', the last one included. Values are percent-encoded: "3;1" becomes 3%3B1 and
  // the space of "StageClear 1-10" becomes %20, while '.' and '_' stay as they are. Truth values
  // are written True and False. A number of 0 is sent, but an empty text is dropped along with its
  // name, as the empty store token and the empty dismiss list show.
  const Case cases[] = {
      {"CashShop/VIPReward", BuildQuery(ReqCashShopVIPReward(kToken, 7)), "viplevel=7&token=K&"},
      {"CashShop/Purchase leaves the empty store token out",
       BuildQuery(ReqCashShopPurchase(kToken, "pkg.daily_01", 2, engine::Secret{})),
       "packageid=pkg.daily_01&type=2&token=K&"},
      {"CashShop/Check", BuildQuery(ReqCashShopCheck(kToken, "pkg_select", "3;1")),
       "packageid=pkg_select&selectarg=3%3B1&token=K&"},
      {"CashShop/Claim", BuildQuery(ReqCashShopClaim(kToken)), "token=K&"},
      {"CashShop/Instant", BuildQuery(ReqCashShopInstant(kToken, "StageClear 1-10")),
       "trigger=StageClear%201-10&token=K&"},
      {"ContentShop/Enter", BuildQuery(ReqContentShopEnter(kToken)), "token=K&"},
      {"ContentShop/Purchase", BuildQuery(ReqContentShopPurchase(kToken, 1001)),
       "index=1001&token=K&"},
      {"ContentShop/Reset", BuildQuery(ReqContentShopReset(kToken, 3)), "index=3&token=K&"},
      {"Gacha/Buy", BuildQuery(ReqGachaBuy(kToken, 20001, 1, 3)),
       "gachaid=20001&priceid=1&factionid=3&token=K&"},
      {"Gacha/Buy keeps the zeros of the main price and no faction",
       BuildQuery(ReqGachaBuy(kToken, 20002, 0, 0)),
       "gachaid=20002&priceid=0&factionid=0&token=K&"},
      {"Gacha/CommitWishList", BuildQuery(ReqGachaCommitWishList(kToken, "101;102;;;;")),
       "herotableids=101%3B102%3B%3B%3B%3B&token=K&"},
      {"Gacha/Enter", BuildQuery(ReqGachaEnter(kToken)), "token=K&"},
      {"Gacha/BuyFactionPool", BuildQuery(ReqGachaBuyFactionPool(kToken, 2)),
       "factionid=2&token=K&"},
      {"Gacha/SetAutoDismiss", BuildQuery(ReqGachaSetAutoDismiss(kToken, "1203;1207")),
       "herotableids=1203%3B1207&token=K&"},
      {"Gacha/SetAutoDismiss of an empty list sends the token only",
       BuildQuery(ReqGachaSetAutoDismiss(kToken, "")), "token=K&"},
      {"Attic/Buy", BuildQuery(ReqAtticBuy(kToken, 30001, 1)), "gachaid=30001&priceid=1&token=K&"},
      {"Attic/Commit", BuildQuery(ReqAtticCommit(kToken, 1205)), "herotableid=1205&token=K&"},
      {"Growth/Enter", BuildQuery(ReqGrowthEnter(kToken)), "token=K&"},
      {"Growth/Take", BuildQuery(ReqGrowthTake(kToken, 4)), "index=4&token=K&"},
      {"Manufacture/Enter", BuildQuery(ReqManufactureEnter(kToken)), "token=K&"},
      {"Manufacture/Insert", BuildQuery(ReqManufactureInsert(kToken, 2, 15)),
       "index=2&amount=15&token=K&"},
      {"Race/Enter", BuildQuery(ReqRaceEnter(kToken)), "token=K&"},
      {"Race/Vote", BuildQuery(ReqRaceVote(kToken, 3)), "track=3&token=K&"},
      {"Race/List", BuildQuery(ReqRaceList(kToken)), "token=K&"},
      {"Race/View", BuildQuery(ReqRaceView(kToken, 118)), "seq=118&token=K&"},
      {"Race/Reward", BuildQuery(ReqRaceReward(kToken, 117)), "seq=117&token=K&"},
      {"Race/Ranking", BuildQuery(ReqRaceRanking(kToken)), "token=K&"},
      {"RunGame/Reward of a finished run",
       BuildQuery(ReqRunGameReward(kToken, 1203, "3;0;5;1", true)),
       "heroid=1203&recvs=3%3B0%3B5%3B1&clear=True&token=K&"},
      {"RunGame/Reward of a lost run", BuildQuery(ReqRunGameReward(kToken, 1203, "0;0;0;0", false)),
       "heroid=1203&recvs=0%3B0%3B0%3B0&clear=False&token=K&"},
      {"RunGame/Ranking", BuildQuery(ReqRunGameRanking(kToken)), "token=K&"},
      {"a default-made request keeps its zeros and has no token",
       BuildQuery(ReqManufactureInsert()), "index=0&amount=0&"},
  };
  // The rows are independent. EXPECT lets the loop go on after a mismatch, and the trace names the
  // row that failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.query, c.expected);
  }
}

// The form and the query of one request treat an empty text differently. The same purchase that
// loses purchasetoken in its query above must still send the name with an empty value here, so the
// two builders cannot share one rule for skipping fields.
TEST(ShopRecordsRequest, PurchaseFormKeepsTheEmptyStoreToken) {
  const engine::http::Form form =
      BuildForm(ReqCashShopPurchase(kToken, "pkg.daily_01", 2, engine::Secret{}));
  // Form values are plain texts: the number 2 is expected as "2".
  const engine::http::Form expected = {
      {"packageid", "pkg.daily_01"}, {"type", "2"}, {"purchasetoken", ""}, {"token", "K"}};
  EXPECT_EQ(form, expected);
}

// ---- Replies ------------------------------------------------------------------------------------

// A realistic reply of every call: decoding it and encoding the record again keeps every value
// the server sent under its own key (a misspelt wire name or a wrong type loses it), and a second
// round gives the same text.
TEST(ShopRecordsReply, EverySampleSurvivesARoundTrip) {
  // Replies have no common type to loop over, so a row holds a pointer to the check instantiated
  // for its reply type.
  struct Case {
    const char* what;
    // Each instantiation of the check has this same signature; the reply type lives only in the
    // pointer chosen for the row, which must therefore name the record the sample was written for.
    void (*check)(std::string_view);
    const char* sample;
  };
  // Some values are picked for their width or sign. The playerid 7000000001 does not fit in 32
  // bits, so a narrower field would lose it, and prevotetrack -1 needs a signed one. Empty lists
  // such as "items":[] and "ranks":[] stand beside filled ones, because an empty list has to come
  // back as a list and not as an absent field. A new reply type needs its own row here to be
  // covered.
  const Case cases[] = {
      {"CashShop/VIPReward", &ExpectKeepsSample<ResCashShopVIPReward>,
       R"({"result":0,"table":"9f2c","currency":{"gold":1200,"star":30},
           "items":[{"tableid":50001,"count":3}],
           "gain":{"vippoint":0,"currency":{"star":30},"items":[{"tableid":50001,"count":3}]}})"},
      {"CashShop/Purchase", &ExpectKeepsSample<ResCashShopPurchase>,
       R"({"result":0,"packageid":"pkg.daily_01","vippoint":1540,"premiumid":3})"},
      {"CashShop/Check", &ExpectKeepsSample<ResCashShopCheck>, R"({"result":7})"},
      {"CashShop/Claim", &ExpectKeepsSample<ResCashShopClaim>,
       R"({"result":0,"table":"9f2c","newrecv":true})"},
      {"CashShop/Instant", &ExpectKeepsSample<ResCashShopInstant>,
       R"({"result":0,"table":"9f2c","index":12,"expire":"2024-05-02T10:00:00"})"},
      {"ContentShop/Enter", &ExpectKeepsSample<ResContentShopEnter>,
       R"({"result":0,"table":"9f2c",
           "resetcnts":[{"index":1,"resetcnt":2},{"index":5,"resetcnt":0}],
           "goods":["1001;2;1;1;50001;10;300","1002;1;0;0;2;5000;120"]})"},
      {"ContentShop/Purchase", &ExpectKeepsSample<ResContentShopPurchase>,
       R"({"result":0,"table":"9f2c","currency":{"guildcoin":700},"items":[],
           "newequipid":88123,"newbonusid":4})"},
      {"ContentShop/Reset", &ExpectKeepsSample<ResContentShopReset>,
       R"({"result":0,"currency":{"gold":5,"star":150},"goods":["1001;3;1;1;50002;1;90"]})"},
      {"Gacha/Buy", &ExpectKeepsSample<ResGachaBuy>,
       R"({"result":0,"table":"9f2c","currency":{"star":2700},"items":[{"tableid":60001,"count":0}],
           "gain":{"heroes":[{"tableid":1203,"grade":3,"level":1,"skinid":0,"heroid":9001},
                             {"tableid":1207,"grade":4,"level":1,"skinid":0,"heroid":9002}]},
           "recvbonus":true,"oldaccgacha":98,"newaccgacha":108,"buyresult":"1203;1207"})"},
      {"Gacha/CommitWishList", &ExpectKeepsSample<ResGachaCommitWishList>,
       R"({"result":0,"table":"9f2c","wishlist":["101;102;",";;","1203;;1207",""]})"},
      {"Gacha/Enter", &ExpectKeepsSample<ResGachaEnter>,
       R"({"result":0,"table":"9f2c","accgacha":108,"pools":[true,false,false,true]})"},
      {"Gacha/BuyFactionPool", &ExpectKeepsSample<ResGachaBuyFactionPool>,
       R"({"result":0,"table":"9f2c","factionid":2,"currency":{"star":100},
           "items":[{"tableid":60002,"count":4}]})"},
      {"Gacha/SetAutoDismiss", &ExpectKeepsSample<ResGachaSetAutoDismiss>,
       R"({"result":0,"table":"9f2c","autodismiss":[1101,1102]})"},
      {"Attic/Buy", &ExpectKeepsSample<ResAtticBuy>,
       R"({"result":0,"table":"9f2c","currency":{"star":900},"items":[],
           "gain":{"items":[{"tableid":50003,"count":2}]},"buyresult":[4,0,11]})"},
      {"Attic/Commit", &ExpectKeepsSample<ResAtticCommit>, R"({"result":0,"table":"9f2c"})"},
      {"Growth/Enter", &ExpectKeepsSample<ResGrowthEnter>,
       R"({"result":0,"table":"9f2c","list":[{"packageid":"growth_lv",
           "achieves":[{"index":1,"score":10,"recved":true},
                       {"index":2,"score":20,"recved":false}]}]})"},
      {"Growth/Take", &ExpectKeepsSample<ResGrowthTake>,
       R"({"result":0,"table":"9f2c","currency":{"star":60},"gain":{"currency":{"star":60}}})"},
      {"Manufacture/Enter", &ExpectKeepsSample<ResManufactureEnter>,
       R"({"result":0,"table":"9f2c","percent":0.55,
           "status":[{"index":1,"pushcnt":30},{"index":2,"pushcnt":0}]})"},
      {"Manufacture/Insert", &ExpectKeepsSample<ResManufactureInsert>,
       R"({"result":0,"table":"9f2c","items":[{"tableid":70001,"count":5}],"pushcnt":45,
           "percent":0.6,"status":[{"index":1,"pushcnt":45}]})"},
      {"Race/Enter", &ExpectKeepsSample<ResRaceEnter>,
       R"({"result":0,"table":"9f2c","curseq":118,"outoftime":false,"votetrack":2,
           "runners":[{"tableid":1203,"votecnt":14},{"tableid":1301,"votecnt":3}],
           "prevotetrack":-1,"newrecv":true})"},
      {"Race/Vote", &ExpectKeepsSample<ResRaceVote>, R"({"result":0,"table":"9f2c"})"},
      {"Race/List", &ExpectKeepsSample<ResRaceList>,
       R"({"result":0,"table":"9f2c","races":[{"seq":117,"votetrack":1,
           "unit":{"0":1203,"1":1301},"rank":[1,0],"confirm":true}]})"},
      {"Race/View", &ExpectKeepsSample<ResRaceView>,
       R"({"result":0,"table":"9f2c","raceinfo":{"Unit":{"0":1203,"1":1301},
           "Tile":{"0":[2,1,4,3],"1":[2,7,1,3]},"Speed":{"0":[1.25,0.5],"1":[1,1.5]},
           "Rank":[1,0],"Time":{"0":12.5,"1":11.75}}})"},
      {"Race/Reward", &ExpectKeepsSample<ResRaceReward>,
       R"({"result":0,"table":"9f2c","currency":{"gold":3000},
           "rewards":{"currency":{"gold":3000}}})"},
      {"Race/Ranking", &ExpectKeepsSample<ResRaceRanking>,
       R"({"result":0,"table":"9f2c","ranks":[{"playerid":7000000001,"nickname":"Mira",
           "profileids":"1;2;3","gender":1,"level":55,"score":4200,
           "guild":{"guildid":31,"name":"North","level":4,"emblemid":2,"frameid":1}}],
           "myrank":18,"myscore":900,"myguild":{"guildid":31,"name":"North"}})"},
      {"RunGame/Reward", &ExpectKeepsSample<ResRunGameReward>,
       R"({"result":0,"table":"9f2c","gain":{"currency":{"gold":450}},"currency":{"gold":9450},
           "items":[{"tableid":50004,"count":1}],"prevamounts":[3,0,5,1],
           "rungameamounts":[6,0,10,2],
           "runheroes":[{"heroid":1203,"time":"2024-05-01T21:30:00.5000000"}]})"},
      {"RunGame/Ranking", &ExpectKeepsSample<ResRunGameRanking>,
       R"({"result":0,"table":"9f2c","ranks":[],"myrank":0,"myscore":0,"myguild":null})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The literal converts to a string_view for the call; it lives as long as the program, so the
    // check can read it without a copy.
    c.check(c.sample);
  }
}

// Where the table above compares whole texts, this test reads the decoded fields themselves, as
// the code that uses a draw does.
TEST(ShopRecordsReply, GachaDrawCarriesTheBagTheStacksAndTheResults) {
  // The heroes leave out level and skinid, which the fuller sample above has: a missing key does
  // not fail the decode. The middle entry of buyresult is empty on purpose, for the last check.
  const ResGachaBuy reply = Decode<ResGachaBuy>(R"({
      "result": 0, "table": "9f2c", "currency": {"star": 2700},
      "items": [{"tableid": 60001, "count": 0}],
      "gain": {"heroes": [{"tableid": 1203, "grade": 3, "heroid": 9001},
                          {"tableid": 1207, "grade": 4, "heroid": 9002}]},
      "recvbonus": true, "oldaccgacha": 98, "newaccgacha": 108, "buyresult": "1203;;1207"})");
  // The checksum is optional, and an empty optional equals no text, so this one comparison covers
  // both its presence and its value.
  EXPECT_EQ(reply.table, "9f2c");
  // Records and lists are held by pointer and are null when the reply lacks them. ASSERT ends the
  // test here, so the dereference below is not reached with a null.
  ASSERT_NE(reply.currency, nullptr);
  EXPECT_EQ(reply.currency->star, 2700);
  ASSERT_NE(reply.items, nullptr);
  EXPECT_EQ((*reply.items)[0]->count, 0);  // a stack used up
  ASSERT_NE(reply.gain, nullptr);
  ASSERT_NE(reply.gain->heroes, nullptr);
  // The size is asserted before element 1 is read, since indexing past the end of a vector is
  // undefined.
  ASSERT_EQ(reply.gain->heroes->size(), 2u);
  EXPECT_EQ((*reply.gain->heroes)[1]->heroid, 9002);
  // The currency inside the gain is a record of its own: it stays absent even though the reply
  // carries a currency at its top level.
  EXPECT_EQ(reply.gain->currency, nullptr);
  EXPECT_TRUE(reply.recvbonus);
  EXPECT_EQ(reply.newaccgacha - reply.oldaccgacha, 10);
  // The empty text between the two separators is kept as an entry, so three results come back and
  // the position of each still matches its draw.
  EXPECT_EQ(ReadGachaBuyResult(reply.buyresult), (std::vector<std::string>{"1203", "", "1207"}));
}

TEST(ShopRecordsReply, RaceReplayKeepsCapitalisedKeysAndTrackKeyedMaps) {
  // Track "1" is written before "0" in Unit so that a container which sorts its keys would be
  // noticed, and the tiles mix numbers, names and a number that has no name.
  const ResRaceView reply = Decode<ResRaceView>(R"({"result": 0, "table": "9f2c", "raceinfo": {
      "Unit": {"1": 1301, "0": 1203},
      "Tile": {"0": [2, "NORMAL", "ICE", 3], "1": [2, 7, 99, 3]},
      "Speed": {"0": [1.25, 0.5], "1": [1, 1.5]},
      "Rank": [1, 0],
      "Time": {"0": 12.5, "1": 11.75}}})");
  ASSERT_NE(reply.raceinfo, nullptr);
  const RunRaceResultData& race = *reply.raceinfo;

  // The reply's order is kept, lookups go by track index.
  std::vector<int32_t> tracks;
  // Iteration must give 1 and then 0. A map ordered by key would give 0, 1 and fail the next
  // comparison.
  for (const auto& [track, unit] : race.Unit) tracks.push_back(track);
  EXPECT_EQ(tracks, (std::vector<int32_t>{1, 0}));
  // find() returns a pointer to the value, null when the track is absent, and so it is checked
  // before it is read.
  ASSERT_NE(race.Unit.find(0), nullptr);
  EXPECT_EQ(*race.Unit.find(0), 1203);

  // Tile kinds come as numbers or names; a number without a name is kept.
  ASSERT_NE(race.Tile.find(0), nullptr);
  // The sample list is 2, "NORMAL", "ICE", 3, so the numbers 2 and 3 must read as START and FINISH
  // while the names between them go through the other path of the same field.
  EXPECT_EQ(*race.Tile.find(0),
            (std::vector<RaceTileType>{RaceTileType::START, RaceTileType::NORMAL, RaceTileType::ICE,
                                       RaceTileType::FINISH}));
  // No enumerator exists to compare 99 with, so the tile is turned back into its number.
  EXPECT_EQ(engine::to_underlying((*race.Tile.find(1))[2]), 99);
  // The whole number 1 in the JSON has to be accepted by a float field. Both expected values are
  // exact in binary, which is why plain equality works here and for 11.75 below.
  EXPECT_EQ(*race.Speed.find(1), (std::vector<float>{1.0f, 1.5f}));
  EXPECT_EQ(race.Rank, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(*race.Time.find(1), 11.75f);
  // Unit, Tile, Speed, Rank and Time all describe two tracks in this sample, so the expected 2
  // does not tell which of them is counted.
  EXPECT_EQ(race.GetPlayers(), 2);
  // Four is the length of the tile list of either track, not the eight tiles of both together.
  EXPECT_EQ(race.GetBlockCount(), 4);

  // Lower-case keys still find the fields; a key that is no track index fails the decode.
  const auto lower = engine::json::decode<RunRaceResultData>(R"({"rank":[2,0,1]})");
  // decode() returns a result that can be a failure, unlike the test helper Decode, which hands
  // back the record itself; ok() has to hold before value() is read.
  ASSERT_TRUE(lower.ok());
  EXPECT_EQ(lower.value().Rank, (std::vector<int32_t>{2, 0, 1}));
  // One bad key fails the whole record. The entry is not skipped, so a caller gets no race with a
  // track missing.
  EXPECT_FALSE(engine::json::decode<RunRaceResultData>(R"({"Unit":{"first":1203}})").ok());
}

TEST(ShopRecordsReply, RankingsCarryTheRankersGuildsAndThePlayersOwn) {
  // The second ranker leaves out profileids and gender and has a null guild, so one list holds
  // both a full and a sparse entry.
  const ResRunGameRanking reply = Decode<ResRunGameRanking>(R"({"result": 0, "ranks": [
      {"playerid": 7000000001, "nickname": "Mira", "profileids": "1;2;3", "gender": 1,
       "level": 55, "score": 4200, "guild": {"guildid": 31, "name": "North"}},
      {"playerid": 7000000002, "nickname": "Tae", "level": 12, "score": 4100, "guild": null}],
      "myrank": 18, "myscore": 900, "myguild": {"guildid": 31, "name": "North", "level": 4}})");
  ASSERT_NE(reply.ranks, nullptr);
  ASSERT_EQ(reply.ranks->size(), 2u);
  // This refers to a record that the reply owns through its list, so the reply has to outlive it.
  const auto& first = *(*reply.ranks)[0];
  EXPECT_EQ(first.playerid, 7000000001);
  EXPECT_EQ(first.score, 4200);
  ASSERT_NE(first.guild, nullptr);
  EXPECT_EQ(first.guild->name, "North");
  // An explicit null reads the same as a missing key: both leave the pointer null, and a reader
  // needs one check for the two.
  EXPECT_EQ((*reply.ranks)[1]->guild, nullptr);  // a ranker without a guild
  EXPECT_EQ(reply.myrank, 18);
  ASSERT_NE(reply.myguild, nullptr);
  // The ranker's guild has the same guildid but no level in the sample. The level 4 therefore
  // belongs to the player's own guild record, decoded separately.
  EXPECT_EQ(reply.myguild->level, 4);
}

TEST(ShopRecordsReply, TimesAndFractionsKeepTheirValues) {
  const ResRunGameReward run = Decode<ResRunGameReward>(R"({"result": 0,
      "prevamounts": [3, 0, 5, 1], "rungameamounts": [6, 0, 10, 2],
      "runheroes": [{"heroid": 1203, "time": "2024-05-01T21:30:00"}]})");
  ASSERT_NE(run.runheroes, nullptr);
  // The sample time has no zone mark and its fields are taken as written; the seconds left out of
  // from_fields stand for 0.
  EXPECT_EQ((*run.runheroes)[0]->time, *engine::DateTime::from_fields(2024, 5, 1, 21, 30));
  EXPECT_EQ(*run.rungameamounts, (std::vector<int32_t>{6, 0, 10, 2}));
  EXPECT_EQ(run.gain, nullptr);
  EXPECT_EQ(run.currency, nullptr);

  const ResCashShopInstant offer =
      Decode<ResCashShopInstant>(R"({"result":0,"index":12,"expire":"2024-05-02T10:00:00Z"})");
  EXPECT_EQ(offer.index, 12);
  // This text ends in Z, unlike the one above, and must still give hour 10: the mark does not
  // shift the time to a local zone.
  EXPECT_EQ(offer.expire, *engine::DateTime::from_fields(2024, 5, 2, 10));

  const ResManufactureInsert insert =
      Decode<ResManufactureInsert>(R"({"result":0,"pushcnt":45,"percent":0.6})");
  // The fraction 0.6 has no exact binary form, and the double nearest to it differs from 0.6f. The
  // equality holds only if the value was rounded to float, so the suffix on the literal matters.
  EXPECT_EQ(insert.percent, 0.6f);
  EXPECT_EQ(insert.status, nullptr);
}

// A reply holding only the result code leaves every list and record absent (the checksum too),
// including the currencies and item stacks of the replies with the full base.
TEST(ShopRecordsReply, OnlyAResultLeavesEveryListAndRecordAbsent) {
  // The two kinds of default show in one reply: lists, records and the checksum become null or
  // empty optionals, while buyresult is a plain text and can only be "". An absent buyresult thus
  // looks the same as an empty one.
  const auto buy = Decode<ResGachaBuy>(R"({"result":0})");
  EXPECT_EQ(buy.table, std::nullopt);
  EXPECT_EQ(buy.currency, nullptr);
  EXPECT_EQ(buy.items, nullptr);
  EXPECT_EQ(buy.gain, nullptr);
  EXPECT_EQ(buy.buyresult, "");

  const auto enter = Decode<ResContentShopEnter>(R"({"result":0})");
  EXPECT_EQ(enter.resetcnts, nullptr);
  EXPECT_EQ(enter.goods, nullptr);

  const auto reset = Decode<ResContentShopReset>(R"({"result":0})");
  EXPECT_EQ(reset.currency, nullptr);
  EXPECT_EQ(reset.goods, nullptr);

  // A list that is sent but empty gives a non-null pointer to an empty vector, so a reader can
  // tell "no pools" from "pools not sent".
  const auto pools = Decode<ResGachaEnter>(R"({"result":0,"pools":[]})");
  ASSERT_NE(pools.pools, nullptr);  // present and empty is not absent
  EXPECT_TRUE(pools.pools->empty());

  EXPECT_EQ(Decode<ResRaceView>(R"({"result":0})").raceinfo, nullptr);
  // An empty object still creates the record. Its counts must then be 0, and its Rank is a vector
  // held directly rather than by pointer, so it can be read without a null check.
  const auto emptyRace = Decode<ResRaceView>(R"({"result":0,"raceinfo":{}})");
  ASSERT_NE(emptyRace.raceinfo, nullptr);
  EXPECT_EQ(emptyRace.raceinfo->GetPlayers(), 0);
  EXPECT_EQ(emptyRace.raceinfo->GetBlockCount(), 0);
  EXPECT_TRUE(emptyRace.raceinfo->Rank.empty());

  // A non-zero result code is not a decode error: the reply comes back with its code, and the
  // lists are simply absent.
  const auto ranking = Decode<ResRaceRanking>(R"({"result":5})");
  EXPECT_EQ(ranking.result, 5);
  EXPECT_EQ(ranking.ranks, nullptr);
  EXPECT_EQ(ranking.myguild, nullptr);

  const auto run = Decode<ResRunGameReward>(R"({"result":0})");
  EXPECT_EQ(run.items, nullptr);
  EXPECT_EQ(run.runheroes, nullptr);
}

// The reset reply has the plain base: a checksum it carries is not read, and it is never
// compared with the stored one.
TEST(ShopRecordsReply, ContentShopResetCarriesNoChecksum) {
  // The bases are fixed at compile time, so changing one of them stops the build instead of
  // failing a run. The reset reply has a currency but still does not derive from the base that
  // brings the checksum.
  static_assert(std::is_base_of_v<IResponseCommon, ResContentShopReset>);
  static_assert(!std::is_base_of_v<IResponseCommonV2, ResContentShopReset>);
  static_assert(std::is_base_of_v<IResponseCommonV2, ResContentShopEnter>);
  static_assert(std::is_base_of_v<IResponseCommonV3, ResContentShopPurchase>);
  // The sample includes a checksum on purpose. With no field to take it, the key is ignored
  // without failing the decode, and so it cannot reappear when the record is encoded.
  const std::string encoded = engine::json::encode(Decode<ResContentShopReset>(
      R"({"result":0,"table":"9f2c","currency":{"star":150},"goods":["1001;3;1;1;50002;1;90"]})"));
  // The quotes are part of the search, so only the exact key matches and a longer name such as
  // "tableid" would not.
  EXPECT_EQ(encoded.find("\"table\""), std::string::npos);
  // This guards the check above against passing on an empty encoding. It relies on the encoder
  // writing no space after the colon.
  EXPECT_NE(encoded.find("\"star\":150"), std::string::npos);
}

// ---- List texts ---------------------------------------------------------------------------------

TEST(ShopRecordsTexts, WishListTexts) {
  struct SlotsCase {
    std::vector<int32_t> slots;
    const char* text;
  };
  // Slots are joined by ';' and an empty one adds no digits, so n slots always give n - 1
  // separators: {101, 102, 0} ends in a separator and {0, 0, 0} is just two of them. The positions
  // survive, which lets a reader find an empty slot again.
  const SlotsCase slotCases[] = {
      {{1203, 0, 1207}, "1203;;1207"},
      {{101, 102, 0}, "101;102;"},
      {{0, 0, 0}, ";;"},
      {{-3, 1301}, ";1301"},  // below 1 is an empty slot
      {{1203}, "1203"},
      {{}, ""},
  };
  for (const SlotsCase& c : slotCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BuildWishSlotsText(c.slots), c.text);
  }

  struct ListCase {
    std::vector<std::string> factions;
    const char* text;
  };
  // The faction texts are joined with one more ';' between neighbours and are not looked into. In
  // the second row five separators stand before 1301: one after the first text, one after the
  // empty text, the two of ";;" itself, and one after that.
  const ListCase listCases[] = {
      {{"1;2", "3;"}, "1;2;3;"},
      {{"1203;;1207", "", ";;", "1301"}, "1203;;1207;;;;;1301"},
      {{"1203"}, "1203"},
      {{}, ""},
  };
  for (const ListCase& c : listCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BuildWishListText(c.factions), c.text);
  }

  // Two factions of three slots, the first holding 101, 102 and an empty slot, the second empty:
  // six slots, five separators.
  const std::string committed =
      BuildWishListText({BuildWishSlotsText({101, 102, 0}), BuildWishSlotsText({0, 0, 0})});
  // "101;102;" and ";;" joined by ';' give this text, the same one the wish list request above
  // sends. With three slots to a faction, slot s of faction f is entry 3 * f + s, so the second
  // faction starts at entry 3; dropping a trailing separator would lose slots.
  EXPECT_EQ(committed, "101;102;;;;");
  EXPECT_EQ(std::count(committed.begin(), committed.end(), ';'), 5);
}

TEST(ShopRecordsTexts, JoinedIdsAndCounts) {
  EXPECT_EQ(BuildAutoDismissText({1203, 1207, 1301}), "1203;1207;1301");
  EXPECT_EQ(BuildAutoDismissText({1203}), "1203");
  // An empty list gives an empty text, which the query then leaves out altogether, as the request
  // table shows.
  EXPECT_EQ(BuildAutoDismissText({}), "");

  EXPECT_EQ(BuildRunGameRecvsText({3, 0, 5, 1}), "3;0;5;1");
  // Here a 0 is a count and is written out, unlike the wish list, where 0 marks an empty slot and
  // is left blank.
  EXPECT_EQ(BuildRunGameRecvsText({0, 0, 0, 0}), "0;0;0;0");

  EXPECT_EQ(ReadGachaBuyResult("1203;1207"), (std::vector<std::string>{"1203", "1207"}));
  // A trailing separator opens one more, empty entry. The number of results is always the number
  // of separators plus one, which is why the empty text below gives one empty entry and not an
  // empty list.
  EXPECT_EQ(ReadGachaBuyResult("1203;"), (std::vector<std::string>{"1203", ""}));
  EXPECT_EQ(ReadGachaBuyResult(""), (std::vector<std::string>{""}));
}

TEST(ShopRecordsTexts, ContentShopGoods) {
  struct Case {
    const char* text;
    // No value means that the text must be refused as a whole, not read in part.
    std::optional<std::array<int32_t, 7>> values;
  };
  // Seven numbers are required. Spaces around a number, a negative price and a wealth of 99 are
  // accepted, and an eighth field is ignored. Six fields, a word, an empty field or a number
  // beyond 32 bits refuse the text: 2147483648 is one more than the largest int32_t.
  const Case cases[] = {
      {"1001;2;1;1;50001;10;300", std::array<int32_t, 7>{1001, 2, 1, 1, 50001, 10, 300}},
      {"1002;1;0;0;2;5000;120", std::array<int32_t, 7>{1002, 1, 0, 0, 2, 5000, 120}},  // sold out
      {" 1003 ; 1;1;99;7;1;-1", std::array<int32_t, 7>{1003, 1, 1, 99, 7, 1, -1}},
      {"1001;2;1;1;50001;10;300;9", std::array<int32_t, 7>{1001, 2, 1, 1, 50001, 10, 300}},
      {"1001;2;1;1;50001;10", std::nullopt},
      {"1001;2;one;1;50001;10;300", std::nullopt},
      {"1001;2;;1;50001;10;300", std::nullopt},
      {"1001;2;1;1;50001;10;2147483648", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ContentShopGoods> goods = ReadContentShopGoods(c.text);
    // Both sides must agree on whether there is a value before either is dereferenced. As an
    // ASSERT, a mismatch ends the test and the later rows are not tried.
    ASSERT_EQ(goods.has_value(), c.values.has_value());
    // A text that was rightly refused has no fields to compare.
    if (!goods) continue;
    // The fields are listed in the order of the text, so a reader that swaps two of them fails on
    // the first row. The wealth goes in as its number, which lets the 99 of the third row be
    // compared. The braces also refuse a narrowing conversion, so a field made wider than int32_t
    // would stop the build.
    const std::array<int32_t, 7> read = {goods->index,         goods->subidx,
                                         goods->purchaseCount, engine::to_underlying(goods->wealth),
                                         goods->tableId,       goods->itemCount,
                                         goods->price};
    EXPECT_EQ(read, *c.values);
  }
  // The rows above compare the wealth as a number only; this ties the 1 in the fourth place to its
  // enumerator.
  EXPECT_EQ(ReadContentShopGoods("1001;2;1;1;50001;10;300")->wealth, Wealth::ITEM);
}

}  // namespace
}  // namespace ServerProtocol
