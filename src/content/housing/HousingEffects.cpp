// The housing manager's furniture effects: the server's totals capped at each type's maximum for
// the contents that read them, the level rows and texts of a piece's effect, and the hero stat
// effects of the placed pieces.

#include <algorithm>
#include <cmath>

#include "account/AccountManager.h"
#include "content/housing/HousingManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "model/battle/BattleEnums.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Unit.h"

namespace D = ZKShare::Define;
namespace HousingEffect = TableManager::Housing::Effect;

namespace {

// The capped total of a type; none when no total of that type was sent.
std::optional<float> HousingEffectsCapped(const SharedList<Shared<D::SHousingEffect>>& effects,
                                          D::ContentEffectType type) {
  if (!effects) return std::nullopt;
  for (const auto& effect : *effects) {
    // The first total of the type decides; further ones of the same type are not added.
    if (!effect || effect->type != static_cast<int32_t>(type)) continue;
    // The cap is a whole number, so a table maximum of 12.5 caps at 12. A type without a table row
    // has cap 0, which turns any positive total into 0.
    const float cap = static_cast<float>(HousingManager::GetEffect_MaxValue(type));
    return effect->value > cap ? cap : effect->value;
  }
  return std::nullopt;
}

}  // namespace

void HousingManager::SetHousingEffect(SharedList<Shared<D::SHousingEffect>> list) {
  // A null list becomes an empty one, so totals from before are dropped.
  m_housingEffect = list ? std::move(list) : MakeSharedList<Shared<D::SHousingEffect>>();
}

void HousingManager::UpdateHousingEffect(
    const std::string& housingGroup, const SharedList<Shared<D::SHousingEffect>>& housingEffect) {
  if (!housingGroup.empty()) AccountManager::Instance()->UpdateHousingGroup(housingGroup, true);
  // Here null means no news and the current totals stay, unlike in SetHousingEffect.
  if (housingEffect) m_housingEffect = housingEffect;
}

const TableData::TableData_Furnitureeffecttype* HousingManager::GetEffect_MaxTableData(
    ContentEffectType type) {
  // The lookup goes by the enumerator's name, so renaming one without the table row loses the row
  // and with it the cap.
  return HousingEffect::FindEffectType(engine::enum_name(type));
}

const TableData::TableData_Furnitureeffecttype* HousingManager::GetEffect_MaxTableData(
    const std::string& effectType) {
  return HousingEffect::FindEffectType(effectType);
}

const TableData::TableData_Furnitureeffecttype* HousingManager::GetEffect_MaxTableData(
    int32_t lv, const std::string& effectLevelType) {
  const auto* level = FindFurnitureLevelType(lv, effectLevelType);
  return level ? HousingEffect::FindEffectType(level->Furniture_EffectType) : nullptr;
}

int32_t HousingManager::GetEffect_MaxValue(ContentEffectType type) {
  const auto* row = GetEffect_MaxTableData(type);
  return row ? engine::trunc_to_int32(row->FurnitureEffectMax) : 0;
}

int32_t HousingManager::GetEffect_Value(ContentEffectType type) const {
  const std::optional<float> v = HousingEffectsCapped(m_housingEffect, type);
  // The fraction is cut off, so 2.7 reads 2, where GetEffect_ValueInt gives 3.
  return v ? engine::trunc_to_int32(*v) : 0;
}

int32_t HousingManager::GetEffect_ValueInt(ContentEffectType type) const {
  const std::optional<float> v = HousingEffectsCapped(m_housingEffect, type);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return v ? engine::trunc_to_int32(engine::round_half_even(*v)) : 0;
}

float HousingManager::GetEffect_ValuePercent(ContentEffectType type) const {
  // The division starts from the truncated total, so 12.7 gives 0.12 and not 0.127.
  return static_cast<float>(GetEffect_Value(type)) / 100.0f;
}

const TableData::TableData_Furnitureleveltypelist* HousingManager::FindFurnitureLevelType(
    int32_t lv, const std::string& effectLevelType) {
  const auto* rows = HousingEffect::FindLevelTypeMany_LevelupType(effectLevelType);
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    // A piece's level counts from 0 and the table's from 1, so `lv` 0 finds the row of level 1.
    if (row && row->FurnitureEffect_Level == lv + 1) return row.get();
  }
  return nullptr;
}

int32_t HousingManager::GetMaxLevelFurniture(int32_t tableId) {
  const auto* furniture = TableManager::Housing::Furniture::Find(tableId);
  if (!furniture || furniture->Furniture_EffectLevelType.empty()) return 0;
  const auto* rows =
      HousingEffect::FindLevelTypeMany_LevelupType(furniture->Furniture_EffectLevelType);
  if (!rows || rows->empty()) return 0;
  // The rows are scanned for the largest level, so their order does not matter. The result counts
  // from 1: a top of 5 is reached by a piece at `lv` 4.
  int32_t top = 0;
  for (const auto& row : *rows) {
    if (row) top = std::max(top, row->FurnitureEffect_Level);
  }
  return top;
}

