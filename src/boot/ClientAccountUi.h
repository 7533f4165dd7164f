#pragma once
// The account's narrow window interface (AccountUi) behind the client's windows: its toasts, the
// common reward popup, the idle reward popup and the buy box. Start-up installs it, so that the
// account, its helpers and the contents that reach the player through it show their windows.

#include "account/AccountUi.h"

class ClientAccountUi final : public AccountUi {
 public:
  void ShowToastMessage(std::string key, float duration, std::vector<std::string> params) override;
  void ShowReward(Shared<ZKShare::Define::SProperty> rewards) override;
  void ShowIdleReward(engine::DateTime clearTime,
                      Shared<ZKShare::Define::SProperty> rewards) override;
  // The buy box on the front layer with the title key and the already localized text, confirmed
  // with the lock sound and cancelled with the back sound.
  void ShowBuyMessageBox(ZKShare::Define::Currency currency, int64_t amount, std::string title,
                         std::string text, std::function<void(bool)> answer) override;
};
