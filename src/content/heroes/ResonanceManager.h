#pragma once
// The resonance state, as far as the hero replies reach it: the shared level a level-up reply
// reports and the five strongest heroes a reset reply names. The resonance slots, their requests
// and the level sharing are not built yet, so both take the values and keep nothing.

#include <cstdint>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

class ResonanceManager : public Singleton::Data::SingletonData<ResonanceManager> {
 public:
  // The shared resonance level; with `updateHighCp` a new highest total power is reported.
  void SetResonanceLevel(int32_t level, bool updateHighCp) {
    (void)level;
    (void)updateHighCp;
  }
  // The five strongest heroes, by hero id and level.
  void SetResonanceMost(const SharedList<Shared<ZKShare::Define::SLvHero>>& top5) { (void)top5; }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
