/*
 * Turns a login request into one account call to the game server and the reply into a success or
 * failure event, and stores the provider by name for the next run to read back.
 */
#include "boot/startup/GuestLoginPublisher.h"

#include <memory>

#include "account/AccountManager.h"
#include "engine/base/log.h"
#include "model/DataStorage/Option_Game.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "net/protocol/AccountRecords.h"

StartupLoginType GuestLoginPublisher::GetCurrentLoginType() const {
  const std::string stored = DataStorage::Option_Game::LoadLoginPlatform();
  // A stored name that matches none of these ends as Guest, so None is returned only when its own
  // name was stored.
  for (StartupLoginType t : {StartupLoginType::None, StartupLoginType::Guest,
                             StartupLoginType::Google, StartupLoginType::Facebook,
                             StartupLoginType::Apple}) {
    if (stored == engine::enum_name(t)) return t;
  }
  return StartupLoginType::Guest;
}

void GuestLoginPublisher::RequestLogin(StartupLoginType type, bool, bool bCallLoginProtocol, bool) {
  // Success is raised before this call returns, with no account state filled and no provider
  // stored.
  if (!bCallLoginProtocol) {
    OnLoginSuccess.raise();
    return;
  }
  ServerProtocol::ReqAccountLogin request(GameServer::UserIP, GameServer::GuestID().reveal(), "",
                                          "", 0);
  NetworkManager::Instance()->Send_AccountLogin(
      true, request,
      [this, type](Shared<ServerProtocol::ResAccountLogin> reply) {
        // The kind is tested first because the static cast below checks nothing itself.
        if (!reply || reply->kind != ServerProtocol::ResAccountLoginKind::ResAccountLogin_Normal) {
          OnLoginFail.raise();
          return;
        }
        AccountManager::Instance()->SetUserDataInfo(
            *std::static_pointer_cast<ServerProtocol::ResAccountLogin_Normal>(reply));
        // Stored before the raise, as the logo scene's success handler reads the login type back.
        DataStorage::Option_Game::SaveLoginPlatform(type);
        OnLoginSuccess.raise();
      },
      [this](int32_t) { OnLoginFail.raise(); });
}
