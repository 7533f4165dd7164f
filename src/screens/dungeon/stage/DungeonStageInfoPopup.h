#pragma once
// The popup that enters, continues or stops a dungeon's exploration: its title, description,
// condition rewards (the ones taken marked), the dungeon coins gained against the dungeon's limit,
// and the travel and stop buttons. Every call goes through the dungeon manager; on its reply the
// popup closes and the scene router below loads the dungeon scene or, after a stop inside the
// dungeon, the main scene.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

// What the dungeon's entry screens ask of the scene router above them, installed by start-up;
// unset, nothing loads and the current scene counts as none.
struct DungeonSceneHooks {
  static inline engine::Hook<void(int32_t)> GotoDungeonScene{"DungeonSceneHooks::GotoDungeonScene"};
  static inline engine::Hook<void()> GotoMainScene{"DungeonSceneHooks::GotoMainScene"};
  static inline engine::Hook<bool()> IsDungeonScene{"DungeonSceneHooks::IsDungeonScene"};
};

class DungeonStageEntity;

class DungeonStageInfoPopup : public PopupBase {
 public:
  engine::Ref<DungeonStageEntity> m_dungeonStageEntity;
  engine::Ref<ScrollContent_StageReward> m_scrollContent;
  engine::Ref<engine::ui::ScrollRect> m_descScrollRect;
  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_descText;
  engine::Ref<LocalizeString> m_coinLimitText;
  engine::Ref<LocalizeString> m_travelText;
  engine::Ref<engine::SceneObject> m_travelButton;
  engine::Ref<engine::SceneObject> m_stopButton;
  int32_t m_dungeonID = 0;
  RewardList m_rewardList;
  std::vector<DefineDungeon::GridPoint> m_rewardPointList;
  bool m_showTravelButton = true;
  std::function<void()> m_exitCallback;

  void InitPopup(int32_t dungeonID, bool showTravelButton, std::function<void()> exitCallback);
  void OnClickTravel();
  void OnClickStopTravel();
  void OnExit() override;

  // Reward i is marked taken when the condition reward at point i was received; a reward past the
  // point list has no point and is never marked.
  bool IsRewardReceived(size_t index) const;
  // Reward i in the slot, with its glow and check mark once received.
  void HandleReward(int32_t index, ItemTableRewardSlot* slot);
  // "<color=#75f73a>{gained}</color>/{limit}".
  static std::string CoinText(int64_t gained, int64_t limit);

  static void Register();

 private:
  void SetRewards();
  void SetButtons();
  // Closes the popup and loads this dungeon's scene.
  void EnterDungeon();
  // One frame later the description's scroll view stands at its top.
  engine::Sequence CoDescToTop();
};
