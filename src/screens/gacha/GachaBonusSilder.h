#pragma once
// The cumulative bonus gauge of the summon shop: the progress to the next bonus step of the group
// in force (the GachaBonus rows whose UpgradePt is the last key not above the old count; steps end
// at their Count within a cycle of 100 draws), the list of the group's rewards, and after a draw
// the count-up from the old total to the server's, one count every 0.025 s of game time, showing
// a filled step's reward when the server reported one.
//
// The count-up waits only for a reward popup that opened: a step that fills without a reported
// bonus goes on at once. Without a group, or with a step of no width, the gauge stands at 0 with
// no reward.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class GachaBonusSilder : public engine::Component {
 public:
  struct SBonusIndex {
    int32_t Before = 0;
    int32_t Current = 0;
    int32_t After = 0;
  };

  static constexpr int32_t _nMaxCount = 100;
  // Game seconds between two counts of the count-up.
  static constexpr float kCountStep = 0.025f;
  // The pooled reward slot of the reward list.
  static constexpr const char* kRewardSlot = "ItemTableRewardSlot";

  engine::Ref<engine::ui::Slider> m_Silder;
  engine::Ref<LocalizeString> m_Amount;
  engine::Ref<engine::SceneObject> m_FadeBackground;
  engine::Ref<engine::SceneObject> m_RewardList;
  engine::Ref<AtlasImage> m_GeneralIcon;
  engine::Ref<AtlasImage> m_CardIcon;
  std::vector<const TableData::TableData_Gachabonus*> m_liCurBonus;
  SBonusIndex m_CurBonusIndex;
  engine::SequenceSlot m_IEnumarator;
  bool m_bIsReward = false;
  RewardList m_liRewards;
  RewardList m_liTotalRewards;

  static int32_t OldBonus();
  static void SetOldBonus(int32_t count);
  static int32_t CurBonus();

  void InitializeSilder() { SetCurrentReward(); }
  // After the draw result closes: counts up when the old total trails the server's.
  void StartReceiveBonus();
  void ViewReward();
  void HideReward();

  void SetCurrentReward();
  void SetGachaBonus();
  void SetSBonusIndex();
  // The fill's amount and width: (amount, width).
  std::pair<int32_t, int32_t> SetSilderAmount() const;
  void SetSilder();
  void SetActiveReward(bool active);
  // Shows the filled step's reward when a bonus is pending; whether a popup opened.
  bool GetBonusReward();

  // Builds the gauge's layout on root (the shop's template uses it) and registers the pooled
  // reward slot's template.
  static GachaBonusSilder* Build(engine::SceneObject& root);
  static void RegisterTemplates();

 protected:
  void on_disable() override;

 private:
  engine::Sequence CoReceiveProcess();
  const TableData::TableData_Gachabonus* Row(int32_t position) const;
  std::vector<engine::Ref<engine::SceneObject>> m_slots;
};
