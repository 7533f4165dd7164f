#pragma once
// The content indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Content.h read them; tests reach them here. Each is defined
// once, in tables/registry/Content.cpp.

#include "tables/registry/Content.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern ListRef<TableData::TableData_Tutorial> mTutorial;
extern ListRef<TableData::TableData_Tutorialbattlehero> mTutorialBattleHero;
extern Map<int32_t, std::pair<Shared<const TableData::TableData_Chest>, ChestItems>> mChest;
// Keyed by the content the ContentId names (None when it names none), so two rows of one
// content, or two that name none, are a repeated key.
extern RowMap<ContentType, TableData::TableData_Contenthelp> mContentHelp;
extern RowMap<int32_t, TableData::TableData_Contentunlock> mContentUnlockIndex;
extern RowMap<ContentType, TableData::TableData_Contentunlock> mContentUnlockContentType;
extern RowMap<int32_t, TableData::TableData_Demodata> mDemoIndex;
extern RowMap<int32_t, TableData::TableData_Idleunittipdialog> mIdleUnitTipDialog;
// Keyed by the menu the Key names (NONE when it names none); repeats fail as above.
extern RowMap<TopMenuType, TableData::TableData_Menusettingbase> mMenuSettingBase;
extern ListRef<TableData::TableData_Triggerdata> mTriggerData;

}  // namespace TableManager
