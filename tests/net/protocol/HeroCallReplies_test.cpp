// The replies of the hero, equipment, item, skin, relation, resonance, ability and troop calls:
// realistic samples, the defaults of a reply that holds only its result, and encode-decode round
// trips.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "engine/io/json.h"
#include "net/protocol/AbilityRecords.h"
#include "net/protocol/EquipRecords.h"
#include "net/protocol/HeroCallRecords.h"
#include "net/protocol/ItemRecords.h"
#include "net/protocol/RelationRecords.h"
#include "net/protocol/ResonanceRecords.h"
#include "net/protocol/SkinRecords.h"
#include "net/protocol/TroopRecords.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::ExpectKeepsSample;
using testsupport::Decode;

// Nested records and lists are held through pointers, so the test can tell a part that was not
// sent (null) from one that was sent empty. The two heroes carry different ids, which shows that
// hero and relhero are not mixed up.
TEST(HeroCallRecordsReply, EquipFromAnotherHeroCarriesBothHeroes) {
  const auto reply = Decode<ResHeroEquip>(R"({
    "result": 0, "table": "5d41402abc4b2a76b9719d911017c592",
    "type": 2, "equipid": 9001,
    "hero": {"heroid": 501, "tableid": 1203, "grade": 11, "level": 80, "locking": true,
             "equips": [{"tableid": 31001, "lv": 5, "bonusid": 7, "equipid": 9001, "exp": 40}],
             "artifact": {"artifactid": 60001, "level": 4}, "signature": 3, "abilitys": [11, 12]},
    "relequipid": 9003,
    "relhero": {"heroid": 502, "tableid": 1204, "equips": []}
  })");
  EXPECT_EQ(reply.result, 0);
  EXPECT_EQ(reply.table, "5d41402abc4b2a76b9719d911017c592");
  EXPECT_EQ(reply.type, 2);
  EXPECT_EQ(reply.equipid, 9001);
  // ASSERT ends the test here if the record is missing. Going on would dereference a null pointer
  // and could take the whole test program down.
  ASSERT_NE(reply.hero, nullptr);
  EXPECT_TRUE(reply.hero->locking);
  ASSERT_NE(reply.hero->equips, nullptr);
  ASSERT_EQ(reply.hero->equips->size(), 1u);
  EXPECT_EQ(reply.hero->equips->at(0)->equipid, 9001);
  EXPECT_EQ(reply.hero->equips->at(0)->bonusid, 7);
  ASSERT_NE(reply.hero->artifact, nullptr);
  EXPECT_EQ(reply.hero->artifact->artifactid, 60001);
  // The pointer is dereferenced so that the contents of the lists are compared, not their
  // addresses.
  EXPECT_EQ(*reply.hero->abilitys, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(reply.relequipid, 9003);
  ASSERT_NE(reply.relhero, nullptr);
  EXPECT_EQ(reply.relhero->heroid, 502);
  ASSERT_NE(reply.relhero->equips, nullptr);  // a present [] is an empty list, not an absent one
  EXPECT_TRUE(reply.relhero->equips->empty());
  // The sample leaves signature out for this hero. Its default is -1, unlike the 0 of relequipid
  // below, so a signature sent as 0 stays distinct from none.
  EXPECT_EQ(reply.relhero->signature, -1);  // no signature item yet

  // Into an empty slot: nothing about another hero, which the reply's reader never looks at.
  const auto plain = Decode<ResHeroEquip>(R"({"result":0,"type":0,"equipid":9004,
                                              "hero":{"heroid":501}})");
  // With the other hero's parts left out, the record is null and the number is 0. Type 0 was sent
  // in the text, so that value alone does not show that a default was used.
  EXPECT_EQ(plain.type, 0);
  EXPECT_EQ(plain.relhero, nullptr);
  EXPECT_EQ(plain.relequipid, 0);
}

