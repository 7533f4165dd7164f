#pragma once
// One slot of a saved troop: a hero and the player it belongs to.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace Battle {

struct HeroSelectValue {
  int32_t HeroID = 0;    // 0 is an empty slot
  int64_t PlayerID = 0;  // the friend who lends the hero; 0 for the player's own hero

  HeroSelectValue() = default;
  explicit HeroSelectValue(int32_t nHeroID) : HeroID(nHeroID) {}
  HeroSelectValue(int32_t nHeroID, int64_t nPlayerID) : HeroID(nHeroID), PlayerID(nPlayerID) {}

  // The hero id and the player id joined by ",".
  std::string ToString() const { return std::to_string(HeroID) + "," + std::to_string(PlayerID); }

  // The slot a text names: "hero" (player 0) or "hero,player" (further parts ignored). An empty
  // text names nothing; so does a text whose ids are not numbers, since saved troops are read
  // from the device and must not stop a battle set-up.
  static std::optional<HeroSelectValue> StringToValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts = engine::split(text, ',');
    std::optional<int32_t> hero = engine::parse_int32(parts[0]);
    if (!hero) return std::nullopt;
    if (parts.size() == 1) return HeroSelectValue(*hero);
    std::optional<int64_t> player = engine::parse_int64(parts[1]);
    if (!player) return std::nullopt;
    return HeroSelectValue(*hero, *player);
  }
};

}  // namespace Battle
