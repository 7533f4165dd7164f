// The account's window interface start-up installs: the buy box the account's helpers and the
// contents ask for opens with its title and the caller's text and answers the player's choice,
// and the idle reward popup opens from the account's reply.
#include "boot/ClientAccountUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServicesWorld.h"
#include "engine/ui/driver.h"
#include "screens/campaign/IdleRewardPopup.h"
#include "screens/shop/BuyConfirmPopup.h"

namespace {

namespace drv = engine::ui::driver;
using ClientAccountUiTest = boottest::ClientServicesWorld;

TEST_F(ClientAccountUiTest, TheBuyBoxShowsTheCallersTextAndAnswersTheChoice) {
  ASSERT_NE(dynamic_cast<ClientAccountUi*>(AccountManager::Ui()), nullptr);
  struct Case {
    const char* button;
    std::optional<bool> answer;  // none: the box answers nothing
  } cases[] = {{"Confirm", true}, {"Cancel", std::nullopt}};
  for (const Case& c : cases) {
    std::optional<bool> answer;
    AccountManager::Ui()->ShowBuyMessageBox(ZKShare::Define::Currency::GOLD, 0, "title_key",
                                            "Open a slot for 0?", [&](bool yes) { answer = yes; });
    auto* box = gui->Find<BuyConfirmPopup>();
    ASSERT_NE(box, nullptr) << c.button;
    EXPECT_EQ(box->m_Title->Key(), "title_key");
    EXPECT_EQ(box->m_Description->GetText(), "Open a slot for 0?");
    ASSERT_TRUE(drv::click(std::string("Front/BuyConfirmPopup/Frame/") + c.button)) << c.button;
    EXPECT_EQ(answer, c.answer) << c.button;
    EXPECT_FALSE(gui->IsShowExistGUI<BuyConfirmPopup>()) << c.button;
  }
}

TEST_F(ClientAccountUiTest, TheIdleRewardOpensItsPopup) {
  AccountManager::Ui()->ShowIdleReward(engine::DateTime(),
                                       std::make_shared<ZKShare::Define::SProperty>());
  EXPECT_TRUE(gui->IsShowExistGUI<IdleRewardPopup>());
}

}  // namespace
