/*
 * Turns a troop's unit ids into active faction buffs, marks and icons. Init clears the side's
 * marks, has FactionBuffs count the active rows, marks those rows again, and then fills the icon
 * slots from the buffs it gathered. The table rows are collected on the first Init and kept for
 * later ones. The base class's InitializeSpread comes last, because it needs the number of icons
 * shown.
 */
#include "ui/widgets/BuffIconSpread.h"

#include <algorithm>

#include "core/Utils.h"
#include "tables/registry/Common.h"

void BuffIconSpread::StartInitialize() {
  m_bStartInitialized = true;
  m_lisFactionBuff.clear();
  for (const auto& row : TableManager::GetFactionBuff()) {
    if (row) m_lisFactionBuff.push_back(row.get());
  }
}

std::optional<std::vector<int32_t>> BuffIconSpread::Init(Helper_FactionBuff::FactionBuffType type,
                                                         const std::vector<int32_t>* unitTableIds) {
  m_eFactionBuffType = type;
  if (!m_bStartInitialized) StartInitialize();
  // Marks go by row index, so clearing runs over the whole collected table; otherwise a buff met
  // by the previous troop would stay marked.
  for (size_t k = 0; k < m_lisFactionBuff.size(); ++k) {
    Helper_FactionBuff::SetFactionBuffEnable(static_cast<int32_t>(k), false, type);
  }
  // Only a null pointer ends here; an empty list goes on to the count.
  if (!unitTableIds) {
    InitializeSpread(0, 0);
    return std::nullopt;
  }

  m_lisResultBuffIconData.clear();
  const FactionBuffs::Count count = FactionBuffs::CountActive(*unitTableIds);
  for (const FactionBuffs::ActiveRow& active : count.rows) {
    const TableData::TableData_Factionbuff& row = *active.row;
    // Each active row yields two entries, so three active rows give six, more than the icon limit.
    m_lisResultBuffIconData.push_back({Utils::ParseEnum(row.Buff1_Stat, Battle::BuffIconType::NONE),
                                       row.Buff1_MaxLV, row.Buff1_LV});
    m_lisResultBuffIconData.push_back({Utils::ParseEnum(row.Buff2_Stat, Battle::BuffIconType::NONE),
                                       row.Buff2_MaxLV, row.Buff2_LV});
    Helper_FactionBuff::SetFactionBuffEnable(active.markIndex, true, type);
  }
  m_lisResultBuffID = count.buffIDs;

  const bool ally = type == Helper_FactionBuff::FactionBuffType::Ally ||
                    type == Helper_FactionBuff::FactionBuffType::Ally2;
  for (const engine::Ref<BuffIconUI>& icon : m_lisBuffIcon) {
    BuffIconUI* i = icon.get();
    if (!i) continue;
    if (ally) i->Init(Battle::BuffIconType::NONE, 0, 0, type);
    i->object().set_active(false);
  }
  int32_t shown = 0;
  for (const BuffIconData& data : m_lisResultBuffIconData) {
    // A NONE entry uses no slot: ATK, NONE, HP fill icons 0 and 1.
    if (data.BuffType == Battle::BuffIconType::NONE) continue;
    if (shown >= kMaxShownIcons || shown >= static_cast<int32_t>(m_lisBuffIcon.size())) break;
    if (BuffIconUI* i = m_lisBuffIcon[static_cast<size_t>(shown)].get()) {
      i->Init(data.BuffType, data.MaxLV, data.LV, type);
      i->object().set_active(true);
    }
    // An empty icon reference still uses up its slot.
    ++shown;
  }
  // With three shown this passes 2 and 3; with one shown, 1 and 1.
  InitializeSpread(std::min(shown, 2), std::min(shown, kMaxShownIcons));
  return m_lisResultBuffID;
}

std::vector<engine::SceneObject*> BuffIconSpread::GetBuffImageObjectList() const {
  std::vector<engine::SceneObject*> out;
  for (const engine::Ref<BuffIconUI>& icon : m_lisBuffIcon) {
    if (const BuffIconUI* i = icon.get()) {
      if (engine::SceneObject* image = i->GetImageObject()) out.push_back(image);
    }
  }
  return out;
}
