#pragma once
// One unit to place in a battle, built from explicit values (monsters from stage data) or from
// one of the five hero records. The artifact travels as one more piece of equipment, appended at
// the end of the list, where the battle finds it among the pieces. Held by reference
// (Shared<UnitSpawnInfo>): the battle set-up builds the lists per side and mode.

#include <cstdint>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

class UnitSpawnInfo {
 public:
  int32_t unitID = 0;
  int32_t skinID = 0;
  int32_t unitLV = 0;
  int32_t unitGrade = 0;
  int32_t unitTier = 0;
  int32_t buffID = 0;        // applied at spawn, 0 none
  int32_t signatureLV = -1;  // -1 none
  float hpRatio = 0;         // starting HP in percent (100 full)
  float mpRatio = 0;         // starting MP in percent
  float multMPR = 0;
  float addHP = 0;
  float addDMG = 0;
  float size = 1;
  bool isBoss = false;
  bool isBlind = false;  // shown hidden to the opponent
  SharedList<Shared<ZKShare::Define::SEquip>> equipList;
  SharedList<int32_t> abilityList;
  Shared<ZKShare::Define::SArtifact> artifact;

  // The values as given; the skin is the unit itself. The list is the caller's own: the
  // artifact is appended to it (a list is made when there is none).
  UnitSpawnInfo(int32_t _unitID, int32_t _unitLv, int32_t _unitGrade, int32_t _unitTier,
                int32_t _signature, int32_t _buffId, float _hpRatio, float _mpRatio,
                float _multiMRP, float _addhp, float _addDMG, float _size, bool _isBoss,
                Shared<ZKShare::Define::SArtifact> _artifact,
                SharedList<Shared<ZKShare::Define::SEquip>> _lisSEquip);
  // A hero of the roster or of a guild war (derived from SHero): copied pieces of a Clone()
  // (absent when the hero has none), full HP, no MP.
  explicit UnitSpawnInfo(const ZKShare::Define::SHero& _sHero);
  // A troop hero: a new list of the same pieces, full HP, no MP, hidden with _bBlind.
  UnitSpawnInfo(const ZKShare::Define::SBattleHero& _sBattleHero, bool _bBlind);
  // A hero of a battle check: new pieces of the checked ones, HP and MP at the battle's begin.
  explicit UnitSpawnInfo(const ZKShare::Define::SVerifyHero& _sVerifyHero);
  // A hero with its condition: a new list of the same pieces, HP and MP from the record.
  explicit UnitSpawnInfo(const ZKShare::Define::SConditionHero& _sConditionHero);

  int32_t GetSkinID() const { return skinID != 0 ? skinID : unitID; }

  // A new list of the pieces of _lisEquip whose table id is above 0 (the same records).
  void SetEquip(const SharedList<Shared<ZKShare::Define::SEquip>>& _lisEquip);

  // A hero of this unit (id 0) sharing this record's equipment, artifact and ability list, of
  // the faction of its unit row; an error when the unit has no row.
  engine::Result<Shared<ZKShare::Define::SHero>> GetSHero() const;

 private:
  UnitSpawnInfo() = default;
  // The fields every hero form sets the same way.
  void FromHero(int32_t tableid, int32_t skinid, int32_t level, int32_t grade, int32_t signature,
                const SharedList<int32_t>& abilitys,
                const Shared<ZKShare::Define::SArtifact>& _artifact);
  void AppendArtifact();
};
