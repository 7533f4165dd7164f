#include "screens/guild/GuildScreens.h"

#include <functional>
#include <utility>

#include "content/guild/GuildManager.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/guild/home/GuildScreenUi.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"

namespace GuildScreens {

void Install() {
  // The guild boss screen with its records, unlock and sweep popups; the return from a boss
  // battle opens it on the page shown last.
  GuildGeneralBossPopup::Register();
  // The guild war screen with its opponent list, ticket purchase, season result and records.
  GuildWarPopup::Register();
  // The guild's home and membership windows, which the guild manager reaches through its UI.
  GuildScreenUi::Install();
  // The camp's guild building and the guild-war side button ask the guild manager.
  CampMainWindow::IsHaveGuild = [] { return GuildManager::Instance()->IsHaveGuild(); };
  CampMainWindow::SendGuildRecommend = [](std::function<void(bool)> joined) {
    GuildManager::Instance()->Send_GuildRecommend(std::move(joined));
  };
  LobbySources::GuildEnter = [](std::function<void()> entered) {
    GuildManager::Instance()->Send_GuildEnter(std::move(entered));
  };
  LobbySources::GuildWarOpen = [] { return GuildManager::Instance()->IsPossiableGuildWar(); };
}

}  // namespace GuildScreens
