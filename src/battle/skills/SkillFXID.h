#pragma once
// The ids of skill effects as an enumeration, and its text forms. An id reads as the unit number,
// two digits of skill number (00 the basic attack, 15 the signature), a variant digit and an
// effect digit: CRUSADER_1_FX3 is 150113; the H variant of a hero adds 20000000. Members are the
// effects that code names; every other id is a valid value without a name (a table row's id
// converts with IntToEnum and keeps its number), so names parse only for the listed members.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace Battle {

// clang-format off
#define ZK_ENUM_Battle_SkillFXID(X) \
  X(NONE, 0) X(REDEYE_2_FX1, 10211) X(BROWNPONY_3_FX1, 30311) X(CARROT_1_FX2, 40112)              \
  X(SKYBLUE_1_FX1, 50111) X(SKYBLUE_2_FX1, 50211) X(REDHOOD_3_FX1, 80311)                         \
  X(HIGHELF_1_FX1, 90111) X(HIGHELF_4_FX1, 90411) X(BULLYGIRL_3_FX1, 100311)                      \
  X(BULLYGIRL_4_FX1, 100411) X(BLACKSMITH_1_FX1, 110111) X(BLACKSMITH_2_FX1, 110211)              \
  X(PIRATE_1_FX1, 120111) X(PIRATE_1_FX2, 120112) X(GAMBLER_4_FX1, 130411)                        \
  X(BABA_3_FX1, 140311) X(CRUSADER_1_FX1, 150111) X(CRUSADER_1_FX3, 150113)                       \
  X(CRUSADER_2_FX1, 150211) X(CRUSADER_4_FX1, 150411) X(JUNGLE_1_FX1, 160111)                     \
  X(DARKELF_SIG_FX1, 181511) X(NUN_1_FX1, 190111) X(NUN_2_FX1, 190211) X(ICE_4_FX1, 200411)       \
  X(COOK_1_FX1, 210111) X(COOK_2_FX1, 210211) X(COOK_3_FX1, 210311) X(FIANCE_3_FX1, 220311)       \
  X(SWORDCAT_1_FX2, 250112) X(FLOWER_1_FX1, 260111) X(MIDDLE_2_FX1, 270211)                       \
  X(QUEEN_1_FX2, 290112) X(GDRAGON_1_FX1, 300111) X(GDRAGON_2_FX2, 300212)                        \
  X(GDRAGON_3_FX1, 300311) X(GDRAGON_4_FX1, 300411) X(REDHEAD_1_FX1, 310111)                      \
  X(DUALCROSS_1_FX2, 320112) X(DUALCROSS_3_FX1, 320311) X(DUALCROSS_4_FX1, 320411)                \
  X(FOXY_4_FX1, 340411) X(PRIEST_2_FX1, 350211) X(MIKO_1_FX1, 360111) X(AKIMBO_0_FX1, 380011)     \
  X(AKIMBO_1_FX1, 380111) X(AKIMBO_1_FX2, 380112) X(AKIMBO_SIG_FX1, 381511)                       \
  X(SUGAR_1_FX1, 390111) X(SUGAR_1_FX2, 390112) X(SUGAR_3_FX1, 390311) X(SUGAR_SIG_HEAL, 391511) \
  X(GUITAR_1_FX1, 410111)                                                                        \
  X(GUITAR_1_FX2, 410112) X(GUITAR_2_FX1, 410211) X(GUITAR_4_FX1, 410411) X(HARP_3_FX1, 420311)   \
  X(DEATHSCYTHE_2_FX1, 430211) X(SABRE_1_FX1, 440111) X(SABRE_4_FX1, 440411)                      \
  X(SABRE_5_FX1, 440511) X(CLERIC_1_FX1, 470111) X(CLERIC_2_FX1, 470211)                          \
  X(CLERIC_3_FX1, 470311) X(FLORA_1_FX1, 480111) X(FLORA_2_FX1, 480211) X(PAJAMA_1_FX4, 510114)   \
  X(PAJAMA_2_FX1, 510211) X(MIDNIGHT_1_FX1, 520111) X(MIDNIGHT_2_FX1, 520211)                     \
  X(MIDNIGHT_3_FX1, 520311) X(MIDNIGHT_3_FX2, 520312) X(LAMPLIGHT_1_FX1, 530111)                  \
  X(LAMPLIGHT_2_FX1, 530211) X(LAMPLIGHT_2_FX2, 530212) X(IDOL_1_FX1, 540111)                     \
  X(IDOL_2_FX1, 540211) X(IDOL_3_FX1, 540311) X(DARKTEMPLAR_1_FX1, 550111)                        \
  X(DARKTEMPLAR_3_FX1, 550311) X(TAILOR_2_FX1, 560211) X(TAILOR_3_FX1, 560311)                    \
  X(TAILOR_4_FX1, 560411) X(TAILOR_SIG_FX1, 561511) X(SHAMAN_4_FX1, 570411)                       \
  X(CARROT_H_1_FX2, 20040112) X(SKYBLUE_H_1_FX1, 20050111) X(HIGHELF_H_1_FX1, 20090111)           \
  X(BLACKSMITH_H_1_FX1, 20110111) X(PIRATE_H_1_FX1, 20120111) X(PIRATE_H_1_FX2, 20120112)         \
  X(JUNGLE_H_1_FX1, 20160111) X(NUN_H_1_FX1, 20190111) X(SWORDCAT_H_1_FX2, 20250112)              \
  X(FLOWER_H_1_FX1, 20260111) X(QUEEN_H_1_FX2, 20290112) X(REDHEAD_H_1_FX1, 20310111)             \
  X(DUALCROSS_H_1_FX2, 20320112) X(MIKO_H_1_FX1, 20360111) X(SUGAR_H_1_FX1, 20390111)             \
  X(SUGAR_H_1_FX2, 20390112) X(GUITAR_H_1_FX1, 20410111) X(GUITAR_H_1_FX2, 20410112)              \
  X(GUITAR_H_2_FX1, 20410211) X(GUITAR_H_4_FX1, 20410411) X(SABRE_H_1_FX1, 20440111)              \
  X(SABRE_H_4_FX1, 20440411) X(SABRE_H_5_FX1, 20440511) X(CLERIC_H_1_FX1, 20470111)               \
  X(CLERIC_H_2_FX1, 20470211) X(CLERIC_H_3_FX1, 20470311) X(FLORA_H_1_FX1, 20480111)              \
  X(FLORA_H_2_FX1, 20480211) X(PAJAMA_H_1_FX4, 20510114) X(PAJAMA_H_2_FX1, 20510211)              \
  X(MIDNIGHT_H_1_FX1, 20520111) X(MIDNIGHT_H_2_FX1, 20520211) X(MIDNIGHT_H_3_FX1, 20520311)       \
  X(MIDNIGHT_H_3_FX2, 20520312) X(LAMPLIGHT_H_1_FX1, 20530111) X(LAMPLIGHT_H_2_FX1, 20530211)     \
  X(LAMPLIGHT_H_2_FX2, 20530212) X(IDOL_H_1_FX1, 20540111) X(IDOL_H_2_FX1, 20540211)              \
  X(IDOL_H_3_FX1, 20540311) X(DARKTEMPLAR_H_1_FX1, 20550111) X(DARKTEMPLAR_H_3_FX1, 20550311)     \
  X(TAILOR_H_1_FX1, 20560111) X(TAILOR_H_2_FX1, 20560211) X(TAILOR_H_4_FX1, 20560411)             \
  X(SHAMAN_H_4_FX1, 20570411) X(JACKRABBIT_3_FX1, 30020311) X(EVILPET_1_FX1, 30030111)            \
  X(EVILPET_2_FX1, 30030211) X(EVILPET_4_FX1, 30030411)
