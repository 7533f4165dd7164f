/*
 * Implements the parts of GameServer that need the stored options, the configuration table or a
 * loaded asset.
 */
#include "net/GameServer.h"

#include <optional>
#include <vector>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/assets/asset.h"
#include "model/DataStorage/Option_Game.h"
#include "tables/registry/Config.h"

void GameServer::SaveUserRegionServer(ServerRegion region) {
  // The address goes to the current server mode's own variable, so outside the live mode the
  // stored region changes but the live address does not.
  const std::string url = GetRegionServerURL(region);
  DataStorage::Option_Game::SaveUserRegionServer(region);
  curBaseAddress(url.empty() ? initialLiveAddress : url);
}

std::string GameServer::LoadUserRegionServer() {
  return GetRegionServerURL(DataStorage::Option_Game::LoadUserRegionName());
}

engine::Secret GameServer::GuestID() { return DataStorage::Option_Game::LoadUserGuestID(); }

void GameServer::GuestID(const engine::Secret& id) {
  DataStorage::Option_Game::SaveUserGuestID(id);
}

std::string GameServer::BattleVersion() {
  std::string version(kCodeVersion);
  if (std::optional<std::string> table = TableManager::Config::Find("VerifyBalanceTableVersion")) {
    version += *table;
  }
  engine::Ref<engine::TextAsset> asset = ResourceManager::Instance()->LoadAsset<engine::TextAsset>(
      AssetBundleType::ScriptableData, "VerifyAssetBundleVersion", {"txt"});
  // No separator goes between the parts: a table value "12" and an asset text "34" give
  // "100571234".
  if (const engine::TextAsset* text = asset.get()) version += text->text();
  return version;
}
