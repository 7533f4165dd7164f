#pragma once
// The ranked PvE's state as battles read it: the difficulty and challenge being played and the
// begin request. The ranking screens, seasons and the finish request build on it.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "net/protocol/PveRankingRecords.h"

class PveRankingManager : public Singleton::Data::SingletonData<PveRankingManager> {
 public:
  int32_t m_nCurrentDifficulty = 0;
  int32_t m_nCurrentChallenge = 0;
  // The free challenges left today and the best score of the current challenge.
  int32_t m_nFreeChallengeCount = 0;
  int32_t m_nBestScore = 0;

  // Tries left: the ticket items owned (configuration "PveRank.TicketID") plus the free
  // challenges left.
  int32_t GetLeftTryCount() const;

  // PveRanking/Begin with the manager's difficulty and challenge and the troop's hero-id text;
  // the callback gets the whole reply.
  void Send_Begin(std::string heroids,
                  std::function<void(Shared<ServerProtocol::ResPveRankingBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
