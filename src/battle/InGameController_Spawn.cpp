// The controller's units: the general spawn and its thin forms, removal, the lobby's idle waves,
// the hero demo's waves, counts and team-wide gifts, and the guild-war support counters.
//
// The line-ups of the game modes are placed by the scene's initializer (BattleSystemInit), which
// calls the spawns here. The idle and demo waves are presentation: they draw from the engine's
// general generator; everything else that can change a battle draws from the battle generator.

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleSystemInit.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "tables/GameDataManager.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/registry/Common.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"

using Battle::CharacterFlag;
namespace Constants = Battle::Constants;
using Vec2 = engine::ui::Vec2;

namespace {

using UnitList = std::vector<engine::Ref<CharacterBase>>;

// Removes the first match and keeps the order of the rest, which matters because GetTarget takes
// the first valid unit in list order. A unit that is not in the list is no error.
void EraseUnit(UnitList& list, const CharacterBase* unit) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == unit; });
  if (it != list.end()) list.erase(it);
}

// The unit id a unit is shown as: itself when the client can show it, else a stand-in.
int32_t SubstituteUnitID(int32_t unitID, bool player) {
  if (Utils::CheckUnitID(unitID)) return unitID;
  if (player) return 1;
  switch (TableManager::Unit::Base::FindUnitClassType(unitID)) {
    case UnitClassType::KNIGHT:
      return 2001;
    case UnitClassType::MAGE:
      return 2002;
    case UnitClassType::SUPPORTER:
      return 2003;
    case UnitClassType::RANGER:
      return GameDataManager::Instance()->IsRangerClassMelee(unitID) ? 2004 : 2005;
    case UnitClassType::WARRIOR:
      return 2007;
    default:
      return 1;
  }
}

// The general generator of presentation draws.
engine::Random* PresentationRandom() {
  // Without a current world the two helpers below return their lower bound instead of drawing.
  engine::World* world = engine::World::current();
  return world != nullptr ? &world->random() : nullptr;
}
// Callers here use the result as an index with a list size as b, so they depend on b being
// excluded.
int32_t RandomInt(int32_t a, int32_t b) {
  engine::Random* r = PresentationRandom();
  return r != nullptr ? r->range(a, b) : a;
}
float RandomFloat(float a, float b) {
  engine::Random* r = PresentationRandom();
  return r != nullptr ? r->range(a, b) : a;
}

// The stats count a level, grade or tier without its table row as zeros; without its grade row a
// unit has no HP and dies at once. One data-fault line names the unit and the rows it lacks.
void ReportMissingStatRows(const CharacterBase& unit) {
  // Collects the gaps into one phrase, such as "level 250, tier 3", so a unit lacking several rows
  // is still reported on one line.
  std::string missing;
  const auto lack = [&missing](const char* what, int32_t n) {
    missing += (missing.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(n);
  };
  // The registry answers a missing level with an empty row (level 0).
  const TableData::TableData_Unitlv* level = TableManager::Unit::Level::Find(unit.UnitLV);
  // A row found for some other level counts as missing too, not just an absent or empty one.
  if (level == nullptr || level->LV == 0 || level->LV != unit.UnitLV) lack("level", unit.UnitLV);
  if (TableManager::Unit::Grade::Find(unit.UnitID, unit.UnitGrade) == nullptr)
    lack("grade", unit.UnitGrade);
  if (TableManager::Unit::Tier::Find(unit.UnitID, unit.UnitTier) == nullptr)
    lack("tier", unit.UnitTier);
  if (missing.empty()) return;
  engine::log::warning("data fault: unit " + std::to_string(unit.UnitID) +
                       " has no table row for its " + missing + "; its stats count them as zeros");
}

// Without settings the spacing is zero, and idle enemies all appear at the height of their spawn
// point.
float IdleUnitDistanceY() {
  const auto* settings = Constants::BattleConstants.get();
  return settings != nullptr ? settings->IdleUnitDistanceY : 0.0f;
}

}  // namespace

// ---- The general spawn -----------------------------------------------------------------------

