/*
 * Converts skill effect ids to and from text and keeps a registry of enumerations by full name.
 * EnumTypes owns that registry, shared by lookup and registration and seeded with the base
 * enumeration, so GetEnumByUnitID has a fallback for units whose own enumeration was not
 * registered.
 */
#include "battle/skills/SkillFXID.h"

#include <map>

#include "core/Utils.h"
#include "engine/base/strings.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace Battle {

namespace {

constexpr std::string_view kBaseEnumName = "Battle.SkillFXID";

// Full name -> enumeration, "Battle.SkillFXID" built from the members on first use.
std::map<std::string, SkillFXEnumType, std::less<>>& EnumTypes() {
  static std::map<std::string, SkillFXEnumType, std::less<>> types = [] {
    std::map<std::string, SkillFXEnumType, std::less<>> t;
    SkillFXEnumType base{std::string(kBaseEnumName), {}};
    for (const auto& m : engine::enum_table<SkillFXID>().members()) {
      base.members.emplace_back(std::string(m.name), static_cast<int32_t>(m.value));
    }
    // The pair copies its key before the value is moved in, so the name survives in both.
    t.emplace(base.name, std::move(base));
    return t;
  }();
  return types;
}

}  // namespace

std::string SkillFXID_Converter::EnumToString(SkillFXID id) { return engine::enum_name(id); }

SkillFXID SkillFXID_Converter::StringToEnum(std::string_view text) {
  return Utils::IsDefinedEnum<SkillFXID>(text) ? Utils::ParseEnum<SkillFXID>(text, SkillFXID::NONE)
                                               : SkillFXID::NONE;
}

const SkillFXEnumType* SkillFXID_Converter::GetEnumType(std::string_view fullName) {
  auto& types = EnumTypes();
  auto it = types.find(fullName);
  // The pointer leads into the map and stays valid while other enumerations are added; replacing
  // this one changes what it points to.
  return it == types.end() ? nullptr : &it->second;
}

void SkillFXID_Converter::RegisterEnumType(SkillFXEnumType type) {
  // Copied, not moved, so that the stored enumeration keeps its name as well as the key.
  std::string name = type.name;
  EnumTypes().insert_or_assign(std::move(name), std::move(type));
}

std::optional<SkillFXEnumValue> SkillFXID_Converter::GetEnumByUnitID(int32_t nUnitID,
                                                                     SkillFXID eSkillFXID) {
  const auto* row = TableManager::Unit::Base::Find(nUnitID);
  if (!row) return std::nullopt;
  const SkillFXEnumType* type =
      GetEnumType(std::string(kBaseEnumName) + "_" + engine::to_upper_ascii(row->SkeletonDataName));
  if (!type) type = GetEnumType(kBaseEnumName);
  if (!type) return std::nullopt;
  // The id is passed on unchecked, so it may have no member in the chosen enumeration.
  return SkillFXEnumValue{type, static_cast<int32_t>(eSkillFXID)};
}

}  // namespace Battle
