// The other reply records of the account, advertisement, console and gate calls: realistic
// server bodies decoded, encoded and decoded again, and their defaults.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "net/protocol/ADRecords.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "net/protocol/GateRecords.h"
#include "support/DecodeJson.h"

namespace {

using namespace ServerProtocol;
using engine::DateTime;
using recordcheck::At;
using recordcheck::RoundTrip;
using testsupport::Decode;

// In this reply the top-level values other than result differ from their defaults, so the
// round-trip test expects {"result"} alone as left at the default. Zeros further in, such as
// signature, and the null artifact are not reported there, because the returned names are those of
// the reply itself. Giving a top-level field its default value would add its name to that expected
// list.
constexpr const char* kAccountDetail = R"({
  "result": 0,
  "basic": {"playerid": 42, "nickname": "Other", "profileids": "2;1;1", "gender": 1,
            "level": 61, "area": 2, "campaign": "5-3", "cp": 1234567},
  "message": "hi", "relation": 1, "position": 2, "guildname": "Owls", "lang": "EN",
  "mainforce": [{"heroid": 3, "tableid": 10021, "grade": 8, "level": 150, "signature": 0}],
  "statbonus": {"traininglv": 4, "housinggroup": ""},
  "deck": {"profileids": "2;1;1", "level": 61, "cp": 1234567,
           "myheroes": [{"tableid": 10021, "grade": 8, "level": 150, "skinid": 70001, "slot": 2,
                         "artifact": null, "signature": 0, "equips": [], "abilitys": [3]}]},
  "acclikerecv": 77
})";

// The checks go from the reply into its nested records through basic, mainforce, statbonus and
// deck, so the sample has to keep providing all four. Each list read with at(0) needs at least one
// entry too.
TEST(AccountGateRecordsReplies, AnInspectedPlayerDecodesWithItsDeck) {
  const auto r = Decode<ResAccountDetail>(kAccountDetail);
  EXPECT_EQ(r.basic->nickname, "Other");
  EXPECT_EQ(r.basic->campaign, "5-3");
  EXPECT_EQ(r.position, 2);
  EXPECT_EQ(r.lang, "EN");
  EXPECT_EQ(r.mainforce->at(0)->signature, 0);
  EXPECT_EQ(r.statbonus->traininglv, 4);
  // The statbonus object in the body has no relations key, and a key that is left out has to stay
  // unset rather than become an empty value.
  EXPECT_FALSE(r.statbonus->relations);
  const auto& slot = *r.deck->myheroes->at(0);
  // No kind is sent in the body. The value belongs to the record type, and it has to be right
  // after decoding as well.
  EXPECT_EQ(slot.kind, ZKShare::Define::RecordKind::SBattleHero);
  EXPECT_EQ(slot.slot, 2);
  EXPECT_EQ(slot.GetSkinID(), 70001);
  ASSERT_TRUE(slot.equips);  // a present [] is an empty list, not an absent one
  EXPECT_TRUE(slot.equips->empty());
  // An explicit null decodes like a missing key, unlike the [] of equips just above.
  EXPECT_FALSE(slot.artifact);
  EXPECT_EQ(r.acclikerecv, 77);
}

// The top-level items is an empty list, while gain leaves out equips altogether. The two cases
// must stay different after decoding, and the test below checks one of each.
constexpr const char* kIdle = R"({
  "result": 0, "table": "abc", "currency": {"gold": 100}, "items": [],
  "lastidle": "2024-05-01T10:00:00", "fastidle": 1,
  "gain": {"userexp": 30, "currency": {"gold": 50, "heroexp": 20}, "items": [{"tableid": 7, "count": 2}],
           "heroes": [{"tableid": 10001, "grade": 1, "level": 1, "heroid": 99}]},
  "levelupgain": {"currency": {"star": 10}}
})";

// zoneselect is false and result is 0, so the round-trip test expects exactly these two names as
// left at their defaults. The JP address is empty to show that an entry without text still counts
// as an entry.
constexpr const char* kGateInit = R"({
  "result": 0, "now": "2024-05-01T10:00:00", "stopendplan": "2024-05-02T06:00:00",
  "ip": "198.51.100.4", "protocolver": 31, "randomguestid": true, "couponvisible": true,
  "zoneselect": false, "zone": "ASIA2", "privacyurl": "https://p.example",
  "termsurl": "https://t.example", "customerurl": "https://c.example",
  "marketurl": "market://details", "bundleurl": "https://cdn.example/bundles",
  "communityurl": {"KR": "https://k.example", "EN": "https://e.example", "JP": ""},
  "refundurl": "https://r.example"
})";

