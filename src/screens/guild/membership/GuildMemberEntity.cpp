/*
 * Builds and fills one row of the guild member list. BuildParts creates the child objects and
 * stores references to them in the entity; InitEntity then takes a member record and writes its
 * name, points, online state, last access and badges into those parts. SerProfile and SetBadge
 * read the stored record without a null check, so they may run only after InitEntity has accepted
 * one. IsOnline and Badges are static and judge the record they are given.
 */
#include "screens/guild/membership/GuildMemberEntity.h"

#include <utility>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "model/content/guild/GuildDefine.h"
#include "tables/registry/Common.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"

namespace {

void BuildGuildMemberEntity(engine::SceneObject& root) {
  GuildMemberEntity::BuildParts(root, *root.add_component<GuildMemberEntity>());
}

}  // namespace

// Adds no GuildMemberEntity of its own: the caller passes the one whose references are to be
// filled, and it has to sit on an object that lives as long as these parts.
void GuildMemberEntity::BuildParts(engine::SceneObject& root, GuildMemberEntity& entity) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 160};
  GuildMemberEntity* row = &entity;
  root.add_component<engine::ui::Image>()->raycast_target = false;
  row->m_playerProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-370, 0}, 120);
  row->m_nickNameText = Label(root, "NickName", {-120, 35}, {300, 50});
  row->m_guildCrownText = Label(root, "Crown", {200, 35}, {200, 50});
  row->m_lastAccessText = Label(root, "LastAccess", {-120, -35}, {300, 50});
  engine::SceneObject* online = Child(root, "Online", {-260, -35}, {24, 24});
  online->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_onlineIcon = online->add_component<AtlasImage>();
  engine::SceneObject* badges = Child(root, "Badges", {200, -35}, {300, 50});
  for (int32_t i = 0; i < GuildMemberEntity::kBadgeCount; ++i) {
    const std::string name = "Badge" + std::to_string(i);
    // Badge 0 is centred at -120, badge 2 at 0 and badge 4 at 120. The index is the one Badges
    // uses, so both have to keep the same order.
    engine::SceneObject* badge =
        Child(*badges, name.c_str(), {-120.0f + 60.0f * static_cast<float>(i), 0}, {48, 48});
    badge->add_component<engine::ui::Image>()->raycast_target = false;
    row->m_guildBadges[static_cast<size_t>(i)] = badge->add_component<AtlasImage>();
  }
  LocalizeString* label = nullptr;
  engine::ui::Button* fight = PopupTemplates::ButtonWithLabel(root, "Fight", {380, 0}, &label);
  fight->on_click.add(row, &GuildMemberEntity::OnClickFight);
  row->m_battleButtonObject = &fight->object();
  // Has the same place and size as the Crown label, so the points are what the tooltip answers on.
  // Its image stays a raycast target, unlike the icons above.
  engine::SceneObject* tip = Child(root, "Tooltip", {200, 35}, {200, 50});
  tip->add_component<engine::ui::Image>();
  row->m_tooltipTargetUI = tip->add_component<TooltipTargetUI>();
}

void GuildMemberEntity::Register() {
  engine::TemplateRegistry::add(kTemplate, BuildGuildMemberEntity);
}

// Can be called again for another member, as it sets both states of the icon, badges and tooltip.
// A null member clears the stored record and leaves the parts showing what they had.
void GuildMemberEntity::InitEntity(Shared<ZKShare::Define::SGuildMember> member, bool) {
  m_memberData = std::move(member);
  if (!m_memberData) return;
  const ZKShare::Define::SGuildMember& m = *m_memberData;
  SerProfile();
  if (LocalizeString* crown = m_guildCrownText.get()) crown->SetCustomText(std::to_string(m.point));
  // Escaped so that markup characters in a nickname appear as text and do not format the label.
  if (LocalizeString* name = m_nickNameText.get())
    name->SetCustomText(RichText::Escape(m.nickname));
  const int64_t me = AccountManager::Instance()->PlayerID();
  // Worked out once, so the icon and the last access text cannot contradict each other.
  const bool online = IsOnline(m, me, TimeManager::Instance()->GetServerNow());
  SetOnlineIcon(online);
  if (LocalizeString* last = m_lastAccessText.get()) {
    if (online) {
      last->SetLocaleKey("ui_localize_online");
    } else {
      last->SetCustomText(LocalizeManager::Instance()->GetConvertTimeString(m.lastaccess));
    }
  }
  SetBadge();
  if (engine::SceneObject* fight = m_battleButtonObject.get()) fight->set_active(false);
  if (TooltipTargetUI* tip = m_tooltipTargetUI.get()) tip->set_enabled(m.playerid == me);
}

