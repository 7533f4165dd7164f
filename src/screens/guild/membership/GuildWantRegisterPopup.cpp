/*
 * Lists the guild's applicants and sends accept or decline requests for one of them or for all.
 * InitPopup stores the list, binds the handlers and draws; from then on UpdatePopup is the one
 * place that brings the count, the rows and the empty notice in line with m_requesterList. A row
 * does not touch the list itself: when its request succeeds it raises the static
 * OnChangeRequesters with the player id, and the popup removes that player and redraws. The two
 * buttons for all applicants clear the list directly in their own replies. OnExit has to undo the
 * binding.
 */
#include "screens/guild/membership/GuildWantRegisterPopup.h"

#include <algorithm>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "localization/LocalizeManager.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

GuildManager& ApplyingGuild() { return *GuildManager::Instance(); }

void BuildGuildWantRegisterEntity(engine::SceneObject& root) {
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 160};
  auto* row = root.add_component<GuildWantRegisterEntity>();
  // The row's background takes no taps, so only the profile slot and the two buttons react.
  root.add_component<engine::ui::Image>()->raycast_target = false;
  row->m_playerProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-370, 0}, 120);
  row->m_userNameText = Label(root, "Name", {-120, 35}, {300, 50});
  row->m_serverText = Label(root, "Server", {-120, -35}, {300, 50});
  row->m_totalPowerText = Label(root, "Power", {120, 0}, {200, 50});
  // ButtonWithLabel hands back the new button's label through this pointer, so each SetLocaleKey
  // has to come before the next button is built.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Accept", {300, 35}, &label)
      ->on_click.add(row, &GuildWantRegisterEntity::OnClickAccept);
  label->SetLocaleKey("ui_localize_accept");
  PopupTemplates::ButtonWithLabel(root, "Decline", {300, -35}, &label)
      ->on_click.add(row, &GuildWantRegisterEntity::OnClickDecline);
  label->SetLocaleKey("ui_localize_refuse");
}

void BuildGuildWantRegisterPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<GuildWantRegisterPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_guildMemberCountText =
      PopupTemplates::Label(*frame, "MemberCount", {300, 640}, {300, 60});
  // The list is given the row template's key and one column; the rows are filled later through
  // eventItemUpdate, which BindEvent sets.
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildWantRegisterEntity>(
      *frame, "Requesters", {0, 0}, {940, 1100}, GuildWantRegisterEntity::kTemplate, 1);
  engine::SceneObject* empty = Child(*frame, "NoRequester", {0, 0}, {600, 80});
  PopupTemplates::Label(*empty, "Text", {0, 0}, {600, 80})
      ->SetLocaleKey("ui_localize_guild_signin_empty");
  popup->m_noRequesterObject = empty;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "AllAccept", {220, -620}, &label)
      ->on_click.add(popup, &GuildWantRegisterPopup::OnClickAllAccept);
  label->SetLocaleKey("ui_localize_all_accept");
  PopupTemplates::ButtonWithLabel(*frame, "AllDecline", {-220, -620}, &label)
      ->on_click.add(popup, &GuildWantRegisterPopup::OnClickAllDecline);
  label->SetLocaleKey("ui_localize_all_refuse");
  GuildHomeScreens::CloseButton(*frame, *popup, {440, 660});
}

}  // namespace

// ---- GuildWantRegisterEntity ----

void GuildWantRegisterEntity::InitEntity(Shared<ZKShare::Define::SPlayer> player) {
  // Kept for the click handlers, which read the player id from it. With a null player the texts
  // stay as they were and both buttons do nothing.
  m_sPlayer = std::move(player);
  if (!m_sPlayer) return;
  const ZKShare::Define::SPlayer& p = *m_sPlayer;
  if (LocalizeString* power = m_totalPowerText.get())
    power->SetCustomText(Helper_Currency::ChangeMeasureToNumber(p.cp));
  // The nickname is text chosen by a player, so it is escaped: these labels can render markup, and
  // a name must not be read as tags.
  if (LocalizeString* name = m_userNameText.get())
    name->SetCustomText(RichText::Escape(p.nickname));
  if (LocalizeString* server = m_serverText.get()) {
    server->SetCustomText(engine::format(
        "{0} : {1}", LocalizeManager::Instance()->GetLocalizeStr("ui_localize_server"), p.area));
  }
  if (PlayerProfileSlot* slot = m_playerProfileSlot.get()) {
    // A tap on the picture opens the profile by the id inside the slot's own info, so the handler
    // needs nothing from this row.
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, p),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

void GuildWantRegisterEntity::OnClickAccept() {
  if (!m_sPlayer) return;
  // The id is copied into the reply because the row may have been filled with another applicant by
  // the time the reply runs.
  const int64_t id = m_sPlayer->playerid;
  ApplyingGuild().Send_AcceptGuildMember(id, [id] {
    // The signal is static, so the reply needs neither the row nor the popup to exist still; with
    // the popup closed no popup handler is bound and only the member screen hears of the change.
    GuildWantRegisterPopup::OnChangeRequesters.raise(id);
    GuildManagePopup::OnChangeMemberData.raise();
  });
}

void GuildWantRegisterEntity::OnClickDecline() {
  if (!m_sPlayer) return;
  const int64_t id = m_sPlayer->playerid;
  ApplyingGuild().Send_DeclineGuildRequester(
      id, [id] { GuildWantRegisterPopup::OnChangeRequesters.raise(id); });
}

// ---- GuildWantRegisterPopup ----

void GuildWantRegisterPopup::Register() {
  engine::TemplateRegistry::add(GuildWantRegisterEntity::kTemplate, BuildGuildWantRegisterEntity);
  engine::TemplateRegistry::add("UI/Popup/GuildWantRegisterPopup", BuildGuildWantRegisterPopup);
  GuiManager::RegisterWindow<GuildWantRegisterPopup>();
}

void GuildWantRegisterPopup::InitPopup(PlayerList memberList) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  BindEvent();
  // A null list becomes a new empty one, so m_requesterList is never null afterwards; the other
  // methods dereference it without a check.
  m_requesterList =
      memberList ? std::move(memberList) : MakeSharedList<Shared<ZKShare::Define::SPlayer>>();
  UpdatePopup();
}

