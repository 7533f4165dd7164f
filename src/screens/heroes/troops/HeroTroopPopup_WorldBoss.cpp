/*
 * Splits the ally faction buffs over two team rows and opens the world boss's battle window.
 */
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"

#include "ui/windows/GuiManager.h"

void HeroTroopPopup_WorldBoss::SetFactionBuffImage(FactionBuffType side,
                                                   const std::vector<int32_t>& tableIDs) {
  if (side == FactionBuffType::Enemy) {
    HeroTroopPopup_New::SetFactionBuffImage(side, tableIDs);
    return;
  }
  std::vector<int32_t> first, second;
  // The exact count keeps the iterator offsets in range: ten ids split into indexes 0 to 4 and 5
  // to 9, while nine leave both vectors empty, and both rows are still initialised.
  if (tableIDs.size() == static_cast<size_t>(kHeroCount)) {
    first.assign(tableIDs.begin(), tableIDs.begin() + kTeamSize);
    second.assign(tableIDs.begin() + kTeamSize, tableIDs.end());
  }
  if (BuffIconSpread* row = m_BuffSpreadAlly.get()) row->Init(FactionBuffType::Ally, &first);
  if (BuffIconSpread* row = m_BuffSpreadAlly2.get()) row->Init(FactionBuffType::Ally2, &second);
}

void HeroTroopPopup_WorldBoss::ShowBattleMainWindow() {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowByKey("BattleMainWindow_WorldBoss", GuiManager::ELayerType::Front,
                                    true, std::nullopt);
}
