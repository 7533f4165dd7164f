#pragma once
// The damage records of an event boss: one row per record (the player's icon, name and damage,
// and its statistics), or the empty text when there is none.

#include <cstdint>

#include "engine/base/shared.h"
#include "model/define/PlayerRecords.h"
#include "screens/guild/boss/GuildBossPopups.h"
#include "ui/popups/PopupBase.h"

class EventBossRecordPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_GuildBossRecordEntity> m_scrollContent;
  engine::Ref<engine::SceneObject> m_emptyText;
  SharedList<Shared<ZKShare::Define::SGuildBossHistory>> m_historyList =
      MakeSharedList<Shared<ZKShare::Define::SGuildBossHistory>>();
  int32_t m_bossIndex = 0;

  // A missing list shows as an empty one.
  void InitPopup(SharedList<Shared<ZKShare::Define::SGuildBossHistory>> historyList,
                 int32_t bossIndex);
  void HandleScrollContent(int32_t index, GuildBossRecordEntity* row);
  void OnExit() override;

  static void Register();

 private:
  void BindEvnet();
  void RemoveEvent();
  void SetScrollContent();
};
