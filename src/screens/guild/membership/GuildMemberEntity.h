#pragma once
// One member of a guild in a list: the profile, the points, the nickname, the online state or the
// time since the last access, and the rank badges. The member screen, the guild information
// popup and the guild calendar show members through it.

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "model/define/PlayerRecords.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"

class GuildMemberEntity : public engine::Component {
 public:
  // The badge slots: captain (auth 1), elder, master, attack captain, defence captain; the ranks
  // ELDER, MASTER, ATTACKER and DEFENDER show the badge of their own number.
  static constexpr int32_t kBadgeCount = 5;

  engine::Ref<PlayerProfileSlot> m_playerProfileSlot;
  engine::Ref<LocalizeString> m_nickNameText, m_guildCrownText, m_lastAccessText;
  engine::Ref<AtlasImage> m_onlineIcon;
  engine::Ref<engine::SceneObject> m_battleButtonObject;
  engine::Ref<TooltipTargetUI> m_tooltipTargetUI;
  std::array<engine::Ref<AtlasImage>, kBadgeCount> m_guildBadges;
  Shared<ZKShare::Define::SGuildMember> m_memberData;

  virtual ~GuildMemberEntity() = default;
  // The fight button stays hidden whatever showBattleBtn says.
  virtual void InitEntity(Shared<ZKShare::Define::SGuildMember> member, bool showBattleBtn);
  // Online: the player's own row always; another member while at most the friend table's
  // OfflineTime minutes (fractional) passed since the last access.
  static bool IsOnline(const ZKShare::Define::SGuildMember& member, int64_t localPlayerId,
                       engine::DateTime now);
  // Which badges show for the member.
  static std::array<bool, kBadgeCount> Badges(const ZKShare::Define::SGuildMember& member);
  void OnClickFight();

  // The row's template, "UI/Slot/GuildMemberEntity".
  static constexpr const char* kTemplate = "UI/Slot/GuildMemberEntity";
  static void Register();
  // The row's parts under `root` for a row component already on it (a derived row's template).
  static void BuildParts(engine::SceneObject& root, GuildMemberEntity& entity);

 private:
  void SerProfile();
  void SetOnlineIcon(bool online);
  void SetBadge();
};

class ScrollContent_GuildMemberEntity : public ScrollContent<GuildMemberEntity> {};
