#pragma once
// The run mini game's state that the hero picker reads: the chosen runner, the last runner's
// type, whether the game's state arrived, and each resting hero type's rest time. Renewing the
// timers takes off the server time elapsed since the last renewal and hands the rest list to the
// listening picker. It also keeps the last ranking reply, which the ranking board lists.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "net/protocol/RunGameRecords.h"

class RunGameManager : public Singleton::Data::SingletonData<RunGameManager> {
 public:
  struct RunHeroSpanTime {
    int32_t tableID = 0;
    double remainCooltime = 0;  // seconds
  };

  // Raised by RenewTimers with the rest list.
  static inline engine::Signal<const std::vector<RunHeroSpanTime>&> OnRenewTimers;

  int32_t m_nUnitID = 0;  // the unit id of the chosen runner
  bool Initialized = false;
  int32_t PrevSelectHeroTableID = 0;
  std::vector<RunHeroSpanTime> liRunHeroSpanTime;
  // The last ranking reply; none before the first.
  Shared<ServerProtocol::ResRunGameRanking> m_rankData;

  // Replaces the rest list, counting from the server time now.
  void SetRestTimes(std::vector<RunHeroSpanTime> rests);
  void RenewTimers();
  // RunGame/Ranking: the reply kept as the ranking, then the callback with it.
  void Send_Ranking(std::function<void(Shared<ServerProtocol::ResRunGameRanking>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnRenewTimers.clear(); }

 private:
  std::optional<engine::DateTime> m_lastRenew;
};