CharacterBase* InGameController::SpawnCharacterAllOptions(
    int32_t unitID, int32_t skinID, int32_t level, int32_t grade, int32_t tier, int32_t signatureLV,
    bool player, Vec2 position, const EquipList* equips, const std::vector<int32_t>* abilities,
    float size, SpawnModeType mode, SpawnUnitType kind,
    const std::vector<std::string>& parameters) {
  // 1-2.
  if (unitID == 0) return nullptr;
  unitID = SubstituteUnitID(unitID, player);
  // 3.
  InGamePools* pools = InGamePools::Installed;
  // Each failure up to Init returns null before the unit has joined a list, so callers must check
  // the result before touching the unit.
  if (pools == nullptr) return nullptr;
  // The big boss uses a different object name but the same pool name, which lets RemoveCharacter
  // return units of either sort in one way.
  const std::string_view name =
      kind == SpawnUnitType::BOSS_BIG ? Constants::UNIT_BOSS_BIG_NAME : Constants::UNIT_NAME;
  engine::SceneObject* object = pools->GetItem(name, Constants::UNIT_POOL_NAME);
  CharacterBase* unit = object != nullptr ? object->get_component<CharacterBase>() : nullptr;
  if (unit == nullptr) return nullptr;
  // 4.
  if (!unit->Init(unitID, skinID, level, grade, tier, signatureLV, player, IsIdle,
                  mode == SpawnModeType::SYNCTOOL, mode == SpawnModeType::DEMO, parameters)) {
    pools->ReturnItem(object, Constants::UNIT_POOL_NAME, false);  // the object goes back for reuse
    return nullptr;
  }
  // Reads id, level, grade and tier from the unit itself, so it has to come after Init.
  ReportMissingStatRows(*unit);
  // 5.
  EquipList converted;
  // These kinds also join the main lists. RemoveCharacter takes a unit out of the current lists
  // only, so the fallen stay here and GetHPRatioAllUnits can still count their maximum HP.
  if (kind == SpawnUnitType::MAIN || kind == SpawnUnitType::IDLE_ALLY ||
      kind == SpawnUnitType::BOSS_BIG) {
    Units_All_Main.emplace_back(unit);
    (player ? Units_Allies_Main : Units_Enemies_Main).emplace_back(unit);
    unit->SetFlag(CharacterFlag::UNIT_MAIN, true);
  } else if (kind == SpawnUnitType::SUMMONER) {
    unit->SetFlag(CharacterFlag::SUMMONER, true);
    if (equips != nullptr) {
      // The converted list is declared outside this branch because equips points at it until
      // SetEquipments reads it below.
      converted = ConvertSummonerEquipments(*equips, unitID);
      equips = &converted;
    }
  }
  // 6.
  Units_All_Current.emplace_back(unit);
  unit->SetUnitPosition(position, false);
  unit->SetEquipments(equips);
  unit->SetAbilityList(abilities);
  unit->SetTotalPower();
  // HP is set after equipment and abilities are in place. SpawnIdleEnemy repeats this call because
  // it changes the HP multiplier after the spawn.
  unit->SetHP_NoOptions(1.0f, false);
  unit->SetSP(0.0f);
  unit->SetUnitSize(size);
  // The unit joins its side's current list only after this last set-up step; that is the list the
  // targeting and collision queries walk.
  unit->SetFlag(CharacterFlag::START, true);
  (player ? Units_Allies_Current : Units_Enemies_Current).emplace_back(unit);
  return unit;
}

// Swaps each piece for the one of the same slot and grade that fits the summoned unit's own class,
// keeping the level and bonus of the original. Only helmet, armor, weapon and boots are carried
// over.
InGameController::EquipList InGameController::ConvertSummonerEquipments(const EquipList& equips,
                                                                        int32_t unitID) {
  using ZKShare::Define::EquipParts;
  const TableData::TableData_Unitbase* unitRow = TableManager::Unit::Base::Find(unitID);
  const std::string classType = unitRow != nullptr ? unitRow->EquipmentType : std::string();
  EquipList out;
  for (const ZKShare::Define::SEquip& piece : equips) {
    const TableData::TableData_Equipment* row = TableManager::Equip::Find(piece.tableid);
    // A piece without a table row becomes NONE and is dropped by the test below, which is why row
    // can be read for its grade afterwards without a null check.
    const EquipParts slot =
        row != nullptr ? Utils::ParseEnum(row->EquipSlot, EquipParts::NONE) : EquipParts::NONE;
    if (slot != EquipParts::HELMET && slot != EquipParts::ARMOR && slot != EquipParts::WEAPON &&
        slot != EquipParts::BOOTS) {
      continue;
    }
    const TableData::TableData_Equipment* own =
        TableManager::Equip::FindBySlotGradeClass(slot, row->Grade, classType);
    ZKShare::Define::SEquip made;
    // When the class has no matching piece the entry is kept with table id 0, so the result still
    // has one entry for each accepted piece.
    made.tableid = own != nullptr ? own->Index : 0;
    made.lv = piece.lv;
    made.bonusid = piece.bonusid;
    out.push_back(made);
  }
  return out;
}

