#pragma once
// The content indexes: tutorial steps and the opening battle's heroes, idle chests with their
// twelve item slots, content help pages and unlocks by content, demo battles, the idle lines of
// units, the lobby's top menu entries and the mission triggers.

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

inline ListRef<TableData::TableData_Tutorial> mTutorial;
inline ListRef<TableData::TableData_Tutorialbattlehero> mTutorialBattleHero;
inline Map<int32_t, std::pair<Shared<const TableData::TableData_Chest>, ChestItems>> mChest;
// Keyed by the content the ContentId names (None when it names none), so two rows of one
// content, or two that name none, are a repeated key.
inline RowMap<ContentType, TableData::TableData_Contenthelp> mContentHelp;
inline RowMap<int32_t, TableData::TableData_Contentunlock> mContentUnlockIndex;
inline RowMap<ContentType, TableData::TableData_Contentunlock> mContentUnlockContentType;
inline RowMap<int32_t, TableData::TableData_Demodata> mDemoIndex;
inline RowMap<int32_t, TableData::TableData_Idleunittipdialog> mIdleUnitTipDialog;
// Keyed by the menu the Key names (NONE when it names none); repeats fail as above.
inline RowMap<TopMenuType, TableData::TableData_Menusettingbase> mMenuSettingBase;
inline ListRef<TableData::TableData_Triggerdata> mTriggerData;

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
