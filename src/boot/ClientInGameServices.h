#pragma once
// What the battle controller asks of the managers above it, answered by the client: the game
// manager's "all cameras off" switch. The camera manager, the in-battle volumes, the boss reward
// tiers, the tutorial's back-key block and the pause popup answer as absent until those managers
// exist: no main camera, no volume change, no tier, no block, no popup.

#include "battle/InGameServices.h"

class ClientInGameServices final : public InGameServices {
 public:
  bool AllCameraDisabled() override;
  bool HasMainCamera() override { return false; }
  float GetMainCameraOrthographicSize() override { return 0.0f; }
  void SetMainCameraOrthographicSize(float) override {}
  engine::Vec3 GetMainCameraPosition() override { return {}; }
  void SetOriginalVolumeForIngame(bool) override {}
  void UpdateForIngameVoice(float, float) override {}
  float VolumeChangeLerpTime() override { return 0.0f; }
  const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(int64_t) override {
    return nullptr;
  }
  const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(int64_t) override {
    return nullptr;
  }
  bool BlockEscapeKey() override { return false; }
  void ShowPausePopup() override {}
};
