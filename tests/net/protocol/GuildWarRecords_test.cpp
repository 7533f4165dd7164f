// The guild-war records: request queries, reply decoding, the deck and output texts.

#include "net/protocol/GuildWarRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "net/protocol/RequestFields.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::ExpectQueries;
using recordcheck::kToken;
using testsupport::Decode;
using ZKShare::Define::RecordKind;

// Checks the guild-war requests, replies and the two small text formats they rely on. Queries are
// compared as whole texts and replies are decoded from literals or passed through samples. The
// output text ties the halves together: MakeGuildWarOutput writes it for the finish request, and a
// history reply carries it back for ReadGuildWarOutput. The deck text packs line-up and supporters
// into one value whose places are told apart by counting separators. No test needs another to run
// first.
TEST(GuildWarRecords, RequestQueries) {
  // The finish row takes its output from MakeGuildWarOutput, so 1500 and 20.5 become "1500;20.5"
  // and then 1500%3B20.5 in the query. An empty unsetuniqueid is left out with its key, while a
  // type of 0 and a confirm of False are still sent. The empty place in the deck text "a;;b"
  // survives as two adjacent %3B.
  ExpectQueries({
      {"enter", BuildQuery(ReqGuildWarEnter(kToken)), "token=K&"},
      {"search anew", BuildQuery(ReqGuildWarSearch(kToken, true)), "reset=True&token=K&"},
      {"search", BuildQuery(ReqGuildWarSearch(kToken, false)), "reset=False&token=K&"},
      {"choice", BuildQuery(ReqGuildWarChoice(kToken, 88)), "guildid=88&token=K&"},
      {"finish",
       BuildQuery(ReqGuildWarFinish(kToken, 900000, 5000000000, "s", 1203, "u1;u2", true, "h",
                                    MakeGuildWarOutput({1500, 20.5}))),
       "lcp=900000&rcp=5000000000&statistics=s&tacticid=1203&uniqueids=u1%3Bu2&win=True&hpmps=h&"
       "output=1500%3B20.5&token=K&"},
      {"history", BuildQuery(ReqGuildWarHistory(kToken)), "token=K&"},
      {"replay", BuildQuery(ReqGuildWarReplay(kToken, "gw-1")), "replayid=gw-1&token=K&"},
      {"set captain", BuildQuery(ReqGuildWarSetCaptain(kToken, 5, 1)),
       "playerid=5&auth=1&token=K&"},
      {"buy tactic", BuildQuery(ReqGuildWarBuyTactic(kToken, 3)), "tacticid=3&token=K&"},
      {"deck", BuildQuery(ReqGuildWarDeck(kToken, 1)), "type=1&token=K&"},
      {"ticket", BuildQuery(ReqGuildWarTicket(kToken, 2)), "count=2&token=K&"},
      {"form", BuildQuery(ReqGuildWarForm(kToken)), "token=K&"},
      {"form detail", BuildQuery(ReqGuildWarFormDetail(kToken, 0, 1203)),
       "type=0&tableid=1203&token=K&"},
      {"set form without a hero removed",
       BuildQuery(ReqGuildWarSetForm(kToken, 1, "u-5", false, "")),
       "type=1&uniqueid=u-5&confirm=False&token=K&"},
      {"set form in exchange", BuildQuery(ReqGuildWarSetForm(kToken, 1, "u-5", true, "u-6")),
       "type=1&uniqueid=u-5&confirm=True&unsetuniqueid=u-6&token=K&"},
      {"unset form", BuildQuery(ReqGuildWarUnsetForm(kToken, 1, "u-5")),
       "type=1&uniqueid=u-5&token=K&"},
      {"update deck", BuildQuery(ReqGuildWarUpdateDeck(kToken, 0, 3, "a;;b")),
       "type=0&tacticid=3&uniqueids=a%3B%3Bb&token=K&"},
      {"my formation heroes", BuildQuery(ReqGuildWarMyFormHero(kToken)), "token=K&"},
      {"members", BuildQuery(ReqGuildWarMember(kToken)), "token=K&"},
      {"contributions", BuildQuery(ReqGuildWarContribution(kToken)), "token=K&"},
  });
}

