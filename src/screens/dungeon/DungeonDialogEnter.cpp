/*
 * Runs the staging as a chain: Init stores the map and the callback, Show subscribes to the
 * popup's exit event, that event starts the walk, and a timed sequence ends it. Close is both the
 * starting state and the end state, so it can run before anything was shown.
 */
#include "screens/dungeon/DungeonDialogEnter.h"

#include <algorithm>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "engine/core/scene_object.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/quest/dialog/DialogPopup.h"
#include "tables/registry/Dungeon.h"

void DungeonDialogEnter::Init(DungeonMap* map, std::function<void()> exitCallBack) {
  // Read before the switch-off below, or the value restored at the end would always be false.
  m_isFast = DataStorage::DATA_DUNGEON::IsFast();
  DataStorage::DATA_DUNGEON::SetFast(false);
  m_dungeonMap = map;
  m_exitCallBack = std::move(exitCallBack);
  Close();
}

void DungeonDialogEnter::Show(int32_t dungeonId) {
  // Removing first keeps a single subscription when Show runs twice.
  DialogPopup::OnExitDialog.remove(this, &DungeonDialogEnter::HandleExitDialog);
  DialogPopup::OnExitDialog.add(this, &DungeonDialogEnter::HandleExitDialog);
  const auto* rows = TableManager::Dungeon::DungeonDialog::FindManyDirection(dungeonId);
  if (!rows) return;
  // The shorter list decides: three rows and two figures place two.
  const size_t count = std::min(rows->size(), m_dungeonDialogCharacterList.size());
  for (size_t i = 0; i < count; ++i) {
    const auto& row = (*rows)[i];
    DungeonFieldCharacter* figure = m_dungeonDialogCharacterList[i].get();
    if (!row || !figure) continue;
    figure->object().set_active(true);
    figure->SetSortOrderBonus(2);
    figure->InitCharacter(m_dungeonMap.get(), {row->PositionX, row->PositionY}, row->CharID);
  }
}

void DungeonDialogEnter::HandleExitDialog() {
  DialogPopup::OnExitDialog.remove(this, &DungeonDialogEnter::HandleExitDialog);
  const DefineDungeon::GridPoint party = DungeonManager::Instance()->GetPlayerPoint();
  for (const engine::Ref<DungeonFieldCharacter>& ref : m_dungeonDialogCharacterList) {
    DungeonFieldCharacter* figure = ref.get();
    // A figure no direction row placed stays hidden.
    if (!figure || !figure->object().active_in_hierarchy()) continue;
    figure->SetSortOrderBonus(1);
    // The figures get a full route, but CoCloseMove hides them after one step time, however far
    // away the party is.
    figure->PlayMoveFixed(party, true);
  }
  if (DungeonMap* map = m_dungeonMap.get()) map->SetLockClick(true);
  m_closeMove.start(*this, CoCloseMove(), "DungeonDialogEnter.CloseMove");
}

void DungeonDialogEnter::Close() {
  DialogPopup::OnExitDialog.remove(this, &DungeonDialogEnter::HandleExitDialog);
  for (const engine::Ref<DungeonFieldCharacter>& ref : m_dungeonDialogCharacterList)
    if (DungeonFieldCharacter* figure = ref.get()) figure->object().set_active(false);
  if (DungeonMap* map = m_dungeonMap.get()) map->SetLockClick(false);
}

engine::Sequence DungeonDialogEnter::CoCloseMove() {
  const DungeonMap* map = m_dungeonMap.get();
  co_await engine::seconds(map ? map->GetDungeonMoveTime() : 0.0f);
  // Close comes before the callback, so the callback finds the tiles unlocked; fast mode is still
  // off while it runs.
  Close();
  if (m_exitCallBack) m_exitCallBack();
  DataStorage::DATA_DUNGEON::SetFast(m_isFast);
}
