/*
 * Builds and serves the tables for tutorials, chests, content help and unlocks, demo battles, idle
 * dialogues, menu settings and triggers. Three build steps fill the fields, either as plain lists
 * in table order or as maps by number or by an enum parsed from text. The finders here only read
 * those fields, giving whole lists by reference and single rows as pointers that are null when the
 * key is absent.
 */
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
  // Lists without a key, so a repeated value cannot fail them. Both are already replaced if a
  // keyed build further down ends the step.
  mTutorial = Index::ListOf(group.TutorialTable);
  mTutorialBattleHero = Index::ListOf(group.TutorialBattleHeroTable);

  using TableData::TableData_Chest;
  ZK_BUILD(Index::MapOf(
      Index::RowsOf(group.ChestTable), "Chest", ZK_FIELD(mChest),
      [](const TableData_Chest& r) { return r.Index; },
      [](const Shared<const TableData_Chest>& r) {
        // Keeps the row handle together with its twelve item columns, gathered in column order, so
        // ChestItem1 comes first and a caller can go through the items without naming each column.
        return std::pair{
            r, ChestItems{r->ChestItem1, r->ChestItem2, r->ChestItem3, r->ChestItem4, r->ChestItem5,
                          r->ChestItem6, r->ChestItem7, r->ChestItem8, r->ChestItem9,
                          r->ChestItem10, r->ChestItem11, r->ChestItem12}};
      }));

  // Parsed before keying: every ContentId that names no content is None, and repeats fail.
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.ContentHelpTable), "ContentHelp",
                         ZK_FIELD(mContentHelp), [](const TableData::TableData_Contenthelp& r) {
                           return Utils::ParseEnum<ContentType>(r.ContentId, ContentType::None);
                         }));

  using TableData::TableData_Contentunlock;
  const Rows<TableData_Contentunlock>& unlocks = Index::RowsOf(group.ContentUnlockTable);
  // The same unlock rows are indexed twice, by number and by content. This map is already set when
  // the build by content fails.
  ZK_BUILD(Index::RowsBy(unlocks, "ContentUnlock", ZK_FIELD(mContentUnlockIndex),
                         [](const TableData_Contentunlock& r) { return r.Index; }));
  ZK_BUILD(Index::RowsBy(unlocks, "ContentUnlock", ZK_FIELD(mContentUnlockContentType),
                         [](const TableData_Contentunlock& r) {
                           // Unknown ids share the key None here too: one such row is accepted and
                           // is what Find(ContentType::None) returns, while a second one is a
                           // repeated key and ends the step.
                           return Utils::ParseEnum<ContentType>(r.ContentId, ContentType::None);
                         }));
  return engine::ok();
}

engine::Result<void> Demo(Group& group) {
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.DemoDataTable), "DemoData", ZK_FIELD(mDemoIndex),
                         [](const TableData::TableData_Demodata& r) { return r.Index; }));
  return engine::ok();
}

engine::Result<void> MenuAndTriggers(Group& group) {
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.IdleUnitTipDialogTable), "IdleUnitTipDialog",
                         ZK_FIELD(mIdleUnitTipDialog),
                         [](const TableData::TableData_Idleunittipdialog& r) { return r.UnitID; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.MenuSettingBaseTable), "MenuSettingBase",
                         ZK_FIELD(mMenuSettingBase),
                         [](const TableData::TableData_Menusettingbase& r) {
                           // A Key that names no menu type becomes NONE, so at most one such row
                           // can be in the table without failing the build.
                           return Utils::ParseEnum<TopMenuType>(r.Key, TopMenuType::NONE);
                         }));

  // Set last, so a failure in either map above leaves the earlier trigger list in place.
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
  // Both pointers are set or both are null, so testing one is enough. The second points into the
  // map entry itself and holds only as long as that entry stays in mChest; a caller should not
  // keep it across a rebuild.
  const auto* entry = mChest.find(index);
  if (!entry) return {nullptr, nullptr};
  return {entry->first.get(), &entry->second};
}
}  // namespace Chest

namespace ContentUnlock {
const TableData::TableData_Contentunlock* Find(int32_t index) {
  return Index::RowOrNull(mContentUnlockIndex, index);
}
// The argument's type selects the map: an int32_t is matched with the row's Index, a ContentType
// with its parsed ContentId.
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
