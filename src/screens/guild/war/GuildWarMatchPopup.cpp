/*
 * Fills the opponent list from a guild search and sends the player on from it, either into a
 * battle or to the ticket purchase. Opening the popup starts one search, whose reply replaces
 * liSearchGuild; the scroll list then asks for its rows by index and each row keeps a copy of its
 * guild for the battle button. A confirmed reset runs the same search with its flag set and swaps
 * the list again. Ticket counts and captain roles are read from the guild manager when needed, and
 * replies reach the popup through a Ref that is checked first.
 */
#include "screens/guild/war/GuildWarMatchPopup.h"

#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/core/type_registry.h"
#include "model/define/ServerEnums.h"
#include "screens/guild/war/GuildWarBuyTicketPopup.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;
using WarConfig = TableManager::Guild::GuildWar::GuildWarConfigType;

namespace {

GuildManager& MatchGuild() { return *GuildManager::Instance(); }

int32_t MatchConfig(WarConfig type) {
  return TableManager::Guild::GuildWar::GetConfigInteger(type);
}

}  // namespace

// ---- GuildWarMatchEntity ----

void GuildWarMatchEntity::InitializeEntity(const D::SGuildWar& data) {
  // The row keeps its own copy because OnClick_Battle runs later and has no index to find the
  // guild in the popup's list.
  guildInfo = data;
  if (GuildEmblemSlot* emblem = m_EmblemSlot.get()) emblem->InitEmblem(data.emblemid, 0, 1);
  if (LocalizeString* label = m_GuildName.get()) label->SetCustomText(data.name);
  if (LocalizeString* label = m_Power.get())
    label->SetCustomText(Helper_Currency::ChangeMeasureToNumber(data.cp));
  if (LocalizeString* label = m_Point.get()) label->SetCustomText(std::to_string(data.warpoint));
  if (AtlasImage* icon = m_BtnIcon.get())
    icon->SetImage(AtlasType::UIICON, "Icon_GuildArenaTicket_Small1");
  if (LocalizeString* label = m_BtnText.get()) label->SetLocaleKey("-1");
  // The two conditions match the two branches of OnClick_Battle. A captain's row is enabled even
  // at 0 tickets, so a purchase needs no refill of the rows, just the new ticket label.
  if (engine::ui::Button* button = m_Button.get())
    button->interactable =
        MatchGuild().guildWarInfomation.ticket > 0 || MatchGuild().IsLocalGuildWarAttackCaptain();
}

// The ticket count and the role are read again here, since the button state dates from the moment
// the row was filled.
void GuildWarMatchEntity::OnClick_Battle() {
  GuildManager& guild = MatchGuild();
  if (guild.guildWarInfomation.ticket > 0) {
    // The guild is copied into the callback because the reply comes later, when the row may
    // already show another guild or be gone. The callback therefore uses nothing of the row.
    const D::SGuildWar enemy = guildInfo;
    guild.Send_ChoiceGuildWar(enemy.guildid, [enemy](
                                                 Shared<ServerProtocol::ResGuildWarChoice> res) {
      GuildManager& own = MatchGuild();
      BattleStageManager* stage = BattleStageManager::Instance();
      stage->GoToBattleSceneForGuildWar(res);
      // The last argument picks the side: true stores the player's guild, read when the reply
      // arrives, and false stores the copied opponent.
      stage->SetGuildWarGuildInfos(own.GetGuildEmblemIndex(), own.GetGuildFrameIndex(),
                                   own.GetGuildLevel(), own.GetGuildName(), true);
      stage->SetGuildWarGuildInfos(enemy.emblemid, enemy.frameid, enemy.level, enemy.name, false);
    });
    return;
  }
  // Reached without a ticket. A member whose last ticket went after the row was filled stops here.
  if (!guild.IsLocalGuildWarAttackCaptain()) return;
  // The row holds no link to its popup, so the callback looks it up once the purchase is done and
  // skips the refresh if it is not found.
  GuildWarMatchPopup::OpenTicketPurchase([] {
    if (auto* popup = GuiManager::Instance()->Find<GuildWarMatchPopup>())
      popup->CallbackBuyTicket();
  });
}

// ---- GuildWarMatchPopup ----

void GuildWarMatchPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

// Any other error code passes without a toast. It is static and touches no popup, so it can serve
// as a callback after the popup is gone.
void GuildWarMatchPopup::SearchFailed(int32_t code, const std::string&) {
  if (code == engine::to_underlying(D::ErrorCode::NO_DEFENSE_DECK))
    GuiManager::Instance()->ShowToastMessage("ui_localize_guild_defence_deck_not_setting", 1.0f);
}

