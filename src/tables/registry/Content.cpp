#include "tables/registry/Content.h"

#include "core/Utils.h"
#include "tables/registry/Build.h"
#include "tables/registry/ContentFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

ListRef<TableData::TableData_Tutorial> mTutorial;
ListRef<TableData::TableData_Tutorialbattlehero> mTutorialBattleHero;
Map<int32_t, std::pair<Shared<const TableData::TableData_Chest>, ChestItems>> mChest;
RowMap<ContentType, TableData::TableData_Contenthelp> mContentHelp;
RowMap<int32_t, TableData::TableData_Contentunlock> mContentUnlockIndex;
RowMap<ContentType, TableData::TableData_Contentunlock> mContentUnlockContentType;
RowMap<int32_t, TableData::TableData_Demodata> mDemoIndex;
RowMap<int32_t, TableData::TableData_Idleunittipdialog> mIdleUnitTipDialog;
RowMap<TopMenuType, TableData::TableData_Menusettingbase> mMenuSettingBase;
ListRef<TableData::TableData_Triggerdata> mTriggerData;

namespace Build {

engine::Result<void> TutorialAndContent(Group& group) {
  mTutorial = Index::ListOf(group.TutorialTable);
  mTutorialBattleHero = Index::ListOf(group.TutorialBattleHeroTable);

  using TableData::TableData_Chest;
  auto chests = Index::MapOf<int32_t>(
      Index::RowsOf(group.ChestTable), "Chest", "mChest",
      [](const TableData_Chest& r) { return r.Index; },
      [](const Shared<const TableData_Chest>& r) {
        return std::pair{r, ChestItems{r->ChestItem1, r->ChestItem2, r->ChestItem3, r->ChestItem4,
                                       r->ChestItem5, r->ChestItem6, r->ChestItem7, r->ChestItem8,
                                       r->ChestItem9, r->ChestItem10, r->ChestItem11,
                                       r->ChestItem12}};
      });
  if (!chests) return chests.error();
  mChest = std::move(chests).value();

  // Parsed before keying: every ContentId that names no content is None, and repeats fail.
  auto help = Index::RowsBy<ContentType>(
      Index::RowsOf(group.ContentHelpTable), "ContentHelp", "mContentHelp",
      [](const TableData::TableData_Contenthelp& r) {
        return Utils::ParseEnum<ContentType>(r.ContentId, ContentType::None);
      });
  if (!help) return help.error();
  mContentHelp = std::move(help).value();

  using TableData::TableData_Contentunlock;
  const Rows<TableData_Contentunlock>& unlocks = Index::RowsOf(group.ContentUnlockTable);
  auto unlockIndex = Index::RowsBy<int32_t>(unlocks, "ContentUnlock", "mContentUnlockIndex",
                                            [](const TableData_Contentunlock& r) { return r.Index; });
  if (!unlockIndex) return unlockIndex.error();
  mContentUnlockIndex = std::move(unlockIndex).value();
  auto unlockContent = Index::RowsBy<ContentType>(
      unlocks, "ContentUnlock", "mContentUnlockContentType", [](const TableData_Contentunlock& r) {
        return Utils::ParseEnum<ContentType>(r.ContentId, ContentType::None);
      });
  if (!unlockContent) return unlockContent.error();
  mContentUnlockContentType = std::move(unlockContent).value();
  return engine::ok();
}

engine::Result<void> Demo(Group& group) {
  auto demo = Index::RowsBy<int32_t>(Index::RowsOf(group.DemoDataTable), "DemoData", "mDemoIndex",
                                     [](const TableData::TableData_Demodata& r) { return r.Index; });
  if (!demo) return demo.error();
  mDemoIndex = std::move(demo).value();
  return engine::ok();
}

engine::Result<void> MenuAndTriggers(Group& group) {
  auto tips = Index::RowsBy<int32_t>(Index::RowsOf(group.IdleUnitTipDialogTable),
                                     "IdleUnitTipDialog", "mIdleUnitTipDialog",
                                     [](const TableData::TableData_Idleunittipdialog& r) {
                                       return r.UnitID;
                                     });
  if (!tips) return tips.error();
  mIdleUnitTipDialog = std::move(tips).value();

  auto menus = Index::RowsBy<TopMenuType>(
      Index::RowsOf(group.MenuSettingBaseTable), "MenuSettingBase", "mMenuSettingBase",
      [](const TableData::TableData_Menusettingbase& r) {
        return Utils::ParseEnum<TopMenuType>(r.Key, TopMenuType::NONE);
      });
  if (!menus) return menus.error();
  mMenuSettingBase = std::move(menus).value();

  mTriggerData = Index::ListOf(group.TriggerDataTable);
  return engine::ok();
}

}  // namespace Build

namespace Tutorial {
const Rows<TableData::TableData_Tutorial>& FindAll() { return ListOrEmpty(mTutorial); }
namespace BattleHero {
const Rows<TableData::TableData_Tutorialbattlehero>& FindAll() {
  return ListOrEmpty(mTutorialBattleHero);
}
}  // namespace BattleHero
}  // namespace Tutorial

namespace Chest {
std::pair<const TableData::TableData_Chest*, const ChestItems*> Find(int32_t index) {
  const auto* entry = mChest.find(index);
  if (!entry) return {nullptr, nullptr};
  return {entry->first.get(), &entry->second};
}
}  // namespace Chest

namespace ContentUnlock {
const TableData::TableData_Contentunlock* Find(int32_t index) {
  return Index::RowOrNull(mContentUnlockIndex, index);
}
const TableData::TableData_Contentunlock* Find(ContentType content) {
  return Index::RowOrNull(mContentUnlockContentType, content);
}
}  // namespace ContentUnlock

namespace IdleUnitTipDialog {
const TableData::TableData_Idleunittipdialog* Find(int32_t unitId) {
  return Index::RowOrNull(mIdleUnitTipDialog, unitId);
}
}  // namespace IdleUnitTipDialog

namespace MenuSetting {
const TableData::TableData_Menusettingbase* Find(TopMenuType type) {
  return Index::RowOrNull(mMenuSettingBase, type);
}
}  // namespace MenuSetting

namespace TriggerData {
const Rows<TableData::TableData_Triggerdata>& FindAll() { return ListOrEmpty(mTriggerData); }
}  // namespace TriggerData

}  // namespace TableManager