// ---- The thin forms --------------------------------------------------------------------------

CharacterBase* InGameController::SpawnCharacterMainPosition(
    const EquipList* equips, const std::vector<int32_t>* abilities, int32_t unitID, int32_t skinID,
    int32_t level, int32_t grade, int32_t tier, int32_t signatureLV, bool player, Vec2 position,
    float size) {
  // The thin forms differ only in the arguments they fix. This one passes everything through and
  // makes a main unit, so it enters both the main and the current lists.
  return SpawnCharacterAllOptions(unitID, skinID, level, grade, tier, signatureLV, player, position,
                                  equips, abilities, size, SpawnModeType::NORMAL,
                                  SpawnUnitType::MAIN);
}

CharacterBase* InGameController::SpawnCharacterGuildBattleSupporter(
    const EquipList* equips, const std::vector<int32_t>* abilities, int32_t unitID, int32_t skinID,
    int32_t level, int32_t grade, int32_t tier, int32_t signatureLV, bool player, Vec2 position,
    float size) {
  // Same as the main spawn apart from the parameter string, which reaches the unit through Init.
  return SpawnCharacterAllOptions(unitID, skinID, level, grade, tier, signatureLV, player, position,
                                  equips, abilities, size, SpawnModeType::NORMAL,
                                  SpawnUnitType::MAIN, {"guildbattle_supporter"});
}

CharacterBase* InGameController::SpawnCharacterForIdleAlly(const EquipList* equips, int32_t unitID,
                                                           int32_t skinID, int32_t level,
                                                           int32_t grade, int32_t tier, bool player,
                                                           Vec2 position, float size) {
  // Idle allies carry no abilities and pass -1 as signature level, yet their kind still puts them
  // in the main lists.
  return SpawnCharacterAllOptions(unitID, skinID, level, grade, tier, -1, player, position, equips,
                                  nullptr, size, SpawnModeType::IDLE, SpawnUnitType::IDLE_ALLY);
}

CharacterBase* InGameController::SpawnCharacterForIdleEnemy(int32_t unitID, int32_t level,
                                                            int32_t grade, int32_t tier,
                                                            bool player, Vec2 position,
                                                            float size) {
  // The unit id doubles as the skin id. This kind is not a main one, so idle enemies appear in the
  // current lists only and GetHPRatioAllUnits does not see them.
  return SpawnCharacterAllOptions(unitID, unitID, level, grade, tier, -1, player, position, nullptr,
                                  nullptr, size, SpawnModeType::IDLE, SpawnUnitType::IDLE_EMEMY);
}

CharacterBase* InGameController::SpawnCharacterForSummoner(const EquipList* equips, int32_t unitID,
                                                           int32_t skinID, int32_t level,
                                                           int32_t grade, int32_t tier, bool player,
                                                           Vec2 position, float size) {
  // The kind makes the general spawn convert the equipment and set the summoner flag, which lets
  // GetUnitCount leave these units out on request. They do not join the main lists.
  return SpawnCharacterAllOptions(unitID, skinID, level, grade, tier, -1, player, position, equips,
                                  nullptr, size, SpawnModeType::NORMAL, SpawnUnitType::SUMMONER);
}

CharacterBase* InGameController::SpawnCharacterForWorldBoss(int32_t unitID, int32_t level,
                                                            int32_t grade, Vec2 position) {
  // A world boss is always on the enemy side and fights without equipment or abilities, but counts
  // as a main unit.
  return SpawnCharacterAllOptions(unitID, 0, level, grade, 0, -1, false, position, nullptr, nullptr,
                                  1.0f, SpawnModeType::NORMAL, SpawnUnitType::BOSS_BIG);
}

