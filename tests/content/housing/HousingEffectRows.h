#pragma once
// The furniture effect totals of the housing manager as the contents' tests set them: a cap row
// for every effect type (the readers cap a total at its type's maximum and read 0 without one)
// and the totals the server would send.

#include <initializer_list>
#include <memory>
#include <utility>

#include "content/housing/HousingManager.h"
#include "engine/base/enum.h"
#include "support/RegistryFixture.h"
#include "tables/TableGroup.h"

namespace housingtest {

using EffectType = ZKShare::Define::ContentEffectType;

// An effect-type row capping every content effect at `cap`.
inline void AddEffectCaps(TableData::TableGroup& group, float cap) {
  for (const auto& member : engine::enum_table<EffectType>().by_value()) {
    auto row = registrytest::AddRow(group.FurnitureEffectTypeTable);
    row->Type = std::string(member.name);
    row->FurnitureEffectMax = cap;
  }
}

// Sets the total of a type, replacing an earlier one.
inline void SetEffect(EffectType type, float value) {
  auto& list = *HousingManager::Instance()->m_housingEffect;
  std::erase_if(list, [&](const auto& e) { return e && e->type == static_cast<int32_t>(type); });
  auto effect = std::make_shared<ZKShare::Define::SHousingEffect>();
  effect->type = static_cast<int32_t>(type);
  effect->value = value;
  list.push_back(effect);
}

inline void SetEffects(std::initializer_list<std::pair<EffectType, float>> effects) {
  HousingManager::Instance()->m_housingEffect->clear();
  for (const auto& [type, value] : effects) SetEffect(type, value);
}

}  // namespace housingtest
