/*
 * Passes the account's requests for toasts, reward popups and the buy box on to the client's
 * windows. Toasts and the buy box are dropped while the window manager is quitting.
 */
#include "boot/ClientAccountUi.h"

#include <utility>

#include "screens/campaign/IdleRewardPopup.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/windows/GuiManager.h"

void ClientAccountUi::ShowToastMessage(std::string key, float duration,
                                       std::vector<std::string> params) {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowToastMessage(std::move(key), duration, std::move(params));
}

void ClientAccountUi::ShowReward(Shared<ZKShare::Define::SProperty> rewards) {
  Helper_Reward::ShowReward(std::move(rewards), nullptr);
}

void ClientAccountUi::ShowIdleReward(engine::DateTime clearTime,
                                     Shared<ZKShare::Define::SProperty> rewards) {
  IdleRewardPopup::Open(clearTime, std::move(rewards));
}

void ClientAccountUi::ShowBuyMessageBox(ZKShare::Define::Currency currency, int64_t amount,
                                        std::string title, std::string text,
                                        std::function<void(bool)> answer) {
  if (GuiManager::IsQuitting()) return;
  // The title is moved but the text is copied into the parameters, because it is needed again
  // below for the description.
  auto* box = GuiManager::Instance()->Show<BuyConfirmPopup>(
      GuiManager::ELayerType::Front, true, std::vector<std::string>{std::move(title), text});
  // Without a box the answer callback is not called, so a caller cannot count on getting an
  // answer.
  if (!box) return;
  box->InitalizeConfirm(currency, amount, std::move(answer), ButtonSound::Effect_Lock,
                        ButtonSound::Effect_Back);
  // The text comes localized: it is shown as it is, not looked up as a key.
  if (LocalizeString* desc = box->m_Description.get()) desc->SetCustomText(std::move(text));
}
