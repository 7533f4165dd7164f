#pragma once
// The world arena's home screen: after the enter call it shows the season countdown, the player's
// tier, best and current points, defence power and a top bar with the tickets, and three tabs
// (the opponents, the rankers, the tier rewards). While shown it watches the season clock: the
// Fight tab's break panel follows the daily and the season settlement breaks, and the end of a
// season break enters the arena again on the Fight tab. WorldArenaNewRecordPopup celebrates a
// new best tier or best point total, one animated page per record.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "content/arena/ArenaHooks.h"
#include "engine/anim/skeleton.h"
#include "engine/base/enum.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "screens/arena/WorldArenaLists.h"
#include "screens/arena/WorldArenaRewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/SeasonTimeText.h"

#define ZK_ENUM_WorldArenaTapType(X) X(Fight, 0) X(Ranking, 1) X(Reward, 2) X(End, 3)
ENGINE_ENUM(WorldArenaTapType, int32_t, ZK_ENUM_WorldArenaTapType)

// What the screen asks of the screens and managers that come later; each does nothing until
// installed.
namespace WorldArenaScreenHooks {
// TutorialManager::BeginTutorial(TutorialStartType::JoinWorldArena).
inline engine::Hook<void()> BeginJoinWorldArenaTutorial{
    "WorldArenaScreenHooks::BeginJoinWorldArenaTutorial"};
// The nickname popup in its forced form (exits hidden), while the free change is unused.
inline engine::Hook<void()> OpenForcedNicknamePopup{
    "WorldArenaScreenHooks::OpenForcedNicknamePopup"};
}  // namespace WorldArenaScreenHooks

class WorldArenaPopup : public PopupBase {
 public:
  // The ticket item of the top bar, with its free-ticket icon.
  static constexpr int32_t kTicketItemID = 7;
  static constexpr const char* kFreeTicketIcon = "Icon_WorldArenaTicket_Free1_Small1";

  engine::Ref<AtlasImage> m_tier;
  engine::Ref<LocalizeString> m_tierName, m_currentScoreText, m_baseScoreText, m_totalDefense;
  engine::Ref<SeasonTimeText> m_limitTime;
  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  std::vector<engine::Ref<engine::ui::Toggle>> m_liToggles;
  engine::Ref<WorldArenaFightParent> m_fightParent;
  engine::Ref<WorldArenaRankParent> m_rankParent;
  engine::Ref<WorldArenaRewardParent> m_rewardParent;
  WorldArenaTapType m_eCurrentTapType = WorldArenaTapType::End;

  // "<color=#FFED53>" + the number with group separators + "</color>".
  static std::string PointText(int32_t points);
  // The top bar's entries: the tickets (the owned item without a free ticket, else the free
  // tickets of the day's), STAR and WORLDCOIN.
  static std::vector<TopCurrencyInfo> TopBarEntries();

  // Enters the world arena, then shows the tab.
  void InitializePopup(WorldArenaTapType eTap);
  // The header, the tab and the season watch.
  void Initialize(WorldArenaTapType eTap);
  // Rebuilds the Fight tab's content.
  void ReInitialize();
  void Release() { m_eCurrentTapType = WorldArenaTapType::End; }
  void RefreshTopCurrencyWindow();
  void SetActiveContext(WorldArenaTapType type);
  void OnClick_Record();
  void OnClick_Edit();
  void OnClick_Trainning();
  void OnClick_Help();
  void HandlerBuyArenaTicket(int32_t nAmount);
  void OnExit() override;

  // Registers the window classes, their templates and the hooks the arena and the troop editor
  // reach the screens through.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void InitializeToggle(WorldArenaTapType eTap);
  bool FightShown() const;
  engine::Sequence CoUpdate();
  engine::Sequence CoWaitSeason();
  engine::SequenceSlot m_ieCoUpdate;
};

class WorldArenaNewRecordPopup : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> m_parent, m_pointObejcts, m_tierObejcts;
  engine::Ref<engine::anim::UiSkeleton> m_animRecord;
  engine::Ref<LocalizeString> m_currentRank, m_raiseRank;
  engine::Ref<AtlasImage> m_befTierIcon, m_aftTierIcon;
  engine::Ref<LocalizeString> m_befTierName, m_aftTierName;
  std::vector<engine::Ref<WorldArenaNewRecordRewardEntity>> m_liRewardSlot;
  std::deque<WorldArenaNewRecordData> m_items;
  WorldArenaNewRecordData m_currentData;
  bool m_bPlayingAnim = false;

  void Initialize(const std::vector<WorldArenaNewRecordData>& datas);
  // Shows the next page (hides the popup after the last); ignored while a page animates in.
  void Dequeue();
  void SetData();
  // Closing a page shows the next one.
  void OnExit() override;

  void AnimationState_Event(engine::anim::TrackEntry* entry, engine::anim::EventData e);
  void AnimationState_Complete(engine::anim::TrackEntry* entry);
};
