#pragma once
// One row of the arena opponent list: the opponent's icon, nickname, power and arena points, and
// a battle button that shows the ticket it spends ("ui_localize_free" while a free entry is
// left). The battle waits for the break times, then sends the choice when a ticket or a free entry
// exists, else opens the ticket purchase; the choice's reply starts the fight.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/items/ItemAmountBuyPopup.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

namespace TableData {
struct TableData_Item;
}

namespace ArenaScreens {

// The ticket item of an arena kind: the general arena's ArenaEntryItem, the world arena's first
// reward of WorldArenaEntryItem; 0 for none.
int32_t GetArenaNeedItemID(ZKShare::Define::ArenaSubType type);
const TableData::TableData_Item* TicketItem(ZKShare::Define::ArenaSubType type);
// The amount purchase of the kind's ticket in STAR at its BuyPriceDiamond each (the
// ArenaMatchPopup::OpenItemAmountBuy hook).
void OpenTicketPurchase(ZKShare::Define::ArenaSubType type);
// An arena row's opponent icon: WORLD hides the level and shows the player's own world-arena tier
// and opens the world-arena profile; other kinds a generic icon opening the arena profile.
void InitOpponentSlot(PlayerProfileSlot* slot, ZKShare::Define::ArenaSubType type,
                      const ArenaTargetUser& user);
// An arena row's entry button: the ticket's small icon and the ticket key while no free entry is
// left, else only "ui_localize_free".
void SetEntryButton(AtlasImage* icon, LocalizeString* text, ZKShare::Define::ArenaSubType type,
                    const char* ticketKey);
// Whether a ticket is owned or a free entry is left.
bool HasEntry(ZKShare::Define::ArenaSubType type);
// The purchase popup's event of a bought amount, which the opponent list takes while shown.
inline engine::Signal<int32_t>& OnBuyItemEvent = ItemAmountBuyPopup::OnBuyItemEvent;

}  // namespace ArenaScreens

class GeneralArenaMatchEntity : public engine::Component {
 public:
  // The label key of the button while no free entry is left: no text has it, so the label shows
  // the key itself.
  static constexpr const char* kTicketKey = " -1";
  static constexpr const char* kFreeKey = "ui_localize_free";

  engine::Ref<PlayerProfileSlot> m_PlayerSlot;
  engine::Ref<AtlasImage> m_BtnIcon;
  engine::Ref<LocalizeString> m_Nickname, m_Power, m_Score, m_ButtonText;
  Shared<ZKShare::Define::SArenaTarget> targetInfo;
  ZKShare::Define::ArenaSubType eArenaCategoryType = ZKShare::Define::ArenaSubType::GENERAL;
  int32_t index = 0;

  void InitializeEntity(ZKShare::Define::ArenaSubType eType,
                        Shared<ZKShare::Define::SArenaTarget> target, int32_t _index);
  void SetView();
  void OnClick_Battle();
  void CallbackBattle();
  void HandlerBuyArenaTicket(int32_t nAmount);
};

class ScrollContent_GeneralArenaMatchEntity : public ScrollContent<GeneralArenaMatchEntity> {};
