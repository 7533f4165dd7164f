#pragma once
// The world boss's formation editor: ten heroes in two teams of five (slots 0 to 4 the first,
// 5 to 9 the second), each team with its own faction-buff row and no buff flash; its start shows
// the world boss's battle window. The rest is the base editor's.

#include <cstdint>
#include <vector>

#include "screens/heroes/troops/HeroTroopPopup_New.h"

class HeroTroopPopup_WorldBoss : public HeroTroopPopup_New {
 public:
  static constexpr int32_t kTeamSize = 5;
  static constexpr int32_t kHeroCount = 2 * kTeamSize;

  engine::Ref<BuffIconSpread> m_BuffSpreadAlly2;
  std::vector<int32_t> m_lisFactionBuffID2;  // stays empty

  int32_t MaxHeroCount() const override { return kHeroCount; }
  // The enemy row as the base editor; the ally sides split exactly ten ids into the two teams
  // (any other count: both teams without units).
  void SetFactionBuffImage(FactionBuffType side, const std::vector<int32_t>& tableIDs) override;
  // The template's background stays.
  void SetBackgroundImage() override {}
  // The world boss's battle window (its window class comes with the world boss's HUD).
  void ShowBattleMainWindow() override;
};
