// The housing and furniture replies as the server sends them: nested records, lists, date-times,
// the defaults of a bare reply, and encode/decode round trips.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"
#include "net/protocol/RecordChecks.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::At;
using recordcheck::ExpectKeepsSample;
using testsupport::Decode;

// Decodes literal JSON replies into their records and checks the fields, then sends samples
// through encoding and decoding again. Nested records and lists are held by pointers that stay
// null when the body has no value for them, so the tests assert on a pointer before reading
// through it where a null would end the run. The visit sample is shared by the field checks and
// the round trip. The last test uses a body with only a result, to fix what each field holds when
// the server leaves it out.
constexpr std::string_view kVisit = R"({"result":0,"table":"9f2c",
  "toplayer":{"playerid":9000000001,"nickname":"Mira","profileids":"1;2;3","gender":1,"level":58,
              "area":2,"cp":1250000,"lastaccess":"2024-05-01T09:30:00","dayid":20240501,
              "recvstate":1,"sendstate":0,"visittime":"2024-05-01T10:00:00"},
  "curfloor":2,"openfloor":3,
  "housingobjs":[{"housingobjid":3001,"tableid":70010,"lv":4,"exp":15,
                  "loc":{"floor":2,"layer":1,"x":4,"y":7,"rot":1},"locking":true},
                 {"housingobjid":-4,"tableid":-1,"lv":0,"exp":0,"loc":null,
                  "state":{"state":1,"arg":"","time":"2024-05-01T12:00:00"}}],
  "heroes":[{"tableid":1001,"grade":5,"level":120,"skinid":0},
            {"tableid":1002,"grade":3,"level":80,"skinid":51002}],
  "acclikerecv":12345678901})";

// The sample mixes the shapes one list can hold: its first object has a loc and no state key, its
// second a null loc, a state and negative ids. Ids and like counts above the 32-bit range show
// that those fields are 64 bits wide.
TEST(HousingReplies, AVisitReplyGivesTheVisitedPlayerAndTheFloor) {
  const ResHousingVisit r = Decode<ResHousingVisit>(kVisit);
  EXPECT_EQ(r.table, "9f2c");
  ASSERT_NE(r.toplayer, nullptr);
  // The kind tag is not in the JSON; it comes from the record type that the field creates.
  EXPECT_EQ(r.toplayer->kind, ZKShare::Define::RecordKind::SVisitor);
  EXPECT_EQ(r.toplayer->playerid, 9000000001LL);
  EXPECT_EQ(r.toplayer->nickname, "Mira");
  EXPECT_EQ(r.toplayer->lastaccess, At(2024, 5, 1, 9, 30));
  // At fills minutes and seconds with 0 when they are left out, so this is 10:00:00.
  EXPECT_EQ(r.toplayer->visittime, At(2024, 5, 1, 10));
  EXPECT_EQ(r.curfloor, 2);
  EXPECT_EQ(r.openfloor, 3);
  ASSERT_NE(r.housingobjs, nullptr);
  ASSERT_EQ(r.housingobjs->size(), 2u);
  // The list holds pointers to records, so one dereference reaches the list and a second the
  // record.
  const auto& placed = *(*r.housingobjs)[0];
  EXPECT_EQ(placed.kind, ZKShare::Define::RecordKind::SHousingObj);
  EXPECT_EQ(placed.housingobjid, 3001);
  ASSERT_NE(placed.loc, nullptr);
  EXPECT_EQ(placed.loc->y, 7);
  // The key is missing from the first object, and that reads the same as the explicit null used
  // for loc in the second.
  EXPECT_EQ(placed.state, nullptr);
  const auto& waste = *(*r.housingobjs)[1];
  EXPECT_EQ(waste.housingobjid, -4);
  EXPECT_EQ(waste.loc, nullptr);
  ASSERT_NE(waste.state, nullptr);
  EXPECT_EQ(waste.state->time, At(2024, 5, 1, 12));
  ASSERT_NE(r.heroes, nullptr);
  EXPECT_EQ((*r.heroes)[1]->skinid, 51002);
  // 12345678901 does not fit in 32 bits; a narrower field could not hold it.
  EXPECT_EQ(r.acclikerecv, 12345678901LL);
}

