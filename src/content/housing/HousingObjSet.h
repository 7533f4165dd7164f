#pragma once
// The housing's client records: a storage group of identical stored pieces, a hero shown on a
// floor, and one hero stat effect summed over the placed pieces.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"

// Stored pieces that are identical (level, table id, experience and lock flag).
class HousingObjSet {
 public:
  std::vector<Shared<ZKShare::Define::SHousingObj>> ObjectList;
  int32_t tableId = 0;
  int32_t lv = 0;

  HousingObjSet() = default;
  explicit HousingObjSet(Shared<ZKShare::Define::SHousingObj> obj)
      : ObjectList{obj}, tableId(obj ? obj->tableid : 0), lv(obj ? obj->lv : 0) {}
  HousingObjSet(std::vector<Shared<ZKShare::Define::SHousingObj>> list, int32_t _tableId,
                int32_t _lv)
      : ObjectList(std::move(list)), tableId(_tableId), lv(_lv) {}

  int32_t GetCount() const { return static_cast<int32_t>(ObjectList.size()); }
  // The first piece's id; 0 for an empty group.
  int32_t GetFirstId() const { return ObjectList.empty() ? 0 : ObjectList.front()->housingobjid; }
  bool IsLock() const { return !ObjectList.empty() && ObjectList.front()->locking; }
};

// A hero shown on a floor: the own placement record (none in a visited house) and the table id
// shown (the skin).
class HousingHeroExpand {
 public:
  Shared<ZKShare::Define::SHousingHero> housingHero;
  int32_t tableId = 0;
  int32_t mfloor = 0;

  int32_t floor() const { return housingHero ? housingHero->floor : mfloor; }
};

// One hero stat effect of the placed pieces: its type text, the summed amount, the hero effect
// of the first piece that gave it and the hero it applies to (0: all).
class HousingEffectIngame {
 public:
  std::string effectType;
  float value = 0.0f;
  int32_t effectId = 0;
  int32_t heroId = 0;

  HousingEffectIngame() = default;
  HousingEffectIngame(std::string _effectType, float _value, int32_t _effectId, int32_t _heroId)
      : effectType(std::move(_effectType)), value(_value), effectId(_effectId), heroId(_heroId) {}
};
