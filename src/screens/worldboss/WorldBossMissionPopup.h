#pragma once
// The missions of one boss (today's, or yesterday's from the closed-boss button): each row shows
// its goal, progress and rewards and takes its reward once completed. The popup closes itself at
// the daily reset.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "model/define/SProperty.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One mission row: its goal text, progress, rewards and take button (shown while the reward is
// not taken, interactable while the mission is completed).
class WorldBossMissionEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_title, m_progress;
  engine::Ref<ItemRewardGroup> m_rewards;
  engine::Ref<engine::ui::Button> m_takeButton;
  engine::Ref<engine::SceneObject> m_takenMark;
  std::function<void()> m_onTake;

  // The goal's trigger (the title from its description when titleFromDesc), the score reached,
  // whether the reward is taken already and whether it can be taken, the rewards and the take.
  void InitEntity(bool titleFromDesc, const std::string& trigger, int64_t score, bool taken,
                  bool completed, Shared<const ZKShare::Define::SProperty> rewards,
                  std::function<void()> onTake);
  void OnClickTake() {
    if (m_onTake) m_onTake();
  }
};

class ScrollContent_WorldBossMission : public ScrollContent<WorldBossMissionEntity> {};

class WorldBossMissionPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_WorldBossMission> m_scrollContent;
  int32_t m_bossIndex = 0;
  SharedList<Shared<ZKShare::Define::SMainQuest>> m_worldBossMissionList;

  void InitPopup(int32_t index);
  void OnExit() override;
  // Row i: the mission's table row of this boss; a mission without one gets an empty goal and
  // no rewards, so the row positions still match the missions.
  void HandleRow(int32_t index, WorldBossMissionEntity* row);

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
