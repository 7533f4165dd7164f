#pragma once
// One guild as another player sees it: name, id, level, emblem, points, the join requirements
// (level, condition, language), the guide, the member count and list, and where the caller wants
// it the guild's combat power. A player without a guild applies from it: a guild that takes
// anyone is joined at once (the popup closes), otherwise the application waits and the button
// goes off.

#include <cstdint>
#include <memory>
#include <string>

#include "content/guild/GuildManager.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/membership/GuildMemberEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class GuildInfomationPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_GuildMemberEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_guildId, m_titleText, m_levelRequireText, m_langText, m_requireText,
      m_crownCountText, m_guildNotifyText, m_guildUserCountText;
  engine::Ref<GuildLevelSlot> m_guildLevelSlot;
  engine::Ref<engine::ui::Button> m_guildRegisterButton;
  engine::Ref<GuildEmblemSlot> m_guildEmblemSlot;
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;
  engine::Ref<engine::SceneObject> m_guildCP;
  engine::Ref<LocalizeString> m_guildCPText;
  Shared<ZKShare::Define::SGuild> m_sGuild;
  Shared<ZKShare::Define::SGuildSummary> m_sGuildSummary;
  GuildManager::MemberList m_memberList = MakeSharedList<Shared<ZKShare::Define::SGuildMember>>();

  // The player's own guild; nothing without one.
  void InitPopup(bool bJoinBtnActive, int64_t cp);
  // Any guild; a power below 0 hides the power box. The member list is sorted in place.
  void InitPopup(Shared<ZKShare::Define::SGuildSummary> sGuildSummary,
                 Shared<ZKShare::Define::SGuild> sGuild, GuildManager::MemberList guildMember,
                 bool bJoinBtnActive, int64_t cp);
  // The summary the popup heads with, read off a guild's record (the player's own guild or one a
  // ranking lists) with its member count.
  template <class G>
  static Shared<ZKShare::Define::SGuildSummary> SummaryOf(const G& guild, int32_t members,
                                                          bool sendreq) {
    auto summary = std::make_shared<ZKShare::Define::SGuildSummary>();
    summary->guildid = guild.guildid;
    summary->name = guild.name;
    summary->level = guild.level;
    summary->emblemid = guild.emblemid;
    summary->frameid = guild.frameid;
    summary->point = guild.point;
    summary->membercnt = members;
    summary->sendreq = sendreq;
    return summary;
  }
  void OnClickRegisterRequest();
  // No guild held, no application sent, room left and the guild takes applicants.
  bool IsShowJoinRequestObject() const;
  // The shown language of a guild's language code: "ui_localize_" and the language's name for a
  // known code (any letter case), else the code as written.
  static std::string LanguageText(const std::string& lang);

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void HandleScrollContent(int32_t index, GuildMemberEntity* row);
  engine::Sequence CoGuideTop();

  engine::SequenceSlot m_guideTop;
};