// The reply has a currency and items at its top level and again inside gain. The sample uses
// different item ids, 5001 and 5002, for the two places.
TEST(HeroCallRecordsReply, PromoteCarriesCurrenciesItemsGainAndTopFive) {
  const auto reply = Decode<ResHeroPromote>(R"({
    "result": 0, "table": "abc",
    "currency": {"gold": 12000000000, "crystal": 310},
    "items": [{"tableid": 5001, "count": 4}],
    "heroid": 501, "grade": 12, "feedidlist": [502, 503],
    "gain": {"userexp": 20, "heroes": [{"tableid": 1203, "grade": 1, "heroid": 900}],
             "items": [{"tableid": 5002, "count": 1}]},
    "top5": [{"heroid": 501, "level": 80}, {"heroid": 504, "level": 78}]
  })");
  ASSERT_NE(reply.currency, nullptr);
  // 12000000000 is far beyond the 32-bit maximum of 2147483647, so this fails if gold is ever
  // narrowed to 32 bits.
  EXPECT_EQ(reply.currency->gold, 12000000000LL);
  EXPECT_EQ(reply.currency->crystal, 310);
  ASSERT_NE(reply.items, nullptr);
  EXPECT_EQ(reply.items->at(0)->tableid, 5001);
  EXPECT_EQ(reply.items->at(0)->count, 4);
  EXPECT_EQ(reply.heroid, 501);
  EXPECT_EQ(reply.grade, 12);
  EXPECT_EQ(*reply.feedidlist, (std::vector<int32_t>{502, 503}));
  ASSERT_NE(reply.gain, nullptr);
  EXPECT_EQ(reply.gain->userexp, 20);
  ASSERT_NE(reply.gain->heroes, nullptr);
  EXPECT_EQ(reply.gain->heroes->at(0)->heroid, 900);
  // The gain record has its own currency pointer. It stays null although the reply's top level
  // does carry a currency, so one must not be read in place of the other.
  EXPECT_EQ(reply.gain->currency, nullptr);
  ASSERT_NE(reply.top5, nullptr);
  // The size is settled first, because the lines below read the second entry.
  ASSERT_EQ(reply.top5->size(), 2u);
  EXPECT_EQ(reply.top5->at(1)->heroid, 504);
  EXPECT_EQ(reply.top5->at(1)->level, 78);

  // The feed ids come as one flat list: three of them against two heroes, so they cannot be
  // matched to heroids by position. The grades have one entry per hero.
  const auto multi = Decode<ResHeroPromoteMulti>(R"({"result":0,"heroids":[7,20],
      "grades":[3,5],"feedids":[8,9,21],"top5":[]})");
  EXPECT_EQ(*multi.heroids, (std::vector<int32_t>{7, 20}));
  EXPECT_EQ(*multi.grades, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(*multi.feedids, (std::vector<int32_t>{8, 9, 21}));
  EXPECT_EQ(multi.gain, nullptr);
  // An empty top5 that was sent is a list without entries, while the gain that was not sent is
  // null just above. Code that reads a reply has to handle both.
  ASSERT_NE(multi.top5, nullptr);
  EXPECT_TRUE(multi.top5->empty());
}

// The hero's level (160) and reallevel (42) differ in the sample, so fields swapped in decoding
// would show.
TEST(HeroCallRecordsReply, ResonanceSlotsCoolDownsAndHeroes) {
  const auto reply = Decode<ResResonanceEnter>(R"({
    "result": 0, "resonanceslot": 7,
    "cleanings": [{"slot": 2, "open": "2024-05-01T10:30:00"},
                  {"slot": 4, "open": "2024-05-01T22:00:00.5"}],
    "top5ids": [501, 502, 503, 504, 505],
    "herolist": [{"heroid": 610, "tableid": 1301, "level": 160, "levelsync": 1,
                  "slot": 0, "reallevel": 42}],
    "level": 160
  })");
  EXPECT_EQ(reply.resonanceslot, 7);
  ASSERT_NE(reply.cleanings, nullptr);
  ASSERT_EQ(reply.cleanings->size(), 2u);
  EXPECT_EQ(reply.cleanings->at(0)->slot, 2);
  // The time text has no zone, and the expected value is built from the same plain fields. The
  // result of from_fields must be dereferenced to reach the time, and the seconds it is not given
  // count as 0.
  EXPECT_EQ(reply.cleanings->at(0)->open, *engine::DateTime::from_fields(2024, 5, 1, 10, 30));
  // The fraction ".5" means half a second. It is added as a time span, since the fields passed
  // here go no further than the hour.
  EXPECT_EQ(reply.cleanings->at(1)->open,
            *engine::DateTime::from_fields(2024, 5, 1, 22) + engine::TimeSpan::from_seconds(0.5));
  EXPECT_EQ(reply.top5ids->size(), 5u);
  ASSERT_NE(reply.herolist, nullptr);
  // A reference into the reply's own list. It stays valid because reply lives to the end of the
  // test.
  const auto& hero = *reply.herolist->at(0);
  // The kind is not in the JSON: it comes from the record type, and so shows that the list was
  // filled with resonance heroes and not with plain ones.
  EXPECT_EQ(hero.kind, ZKShare::Define::RecordKind::SResonanceHero);
  EXPECT_EQ(hero.heroid, 610);
  EXPECT_EQ(hero.level, 160);
  EXPECT_EQ(hero.reallevel, 42);
  EXPECT_EQ(hero.levelsync, 1);
  // The sample sends no signature here either, and a resonance hero has the same -1 default as the
  // heroes of an equip reply.
  EXPECT_EQ(hero.signature, -1);
  EXPECT_EQ(reply.level, 160);
}

