/*
 * Lays out the notice and fills its two sides from the guild manager's data. The builder stores
 * the profile slots and name labels in the popup's refs, and InitializePopup later passes those
 * refs and one member per side to ShowMaster. The former master comes from the id in
 * GuildBeforeMaster, the new one from a scan of the member list.
 */
#include "screens/guild/membership/GuildPastChangeMasterPopup.h"

#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "model/content/guild/GuildDefine.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void BuildGuildPastChangeMasterPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildPastChangeMasterPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 600});
  frame->add_component<engine::ui::Image>();
  PopupTemplates::Label(*frame, "Title", {0, 230}, {800, 70})
      ->SetLocaleKey("ui_localize_guild_master_change");
  popup->m_before = PlayerProfileSlot::Build(*frame, "Before", {-250, 40}, 140);
  popup->m_after = PlayerProfileSlot::Build(*frame, "After", {250, 40}, 140);
  popup->m_beforeNickname = PopupTemplates::Label(*frame, "BeforeName", {-250, -80}, {300, 60});
  popup->m_afterNickname = PopupTemplates::Label(*frame, "AfterName", {250, -80}, {300, 60});
  LocalizeString* label = nullptr;
  // The handler goes through a Ref and checks it, so a tap does nothing once the popup is no
  // longer there.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -220}, &label)
      ->on_click.add([p = engine::Ref<GuildPastChangeMasterPopup>(popup)] {
        if (GuildPastChangeMasterPopup* w = p.get()) w->OnExit();
      });
  label->SetLocaleKey("ui_localize_Check");
}

// One side of the notice: the member's nickname and profile; a tap opens the member's profile.
void ShowMaster(PlayerProfileSlot* slot, LocalizeString* nickname,
                const Shared<ZKShare::Define::SGuildMember>& member) {
  if (nickname)
    nickname->SetCustomText(RichText::Escape(member ? member->nickname : std::string()));
  if (!slot) return;
  // Copied by value into the tap handler, which therefore doesn't rely on the member object at tap
  // time.
  const int64_t id = member ? member->playerid : 0;
  PlayerProfileInfo info =
      member ? PlayerProfileInfo(PlayerProfileType::GENERIC, *member) : PlayerProfileInfo{};
  // Set after both branches, so the info of a missing member gets the same type as that of a real
  // one.
  info.type = PlayerProfileType::GENERIC;
  slot->InitializeSlot(
      info, [id](const PlayerProfileInfo&) { Helper_Account::HandlerOpenProfile(id); }, false);
}

}  // namespace

void GuildPastChangeMasterPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildPastChangeMasterPopup",
                                BuildGuildPastChangeMasterPopup);
  GuiManager::RegisterWindow<GuildPastChangeMasterPopup>().method(
      "InitializePopup", &GuildPastChangeMasterPopup::InitializePopup);
}

void GuildPastChangeMasterPopup::InitializePopup() {
  GuildManager& guild = *GuildManager::Instance();
  Shared<ZKShare::Define::SGuildMember> before = guild.FindMemberData(guild.GuildBeforeMaster);
  Shared<ZKShare::Define::SGuildMember> after;
  // Null entries are skipped and the first match ends the scan; without a match the new master
  // stays null and ShowMaster gets no member.
  for (const auto& m : *guild.GetMemberList()) {
    if (m && m->position == static_cast<int32_t>(GuildDefine::GUILD_POSITION::MASTER)) {
      after = m;
      break;
    }
  }
  ShowMaster(m_before.get(), m_beforeNickname.get(), before);
  ShowMaster(m_after.get(), m_afterNickname.get(), after);
  // The reset comes after the lookup above, which needs the id.
  guild.GuildBeforeMaster = 0;
}
