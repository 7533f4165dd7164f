#pragma once
// One reward (or one cost) as a value, for display and counting: its kind and, for that kind, the
// balance-table row and the amount. Screens show lists of these in item slots, merge equal ones,
// scale them by a count and ask a hero reward for its grade. It is never sent to the game server.
//
// Copying a Rewards copies the whole record; the table rows it points to are the registry's own
// shared, read-only rows (nullptr when the reward has none).

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/ServerEnums.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"

// ---- The part of each kind ----------------------------------------------------------------------
// Every part carries the reward's count or amount in Amount.

struct CURRENCY_Rewards {
  ZKShare::Define::Currency CurrencyType = ZKShare::Define::Currency::GOLD;
  int64_t Amount = 0;
};

struct ITEM_Rewards {
  Shared<const TableData::TableData_Item> tItem;
  int64_t Amount = 0;
};

struct HERO_Rewards {
  Shared<const TableData::TableData_Unitbase> tUnit;
  int64_t Amount = 0;
  int32_t grade = 0;

  // The explicit grade, or, when it is 0, the grade the unit starts at; 0 when neither is known
  // (no explicit grade and no unit row).
  int32_t Grade() const;
  void SetGrade(int32_t value) { grade = value; }
};

struct EQUIP_Rewards {
  Shared<const TableData::TableData_Equipment> tEquipment;
  int64_t Amount = 0;
};

struct USEREXP_Rewards {
  int64_t Amount = 0;
};

struct VIPPOINT_Rewards {
  int64_t Amount = 0;
};

struct RESETPOINT_Rewards {
  ZKShare::Define::ResetPointType PointType = ZKShare::Define::ResetPointType::DAILYQUESTPOINT;
  int64_t Amount = 0;
};

struct ARTIFACT_Rewards {
  Shared<const TableData::TableData_Artifact> tArtifact;
  Shared<const TableData::TableData_Equipment> tEquipment;
  int64_t Amount = 0;
};

struct SKIN_Rewards {
  Shared<const TableData::TableData_Skinbasic> tSkin;
  int64_t Amount = 0;
};

struct DUNGEONITEM_Rewards {
  int32_t id = 0;
  int64_t Amount = 0;
};

struct FRAME_Rewards {
  Shared<const TableData::TableData_Profileskin> tFrame;
  int64_t Amount = 0;
};

struct FURNITURE_Rewards {
  Shared<const TableData::TableData_Furniture> tFurniture;
  int64_t Amount = 0;
};

// ---- The reward ---------------------------------------------------------------------------------

struct Rewards {
  // Which part below is meaningful; the others stay empty.
  ZKShare::Define::Wealth wealth = ZKShare::Define::Wealth::CURRENCY;
  CURRENCY_Rewards Currency;
  ITEM_Rewards Item;
  HERO_Rewards Hero;
  EQUIP_Rewards Equip;
  USEREXP_Rewards UserExp;
  VIPPOINT_Rewards VipPoint;
  RESETPOINT_Rewards ResetPoint;
  ARTIFACT_Rewards Artifact;
  SKIN_Rewards Skin;
  DUNGEONITEM_Rewards DungeonItem;
  FRAME_Rewards Frame;
  FURNITURE_Rewards Furniture;
};

// A list of rewards in display order.
using RewardList = std::vector<Rewards>;

// The two rewards as one: (a with b's amount added, true) when they are the same reward, else
// (a, false). Rewards of one kind are the same when their currency, item, equipment, reset point,
// dungeon item or furniture is the same; experience and VIP points always are; heroes, skins,
// artifacts and frames never are. An item, equipment or furniture reward without its row is the
// same as no other reward.
std::pair<Rewards, bool> operator+(const Rewards& a, const Rewards& b);
// A copy of a with its amount raised by n. Heroes, skins, artifacts and frames are counted one by
// one and come back unchanged.
Rewards operator+(const Rewards& a, int32_t n);
// A copy of a with its amount multiplied by n (64-bit). Heroes, skins, artifacts and frames come
// back unchanged.
Rewards operator*(const Rewards& a, int32_t n);
Rewards operator*(const Rewards& a, int64_t n);