void GuildWantRegisterPopup::UpdatePopup() {
  GuildManager& guild = ApplyingGuild();
  if (LocalizeString* count = m_guildMemberCountText.get()) {
    // A guild level without a table row leaves the count text as it was. With 12 members and a
    // GuildMemberCount of 30 it reads "12 / 30".
    if (const TableData::TableData_Guildlevel* row =
            TableManager::Guild::GuildLevel::Find(guild.GetGuildLevel()))
      count->SetCustomText(
          engine::format("{0} / {1}", guild.GetMemberList()->size(), row->GuildMemberCount));
  }
  if (ScrollContent_GuildWantRegisterEntity* list = m_scrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(m_requesterList->size()));
    // Each redraw goes back to the first row, also after a single applicant was accepted or
    // declined.
    list->SelectedItemIndex(0);
  }
  const bool empty = m_requesterList->empty();
  if (engine::SceneObject* none = m_noRequesterObject.get()) none->set_active(empty);
  if (empty) {
    // The flag is cleared before the signal is raised, so a listener that reads it sees the new
    // value.
    guild.IsNewRequester = false;
    GuildManager::OnRefreshReddot.raise();
  }
}

void GuildWantRegisterPopup::BindEvent() {
  // Removing first keeps one subscription when InitPopup runs again on an open popup; a second one
  // would handle each id twice.
  RemoveEvent();
  OnChangeRequesters.add(this, &GuildWantRegisterPopup::HandleChangeRequesters);
  if (ScrollContent_GuildWantRegisterEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<GuildWantRegisterPopup>(this)](
                                int32_t index, GuildWantRegisterEntity* row) {
      if (GuildWantRegisterPopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
}

void GuildWantRegisterPopup::RemoveEvent() {
  OnChangeRequesters.remove(this, &GuildWantRegisterPopup::HandleChangeRequesters);
  if (ScrollContent_GuildWantRegisterEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

void GuildWantRegisterPopup::HandleChangeRequesters(int64_t userId) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Erases the first entry with this id, skipping null entries: from ids 11, 12 and 13, a signal
  // with 12 leaves 11 and 13. An id that is not in the list erases nothing, but the popup is still
  // redrawn.
  auto& list = *m_requesterList;
  auto it = std::find_if(list.begin(), list.end(),
                         [userId](const auto& p) { return p && p->playerid == userId; });
  if (it != list.end()) list.erase(it);
  UpdatePopup();
}

void GuildWantRegisterPopup::HandleScrollContent(int32_t index, GuildWantRegisterEntity* row) {
  // The list can shrink between two draws, so an index past its end is ignored and the row keeps
  // its content.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_requesterList->size()) return;
  row->InitEntity((*m_requesterList)[static_cast<size_t>(index)]);
}

void GuildWantRegisterPopup::OnClickAllAccept() {
  GuildManager& guild = ApplyingGuild();
  // A full guild is refused here with the lock sound alone, and no request is sent.
  if (guild.IsMemberFull()) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  guild.Send_AllAcceptGuildMember([self = engine::Ref<GuildWantRegisterPopup>(this)] {
    if (GuildWantRegisterPopup* p = self.get()) {
      // The shared list is emptied in place and drawn once, instead of raising OnChangeRequesters
      // for each applicant. The member screen is told even when the popup has closed in the
      // meantime.
      p->m_requesterList->clear();
      p->UpdatePopup();
    }
    GuildManagePopup::OnChangeMemberData.raise();
  });
}

// Unlike accepting all, this needs no check for free places, since declining adds no member.
void GuildWantRegisterPopup::OnClickAllDecline() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  ApplyingGuild().Send_AllDeclineGuildRequester([self = engine::Ref<GuildWantRegisterPopup>(this)] {
    if (GuildWantRegisterPopup* p = self.get()) {
      p->m_requesterList->clear();
      p->UpdatePopup();
    }
  });
}

void GuildWantRegisterPopup::OnExit() {
  GuiBase::OnExit();
  // OnChangeRequesters is static and outlives the popup, so the handler must not stay registered
  // after closing.
  RemoveEvent();
}
