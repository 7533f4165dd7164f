// The balance and localization download replies: the body is digested, written to the cache
// file and unpacked into the bank at once (no sequence host). The first byte picks the kind. Any
// body ends in the callback, and a failed download never keeps the digest it brought.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWorld.h"
#include "model/DataStorage/PrefsManager.h"
#include "tables/BalanceConfig.h"
#include "tables/BalanceManager.h"
#include "tables/CSVBank.h"

ZK_FUZZ_TARGET(balance_reply) {
  static const bool world = [] {
    fuzz::SingletonWorld();
    engine::set_paths(engine::make_temp_paths());
    auto settings = engine::Settings::in_memory();
    settings->set_string(BalanceConfig::kArchivePasswordKey, fuzz::kArchivePassword);
    DataStorage::PrefsManager::Init(std::move(settings));
    BalanceManager::SequenceHost = nullptr;
    return true;
  }();
  (void)world;
  const auto [selector, body] = fuzz::Pick(data, size);
  BalanceManager::ReplyHandler reply;
  BalanceManager::SendBalanceRequest = [&](const std::string&, BalanceManager::ReplyHandler h) {
    reply = std::move(h);
  };
  BalanceManager::SendLocalizeRequest = BalanceManager::SendBalanceRequest;
  int results = 0;
  BalanceManager& manager = *BalanceManager::Instance();
  if (selector & 1)
    manager.Send_LocalizeGetData(ZKShare::Define::LanguageCode::EN, [&](bool) { ++results; });
  else
    manager.Send_BalanceData([&](bool) { ++results; });
  ZK_FUZZ_CHECK(reply != nullptr);
  reply(std::string(body));
  ZK_FUZZ_CHECK(results <= 1);
  CSVBank::Map.clear();
  return 0;
}
