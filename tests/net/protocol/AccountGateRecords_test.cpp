// The login and first-state replies of the account calls: realistic server bodies decoded,
// encoded and decoded again, their defaults, and the login's alternative replies as the request
// routine tells them apart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../NetTestSupport.h"
#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "engine/io/json.h"
#include "net/NetworkManager.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/ProtocolType.h"
#include "support/DecodeJson.h"

namespace {

using namespace ServerProtocol;
using engine::DateTime;
using recordcheck::At;
using recordcheck::RoundTrip;
using testsupport::Decode;

// Several values sit at an edge: `exp` and `gold` exceed 32 bits, `tutorial` is one above the
// smallest 64-bit integer, `lastaccess` is null, `now` carries a fraction and a Z, and
// `somethingnew` is a key with no counterpart among the checked fields. A value changed here must
// be changed in the test below as well.
constexpr const char* kLoginNormal = R"({
  "result": 0, "now": "2024-05-01T10:00:00.25Z",
  "token": "tok-1", "chatip": "chat.example:7777", "exp": 12345678901, "vippoint": 350,
  "campaignchapter": 7, "hcampaignchapter": 2, "towerfloors": [120, 45, 0, 33, 12],
  "admin": false, "guildid": 81, "guildname": "Night Owls",
  "currency": {"gold": 9000000000, "star": 1200, "heroexp": 55, "pvecoin2": 4},
  "lastidle": "2024-05-01T08:30:00", "heroslot": 150, "language": "KR",
  "tutorial": -9223372036854775807,
  "basic": {"playerid": 1000000007, "nickname": "Kim", "profileids": "3;1;7", "gender": 2,
            "level": 88, "area": 4, "campaign": "7-12", "lastwin": "2024-04-30T23:59:59",
            "hcampaign": "2-3", "cp": 8800000, "lastaccess": null},
  "message": "hello", "olduser": true,
  "passs": [{"eventid": 501, "resetpoint": 30, "premium": true, "expire": "2024-05-31T00:00:00"}],
  "ibanners": [{"imageurl": "https://cdn.example/b1.png", "linkurl": "shop://42"}],
  "notices": [{"id": 9, "imageurl": "", "title": "Update", "body": "New heroes",
               "begin": "2024-05-01T00:00:00", "expire": "2024-05-08T00:00:00"}],
  "somethingnew": {"ignored": [1, 2]}
})";

// Decodes the same body twice: once to look at single fields, once through RoundTrip, which gives
// back the names of the top-level keys whose fields still hold their defaults.
TEST(AccountGateRecords, ANormalLoginDecodesItsNestedRecords) {
  const auto r = Decode<ResAccountLogin_Normal>(kLoginNormal);
  // `result` is 0 and `admin` is false in the body, so these two equal their defaults although
  // they were sent. Any further name here would mean that a key of the body did not reach its
  // field.
  EXPECT_EQ(RoundTrip<ResAccountLogin_Normal>(kLoginNormal),
            (std::vector<std::string>{"result", "admin"}));
  // The body holds no `kind`; the value comes from the record type itself, which is what later
  // allows a reply held by its common type to be told apart.
  EXPECT_EQ(r.kind, ResAccountLoginKind::ResAccountLogin_Normal);
  // The body's text ends in Z and the expected one does not: the marker must not shift the time,
  // and the quarter second must survive.
  EXPECT_EQ(r.now, At("2024-05-01T10:00:00.25"));
  EXPECT_EQ(r.token, "tok-1");
  // The largest signed 32-bit value is 2147483647, so 12345678901 needs a 64-bit field; cut to 32
  // bits it would read as -539222987.
  EXPECT_EQ(r.exp, 12345678901LL);
  // Lists and nested records may be absent, so each is asserted before it is dereferenced; an
  // EXPECT would go on into the null one.
  ASSERT_TRUE(r.towerfloors);
  EXPECT_EQ(*r.towerfloors, (std::vector<int32_t>{120, 45, 0, 33, 12}));
  EXPECT_EQ(r.guildid, 81);
  EXPECT_EQ(r.guildname, "Night Owls");
  ASSERT_TRUE(r.currency);
  EXPECT_EQ(r.currency->gold, 9000000000LL);
  EXPECT_EQ(r.currency->pvecoin2, 4);
  // `crystal` is not among the currency's keys in the body, so a nested record keeps the default
  // of a field that was left out.
  EXPECT_EQ(r.currency->crystal, 0);
  EXPECT_EQ(r.lastidle, At("2024-05-01T08:30:00"));
  // This is the lowest value that can be written as a plain negated literal: the digits of the
  // true minimum, 9223372036854775808, do not fit a signed 64-bit literal before the minus is
  // applied.
  EXPECT_EQ(r.tutorial, -9223372036854775807LL);
  ASSERT_TRUE(r.basic);
  EXPECT_EQ(r.basic->kind, ZKShare::Define::RecordKind::SPlayer);
  EXPECT_EQ(r.basic->playerid, 1000000007);
  // The ids stay one text with their semicolons; decoding does not split them into a list.
  EXPECT_EQ(r.basic->profileids, "3;1;7");
  EXPECT_EQ(r.basic->lastwin, At("2024-04-30T23:59:59"));
  EXPECT_EQ(r.basic->lastaccess, DateTime());  // null keeps the earliest date-time
  EXPECT_TRUE(r.olduser);
  // The size is read only if the list is there, since && stops at a null pointer; the at(0) calls
  // below rely on both halves.
  ASSERT_TRUE(r.passs && r.passs->size() == 1);
  EXPECT_TRUE(r.passs->at(0)->premium);
  EXPECT_EQ(r.passs->at(0)->expire, At("2024-05-31T00:00:00"));
  ASSERT_TRUE(r.ibanners && r.ibanners->size() == 1);
  EXPECT_EQ(r.ibanners->at(0)->linkurl, "shop://42");
  ASSERT_TRUE(r.notices && r.notices->size() == 1);
  EXPECT_EQ(r.notices->at(0)->title, "Update");
  EXPECT_EQ(r.notices->at(0)->expire, At("2024-05-08T00:00:00"));
}