bool HousingManager::IsMaxLevelFurniture(int32_t tableId, int32_t lv) {
  const auto* furniture = TableManager::Housing::Furniture::Find(tableId);
  if (!furniture || furniture->Furniture_EffectLevelType.empty()) return true;
  const auto* rows =
      HousingEffect::FindLevelTypeMany_LevelupType(furniture->Furniture_EffectLevelType);
  // A piece with no effect rows has nothing to gain from levels and counts as finished, although
  // GetMaxLevelFurniture gives 0 for it.
  if (!rows || rows->empty()) return true;
  return lv + 1 >= GetMaxLevelFurniture(tableId);
}

float HousingManager::EffectValueConvetByShowType(std::string_view statType, float value) {
  using StatType = Battle::CharacterStatEnums::StatType;
  // Text that names no stat parses as NONE and leaves the value as it is. For the listed stats a
  // table value of 0.05 is shown as 5.
  switch (Utils::ParseEnum_Upper(statType, StatType::NONE)) {
    case StatType::HP:
    case StatType::MP:
    case StatType::ATK:
    case StatType::DEF:
    case StatType::MR:
    case StatType::HP_P:
    case StatType::ATK_P:
    case StatType::DEF_P:
    case StatType::MR_P:
      return value * 100.0f;
    default:
      return value;
  }
}

float HousingManager::EffectValueConvetByEffectId(int32_t heroEffectId, float value) {
  const auto* row = HousingEffect::FindHeroEffect(heroEffectId);
  if (!row) return value;
  // Only the first parameter type decides the scale; an effect without one keeps its value.
  return EffectValueConvetByShowType(row->ParamTypeN.empty() ? "" : row->ParamTypeN[0], value);
}

std::string HousingManager::GetFurnitureEffectLocalize(int32_t lv,
                                                       const std::string& effectLevelType) {
  const auto* level = FindFurnitureLevelType(lv, effectLevelType);
  if (!level) return "";
  const auto* type = HousingEffect::FindEffectType(level->Furniture_EffectType);
  if (!type) return "";
  std::vector<std::string> params;
  // A contents effect takes precedence over a hero effect, and a level with neither passes no
  // parameters to the text. A missing effect row shows as 0.
  if (level->ContentsEffectID != 0) {
    const auto* content = HousingEffect::FindContentEffect(level->ContentsEffectID);
    params.push_back(engine::format("{0}", content ? content->EffectValue : 0.0f));
  } else if (level->HeroEffectID != 0) {
    // The hero's name goes in before the value, so the value is the second parameter for a
    // hero-bound effect and the first otherwise. The localized texts have to follow that order.
    if (level->HeroID > 0) {
      const auto* unit = TableManager::Unit::Base::Find(level->HeroID);
      params.push_back(Localize::TextOrKey(unit ? unit->Name : ""));
    }
    const auto* hero = HousingEffect::FindHeroEffect(level->HeroEffectID);
    float q = 0.0f;
    if (hero) {
      q = EffectValueConvetByShowType(hero->ParamTypeN.empty() ? "" : hero->ParamTypeN[0],
                                      hero->ParamQtyN.empty() ? 0.0f : hero->ParamQtyN[0]);
    }
    params.push_back(engine::format("{0}", q));
  }
  return Localize::TextOrKey(type->FurnitureEffectLocalize, params);
}

const std::vector<HousingEffectIngame>& HousingManager::GetIngameEffectList() {
  // The list is rebuilt in a member on each call, so a reference from an earlier call shows the
  // new content.
  m_housingIngameEffect.clear();
  for (const HousingObjRef& obj : *m_housingObjs) {
    if (!obj || !obj->loc || DefineHousing::IsWaste(*obj)) continue;
    const auto* furniture = TableManager::Housing::Furniture::Find(obj->tableid);
    if (!furniture) continue;
    const auto* level = FindFurnitureLevelType(obj->lv, furniture->Furniture_EffectLevelType);
    // Levels with a contents effect are left out, as only the hero stat effects are gathered here.
    if (!level || level->Furniture_EffectType.empty() || level->ContentsEffectID != 0) continue;
    float q = 0.0f;
    // A level without a hero effect still produces an entry, with value 0. The quantity is the raw
    // table value, without the scaling used for display.
    if (level->HeroEffectID >= 1) {
      const auto* hero = HousingEffect::FindHeroEffect(level->HeroEffectID);
      if (hero && !hero->ParamQtyN.empty()) q = hero->ParamQtyN[0];
    }
    auto it = std::ranges::find_if(m_housingIngameEffect, [&](const HousingEffectIngame& e) {
      return e.effectType == level->Furniture_EffectType && e.heroId == level->HeroID;
    });
    if (it != m_housingIngameEffect.end()) {
      // The entry is copied out before the erase invalidates the iterator, then goes to the end of
      // the list. Pieces giving A 2, B 1 and A 3 therefore end as B 1, A 5. The hero effect id
      // stays that of the first piece merged.
      HousingEffectIngame entry = *it;
      m_housingIngameEffect.erase(it);
      entry.value += q;
      m_housingIngameEffect.push_back(std::move(entry));
    } else {
      m_housingIngameEffect.emplace_back(level->Furniture_EffectType, q, level->HeroEffectID,
                                         level->HeroID);
    }
  }
  return m_housingIngameEffect;
}
