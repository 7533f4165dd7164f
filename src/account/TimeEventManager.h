#pragma once
// The daily loop: at each 00:00 server time it refreshes the fast idle allowance, and a second
// later calls the feature managers' day-change work and raises OnDailyChange. It waits real time,
// so neither the time scale nor a pause moves the reset. It runs from its initialization after
// login until the restart releases it.

#include "core/Singleton.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"

class TimeEventManager : public Singleton::Component::SingletonComponent<TimeEventManager> {
 public:
  // Raised after each day change.
  static inline engine::Signal<> OnDailyChange;

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  engine::Sequence CoDailyUpdate();

  engine::SequenceHandle m_dailyCoroutine;
};
