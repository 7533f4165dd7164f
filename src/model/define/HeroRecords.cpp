/*
 * Implements the copying and conversion behind the hero and equipment records, and compiles their
 * JSON code once. The copies are written out field by field, so a field added to a record's macro
 * in the header is not carried over until it is added here too. Hero copies all pass through
 * `SHero::CopyHeroTo`, which decides what is duplicated and what stays shared. None of them copies
 * `kind`, which comes from the target's own constructor.
 */
#include "model/define/HeroRecords.h"

#include <memory>
#include <utility>

#include "engine/base/strings.h"

namespace ZKShare::Define {

namespace {

// Being 64-bit, this also makes the world boss product and division below 64-bit.
constexpr int64_t kBillion = 1'000'000'000;

// A new list holding a copy of every piece; an empty slot in the list stays empty.
SharedList<Shared<SEquip>> CopyEquips(const SharedList<Shared<SEquip>>& equips) {
  // Returning null rather than an empty list keeps "absent" distinct from "present but empty".
  if (!equips) return nullptr;
  auto copy = std::make_shared<std::vector<Shared<SEquip>>>();
  copy->reserve(equips->size());
  for (const Shared<SEquip>& piece : *equips) copy->push_back(piece ? piece->Clone() : nullptr);
  return copy;
}

SharedList<int32_t> CopyAbilitys(const SharedList<int32_t>& abilitys) {
  if (!abilitys) return nullptr;
  return std::make_shared<std::vector<int32_t>>(*abilitys);
}

}  // namespace

// Delegating to the default constructor first sets `kind` to SEquip and zeroes the other fields.
SEquip::SEquip(int32_t _nTableID) : SEquip() { tableid = _nTableID; }

// If the argument is really an SEquip held through its base, its equip id and experience are
// dropped.
SEquip::SEquip(const SVerifyEquip& _verifyEquip) : SEquip() {
  tableid = _verifyEquip.tableid;
  lv = _verifyEquip.lv;
  bonusid = _verifyEquip.bonusid;
}

Shared<SEquip> SEquip::Clone() const {
  auto piece = std::make_shared<SEquip>();
  piece->tableid = tableid;
  piece->lv = lv;
  piece->bonusid = bonusid;
  piece->equipid = equipid;
  piece->exp = exp;
  return piece;
}

// Only this constructor capitalises; a name assigned to the field directly keeps its case.
SPassPoint::SPassPoint(std::string_view _name, int32_t _point)
    : name(engine::to_upper_ascii(_name)), point(_point) {}

// Every field of `clone` is overwritten, handles by null ones too. A later edit inside the
// relation list or dungeon bonus shows in both records.
void SStatBonus::Clone(SStatBonus& clone) const {
  clone.traininglv = traininglv;
  clone.relations = relations;
  clone.dungeonbuff = dungeonbuff;
  clone.resonancecount = resonancecount;
  clone.housinggroup = housinggroup;
}

int64_t SVerifyHero::WorldBossBeginHP() const {
  return static_cast<int64_t>(skinid) * kBillion + bhp;
}

// For example, 12,345,678,901 gives `skinid` 12 and `bhp` 345,678,901, and the getter returns 12 *
// 1,000,000,000 + 345,678,901. The hero's former skin id is overwritten.
void SVerifyHero::WorldBossBeginHP(int64_t value) {
  // Division and remainder truncate toward zero; a quotient beyond the int range keeps its low
  // 32 bits.
  skinid = static_cast<int32_t>(value / kBillion);
  // The remainder's magnitude is below one billion, so it fits in an int; for a negative value
  // both parts are negative or zero, and still add up.
  bhp = static_cast<int32_t>(value % kBillion);
}

// Called on a derived record, this yields a plain SHero without the derived fields.
Shared<SHero> SHero::Clone() const {
  auto hero = std::make_shared<SHero>();
  CopyHeroTo(*hero, true);
  return hero;
}

void SHero::CopyHeroTo(SHero& target, bool deep) const {
  target.heroid = heroid;
  target.tableid = tableid;
  target.skinid = skinid;
  target.factionid = factionid;
  target.grade = grade;
  target.level = level;
  target.locking = locking;
  target.levelsync = levelsync;
  target.signature = signature;
  target.artifact = artifact;
  // After a shallow copy, changing a list or a piece through one hero changes it for the other as
  // well.
  if (deep) {
    target.equips = CopyEquips(equips);
    target.abilitys = CopyAbilitys(abilitys);
  } else {
    target.equips = equips;
    target.abilitys = abilitys;
  }
}

// The base copy fills only the SHero part, so the four guild war fields are taken over in a second
// step.
Shared<SGuildWarHero> SGuildWarHero::CloneGuildWarHero() const {
  auto hero = std::make_shared<SGuildWarHero>();
  Clone(*hero, true);
  hero->OverlapSlotInfo(*this);
  return hero;
}

void SGuildWarHero::OverlapSlotInfo(const SGuildWarHero& hero) {
  playerid = hero.playerid;
  nickname = hero.nickname;
  uniqueid = hero.uniqueid;
  deckid = hero.deckid;
}

}  // namespace ZKShare::Define

namespace ZKShare::Define {

// Each entry pairs with an ENGINE_JSON_OUT_OF_LINE line in the header, so the two lists must be
// kept in step.
ENGINE_JSON_OUT_OF_LINE_DEFINE(SVerifyEquip)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SEquip)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SItem)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SSkin)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SArtifact)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SFrame)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SProfileDecorate)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SPassPoint)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SBook)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SAbility)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SAbilityGroup)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SRelation)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SRelationMini)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SDungeonBuff)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SStatBonus)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SPay)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SVerifyHousingObj)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMiniHousingObj)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SCoreHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SLittleHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SSmallHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SBattleHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SConditionHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SGuildWarBattleHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SVerifyHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SGuildWarHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SResonanceHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMercenaryRented)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMercenaryRent)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SStatBonusHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SLegionHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SLvHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMercenaryLend)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMercenaryLended)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SResonanceSlot)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SRunHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMateCandidate)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMate)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SCondition)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingHero)

}  // namespace ZKShare::Define