// Troop indexes pass the 32-bit range: cut to 32 unsigned bits, 8000000001 would become
// 3705032705.
TEST(HeroCallRecordsReply, TroopsKeepLongIndexesAndTheirSlotTexts) {
  const auto loaded = Decode<ResTroopLoad>(R"({"result":0,"troops":[
      {"index": 8000000001, "name": "Arena", "heroids": "12;;34;;"},
      {"index": 8000000002, "name": "", "heroids": ""}]})");
  ASSERT_NE(loaded.troops, nullptr);
  ASSERT_EQ(loaded.troops->size(), 2u);
  EXPECT_EQ(loaded.troops->at(0)->index, 8000000001LL);
  // The record keeps the slots as the text that was sent. Only ReadTroopHeroIds turns it into
  // numbers, with 0 for an empty slot.
  EXPECT_EQ(ReadTroopHeroIds(loaded.troops->at(0)->heroids),
            (std::vector<int32_t>{12, 0, 34, 0, 0}));
  // An empty text gives a list without slots, not five empty ones, so a caller cannot index it by
  // slot without looking at its size.
  EXPECT_TRUE(ReadTroopHeroIds(loaded.troops->at(1)->heroids).empty());

  const auto order =
      Decode<ResTroopUpdateOrder>(R"({"result":0,"index":8000000002,"newindex":8000000000})");
  // The two indexes differ only in their last digit, so this also shows that the old and the new
  // one are not exchanged.
  EXPECT_EQ(order.index, 8000000002LL);
  EXPECT_EQ(order.newindex, 8000000000LL);
}

// Whichever type declares them, currency and items must be read from the same wire names and
// reached in the same way as in ResHeroPromote.
TEST(HeroCallRecordsReply, RepliesOfTheSecondBaseDeclareTheirOwnCurrencies) {
  const auto slot = Decode<ResHeroExtendSlot>(R"({"result":0,"heroslot":150,
      "currency":{"crystal":90},"items":[{"tableid":5003,"count":0}]})");
  EXPECT_EQ(slot.heroslot, 150);
  ASSERT_NE(slot.currency, nullptr);
  EXPECT_EQ(slot.currency->crystal, 90);
  ASSERT_NE(slot.items, nullptr);
  // An item with count 0 stays in the list instead of being dropped, so a reader can still learn
  // that its amount is now 0.
  EXPECT_EQ(slot.items->at(0)->count, 0);

  const auto use = Decode<ResItemUse>(R"({"result":0,"tableid":7001,"count":3,
      "currency":{"gold":500},"gain":{"equips":[{"tableid":31001,"equipid":9100}]}})");
  EXPECT_EQ(use.count, 3);
  // The currency sits at the top level while the new piece of equipment sits inside gain. One
  // reply can fill both.
  EXPECT_EQ(use.currency->gold, 500);
  ASSERT_NE(use.gain->equips, nullptr);
  EXPECT_EQ(use.gain->equips->at(0)->equipid, 9100);

  const auto roll = Decode<ResAbilityFreeRoll>(R"({"result":0,"freeability":2,
      "newability":{"tableid":4,"abilitygrade":3,"abilitys":[101,0,103]}})");
  EXPECT_EQ(roll.freeability, 2);
  ASSERT_NE(roll.newability, nullptr);
  EXPECT_EQ(roll.newability->abilitygrade, 3);
  // The 0 in the middle is kept as an entry, so 103 stays at index 2. Dropping it would move the
  // later abilities forward.
  EXPECT_EQ(*roll.newability->abilitys, (std::vector<int32_t>{101, 0, 103}));
}

// The dismissed heroes are those that were sent: the reply has nothing of its own, and a hero
// list in it is ignored.
TEST(HeroCallRecordsReply, DismissCarriesNoHeroList) {
  // Checked when compiling: a field added to ResHeroDismiss makes its count differ from that of
  // its base and stops the build, before any sample is decoded.
  static_assert(std::tuple_size_v<decltype(ResHeroDismiss::engine_fields())> ==
                std::tuple_size_v<decltype(IResponseCommonV3::engine_fields())>);
  // The heroids key matches no field. Decoding must pass over it without failing and still read
  // the currency and items that come after it.
  const auto reply = Decode<ResHeroDismiss>(R"({"result":0,"heroids":[501,502],
      "currency":{"dismiss":30},"items":[]})");
  EXPECT_EQ(reply.currency->dismiss, 30);
  ASSERT_NE(reply.items, nullptr);
  EXPECT_TRUE(reply.items->empty());
}

