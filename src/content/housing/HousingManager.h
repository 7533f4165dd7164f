#pragma once
// The housing's effects as the contents read them: the value of each active content effect of
// the furniture; the player's furniture with the dismantling of stored pieces. The housing
// screens and its other requests build on it.

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/ContentRecords.h"
#include "model/define/ServerEnums.h"

class HousingManager : public Singleton::Data::SingletonData<HousingManager> {
 public:
  using ContentEffectType = ZKShare::Define::ContentEffectType;

  // The active effects' values, already capped at each effect's maximum.
  std::map<ContentEffectType, float> m_dicEffectValue;
  // The player's own furniture (placed and stored).
  SharedList<Shared<ZKShare::Define::SHousingObj>> m_liHousingObj;

  // The effect's value truncated to an integer; 0 when no such effect is active.
  int32_t GetEffect_Value(ContentEffectType type) const {
    auto it = m_dicEffectValue.find(type);
    return it != m_dicEffectValue.end() ? static_cast<int32_t>(it->second) : 0;
  }

  // The furniture of the housing shown: the player's own (an empty list when none).
  const std::vector<Shared<ZKShare::Define::SHousingObj>>& GetHousingObjectList() const;
  // Whether a housing dismiss row has exactly this furniture grade text.
  static bool IsDismissTarget(std::string_view furnitureGrade);
  // HousingObj/Dismiss of the objects: on success they leave the furniture list, the reply's
  // wallet and items are applied and the callback runs.
  void Send_HousingDismiss(const std::vector<int32_t>& housingObjIds,
                           std::function<void()> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
