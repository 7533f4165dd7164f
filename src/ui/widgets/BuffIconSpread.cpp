#include "ui/widgets/BuffIconSpread.h"

#include <algorithm>

#include "core/Utils.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"

namespace {

// The counter of a unit's faction, or -1 for a faction that is not counted.
int32_t CounterOf(int32_t factionId) {
  switch (factionId) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    case 6:
      return 4;
    case 5:
      return 5;
    default:
      return -1;
  }
}

constexpr int32_t kNormalFactions = 4;
constexpr size_t kDarkCounter = 4;
constexpr size_t kWildCounter = 5;

}  // namespace

void BuffIconSpread::StartInitialize() {
  m_bStartInitialized = true;
  m_lisFactionBuff.clear();
  m_lisFactionBuffDark.clear();
  m_lisFactionBuffNormal.clear();
  for (const auto& row : TableManager::GetFactionBuff()) {
    if (!row) continue;
    m_lisFactionBuff.push_back(row.get());
    if (row->CondType == FACTION_BUFF_DARK_NAME)
      m_lisFactionBuffDark.push_back(row.get());
    else if (row->CondType == FACTION_BUFF_NORMAL_NAME)
      m_lisFactionBuffNormal.push_back(row.get());
  }
  m_lisFactionCount.assign(6, 0);
}

// The first normal faction that reaches the larger number with the wild units takes them; a
// second normal faction must reach the smaller number with what wild units are left.
bool BuffIconSpread::IsActiveNormal(const TableData::TableData_Factionbuff& row) const {
  const int32_t big = std::max(row.CondNum1, row.CondNum2);
  const int32_t small = std::min(row.CondNum1, row.CondNum2);
  const int32_t wild = m_lisFactionCount[kWildCounter];
  int32_t first = -1;
  for (int32_t f = 0; f < kNormalFactions; ++f) {
    if (m_lisFactionCount[static_cast<size_t>(f)] + wild >= big) {
      first = f;
      break;
    }
  }
  if (first < 0) return false;
  const int32_t wildLeft = wild > 0 ? 0 : wild;
  for (int32_t f = 0; f < kNormalFactions; ++f) {
    if (f == first) continue;
    if (m_lisFactionCount[static_cast<size_t>(f)] + wildLeft >= small) return true;
  }
  return false;
}

bool BuffIconSpread::IsActiveDark(const TableData::TableData_Factionbuff& row) const {
  return m_lisFactionCount[kDarkCounter] >= std::max(row.CondNum1, row.CondNum2);
}

void BuffIconSpread::AddActiveRow(const TableData::TableData_Factionbuff& row, int32_t markIndex) {
  m_lisResultBuffIconData.push_back({Utils::ParseEnum(row.Buff1_Stat, Battle::BuffIconType::NONE),
                                     row.Buff1_MaxLV, row.Buff1_LV});
  m_lisResultBuffIconData.push_back({Utils::ParseEnum(row.Buff2_Stat, Battle::BuffIconType::NONE),
                                     row.Buff2_MaxLV, row.Buff2_LV});
  if (row.Buff1_ID > 0) m_lisResultBuffID.push_back(row.Buff1_ID);
  if (row.Buff2_ID > 0) m_lisResultBuffID.push_back(row.Buff2_ID);
  Helper_FactionBuff::SetFactionBuffEnable(markIndex, true, m_eFactionBuffType);
}

std::optional<std::vector<int32_t>> BuffIconSpread::Init(Helper_FactionBuff::FactionBuffType type,
                                                         const std::vector<int32_t>* unitTableIds) {
  m_eFactionBuffType = type;
  if (!m_bStartInitialized) StartInitialize();
  for (size_t k = 0; k < m_lisFactionBuff.size(); ++k) {
    Helper_FactionBuff::SetFactionBuffEnable(static_cast<int32_t>(k), false, type);
  }
  if (!unitTableIds) {
    InitializeSpread(0, 0);
    return std::nullopt;
  }

  m_lisResultBuffIconData.clear();
  m_lisResultBuffID.clear();
  std::fill(m_lisFactionCount.begin(), m_lisFactionCount.end(), 0);
  for (int32_t id : *unitTableIds) {
    if (id <= 0) continue;
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(id);
    if (!unit) continue;
    if (const int32_t counter = CounterOf(unit->FactionID); counter >= 0) {
      ++m_lisFactionCount[static_cast<size_t>(counter)];
    }
  }

  // Only the first active normal row counts; its mark follows the dark rows'.
  const int32_t darkCount = static_cast<int32_t>(m_lisFactionBuffDark.size());
  for (size_t k = 0; k < m_lisFactionBuffNormal.size(); ++k) {
    if (!IsActiveNormal(*m_lisFactionBuffNormal[k])) continue;
    AddActiveRow(*m_lisFactionBuffNormal[k], darkCount + static_cast<int32_t>(k));
    break;
  }
  for (size_t k = 0; k < m_lisFactionBuffDark.size(); ++k) {
    if (IsActiveDark(*m_lisFactionBuffDark[k]))
      AddActiveRow(*m_lisFactionBuffDark[k], static_cast<int32_t>(k));
  }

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
    if (data.BuffType == Battle::BuffIconType::NONE) continue;
    if (shown >= kMaxShownIcons || shown >= static_cast<int32_t>(m_lisBuffIcon.size())) break;
    if (BuffIconUI* i = m_lisBuffIcon[static_cast<size_t>(shown)].get()) {
      i->Init(data.BuffType, data.MaxLV, data.LV, type);
      i->object().set_active(true);
    }
    ++shown;
  }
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
