// What targeting reads of a unit beyond its fields and its buffs: the HP ratio.

#include "battle/character/CharacterBase.h"

float CharacterBase::GetHPRatio() const {
  const float max = MaxHP();
  return CurHP / max;
}