CharacterBase* InGameController::SpawnCharacterForDemoSpawnUnit(int32_t unitID, int32_t level,
                                                                int32_t grade, int32_t tier,
                                                                bool player, Vec2 position) {
  // Demo units join the current lists only, so the wave limits count them while the main-unit HP
  // ratio does not.
  return SpawnCharacterAllOptions(unitID, 0, level, grade, tier, -1, player, position, nullptr,
                                  nullptr, 1.0f, SpawnModeType::DEMO, SpawnUnitType::NORMAL);
}

CharacterBase* InGameController::SpawnCharacterForDemoMaxLevelAlly(int32_t unitID, int32_t skinID,
                                                                   bool player, Vec2 position) {
  // A cheat level of 1 or more replaces the table's maximum, and both are capped at 240: a cheat
  // level of 300 gives 240, and 0 falls back to the table.
  const int32_t level = std::min(
      CheatDemoUnitLevel >= 1 ? CheatDemoUnitLevel : TableManager::GetMaxUnitLV(unitID), 240);
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitID);
  // The grade is the unit's highest, capped at 10: a maximum of 12 gives 10. A unit without a base
  // row gets grade 1.
  const int32_t grade = row != nullptr ? std::min(row->MaxGrade, 10) : 1;
  return SpawnCharacterAllOptions(unitID, skinID, level, grade, 0, -1, player, position, nullptr,
                                  nullptr, 1.0f, SpawnModeType::NORMAL, SpawnUnitType::MAIN);
}

CharacterBase* InGameController::SpawnCharacterForSyncTool(int32_t unitID, int32_t skinID,
                                                           int32_t level, int32_t grade,
                                                           bool player, Vec2 position, float size) {
  if (!Utils::CheckUnitID(unitID)) return nullptr;
  return SpawnCharacterAllOptions(unitID, skinID, level, grade, 1, -1, player, position, nullptr,
                                  nullptr, size, SpawnModeType::SYNCTOOL, SpawnUnitType::NORMAL);
}

// ---- Removal ---------------------------------------------------------------------------------

void InGameController::RemoveCharacter(CharacterBase* unit, bool onlyDead) {
  // With onlyDead set, a living unit is left alone; without it the unit is removed whatever its
  // state.
  if (unit == nullptr || (onlyDead && !unit->IsDeath())) return;
  unit->RemoveInit();
  unit->SetFlag(CharacterFlag::DEATH_REMOVE, true);
  // The unit leaves the current lists before its object goes back to the pool, so they do not go
  // on listing an object that may be handed out again.
  RemoveUnitOnCurrentUnitList(unit);
  RemoveParticlesUnder(unit->object());
  if (InGamePools* pools = InGamePools::Installed) {
    pools->ReturnItem(&unit->object(), Constants::UNIT_POOL_NAME, unit->IsExistReference());
  }
}

void InGameController::RemoveUnitOnCurrentUnitList(CharacterBase* unit) {
  EraseUnit(Units_All_Current, unit);
  // The side is read from the unit, so this must run while the unit still has the side it was
  // spawned with; otherwise the wrong list is searched and the entry stays.
  EraseUnit(unit->IsPlayer() ? Units_Allies_Current : Units_Enemies_Current, unit);
}

// ---- Waves of the idle battle and the hero demo ------------------------------------------------

void InGameController::HandleSetSpawnEenemyPosIdle(const std::vector<engine::Transform*>& points) {
  // A new set of points replaces the old one. Null entries are dropped and the rest close up: with
  // the second of three missing, the third gets index 1. SpawnDemoUnit picks by these indices.
  m_vecSpawnEnemy.clear();
  for (const engine::Transform* t : points) {
    if (t != nullptr) m_vecSpawnEnemy.push_back(t->position());
  }
}