// A login reply as "<kind> <common time> <own fields>", read through the call's reply record.
std::string Describe(const Shared<ResAccountLogin>& reply) {
  // A null reply is a valid outcome, the one a handler gets when no header names an alternative.
  // It must be caught before `now` is read.
  if (!reply) return "none";
  const std::string now = reply->now.to_iso();
  // static_cast checks nothing at run time, so each cast below is right only because `kind`
  // matches the type the object was made as. A new alternative needs its own case here, or it is
  // described as bare.
  switch (reply->kind) {
    case ResAccountLoginKind::ResAccountLogin_Normal:
      return "normal " + now + " " + static_cast<const ResAccountLogin_Normal&>(*reply).token;
    // The braces give `ban` a scope of its own; without them the later case labels would jump past
    // its initialization, which does not compile.
    case ResAccountLoginKind::ResAccountLogin_Ban: {
      const auto& ban = static_cast<const ResAccountLogin_Ban&>(*reply);
      return "ban " + now + " " + ban.endtime.to_iso() + " " + ban.reason;
    }
    case ResAccountLoginKind::ResAccountLogin_Quitting:
      return "quitting " + now + " " +
             static_cast<const ResAccountLogin_Quitting&>(*reply).realquittime.to_iso();
    case ResAccountLoginKind::ResAccountLogin_ServerStop:
      return "stop " + now + " " +
             static_cast<const ResAccountLogin_ServerStop&>(*reply).stopendplan.to_iso();
    // Reached by an object of the common record itself, whose kind is none of the four
    // alternatives; only the time they share can be printed.
    default:
      return "bare " + now;
  }
}

// Decodes as the alternative T but hands it out under the common type, as a call's handler
// receives it. The object is made as a whole T, so its own fields are not sliced off and Describe
// may cast back down to it.
template <class T>
Shared<ResAccountLogin> Held(const std::string& json) {
  return std::make_shared<T>(Decode<T>(json));
}

// The bodies of the login alternatives, each with its common time.
constexpr const char* kBanBody =
    R"("result":0,"now":"2024-05-01T10:00:00","endtime":"2024-06-01T00:00:00","reason":"bot")";
// Like its neighbours, this holds the members without the enclosing braces: the `object` lambda
// adds them for direct decoding, and the request test passes the text through Body.
constexpr const char* kQuittingBody =
    R"("result":0,"now":"2024-05-01T10:00:00","realquittime":"2024-05-08T10:00:00")";
constexpr const char* kServerStopBody =
    R"("result":0,"now":"2024-05-01T10:00:00","stopendplan":"2024-05-01T12:00:00")";
// Serves two readings: as a normal login it yields "tok", and as the bare common record Describe
// prints just its time.
constexpr const char* kShortNormalBody = R"("result":0,"now":"2024-05-01T10:00:00","token":"tok")";