// Three replies share the furniture object but carry it differently: one full object after
// completion, one with a running state after an upgrade, and a list of short records after a
// purchase by draw.
TEST(HousingReplies, FurnitureRepliesCarryCostsObjectsAndEffects) {
  const auto complete = Decode<ResHousingObjComplete>(R"({"result":0,"table":"9f2c",
      "currency":{"gold":1500,"star":20},"items":[{"tableid":401,"count":3}],
      "housingobj":{"housingobjid":3001,"tableid":70010,"lv":5,"exp":0,
                    "loc":{"floor":1,"layer":0,"x":5,"y":6,"rot":0},"state":null,"locking":false},
      "housingeffects":[{"type":3,"value":12.5},{"type":7,"value":0.25}],
      "housinggroup":"AQIDBA=="})");
  ASSERT_NE(complete.currency, nullptr);
  EXPECT_EQ(complete.currency->gold, 1500);
  ASSERT_NE(complete.items, nullptr);
  EXPECT_EQ((*complete.items)[0]->count, 3);
  ASSERT_NE(complete.housingobj, nullptr);
  EXPECT_EQ(complete.housingobj->lv, 5);
  EXPECT_EQ(complete.housingobj->state, nullptr);
  ASSERT_NE(complete.housingeffects, nullptr);
  // 12.5 and 0.25 have exact binary forms, so comparing floats for equality is sound here; a value
  // such as 0.1 would need care with its type.
  EXPECT_EQ((*complete.housingeffects)[1]->value, 0.25f);
  // The group stays the Base64 text that was sent; decoding the reply does not unpack it.
  EXPECT_EQ(complete.housinggroup, "AQIDBA==");

  const auto upgrade = Decode<ResHousingObjUpgrade>(R"({"result":0,
      "housingobj":{"housingobjid":3001,"tableid":70010,"lv":4,"exp":80,
                    "state":{"state":1,"arg":"5;1200","time":"2024-05-01T10:00:00"}},
      "feedidlist":[3005,3006]})");
  ASSERT_NE(upgrade.housingobj, nullptr);
  // The state's argument is kept as one text, semicolon included, and is not split into numbers.
  EXPECT_EQ(upgrade.housingobj->state->arg, "5;1200");
  // The reply lists the used ids as a JSON array, while the upgrade request sends its feed ids as
  // Base64 text.
  EXPECT_EQ(*upgrade.feedidlist, (std::vector<int32_t>{3005, 3006}));

  const auto drawn = Decode<ResHousingObjBuy>(R"({"result":0,"currency":{"star":480},
      "housingobjs":[{"housingobjid":3010,"tableid":70100},{"housingobjid":3011,"tableid":70101}]})");
  ASSERT_NE(drawn.housingobjs, nullptr);
  ASSERT_EQ(drawn.housingobjs->size(), 2u);
  EXPECT_EQ((*drawn.housingobjs)[1]->tableid, 70101);
  // Drawn objects use a smaller record type than placed ones, and the tag tells the two apart.
  EXPECT_EQ((*drawn.housingobjs)[1]->kind, ZKShare::Define::RecordKind::SMiniHousingObj);
  // Currency and items are independent: a reply may bring one and leave the other null.
  EXPECT_EQ(drawn.items, nullptr);
}

