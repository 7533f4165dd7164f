/*
 * Exercises the hero records and the equipment, bonus and payment records around them: building,
 * cloning, decoding and encoding. The main concern is ownership, since lists and nested records
 * sit behind shared pointers and each kind of clone copies some of them and shares others. The
 * tests write to one side and look at the other to show which is which. The rest fixes the
 * defaults, the kind that tells derived records apart, and the order in which fields travel. Two
 * helpers build the geared hero that the clone tests start from, so each test gets objects of its
 * own.
 */
#include "model/define/HeroRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "support/DecodeJson.h"

namespace ZKShare::Define {
namespace {

using testsupport::Decode;

// The bonus and experience are fixed but not zero, so a copy that drops either of them no longer
// encodes to the same text.
Shared<SEquip> Piece(int32_t equipid, int32_t tableid, int32_t lv) {
  auto piece = std::make_shared<SEquip>(tableid);
  piece->equipid = equipid;
  piece->lv = lv;
  piece->bonusid = 7;
  piece->exp = 40;
  return piece;
}

// A roster hero with two pieces, an artifact and two abilities.
Shared<SHero> GearedHero() {
  // Values are chosen to differ from the defaults, the signature above all: 3 cannot be confused
  // with the -1 of a hero that has none.
  auto hero = std::make_shared<SHero>();
  hero->heroid = 501;
  hero->tableid = 1203;
  hero->skinid = 120301;
  hero->factionid = 2;
  hero->grade = 11;
  hero->level = 80;
  hero->locking = true;
  hero->levelsync = 1;
  hero->signature = 3;
  hero->equips = MakeSharedList<Shared<SEquip>>({Piece(9001, 31001, 5), Piece(9002, 32001, 2)});
  hero->artifact = std::make_shared<SArtifact>();
  hero->artifact->artifactid = 60001;
  hero->artifact->level = 4;
  hero->abilitys = MakeSharedList<int32_t>({11, 12});
  return hero;
}

TEST(HeroRecords, SkinIdFallsBackToTheUnit) {
  struct Case {
    int32_t skinid;
    int32_t tableid;
    int32_t expected;
  };
  // A skin of 0 means none is worn, and the table id is used instead. With both at 0 the answer is
  // 0, so there is no further fallback.
  const Case cases[] = {{0, 1203, 1203}, {120301, 1203, 120301}, {0, 0, 0}};
  for (const Case& c : cases) {
    SHero hero;
    hero.skinid = c.skinid;
    hero.tableid = c.tableid;
    EXPECT_EQ(hero.GetSkinID(), c.expected) << c.skinid;
    // The battle records have a core hero as their base and not SHero, so the same fallback is
    // checked a second time for them.
    SBattleHero core;  // through the core hero of a battle troop
    core.skinid = c.skinid;
    core.tableid = c.tableid;
    EXPECT_EQ(core.GetSkinID(), c.expected) << c.skinid;
  }
}

// Every record with a signature starts at -1, built or decoded from a reply that lacks it.
template <class T>
void ExpectNoSignature(const char* name) {
  EXPECT_EQ(T().signature, -1) << name;
  EXPECT_EQ(Decode<T>(R"({"tableid":1203,"level":10})").signature, -1) << name;
  // An explicit null must leave the -1 in place, just as an absent field does; only a real number,
  // even 0, replaces it.
  EXPECT_EQ(Decode<T>(R"({"signature":null})").signature, -1) << name;
  EXPECT_EQ(Decode<T>(R"({"signature":0})").signature, 0) << name;
}

TEST(HeroRecords, SignatureStartsAtMinusOne) {
  ExpectNoSignature<SHero>("SHero");
  ExpectNoSignature<SGuildWarHero>("SGuildWarHero");
  ExpectNoSignature<SResonanceHero>("SResonanceHero");
  ExpectNoSignature<SMercenaryRent>("SMercenaryRent");
  ExpectNoSignature<SLegionHero>("SLegionHero");
  ExpectNoSignature<SBattleHero>("SBattleHero");
  ExpectNoSignature<SConditionHero>("SConditionHero");
  ExpectNoSignature<SGuildWarBattleHero>("SGuildWarBattleHero");
  ExpectNoSignature<SVerifyHero>("SVerifyHero");
}

TEST(HeroRecords, CloneCopiesPiecesAndSharesTheArtifact) {
  const Shared<SHero> source = GearedHero();
  const Shared<SHero> clone = source->Clone();

  EXPECT_EQ(engine::json::encode(*clone), engine::json::encode(*source));  // every field alike
  // Without separate lists the changes below would reach the source. The pieces are compared as
  // well, because a new list could still point to the old pieces.
  ASSERT_NE(clone->equips, source->equips);
  ASSERT_NE(clone->abilitys, source->abilitys);
  EXPECT_NE((*clone->equips)[0], (*source->equips)[0]);

  (*clone->equips)[0]->lv = 15;
  // Adding to the lists and editing a piece test two different depths of the copy: the container
  // and the records in it.
  clone->equips->push_back(Piece(9003, 33001, 1));
  clone->abilitys->push_back(13);
  EXPECT_EQ((*source->equips)[0]->lv, 5);
  EXPECT_EQ(source->equips->size(), 2u);
  EXPECT_EQ(source->abilitys->size(), 2u);

  // The artifact is the exception to the deep copy. Changing it through a clone changes the source
  // too, so code that needs its own artifact must copy it first.
  clone->artifact->level = 9;  // one record for both
  EXPECT_EQ(source->artifact->level, 9);
}

TEST(HeroRecords, CloneKeepsAbsentListsAbsent) {
  SHero bare;
  bare.heroid = 3;
  // The list holds a null piece before a real one, so cloning must test each entry before copying
  // it, and must not drop the null, which would shift the later slots.
  bare.equips = MakeSharedList<Shared<SEquip>>({nullptr, Piece(1, 31001, 0)});
  Shared<SHero> clone = bare.Clone();
  EXPECT_EQ(clone->abilitys, nullptr);
  EXPECT_EQ(clone->artifact, nullptr);
  ASSERT_EQ(clone->equips->size(), 2u);
  EXPECT_EQ((*clone->equips)[0], nullptr);  // an empty slot stays empty

  bare.equips = nullptr;
  bare.abilitys = MakeSharedList<int32_t>();
  clone = bare.Clone();
  EXPECT_EQ(clone->equips, nullptr);
  ASSERT_NE(clone->abilitys, nullptr);  // empty is not absent
  EXPECT_TRUE(clone->abilitys->empty());
}

TEST(HeroRecords, CloneOfADerivedHeroIsAPlainHero) {
  SMercenaryRent rent;
  rent.heroid = 8;
  rent.playerid = 77;
  // Clone() without a target builds an SHero whatever the derived type of the source, so the
  // lender's player id does not travel with it. To fill a derived record, use the form that takes
  // a target.
  const Shared<SHero> clone = rent.Clone();
  EXPECT_EQ(clone->kind, RecordKind::SHero);
  EXPECT_EQ(clone->heroid, 8);
}

TEST(HeroRecords, CloneIntoADerivedRecord) {
  // Both modes must copy the same plain fields; they differ only in who owns the lists afterwards.
  for (const bool deep : {false, true}) {
    const Shared<SHero> source = GearedHero();
    SMercenaryRent rent;
    rent.playerid = 4242;
    rent.nickname = "lender";
    rent.myreq = true;
    // Set to 2 so that the 1 of the source can be seen to replace it, while the lender fields
    // above have no counterpart in the source and must remain.
    rent.levelsync = 2;
    source->Clone(rent, deep);

    EXPECT_EQ(rent.kind, RecordKind::SMercenaryRent) << deep;
    EXPECT_EQ(rent.heroid, 501);
    EXPECT_EQ(rent.skinid, 120301);
    EXPECT_EQ(rent.factionid, 2);
    EXPECT_TRUE(rent.locking);
    EXPECT_EQ(rent.levelsync, 1);
    EXPECT_EQ(rent.signature, 3);
    // The artifact is shared in both modes; `deep` does not affect it.
    EXPECT_EQ(rent.artifact, source->artifact);
    // The derived record's own fields stay.
    EXPECT_EQ(rent.playerid, 4242);
    EXPECT_EQ(rent.nickname, "lender");
    EXPECT_TRUE(rent.myreq);

    // Without `deep` the lists are the source's own: an ability added to the target shows there.
    rent.abilitys->push_back(99);
    (*rent.equips)[1]->lv = 20;
    // The source starts with two abilities. After a deep clone the added one stays with the target
    // and the source still has 2; after a shallow one both see the same list and the source has 3.
    EXPECT_EQ(source->abilitys->size(), deep ? 2u : 3u) << deep;
    // The second piece starts at level 2 and is set to 20 through the target, so the source reads
    // 20 exactly when the piece is shared.
    EXPECT_EQ((*source->equips)[1]->lv, deep ? 2 : 20) << deep;
  }
}

TEST(HeroRecords, GuildWarHeroCopies) {
  auto war = std::make_shared<SGuildWarHero>();
  // The shallow form is enough here although the geared hero is a temporary: the shared pointers
  // keep its lists alive after it is gone.
  GearedHero()->Clone(*war, false);
  war->playerid = 900000000001;
  war->nickname = "owner";
  war->uniqueid = "u-17";
  war->deckid = 12;

  // Unlike Clone(), this copy keeps the derived type and the owner fields, which the comparison of
  // the encoded texts covers.
  const Shared<SGuildWarHero> clone = war->CloneGuildWarHero();
  EXPECT_EQ(clone->kind, RecordKind::SGuildWarHero);
  EXPECT_EQ(engine::json::encode(*clone), engine::json::encode(*war));
  EXPECT_NE(clone->equips, war->equips);
  EXPECT_NE((*clone->equips)[0], (*war->equips)[0]);
  EXPECT_EQ(clone->artifact, war->artifact);

  SGuildWarHero slot;
  slot.heroid = 1;
  slot.level = 30;
  // The record in the argument is the source and the one it is called on changes, the reverse of
  // Clone(target).
  slot.OverlapSlotInfo(*war);
  EXPECT_EQ(slot.playerid, 900000000001);
  EXPECT_EQ(slot.nickname, "owner");
  EXPECT_EQ(slot.uniqueid, "u-17");
  EXPECT_EQ(slot.deckid, 12);
  EXPECT_EQ(slot.heroid, 1);  // nothing else
  EXPECT_EQ(slot.level, 30);
  EXPECT_EQ(slot.equips, nullptr);
}

TEST(HeroRecords, StatBonusCloneSharesItsRecords) {
  SStatBonus bonus;
  bonus.traininglv = 6;
  bonus.relations = MakeSharedList<Shared<SRelationMini>>({std::make_shared<SRelationMini>()});
  bonus.dungeonbuff = std::make_shared<SDungeonBuff>();
  bonus.resonancecount = 3;
  bonus.housinggroup = "AQID";

  // The target starts with a training level of its own, so the check shows that existing values
  // are overwritten.
  SStatBonus clone;
  clone.traininglv = 1;
  bonus.Clone(clone);
  EXPECT_EQ(clone.traininglv, 6);
  // Only the pointers are copied here, so an edit to a relation or to the dungeon buff shows in
  // both bonuses.
  EXPECT_EQ(clone.relations, bonus.relations);
  EXPECT_EQ(clone.dungeonbuff, bonus.dungeonbuff);
  EXPECT_EQ(clone.resonancecount, 3);
  EXPECT_EQ(clone.housinggroup, "AQID");
}

TEST(HeroRecords, WorldBossBeginHpPacksIntoTwoFields) {
  struct Case {
    int64_t hp;
    int32_t skinid;
    int32_t bhp;
  };
  // The hit points are split at one thousand million: the quotient goes into skinid and the
  // remainder into bhp, so 12,500,000,000 becomes 12 and 500,000,000. The last row is the largest
  // value whose quotient still fits into 32 bits. A hero packed this way has no usable skin id,
  // since the field holds part of the number.
  const Case cases[] = {
      {12'500'000'000, 12, 500'000'000},
      {999'999'999, 0, 999'999'999},
      {1'000'000'000, 1, 0},
      {0, 0, 0},
      {-1'500'000'000, -1, -500'000'000},  // both parts truncate toward zero
      {2'147'483'647'999'999'999, 2'147'483'647, 999'999'999},
  };
  for (const Case& c : cases) {
    SVerifyHero hero;
    hero.WorldBossBeginHP(c.hp);
    EXPECT_EQ(hero.skinid, c.skinid) << c.hp;
    EXPECT_EQ(hero.bhp, c.bhp) << c.hp;
    // Reading back multiplies and adds in 64 bits, and because both parts carry the sign of the
    // value, negative numbers come back unchanged too.
    EXPECT_EQ(hero.WorldBossBeginHP(), c.hp);
  }
}

TEST(HeroRecords, Constructors) {
  // The name is upper-cased on construction, so later comparisons must use upper case. Digits and
  // underscores pass through, and an empty name stays empty.
  EXPECT_EQ(SPassPoint("battlepass", 30).name, "BATTLEPASS");
  EXPECT_EQ(SPassPoint("Event_Pass2", 1).name, "EVENT_PASS2");
  EXPECT_EQ(SPassPoint("", 1).name, "");
  EXPECT_EQ(SPassPoint("battlepass", 30).point, 30);

  const SItem item(1001, 25);
  EXPECT_EQ(item.tableid, 1001);
  EXPECT_EQ(item.count, 25);

  const SEquip fresh(31005);
  EXPECT_EQ(engine::json::encode(fresh),
            R"({"tableid":31005,"lv":0,"bonusid":0,"equipid":0,"exp":0})");
  EXPECT_EQ(fresh.kind, RecordKind::SEquip);

  SVerifyEquip checked;
  checked.tableid = 32001;
  checked.lv = 7;
  checked.bonusid = 3;
  // The conversion takes over the table id, level and bonus. The id and the experience start at 0,
  // and the kind is that of the new type, not of the record it was built from.
  const SEquip built(checked);
  EXPECT_EQ(engine::json::encode(built),
            R"({"tableid":32001,"lv":7,"bonusid":3,"equipid":0,"exp":0})");
  EXPECT_EQ(built.kind, RecordKind::SEquip);

  const Shared<SEquip> copy = Piece(9001, 31001, 5)->Clone();
  EXPECT_EQ(engine::json::encode(*copy),
            R"({"tableid":31001,"lv":5,"bonusid":7,"equipid":9001,"exp":40})");
}

TEST(HeroRecords, KindTellsDerivedRecordsApart) {
  // All of these are held through a pointer to the base, where the static type no longer tells
  // them apart; the kind set by each constructor does.
  const std::vector<std::pair<Shared<SHero>, RecordKind>> heroes = {
      {std::make_shared<SHero>(), RecordKind::SHero},
      {std::make_shared<SGuildWarHero>(), RecordKind::SGuildWarHero},
      {std::make_shared<SResonanceHero>(), RecordKind::SResonanceHero},
      {std::make_shared<SMercenaryRented>(), RecordKind::SMercenaryRented},
      {std::make_shared<SMercenaryRent>(), RecordKind::SMercenaryRent},
      {std::make_shared<SStatBonusHero>(), RecordKind::SStatBonusHero},
      {std::make_shared<SLegionHero>(), RecordKind::SLegionHero},
  };
  for (const auto& [hero, kind] : heroes) EXPECT_EQ(hero->kind, kind) << engine::enum_name(kind);

  // The core heroes form a separate hierarchy with its own base, so they need a list of their own.
  const std::vector<std::pair<Shared<SCoreHero>, RecordKind>> cores = {
      {std::make_shared<SCoreHero>(), RecordKind::SCoreHero},
      {std::make_shared<SLittleHero>(), RecordKind::SLittleHero},
      {std::make_shared<SSmallHero>(), RecordKind::SSmallHero},
      {std::make_shared<SBattleHero>(), RecordKind::SBattleHero},
      {std::make_shared<SConditionHero>(), RecordKind::SConditionHero},
      {std::make_shared<SGuildWarBattleHero>(), RecordKind::SGuildWarBattleHero},
      {std::make_shared<SVerifyHero>(), RecordKind::SVerifyHero},
  };
  for (const auto& [hero, kind] : cores) EXPECT_EQ(hero->kind, kind) << engine::enum_name(kind);

  EXPECT_EQ(SMate().kind, RecordKind::SMate);
  EXPECT_EQ(SMateCandidate().kind, RecordKind::SMateCandidate);
  EXPECT_EQ(SVerifyEquip().kind, RecordKind::SVerifyEquip);

  // A decoded or copied record keeps its own kind.
  EXPECT_EQ(Decode<SMercenaryRent>(R"({"heroid":1})").kind, RecordKind::SMercenaryRent);
  const SMercenaryRent original;
  // The source is const and the type is exact, so nothing is sliced; copying through a base type
  // would be another matter.
  const SMercenaryRent copy = original;
  EXPECT_EQ(copy.kind, RecordKind::SMercenaryRent);
}

TEST(HeroRecords, DecodeARosterHero) {
  // The reply has a field the record does not know, which must be skipped without failing the
  // decode, so that a newer server can add fields. The second piece has only an id.
  const SHero hero = Decode<SHero>(R"({
      "heroid": 501, "tableid": 1203, "skinid": 0, "factionid": 3, "grade": 11, "level": 80,
      "locking": true, "levelsync": 2,
      "equips": [{"tableid": 31001, "lv": 5, "bonusid": 7, "equipid": 9001, "exp": 40},
                 {"equipid": 9002}],
      "artifact": {"artifactid": 60001, "level": 4},
      "abilitys": [11, 12],
      "unknownfield": {"x": 1}})");
  EXPECT_EQ(hero.heroid, 501);
  EXPECT_EQ(hero.GetSkinID(), 1203);
  EXPECT_EQ(hero.factionid, 3);
  EXPECT_TRUE(hero.locking);
  EXPECT_EQ(hero.levelsync, 2);
  // No signature was sent, so the default remains even though the hero is otherwise fully filled
  // in.
  EXPECT_EQ(hero.signature, -1);
  ASSERT_NE(hero.equips, nullptr);
  ASSERT_EQ(hero.equips->size(), 2u);
  EXPECT_EQ((*hero.equips)[0]->bonusid, 7);
  EXPECT_EQ((*hero.equips)[1]->equipid, 9002);
  EXPECT_EQ((*hero.equips)[1]->tableid, 0);  // missing fields keep defaults
  ASSERT_NE(hero.artifact, nullptr);
  EXPECT_EQ(hero.artifact->artifactid, 60001);
  EXPECT_EQ(*hero.abilitys, (std::vector<int32_t>{11, 12}));

  const SHero bare = Decode<SHero>(R"({"heroid":2,"equips":null,"artifact":null,"abilitys":[]})");
  EXPECT_EQ(bare.equips, nullptr);  // null keeps absent
  EXPECT_EQ(bare.artifact, nullptr);
  ASSERT_NE(bare.abilitys, nullptr);  // [] is an empty list
  EXPECT_TRUE(bare.abilitys->empty());
}

TEST(HeroRecords, DecodeBattleHeroes) {
  const SVerifyHero verify = Decode<SVerifyHero>(R"({
      "tableid": 9001, "grade": 5, "level": 60, "skinid": 12, "slot": 2,
      "artifact": null, "signature": 4,
      "equips": [{"tableid": 31001, "lv": 3, "bonusid": 1, "equipid": 77}],
      "statbonus": {"traininglv": 4, "relations": [{"index": 301, "level": 2}],
                    "dungeonbuff": {"atk": 5, "def": 6}, "resonancecount": 1,
                    "housinggroup": "AAEC"},
      "abilitys": null, "bhp": 500000000, "bmp": 2500, "ehp": 100000, "emp": 10000})");
  EXPECT_EQ(verify.kind, RecordKind::SVerifyHero);
  EXPECT_EQ(verify.slot, 2);
  // The two fields of the reply join to 12 * 1,000,000,000 + 500,000,000.
  EXPECT_EQ(verify.WorldBossBeginHP(), 12'500'000'000);
  ASSERT_EQ(verify.equips->size(), 1u);
  EXPECT_EQ((*verify.equips)[0]->kind, RecordKind::SVerifyEquip);  // the declared type
  EXPECT_EQ((*verify.equips)[0]->bonusid, 1);
  ASSERT_NE(verify.statbonus, nullptr);
  EXPECT_EQ((*verify.statbonus->relations)[0]->index, 301);
  EXPECT_EQ(verify.statbonus->dungeonbuff->def, 6);
  EXPECT_EQ(verify.statbonus->housinggroup, "AAEC");
  EXPECT_EQ(verify.abilitys, nullptr);
  EXPECT_EQ(verify.emp, 10000);

  const SConditionHero enemy =
      Decode<SConditionHero>(R"({"tableid":2001,"slot":4,"hp":75000,"mp":300})");
  EXPECT_EQ(enemy.hp, 75000);
  EXPECT_EQ(enemy.mp, 300);
  // Hit points and mana do not imply the rest: a condition entry may come without signature or
  // bonus, and readers must test the bonus for null.
  EXPECT_EQ(enemy.signature, -1);
  EXPECT_EQ(enemy.statbonus, nullptr);
}

TEST(HeroRecords, DecodeBelongings) {
  const SPay pay = Decode<SPay>(
      R"({"currency":{"gold":1500,"crystal":20},"items":[{"tableid":1001,"count":3}]})");
  ASSERT_NE(pay.currency, nullptr);
  EXPECT_EQ(pay.currency->gold, 1500);
  EXPECT_EQ(pay.currency->crystal, 20);
  EXPECT_EQ((*pay.items)[0]->count, 3);
  // An empty object is a valid payment with nothing in it, so the currency is null and not a
  // record full of zeros.
  EXPECT_EQ(Decode<SPay>("{}").currency, nullptr);

  const SProfileDecorate frame =
      Decode<SProfileDecorate>(R"({"index":40001,"expire":"2024-05-01T10:00:00"})");
  EXPECT_EQ(frame.expire, *engine::DateTime::from_fields(2024, 5, 1, 10));
  EXPECT_EQ(Decode<SProfileDecorate>(R"({"index":1})").expire, engine::DateTime::min_value());

  const SMercenaryLend lend =
      Decode<SMercenaryLend>(R"({"heroid":5,"reqplayerids":[9000000000001]})");
  // Player ids need 64 bits inside lists as well as in single fields.
  EXPECT_EQ((*lend.reqplayerids)[0], 9000000000001);

  const SAbilityGroup group = Decode<SAbilityGroup>(R"({"tableid":1203,"abilitygrade":2})");
  EXPECT_EQ(group.abilitygrade, 2);
  // The group arrived without its abilities, which is not the same as a group with an empty list.
  EXPECT_EQ(group.abilitys, nullptr);
}

TEST(HeroRecords, DerivedRecordsTravelFlatWithBaseFieldsFirst) {
  SMercenaryRent rent;
  rent.heroid = 8;
  rent.tableid = 1203;
  rent.artifact = std::make_shared<SArtifact>();
  rent.artifact->artifactid = 60001;
  rent.abilitys = MakeSharedList<int32_t>({11});
  rent.playerid = 9000000000001;
  rent.nickname = "lender";
  rent.reservedname = "friend";
  rent.myreq = true;
  rent.reqcount = 2;
  // The fields of the base and of the derived record share one flat object, with no nesting to
  // mark where one ends. Unset values are written out as 0, null or -1 and not skipped, so the
  // text depends on the order of declaration and on every default.
  const std::string wire =
      R"({"heroid":8,"tableid":1203,"skinid":0,"factionid":0,"grade":0,"level":0,)"
      R"("locking":false,"levelsync":0,"equips":null,"artifact":{"artifactid":60001,"level":0},)"
      R"("signature":-1,"abilitys":[11],"playerid":9000000000001,"nickname":"lender",)"
      R"("reservedname":"friend","myreq":true,"reqcount":2})";
  EXPECT_EQ(engine::json::encode(rent), wire);
  // Going through the decoder and back must change nothing, so each field written above is also
  // read under the same name.
  EXPECT_EQ(engine::json::encode(Decode<SMercenaryRent>(wire)), wire);
}

}  // namespace
}  // namespace ZKShare::Define
