#pragma once
// Small client records around heroes: a hero's condition in the dungeon and the labyrinth, the
// preview of a hero in troop screens, and the promotion suggestion.

#include <cstdint>
#include <utility>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/Versions.h"

// A hero with its HP (thousandths of a percent) and MP (hundredths of a percent); `isMate`: a
// mate recruited in the dungeon or labyrinth, not one of the player's heroes.
struct ConditionHeroData {
  Shared<ZKShare::Define::SHero> hero;
  int32_t hpPercent = 0;
  int32_t mpPercent = 0;
  bool isMate = false;

  ConditionHeroData(Shared<ZKShare::Define::SHero> _hero, int32_t _hpPercent, int32_t _mpPercent,
                    bool _isMate)
      : hero(std::move(_hero)), hpPercent(_hpPercent), mpPercent(_mpPercent), isMate(_isMate) {}
  // A new hero of the mate's id, unit, grade and level, of the faction given; all else at the
  // hero defaults.
  ConditionHeroData(const ZKShare::Define::SMate& mate, int32_t factionId, int32_t _hpPercent,
                    int32_t _mpPercent, bool _isMate);

  // HP and MP in percent (0 to 100) and as fractions (0 to 1), in float.
  float GetHpPercent100() const { return hpPercent * ZKShare::Define::GameValue::CONVERT_VALUE_HP; }
  float GetMpPercent100() const { return mpPercent * ZKShare::Define::GameValue::CONVERT_VALUE_MP; }
  float GetHpPercent1() const { return GetHpPercent100() * 0.01f; }
  float GetMpPercent1() const { return GetMpPercent100() * 0.01f; }

  // Full HP and no MP.
  void SetDefaultCondition() {
    hpPercent = ZKShare::Define::GameValue::MAX_HP_RATIO;
    mpPercent = 0;
  }
};

// A hero as a troop screen previews it.
struct SUnitPreview {
  int32_t tableID = 0;
  int32_t skinID = 0;
  int32_t grade = 0;
  float size = 1.0f;
  bool blind = false;

  SUnitPreview(int32_t _nTableID, int32_t _nSkinID, int32_t _nGrade, float _fSize, bool _bBlind)
      : tableID(_nTableID), skinID(_nSkinID), grade(_nGrade), size(_fSize), blind(_bBlind) {}
  int32_t GetSkinID() const { return skinID != 0 ? skinID : tableID; }
  void SetBlind(bool enable) { blind = enable; }
};

// A promotion suggestion: the hero to promote and the heroes suggested as material.
struct RecommendPromote {
  Shared<ZKShare::Define::SHero> MainHero;
  SharedList<Shared<ZKShare::Define::SHero>> FeedHeros;
  bool isSelect = false;

  // A new suggestion of clones of the main and feed heroes; an error when either is absent.
  engine::Result<Shared<RecommendPromote>> Clone() const;
};

// A hero offered for a promotion, and whether it may be used.
struct PromoteSHero {
  bool isEnable = false;
  Shared<ZKShare::Define::SHero> sHero;

  PromoteSHero(bool _isEnable, Shared<ZKShare::Define::SHero> _shero)
      : isEnable(_isEnable), sHero(std::move(_shero)) {}
};