TEST(HousingReplies, FloorAndLayoutRepliesKeepTheirTimesAndLists) {
  const auto opened = Decode<ResHousingOpenEnd>(R"({"result":0,"housingopenfloor":3,
      "housingwastes":[{"wasteid":11,"floor":3,"time":"2024-05-02T08:15:30"},
                       {"wasteid":12,"floor":3,"time":"0001-01-01T00:00:00"}],
      "housingfloortime":"2024-05-01T23:59:59"})");
  EXPECT_EQ(opened.housingopenfloor, 3);
  ASSERT_NE(opened.housingwastes, nullptr);
  EXPECT_EQ((*opened.housingwastes)[0]->time, At(2024, 5, 2, 8, 15, 30));
  // The earliest date-time equals a default-constructed one, so a sent 0001-01-01T00:00:00 cannot
  // be told from a time that was left out.
  EXPECT_EQ((*opened.housingwastes)[1]->time, engine::DateTime());
  EXPECT_EQ(opened.housingfloortime, At(2024, 5, 1, 23, 59, 59));

  const auto entered = Decode<ResHousingEnter>(R"({"result":0,
      "gain":{"currency":{"gold":300},"items":[{"tableid":401,"count":1}],
              "housingobjs":[{"housingobjid":3020,"tableid":70200}]},
      "todaylikerecv":4,"acclikerecv":9876543210})");
  ASSERT_NE(entered.gain, nullptr);
  EXPECT_EQ(entered.gain->currency->gold, 300);
  // The gain nests its own currency, items and objects, so the values are reached through two
  // levels of pointers.
  EXPECT_EQ((*entered.gain->housingobjs)[0]->housingobjid, 3020);
  EXPECT_EQ(entered.todaylikerecv, 4);
  EXPECT_EQ(entered.acclikerecv, 9876543210LL);

  // Objects in a saved layout carry layer, x, y and rot directly, without the nested loc of a
  // placed object. The second slot has an empty list, which must stay different from a missing
  // one.
  const auto saves = Decode<ResHousingSaveList>(R"({"result":0,"housingsaves":[
      {"slot":1,"name":"Cosy","thumb":"/9j/4A==",
       "housingobjs":[{"housingobjid":3001,"layer":1,"x":2,"y":3,"rot":0}]},
      {"slot":2,"name":"","thumb":"","housingobjs":[]}]})");
  ASSERT_NE(saves.housingsaves, nullptr);
  EXPECT_EQ((*saves.housingsaves)[0]->name, "Cosy");
  EXPECT_EQ((*(*saves.housingsaves)[0]->housingobjs)[0]->x, 2);
  ASSERT_NE((*saves.housingsaves)[1]->housingobjs, nullptr);  // present but empty
  EXPECT_TRUE((*saves.housingsaves)[1]->housingobjs->empty());

  const auto deck = Decode<ResHousingUpdateDeck>(
      R"({"result":0,"housingheroes":[{"floor":1,"tableid":1001},{"floor":2,"tableid":1002}]})");
  ASSERT_NE(deck.housingheroes, nullptr);
  EXPECT_EQ((*deck.housingheroes)[1]->floor, 2);
}

