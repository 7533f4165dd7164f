#pragma once
// The shop's state as battles reach it: the defeat counts that the instant-package offers are
// triggered by. The offers, the shop's lists and requests build on it.

#include <cstdint>

#include "core/Singleton.h"

class CashShopManager : public Singleton::Data::SingletonData<CashShopManager> {
 public:
  // Campaign (and ranked PvE) and tower defeats since the start.
  int32_t m_nLoseCampainCount = 0;
  int32_t m_nLoseTowerCount = 0;

  void AddLoseCampainCount() { ++m_nLoseCampainCount; }
  void AddLoseTowerCount() { ++m_nLoseTowerCount; }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
