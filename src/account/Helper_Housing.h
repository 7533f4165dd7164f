#pragma once
// The housing group text of the account's stat bonus (which furniture at which level the player
// owns) and the hero effects it grants per hero unit, which the battle set-up applies. The text is
// Base64 of a count byte followed by entries of a signed 16-bit little-endian furniture id and a
// level byte. Derived maps are cached by their text; the cache holds at most 21 texts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

class Helper_Housing {
 public:
  // hero unit id → its hero effect ids, in furniture order (an id may repeat).
  using HeroEffectMap = std::map<int32_t, std::vector<int32_t>>;
  static constexpr size_t kCacheLimit = 21;

  // The (furniture id, level) pairs of the text; nothing for an empty text, a text that is not
  // Base64 or one without bytes. Reading stops at an entry cut short.
  static std::optional<std::vector<std::pair<int32_t, int32_t>>> GetHousingGroupDataList(
      const std::string& text);
  static std::optional<std::vector<std::pair<int32_t, int32_t>>> GetHousingGroupDataList(
      const Shared<ZKShare::Define::SStatBonus>& bonus);
  // The hero effects of the text, the same map for the same cached text; nothing when the text
  // names no furniture.
  static Shared<const HeroEffectMap> GetHousingHeroEffectDicWithUnitID(const std::string& text);
  static Shared<const HeroEffectMap> GetHousingHeroEffectDicWithUnitID(
      const Shared<ZKShare::Define::SStatBonus>& bonus);
  // Derives a non-empty text only to fill the cache.
  static void RenewHousingHeroEffectDatas(const std::string& text);
  static void RenewHousingHeroEffectDatas(const Shared<ZKShare::Define::SStatBonus>& bonus);

  static size_t CachedCount() { return m_HousingBuffStatDicWithUnitID.size(); }

 private:
  static inline std::map<std::string, Shared<const HeroEffectMap>> m_HousingBuffStatDicWithUnitID;
};