// ExpectKeepsSample looks up each path of the sample in the encoded record, then decodes and
// encodes once more and expects the same text. Extra keys in the encoding are allowed, so a sample
// may leave fields out, but a key that no field takes fails.
TEST(HousingReplies, RepliesSurviveEncodeAndDecode) {
  // The two clearing replies have the same fields here, so one sample serves both; the sell and
  // dismiss replies share the next one in the same way.
  constexpr std::string_view wastes =
      R"({"result":0,"currency":{"gold":7},"items":[{"tableid":1,"count":2}],
          "housingwastes":[{"wasteid":11,"floor":3,"time":"2024-05-02T08:15:30"}]})";
  constexpr std::string_view effects =
      R"({"result":0,"table":"x","housingeffects":[{"type":3,"value":12.5}],"housinggroup":"AQ=="})";
  ExpectKeepsSample<ResHousingVisit>(kVisit);
  ExpectKeepsSample<ResHousingClearStart>(wastes);
  ExpectKeepsSample<ResHousingClearEnd>(wastes);
  // The half second must survive. Date-times are compared by their ticks, so the encoder may write
  // the fraction in another form as long as the instant is equal.
  ExpectKeepsSample<ResHousingFastOpen>(
      R"({"result":0,"housingopenfloor":2,"housingfloortime":"2024-05-01T10:00:00.5"})");
  ExpectKeepsSample<ResHousingOpenStart>(
      R"({"result":0,"housingfloortime":"2024-05-01T10:00:00"})");
  // The loc gives only floor and x; its other members come back at their defaults and are not
  // compared.
  ExpectKeepsSample<ResHousingUpdate>(
      R"({"result":0,"housingobjs":[{"housingobjid":1,"tableid":2,"loc":{"floor":1,"x":3}}],
          "housingeffects":[{"type":1,"value":1.5}],"housinggroup":"AQ=="})");
  ExpectKeepsSample<ResHousingObjSell>(effects);
  ExpectKeepsSample<ResHousingObjDismiss>(effects);
  ExpectKeepsSample<ResHousingObjPurchase>(
      R"({"result":0,"housingobj":{"housingobjid":9,"tableid":70010},"housinggroup":"AQ=="})");
  ExpectKeepsSample<ResHousingSendPoint>(
      R"({"result":0,"toplayerid":9000000001,"todaylikesend":3})");
  // A negative player id must keep its sign, so the field has to be signed.
  ExpectKeepsSample<ResHousingTakePoint>(R"({"result":0,"fromplayerid":-2,"todaylikerecv":1})");
  ExpectKeepsSample<ResHousingAllPoint>(
      R"({"result":0,"visitors":[{"playerid":5,"dayid":20240501}],"todaylikerecv":2})");
  ExpectKeepsSample<ResHousingHistory>(
      R"({"result":0,"visitors":[{"playerid":5,"visittime":"2024-05-01T10:00:00"}]})");
  ExpectKeepsSample<ResHousingSave>(R"({"result":0,"housingsaves":[{"slot":3,"name":"x"}]})");
  ExpectKeepsSample<ResHousingObjLock>(R"({"result":0,"housingobjid":3001,"locking":true})");
}

TEST(HousingReplies, AReplyWithOnlyAResultKeepsEveryDefault) {
  constexpr std::string_view bare = R"({"result":0})";
  const auto visit = Decode<ResHousingVisit>(bare);
  // The table is an optional text, so a missing one differs from an empty one; housinggroup below
  // is a plain text and falls back to "".
  EXPECT_EQ(visit.table, std::nullopt);
  EXPECT_EQ(visit.toplayer, nullptr);
  EXPECT_EQ(visit.housingobjs, nullptr);
  EXPECT_EQ(visit.heroes, nullptr);
  EXPECT_EQ(visit.acclikerecv, 0);

  const auto complete = Decode<ResHousingObjComplete>(bare);
  EXPECT_EQ(complete.currency, nullptr);  // a V3 reply without currencies or items
  EXPECT_EQ(complete.items, nullptr);
  EXPECT_EQ(complete.housingobj, nullptr);
  EXPECT_EQ(complete.housingeffects, nullptr);
  EXPECT_EQ(complete.housinggroup, "");

  const auto opened = Decode<ResHousingOpenStart>(bare);
  // A missing time becomes the default date-time, not an absent value, so code that reads it has
  // to compare with that default.
  EXPECT_EQ(opened.housingfloortime, engine::DateTime());
  EXPECT_EQ(Decode<ResHousingEnter>(bare).gain, nullptr);
  EXPECT_EQ(Decode<ResHousingObjUpgrade>(bare).feedidlist, nullptr);

  // Field-less replies read a failure code as any other.
  EXPECT_EQ(Decode<ResHousingSaveName>(R"({"result":17,"table":"x"})").result, 17);
  // A result other than 0 still decodes into a record, and a negative code keeps its sign.
  EXPECT_EQ(Decode<ResHousingDelete>(R"({"result":-1})").result, -1);
}

}  // namespace
}  // namespace ServerProtocol