// The delay is re-armed before any check, so a full field or an empty enemy list waits out another
// delay instead of being tried again on the next step.
void InGameController::SpawnIdleEnemy() {
  // 1-2.
  m_fCurEnemyWaveCD_Enemy =
      RandomFloat(Constants::IDLE_SPAWN_DELAY_TIME_MIN, Constants::IDLE_SPAWN_DELAY_TIME_MAX);
  // Summoners do not count. With a maximum of 5, five living enemies stop the wave and four let
  // one more in.
  if (GetUnitCount(false, true) > Constants::IDLE_SPAWN_MONSTER_AMOUNT_MAX - 1) return;
  // The point is drawn from indices 0 and 1, so two points are the least that works.
  if (m_vecSpawnEnemy.size() < 2 || tmp_lisUnitIdleEnemy.empty()) return;
  // 3.
  engine::Vec3 p = m_vecSpawnEnemy[static_cast<size_t>(RandomInt(0, 2))];
  // Spreads arrivals over five rows, 0 to 4, going down from the point: with a spacing of 1.5 a
  // draw of 3 places the unit 4.5 lower.
  p.y -= IdleUnitDistanceY() * static_cast<float>(RandomInt(0, 5));
  // 4.
  const auto& info = tmp_lisUnitIdleEnemy[static_cast<size_t>(
      RandomInt(0, static_cast<int32_t>(tmp_lisUnitIdleEnemy.size())))];
  if (!info) return;
  CharacterBase* unit = SpawnCharacterForIdleEnemy(info->unitID, info->unitLV, info->unitGrade,
                                                   info->unitTier, false, {p.x, p.y}, 1.0f);
  if (unit == nullptr) return;
  // 5.
  unit->MultDamage_InitData = info->addDMG * 0.01f;
  // The table gives percentages: a value of 150 becomes a factor of 1.5.
  unit->MultHP_InitData = info->addHP * 0.01f;
  // The spawn set HP before this multiplier was known, so it is set again here.
  unit->SetHP_NoOptions(1.0f, false);
  unit->SetStartHAST();
}

void InGameController::SpawnDemoUnit(bool ally, bool positionLock) {
  const BattleStageManager* stage = BattleStageManager::Instance();
  // Without a demo row nothing is spawned and the timers are not re-armed, since the delays come
  // from that row.
  if (stage->CurrentDemoData == nullptr) return;
  const TableData::TableData_Demodata& row = *stage->CurrentDemoData;
  const int32_t count = static_cast<int32_t>(m_vecSpawnEnemy.size());
  int32_t unitID = 0, grade = 0, tier = 0, level = 0;
  size_t index = 0;
  if (ally) {
    // Re-armed before the headcount, so a full side waits another Ally_Time. The enemy branch does
    // the same with its own timer.
    m_fCurEnemyWaveCD_Ally = row.Ally_Time;
    if (GetUnitCount(true, true) >= row.Ally_Qty) return;
    grade = row.Ally_Grade;
    tier = row.Ally_Tier;
    level = row.Ally_LV;
    unitID = m_bSpawnDemoUnitSwitch ? row.Ally2_ID : row.Ally1_ID;
    // With locked positions allies use point 0 or 2 only: a draw of 0 gives 0 and a draw of 1
    // gives 2. Otherwise any point will do.
    index =
        positionLock ? (RandomInt(0, 2) != 0 ? 2 : 0) : static_cast<size_t>(RandomInt(0, count));
  } else {
    m_fCurEnemyWaveCD_Enemy = row.Enemy_Time;
    if (GetUnitCount(false, true) >= row.Enemy_Qty) return;
    grade = row.Enemy_Grade;
    tier = row.Enemy_Tier;
    level = row.Enemy_LV;
    unitID = m_bSpawnDemoUnitSwitch ? row.Enemy2_ID : row.Enemy1_ID;
    // Locked enemies take the points from index 3 on: with six points that is 3, 4 or 5, which
    // keeps them off the allies' two.
    index = static_cast<size_t>(positionLock ? RandomInt(3, count) : RandomInt(0, count));
  }
  // One switch serves both sides, so each spawn of either side changes which of the two ids comes
  // next. A side that is already full returned above and leaves it as it was.
  m_bSpawnDemoUnitSwitch = !m_bSpawnDemoUnitSwitch;
  // Fewer wave points than the pick reaches: nothing is spawned.
  if (index >= m_vecSpawnEnemy.size()) return;
  const engine::Vec3 p = m_vecSpawnEnemy[index];
  CharacterBase* unit =
      SpawnCharacterForDemoSpawnUnit(unitID, level, grade, tier, ally, {p.x, p.y});
  if (unit == nullptr) return;
  unit->SetStartHAST();
  unit->AddBuff(Battle::BuffID::SILENCE_DEMO, nullptr);
}