// The popup is usable before the reply: the ticket label shows the values already held and the
// list is emptied, so opponents of an earlier opening do not stay on screen.
void GuildWarMatchPopup::InitializePopup() {
  SetRefreshTicket();
  liSearchGuild = MakeSharedList<Shared<D::SGuildWar>>();
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(0);
  const engine::Ref<GuildWarMatchPopup> self(this);
  MatchGuild().Send_SearchGuildWar(
      false,
      [self](SharedList<Shared<D::SGuildWar>> targets) {
        // The reply can outlive the popup; without this check it would write into a destroyed
        // object.
        GuildWarMatchPopup* popup = self.get();
        if (!popup) return;
        popup->liSearchGuild = std::move(targets);
        popup->InitializeScroll();
        // The label is drawn a second time because the ticket count held by the guild manager may
        // differ once the search has been answered.
        popup->SetRefreshTicket();
      },
      [self](int32_t code, std::string args) {
        // After a failed first search liSearchGuild is still the empty list made above, so
        // InitializeScroll counts 0 and shows the no-match text along with any toast.
        SearchFailed(code, args);
        if (GuildWarMatchPopup* popup = self.get()) popup->InitializeScroll();
      });
}

// Writes the held tickets against the daily free number of the player's role. With 2 tickets held
// and 3 configured for the role the label reads "2 / 3"; the held number is not capped by the
// second.
void GuildWarMatchPopup::SetRefreshTicket() {
  if (AtlasImage* icon = m_TicketIcon.get())
    icon->SetImage(AtlasType::UIICON, "Icon_GuildArenaTicket_Big1");
  GuildManager& guild = MatchGuild();
  // The attack role is tested first, then the defence role; everyone else gets the member value.
  const int32_t free = guild.IsLocalGuildWarAttackCaptain()
                           ? MatchConfig(WarConfig::DailyFreeTicketAttackCaptain)
                       : guild.IsLocalGuildWarDeffendCaptain()
                           ? MatchConfig(WarConfig::DailyFreeTicketDefenceCaptain)
                           : MatchConfig(WarConfig::DailyFreeTicketMember);
  if (LocalizeString* label = m_TicketAmount.get())
    label->SetCustomText(engine::format("{0} / {1}", guild.guildWarInfomation.ticket, free));
}

void GuildWarMatchPopup::InitializeScroll() {
  // A reply without a list counts as 0 opponents, the same as an empty one.
  const auto count = static_cast<int32_t>(liSearchGuild ? liSearchGuild->size() : 0);
  if (auto* list = m_ScrollContent.get()) {
    // The handler is set before TryListUpdate, which needs it to fill the rows.
    list->eventItemUpdate = [this](int32_t index, GuildWarMatchEntity* row) {
      HandlerScrollContent(index, row);
    };
    list->TryListUpdate(count);
  }
  if (engine::SceneObject* none = m_NoMatchUser.get()) none->set_active(count == 0);
}

// Called by the list for a row that needs data. An index outside the current list, or a null entry
// in it, leaves the row as it was.
void GuildWarMatchPopup::HandlerScrollContent(int32_t nIndex, GuildWarMatchEntity* entity) {
  if (!entity || !liSearchGuild || nIndex < 0 ||
      static_cast<size_t>(nIndex) >= liSearchGuild->size())
    return;
  if (const auto& guild = (*liSearchGuild)[static_cast<size_t>(nIndex)])
    entity->InitializeEntity(*guild);
}

// Static, so that both an opponent row and the popup's own button can use it. The limit is checked
// before the ticket popup opens, and `onBought` is dropped unused when the toast is shown instead.
void GuildWarMatchPopup::OpenTicketPurchase(std::function<void()> onBought) {
  if (MatchGuild().guildWarInfomation.buylimit < 1) {
    GuiManager::Instance()->ShowToastMessage("toast_guild_war_not_purchase", 3.0f);
    return;
  }
  if (auto* popup = GuiManager::Instance()->Show<GuildWarBuyTicketPopup>(ELayerType::Front, true))
    popup->InitializePopup(std::move(onBought));
}

