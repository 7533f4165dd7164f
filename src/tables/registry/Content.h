#pragma once
// The content indexes: tutorial steps and the opening battle's heroes, idle chests with their
// twelve item slots, content help pages and unlocks by content, demo battles, the idle lines of
// units, the lobby's top menu entries and the mission triggers.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/ContentFields.h).

#include <array>
#include <cstdint>
#include <utility>

#include "model/ContentType.h"
#include "model/TopMenuType.h"
#include "tables/registry/Index.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/TutorialTables.h"

namespace TableManager {

// The item ids of a chest's twelve slots, ChestItem1 to ChestItem12, empty slots (0) included.
using ChestItems = std::array<int32_t, 12>;

namespace Tutorial {
const Rows<TableData::TableData_Tutorial>& FindAll();
namespace BattleHero {
const Rows<TableData::TableData_Tutorialbattlehero>& FindAll();
}  // namespace BattleHero
}  // namespace Tutorial

namespace Chest {
// The chest row and its twelve item ids; both none when absent.
std::pair<const TableData::TableData_Chest*, const ChestItems*> Find(int32_t index);
}  // namespace Chest

namespace ContentUnlock {
const TableData::TableData_Contentunlock* Find(int32_t index);
const TableData::TableData_Contentunlock* Find(ContentType content);
}  // namespace ContentUnlock

namespace IdleUnitTipDialog {
const TableData::TableData_Idleunittipdialog* Find(int32_t unitId);
}  // namespace IdleUnitTipDialog

namespace MenuSetting {
const TableData::TableData_Menusettingbase* Find(TopMenuType type);
}  // namespace MenuSetting

namespace TriggerData {
const Rows<TableData::TableData_Triggerdata>& FindAll();
}  // namespace TriggerData

}  // namespace TableManager