// A reply decoded from the result alone keeps every default: no checksum, absent lists and
// records (the bases' currencies and items too), zeros; it encodes as a new record does.
TEST(HeroCallRecordsReply, ResultOnlyKeepsTheDefaults) {
  // One call runs the same check for each type in the list, so covering another reply takes only
  // its name here.
  recordcheck::ExpectBareReplies<ResHeroInven, ResHeroEquip, ResHeroPromote, ResHeroWagon,
                                 ResHeroDismiss, ResEquipPromote, ResEquipReinforce, ResItemUse,
                                 ResSkinBuy, ResResonanceEnter, ResAbilityItemRoll, ResTroopMake>();

  // What a caller must check before applying: the V3 bases' currencies and items, and the lists
  // and records of the reply itself.
  const auto promote = Decode<ResHeroPromote>(R"({"result":0})");
  EXPECT_EQ(promote.currency, nullptr);
  EXPECT_EQ(promote.items, nullptr);
  EXPECT_EQ(promote.feedidlist, nullptr);
  EXPECT_EQ(promote.gain, nullptr);
  EXPECT_EQ(promote.top5, nullptr);
  // A null written in the text and a key left out end the same way: gain and top5 are sent as
  // null, currency is not sent, and all three pointers are null.
  const auto wagon = Decode<ResHeroWagon>(R"({"result":0,"gain":null,"top5":null})");
  EXPECT_EQ(wagon.gain, nullptr);
  EXPECT_EQ(wagon.top5, nullptr);
  EXPECT_EQ(wagon.currency, nullptr);
  const auto troop = Decode<ResTroopUpdateHeroes>(R"({"result":0})");
  // Numbers and texts are held as plain values, so a missing index reads as 0 and missing heroids
  // as an empty text. Unlike with the pointers above, nothing shows whether they were sent.
  EXPECT_EQ(troop.index, 0);
  EXPECT_EQ(troop.heroids, "");
}