// The wave timers of the idle battle and the hero demo, once per fixed step: a timer that runs
// out calls its wave, which re-arms it.
void InGameController::HandleCheckIdleWave() {
  // IsIdle is tested first, so outside the idle battle the timer check is not even called.
  if (IsIdle && Utils::CheckCooltime(m_fCurEnemyWaveCD_Enemy, DeltaTimeReal())) SpawnIdleEnemy();
}

void InGameController::HandleCheckDemoWave() {
  // Each side has its own timer, and the enemy's is handled first. If both run out in one step and
  // both sides have room, the enemy takes the id the switch points to and the ally the other
  // choice.
  if (Utils::CheckCooltime(m_fCurEnemyWaveCD_Enemy, DeltaTimeReal())) SpawnDemoUnit(false, false);
  if (Utils::CheckCooltime(m_fCurEnemyWaveCD_Ally, DeltaTimeReal())) SpawnDemoUnit(true, false);
}

// ---- Counts and team effects
// ---------------------------------------------------------------------

int32_t InGameController::GetUnitCount(bool ally, bool exceptSummoner) const {
  int32_t count = 0;
  // Dead units can still be in the current list until RemoveCharacter takes them out, so they are
  // skipped here; otherwise they would hold back the next wave.
  for (const auto& ref : ally ? Units_Allies_Current : Units_Enemies_Current) {
    const CharacterBase* unit = ref.get();
    if (unit == nullptr || unit->IsDeath()) continue;
    if (exceptSummoner && unit->IsSummoner()) continue;
    ++count;
  }
  return count;
}

// Only empty references are skipped; the dead are not filtered out here, so AddSP is called on
// them as well.
void InGameController::AddSPtoAllTeamUnits(Battle::UnitListType listType, float amount) {
  for (const auto& ref : GetUnitList(listType))
    if (CharacterBase* unit = ref.get()) unit->AddSP(amount);
}

// Each unit gets the same ratio rather than the same amount, with no source unit named for the
// healing.
void InGameController::AddHPtoAllTeamUnits(Battle::UnitListType listType, float ratio) {
  for (const auto& ref : GetUnitList(listType))
    if (CharacterBase* unit = ref.get())
      unit->AddHPWithRatio(ratio, nullptr, Battle::DamageMarkType::MARK);
}

// Dead units add to the maximum but not to the current sum. With two units of 1000 maximum HP, one
// at 500 and one dead, the result is 500 / 2000 = 0.25. A side without main units gives 0 instead
// of dividing by zero.
float InGameController::GetHPRatioAllUnits(bool ally) const {
  float cur = 0.0f, max = 0.0f;
  for (const auto& ref : ally ? Units_Allies_Main : Units_Enemies_Main) {
    const CharacterBase* unit = ref.get();
    if (unit == nullptr) continue;
    if (!unit->IsDeath()) cur += unit->CurHP;
    max += unit->MaxHP();
  }
  return max > 0.0f ? cur / max : 0.0f;
}

// Walks the main allies from the back, so the living one that was spawned last wins. If none is
// alive, m_LastSurviveUnit keeps its earlier value.
void InGameController::CheckLastAllySurviveUnit() {
  for (auto it = Units_Allies_Main.rbegin(); it != Units_Allies_Main.rend(); ++it) {
    if (CharacterBase* unit = it->get(); unit != nullptr && !unit->IsDeath()) {
      m_LastSurviveUnit = unit;
      return;
    }
  }
}

// Allies are turned towards positive x and enemies towards negative x.
void InGameController::HandleFlipAllUnits() {
  for (const auto& ref : Units_Allies_Current)
    if (CharacterBase* unit = ref.get()) unit->FlipCharacterDIR({1.0f, 0.0f});
  for (const auto& ref : Units_Enemies_Current)
    if (CharacterBase* unit = ref.get()) unit->FlipCharacterDIR({-1.0f, 0.0f});
}

// Reaches both sides at once through the common list, summoners included.
void InGameController::HandleSetSkillEnableAllUnits(bool enable) {
  for (const auto& ref : Units_All_Current)
    if (CharacterBase* unit = ref.get()) unit->SetAllSkillsEnable(enable, true);
}

// ---- Guild-war support units
// ---------------------------------------------------------------------

void InGameController::SpawnGuildBattleSupportUnit(bool player) {
  // Only counts a fallen main unit. The spawn itself comes later, from the cooltime handler below,
  // once this count is ahead of the number already spawned.
  ++(player ? m_SupportInfoAlly : m_SupportInfoEnemy).curCountMainUnitDeath;
}