// Other roles get an explanation in a message box, so the button answers for them too.
void GuildWarMatchPopup::OnClick_BuyTicket() {
  if (MatchGuild().IsLocalGuildWarAttackCaptain()) {
    const engine::Ref<GuildWarMatchPopup> self(this);
    OpenTicketPurchase([self] {
      if (GuildWarMatchPopup* popup = self.get()) popup->CallbackBuyTicket();
    });
    return;
  }
  GuiManager::Instance()->ShowMessageBox(
      ELayerType::Front, nullptr, false, true,
      {"ui_localize_camp_guildwar", "ui_localize_guild_purchase_ticket_info"});
}

// The configured price is used for the confirmation text; the request itself carries just the flag
// for a new list, not an amount.
void GuildWarMatchPopup::OnClick_Reset() {
  const int32_t price = MatchConfig(WarConfig::GuildArenaReset);
  const engine::Ref<GuildWarMatchPopup> self(this);
  GuiManager::Instance()->ShowImageMessageBox(
      ELayerType::Front, AtlasType::UIICON, "Icon_Star",
      [self](bool yes) {
        if (!yes) return;
        MatchGuild().Send_SearchGuildWar(
            true,
            [self](SharedList<Shared<D::SGuildWar>> targets) {
              GuildWarMatchPopup* popup = self.get();
              if (!popup) return;
              popup->liSearchGuild = std::move(targets);
              popup->InitializeScroll();
            },
            &GuildWarMatchPopup::SearchFailed);
      },
      true, true, {"ui_localize_alarm", "ui_localize_reset_list_desc", std::to_string(price)});
}

// ---- The templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// Builds one row and hands its parts to the entity, whose InitializeEntity fills them later. The
// click is bound to this row instance, which is how OnClick_Battle knows its guild.
void BuildMatchRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 140};
  auto* row = root.add_component<GuildWarMatchEntity>();
  row->m_EmblemSlot = GuildEmblemSlot::Build(root, "Emblem", {-360, 0}, 110);
  row->m_GuildName = Label(root, "Name", {-150, 30}, {300, 50});
  row->m_Power = Label(root, "Power", {-150, -30}, {300, 50});
  row->m_Point = Label(root, "Point", {120, 0}, {160, 50});
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(root, "Battle", {340, 0}, &label);
  button->on_click.add(row, &GuildWarMatchEntity::OnClick_Battle);
  row->m_Button = button;
  row->m_BtnText = label;
  engine::SceneObject* icon = Child(button->object(), "Icon", {-50, 0}, {40, 40});
  icon->add_component<engine::ui::Image>();
  row->m_BtnIcon = icon->add_component<AtlasImage>();
}

void BuildMatchPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarMatchPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1400});
  Label(*frame, "Title", {0, 640}, {700, 80})->SetLocaleKey("ui_localize_guildwar_match");
  engine::SceneObject* icon = Child(*frame, "TicketIcon", {-120, 540}, {60, 60});
  icon->add_component<engine::ui::Image>();
  popup->m_TicketIcon = icon->add_component<AtlasImage>();
  popup->m_TicketAmount = Label(*frame, "TicketAmount", {40, 540}, {240, 60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "BuyTicket", {260, 540}, &label)
      ->on_click.add(popup, &GuildWarMatchPopup::OnClick_BuyTicket);
  // The list creates its rows from the template named kRow, so that name has to stay the one
  // Register adds BuildMatchRow under.
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_GuildWarMatchEntity>(
      *frame, "Guilds", {0, -60}, {880, 1040}, GuildWarMatchPopup::kRow, 1);
  // Placed at the centre of the list area, where InitializeScroll shows it when there are no
  // opponents.
  LocalizeString* none = Label(*frame, "NoMatch", {0, -60}, {700, 80});
  none->SetLocaleKey("ui_localize_guildwar_no_match");
  popup->m_NoMatchUser = &none->object();
  PopupTemplates::ButtonWithLabel(*frame, "Reset", {300, -630}, &label)
      ->on_click.add(popup, &GuildWarMatchPopup::OnClick_Reset);
  label->SetLocaleKey("ui_localize_reset");
  // The cast makes the object's type agree with the GuiBase member pointer; the call is still
  // virtual.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 640}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

}  // namespace

// Adds the row and popup templates under the names they are created by. The ticket popup is
// registered along with them because OpenTicketPurchase shows it.
void GuildWarMatchPopup::Register() {
  engine::TemplateRegistry::add(kRow, BuildMatchRow);
  engine::TemplateRegistry::add("UI/Popup/GuildWarMatchPopup", BuildMatchPopup);
  GuiManager::RegisterWindow<GuildWarMatchPopup>().method("InitializePopup",
                                                          &GuildWarMatchPopup::InitializePopup);
  GuildWarBuyTicketPopup::Register();
}
