#pragma once
// The housing's effects as the contents read them: the value of each active content effect of
// the furniture. The housing screens and requests build on it.

#include <cstdint>
#include <map>

#include "core/Singleton.h"
#include "model/define/ServerEnums.h"

class HousingManager : public Singleton::Data::SingletonData<HousingManager> {
 public:
  using ContentEffectType = ZKShare::Define::ContentEffectType;

  // The active effects' values, already capped at each effect's maximum.
  std::map<ContentEffectType, float> m_dicEffectValue;

  // The effect's value truncated to an integer; 0 when no such effect is active.
  int32_t GetEffect_Value(ContentEffectType type) const {
    auto it = m_dicEffectValue.find(type);
    return it != m_dicEffectValue.end() ? static_cast<int32_t>(it->second) : 0;
  }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