// Works without a server: each reply is made directly as its type, so what is tested is the kind
// and the decoding, not the choice by header.
TEST(AccountGateRecords, EachLoginAlternativeKeepsTheCommonTimeAndTellsItsKind) {
  auto object = [](const char* members) { return "{" + std::string(members) + "}"; };
  struct Case {
    Shared<ResAccountLogin> reply;
    const char* expected;
  };
  // The default-made quitting reply shows what an unset date-time looks like in text: both its
  // common time and its own one print as 0001-01-01T00:00:00.
  const Case cases[] = {
      {Held<ResAccountLogin_Ban>(object(kBanBody)),
       "ban 2024-05-01T10:00:00 2024-06-01T00:00:00 bot"},
      {Held<ResAccountLogin_Quitting>(object(kQuittingBody)),
       "quitting 2024-05-01T10:00:00 2024-05-08T10:00:00"},
      {Held<ResAccountLogin_ServerStop>(object(kServerStopBody)),
       "stop 2024-05-01T10:00:00 2024-05-01T12:00:00"},
      {Held<ResAccountLogin_Normal>(object(kShortNormalBody)), "normal 2024-05-01T10:00:00 tok"},
      // An alternative without a body of its own is still told apart by its kind.
      {std::make_shared<ResAccountLogin_Quitting>(),
       "quitting 0001-01-01T00:00:00 0001-01-01T00:00:00"},
      {Held<ResAccountLogin>(object(kShortNormalBody)), "bare 2024-05-01T10:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(c.reply), c.expected);
  }
  // Besides `result`, which is 0, no key is listed, so `now`, `endtime` and `reason` all reached
  // their fields.
  EXPECT_EQ(RoundTrip<ResAccountLogin_Ban>(object(kBanBody)), (std::vector<std::string>{"result"}));
  // The names of the response headers that pick the alternative.
  EXPECT_EQ(ReplyClassName<ResAccountLogin_Normal>(), "ResAccountLogin_Normal");
  // These texts are also the header names in the request test at the end, so renaming a record
  // type without the server's header would break the match.
  EXPECT_EQ(ReplyClassName<ResAccountLogin_Ban>(), "ResAccountLogin_Ban");
  EXPECT_EQ(ReplyClassName<ResAccountLogin_Quitting>(), "ResAccountLogin_Quitting");
  EXPECT_EQ(ReplyClassName<ResAccountLogin_ServerStop>(), "ResAccountLogin_ServerStop");
}

// The player's whole state as the server sends it after a login: every field present, nested
// records and lists of each kind, date-times with and without fractions.
constexpr const char* kAccountFirst = R"({
  "result": 0, "table": "0cc175b9c0f1b6a831c399e269772661",
  "currency": {"gold": 1500, "star": 20, "crystal": 3},
  "items": [{"tableid": 101, "count": 5}, {"tableid": 205, "count": 1}],
  "equiplist": [{"tableid": 3001, "lv": 7, "bonusid": 12, "equipid": 900001, "exp": 40}],
  "herolist": [
    {"heroid": 11, "tableid": 10021, "skinid": 0, "factionid": 2, "grade": 9, "level": 180,
     "locking": true, "levelsync": 1,
     "equips": [{"tableid": 3001, "lv": 7, "bonusid": 12, "equipid": 900001, "exp": 40}],
     "artifact": {"artifactid": 4, "level": 10}, "signature": 3, "abilitys": [1, 0, 2]},
    {"heroid": 12, "tableid": 10035, "factionid": 4, "grade": 3, "level": 20}
  ],
  "resonancelv": 240, "fastidle": 2,
  "booklist": [{"tableid": 10021, "maxgrade": 9, "recved": true}],
  "rentedlist": [{"heroid": 77, "tableid": 10040, "grade": 10, "level": 200,
                  "playerid": 2000000001, "nickname": "Lender"}],
  "usemercenary": {"campaign": 1, "tower": 2, "towerfire": 0, "towerwind": 1,
                   "towernatural": 0, "towerwater": 0, "guildboss": 3, "worldboss": 1,
                   "eventboss": 0},
  "passrewards": [{"index": 5, "state": 2}],
  "products": [{"packageid": "pkg.starter", "purchasecount": 1}],
  "subscripts": [{"packageid": "pkg.monthly", "subscriptioncount": 12}],
  "firsts": ["pkg.first1", "pkg.first2"], "stores": ["store.a"],
  "exchanges": [{"index": 3, "count": 4}],
  "nickfree": true, "beginnerend": "2024-05-15T00:00:00",
  "instants": [{"index": 2, "trigger": "campaign;7-1", "expire": "2024-05-02T10:00:00"}],
  "arenaheroids": [11, 0, 12, 0, 0], "worldarenaheroids": [11, 12, 0, 0, 0, 0, 0, 0, 0, 0],
  "worldarenaheroblinds": [0, 1],
  "warheroid": 11, "highestcp": 98765432109, "blackids": [3000000001, 3000000002],
  "viprewardlvs": [1, 2, 3],
  "statbonus": {"traininglv": 15, "relations": [{"index": 1, "level": 3}],
                "dungeonbuff": {"atk": 5, "def": 6}, "resonancecount": 4,
                "housinggroup": "AQAAAAIAAAA="},
  "wishlist": ["10021;10035", "", "10040", "", ""],
  "relations": [{"index": 1, "relationlevel": 3, "activatelevel": 2}],
  "artifacts": [{"artifactid": 4, "level": 10}],
  "skins": [{"index": 70001}], "equipskins": [{"index": 70001}],
  "defeat": {"campaign": 3, "tower": 1, "hcampaign": 0},
  "towergoups": [1, 0, 2, 0, 0], "arenawincount": 31,
  "frames": [{"index": 2, "expire": "2024-06-01T00:00:00.1234567"}],
  "backgrounds": [{"index": 1, "expire": "9999-12-31T23:59:59"}],
  "unlimitresonance": true, "resonancecount": 6, "attackwbossindices": [1, 3],
  "luckyhero": 10035, "rungameamounts": [100, 200, 300],
  "runheroes": [{"heroid": 11, "time": "2024-05-01T09:00:00"}],
  "housingopenfloor": 3,
  "housingobjs": [
    {"housingobjid": 501, "tableid": 8001, "lv": 2, "exp": 10,
     "loc": {"floor": 1, "layer": 0, "x": 4, "y": 7, "rot": 90},
     "state": {"state": 1, "arg": "3;extra", "time": "2024-05-01T11:00:00"}, "locking": false},
    {"housingobjid": 502, "tableid": 8002, "lv": 1, "exp": 0, "loc": null, "state": null}
  ],
  "housingwastes": [{"wasteid": 1, "floor": 2, "time": "2024-05-01T07:00:00"}],
  "housingheroes": [{"floor": 1, "tableid": 10021}],
  "todaylikesend": 3, "todaylikerecv": 5, "acclikerecv": 4000000000,
  "housingproducts": [{"index": 12, "count": 2}],
  "housingeffects": [{"type": 3, "value": 12.5}],
  "housinggroup": "AQAAAAIAAAA=", "housingfloortime": "2024-05-02T00:00:00",
  "freeability": 2,
  "abilities": [{"tableid": 10021, "abilitygrade": 2, "abilitys": [4, 5]}],
  "evtbosses": [{"index": 1, "count": 2, "lastdamage": 123456789012}],
  "evrolettefree": 1, "autodismiss": [10001, 10002], "ads": ["ad.daily", "ad.gacha"]
})";

