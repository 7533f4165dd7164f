#pragma once
// The buff and skill indexes: buff kinds, skill kinds, a caster's skills split into active and
// passive ones and by slot, skill effects per skill level (with the levels an effect leaves out
// filled from the level below), signature steps, the tiers at which a skill slot levels up, and
// skill descriptions. Every kind cell is parsed once, when the registry is built.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/SkillFields.h).

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "engine/base/shared.h"
#include "model/UnitSkillLevel.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/SkillEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/SkillTables.h"

namespace TableManager {

using SkillLevelKey = std::tuple<int32_t, int32_t>;  // (effect id, skill level)

namespace Buff {

const TableData::TableData_Buff* Find(int32_t id);
// The first buff row of the table, in table order, one of whose three effect cells names the
// type exactly.
const TableData::TableData_Buff* FindWithEffectType(Battle::BuffEffectType type);
Battle::BuffEffectType FindEffectType1(int32_t id);  // NONE when absent
Battle::BuffEffectType FindEffectType2(int32_t id);
Battle::BuffEffectType FindEffectType3(int32_t id);
Battle::BuffOriginType FindOriginType(int32_t id);                    // OWNER when absent
Battle::BuffType FindBuffType(int32_t id);                            // NONE when absent
Battle::ShieldType FindShieldType(int32_t id);                        // NONE when absent
Battle::CharacterStatEnums::StatType FindShieldStatType(int32_t id);  // NONE when absent

}  // namespace Buff

namespace Skill {

namespace Base {

const TableData::TableData_Skillbase* Find(int32_t nSkillID);
Battle::SkillType FindSkillType(int32_t nSkillID);             // NORMAL when absent
Battle::ActiveType FindActiveType(int32_t nSkillID);           // ACTIVE when absent
Battle::ColliderType FindSightColliderType(int32_t nSkillID);  // CIRCLE when absent
Battle::ColliderType FindFindColliderType(int32_t nSkillID);   // CIRCLE when absent
Battle::AttackType FindAttackType(int32_t nSkillID);           // PHYSICAL when absent
Battle::PassiveConditionType FindPCType(int32_t nSkillID);     // NONE when absent
// The skill's slot; 0 when the skill is absent.
int32_t FindSkillSlot(int32_t nSkillID);
// A battle state-and-skill id is looked up as the skill id of its value.
template <class E>
requires std::is_enum_v<E>
const TableData::TableData_Skillbase* Find(E nSkillID) {
  return Find(static_cast<int32_t>(nSkillID));
}
template <class E>
requires std::is_enum_v<E> int32_t FindSkillSlot(E nSkillID) {
  return FindSkillSlot(static_cast<int32_t>(nSkillID));
}
// The caster's active (passive) skills; an empty list for a caster without skills.
const Rows<TableData::TableData_Skillbase>* FindManyActiveSkill(int32_t nUnitID);
const Rows<TableData::TableData_Skillbase>* FindManyPassiveSkill(int32_t nUnitID);
// The caster's skills other than basic attacks; nothing for a caster without skills.
const Rows<TableData::TableData_Skillbase>* FindManyIgnoreDefault(int32_t nCasterID);
// All the caster's skills; nothing for a caster without skills.
const Rows<TableData::TableData_Skillbase>* FindMany(int32_t nCasterID);
// The caster's skills in one slot: an empty list for a caster without skills, nothing for a
// caster without that slot.
const Rows<TableData::TableData_Skillbase>* FindMany(int32_t nUnitID, int32_t nSkillSlot);

}  // namespace Base

namespace FX {

// The effect row at a skill level (filled levels included); nothing when absent.
const TableData::TableData_Skillfx* Find(int32_t nSkillFXID, int32_t nSkillLV);
// The effect rows of a skill; an empty list for a skill without effects.
const Rows<TableData::TableData_Skillfx>* FindMany(int32_t nSkillID);
// The parsed kinds of the effect at a skill level; nothing when absent.
const Battle::SkillEnumGroup* FindEnum(int32_t nSkillFXID, int32_t nSkillLV);

}  // namespace FX

namespace Extra {

const TableData::TableData_Skillextra* Find(Battle::SkillExtraID id);

}  // namespace Extra

namespace Level {

// True when some slot of heroes of that maximum grade levels up at exactly that tier.
bool IsUseSkillTier(int32_t nTier, int32_t nMaxGrade);
// The thresholds of one slot for heroes of a maximum grade; nothing when either is absent.
const TableData::TableData_Skilllv* Find(int32_t nMaxGrade, int32_t nSkillSlot);
// The row whose threshold for `type` is the tier, for heroes of that maximum grade; nothing for
// None, End or no such row.
const TableData::TableData_Skilllv* FindByTypeTierGrade(UnitSkillLevel type, int32_t nTier,
                                                        int32_t nMaxGrade);

}  // namespace Level

namespace Desc {

// The descriptions of a caster's slot by level ascending; nothing when absent.
const Rows<TableData::TableData_Skilldesc>* FindMany(int32_t nCasterID, int32_t nSkillSlot);

}  // namespace Desc

}  // namespace Skill

}  // namespace TableManager