void InGameController::HandleCheckGuildBattleSpawnSupportUnitCooltime() {
  if (IsGameEnd) return;
  BattleStageManager* stage = BattleStageManager::Instance();
  // Pointers are used so that the countdown writes to the members themselves and not to copies.
  for (GuildBattleSupportInfo* info : {&m_SupportInfoAlly, &m_SupportInfoEnemy}) {
    const auto& list = stage->GetCurrentSupportUnitSpawnInfoList(info->isAlly);
    // A side without a support list counts as having no entries and is skipped below.
    const int32_t entries = list != nullptr ? static_cast<int32_t>(list->size()) : 0;
    // The timer runs only while a replacement is owed, the list still has an entry, and the timer
    // is armed. With two deaths, one spawn and five entries it runs; after the second spawn it
    // stands still until another death.
    if (info->curCountSpawnSupportUnit >= info->curCountMainUnitDeath ||
        info->curCountSpawnSupportUnit >= entries || info->supportUnitCooltime <= 0.0f) {
      continue;
    }
    info->supportUnitCooltime -= DeltaTimeReal();
    // Reached only with a timer that was above zero, so it fires once, on the step that uses the
    // timer up. The test above then holds this side until the timer is set again.
    if (info->supportUnitCooltime <= 0.0f) StartSpawnGuildSupportUnit(info);
  }
}

void InGameController::HandleCheckGuildWarSupportAddMPCooltime() {
  // Stops for good once the MP has reached 100; a timer at zero or below also keeps it from
  // running.
  if (!IsGameStart || CurrentGuildWarSupportInitMP >= 100.0f ||
      m_fGuildWarSupportAddMPCooltime <= 0.0f)
    return;
  m_fGuildWarSupportAddMPCooltime -= DeltaTimeReal();
  if (m_fGuildWarSupportAddMPCooltime <= 0.0f) {
    // The timer restarts at a full second rather than carrying over the overshoot, so the real
    // interval can be up to one step longer.
    m_fGuildWarSupportAddMPCooltime = 1.0f;
    CurrentGuildWarSupportInitMP += Constants::GW_SupportAddMPPerSecond;
  }
}

std::optional<std::vector<ZKShare::Define::SHero>>
InGameController::GetGuildBattleSupportUnitSHeroList(bool ally) const {
  const auto& list = BattleStageManager::Instance()->GetCurrentSupportUnitSpawnInfoList(ally);
  // No list gives nullopt, while a list whose entries are all used up gives an empty vector, so a
  // caller can tell the two apart.
  if (list == nullptr) return std::nullopt;
  const GuildBattleSupportInfo& info = ally ? m_SupportInfoAlly : m_SupportInfoEnemy;
  std::vector<ZKShare::Define::SHero> out;
  // Entries are used in list order, so the spawned count is also the index of the next one: with
  // two of five spawned, entries 2, 3 and 4 remain. The lower bound of 0 keeps a negative count
  // from turning into a huge index.
  for (size_t k = static_cast<size_t>(std::max(info.curCountSpawnSupportUnit, 0)); k < list->size();
       ++k) {
    const Shared<UnitSpawnInfo>& entry = (*list)[k];
    if (!entry) continue;
    ZKShare::Define::SHero hero;
    hero.tableid = entry->unitID;
    hero.skinid = entry->skinID;
    hero.grade = entry->unitGrade;
    hero.level = entry->unitLV;
    out.push_back(std::move(hero));
  }
  return out;
}

// ---- Statistics slots
// ----------------------------------------------------------------------------

void InGameController::SetGraphicPositionInfo(int32_t position, std::string skinName,
                                              int32_t unitID, int32_t factionID, int32_t level,
                                              int32_t grade) {
  // Positions without a slot are ignored, as in AddBattleGraphValue, so callers need not know how
  // many slots there are.
  if (position < 0 || static_cast<size_t>(position) >= m_lisGraphValue.size()) return;
  if (auto& slot = m_lisGraphValue[static_cast<size_t>(position)]) {
    // The name was taken by value, so it can be moved on without touching the caller's string.
    slot->UpdateUnitInfo(std::move(skinName), unitID, factionID, level, grade);
  }
}