// Reads one body by two decoders, compares their results as a whole, then spot-checks fields of
// each sort: wide numbers, nested records, placeholders in lists, nulls and date-times.
TEST(AccountGateRecords, TheFirstLoginStateDecodesEveryFieldOfARealisticBody) {
  const auto r = Decode<ResAccountFirst>(kAccountFirst);
  // Every key of the body reached its field: only `result` (0 here) still holds its default.
  EXPECT_EQ(RoundTrip<ResAccountFirst>(kAccountFirst), (std::vector<std::string>{"result"}));
  // The largest reply is read in one pass over its tokens, without the parsed tree, to the same
  // record.
  const auto pass = engine::json::decode_in_one_pass<ResAccountFirst>(kAccountFirst);
  // The one-pass decoder returns an optional; it has to hold a record before the next line
  // dereferences it.
  ASSERT_TRUE(pass.has_value());
  // Comparing the encoded texts covers all encoded fields at once, nested ones included, without
  // listing them. The checks further down on `r` therefore speak for the one-pass record too.
  EXPECT_EQ(engine::json::encode(*pass), engine::json::encode(r));
  // The fraction of a date-time survives the encoding.
  EXPECT_NE(engine::json::encode(r).find(R"("expire":"2024-06-01T00:00:00.1234567")"),
            std::string::npos);

  EXPECT_EQ(r.table, "0cc175b9c0f1b6a831c399e269772661");
  ASSERT_TRUE(r.currency && r.items);
  EXPECT_EQ(r.currency->crystal, 3);
  EXPECT_EQ(r.items->at(1)->tableid, 205);

  // The two heroes differ on purpose of coverage: the first has equipment, an artifact and
  // abilities, the second leaves those keys out.
  ASSERT_EQ(r.herolist->size(), 2u);
  const auto& hero = *r.herolist->at(0);
  EXPECT_EQ(hero.kind, ZKShare::Define::RecordKind::SHero);
  EXPECT_TRUE(hero.locking);
  EXPECT_EQ(hero.equips->at(0)->equipid, 900001);
  EXPECT_EQ(hero.artifact->level, 10);
  EXPECT_EQ(*hero.abilitys, (std::vector<int32_t>{1, 0, 2}));
  const auto& plain = *r.herolist->at(1);
  EXPECT_EQ(plain.signature, -1);  // a hero without a signature item keeps -1
  // A missing key leaves the list absent, which differs from a list that is present and empty.
  EXPECT_FALSE(plain.equips);
  EXPECT_EQ(r.equiplist->at(0)->kind, ZKShare::Define::RecordKind::SEquip);

  // A rented hero carries hero fields and the lender's `playerid` and `nickname` side by side in
  // one record, and reports a kind of its own.
  const auto& rented = *r.rentedlist->at(0);
  EXPECT_EQ(rented.kind, ZKShare::Define::RecordKind::SMercenaryRented);
  EXPECT_EQ(rented.playerid, 2000000001);
  EXPECT_EQ(rented.nickname, "Lender");
  EXPECT_EQ(r.usemercenary->guildboss, 3);

  EXPECT_EQ(*r.firsts, (std::vector<std::string>{"pkg.first1", "pkg.first2"}));
  EXPECT_TRUE(r.nickfree);
  EXPECT_EQ(r.beginnerend, At("2024-05-15T00:00:00"));
  EXPECT_EQ(r.instants->at(0)->trigger, "campaign;7-1");
  // Eight of the ten entries are 0. They must be kept, because an entry's position counts as well
  // as its value.
  EXPECT_EQ(r.worldarenaheroids->size(), 10u);
  EXPECT_EQ(r.highestcp, 98765432109LL);
  // Both ids are above 2147483647, so the list's elements, not just single fields, must be 64 bits
  // wide.
  EXPECT_EQ(*r.blackids, (std::vector<int64_t>{3000000001LL, 3000000002LL}));

  EXPECT_EQ(r.statbonus->traininglv, 15);
  EXPECT_EQ(r.statbonus->relations->at(0)->level, 3);
  EXPECT_EQ(r.statbonus->dungeonbuff->def, 6);
  // Empty texts keep their places: dropping them would move "10040" from the third position to the
  // second.
  EXPECT_EQ(*r.wishlist, (std::vector<std::string>{"10021;10035", "", "10040", "", ""}));
  // Seven fraction digits are steps of 100 nanoseconds; a date-time kept in milliseconds would
  // lose the last four.
  EXPECT_EQ(r.frames->at(0)->expire, At("2024-06-01T00:00:00.1234567"));
  EXPECT_EQ(r.backgrounds->at(0)->expire, At("9999-12-31T23:59:59"));
  EXPECT_EQ(r.defeat->campaign, 3);
  // The key `resonancecount` occurs twice in the body, as 4 inside `statbonus` and as 6 at the top
  // level. Reading 6 here shows that the nested one did not overwrite it.
  EXPECT_EQ(r.resonancecount, 6);
  EXPECT_EQ(r.runheroes->at(0)->time, At("2024-05-01T09:00:00"));

  ASSERT_EQ(r.housingobjs->size(), 2u);
  const auto& placed = *r.housingobjs->at(0);
  EXPECT_EQ(placed.kind, ZKShare::Define::RecordKind::SHousingObj);
  EXPECT_EQ(placed.housingobjid, 501);
  EXPECT_EQ(placed.loc->rot, 90);
  EXPECT_EQ(placed.state->arg, "3;extra");
  EXPECT_FALSE(r.housingobjs->at(1)->loc);  // in storage
  // The body says null for `loc` and `state`, and an explicit null leaves a nested record absent
  // just as a missing key does.
  EXPECT_FALSE(r.housingobjs->at(1)->state);
  // 4000000000 would still fit an unsigned 32-bit number but not a signed one.
  EXPECT_EQ(r.acclikerecv, 4000000000LL);
  EXPECT_FLOAT_EQ(r.housingeffects->at(0)->value, 12.5f);
  EXPECT_EQ(r.housinggroup, "AQAAAAIAAAA=");
  EXPECT_EQ(r.housingfloortime, At("2024-05-02T00:00:00"));
  EXPECT_EQ(*r.abilities->at(0)->abilitys, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(r.evtbosses->at(0)->lastdamage, 123456789012LL);
  EXPECT_EQ(*r.autodismiss, (std::vector<int32_t>{10001, 10002}));
  EXPECT_EQ(*r.ads, (std::vector<std::string>{"ad.daily", "ad.gacha"}));
}

// Guards the difference between absent and empty: code that reads these records can meet null
// pointers after a reply that succeeded.
TEST(AccountGateRecords, ALoginOrStateBodyWithOnlyTheResultLeavesListsAndRecordsAbsent) {
  const std::string ok = R"({"result":0})";
  const auto first = Decode<ResAccountFirst>(ok);
  EXPECT_TRUE(!first.table && !first.currency && !first.items && !first.herolist &&
              !first.equiplist && !first.statbonus && !first.usemercenary && !first.defeat &&
              !first.housingobjs && !first.ads);
  // A date-time has no absent state, so a missing one reads as the earliest date-time,
  // 0001-01-01T00:00:00.
  EXPECT_EQ(first.beginnerend, DateTime());
  const auto login = Decode<ResAccountLogin_Normal>(ok);
  EXPECT_EQ(login.kind, ResAccountLoginKind::ResAccountLogin_Normal);
  EXPECT_TRUE(!login.towerfloors && !login.currency && !login.basic && !login.passs &&
              !login.ibanners && !login.notices);
  EXPECT_EQ(login.now, DateTime());
}

// ---- The login's alternatives through the request routine ---------------------------------------

class AccountGateRecordsLogin : public nettest::NetTest {};

// Sends a real request per case to the loopback server and describes what the handler received, so
// the choice of type and the decoding are tested together.
TEST_F(AccountGateRecordsLogin, TheHeaderPicksTheAlternativeAndNoHeaderGivesNoRecord) {
  struct Case {
    const char* body;
    nettest::LoopbackServer::Headers headers;
    const char* expected;
  };
  // The headers' values are empty: the name alone picks the alternative. The last two cases send
  // good bodies, so "none" there comes from the header and not from a decoding failure.
  const Case cases[] = {
      {kBanBody, {{"ResAccountLogin_Ban", ""}}, "ban 2024-05-01T10:00:00 2024-06-01T00:00:00 bot"},
      {kShortNormalBody, {{"ResAccountLogin_Normal", ""}}, "normal 2024-05-01T10:00:00 tok"},
      {kQuittingBody,
       {{"ResAccountLogin_Quitting", ""}},
       "quitting 2024-05-01T10:00:00 2024-05-08T10:00:00"},
      {kServerStopBody,
       {{"ResAccountLogin_ServerStop", ""}},
       "stop 2024-05-01T10:00:00 2024-05-01T12:00:00"},
      {kShortNormalBody, {}, "none"},  // no alternative named: the handler gets no record
      {kBanBody, {{"ResAccountLogin", ""}}, "none"},  // the call's own record is no alternative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The route is set anew in each round, as all cases ask for the same address and differ just
    // in body and headers.
    server_.route("GET", "/Account/Login", nettest::Reply(200, Body(c.body), c.headers));
    // Both handlers append here, so a failed call shows up as "fail" and its code in the
    // comparison instead of as a wait that runs out.
    std::vector<std::string> got;
    // The first type is the common record the handler is given; the ones after it are the
    // alternatives a header may name.
    net().start(net()
                    .CoWebRequest<ResAccountLogin, ResAccountLogin_Normal, ResAccountLogin_Ban,
                                  ResAccountLogin_Quitting, ResAccountLogin_ServerStop>(
                        false,
                        NetworkManager::SetURL(ProtocolType::Account, ProtocolSubType::Login),
                        [&got](Shared<ResAccountLogin> r) { got.push_back(Describe(r)); },
                        [&got](int32_t code) { got.push_back("fail " + std::to_string(code)); }));
    ASSERT_TRUE(Pump([&] { return !got.empty(); }));
    // Comparing the whole list also checks the number of calls: a handler run twice, or a failure
    // besides a success, would add an entry. "none" is an entry too, which tells a null reply from
    // no call at all.
    EXPECT_EQ(got, (std::vector<std::string>{c.expected}));
  }
}

}  // namespace
