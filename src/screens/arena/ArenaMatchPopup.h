#pragma once
// The arena opponent list: the searched opponents (GeneralArenaMatchEntity rows), the owned
// tickets with a button to buy more, a new search, and the notice of the day's rewarded wins.
// Only the general arena searches; the world kind keeps its title and ticket.

#include <cstdint>
#include <functional>

#include "engine/core/hook.h"
#include "model/define/ServerEnums.h"
#include "screens/arena/ArenaLimitNotice.h"
#include "screens/arena/GeneralArenaMatchEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace TableData {
struct TableData_Item;
}

class ArenaMatchPopup : public PopupBase {
 public:
  // The amount purchase popup of an item in a currency at a price each; whoever owns it installs
  // the opening and reports a purchase to HandlerBuyArenaTicket (its purchase event). Until then
  // the purchase is logged.
  static inline engine::Hook<void(const TableData::TableData_Item*, ZKShare::Define::Currency,
                                  int32_t price)>
      OpenItemAmountBuy{"ArenaMatchPopup::OpenItemAmountBuy"};

  engine::Ref<ScrollContent_GeneralArenaMatchEntity> m_ScrollContent;
  engine::Ref<AtlasImage> m_TicketIcon;
  engine::Ref<LocalizeString> m_ItemAmount;
  engine::Ref<engine::SceneObject> m_NoChallanger;
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<ArenaLimitNotice> m_arenaLimitNotice;
  ZKShare::Define::ArenaSubType eArenaCategoryType = ZKShare::Define::ArenaSubType::GENERAL;

  void InitializePopup(ZKShare::Define::ArenaSubType type);
  // The search's callback.
  void Initialize();
  void SetTitle();
  void SetItemAmount();
  void HandlerScrollContent(int32_t index, GeneralArenaMatchEntity* row);
  void OnClick_ArenaReset();
  void OnClick_BuyItem();
  void HandlerBuyArenaTicket(int32_t nAmount);
  void CallbackBuyArenaTicket();
  void OnExit() override;

  // Registers the window class, its template and its row's template.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
};
