/*
 * Requests a player's account details and, when the reply arrives, shows the profile popup and
 * fills it. Every public handler goes through Open; they differ in the place they pass along
 * (campaign, faction and floor, or arena) and in the guild flag. The popup is shown only once a
 * reply is in hand, so an empty reply opens nothing.
 */
#include "ui/helpers/Helper_Account.h"

#include <utility>

#include "account/AccountManager.h"
#include "model/define/ServerEnums.h"
#include "ui/windows/GuiManager.h"

namespace {

using ServerProtocol::ResAccountDetail;
using ZKShare::Define::ArenaSubType;

void Open(int64_t playerid, std::string campaign, int32_t faction, int32_t floor,
          ArenaSubType arena, bool guild) {
  // May run after Open has returned, so it captures guild by value and nothing else.
  auto onReply = [guild](Shared<ResAccountDetail> res) {
    if (!res) return;
    GuiBase* gui = GuiManager::Instance()->ShowByKey(
        Helper_Account::kProfilePopup, GuiManager::ELayerType::Front, true, std::nullopt);
    // Gives null both when ShowByKey returned no window and when the window does not implement the
    // interface; the reply is then dropped.
    auto* popup = dynamic_cast<IOtherProfileInfomationPopup*>(gui);
    if (!popup) return;
    if (guild) {
      popup->InitializeWindowGuild(std::move(res));
    } else {
      popup->InitializeWindow(std::move(res));
    }
  };
  const int32_t arenaKind = static_cast<int32_t>(arena);
  if (Helper_Account::SendDetail) {
    Helper_Account::SendDetail(std::move(onReply), playerid, std::move(campaign), faction, floor,
                               arenaKind);
  } else {
    AccountManager::Instance()->Send_AccountDetail(std::move(onReply), playerid,
                                                   std::move(campaign), faction, floor, arenaKind);
  }
}

}  // namespace

void Helper_Account::HandlerOpenProfile(int64_t playerid) {
  Open(playerid, "", 0, 0, ArenaSubType::NONE, false);
}
void Helper_Account::HandlerOpenProfile(int64_t playerid, std::string campaign) {
  Open(playerid, std::move(campaign), 0, 0, ArenaSubType::NONE, false);
}
void Helper_Account::HandlerOpenProfile(int64_t playerid, int32_t faction, int32_t floor) {
  if (floor <= 0) return;
  Open(playerid, "", faction, floor, ArenaSubType::NONE, false);
}
void Helper_Account::HandlerOpenProfile_Arena(int64_t playerid) {
  Open(playerid, "", 0, 0, ArenaSubType::GENERAL, false);
}
void Helper_Account::HandlerOpenProfile_WorldArena(int64_t playerid) {
  Open(playerid, "", 0, 0, ArenaSubType::WORLD, false);
}
void Helper_Account::HandlerOpenProfile_Guild(int64_t playerid) {
  Open(playerid, "", 0, 0, ArenaSubType::NONE, true);
}
