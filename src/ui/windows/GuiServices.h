#pragma once
// The window manager behind the narrow interfaces that lower layers own: the network client's
// boxes, toasts, loading indicator and store page (NetworkUi), the game data's table error
// boxes (GameDataUi) and the reward helpers' popups and sounds (RewardUi). Start-up installs
// these, so the lower layers never include the UI.

#include "net/NetworkUi.h"
#include "tables/GameDataManager.h"
#include "tables/rewards/RewardEnvironment.h"

class GuiNetworkUi final : public NetworkUi {
 public:
  void ShowLoading(bool isShow, bool isView) override;
  void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, std::vector<std::string> params) override;
  void ShowToastMessage(std::string str, float duration) override;
  void ShowQuitGame(std::vector<std::string> params) override;
  void OpenURL(std::string url) override;
  void DoQuit() override;
};

class GuiGameDataUi final : public GameDataUi {
 public:
  void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, std::vector<std::string> params) override;
};

// The reward popup is the window class kRewardPopup (the screens' RewardPopup), opened on the
// front layer by its name and filled through its base; a popup already shown is filled again.
// The level-up popup is the window class kLevelupPopup (the screens' LevelupPopup), opened on the
// front layer by its name and filled by its registered "InitializePopup" with the level before.
class GuiRewardUi final : public RewardUi {
 public:
  static constexpr const char* kRewardPopup = "RewardPopup";
  static constexpr const char* kLevelupPopup = "LevelupPopup";

  void ShowToastMessage(std::string text, float duration) override;
  void ShowRewardBag(Shared<ZKShare::Define::SProperty> property,
                     std::function<void()> exitCallback, std::vector<int32_t> ignoreTypes) override;
  void ShowRewardList(RewardList rewards, bool combine,
                      std::function<void()> exitCallback) override;
  void ShowActorReward(SharedList<Shared<ZKShare::Define::SHero>> heroes,
                       std::function<void()> exitCallback) override;
  void ShowLevelup(int32_t levelBefore) override;
  void PlaySound(std::string name, bool allowDuplicates, float volume) override;
};

namespace GuiServices {
// Installs them into the network client, the game data manager and the reward helpers.
void Install();
}  // namespace GuiServices
