#pragma once
// The floor screen of the selected tower: its floors as a vertical list, the highest at the top.
// Cleared floors carry the clear mark, the player's floor shows its enemy troop and the battle
// button, up to three floors above it stand behind closed gates, and the other players' icons
// stand on their floors. After a won floor the screen plays that floor's clear, opens the next
// floor's gate and scrolls up by one floor.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/tower/StagetowerManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween.h"
#include "tables/rows/TowerTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/FormationRows.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// What the floor screen asks of the screens and managers that come later; each is neutral (as
// written beside it) until installed.
namespace TowerFloorHooks {
// TutorialManager::BeginTutorial(TutorialStartType::JoinKingsTower): nothing.
inline engine::Hook<void()> BeginJoinKingsTowerTutorial{
    "TowerFloorHooks::BeginJoinKingsTowerTutorial"};
// Whether the cash shop holds new special-seller offers or shows the special-seller popup: false.
inline engine::Hook<bool()> SpecialSellerPending{"TowerFloorHooks::SpecialSellerPending"};
// Loads the floor's clear records popup, shown by its window key, with the records, the reward
// text and the floor's battle: nothing.
inline engine::Hook<void(GuiBase*, StagetowerManager::Records, std::string, int32_t)>
    LoadStageInformation{"TowerFloorHooks::LoadStageInformation"};
// Loads the players popup, shown by its window key, with the floor's players (tower type): nothing.
inline engine::Hook<void(GuiBase*, std::vector<Shared<ZKShare::Define::STowerUser>>)>
    LoadCurrentUsers{"TowerFloorHooks::LoadCurrentUsers"};
}  // namespace TowerFloorHooks

// Floor rows by FloorID, the higher first.
struct TowerStageSort_Floor {
  bool operator()(const TableData::TableData_Towerfloor& a,
                  const TableData::TableData_Towerfloor& b) const {
    return a.FloorID > b.FloorID;
  }
};

class TowerFloorEntity : public engine::Component {
 public:
  using Floor = TableData::TableData_Towerfloor;
  using Users = std::vector<Shared<ZKShare::Define::STowerUser>>;
  static constexpr float kClearStepSeconds = 1.0f;
  static constexpr float kGateOpenSeconds = 3.0f;
  static constexpr float kButtonDelaySeconds = 2.0f;
  static constexpr float kButtonFadeSeconds = 1.0f;

  std::vector<engine::Ref<FormationCharacterEntity>> m_cCharacter;
  engine::Ref<LocalizeString> m_cFloorString;
  engine::Ref<engine::ui::Image> m_cBattleStart;
  engine::Ref<AtlasImage> m_cBackGround;
  engine::Ref<engine::SceneObject> m_obClear;
  std::vector<engine::Ref<PlayerProfileSlot>> m_obCustomProfileSlot;
  engine::Ref<engine::anim::UiSkeleton> m_gateSkeletonGraphic;
  Floor m_CurrentTowerInfo;
  Users m_tTowerUser;
  Floor m_tStageTowerInfo;
  std::string m_strRewards;
  bool m_isClear = false;
  bool m_isShowEffect = false;
  engine::SequenceSlot m_effectCoroutine;

  // Fills the row: the floor label, the closed gate of the tower's skin, the floor's state
  // against the player's floor, the enemies, the players and the background.
  void InitUpdate(const Floor& floor, const Users* users, bool showEffect);
  // The floor's battle when today's count allows it; otherwise the message that it does not.
  void OnClick_BattleStart();
  // The floor's clear records, with the floor's rewards (the table's when the row has none).
  void OnClick_StageInfo();
  // A tap on a player icon: the floor's players, when there are any.
  void HandlerCurrentTowerFriendUser();

  // The gate's skin for a faction: "fire", "wind", "nature", "water" for 1 to 4, else "normal".
  static const char* GateSkin(int32_t faction);

 private:
  void InitGate();
  // The gate shown closed (false) or opening (true).
  void ShowGate(bool open);
  void LoadStageInfoSetting();
  void LoadEnemyInfo();
  void LoadUserInfos(const Users* users);
  void ShowBattleStart(bool show);
  engine::Sequence CoClearEffect();
  engine::Sequence CoOpenTowerEffect();
  engine::tween::Tween m_buttonFade;
};

class ScrollContent_TowerFloor : public ScrollContent<TowerFloorEntity> {};

class StageTowerPopup : public PopupBase {
 public:
  using Floor = TableData::TableData_Towerfloor;
  static constexpr int32_t SELECT_FLOOR = 2;
  static constexpr float BASE_HEIGHT = 1024.0f;
  static constexpr float kClearScrollDelaySeconds = 2.0f;
  static constexpr float kClearScrollSeconds = 1.0f;
  static constexpr const char* kFloorRow = "UI/Item/TowerFloorEntity";

  engine::Ref<ScrollContent_TowerFloor> mScrollContentTowerFloor;
  engine::Ref<LocalizeString> m_titleText;
  TowerStageSort_Floor towerStageSort_Floor;
  std::vector<Floor> m_tStageTowerInfo;
  Floor m_curStageTower;
  int32_t m_curFloor = 0;
  int32_t m_curFaction = -1;
  int32_t m_maxFloor = 0;

  void HandlerTowerFloor(int32_t index, TowerFloorEntity* row);
  // Closes a tower that is no longer open today: the message whose answer leaves the screen.
  void HandlerDailyChange();
  void OnClick_Helper() { OpenHelp(); }
  void OnClick_Story() { OpenHelp(); }
  void OnClick_RankingBoard();
  // Behind the page wipe: the tower list when the faction towers are unlocked, and the screen
  // closes.
  void OnExit() override;

  void InitMaxFloor();
  void InitStageInfo();
  // The view row: SELECT_FLOOR, or fewer when the highest open floor is nearer.
  int32_t ViewRow() const { return std::min(SELECT_FLOOR, m_maxFloor - m_curFloor); }
  float GetScrollContentYPosition(int32_t index) const;
  void SetScrollContentY(float position, bool tween, float seconds);

  static void Register();

 protected:
  void OnEnter() override;
  void OnStart() override;
  void OnLeave() override;

 private:
  void OpenHelp();
  engine::Sequence CoStageTowerClearEffect();
  engine::Sequence CoTowerAllClearPopup();
  engine::SequenceSlot m_clearEffect;
  engine::SequenceSlot m_allClear;
  engine::tween::Tween m_scrollTween;
};