// clang-format on
ENGINE_ENUM(SkillFXID, int32_t, ZK_ENUM_Battle_SkillFXID)

// A per-hero enumeration of skill effects, by its full name ("Battle.SkillFXID_REDEYE"), with its
// members' names and values.
struct SkillFXEnumType {
  std::string name;
  std::vector<std::pair<std::string, int32_t>> members;
};

// A value read in one of those enumerations.
struct SkillFXEnumValue {
  const SkillFXEnumType* type = nullptr;
  int32_t value = 0;
};

struct SkillFXID_Converter {
  // The member name, or the decimal number of an id without one.
  static std::string EnumToString(SkillFXID id);
  // The named member for an exact member name, else NONE.
  static SkillFXID StringToEnum(std::string_view text);
  static SkillFXID IntToEnum(int32_t id) { return static_cast<SkillFXID>(id); }

  // The enumeration of that full name: "Battle.SkillFXID" itself, or a per-hero one registered
  // with RegisterEnumType; nothing for another name.
  static const SkillFXEnumType* GetEnumType(std::string_view fullName);
  // Registers (or replaces) a per-hero enumeration.
  static void RegisterEnumType(SkillFXEnumType type);
  // The id read in the per-hero enumeration "Battle.SkillFXID_" + the unit's skeleton data name
  // in upper case, else in "Battle.SkillFXID"; nothing when the unit has no row.
  static std::optional<SkillFXEnumValue> GetEnumByUnitID(int32_t nUnitID, SkillFXID eSkillFXID);
};

}  // namespace Battle
