#pragma once
// The player's saved troop presets, as far as the roster reaches them: a hero that leaves the
// roster leaves every preset. The presets themselves and their requests are not built yet, so
// there is nothing to leave.

#include <cstdint>

#include "core/Singleton.h"

class TroopManager : public Singleton::Data::SingletonData<TroopManager> {
 public:
  // Removes the hero from every saved preset (none are held yet).
  void FindTroopDeleteHeroIds(int32_t heroID) { (void)heroID; }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
