#pragma once
// The guild war's opponent list, opened by the war screen's fight button: the opponent guilds of
// a search with their emblem, name, power and war points, the tickets held against the day's free
// tickets of the player's war role, a paid new list, the ticket purchase (attack captain only)
// and the battle against one guild.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/shared.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// An opponent row: its battle button costs a ticket.
class GuildWarMatchEntity : public engine::Component {
 public:
  engine::Ref<GuildEmblemSlot> m_EmblemSlot;
  engine::Ref<LocalizeString> m_GuildName, m_Power, m_Point, m_BtnText;
  engine::Ref<AtlasImage> m_BtnIcon;
  engine::Ref<engine::ui::Button> m_Button;
  ZKShare::Define::SGuildWar guildInfo;

  // The button is interactable with a ticket held or for the attack captain.
  void InitializeEntity(const ZKShare::Define::SGuildWar& data);
  // With a ticket: the choice of this guild and its battle; without, the attack captain is sent
  // to the ticket purchase.
  void OnClick_Battle();
};
class ScrollContent_GuildWarMatchEntity : public ScrollContent<GuildWarMatchEntity> {};

class GuildWarMatchPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/GuildWarMatchEntity";
  engine::Ref<AtlasImage> m_TicketIcon;
  engine::Ref<LocalizeString> m_TicketAmount;
  engine::Ref<ScrollContent_GuildWarMatchEntity> m_ScrollContent;
  engine::Ref<engine::SceneObject> m_NoMatchUser;
  SharedList<Shared<ZKShare::Define::SGuildWar>> liSearchGuild =
      MakeSharedList<Shared<ZKShare::Define::SGuildWar>>();

  // The ticket label, an empty list, then the free search and its opponents.
  void InitializePopup();
  void OnClick_BuyTicket();
  // A new list for GuildArenaReset stars, after the buy confirmation.
  void OnClick_Reset();
  void CallbackBuyTicket() { SetRefreshTicket(); }
  void HandlerScrollContent(int32_t nIndex, GuildWarMatchEntity* entity);
  void SetRefreshTicket();

  // The attack captain's ticket purchase: a toast when none is left to buy, else the ticket
  // popup whose purchase runs `onBought`.
  static void OpenTicketPurchase(std::function<void()> onBought);

  static void Register();

 protected:
  void OnEnter() override;

 private:
  void InitializeScroll();
  // The search failure of a guild without a defence line-up: its toast.
  static void SearchFailed(int32_t code, const std::string& args);
};