TEST(GuildWarRecords, DecodeFormationsAndHistory) {
  const auto choice = Decode<ResGuildWarChoice>(R"({
      "randomseed": 99,
      "attack": {"tableid": 1, "tacticid": 12,
                 "heroes": [{"tableid": 1203, "slot": 0, "nickname": "Aria", "uniqueid": "u-1"}]},
      "defense": {"tableid": 2, "tacticid": 14, "heroes": []}})");
  // Heroes in these formations carry a player's nickname and a uniqueid, and decode into a kind of
  // their own.
  EXPECT_EQ((*choice.attack->heroes)[0]->kind, RecordKind::SGuildWarBattleHero);
  EXPECT_EQ((*choice.attack->heroes)[0]->uniqueid, "u-1");
  // An empty JSON list must give a list that exists. The assertion guards the dereference in the
  // next line.
  ASSERT_NE(choice.defense->heroes, nullptr);
  EXPECT_TRUE(choice.defense->heroes->empty());

  const auto setform = Decode<ResGuildWarSetForm>(R"({
      "already": {"heroid": 31, "tableid": 1203, "grade": 9},
      "alreadyplayerid": 9000000000002,
      "formheroes": [{"heroid": 32, "playerid": 9000000000001, "nickname": "Aria",
                      "uniqueid": "u-2", "status": 1, "bonus": {"traininglv": 3}}]})");
  EXPECT_EQ(setform.already->kind, RecordKind::SHero);
  // No signature is sent for this hero, so the default of -1 shows.
  EXPECT_EQ(setform.already->signature, -1);
  EXPECT_EQ(setform.alreadyplayerid, 9000000000002);
  const auto& placed = *(*setform.formheroes)[0];
  // The replaced hero above is an SHero, but the heroes placed in the formation are SLegionHero
  // records with status and bonus.
  EXPECT_EQ(placed.kind, RecordKind::SLegionHero);
  EXPECT_EQ(placed.status, 1);
  EXPECT_EQ(placed.bonus->traininglv, 3);

  // A history's output carries the two spawned HP totals that a replay of the fight needs.
  const auto history = Decode<ResGuildWarHistory>(R"({
      "histories": [{"time": "2024-05-01T21:00:00", "replayid": "gw-9",
                     "attacker": {"playerid": 9000000000001, "nickname": "Aria"},
                     "lguild": {"guildid": 77}, "rguild": {"guildid": 88},
                     "lside": {"tacticid": 12, "heroes": [{"tableid": 1203, "uniqueid": "u-1"}]},
                     "scoreadd": 25, "side": 0, "output": "1500;20.5"}]})");
  // Refers into the decoded history, which has to stay alive while the fight is read.
  const auto& fight = *(*history.histories)[0];
  EXPECT_EQ(fight.time, *engine::DateTime::from_fields(2024, 5, 1, 21));
  EXPECT_EQ(fight.rguild->guildid, 88);
  // Decoding leaves the output as plain text, and splitting it into numbers is a separate step
  // that can fail.
  const std::optional<GuildWarOutput> totals = ReadGuildWarOutput(fight.output);
  ASSERT_TRUE(totals.has_value());
  // The first number belongs to the ally and the second to the enemy. Both have exact binary
  // forms, so equality needs no tolerance.
  EXPECT_EQ(totals->ally, 1500.0);
  EXPECT_EQ(totals->enemy, 20.5);
}

