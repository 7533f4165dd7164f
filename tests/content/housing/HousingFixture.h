#pragma once
// The housing tests' tables, pieces and grid spaces: a small furniture catalogue with effect
// levels, level-up rows, floors, effect caps, a shop and summon prices, and pieces built from a
// short description.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/housing/HousingManager.h"
#include "engine/base/datetime.h"
#include "support/RegistryFixture.h"
#include "tables/TableGroup.h"

namespace housingtest {

namespace D = ZKShare::Define;

// A grid space of a layer standing at a point.
class GridSpace final : public HousingGridSpace {
 public:
  explicit GridSpace(DefineHousing::Point p) : p_(p) {}
  DefineHousing::Point Point() const override { return p_; }

 private:
  DefineHousing::Point p_;
};

// A piece: id, table id, level; placed on `floor` (none: stored) at (x, y) on `layer`.
inline Shared<D::SHousingObj> MakePiece(int32_t id, int32_t tableid, int32_t lv = 0,
                                        std::optional<int32_t> floor = std::nullopt,
                                        int32_t layer = 1, int32_t x = 0, int32_t y = 0) {
  auto obj = std::make_shared<D::SHousingObj>();
  obj->housingobjid = id;
  obj->tableid = tableid;
  obj->lv = lv;
  if (floor) {
    obj->loc = std::make_shared<D::SHousingObjLocation>();
    obj->loc->floor = *floor;
    obj->loc->layer = layer;
    obj->loc->x = x;
    obj->loc->y = y;
  }
  return obj;
}

// The piece levelling with this `arg` (its target level first) since `since`.
inline Shared<D::SHousingObj> Levelling(Shared<D::SHousingObj> obj, const std::string& arg,
                                        engine::DateTime since) {
  obj->state = std::make_shared<D::SHousingObjCondition>();
  obj->state->state = 1;
  obj->state->arg = arg;
  obj->state->time = since;
  return obj;
}

inline Shared<D::SHousingWaste> Waste(int32_t id, int32_t floor,
                                      engine::DateTime time = engine::DateTime::min_value()) {
  auto waste = std::make_shared<D::SHousingWaste>();
  waste->wasteid = id;
  waste->floor = floor;
  waste->time = time;
  return waste;
}

// Furniture 100 (S, effect levels "GOLDLV": Gold content effects at levels 1 and 2, then a hero
// stat effect at level 3), 110 (SS, placed at most once, "ATKLV": an ATK stat effect for hero 7 at
// level 1 and for all heroes at level 2), 200 (A, no effect), 300 (B), 400 (SSS, placed at most
// twice), 500 a floor tile and 501 a wallpaper. Level-up rows 1 to 3 take 60, 120 and 30 minutes
// and cost 40, 60 and 10 to finish at once. Floors 0 to 3 allow 1, 2, 3 and 4 effect pieces; their
// waste takes 60 minutes to clear, 100 at once. Effect caps: Gold 50, WasteSpeed 15 and
// FurnitureLevelUpSpeed 50, Time 10 and Hero_inven 10. Ten likes a day.
inline void AddHousingRows(TableData::TableGroup& g) {
  struct F {
    int32_t id;
    const char* grade;
    const char* levelType;
    const char* type;
    int32_t placeLimit;
  };
  for (const F& f : {F{100, "S", "GOLDLV", "Furniture", 0}, F{110, "SS", "ATKLV", "Furniture", 1},
                     F{200, "A", "", "Furniture", 0}, F{300, "B", "", "Furniture", 0},
                     F{400, "SSS", "", "Deco", 2}, F{500, "S", "", "Tile", 0},
                     F{501, "S", "", "WallPaper", 0}}) {
    auto row = registrytest::AddRow(g.FurnitureTable);
    row->FurnitureID = f.id;
    row->Furniture_Grade = f.grade;
    row->Furniture_EffectLevelType = f.levelType;
    row->FurnitureType = f.type;
    row->Furniture_PlaceLimit = f.placeLimit;
  }
  struct L {
    const char* levelType;
    const char* effectType;
    int32_t level, contents, hero, heroId;
    float dismissAdd;
  };
  for (const L& l :
       {L{"GOLDLV", "Gold", 1, 1, 0, 0, 1.5f}, L{"GOLDLV", "Gold", 2, 2, 0, 0, 2.0f},
        L{"GOLDLV", "HeroAtk", 3, 0, 11, 0, 2.5f}, L{"ATKLV", "HeroAtk", 1, 0, 11, 7, 1.0f},
        L{"ATKLV", "HeroAtk", 2, 0, 12, 0, 1.0f}}) {
    auto row = registrytest::AddRow(g.FurnitureLevelTypeListTable);
    row->Furniture_LevelUpType = l.levelType;
    row->Furniture_EffectType = l.effectType;
    row->FurnitureEffect_Level = l.level;
    row->ContentsEffectID = l.contents;
    row->HeroEffectID = l.hero;
    row->HeroID = l.heroId;
    row->FurnitureEffect_DismissAdd = l.dismissAdd;
  }
  for (auto [id, value] : {std::pair{1, 5.0f}, std::pair{2, 7.5f}}) {
    auto row = registrytest::AddRow(g.FurnitureContentsEffectTable);
    row->ContentsEffectID = id;
    row->EffectValue = value;
  }
  for (auto [id, qty] : {std::pair{11, 0.25f}, std::pair{12, 0.5f}}) {
    auto row = registrytest::AddRow(g.FurnitureHeroEffectTable);
    row->HeroEffectID = id;
    row->ParamTypeN = {"atk_p"};
    row->ParamQtyN = {qty};
  }
  struct T {
    const char* type;
    float cap;
  };
  for (const T& t : {T{"Gold", 50}, T{"WasteSpeed", 15}, T{"FurnitureLevelUpSpeed", 50},
                     T{"Time", 10}, T{"Hero_inven", 10}, T{"HeroAtk", 0}}) {
    auto row = registrytest::AddRow(g.FurnitureEffectTypeTable);
    row->Type = t.type;
    row->FurnitureEffectMax = t.cap;
    row->FurnitureEffectLocalize = std::string("effect_") + t.type;
  }
  struct U {
    int32_t level, time, cost, gradeS;
  };
  for (const U& u : {U{1, 60, 40, 10}, U{2, 120, 60, 20}, U{3, 30, 10, 30}}) {
    auto row = registrytest::AddRow(g.FurnitureLevelupTable);
    row->index = u.level;
    row->FurnitrueLevel = u.level;
    row->FurnitureEffect_UpgradeTime = u.time;
    row->FurnitureEffect_UpgradeFastCost = u.cost;
    row->GradeS = u.gradeS;
    row->GradeA = 1;
  }
  for (auto [grade, exp] : {std::pair{"S", 5}, std::pair{"B", 2}}) {
    auto row = registrytest::AddRow(g.FurnitureExpTable);
    row->FurnitureGrade = grade;
    row->FurnitureExp = exp;
  }
  g.HousingFloorTable->List.clear();
  for (int32_t floor = 0; floor <= 3; ++floor) {
    auto row = registrytest::AddRow(g.HousingFloorTable);
    row->Floor = floor;
    row->FurnitureEffectUseValue = floor + 1;
    row->FloorWaste_ClearTime = 60;
    row->FloorWaste_FastCost = 100;
  }
  auto likes = registrytest::AddRow(g.HousingTable);
  likes->Name = "LikeYouFPMax";
  likes->Value = "10";
  auto unit = registrytest::AddRow(g.UnitBaseTable);
  unit->Index = unit->ID = 7;
  unit->Enable = true;
  unit->Name = "hero_seven";
}

}  // namespace housingtest
