// The checks the hero screens make before offering growth (level, tier step, grade), the feeds of
// a promotion, the materials a level range costs and those a reset or a revert gives back, and
// the five strongest heroes. Every table lookup may miss: a missing row reads as an empty row
// (costs and levels 0).

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "battle/Helper_Hero.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroPromoteManager.h"
#include "content/heroes/SignatureItemManager.h"
#include "content/items/ItemManager.h"
#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "model/HEROGRADE.h"
#include "model/PropertyType.h"
#include "tables/registry/Config.h"
#include "tables/registry/Item.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/registry/UnitLookup.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace D = ZKShare::Define;

namespace Helper_Hero {

namespace {

// The item whose count every tier step is checked against.
constexpr int32_t kTierCheckItem = 1;
// The highest ordinary grade (SSS); star grades lie above it.
constexpr int32_t kHighestOrdinaryGrade = 10;
// The grade of the revert's extra copies (A+).
constexpr int32_t kRevertCopyGrade = 5;
constexpr size_t kMostHeroCount = 5;

// A unit without a row gives 0, which IsMaxGradeHero then takes as the highest grade the unit can
// reach.
int32_t MaxGradeOf(int32_t tableid) {
  const auto* unit = TableManager::Unit::Base::Find(tableid);
  return unit ? unit->MaxGrade : 0;
}

// The tier row a level row names, or none.
const TableData::TableData_Unittierlv* TierOf(const TableData::TableData_Unitlv& level) {
  return level.TierRequire != 0 ? TableManager::Unit::TierLevel::Find(level.TierRequire) : nullptr;
}

// Adds a signature cost to the bag: currencies by kind, items by id, equipment by id (no bonus).
void AddCost(D::SProperty& bag, const RewardList& cost) {
  for (const Rewards& r : cost) {
    switch (r.wealth) {
      case D::Wealth::CURRENCY:
        (void)bag.AddCurrency(r.Currency.CurrencyType, r.Currency.Amount);
        break;
      case D::Wealth::ITEM:
        // The bag counts items in 32 bits, so the wider reward amount is narrowed here. A reward
        // without its item row is skipped, as it has no id to add.
        if (r.Item.tItem) bag.AddItem(r.Item.tItem->Index, static_cast<int32_t>(r.Item.Amount));
        break;
      case D::Wealth::EQUIP:
        if (r.Equip.tEquipment) bag.AddEquip(r.Equip.tEquipment->Index, 0);
        break;
      default:
        break;
    }
  }
}

// The material item of a revert by faction: Fire, Wind, Natural, Water; 0 for any other.
int32_t RevertFactionItem(int32_t faction) {
  // The order is the faction numbering from 1: faction 3 reads index 2, the Natural key. A new key
  // must go at the place its faction number gives it.
  static constexpr std::array<std::string_view, 4> kKeys = {
      "Revert.Hero.Item.Fire", "Revert.Hero.Item.Wind", "Revert.Hero.Item.Natural",
      "Revert.Hero.Item.Water"};
  if (faction < 1 || faction > static_cast<int32_t>(kKeys.size())) return 0;
  return TableManager::Config::FindInt(kKeys[static_cast<size_t>(faction - 1)]);
}

}  // namespace

// ---- Growth checks ----

bool IsPossibleLevelUpHero(const D::SHero& hero) {
  // Without a level row there is no price to check, so the hero counts as not able to rise.
  const auto* level = TableManager::Unit::Level::Find(hero.level);
  if (!level) return false;
  if (!Helper_Currency::IsVaildCurrency(D::Currency::GOLD, level->GoldCost)) return false;
  if (!Helper_Currency::IsVaildCurrency(D::Currency::HERO_EXP, level->UnitExpCost)) return false;
  if (level->TierRequire <= 0) return true;
  const auto* tier = TableManager::Unit::TierLevel::Find(level->TierRequire);
  // A tier step whose row is missing needs 0 items, so the amount check then passes for any count
  // from 0 up.
  const int32_t needed = tier ? tier->UpgradeCost3 : 0;
  return ItemManager::Instance()->GetItemAmount(kTierCheckItem) >= needed;
}

bool IsNextRequireTierHero(const D::SHero& hero) {
  const auto* level = TableManager::Unit::Level::Find(hero.level);
  return level && level->TierRequire > 0 &&
         TableManager::Skill::Level::IsUseSkillTier(level->TierRequire, MaxGradeOf(hero.tableid));
}

bool IsMaxLevelHero(const D::SHero& hero, int32_t levelOffset) {
  // The sum wraps on overflow, since plain signed addition would be undefined there.
  return engine::wrap_add(hero.level, levelOffset) >=
         TableManager::Unit::GradeLevel::Find(hero.grade)->MaxLV;
}

bool IsMaxGradeHero(const D::SHero& hero) {
  if (hero.level < TableManager::Unit::GradeLevel::Find(hero.grade)->MaxLV) return false;
  // The lower of the two limits decides: a unit with MaxGrade 12 is done at grade 10, one with
  // MaxGrade 7 at grade 7.
  return hero.grade >= std::min(MaxGradeOf(hero.tableid), kHighestOrdinaryGrade);
}

// Works in two rounds: it collects the candidates of the grade the rule asks for, then counts
// those that also fit the rule's type. It only answers whether enough exist and neither picks nor
// changes a hero.
bool EnablePromote(const SharedList<Shared<D::SHero>>& candidates, const D::SHero& hero) {
  // 1.
  const auto* unit = TableManager::Unit::Base::Find(hero.tableid);
  if (!unit || hero.grade == unit->MaxGrade) return false;
  // 2. The grade row: whether the grade can rise, and its feed rule.
  const auto* rule = HeroPromoteManager::FindUnitGradeLvByGrade(hero.grade);
  if (!rule || !rule->Upgradable) return false;
  // 3, 4.
  std::vector<const D::SHero*> feeds;
  if (candidates) {
    for (const auto& c : *candidates) {
      // The hero is told apart by address and not by id, so the candidates must hold the very
      // record passed in for it to be left out.
      if (c && c.get() != &hero && c->grade == rule->CostGrade) feeds.push_back(c.get());
    }
  }
  // The type rule can only lower the count, so too few heroes of the right grade already settles
  // the answer.
  if (static_cast<int32_t>(feeds.size()) < rule->CostQTY) return false;
  // 5.
  const PromoteType type = Utils::ParseEnum(rule->CostType, PromoteType::NONE);
  // The conditions below add 1 or 0 as booleans. A cost type that does not parse becomes NONE and
  // lands in the default case, where the grade alone decides.
  int32_t kept = 0;
  for (const D::SHero* f : feeds) {
    switch (type) {
      case PromoteType::SameFaction:
        kept += !f->locking && f->factionid == hero.factionid;
        break;
      case PromoteType::SameUnit:
        kept += !f->locking && f->tableid == hero.tableid;
        break;
      default:
        ++kept;  // every candidate, locked ones included
        break;
    }
  }
  // 6.
  if (hero.locking) --kept;
  // With a CostQTY of 2, a locked hero needs three fitting feeds: 3 less 1 still reaches 2.
  return kept >= rule->CostQTY;
}

// ---- Material lists ----

void GetHeroUseMaterials(RewardList& list, int32_t baseLevel, int32_t targetLevel) {
  // 1.
  list.clear();
  // Base 5 with target 4 stops here, while base 5 with target 5 goes on and reads the one row at
  // position 4, the step from level 5 to 6.
  if (baseLevel - 1 >= targetLevel) return;
  // 2.
  const auto& rows = TableManager::Unit::Level::FindAll();
  int64_t gold = 0;
  int64_t exp = 0;
  int64_t materials = 0;
  const TableData::TableData_Item* material = nullptr;
  // Positions count from 0 and levels from 1, so position p holds the cost of leaving level p + 1.
  // The lower bound keeps a base below 1 from giving a negative index.
  for (int32_t p = std::max(baseLevel - 1, 0); p <= targetLevel - 1; ++p) {
    if (static_cast<size_t>(p) >= rows.size()) break;
    const auto& row = rows[static_cast<size_t>(p)];
    if (!row) continue;
    gold = engine::wrap_add(gold, int64_t{row->GoldCost});
    exp = engine::wrap_add(exp, int64_t{row->UnitExpCost});
    const auto* tier = TierOf(*row);
    // A row naming a tier adds material only at that tier's own target level, so several rows
    // naming the same tier count it once.
    if (tier && tier->TargetLV == p + 1) {
      materials = engine::wrap_add(materials, int64_t{tier->UpgradeCost3});
      // The first material whose item row is found names the whole entry; the counts of later
      // tiers are added to it.
      if (!material) material = TableManager::Item::Find(tier->UpgradeCost2);
    }
  }
  // 3.
  if (gold > 0) list.push_back(Helper_Reward::MakeCurrency(D::Currency::GOLD, gold));
  if (exp > 0) list.push_back(Helper_Reward::MakeCurrency(D::Currency::HERO_EXP, exp));
  // Without a found item row there is no id to list, so the material is left out while gold and
  // experience stay.
  if (materials >= 1 && material)
    list.push_back(Helper_Reward::MakeItem(material->Index, materials));
}

Shared<D::SProperty> GetHeroResetMaterials(const D::SHero& hero) {
  // 1, 2.
  auto bag = std::make_shared<D::SProperty>();
  if (hero.equips) {
    for (const auto& piece : *hero.equips) {
      if (piece) bag->AddEquip(piece);
    }
  }
  if (hero.artifact && hero.artifact->artifactid > 0) {
    bag->AddArtifact(hero.artifact->artifactid, hero.artifact->level);
  }
  // 3.
  const auto& rows = TableManager::Unit::Level::FindAll();
  // A level 5 hero gets positions 0 to 3 back, its four raises; a level 1 hero gets none, as the
  // bound is then -1.
  for (int32_t p = 0; p <= hero.level - 2 && static_cast<size_t>(p) < rows.size(); ++p) {
    const auto& row = rows[static_cast<size_t>(p)];
    if (!row) continue;
    (void)bag->AddCurrency(D::Currency::GOLD, row->GoldCost);
    (void)bag->AddCurrency(D::Currency::HERO_EXP, row->UnitExpCost);
    // Every row naming a tier counts here, without the target level check of GetHeroUseMaterials,
    // and each tier's material goes in under its own id.
    if (const auto* tier = TierOf(*row)) bag->AddItem(tier->UpgradeCost2, tier->UpgradeCost3);
  }
  return bag;
}

Shared<D::SProperty> GetHeroRevertMaterials(const D::SHero& hero) {
  auto bag = std::make_shared<D::SProperty>();
  // 1.
  const auto* row = TableManager::HeroRevert::Find(static_cast<HEROGRADE>(hero.grade));
  // 2.
  if (hero.grade == HeroManager::OverlapGrade()) {
    // Step 0 is the unlock and the later steps are the levels: signature 3 returns the unlock and
    // levels 1, 2 and 3. A hero without the item has a negative signature, so the loop does not
    // run.
    for (int32_t s = 0; s <= hero.signature; ++s) {
      const auto cost = s == 0 ? SignatureItemManager::GetUnlockRequireCost(hero.tableid)
                               : SignatureItemManager::GetSignatureRequireCost(hero.tableid, s);
      if (cost) AddCost(*bag, *cost);
    }
  }
  // 3.
  const int32_t count = row ? row->RevertItemCount : 0;
  if (count > 0) {
    const bool light = hero.factionid == static_cast<int32_t>(PropertyType::Light);
    const bool dark = hero.factionid == static_cast<int32_t>(PropertyType::Dark);
    if (!light && !dark) {
      // A faction without a configured item gives none (no stack of a non-item).
      const int32_t item = RevertFactionItem(hero.factionid);
      if (item > 0) bag->AddItem(item, count);
    } else {
      const auto text =
          TableManager::Config::Find(light ? "Revert.Hero.Light" : "Revert.Hero.Dark");
      int32_t tableid = 0;
      int32_t grade = 0;
      // Only the first reward of the configured text is used, and only when it is a hero.
      if (const auto rewards = Helper_Reward::ReturnRewards(text.value_or(""), 0, 0);
          rewards && !rewards->empty() && rewards->front().wealth == D::Wealth::HERO) {
        const HERO_Rewards& first = rewards->front().Hero;
        tableid = first.tUnit ? first.tUnit->ID : 0;
        grade = first.Grade();
      }
      // Each material hero is added by a call of its own with level 1.
      for (int32_t i = 0; i < count; ++i) bag->AddHero(tableid, grade, 1);
    }
  }
  // 4, 5.
  bag->AddHero(hero.tableid, hero.grade - 1, 1);
  for (int32_t i = 0; i < (row ? row->RevertApCount : 0); ++i) {
    bag->AddHero(hero.tableid, kRevertCopyGrade, 1);
  }
  return bag;
}

// The roster is sorted even when no list is given, so a call with none serves just to restore its
// order. The list must not be the roster itself, because it is emptied before the roster is read.
void SetMostFiveHeroes(const SharedList<Shared<D::SHero>>& list) {
  HeroManager& heroes = *HeroManager::Instance();
  const HeroManager::HeroList roster = heroes.GetHeroList();
  heroes.SortHeroList(roster);
  if (!list) return;
  list->clear();
  if (!roster) return;
  // A roster of three heroes gives three entries; the list is not padded to five.
  const size_t n = std::min(roster->size(), kMostHeroCount);
  list->insert(list->end(), roster->begin(), roster->begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace Helper_Hero
