// What a unit takes from the battle set-up: its side's stat bonus and its statistics slot.

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "tables/rows/UnitTables.h"

// Picks the stage's stat bonus for the unit's side, by unit in a guild war and by side otherwise,
// and reports the unit's slot and look to the controller.
ZKShare::Define::SStatBonus CharacterBase::StageStatBonus() const {
  const BattleStageManager& stage = *BattleStageManager::Instance();
  const bool ally = FlagEquals(Battle::CharacterFlag::PLAYER);
  Shared<ZKShare::Define::SStatBonus> bonus;
  if (stage.CurrentGameMode == Battle::GameModeType::GUILD_WAR) {
    const auto& owners =
        ally ? stage.CurrentGuildWarBonusStatDic_Ally : stage.CurrentGuildWarBonusStatDic_Enemy;
    const auto it = owners.find(UnitID);
    // A unit without an entry leaves bonus empty, and the return below turns that into a default
    // SStatBonus.
    if (it != owners.end()) bonus = it->second;
  } else if (FlagEquals(Battle::CharacterFlag::MAIN_IDLE)) {
    bonus = stage.GetCurrentStatBonus(ally);
  } else {
    bonus = stage.GetCurrentStatBonusForBattle(ally);
  }
  return bonus ? *bonus : ZKShare::Define::SStatBonus{};
}

void CharacterBase::SetPositionIndex(int32_t index) {
  PositionNumber = index;
  // The skin row supplies only the skeleton name; the ids, level and grade stay the unit's own.
  const TableData::TableData_Unitbase* row = UseSkin && SkinUnitBase ? SkinUnitBase : UnitBase;
  InGameController::Instance()->SetGraphicPositionInfo(
      index, row ? row->SkeletonDataName : std::string(), UnitID, FactionID, UnitLV, UnitGrade);
}
