/*
 * Builds spawn data from five kinds of hero record and from explicit values, then checks the
 * derived ratios, the equipment list and which pointers are shared with the source. The helpers
 * give the sources the same basic fields, so the case table holds just what differs between them.
 * The last test turns spawn data back into a hero, which needs a unit row in the registry. Many
 * checks compare shared pointers rather than contents, so they tell a shared list or piece from an
 * equal copy.
 */
#include "tables/UnitSpawnInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/rows/UnitTables.h"

namespace {

using namespace ZKShare::Define;
using registrytest::AddRow;
using EquipList = std::vector<Shared<SEquip>>;

Shared<SEquip> Piece(int32_t tableid, int32_t lv) {
  auto e = std::make_shared<SEquip>(tableid);
  e->lv = lv;
  // Nonzero for the ids 501 and 502 (501 gives 5010), so a piece that arrives with equipid 0 was
  // rebuilt without this field.
  e->equipid = tableid * 10;
  return e;
}

Shared<SArtifact> Artifact(int32_t id, int32_t level) {
  auto a = std::make_shared<SArtifact>();
  a->artifactid = id;
  a->level = level;
  return a;
}

// The two pieces of every source below, and its artifact (id 7, level 3).
template <class Hero>
void Dress(Hero& h) {
  h.tableid = 1010;
  h.level = 60;
  h.grade = 5;
  h.signature = 2;
  h.artifact = Artifact(7, 3);
  h.abilitys = MakeSharedList<int32_t>({31, 32});
}

TEST(UnitSpawnInfo, TheFiveSourcesSetRatiosListsAndTheArtifactPiece) {
  SHero hero;
  Dress(hero);
  hero.skinid = 2020;
  hero.equips = MakeSharedList<Shared<SEquip>>({Piece(501, 1), Piece(502, 2)});
  SGuildWarHero warHero;
  Dress(warHero);
  warHero.equips = MakeSharedList<Shared<SEquip>>({Piece(501, 1), Piece(502, 2)});
  SBattleHero battleHero;
  Dress(battleHero);
  battleHero.equips = MakeSharedList<Shared<SEquip>>({Piece(501, 1), Piece(502, 2)});
  SVerifyHero verifyHero;
  Dress(verifyHero);
  // The raw amounts become ratios: 55000 / 1000 gives 55 for hp and 2500 / 100 gives 25 for mp.
  // The condition hero below follows the same scales, 40000 to 40 and 5000 to 50.
  verifyHero.bhp = 55000;
  verifyHero.bmp = 2500;
  verifyHero.equips = MakeSharedList<Shared<SVerifyEquip>>({Piece(501, 1), Piece(502, 2)});
  SConditionHero conditionHero;
  Dress(conditionHero);
  conditionHero.hp = 40000;
  conditionHero.mp = 5000;
  conditionHero.equips = MakeSharedList<Shared<SEquip>>({Piece(501, 1), Piece(502, 2)});

  // Tells whether the list's first piece is the source's own object or a new one; the list itself
  // is a new object either way.
  enum class Pieces { Copied, Same };
  struct Case {
    const char* source;
    UnitSpawnInfo info;
    // Points into a hero declared above without owning the list, so the heroes must outlive the
    // cases.
    const EquipList* sourcePieces;  // nullptr: checked pieces, always new
    Pieces pieces;
    float hp, mp;
    bool blind;
    // Only SHero is given a skin here, 2020; the other sources fall back to the unit id 1010.
    int32_t skin;
  };
  const Case cases[] = {
      {"SHero", UnitSpawnInfo(hero), hero.equips.get(), Pieces::Copied, 100, 0, false, 2020},
      {"SGuildWarHero", UnitSpawnInfo(warHero), warHero.equips.get(), Pieces::Copied, 100, 0, false,
       1010},
      {"SBattleHero", UnitSpawnInfo(battleHero, true), battleHero.equips.get(), Pieces::Same, 100,
       0, true, 1010},
      {"SVerifyHero", UnitSpawnInfo(verifyHero), nullptr, Pieces::Copied, 55, 25, false, 1010},
      {"SConditionHero", UnitSpawnInfo(conditionHero), conditionHero.equips.get(), Pieces::Same, 40,
       50, false, 1010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const UnitSpawnInfo& info = c.info;
    EXPECT_EQ(info.unitID, 1010);
    EXPECT_EQ(info.GetSkinID(), c.skin);
    EXPECT_EQ(info.unitLV, 60);
    EXPECT_EQ(info.unitGrade, 5);
    EXPECT_EQ(info.signatureLV, 2);
    EXPECT_EQ(info.unitTier, 0);
    EXPECT_EQ(info.size, 1);
    EXPECT_FALSE(info.isBoss);
    EXPECT_EQ(info.isBlind, c.blind);
    EXPECT_FLOAT_EQ(info.hpRatio, c.hp);
    EXPECT_FLOAT_EQ(info.mpRatio, c.mp);
    ASSERT_TRUE(info.equipList);
    ASSERT_EQ(info.equipList->size(), 3u);  // two pieces and the artifact, last
    const SEquip& art = *info.equipList->back();
    EXPECT_EQ(art.tableid, 7);
    EXPECT_EQ(art.lv, 3);
    EXPECT_EQ(art.equipid, 0);
    EXPECT_EQ((*info.equipList)[1]->tableid, 502);
    EXPECT_EQ((*info.equipList)[1]->lv, 2);
    if (c.sourcePieces) {
      EXPECT_EQ(c.sourcePieces->size(), 2u);  // the source keeps its two pieces
      EXPECT_NE(info.equipList.get(), c.sourcePieces);
      // Compares pointers, not values: equal pointers are expected exactly when the case says
      // Same.
      EXPECT_EQ((*info.equipList)[0] == (*c.sourcePieces)[0], c.pieces == Pieces::Same);
    } else {
      EXPECT_EQ((*info.equipList)[0]->equipid, 0);  // built from the checked piece
    }
    ASSERT_TRUE(info.abilityList);
    EXPECT_EQ(*info.abilityList, (std::vector<int32_t>{31, 32}));
  }
  // The ability list and the artifact are shared with the source.
  EXPECT_EQ(UnitSpawnInfo(hero).abilityList, hero.abilitys);
  // Pointer equality: both conversions hold the source's own objects, so a change made through one
  // is seen by the other.
  EXPECT_EQ(UnitSpawnInfo(hero).artifact, hero.artifact);
}

TEST(UnitSpawnInfo, ListsOfHeroesWithoutPiecesAndOfExplicitValues) {
  SHero bare;
  bare.tableid = 3;
  EXPECT_FALSE(UnitSpawnInfo(bare).equipList);  // no pieces, no artifact: stays absent
  // Unlike SHero, a battle hero without pieces gives an empty list rather than a null one.
  SBattleHero battle;
  ASSERT_TRUE(UnitSpawnInfo(battle, false).equipList);
  EXPECT_TRUE(UnitSpawnInfo(battle, false).equipList->empty());
  bare.artifact = Artifact(8, 1);
  ASSERT_TRUE(UnitSpawnInfo(bare).equipList);
  // Each conversion starts from a fresh list, so repeating it does not pile up artifact pieces.
  EXPECT_EQ(UnitSpawnInfo(bare).equipList->size(), 1u);

  // The explicit form appends the artifact to the caller's own list.
  auto own = MakeSharedList<Shared<SEquip>>({Piece(501, 1)});
  // The constructor changes the list passed in: own grows from one piece to two, so building again
  // from it would add another artifact piece. The skin reads 900, taken from the unit id.
  UnitSpawnInfo monster(900, 10, 3, 1, -1, 44, 80, 20, 1.5f, 100, 5, 1.2f, true, Artifact(9, 2),
                        own);
  EXPECT_EQ(monster.equipList, own);
  ASSERT_EQ(own->size(), 2u);
  EXPECT_EQ(own->back()->tableid, 9);
  EXPECT_EQ(monster.skinID, 900);
  EXPECT_EQ(monster.buffID, 44);
  EXPECT_FALSE(monster.abilityList);
  EXPECT_FALSE(monster.isBlind);
  EXPECT_TRUE(monster.isBoss);
  // With a null list but an artifact, a new list is made to hold the one artifact piece.
  UnitSpawnInfo noList(900, 1, 1, 0, -1, 0, 100, 0, 0, 0, 0, 1, false, Artifact(9, 2), nullptr);
  ASSERT_TRUE(noList.equipList);
  EXPECT_EQ(noList.equipList->size(), 1u);

  // SetEquip keeps the pieces of a table id above 0, the same records.
  auto mixed = MakeSharedList<Shared<SEquip>>({Piece(0, 1), Piece(501, 1), Piece(-1, 1), nullptr});
  // Replaces the earlier list, artifact piece included: ids 0 and -1 and the null entry are
  // dropped, leaving one of four. The input is not filtered in place, so its index 1 still names
  // the kept piece.
  monster.SetEquip(mixed);
  ASSERT_EQ(monster.equipList->size(), 1u);
  EXPECT_EQ((*monster.equipList)[0], (*mixed)[1]);
}

using UnitSpawnInfoRegistry = registrytest::RegistryTest;

TEST_F(UnitSpawnInfoRegistry, GetSHeroSharesTheListsAndNeedsTheUnitRow) {
  auto row = AddRow(group->UnitBaseTable);
  row->Index = 1;
  row->ID = 1010;
  row->UnitType = "HERO";
  row->Enable = true;
  row->FactionID = 4;
  // Rows have to be added before this call, which loads the registry that GetSHero looks the unit
  // up in.
  InitOk();

  SHero source;
  Dress(source);
  source.equips = MakeSharedList<Shared<SEquip>>({Piece(501, 1)});
  const UnitSpawnInfo info(source);
  auto made = info.GetSHero();
  ASSERT_TRUE(made.ok()) << made.error().message;
  const SHero& h = **made;
  EXPECT_EQ(h.heroid, 0);
  EXPECT_EQ(h.tableid, 1010);
  // The faction comes from the unit row, since the spawn data was never given one.
  EXPECT_EQ(h.factionid, 4);
  EXPECT_EQ(h.grade, 5);
  EXPECT_EQ(h.level, 60);
  EXPECT_EQ(h.signature, 2);
  EXPECT_EQ(h.levelsync, 0);
  // The hero takes over the same list, so its equips also contain the artifact piece, two entries
  // in all.
  EXPECT_EQ(h.equips, info.equipList);
  EXPECT_EQ(h.artifact, info.artifact);
  EXPECT_EQ(h.abilitys, info.abilityList);

  // Unit 77 was not added to the table, so the lookup fails with an error result that names the
  // id.
  UnitSpawnInfo stranger(77, 1, 1, 0, -1, 0, 100, 0, 0, 0, 0, 1, false, nullptr, nullptr);
  auto missing = stranger.GetSHero();
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "GetSHero: unit 77 has no unit row");
}

}  // namespace
