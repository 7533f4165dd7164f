/*
 * Fills the status bar's labels, experience bar and profile icon from the account singleton and
 * the tables. InitalizeWindow is the single refresh path: it reads the current values, formats
 * them and hands them to the setters, which skip a widget that is not set. Enabling subscribes
 * that refresh to three static signals and runs it once; disabling drops the subscriptions.
 */
#include "ui/widgets/TopStatusWindow.h"

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "battle/setup/BattleStageManager.h"
#include "content/mail/MailManager.h"
#include "engine/base/format.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/RichText.h"

std::string TopStatusWindow::LevelNicknameText(const std::string& level,
                                               const std::string& nickname) {
  return "<color=#FFD567>Lv " + level + "</color>    " + RichText::Escape(nickname);
}

void TopStatusWindow::InitalizeWindow() {
  const AccountManager& account = *AccountManager::Instance();
  SetLevelNickname(std::to_string(account.Level()), account.NickName());
  SetTotalPower(Helper_Currency::ChangeMeasureToNumber(Helper_UserStatus::GetTotalPower()));
  // The row gives the experience needed for the next level. A level without a row passes 0, which
  // SetExperience turns into an empty bar.
  const TableData::TableData_Userlvexp* row = TableManager::GetUserLevel(account.Level());
  SetExperience(account.Exp(), row ? row->NextLvExp : 0);
  SetGold(Helper_Currency::ChangeMeasureToNumber(account.Gold()));
  SetCash(engine::format("{0:N0}", account.Cash()));
  LoadProfile();
}

void TopStatusWindow::SetLevelNickname(const std::string& level, const std::string& nickname) {
  if (m_LevelNickname)
    m_LevelNickname->SetCustomText(LevelNicknameText(level, RichText::Escape(nickname)));
}

void TopStatusWindow::SetTotalPower(const std::string& power) {
  if (m_TotalPower) m_TotalPower->SetCustomText(power);
}

void TopStatusWindow::SetExperience(int64_t exp, int64_t maxexp) {
  // A level without a next threshold shows an empty bar.
  if (m_ExperienceBar) {
    // The division runs in double, so large 64-bit experience values lose little precision before
    // the cut to float. For example, 250 of 1000 sets 0.25.
    m_ExperienceBar->set_value(
        maxexp > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(maxexp))
                   : 0.0f);
  }
}

void TopStatusWindow::SetGold(const std::string& gold) {
  if (m_Gold) m_Gold->SetCustomText(gold);
}

void TopStatusWindow::SetCash(const std::string& cash) {
  if (m_Cash) m_Cash->SetCustomText(cash);
}

void TopStatusWindow::LoadProfile() {
  m_ProfileInfo = BattleStageManager::OwnProfile(PlayerProfileType::HIDELEVELWITHSEX);
  if (m_customProfileSlot && ShowProfile) ShowProfile(*m_customProfileSlot, m_ProfileInfo);
}

void TopStatusWindow::on_enable() {
  m_userInfo = AccountManager::OnChangeUserInfo.add([this] { InitalizeWindow(); });
  m_assetInfo = MailManager::OnChangeAssetInfo.add([this] { InitalizeWindow(); });
  m_userStatus = Helper_UserStatus::OnUpdateHelperUserStatus.add([this] { InitalizeWindow(); });
  // The signals report only later changes, so this call shows what changed while the bar was
  // inactive.
  InitalizeWindow();
}

void TopStatusWindow::on_disable() {
  // The handlers capture this, so they must not stay connected once the component is gone. The
  // stored connections identify which handlers to remove.
  AccountManager::OnChangeUserInfo.remove(m_userInfo);
  MailManager::OnChangeAssetInfo.remove(m_assetInfo);
  Helper_UserStatus::OnUpdateHelperUserStatus.remove(m_userStatus);
}