TEST(AccountGateRecordsReplies, IdleGateAndSmallRepliesDecode) {
  const auto idle = Decode<ResAccountIdle>(kIdle);
  // The body gives times as text without a zone, and At parses the same text for the expected
  // value.
  EXPECT_EQ(idle.lastidle, At("2024-05-01T10:00:00"));
  EXPECT_EQ(idle.gain->currency->heroexp, 20);
  EXPECT_EQ(idle.gain->items->at(0)->count, 2);
  EXPECT_EQ(idle.gain->heroes->at(0)->heroid, 99);
  EXPECT_FALSE(idle.gain->equips);
  EXPECT_EQ(idle.levelupgain->currency->star, 10);
  // An ASSERT is needed before the dereference: it leaves the test when the list is absent,
  // whereas an EXPECT would go on and read through an unset value.
  ASSERT_TRUE(idle.items);
  EXPECT_TRUE(idle.items->empty());

  const auto gate = Decode<ResGateInit>(kGateInit);
  EXPECT_EQ(gate.stopendplan, At("2024-05-02T06:00:00"));
  EXPECT_EQ(gate.protocolver, 31);
  EXPECT_TRUE(gate.randomguestid);
  EXPECT_FALSE(gate.zoneselect);
  EXPECT_EQ(gate.bundleurl, "https://cdn.example/bundles");
  ASSERT_TRUE(gate.communityurl);
  // A container that sorts its keys would give EN, JP, KR here, so the comparison fails if the
  // order is lost.
  std::vector<std::string> languages;  // the order of the body is kept
  for (const auto& [language, url] : *gate.communityurl) languages.push_back(language);
  EXPECT_EQ(languages, (std::vector<std::string>{"KR", "EN", "JP"}));
  // find gives something to dereference, and the entry must exist with an empty text: {"JP": ""}
  // is not dropped.
  EXPECT_EQ(*gate.communityurl->find("JP"), "");

  const auto profile =
      Decode<ResUpdateProfile>(R"({"result":0,"communityurl":{"EN":"https://e.example"}})");
  // Both the map and its EN entry are tested before the next line dereferences them. The && stops
  // at an absent map, so find is not called on it.
  ASSERT_TRUE(profile.communityurl && profile.communityurl->find("EN"));
  EXPECT_EQ(*profile.communityurl->find("EN"), "https://e.example");

  const auto news = Decode<ResAccountNew>(
      R"({"result":0,"newmail":true,"newrace":true,"newworldbossidxs":[2,5],"newlike":true})");
  EXPECT_TRUE(news.newmail && news.newrace && news.newlike);
  // These two flags are not in the body. The || makes the check fail if either of them became
  // true.
  EXPECT_FALSE(news.newfriend || news.newguild);
  EXPECT_EQ(*news.newworldbossidxs, (std::vector<int32_t>{2, 5}));

  // The raw string is split in two only for line length; the compiler joins the adjacent literals
  // into one JSON body. The three arguments have different types: arg0 is a time, arg1 a text and
  // arg2 a number that may be negative.
  const auto console = Decode<ResAdminConsole>(
      R"({"result":0,"apply":true,"output":"gold +100","key":"time","arg0":"2024-05-03T04:05:06",)"
      R"("arg1":"x","arg2":-3})");
  EXPECT_TRUE(console.apply);
  EXPECT_EQ(console.output, "gold +100");
  EXPECT_EQ(console.arg0, At("2024-05-03T04:05:06"));
  EXPECT_EQ(console.arg2, -3);

  const auto players = Decode<ResAccountPlayers>(
      R"({"result":0,"table":"t","maxarea":9,"list":[{"area":3,"nickname":"Kim",)"
      R"("profileids":"1;1;1","level":40}]})");
  EXPECT_EQ(players.maxarea, 9);
  EXPECT_EQ(players.list->at(0)->nickname, "Kim");

  // The reply holds two separate lists, one with the counters of the events and one with the
  // rewards, and the index of a reward is checked independently of the event's counters.
  const auto attend = Decode<ResAccountUpdateAttend>(
      R"({"result":0,"attends":[{"eventid":1,"groupid":2,"accdays":10,"chaindays":3,)"
      R"("maxchaindays":7,"fixdays":[1,7]}],"attendrewards":[{"rewardid":4,"index":10}]})");
  EXPECT_EQ(attend.attends->at(0)->maxchaindays, 7);
  EXPECT_EQ(attend.attendrewards->at(0)->index, 10);

  const auto language = Decode<ResAccountLanguage>(R"({"result":0,"channel":3,"maxchannel":12})");
  EXPECT_EQ(language.channel, 3);
  EXPECT_EQ(language.maxchannel, 12);
}

// RoundTrip returns the names of the fields that kept their default. Comparing that list exactly
// finds two kinds of mistake: a key that the record does not read shows up as an extra name, and a
// sample that starts to fill a listed field makes a name disappear.
TEST(AccountGateRecordsReplies, OtherSamplesFillTheirFieldsAndSurviveAnEncodeDecodeRoundTrip) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    // The work is held in a function so that it runs inside the loop, after the trace is set. A
    // failure within RoundTrip then carries the name of its case.
    std::function<Names()> round_trip;
    Names left_default;
  };
  // The import sample has result 5 and an output, so its expected list is empty. The notice sample
  // sends table as an empty text and does not list it, while the preview sample leaves table out
  // and does.
  const Case cases[] = {
      {"detail", [] { return RoundTrip<ResAccountDetail>(kAccountDetail); }, {"result"}},
      {"idle", [] { return RoundTrip<ResAccountIdle>(kIdle); }, {"result"}},
      {"gate init", [] { return RoundTrip<ResGateInit>(kGateInit); }, {"result", "zoneselect"}},
      {"nickname",
       [] {
         return RoundTrip<ResUpdateNickname>(
             R"({"result":0,"currency":{"star":5},"items":[{"tableid":1,"count":2}]})");
       },
       {"result"}},
      {"notice",
       [] {
         return RoundTrip<ResAccountNotice>(
             R"({"result":0,"table":"","notices":[{"id":1,"begin":"2024-05-01T00:00:00"}]})");
       },
       {"result"}},
      {"preview idle",
       [] { return RoundTrip<ResAccountPreviewIdle>(R"({"gain":{"vippoint":3}})"); },
       {"result", "table"}},
      {"import",
       [] { return RoundTrip<ResAdminImport>(R"({"result":5,"output":"bad file"})"); },
       {}},
      {"zone",
       [] { return RoundTrip<ResGateZone>(R"({"result":0,"zone":"EUROPE"})"); },
       {"result"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Vectors compare element by element, so the order of the names counts: gate init needs result
    // before zoneselect.
    EXPECT_EQ(c.round_trip(), c.left_default);
  }
}

// A body of {"result":0} must leave lists and nested records unset, so that callers can tell "not
// sent" from "sent empty".
TEST(AccountGateRecordsReplies, OtherBodiesWithOnlyTheResultLeaveListsAndRecordsAbsent) {
  const std::string ok = R"({"result":0})";
  struct Case {
    const char* what;
    std::function<bool()> absent;
  };
  // The lambdas capture ok by reference, which holds because they are called before this test
  // returns. Each one decodes afresh and returns true only if all the fields it names are absent.
  const Case cases[] = {
      {"idle",
       [&] {
         const auto r = Decode<ResAccountIdle>(ok);
         return !r.gain && !r.levelupgain && !r.currency && !r.items;
       }},
      {"advertisement reward",
       [&] {
         const auto r = Decode<ResADFinalReward>(ok);
         return !r.currency && !r.items && !r.table;
       }},
      {"detail",
       [&] {
         const auto r = Decode<ResAccountDetail>(ok);
         return !r.basic && !r.mainforce && !r.statbonus && !r.deck;
       }},
      {"new", [&] { return !Decode<ResAccountNew>(ok).newworldbossidxs; }},
      {"profile", [&] { return !Decode<ResUpdateProfile>(ok).communityurl; }},
      {"gate init", [&] { return !Decode<ResGateInit>(ok).communityurl; }},
      {"nickname",
       [&] {
         const auto r = Decode<ResUpdateNickname>(ok);
         return !r.currency && !r.items;
       }},
      {"players", [&] { return !Decode<ResAccountPlayers>(ok).list; }},
      {"notices", [&] { return !Decode<ResAccountNotice>(ok).notices; }},
      {"attendance",
       [&] {
         const auto r = Decode<ResAccountUpdateAttend>(ok);
         return !r.attends && !r.attendrewards;
       }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.absent()) << c.what;
  }
}

}  // namespace
