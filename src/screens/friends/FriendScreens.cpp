#include "screens/friends/FriendScreens.h"

#include <string>

#include "content/friends/FriendManager.h"
#include "core/Localize.h"
#include "screens/friends/FriendPopup.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Common.h"
#include "tables/rows/SystemTables.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/FormationRows.h"
#include "ui/windows/GuiManager.h"

namespace FriendScreens {

void Install() {
  // The friend popup with its management popup, the other player's profile (which the player
  // icons open) and the top menu's friend button.
  FriendPopup::Register();
  FriendManager::RefreshFriendRedDot = [] { RedDotManager::Refresh(RedDotType::FRIEND); };
  FriendManager::ShowToast = [](const std::string& key, float seconds) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowToastMessage(Localize::TextOrKey(key), seconds);
  };
  FriendManager::ShowMessageBox = [](const std::string& titleKey, const std::string& textKey) {
    if (!GuiManager::IsQuitting())
      GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                                             {titleKey, textKey});
  };
  // The friend dot's inputs: the request flag, the lending flag and today's friendship gifts.
  RedDotSources::FriendNewRequest = [] {
    return FriendManager::Instance()->GetFriendRequestorReddot();
  };
  RedDotSources::FriendNewMercenary = [] {
    return FriendManager::Instance()->GetMercenaryReddot();
  };
  RedDotSources::FriendPointState = [] {
    FriendManager& friends = *FriendManager::Instance();
    const TableData::TableData_Friend* config = TableManager::Friend();
    RedDotSources::FriendPoints points;
    points.recvToday = friends.GetTodayRecvPoint();
    points.recvLimit = config ? config->DailyFshipTake : 0;
    points.giveDone = !config || friends.GetTodaySendPoint() >= config->DailyFshipGive;
    for (const auto& buddy : *friends.GetCurFriendList(FriendSortType::NONE)) {
      if (buddy) points.friends.push_back({buddy->recvstate, buddy->sendstate});
    }
    return points;
  };
  // Ranking rows mark friends.
  GenericRankEntity::IsMyFriendPlayer = [](int64_t playerid) {
    return FriendManager::Instance()->IsMyFriendPlayer(playerid);
  };
}

}  // namespace FriendScreens
