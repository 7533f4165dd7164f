#pragma once
// The clear records of a campaign stage, from the campaign's information reply: one record row
// per player, each opening the statistics of that clear. The stage information popup's records
// button opens it.

#include <cstdint>

#include "screens/tower/VictoryUserEntity.h"
#include "ui/popups/PopupBase.h"

class StageVictoryUserPopup : public PopupBase {
 public:
  using Records = SharedList<Shared<ZKShare::Define::SCampaignRecord>>;
  static constexpr const char* kRecordRow = "UI/Slot/VictoryUserEntity";

  engine::Ref<ScrollContents_VictoryUserInfo> m_cScrollContentVictoryUserInfo;
  Records m_liCampaignRecord;
  int32_t nBattleID = 0;

  // Keeps the stage battle and its records, lists them and plays the popup-open sound.
  void InitVictoryUserWindow(int32_t battleID, Records records);
  void HandlerEventItemUpdate(int32_t index, VictoryUserEntity* row);
  void OnClickExit();
  void OnExit() override { OnClickExit(); }

  // The templates, the window class and the stage information popup's opening of it.
  static void Register();

 protected:
  void OnEnter() override;
};
