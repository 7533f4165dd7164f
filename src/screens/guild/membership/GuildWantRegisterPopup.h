#pragma once
// The players who applied to join the guild, with accept and decline for each and for all. The
// popup keeps and changes the list it was given: an accepted or declined applicant leaves it at
// once. An empty list shows the no-applicant object and clears the guild's new-applicant red dot.
// Accepting tells the member screen (GuildManagePopup::OnChangeMemberData); declining does not.

#include <cstdint>

#include "content/guild/GuildManager.h"
#include "engine/core/signal.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class GuildWantRegisterEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_totalPowerText, m_userNameText, m_serverText;
  engine::Ref<PlayerProfileSlot> m_playerProfileSlot;
  Shared<ZKShare::Define::SPlayer> m_sPlayer;

  void InitEntity(Shared<ZKShare::Define::SPlayer> player);
  void OnClickAccept();
  void OnClickDecline();

  static constexpr const char* kTemplate = "UI/Slot/GuildWantRegisterEntity";
};

class ScrollContent_GuildWantRegisterEntity : public ScrollContent<GuildWantRegisterEntity> {};

class GuildWantRegisterPopup : public PopupBase {
 public:
  using PlayerList = SharedList<Shared<ZKShare::Define::SPlayer>>;

  // An applicant was accepted or declined.
  static inline engine::Signal<int64_t> OnChangeRequesters;

  engine::Ref<LocalizeString> m_guildMemberCountText;
  engine::Ref<ScrollContent_GuildWantRegisterEntity> m_scrollContent;
  engine::Ref<engine::SceneObject> m_noRequesterObject;
  PlayerList m_requesterList = MakeSharedList<Shared<ZKShare::Define::SPlayer>>();

  void InitPopup(PlayerList memberList);
  void UpdatePopup();
  void OnClickAllAccept();
  void OnClickAllDecline();
  void OnExit() override;

  static void Register();

 private:
  void BindEvent();
  void RemoveEvent();
  void HandleChangeRequesters(int64_t userId);
  void HandleScrollContent(int32_t index, GuildWantRegisterEntity* row);
};
