#pragma once
// The player's quest screen: three tabs (daily, weekly, main quest lines). The daily and weekly
// tabs share one sub-window, a recycled list of quest rows above a panel of reward boxes that open
// with the board's quest points; the main tab lists each quest line's current step. Tab red dots
// show where something can be claimed. A claim or box opening changes nothing until its reply,
// which raises the row class's shared event; the lists, the panel and the dots redraw on it.
// Closing asks the server for the new-quest flag, so the lobby's quest dot follows what is left.

#include <cstdint>
#include <string>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/QuestGroupType.h"
#include "screens/quest/QuestEntities.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ScrollContent_QuestDailyEntity : public ScrollContent<QuestDailyEntity> {};
class ScrollContent_QuestGeneralEntity : public ScrollContent<QuestGeneralEntity> {};

// One reward box of the progress panel: a chest that idles, shakes once its points are held and
// opens with the exchange, and a reward view of what the box gives.
class QuestProgressEntity : public engine::Component {
 public:
  static constexpr float kRewardSlotScale = 0.6f;

  // Raised with the box position after a successful opening, for every subscribed panel.
  static inline engine::Signal<int32_t> OnExChagneEvent;

  engine::Ref<AtlasImage> m_BoxIcon, m_Background;
  engine::Ref<engine::SceneObject> m_RewardParent, m_reddot;
  engine::Ref<LocalizeString> m_NeedPoint;
  engine::Ref<engine::ui::Button> m_Button;
  // The chest's animation; a layout may have none.
  engine::Ref<engine::anim::UiSkeleton> m_treasureBoxSkel;
  QuestPackage m_QuestInfo{QuestAdvanceType::NONE, {}};
  QuestGroupType m_eQuestType = QuestGroupType::DAILY;
  int32_t m_nIndex = 0, m_nPoint = 0, m_nMaxPoint = 0;
  bool m_bIsOpen = false;

  void InitializeEntity(QuestGroupType type, int32_t position, const QuestPackage& package,
                        int32_t point, int32_t needPoint, bool opened);
  // The icon shows the opened or closed chest and shows only while opened.
  void OpenBox(bool open);
  bool IsOnReddot() const { return !m_bIsOpen && m_nPoint >= m_nMaxPoint; }
  void SetReddot(bool on);
  // The chest idles while closed, "ready" once its points are held; hidden once opened.
  void SetTreasureBox();
  void SetTreasureBox(const std::string& animation, bool loop);
  // A ready box sends Quest/Exchange (its reply opens it on every subscribed panel) and plays
  // "open"; any other box shows its rewards, marked received once opened.
  void OnClick_RewardBox();
  void HideReward();
  // What the box gives: its step's rewards (the VIP points first), then the running events'
  // extras for its box number.
  RewardList BoxRewards() const;

 protected:
  void on_disable() override { HideReward(); }

 private:
  void ShowReward(bool received);
};

// The board's points, bar and reward boxes.
class QuestProgress : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_CurrentPoint, m_Time;
  engine::Ref<engine::ui::Slider> m_PointSlider;
  std::vector<engine::Ref<QuestProgressEntity>> m_liProgressEntity;
  QuestGroupType m_eQuestType = QuestGroupType::DAILY;
  std::vector<QuestPackage> curQuestPackage;

  // The board's points and boxes; box widgets beyond the board's box packages are hidden.
  void InitializeProgress(QuestGroupType type);
  // A shown box is unopened with its points held.
  bool IsOnReddot() const;
  // The same from the quest state alone, for a board that is not shown.
  bool IsOnReddot(QuestGroupType type) const;
  // The board's reset countdown, one at a time, every frame until the panel is disabled.
  void StartTimer();

  void on_enable() override;
  void on_disable() override;

 private:
  void HandlerExChangeEvent(int32_t position);
  engine::Sequence CoTimeUpdate();
  engine::SequenceSlot m_ieTimeUpdater;
};

// The daily and weekly tabs' sub-window.
class QuestDailySubWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_QuestDailyEntity> m_ScrollContent;
  engine::Ref<QuestProgress> m_Progress;
  QuestGroupType m_eQuestType = QuestGroupType::DAILY;
  std::vector<QuestPackage> m_liQuestList;

  void InitializeWindow(QuestGroupType type);
  // The board's listed quests in the board's order.
  void InitializeScroll(bool scrollToTop);
  bool IsOnReddot() const;
  bool IsOnReddot(QuestGroupType type) const;
  // Waits, in real time, for the board's reset, then enters the quests again and redraws; one
  // wait at a time, stopped when the sub-window is disabled.
  void StartRefreshTimer();

  void on_enable() override;
  void on_disable() override;

 private:
  void HandlerTakeEntity();
  engine::Sequence CoRefresh(QuestGroupType type);
  engine::SequenceSlot m_ieRefreshSequence;
};

// The main tab's sub-window: each quest line's current step.
class QuestMainSubWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_QuestGeneralEntity> m_ScrollContent;
  std::vector<QuestPackage> curQuestList, curStepQuestList;

  void InitializeWindow(bool scrollToTop);

  void on_enable() override;
  void on_disable() override;

 private:
  void HandlerTakeMainQuest() { InitializeWindow(false); }
};

class QuestPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::Toggle> m_DailyToggle, m_WeeklyToggle, m_MainToggle;
  engine::Ref<engine::SceneObject> m_RedDot_Daily, m_RedDot_Weekly, m_RedDot_Main;
  engine::Ref<QuestDailySubWindow> m_DailySubWindow;
  engine::Ref<QuestMainSubWindow> m_MainSubWindow;

  // The tabs, the daily tab on and its list, and the dots.
  void InitializeWindow();
  void RefreshRedDot();
  void HandlerChangeStateRedDot() { RefreshRedDot(); }
  void HandlerChangeStateRedDot(int32_t) { RefreshRedDot(); }

  // The lobby's quest button: Quest/Enter, then the popup on the Front layer.
  static void Open();
  // The popup's and rows' templates.
  static void Register();

  void OnExit() override;

 protected:
  void OnEnter() override;
  void OnLeave() override { RemoveHandlers(); }
  void OnDelete() override { RemoveHandlers(); }

 private:
  void RemoveHandlers();
  void OnTab(QuestGroupType type, bool on);
};
