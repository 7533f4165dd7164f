#pragma once
// The arena's player state, as far as the stat code reads it: the training level and the training
// bonus of a stat. The arena's decks, opponents, seasons and requests are not built yet.

#include <cstdint>

#include "core/Singleton.h"
#include "model/battle/BattleEnums.h"

class ArenaManager : public Singleton::Data::SingletonData<ArenaManager> {
 public:
  using StatType = Battle::CharacterStatEnums::StatType;

  // The player's training level (from the first login reply).
  int32_t nTrainingLevel = 0;

  // The training bonus of a stat at training level L: the first training step whose Contents,
  // upper-cased, is the stat's name, at list position i; its RaiseCount times the group level
  // (L div the step count), plus one more when i is below the individual level (L mod the step
  // count). 0 when no step names the stat.
  static float GetTrainingStat(StatType statType, int32_t level);
  float GetTrainingStat(StatType statType) const { return GetTrainingStat(statType, nTrainingLevel); }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