// The player's own row is online whatever its last access says. For others the limit is inclusive:
// with an OfflineTime of 10, an access 10.0 minutes ago is online and one 10.5 minutes ago is not.
// Without the table row the limit is 0, and any access before now counts as offline.
bool GuildMemberEntity::IsOnline(const ZKShare::Define::SGuildMember& member, int64_t localPlayerId,
                                 engine::DateTime now) {
  if (member.playerid == localPlayerId) return true;
  const TableData::TableData_Friend* friends = TableManager::Friend();
  const double limit = friends ? static_cast<double>(friends->OfflineTime) : 0.0;
  return (now - member.lastaccess).total_minutes() <= limit;
}

void GuildMemberEntity::SerProfile() {
  PlayerProfileSlot* slot = m_playerProfileSlot.get();
  if (!slot) return;
  slot->InitializeSlot(
      PlayerProfileInfo(PlayerProfileType::GENERIC, *m_memberData),
      [](const PlayerProfileInfo& info) {
        // Membership is looked up at the tap, not when the row was filled, so someone who has left
        // the member list since then opens the general profile instead of the guild one.
        if (GuildManager::Instance()->FindMemberData(info.playerid)) {
          Helper_Account::HandlerOpenProfile_Guild(info.playerid);
        } else {
          Helper_Account::HandlerOpenProfile(info.playerid);
        }
      },
      false);
}

void GuildMemberEntity::SetOnlineIcon(bool online) {
  if (AtlasImage* icon = m_onlineIcon.get()) icon->object().set_active(online);
}

// Several badges can be lit at once: an elder with auth 1 and an ATTACK warauth gets the badge of
// the elder position, badge 0 and badge 3.
std::array<bool, GuildMemberEntity::kBadgeCount> GuildMemberEntity::Badges(
    const ZKShare::Define::SGuildMember& member) {
  std::array<bool, kBadgeCount> shown{};
  const int32_t position = member.position;
  // The position itself is the badge index. The range check keeps an unexpected value from writing
  // outside the array; such a member just gets no position badge.
  if (position != static_cast<int32_t>(GuildDefine::GUILD_POSITION::NORMAL) && position >= 0 &&
      position < kBadgeCount)
    shown[static_cast<size_t>(position)] = true;
  if (member.warauth == static_cast<int32_t>(ZKShare::Define::GuildWarAuth::DEFEND))
    shown[4] = true;
  if (member.warauth == static_cast<int32_t>(ZKShare::Define::GuildWarAuth::ATTACK))
    shown[3] = true;
  // A master with auth 1 does not get badge 0, while any other position does.
  if (member.auth == 1 && position != static_cast<int32_t>(GuildDefine::GUILD_POSITION::MASTER))
    shown[0] = true;
  return shown;
}

void GuildMemberEntity::SetBadge() {
  const std::array<bool, kBadgeCount> shown = Badges(*m_memberData);
  for (size_t i = 0; i < m_guildBadges.size(); ++i) {
    // Writes hidden as well as shown, or a refilled row would keep the badges of its previous
    // member.
    if (AtlasImage* badge = m_guildBadges[i].get()) badge->object().set_active(shown[i]);
  }
}

void GuildMemberEntity::OnClickFight() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}
