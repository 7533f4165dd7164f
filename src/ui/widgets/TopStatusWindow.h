#pragma once
// The lobby's top status bar: the player icon, level and nickname, combat power, experience bar,
// gold and stars. It shows the account's values when it becomes active and again on every change
// of the account, of the mail attachments taken and of the total combat power, until it is
// inactive. The nickname is escaped before it is put into the level line, so only the bar's own
// colour tag formats.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/PlayerProfileInfo.h"
#include "ui/widgets/LocalizeString.h"

class TopStatusWindow : public engine::Component {
 public:
  // Fills the player icon widget with a profile; installed by the profile screens. Until then
  // the icon keeps what it shows and only the profile record is kept (m_ProfileInfo).
  static inline engine::Hook<void(engine::SceneObject& slot, const PlayerProfileInfo& info)>
      ShowProfile{"TopStatusWindow::ShowProfile"};

  engine::Ref<engine::ui::Slider> m_ExperienceBar;
  engine::Ref<LocalizeString> m_LevelNickname, m_TotalPower, m_Gold, m_Cash;
  engine::Ref<engine::SceneObject> m_customProfileSlot;
  PlayerProfileInfo m_ProfileInfo;  // the icon's last profile

  void InitalizeWindow();
  void SetLevelNickname(const std::string& level, const std::string& nickname);
  void SetTotalPower(const std::string& power);
  void SetExperience(int64_t exp, int64_t maxexp);
  void SetGold(const std::string& gold);
  void SetCash(const std::string& cash);
  void LoadProfile();

  // "<color=#FFD567>Lv " level "</color>", four spaces, the escaped nickname.
  static std::string LevelNicknameText(const std::string& level, const std::string& nickname);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Connection m_userInfo, m_assetInfo, m_userStatus;
};