// A sample reply decodes with every value it holds kept by a field of that wire name, and
// encoding the record and decoding that again gives the same record.
TEST(HeroCallRecordsReply, EncodeDecodeRoundTrip) {
  // The record type is fixed in the template argument of the check, which leaves a plain function
  // pointer. That is how replies of many types fit in one table.
  struct Case {
    const char* what;
    void (*check)(std::string_view);
    const char* json;
  };
  // A key without a field of its name fails the check, so a sample may hold only names its record
  // knows. That is why the dismiss reply with its extra heroids has a test of its own. The samples
  // include values that are easily lost: a signature of 0, empty lists, and the slot text ";5;;;",
  // which reads as 0, 5, 0, 0, 0.
  const Case cases[] = {
      {"ResHeroInven", &ExpectKeepsSample<ResHeroInven>,
       R"({"result":0,"table":"t","herolist":[{"heroid":501,"equips":[{"equipid":9}],
           "artifact":{"artifactid":6,"level":2},"signature":0,"abilitys":[]}]})"},
      {"ResHeroEquip", &ExpectKeepsSample<ResHeroEquip>,
       R"({"result":0,"type":3,"equipid":9,"hero":{"heroid":501},"relequipid":8,
           "relhero":{"heroid":502,"locking":true}})"},
      {"ResHeroUnequip", &ExpectKeepsSample<ResHeroUnequip>,
       R"({"result":0,"hero":{"heroid":501,"equips":[]},"equipid":9})"},
      {"ResHeroPromoteMulti", &ExpectKeepsSample<ResHeroPromoteMulti>,
       R"({"result":0,"currency":{"gold":1},"items":[{"tableid":1,"count":2}],"heroids":[7],
           "grades":[3],"feedids":[8,9],"gain":{"vippoint":4},"top5":[{"heroid":7,"level":9}]})"},
      {"ResHeroLevelUp", &ExpectKeepsSample<ResHeroLevelUp>,
       R"({"result":0,"heroid":501,"level":81,"resonancelv":160})"},
      {"ResHeroLock", &ExpectKeepsSample<ResHeroLock>,
       R"({"result":0,"heroid":501,"locking":true})"},
      {"ResHeroBookReward", &ExpectKeepsSample<ResHeroBookReward>,
       R"({"result":0,"tableid":1203,"currency":{"star":50}})"},
      {"ResHeroWagon", &ExpectKeepsSample<ResHeroWagon>,
       R"({"result":0,"heroid":501,"gain":{"currency":{"gold":300}},"currency":{"gold":900},
           "items":[],"top5":[]})"},
      {"ResHeroRevert", &ExpectKeepsSample<ResHeroRevert>,
       R"({"result":0,"gain":{"heroes":[{"heroid":501,"grade":9}]}})"},
      {"ResEquipResetFactionBonus", &ExpectKeepsSample<ResEquipResetFactionBonus>,
       R"({"result":0,"equipid":9,"newbonusid":41,"items":[{"tableid":5,"count":1}]})"},
      {"ResEquipConfirmFactionBonus", &ExpectKeepsSample<ResEquipConfirmFactionBonus>,
       R"({"result":0,"equipid":9,"newbonusid":41})"},
      {"ResEquipPromote", &ExpectKeepsSample<ResEquipPromote>,
       R"({"result":0,"equip":{"tableid":31002,"lv":0,"bonusid":7,"equipid":9,"exp":0},
           "currency":{"gold":5},"items":[]})"},
      {"ResEquipReinforce", &ExpectKeepsSample<ResEquipReinforce>,
       R"({"result":0,"equip":{"equipid":9,"lv":6,"exp":120},"feedidlist":[1,256]})"},
      {"ResEquipSignature", &ExpectKeepsSample<ResEquipSignature>,
       R"({"result":0,"signaturelv":4})"},
      {"ResEquipArtifactReinforce", &ExpectKeepsSample<ResEquipArtifactReinforce>,
       R"({"result":0,"artifactlv":5})"},
      {"ResItemUse", &ExpectKeepsSample<ResItemUse>,
       R"({"result":0,"tableid":7001,"count":2,"currency":{"gold":1},
           "gain":{"items":[{"tableid":1001,"count":3}]}})"},
      {"ResRelationActivate", &ExpectKeepsSample<ResRelationActivate>,
       R"({"result":0,"relationlevel":3})"},
      {"ResResonanceOpen", &ExpectKeepsSample<ResResonanceOpen>,
       R"({"result":0,"resonanceslot":8,"currency":{"crystal":1},"items":[]})"},
      {"ResResonancePop", &ExpectKeepsSample<ResResonancePop>, R"({"result":0,"syncid":3})"},
      {"ResResonanceUnlock", &ExpectKeepsSample<ResResonanceUnlock>,
       R"({"result":0,"cleanings":[{"slot":1,"open":"2024-05-01T10:00:00"}],
           "herolist":[{"heroid":610,"slot":1,"reallevel":40}]})"},
      {"ResResonanceReinforce", &ExpectKeepsSample<ResResonanceReinforce>,
       R"({"result":0,"count":6})"},
      {"ResResonanceLevelUp", &ExpectKeepsSample<ResResonanceLevelUp>,
       R"({"result":0,"level":161})"},
      {"ResAbilityCurrencyRoll", &ExpectKeepsSample<ResAbilityCurrencyRoll>,
       R"({"result":0,"currency":{"crystal":10},"newability":{"tableid":4,"abilitys":[1,2]}})"},
      {"ResAbilityConfirm", &ExpectKeepsSample<ResAbilityConfirm>,
       R"({"result":0,"newability":{"tableid":4,"abilitygrade":2}})"},
      {"ResTroopMake", &ExpectKeepsSample<ResTroopMake>,
       R"({"result":0,"troop":{"index":8000000003,"name":"B","heroids":"1;;2;;"}})"},
      {"ResTroopUpdateName", &ExpectKeepsSample<ResTroopUpdateName>,
       R"({"result":0,"index":8000000003,"name":"Boss"})"},
      {"ResTroopUpdateHeroes", &ExpectKeepsSample<ResTroopUpdateHeroes>,
       R"({"result":0,"index":8000000003,"heroids":";5;;;"})"},
      {"ResTroopRemove", &ExpectKeepsSample<ResTroopRemove>, R"({"result":0,"index":8000000003})"},
  };
  for (const Case& c : cases) {
    // The expectations sit inside the shared check, so a failure would point there for any row.
    // The trace adds the record's name and lasts for one pass of the loop.
    SCOPED_TRACE(c.what);
    c.check(c.json);
  }
}

}  // namespace
}  // namespace ServerProtocol
