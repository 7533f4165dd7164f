/*
 * Fills one row of the opponent list and runs its battle button, using free helpers that pick the
 * ticket, the opponent icon and the button's look by arena kind. InitializeEntity stores the
 * target and draws it at once. A press has to pass the time check and then the entry check before
 * a choice is sent, and the fight starts from the reply, using the target the row holds at that
 * moment. Tickets and free entries are asked from their managers on each use, so a drawn button
 * changes only when SetView runs again.
 */
#include "screens/arena/GeneralArenaMatchEntity.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/items/ItemManager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace ArenaScreens {

int32_t GetArenaNeedItemID(D::ArenaSubType type) {
  if (type == D::ArenaSubType::GENERAL) {
    const TableData::TableData_Arena* arena = TableManager::Arena();
    return arena ? arena->ArenaEntryItem : 0;
  }
  if (type == D::ArenaSubType::WORLD) {
    // Each step can fail: no config value, an empty reward list, or a first reward that is not an
    // item. All of these fall through to 0, as does any other arena kind.
    const auto rewards = TableManager::WorldArena::GetConfigRewards(
        TableManager::WorldArena::WorldArenaConfigKey::WorldArenaEntryItem);
    if (rewards && !rewards->empty() && rewards->front().Item.tItem)
      return rewards->front().Item.tItem->Index;
  }
  return 0;
}

const TableData::TableData_Item* TicketItem(D::ArenaSubType type) {
  return TableManager::Item::Find(GetArenaNeedItemID(type));
}

void OpenTicketPurchase(D::ArenaSubType type) {
  const TableData::TableData_Item* item = TicketItem(type);
  // When no item is found, the price is 0 and the hook still gets the null item, so an
  // implementation of the hook has to accept one.
  const int32_t price = item ? item->BuyPriceDiamond : 0;
  if (ArenaMatchPopup::OpenItemAmountBuy) {
    ArenaMatchPopup::OpenItemAmountBuy(item, D::Currency::STAR, price);
  } else {
    engine::log::info(
        engine::format("arena ticket purchase of item {0} at {1}", item ? item->Index : 0, price));
  }
}

void InitOpponentSlot(PlayerProfileSlot* slot, D::ArenaSubType type, const ArenaTargetUser& user) {
  if (!slot) return;
  // The id is copied out because the click handler runs long after this call, when the user passed
  // in, a temporary in SetView, no longer exists.
  const int64_t playerid = user.playerid;
  if (type == D::ArenaSubType::WORLD) {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::HIDELEVELSHOWTIER, user,
                          ArenaManager::Instance()->GetWorldArenaTier()),
        [playerid](const PlayerProfileInfo&) {
          Helper_Account::HandlerOpenProfile_WorldArena(playerid);
        },
        false);
  } else {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, user),
        [playerid](const PlayerProfileInfo&) {
          Helper_Account::HandlerOpenProfile_Arena(playerid);
        },
        false);
  }
}

void SetEntryButton(AtlasImage* icon, LocalizeString* text, D::ArenaSubType type,
                    const char* ticketKey) {
  // The free count is asked without the arena kind; the kind only decides which ticket icon is
  // set.
  const bool noFreeEntry = ArenaManager::Instance()->GetFreeTicket() < 1;
  if (icon) {
    const TableData::TableData_Item* item = TicketItem(type);
    icon->SetAtlas(AtlasType::UIICON, item ? item->UISmallIcon : std::string());
    icon->SetActive(noFreeEntry);
  }
  if (text) text->SetLocaleKey(noFreeEntry ? ticketKey : GeneralArenaMatchEntity::kFreeKey);
}

bool HasEntry(D::ArenaSubType type) {
  // Either source is enough: no ticket and one free entry passes, and so does one ticket with no
  // free entry.
  return ItemManager::Instance()->GetItemAmount(GetArenaNeedItemID(type)) >= 1 ||
         ArenaManager::Instance()->GetFreeTicket() > 0;
}

}  // namespace ArenaScreens

void GeneralArenaMatchEntity::InitializeEntity(D::ArenaSubType eType,
                                               Shared<D::SArenaTarget> target, int32_t _index) {
  eArenaCategoryType = eType;
  targetInfo = std::move(target);
  index = _index;
  SetView();
}

void GeneralArenaMatchEntity::SetView() {
  // Without a target the row keeps its earlier look, and both battle methods return early as well.
  if (!targetInfo) return;
  ArenaScreens::InitOpponentSlot(m_PlayerSlot.get(), eArenaCategoryType,
                                 ArenaTargetUser(*targetInfo));
  // A nickname is text chosen by a player, so it is escaped to keep it from being read as label
  // markup.
  if (LocalizeString* l = m_Nickname.get())
    l->SetCustomText(RichText::Escape(targetInfo->nickname));
  if (LocalizeString* l = m_Power.get())
    l->SetCustomText(Helper_Currency::ChangeMeasureToNumber(targetInfo->cp));
  if (LocalizeString* l = m_Score.get()) l->SetCustomText(std::to_string(targetInfo->arenapoint));
  ArenaScreens::SetEntryButton(m_BtnIcon.get(), m_ButtonText.get(), eArenaCategoryType, kTicketKey);
}

void GeneralArenaMatchEntity::OnClick_Battle() {
  if (!targetInfo) return;
  ArenaManager& arena = *ArenaManager::Instance();
  const bool world = eArenaCategoryType == D::ArenaSubType::WORLD;
  // The world arena goes on only if both calls answer true, while the general arena needs a single
  // one. Otherwise the toast is shown and nothing is sent.
  if (world ? !(ArenaManager::IsWorldArenaCalculateTIme(false) &&
                ArenaManager::IsWorldArenaCalculateTIme(true))
            : !ArenaManager::GetReadyArena(true)) {
    GuiManager::Instance()->ShowToastMessage(
        world ? "Toast_WorldArena_Not_Use_Time" : "Toast_Arena_Not_Use_Time", 1.0f,
        std::vector<std::string>{});
    return;
  }
  // This comes after the time check, so the purchase is not offered while the arena is closed.
  // Opening it ends the press; the player has to press again after buying.
  if (!ArenaScreens::HasEntry(eArenaCategoryType)) {
    ArenaScreens::OpenTicketPurchase(eArenaCategoryType);
    return;
  }
  // The reply may arrive after the row is destroyed, so the callback holds a Ref instead of the
  // bare pointer and does nothing when the row is gone.
  auto battle = [self = engine::Ref<GeneralArenaMatchEntity>(this)] {
    if (GeneralArenaMatchEntity* row = self.get()) row->CallbackBattle();
  };
  // The world arena names its opponent by player id, the general arena by the index given to
  // InitializeEntity, so that index has to match the opponent's place in the manager's list.
  if (world) {
    arena.Send_ChoiceWorldArena(battle, targetInfo->playerid);
  } else {
    arena.Send_ChoiceArena(battle, index);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

void GeneralArenaMatchEntity::CallbackBattle() {
  if (!targetInfo) return;
  // The opponent's heroes are read here, in the reply, and not at the press.
  BattleStageManager::Instance()->GoToBattleSceneForArena(
      eArenaCategoryType, ArenaTargetUser(*targetInfo),
      ArenaManager::Instance()->GetTargetPlayerHero());
}

void GeneralArenaMatchEntity::HandlerBuyArenaTicket(int32_t nAmount) {
  // No callback is passed, so this call by itself does not redraw the row.
  ArenaManager::Instance()->Send_TicketArena(nullptr, nAmount);
}