// Each sample is decoded and encoded again, and its fields have to return under the same names.
// Values are mostly chosen to differ from one another, so that two swapped fields would show.
TEST(GuildWarRecords, RepliesKeepTheirSamples) {
  using recordcheck::ExpectKeepsSample;
  ExpectKeepsSample<ResGuildWarEnter>(R"({"newform":true,"newmyhero":true,
      "rankguilds":[{"guildid":77,"warpoint":1500,"cp":987654321012}],"myguildrank":3,
      "myguildpoint":1500,"myguildcp":987654321012,"rewardindex":2,"newauth":1,
      "newreward":{"rank":3,"index":2},"warauth":2,"tacticids":[12,14]})");
  ExpectKeepsSample<ResGuildWarSearch>(R"({"targets":[{"guildid":88,"warpoint":1400}],"ticket":2,
      "buylimit":1,"currency":{"star":5}})");
  // The defense has an empty hero list, which must come back as [] and not vanish.
  ExpectKeepsSample<ResGuildWarChoice>(R"({"randomseed":99,
      "attack":{"tacticid":12,"heroes":[{"tableid":1203,"nickname":"Aria","uniqueid":"u-1"}]},
      "defense":{"tacticid":14,"heroes":[]}})");
  // Four different point values keep before and after apart for both guilds, 1500 to 1525 and 1400
  // to 1390. The rank move is negative and needs a signed field.
  ExpectKeepsSample<ResGuildWarFinish>(R"({"myrank":3,"myrankmove":-1,"mypoint_before":1500,
      "mypoint_after":1525,"vspoint_before":1400,"vspoint_after":1390,"ticket":1})");
  // Sets both sides, with tacticid 12 on the left and 14 on the right, so exchanging them would be
  // noticed.
  ExpectKeepsSample<ResGuildWarHistory>(R"({"histories":[{"time":"2024-05-01T21:00:00",
      "replayid":"gw-9","attacker":{"playerid":1},"lguild":{"guildid":77},
      "lside":{"tacticid":12},"rguild":{"guildid":88},"rside":{"tacticid":14},
      "statistics":"1;2","scoreadd":25,"side":1,"output":"1500;20.5"}]})");
  ExpectKeepsSample<ResGuildWarReplay>(R"({"replay":{"playerid":1,"randomseed":4,
      "left":{"heroes":[{"tableid":1203}]},"right":{"tacticid":14,"heroes":[{"tableid":1204}]}}})");
  ExpectKeepsSample<ResGuildWarSetCaptain>(R"({"attackcaptain":{"playerid":1,"warauth":2,
      "atkwin":3},"defensecaptain":{"playerid":2,"defcmaxwin":4,"statbonus":{"traininglv":1}}})");
  ExpectKeepsSample<ResGuildWarBuyTactic>(R"({"guildpoint":300})");
  ExpectKeepsSample<ResGuildWarDeck>(R"({"tacticid":12,"heroes":[{"heroid":31,"playerid":1,
      "nickname":"Aria","uniqueid":"u-1","deckid":10}]})");
  ExpectKeepsSample<ResGuildWarTicket>(R"({"ticket":3,"currency":{"star":80}})");
  // The attack half has a captain and heroes, while the defense half sends only an empty tableids
  // list, so the same record must cope with both.
  ExpectKeepsSample<ResGuildWarForm>(R"({"newatkdeck":true,"newdefdeck":true,
      "attack":{"captain":{"playerid":1},"tableids":[1203],"heroes":[{"heroid":31,"playerid":1}]},
      "defense":{"tableids":[]}})");
  ExpectKeepsSample<ResGuildWarFormDetail>(R"({"heroes":[{"heroid":31,"uniqueid":"u-1",
      "status":2,"bonus":{"resonancecount":4}}]})");
  // A signature of 3 differs from the default of -1, so a lost value could not pass as a kept one.
  ExpectKeepsSample<ResGuildWarSetForm>(R"({"already":{"heroid":31,"signature":3},
      "alreadyplayerid":9000000000002,"formheroes":[{"heroid":32,"nickname":"Bram"}]})");
  ExpectKeepsSample<ResGuildWarUpdateDeck>(R"({"defheroes":[{"heroid":33,"playerid":1}]})");
  ExpectKeepsSample<ResGuildWarMyFormHero>(R"({"atkheroid":31,"defheroid":33})");
  ExpectKeepsSample<ResGuildWarMember>(R"({"members":[{"playerid":1,"gcscore":70,
      "atklose":2}]})");
  ExpectKeepsSample<ResGuildWarContribution>(R"({"rewardindex":2,"members":[{"playerid":1,
      "nickname":"Aria","warcb":45}]})");
}

// Needs no sample, so ResGuildWarUnsetForm, which has none above, is covered here.
TEST(GuildWarRecords, BareRepliesKeepTheirDefaults) {
  recordcheck::ExpectBareReplies<
      ResGuildWarEnter, ResGuildWarSearch, ResGuildWarChoice, ResGuildWarFinish, ResGuildWarHistory,
      ResGuildWarReplay, ResGuildWarSetCaptain, ResGuildWarBuyTactic, ResGuildWarDeck,
      ResGuildWarTicket, ResGuildWarForm, ResGuildWarFormDetail, ResGuildWarSetForm,
      ResGuildWarUnsetForm, ResGuildWarUpdateDeck, ResGuildWarMyFormHero, ResGuildWarMember,
      ResGuildWarContribution>();
}

// ---- Request texts ------------------------------------------------------------------------------

