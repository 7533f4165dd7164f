#pragma once
// Another player's profile, filled from a fresh Account/Detail reply: an information tab (icon,
// name, greeting, campaign, power, guild, id, gender, main heroes, and the actions on the player:
// add or delete the friend, block or unblock, whisper, manage a guild member, copy the id), a
// formation tab with the player's defence deck (reachable only when the reply carries one), the
// likes the player's house received and a button visiting that house. The actions and the house
// button are hidden on the player's own profile.
//
// A friend or block change that succeeded toasts, asks for the details again (the buttons then
// follow the new relation) and raises OtherInfomationSubWindow::OnChangeStateEvent, on which an
// open friend list or management popup redraws. A failed call changes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/AccountRecords.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"

class FormationCharacterEntity;
class GuildManageWindow;
class HeroTroopSlot;

class OtherInfomationSubWindow : public engine::Component {
 public:
  static constexpr const char* kNoGuild = "----";
  static constexpr float kNoGenderOpacity = 0.7f;
  static constexpr const char* kBlockedFriendToast = "ui_localize_notice_no add blacklist friend";

  // Raised after a friend or block change made here succeeded.
  static inline engine::Signal<> OnChangeStateEvent;

  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  // Texts the players write (name, greeting, guild name): shown as written, never as markup.
  engine::Ref<engine::ui::Text> m_Nickname, m_Description, m_GuildName;
  engine::Ref<LocalizeString> m_TotalPower, m_Campaign, m_AccountID;
  engine::Ref<LocalizeString> m_BlackBtnText, m_InviteBtnText;
  engine::Ref<AtlasImage> m_SexIcon;
  std::vector<engine::Ref<HeroTroopSlot>> m_liHeroSlot;
  engine::Ref<engine::SceneObject> m_guildMemberSettingButtonObject;
  engine::Ref<GuildManageWindow> m_guildManageWindow;
  engine::Ref<engine::SceneObject> m_ButtonParent;
  Shared<ServerProtocol::ResAccountDetail> m_DetailInfo;
  bool m_bIsFriend = false;
  bool m_bIsBlacklist = false;
  bool m_bIsUsedGuild = false;

  // `isUsedGuild`: opened from a guild screen, where the guild member setting may show.
  void InitializeWindow(Shared<ServerProtocol::ResAccountDetail> detail, bool isUsedGuild);
  // The same with the guild use it was opened with.
  void Refresh(Shared<ServerProtocol::ResAccountDetail> detail);

  // Blocked: a toast and no call; a friend: a confirmation, then Friend/Delete; else
  // Friend/SendReq.
  void OnClickInviteFriend();
  // Blocked: Friend/BlacklistRemove; else a confirmation, then Friend/Blacklist.
  void OnClickBlacklist();
  // The chat window on a private channel with the player (selected).
  void OnClickWispher();
  // The guild management menu on the member, by the player's own rank.
  void OnClickGuildMemberSetting();
  // The player id on the clipboard, and a toast.
  void OnClick_PlayerID();

  // The guild member setting shows only from a guild screen and when the player may manage a
  // member of that guild name and position.
  static bool ShowsGuildSetting(bool isUsedGuild, const std::string& guildname, int32_t position);

 private:
  int64_t PlayerID() const;
  bool IsOwnProfile() const;
  // After a friend or block change: the toast, the details again (then Refresh), the event.
  void AfterChange(const char* toastKey);
  // AfterChange as a call's success callback, for as long as this window lives.
  std::function<void()> After(const char* toastKey);
  void ShowMainHeroes();
};

class OtherFormationSubWindow : public engine::Component {
 public:
  struct SHeroSlot {
    int32_t slot = 0;
    Shared<ZKShare::Define::SHero> hero;
  };

  std::vector<engine::Ref<HeroTroopSlot>> m_liTroopSlot;
  engine::Ref<LocalizeString> m_TotalPower;
  std::vector<engine::Ref<FormationCharacterEntity>> m_liCharacterEntity;
  Shared<ZKShare::Define::SDeck> m_ClearInfo;
  int64_t m_lPlayerID = 0;
  std::vector<SHeroSlot> m_liHeroInfo;

  // The deck's heroes by their formation slot: troop slot i and character i show the first hero
  // whose slot is i, or stay empty.
  void InitializeWindow(int64_t playerid, Shared<ZKShare::Define::SDeck> deck);

 private:
  Shared<ZKShare::Define::SHero> HeroAt(int32_t slot) const;
};

class OtherProfileInfomationPopup : public PopupBase, public IOtherProfileInfomationPopup {
 public:
  engine::Ref<engine::SceneObject> m_ToggleParent;
  engine::Ref<engine::SceneObject> m_HouseParent;
  engine::Ref<engine::ui::Toggle> m_InfoToggle, m_FormaToggle;
  engine::Ref<OtherInfomationSubWindow> m_InfomationSubWindow;
  engine::Ref<OtherFormationSubWindow> m_FormationSubWindow;
  engine::Ref<LocalizeString> m_totalLike;
  Shared<ServerProtocol::ResAccountDetail> m_DetailInfo;

  void InitializeWindow(Shared<ServerProtocol::ResAccountDetail> res) override;
  void InitializeWindowGuild(Shared<ServerProtocol::ResAccountDetail> res) override;
  // Housing/Visit of the player's first floor, then the house.
  void OnClickHouse();
  void OnExit() override;

  // The house button shows for another player whose campaign progress unlocks housing.
  static bool ShowsHouse(int64_t playerid, int64_t localPlayerID, const std::string& campaign);

  // The window, its template and its rows.
  static void Register();

 protected:
  void OnEnter() override;

 private:
  void Initialize(Shared<ServerProtocol::ResAccountDetail> res, bool guild);
  void InitializeToggle();
  void OnSwitchTab(bool info, bool on);
};
