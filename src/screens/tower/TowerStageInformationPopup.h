#pragma once
// The tower's player rows and the floor clear records popup: a floor's rewards and the records of
// the players who cleared it (Tower/Info), each row opening the statistics of that clear. Loading
// a floor also keeps it as the tower manager's last floor information, so that the return from a
// replay of one of its records reopens it.

#include <cstdint>
#include <string>

#include "content/tower/StagetowerManager.h"
#include "screens/tower/VictoryUserEntity.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"

// The base of the tower's player rows: name, power block and icon.
class TowerUserSlotBase : public VictoryUserEntity {
 public:
  engine::Ref<LocalizeString> m_cNickName, m_cCombatPower;
  engine::Ref<engine::SceneObject> m_obCombat;
  engine::Ref<PlayerProfileSlot> m_cHeroCustomProfileSlot;

  // The power block hidden, the nickname as it is, and the icon of the player (GENERIC) whose tap
  // opens the player's profile for the selected tower and `floor` (nothing for a floor of 0 or
  // below).
  virtual void InitUserInfo(int64_t playerID, int32_t iconTableID, const std::string& nickname,
                            int32_t level, int32_t floor, const std::string& profileIDs);
  // Shows the power block with the power shortened.
  void SetCombatPower(int64_t power);
};

// A row of the floor records: a record row without own behaviour.
class TowerUserInfoEntity : public TowerUserSlotBase {};
class ScrollContent_TowerUserInfoEntity : public ScrollContent<TowerUserInfoEntity> {};

class TowerStageInformationPopup : public PopupBase {
 public:
  static constexpr const char* kRecordRow = "UI/Slot/TowerUserInfoEntity";
  static constexpr const char* kRewardSlot = "UI/Slot/ItemTableRewardSlot";

  engine::Ref<ScrollContent_TowerUserInfoEntity> m_cScrollContentTowerUserinfo;
  engine::Ref<ScrollContent_StageReward> m_cScrollContentStageReward;
  engine::Ref<engine::SceneObject> m_NoRecordText;
  RewardList m_tRewards;
  StagetowerManager::Records m_tTowerRecords;
  int32_t m_nBattleID = 0;

  // Shows a floor: its records and battle, its reward text's rewards, the no-record label exactly
  // without records; the three become the tower manager's last floor information.
  void LoadStageInfo(StagetowerManager::Records records, const std::string& reward,
                     int32_t battleID);
  void LoadStageInfo(const std::tuple<StagetowerManager::Records, std::string, int32_t>& floor) {
    LoadStageInfo(std::get<0>(floor), std::get<1>(floor), std::get<2>(floor));
  }
  void LoadRewards(RewardList rewards);
  void HandlerTowerUserInfo(int32_t index, TowerUserInfoEntity* row);
  void HandlerStageReward(int32_t index, ItemTableRewardSlot* slot);
  void OnExit() override;

  // The templates, the window class and the floor rows' opening of the popup.
  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;
};