TEST(GuildWarRecords, DeckUniqueIdsHaveTwentyPlaces) {
  // The first two decks are never filled, and the cases below rely on their places being empty
  // texts.
  GuildWarDeckSlots lineup;
  GuildWarDeckSlots supporters;
  GuildWarDeckSlots full_lineup;
  GuildWarDeckSlots full_supporters;
  // Gives every place its own text, with l for the line-up and s for supporters, so the expected
  // result shows both the order and the origin of each place.
  for (size_t i = 0; i < kGuildWarDeckSlots; ++i) {
    full_lineup[i] = "l" + std::to_string(i);
    full_supporters[i] = "s" + std::to_string(i);
  }
  // Works on a copy, because the untouched lineup is still needed as the empty one in other cases.
  GuildWarDeckSlots first_place = lineup;
  first_place[0] = "u-5";
  GuildWarDeckSlots last_supporter = supporters;
  // Index 9 is the last of the ten places in a half.
  last_supporter[9] = "u-9";

  struct Case {
    const char* what;
    // Filled while the table is built, so the loop below only compares finished texts.
    std::string text;
    std::string expected;
  };
  // Twenty places are joined by nineteen separators, and empty places keep theirs, since a hero's
  // place is known only by counting. With an empty line-up, ten separators come before s0: nine
  // between the ten line-up places and one that leads to the supporters.
  const Case cases[] = {
      {"an empty deck is nineteen separators", MakeGuildWarDeckUniqueIds(lineup, supporters),
       std::string(19, ';')},
      {"first line-up place and last supporter place",
       MakeGuildWarDeckUniqueIds(first_place, last_supporter),
       "u-5" + std::string(19, ';') + "u-9"},
      {"line-up first, then supporters", MakeGuildWarDeckUniqueIds(full_lineup, full_supporters),
       "l0;l1;l2;l3;l4;l5;l6;l7;l8;l9;s0;s1;s2;s3;s4;s5;s6;s7;s8;s9"},
      {"supporters only", MakeGuildWarDeckUniqueIds(lineup, full_supporters),
       std::string(10, ';') + "s0;s1;s2;s3;s4;s5;s6;s7;s8;s9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(GuildWarRecords, OutputTextOfTheSpawnedTotals) {
  struct Case {
    GuildWarOutput totals;
    const char* text;
  };
  // Numbers are written with at most 15 significant digits: 1/3 gives fifteen threes, and 0.1 +
  // 0.2, slightly above 0.3 as a double, gives 0.3. A value of 123456789012345 has 15 digits and
  // stays plain, while 1e15 needs 16 and switches to 1E+15. On the small side 0.0001 stays plain
  // and 1.5e-7 becomes 1.5E-07, with at least two exponent digits.
  const Case cases[] = {
      {{1500, 20.5}, "1500;20.5"},
      {{0, 0}, "0;0"},
      {{2500000000.0, 1.0 / 3}, "2500000000;0.333333333333333"},
      {{123456789012345.0, 0.1 + 0.2}, "123456789012345;0.3"},
      {{1e15, 1.5e-7}, "1E+15;1.5E-07"},
      {{0.0001, 123.25}, "0.0001;123.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Checks writing only. After rounding to 15 digits, reading the text back need not give the
    // same double, as 0.1 + 0.2 shows.
    EXPECT_EQ(MakeGuildWarOutput(c.totals), c.text);
  }
}

TEST(GuildWarRecords, ReadOutputText) {
  struct Case {
    const char* text;
    // Holds nullopt for texts that must be refused, so good and bad rows share one table.
    std::optional<std::pair<double, double>> totals;
  };
  // A third part is ignored, so "1500;20.5;7" reads like "1500;20.5". The first two parts are both
  // required and must be numbers: a lone 1500, an empty first part or an x refuses the whole text
  // instead of yielding 0. The exponent form that the writer produces is accepted.
  const Case cases[] = {
      {"1500;20.5", std::pair{1500.0, 20.5}},
      {"1500;20.5;7", std::pair{1500.0, 20.5}},
      {"1E+15;1.5E-07", std::pair{1e15, 1.5e-7}},
      {"0;0", std::pair{0.0, 0.0}},
      {"1500", std::nullopt},
      {"", std::nullopt},
      {";20.5", std::nullopt},
      {"x;20.5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<GuildWarOutput> read = ReadGuildWarOutput(c.text);
    // Compares only whether there is a result. Being an assertion, it ends the test on a mismatch,
    // so the block below can rely on both optionals being filled.
    ASSERT_EQ(read.has_value(), c.totals.has_value());
    // Refused rows end here, as they have no numbers to compare.
    if (read) {
      EXPECT_EQ(read->ally, c.totals->first);
      EXPECT_EQ(read->enemy, c.totals->second);
    }
  }
}

}  // namespace
}  // namespace ServerProtocol
