#pragma once
// The battle's small questions about units: which id ranges are heroes, slimes, monsters or hero
// monsters, which way a unit faces, and the copy of a skill-effect row the battle may change.

#include <cmath>
#include <cstdint>

#include "battle/character/CharacterBase.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "model/battle/BattleEnums.h"
#include "tables/rows/SkillTables.h"

namespace Utils {

// Unit ids (a unit row's ID): heroes lie below 907, the hero slimes among them at 901 to 906;
// monsters are 1001 to 1012; hero monsters 2001 to 2999 by unit id, 2001 to 2049 as battle
// characters.
inline bool IsHero(int32_t unitId) { return unitId < 907; }
inline bool IsHeroMonster(int32_t unitId) { return unitId >= 2001 && unitId <= 2999; }

// The character forms: false for a missing or destroyed character.
bool IsMonster(const engine::Ref<CharacterBase>& character);
bool IsHeroMonster(const engine::Ref<CharacterBase>& character);
bool IsHeroSlime(const engine::Ref<CharacterBase>& character);

// LEFT when the scale's x is above 0, else RIGHT; RIGHT for a missing transform.
inline Battle::Direction GetDirection(engine::Vec3 scale) {
  return scale.x > 0 ? Battle::Direction::LEFT : Battle::Direction::RIGHT;
}
inline Battle::Direction GetDirection(engine::ui::Vec2 scale) {
  return scale.x > 0 ? Battle::Direction::LEFT : Battle::Direction::RIGHT;
}
inline Battle::Direction GetDirection(const engine::Transform* transform) {
  return transform ? GetDirection(transform->local_scale()) : Battle::Direction::RIGHT;
}

// The distance between two points of the battlefield, in float as every range test of the battle
// compares it (the sum of the squares, then its root).
inline float Distance(engine::ui::Vec2 a, engine::ui::Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// True when the unit's row exists and its skeleton data name, upper-cased, names a unit other
// than NONE; false for a missing row or a name that names none.
bool CheckUnitID(int32_t _nUnitID);

// A new row with every field of the given one.
Shared<TableData::TableData_Skillfx> DeepCopy(const TableData::TableData_Skillfx& _skillFX);

}  // namespace Utils
