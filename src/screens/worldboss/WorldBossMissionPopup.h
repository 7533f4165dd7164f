#pragma once
// The missions of one boss (today's, or yesterday's from the closed-boss button): each row shows
// its goal, progress and rewards and takes its reward once completed. The popup closes itself at
// the daily reset.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "screens/quest/TriggerMissionEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// The missions as trigger mission rows: the goal and count from the trigger table, the progress,
// the rewards and the take button.
class ScrollContent_WorldBossMission : public ScrollContent<TriggerMissionEntity> {};

class WorldBossMissionPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_WorldBossMission> m_scrollContent;
  int32_t m_bossIndex = 0;
  SharedList<Shared<ZKShare::Define::SMainQuest>> m_worldBossMissionList;

  void InitPopup(int32_t index);
  void OnExit() override;
  // Row i: the mission's table row of this boss; a mission without one gets an empty goal and
  // no rewards, so the row positions still match the missions.
  void HandleRow(int32_t index, TriggerMissionEntity* row);

  static void Register();

 protected:
  void OnLeave() override { Unbind(); }
  void OnDelete() override { Unbind(); }

 private:
  void Unbind();
  void OnTaken();
  void HandleDailyChange() { OnExit(); }
  bool m_bound = false;
};
