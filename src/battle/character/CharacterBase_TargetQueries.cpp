// What targeting reads of a unit beyond its fields: the HP ratio and the buff
// queries. The buff queries read stand-in fields until the buff container answers them.

#include "battle/character/CharacterBase.h"

float CharacterBase::GetHPRatio() const {
  const float max = MaxHP();
  return CurHP / max;
}

bool CharacterBase::FlagEqualsBuff(Battle::BuffFlag flag) const {
  return flag != Battle::BuffFlag::NONE && Utils::FlagEquals(StandIn_BuffFlags, flag);
}

CharacterBase* CharacterBase::GetRecentProvokeTarget() const {
  return FlagEqualsBuff(Battle::BuffFlag::PROVOKE) ? StandIn_ProvokeTarget : nullptr;
}

std::pair<int32_t, int32_t> CharacterBase::GetBuffCount_Debuff_CC(bool) const {
  return StandIn_DebuffCC;
}
