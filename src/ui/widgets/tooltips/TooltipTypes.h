#pragma once
// The kinds of tooltip (a data component and the view that shows it answer the same kind) and the
// placement flags of a tooltip panel beside the press point.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_TooltipType(X)                                                              \
  X(Unknown, 0) X(Description, 1) X(TitleDescription, 2) X(Actor, 3) X(Equip, 4) X(Item, 5) \
  X(Skill, 6) X(SkillClose, 7) X(Faction, 8) X(FactionHelp, 9) X(IconDescription, 10)       \
  X(Guild, 11) X(UnitList, 12) X(Percent, 13)
// clang-format on
ENGINE_ENUM(TooltipType, int32_t, ZK_ENUM_TooltipType)

// Bit flags; None asks for the automatic placement.
enum class TooltipAlignType : int32_t { None = 0, Top = 1, Left = 2, Right = 4, Bottom = 8 };

constexpr TooltipAlignType operator|(TooltipAlignType a, TooltipAlignType b) {
  return static_cast<TooltipAlignType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAlign(TooltipAlignType set, TooltipAlignType flag) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}
