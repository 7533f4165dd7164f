/*
 * Turns explicit values or a hero record into one spawn record, and a spawn record back into a
 * hero. The constructors fill the plain fields first, then settle equipList, and call
 * AppendArtifact last, so the artifact's piece lands behind the real equipment. The hero forms
 * share FromHero and differ in how deeply they copy the pieces and where HP and MP come from.
 * SetEquip can replace the list afterwards, and GetSHero passes the current list on to a new hero.
 */
#include "tables/UnitSpawnInfo.h"

#include <memory>
#include <string>

#include "model/define/Versions.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

using ZKShare::Define::SEquip;
using EquipList = std::vector<Shared<SEquip>>;

// Pass a separate list for each unit: equipList takes the pointer, not a copy, so two units built
// on one list with an artifact each would both carry both artifact pieces.
UnitSpawnInfo::UnitSpawnInfo(int32_t _unitID, int32_t _unitLv, int32_t _unitGrade,
                             int32_t _unitTier, int32_t _signature, int32_t _buffId, float _hpRatio,
                             float _mpRatio, float _multiMRP, float _addhp, float _addDMG,
                             float _size, bool _isBoss,
                             Shared<ZKShare::Define::SArtifact> _artifact,
                             SharedList<Shared<SEquip>> _lisSEquip)
    : unitID(_unitID),
      skinID(_unitID),
      unitLV(_unitLv),
      unitGrade(_unitGrade),
      unitTier(_unitTier),
      buffID(_buffId),
      signatureLV(_signature),
      hpRatio(_hpRatio),
      mpRatio(_mpRatio),
      multMPR(_multiMRP),
      addHP(_addhp),
      addDMG(_addDMG),
      size(_size),
      isBoss(_isBoss),
      equipList(std::move(_lisSEquip)),
      artifact(std::move(_artifact)) {
  // _artifact and _lisSEquip are moved from by now, so this step works on the members.
  AppendArtifact();
}

// Leaves unitTier, buffID, size and the bonus fields at their in-class defaults. The ability list
// and the artifact stay shared with the record.
void UnitSpawnInfo::FromHero(int32_t tableid, int32_t skinid, int32_t level, int32_t grade,
                             int32_t signature, const SharedList<int32_t>& abilitys,
                             const Shared<ZKShare::Define::SArtifact>& _artifact) {
  unitID = tableid;
  // Skin 0 means the unit's own: tableid 1201 with skinid 0 gives skinID 1201, with skinid 5 it
  // gives 5.
  skinID = skinid != 0 ? skinid : tableid;
  unitLV = level;
  unitGrade = grade;
  signatureLV = signature;
  abilityList = abilitys;
  artifact = _artifact;
}

UnitSpawnInfo::UnitSpawnInfo(const ZKShare::Define::SHero& _sHero) {
  FromHero(_sHero.tableid, _sHero.skinid, _sHero.level, _sHero.grade, _sHero.signature,
           _sHero.abilitys, _sHero.artifact);
  // Taking the list from a clone keeps the appended artifact piece out of the source hero's own
  // list.
  equipList = _sHero.Clone()->equips;
  hpRatio = 100;
  AppendArtifact();
}

UnitSpawnInfo::UnitSpawnInfo(const ZKShare::Define::SBattleHero& _sBattleHero, bool _bBlind) {
  FromHero(_sBattleHero.tableid, _sBattleHero.skinid, _sBattleHero.level, _sBattleHero.grade,
           _sBattleHero.signature, _sBattleHero.abilitys, _sBattleHero.artifact);
  // The list is new but its pieces are shared: appending leaves the record's list alone, while
  // changing a piece would show in both.
  equipList = _sBattleHero.equips ? std::make_shared<EquipList>(*_sBattleHero.equips)
                                  : std::make_shared<EquipList>();
  hpRatio = 100;
  isBlind = _bBlind;
  AppendArtifact();
}

UnitSpawnInfo::UnitSpawnInfo(const ZKShare::Define::SVerifyHero& _sVerifyHero) {
  FromHero(_sVerifyHero.tableid, _sVerifyHero.skinid, _sVerifyHero.level, _sVerifyHero.grade,
           _sVerifyHero.signature, _sVerifyHero.abilitys, _sVerifyHero.artifact);
  equipList = std::make_shared<EquipList>();
  // Copies piece by piece and drops null entries, so this list can be shorter than the record's.
  if (_sVerifyHero.equips) {
    for (const auto& piece : *_sVerifyHero.equips) {
      if (piece) equipList->push_back(std::make_shared<SEquip>(*piece));
    }
  }
  hpRatio = _sVerifyHero.bhp * ZKShare::Define::GameValue::CONVERT_VALUE_HP;
  mpRatio = _sVerifyHero.bmp * ZKShare::Define::GameValue::CONVERT_VALUE_MP;
  AppendArtifact();
}

UnitSpawnInfo::UnitSpawnInfo(const ZKShare::Define::SConditionHero& _sConditionHero) {
  FromHero(_sConditionHero.tableid, _sConditionHero.skinid, _sConditionHero.level,
           _sConditionHero.grade, _sConditionHero.signature, _sConditionHero.abilitys,
           _sConditionHero.artifact);
  equipList = _sConditionHero.equips ? std::make_shared<EquipList>(*_sConditionHero.equips)
                                     : std::make_shared<EquipList>();
  hpRatio = _sConditionHero.hp * ZKShare::Define::GameValue::CONVERT_VALUE_HP;
  mpRatio = _sConditionHero.mp * ZKShare::Define::GameValue::CONVERT_VALUE_MP;
  AppendArtifact();
}

// Needs artifact and equipList already set, and adds one more piece on every call, so each
// constructor runs it exactly once.
void UnitSpawnInfo::AppendArtifact() {
  if (!artifact) return;
  if (!equipList) equipList = std::make_shared<EquipList>();
  auto piece = std::make_shared<SEquip>(artifact->artifactid);
  // The level is copied, so a later change to the artifact's level does not reach this piece.
  piece->lv = artifact->level;
  equipList->push_back(std::move(piece));
}

// Does not append the artifact again: its piece stays in the list only if _lisEquip contains it.
void UnitSpawnInfo::SetEquip(const SharedList<Shared<SEquip>>& _lisEquip) {
  auto kept = std::make_shared<EquipList>();
  if (_lisEquip) {
    for (const Shared<SEquip>& piece : *_lisEquip) {
      if (piece && piece->tableid > 0) kept->push_back(piece);
    }
  }
  equipList = std::move(kept);
}

engine::Result<Shared<ZKShare::Define::SHero>> UnitSpawnInfo::GetSHero() const {
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitID);
  // Checked before the hero is made because factionid is read from the row.
  if (TableData::IsMissingUnit(row)) {
    return engine::Error("GetSHero: unit " + std::to_string(unitID) + " has no unit row");
  }
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->heroid = 0;
  hero->tableid = unitID;
  hero->skinid = skinID;
  hero->factionid = row->FactionID;
  hero->grade = unitGrade;
  hero->level = unitLV;
  hero->signature = signatureLV;
  hero->locking = false;
  hero->levelsync = 0;
  hero->equips = equipList;
  hero->artifact = artifact;
  hero->abilitys = abilityList;
  return hero;
}
