#include "content/arena/ArenaManager.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "account/StatusEnvironment.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "engine/base/numeric.h"
#include "net/protocol/TroopRecords.h"
#include "net/protocol/WorldArenaRecords.h"
#include "tables/registry/Arena.h"

float ArenaManager::GetTrainingStat(StatType statType, int32_t level) {
  const int32_t position = TableManager::WorldArena::GetTrainingIndex(statType);
  const TableData::TableData_Trainingroom* row = TableManager::WorldArena::GetTraining(statType);
  if (position < 0 || !row) return 0.0f;
  const auto stepCount = static_cast<int32_t>(TableManager::WorldArena::TrainingAll().size());
  return TableData::TrainingStepBonus(*row, position, level, stepCount);
}

int64_t ArenaManager::DeckPower(const std::vector<int32_t>& deck) {
  const HeroManager& heroes = *HeroManager::Instance();
  const ZKShare::Define::SStatBonus& bonus = AccountManager::Instance()->StatBonus();
  int64_t total = 0;
  for (const int32_t id : deck) {
    if (id == 0) continue;
    if (auto hero = heroes.FindHerobyHeroID(id)) {
      total = engine::wrap_add(total, StatusEnvironment::Value(StatusEnvironment::TotalPowerHero,
                                                               int64_t{0}, hero, bonus, 0));
    }
  }
  return total;
}

void ArenaManager::RemoveHero(int32_t heroID) {
  auto remove = [heroID](std::vector<int32_t>& deck, int64_t& power) {
    if (std::find(deck.begin(), deck.end(), heroID) == deck.end()) return;
    std::replace(deck.begin(), deck.end(), heroID, 0);
    const bool empty = std::all_of(deck.begin(), deck.end(), [](int32_t id) { return id == 0; });
    const auto& roster = HeroManager::Instance()->GetHeroList();
    if (empty && !deck.empty() && roster && !roster->empty() && roster->front()) {
      deck[0] = roster->front()->heroid;
    }
    power = DeckPower(deck);
  };
  remove(m_liArenaDeck, nArenaDeckPower);
  remove(m_liWorldArenaDeck, nWorldArenaDeckPower);
}

void ArenaManager::UpdateArenaDeckPower(int32_t heroID) {
  auto holds = [heroID](const std::vector<int32_t>& deck) {
    return std::find(deck.begin(), deck.end(), heroID) != deck.end();
  };
  if (holds(m_liArenaDeck)) nArenaDeckPower = DeckPower(m_liArenaDeck);
  if (holds(m_liWorldArenaDeck)) nWorldArenaDeckPower = DeckPower(m_liWorldArenaDeck);
}

void ArenaManager::RefreshArenaDeckPower(bool updateCp) {
  nArenaDeckPower = DeckPower(m_liArenaDeck);
  nWorldArenaDeckPower = DeckPower(m_liWorldArenaDeck);
  if (updateCp) {
    AccountManager::Instance()->Send_AccountUpdateCP(nullptr, -1, nArenaDeckPower,
                                                     nWorldArenaDeckPower);
  }
}

void ArenaManager::Send_ReplayArena(
    const ZKShare::Define::SArenaHistory& history,
    std::function<void(Shared<ServerProtocol::ResArenaReplay>)> callback) {
  using namespace ContentRequests;
  Net().Send_ReplayArena(
      true, ServerProtocol::ReqArenaReplay(Account().UserToken(), history.replayid),
      [callback = std::move(callback)](Shared<ServerProtocol::ResArenaReplay> res) {
        Call(callback, res);
      });
}

void ArenaManager::Send_UpdateDeckArena(std::function<void()> callback,
                                        const std::string& heroIDs) {
  using namespace ContentRequests;
  Net().Send_UpdateDeckArena(
      true, ServerProtocol::ReqArenaUpdateDeck(Account().UserToken(), heroIDs),
      [this, heroIDs, callback = std::move(callback)](Shared<ServerProtocol::ResArenaUpdateDeck>) {
        m_liArenaDeck = ServerProtocol::ReadTroopHeroIds(heroIDs);
        nArenaDeckPower = DeckPower(m_liArenaDeck);
        Call(callback);
      });
}

void ArenaManager::Send_UpdateDeckWorldArena(std::function<void()> callback,
                                             const std::string& heroIDs) {
  using namespace ContentRequests;
  const std::vector<int32_t> blinds =
      m_liTmpWorldArenaBlind.empty() ? GetWorldArenaBlind() : m_liTmpWorldArenaBlind;
  Net().Send_UpdateDeckWorldArena(
      true,
      ServerProtocol::ReqWorldArenaUpdateDeck(Account().UserToken(), heroIDs,
                                              ServerProtocol::BuildWorldArenaBlinds(blinds)),
      [this, heroIDs, blinds,
       callback = std::move(callback)](Shared<ServerProtocol::ResWorldArenaUpdateDeck>) {
        m_liWorldArenaDeck = ServerProtocol::ReadTroopHeroIds(heroIDs);
        m_liWorldArenaBlind = blinds;
        nWorldArenaDeckPower = DeckPower(m_liWorldArenaDeck);
        Call(callback);
      });
}

bool ArenaManager::IsPossiableBlindSystem() const {
  return nWorldArenaTier >= TableManager::WorldArena::GetConfigInt(
                                TableManager::WorldArena::WorldArenaConfigKey::WorldArenaUnitHideTier);
}
