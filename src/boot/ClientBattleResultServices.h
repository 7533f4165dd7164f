#pragma once
// What the battle's end asks of the client: the message boxes on the window manager's Front
// layer, the way back to the main scene, the result music through the audio manager and the
// player's nickname; finish requests go to the network client's calls. The result popups of the
// modes open through their templates, and the statistics popup the battle names on the Front
// layer with the battle's values (guild war: the flags and one emblem per guild). The guild-boss
// and world-boss results and the shown fight after a simulation are logged until their windows
// and managers exist.

#include <string>

#include "battle/BattleResultServices.h"

class ClientBattleResultServices final : public BattleResultServices {
 public:
  void ShowResultPopup(const std::string& popup, const std::string& operation,
                       const FinishReply* reply) override;
  void ShowBattleGraph(const GraphPopup& popup) override;
  // The guild manager's guild name: the battle tells from it which guild the player's is.
  std::string PlayerGuildName() override;
  void ShowFrontMessageBox(const std::string& titleKey, const std::string& textKey,
                           std::function<void()> onAnswer) override;
  void GotoMainScene() override;
  // The music track stops and the clip plays once.
  void PlayResultBgm(AssetBundleType type, const std::string& name) override;
  // The shown battle HUD's bottom groups hide once its controls were set up.
  void HideBattleHudBottomControls() override;
  void StartShownFight(bool guildWar) override;
  // The tutorial manager's check of the contents the won stage opened (their announcement).
  void OnCampaignCleared() override;
  // The tutorial's battle-end step, the defeat tutorial, and after a tutorial battle the next
  // opening tutorial behind the fade-out (none while the final opening battle's tutorial plays).
  void TutorialBattleEnd() override;
  void BeginDefeatTutorial() override;
  void BeginOpeningBattle() override;
};
