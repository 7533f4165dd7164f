#pragma once
// The quest popup's rows: a daily or weekly quest (QuestDailyEntity) and a main quest line
// (QuestGeneralEntity). Both show the quest's title, its amount as the score in colour over the
// target, a bar, a claim button and, while the quest is unachieved and leads somewhere, a "go"
// button in its place. A claimed quest is dimmed with a "complete" button; a quest waiting for
// another quest group's unlock hides its bottom part and names the unlocking quest. A claim
// changes nothing on screen: the reply raises the row class's shared event, whose subscribers
// (the popup's lists and red dots) redraw.

#include <cstdint>
#include <string>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/QuestGroupType.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

namespace ZKShare::Define {
struct SMainQuest;
}

// How a quest row looks for its state.
struct QuestRowLook {
  static constexpr const char* kReceiveKey = "ui_localize_Mail Receive";
  static constexpr const char* kNotAchieveKey = "ui_localize_quest_not achieve";
  static constexpr const char* kCompleteKey = "ui_localize_complete";
  static constexpr float kDimmedAlpha = 0.8f;

  std::string amount;  // "<color=#73F138>score</color>/target"
  float alpha = 1.0f;
  bool input = true;
  bool bar = true;
  float barValue = 0.0f;
  bool claim = true;
  bool claimInteractable = false;
  std::string claimKey;
  bool go = false;
  bool bottom = true;   // the part holding the bar and buttons
  bool unlock = false;  // the text naming the unlocking quest
  bool operator==(const QuestRowLook&) const = default;

  // `claimed`: the quest's reward was taken; `locked`: it waits for another group's unlock.
  static QuestRowLook Of(int64_t score, int64_t target, bool movable, bool claimed, bool locked);
};

// The parts both rows share.
class QuestEntityBase : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_QuestName, m_AmountText, m_ButtonText, m_UnlockText;
  engine::Ref<engine::ui::Button> m_Button, m_MoveButton;
  engine::Ref<engine::ui::Slider> m_Slider;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::SceneObject> m_BottomParent;
  int32_t m_nIndex = 0;
  QuestPackage m_PackageInfo{QuestAdvanceType::NONE, {}};
  RewardList m_liRewardInfo;

 protected:
  void Draw(int64_t score, bool claimed);
};

class QuestDailyEntity : public QuestEntityBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/QuestDailyEntity";
  static inline engine::Signal<> OnClickRewardEvent;

  engine::Ref<LocalizeString> m_PointText;
  int32_t m_nCount = 0;
  QuestGroupType m_eGroupType = QuestGroupType::DAILY;

  // The row for a board's quest and its score (below 0 once claimed).
  void InitializeEntity(int32_t index, QuestGroupType group, const QuestPackage& package,
                        int32_t score);
  // Quest/Take of the quest; its reply redraws through OnClickRewardEvent.
  void OnClickReward();
  void OnClickMove();
};

class QuestGeneralEntity : public QuestEntityBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/QuestGeneralEntity";
  static inline engine::Signal<> OnClickRewardEvent;

  std::vector<engine::Ref<ItemTableRewardSlot>> m_liRewardSlot;
  // The manager's own entry of the line (a visit counts on it at once).
  ZKShare::Define::SMainQuest* m_MainInfo = nullptr;

  // The line of a main quest step: the claimed look for a score below 0 or nothing more to do.
  void InitializeEntity(int32_t index, const QuestPackage& package,
                        ZKShare::Define::SMainQuest* mainInfo);
  // Quest/TakeMain of the line; its reply redraws through OnClickRewardEvent.
  void OnClickReward();
  // The move; a quest of visiting an outside place reports the visit and counts it at once.
  void MoveContents();

 private:
  void DrawLine();
};
