#pragma once
// The guild's management menu: a small window of action buttons. The member screen fills it
// with the player's own actions by rank (applications, notice, settings, search, leave); the
// profile of a guild member fills it with the actions on that member (hand-over, elder, captain,
// expulsion). Each action asks its confirmation where it changes the guild and sends the guild
// manager's request; the member screen refreshes on GuildManagePopup::OnChangeMemberData.
//
// The buttons are pooled: the pool grows to the largest set shown and never shrinks. For 0.25 s
// after it opened the menu ignores the close request that follows every click.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/guild/GuildManager.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "model/content/guild/GuildDefine.h"
#include "ui/widgets/LocalizeString.h"

class GuildManageButton : public engine::Component {
 public:
  using Button = GuildDefine::GUILD_MANAGE_BTN;

  engine::Ref<LocalizeString> m_buttonName;
  engine::Ref<engine::SceneObject> m_reddot;
  Button m_buttonType = Button::NULL_;
  std::function<void()> m_callBack;
  Shared<ZKShare::Define::SGuildMember> m_sMember;

  void InitManageButton(Shared<ZKShare::Define::SGuildMember> member, Button btnType,
                        std::function<void()> callBack);
  // The label key of a button for that member ("" for none).
  static std::string ButtonName(Button type, const ZKShare::Define::SGuildMember* member);
  void SetButtonName();
  // Only the applications button shows a red dot, while new applicants wait.
  void SetReddot();
  // The button's action, then at once its callback.
  void OnClick();

  static constexpr const char* kTemplate = "UI/Slot/GuildManageButton";
  static void Register();

 private:
  void Quit();
  // A yes/no box of the title and the body key with the nickname; yes runs the request, whose
  // success tells the member screen.
  void ConfirmRankChange(const char* title, const char* body,
                         void (GuildManager::*send)(int64_t, GuildManager::Callback));
  void Kick();
};

class GuildManageWindow : public engine::Component {
 public:
  using Button = GuildDefine::GUILD_MANAGE_BTN;
  using Position = GuildDefine::GUILD_POSITION;
  // Seconds after opening during which the close request is ignored.
  static constexpr float kTouchBlockSeconds = 0.25f;

  engine::Ref<engine::SceneObject> parent;  // the buttons hang here
  std::vector<engine::Ref<GuildManageButton>> m_cashingList;
  bool m_exitWait = false;

  // The player's own menu by rank, top to bottom.
  static std::vector<Button> OwnMenu(Position local);
  // The menu on a member: the master's on anyone, an elder's on a listed member who is not the
  // master, none otherwise.
  static std::vector<Button> MemberMenu(Position local,
                                        const ZKShare::Define::SGuildMember* member);

  void InitWindow(Shared<ZKShare::Define::SGuildMember> member, const std::vector<Button>& buttons);
  // Shows the window with the player's own menu.
  void OpenOwnMenu();
  // Shows the window with the menu on that member; nothing when the rank offers none.
  void OpenMemberMenu(int64_t playerId);
  void SetEnableButtons(bool enable);
  void OnClickHide();

  // A window built under `parent`, hidden.
  static GuildManageWindow* Build(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos);

 private:
  engine::Sequence CoTouchBlock();
  engine::SequenceSlot m_touchBlock;
};
