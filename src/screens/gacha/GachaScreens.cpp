#include "screens/gacha/GachaScreens.h"

#include "content/gacha/AtticManager.h"
#include "content/gacha/GachaManager.h"
#include "screens/gacha/AtticPopup.h"
#include "screens/gacha/FurnitureGachaPopup.h"
#include "screens/gacha/GachaDismissSelectPopup.h"
#include "screens/gacha/GachaElementPopups.h"
#include "screens/gacha/GachaPercentPopup.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/gacha/GachaShopPopup.h"
#include "screens/gacha/WishListPopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "ui/service/RedDotManager.h"

namespace GachaScreens {

void Install() {
  // The camp's tavern opens the summon shop; the red dots ask whether a 10-draw can be paid.
  GachaDismissSelectPopup::Register();
  WishListPopup::Register();
  GachaResultPopup::Register();
  GachaSelectPopup::Register();
  GachaPercentPopup::Register();
  GachaShopPopup::Register();
  // The attic lucky box and the furniture summon rooms, opened from the summon shop's tabs.
  AtticPopup::Register();
  FurnitureGachaPopup::Register();
  LobbySources::OpenGachaShop = [] { GachaManager::Instance()->OpenGachaShop(false); };
  RedDotSources::GachaPriceCount = [](int32_t count) {
    return GachaManager::IsPossiblePriceCount(count);
  };
  RedDotSources::AtticPriceCount = [](int32_t count) {
    return AtticManager::IsPossiblePriceCount(count);
  };
  AtticManager::RefreshGachaRedDot = [] { RedDotManager::Refresh(RedDotType::GACHA); };
}

}  // namespace GachaScreens
