#pragma once
// The housing's constants, enumerations and small record helpers: the grid geometry and colours
// of the floor view, the furniture grade ranks, the waste piles' places, the edit state bits with
// their change kinds, and the questions every housing part asks of a furniture piece (its level
// when its work is done, whether it levels, is waste, has an effect, stands on a floor).

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/define/ContentRecords.h"
#include "tables/rows/FurnitureTables.h"

// The name tables of the nested enumerations live at namespace scope to be found by lookup; the
// code names them through DefineHousing.
namespace DefineHousingEnums {

#define ZK_ENUM_DefineHousing_LAYER(X) \
  X(NONE, 0) X(HOUSING_OBJECT, 1) X(WALL_LEFT, 2) X(WALL_RIGHT, 3) X(CARPET, 4) X(ETC, 5)
ENGINE_ENUM(LAYER, int32_t, ZK_ENUM_DefineHousing_LAYER)

#define ZK_ENUM_DefineHousing_SELECT_TYPE(X) X(MOVE, 0) X(BUY, 1) X(COLLOCATE, 2) X(NULL_, 3)
ENGINE_ENUM(SELECT_TYPE, int32_t, ZK_ENUM_DefineHousing_SELECT_TYPE)

#define ZK_ENUM_DefineHousing_SWEEP(X) \
  X(NONE, 0) X(GROUND, 1) X(WALL, 2) X(EFFECT, 4) X(WALL_TILE, 8)
ENGINE_ENUM(SWEEP, int32_t, ZK_ENUM_DefineHousing_SWEEP)

// NORMAL: the own house; VISIT: another player's house; LOAD: the preview of a saved layout.
#define ZK_ENUM_DefineHousing_HOUSING_TYPE(X) X(NORMAL, 0) X(VISIT, 1) X(LOAD, 2)
ENGINE_ENUM(HOUSING_TYPE, int32_t, ZK_ENUM_DefineHousing_HOUSING_TYPE)

// IN_HOUSE: the visit started inside the housing view; ETC: from elsewhere.
#define ZK_ENUM_DefineHousing_VISIT_TYPE(X) X(IN_HOUSE, 0) X(ETC, 1)
ENGINE_ENUM(VISIT_TYPE, int32_t, ZK_ENUM_DefineHousing_VISIT_TYPE)

#define ZK_ENUM_DefineHousing_PURCHASE_STATE(X) X(PURCHASE, 0) X(BUY_LIMIT, 1) X(OWN_LIMIT, 2)
ENGINE_ENUM(PURCHASE_STATE, int32_t, ZK_ENUM_DefineHousing_PURCHASE_STATE)

#define ZK_ENUM_DefineHousing_SELL_TYPE(X) X(SALE, 0) X(NONE, 1)
ENGINE_ENUM(SELL_TYPE, int32_t, ZK_ENUM_DefineHousing_SELL_TYPE)

#define ZK_ENUM_DefineHousing_HOUSING_SORTTAB(X) \
  X(ALL, 0) X(SET, 1) X(TILE, 2) X(WALLPAPER, 3) X(FURNITURE, 4) X(WALL, 5) X(DECO, 6)
ENGINE_ENUM(HOUSING_SORTTAB, int32_t, ZK_ENUM_DefineHousing_HOUSING_SORTTAB)

// The edit state bits of the housing view and the three change kinds a state change carries
// OR-ed with the bits it changed.
// clang-format off
#define ZK_ENUM_DefineHousing_HOUSING_STATE(X)                                                 \
  X(NONE, 0) X(SPACE_HOUSINGOBJECT, 1) X(SPACE_GROUND, 2) X(HIDE_OBJECT, 4) X(EDIT_WINDOW, 8)  \
  X(OBJECT_SELECT, 16) X(SPACE_WALL, 32) X(VIEW_MODE, 256) X(SHOW_CHARACTER, 512)              \
  X(HIDE_LAYER_FURNITURE, 1024) X(HIDE_LAYER_WALL, 2048) X(HIDE_LAYER_GROUND, 4096)            \
  X(HIDE_CHARACTER, 8192) X(EFFECT_ICON_VIEW_MODE, 16384) X(STATE_CHANGE, 0x10000000)          \
  X(STATE_ADD, 0x20000000) X(STATE_REMOVE, 0x40000000) X(NULL_, 0x40000001)
// clang-format on
ENGINE_ENUM(HOUSING_STATE, int32_t, ZK_ENUM_DefineHousing_HOUSING_STATE)

// A direction on the housing grid.
#define ZK_ENUM_DefineHousing_ARROW(X) X(THIS, 0) X(LEFT, 1) X(RIGHT, 2) X(TOP, 3) X(BOTTOM, 4)
ENGINE_ENUM(ARROW, int32_t, ZK_ENUM_DefineHousing_ARROW)

}  // namespace DefineHousingEnums

class DefineHousing {
 public:
  using LAYER = DefineHousingEnums::LAYER;
  using SELECT_TYPE = DefineHousingEnums::SELECT_TYPE;
  using SWEEP = DefineHousingEnums::SWEEP;
  using HOUSING_TYPE = DefineHousingEnums::HOUSING_TYPE;
  using VISIT_TYPE = DefineHousingEnums::VISIT_TYPE;
  using PURCHASE_STATE = DefineHousingEnums::PURCHASE_STATE;
  using SELL_TYPE = DefineHousingEnums::SELL_TYPE;
  using HOUSING_SORTTAB = DefineHousingEnums::HOUSING_SORTTAB;
  using HOUSING_STATE = DefineHousingEnums::HOUSING_STATE;
  using ARROW = DefineHousingEnums::ARROW;
  // A housing grid point; x + y is even.
  using Point = DefineDungeon::GridPoint;

  // The rank of a furniture grade: higher ranks sort first and pick the grade's colours.
  static const std::map<std::string, int32_t>& HousingGradeMap();

  // Lengths are canvas units of the housing view, times seconds.
  static constexpr float PRESS_TIME = 0.5f;
  static constexpr engine::Vec3 TILEINTERVAL{271.5f, 140.0f, 0.0f};
  static constexpr engine::Vec3 SPACEINTERVAL{TILEINTERVAL.x * 0.5f, TILEINTERVAL.y * 0.5f, 0.0f};
  static constexpr int32_t SPACE_SIZE = 2;
  static constexpr engine::Vec3 TILESIZE{77.5f, 38.75f, 0.0f};
  static constexpr engine::Vec3 WALLINTERVAL{135.0f, 77.0f, 0.0f};
  static constexpr engine::Vec3 WALLSPACESIZE{70.0f, 115.0f, 0.0f};
  // The ground-space layer's vertical offset is the entry at SPACE_SIZE.
  static constexpr std::array<float, 4> SPACE_PADDINGS{0.0f, 0.0f, 84.81f, 93.333f};
  static constexpr float WALL_ODD_Y = 3.5f;
  // The wall's width in spaces by the field's placement count.
  static constexpr std::array<int32_t, 4> WALL_TEST{8, 8, 16, 24};
  static constexpr engine::Color OBJECT_OK{0.1f, 0.85f, 0.2f, 0.5f};
  static constexpr engine::Color OBJECT_NO{0.85f, 0.1f, 0.2f, 0.5f};
  static constexpr engine::Color SPACE_BLOCK{0.1f, 0.1f, 0.9f, 0.5f};
  static constexpr engine::Color GROUND_BLOCK{0.8f, 0.75f, 0.05f, 0.5f};
  static constexpr engine::Color WALL_BLOCK{0.1f, 0.1f, 0.9f, 0.5f};
  static constexpr engine::Color SPACE_NORMAL{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr engine::Color SPACE_TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};
  static constexpr float ZOOM_MIN = 0.35f;
  static constexpr float ZOOM_MAX = 1.1f;
  static constexpr const char* WALLPAPER_KEY = "WALLPAPER";
  static constexpr const char* TILE_KEY = "TILE";
  static constexpr int32_t WALL_HEIGHT = 10;
  static constexpr int32_t CAPTURE_SIZE = 128;
  // The ground places of the waste piles, chosen by trash index modulo 11.
  static constexpr std::array<Point, 11> WASTE_POINT{{{7, 9},
                                                      {1, 13},
                                                      {2, 18},
                                                      {-8, 12},
                                                      {-2, 20},
                                                      {-12, 14},
                                                      {5, 7},
                                                      {-9, 17},
                                                      {1, 9},
                                                      {8, 16},
                                                      {-4, 12}}};

  // The neighbour of a point in an isometric direction: LEFT (x - 1, y - 1), RIGHT (x + 1,
  // y + 1), TOP (x + 1, y - 1), BOTTOM (x - 1, y + 1), THIS the point itself.
  static Point ConvertPoint(Point point, ARROW arrow);
  // The stand-in furniture row of a waste pile.
  static Shared<TableData::TableData_Furniture> GetWasteTable(int32_t id);
  // The level the piece has when its work is done, plus offset: while levelling, the first
  // ";"-separated field of `state.arg` (0 when it is no integer); else its level.
  static int32_t GetDestLv(const ZKShare::Define::SHousingObj& obj, int32_t offset);
  static bool IsLevelupState(const ZKShare::Define::SHousingObj& obj);
  static bool IsWaste(const ZKShare::Define::SHousingObj& obj) { return IsWaste(obj.housingobjid); }
  static bool IsWaste(int32_t housingId) { return housingId < 0; }
  // Whether the piece's furniture has effect levels; false for a table id without row.
  static bool IsEffectFurniture(const ZKShare::Define::SHousingObj& obj);
  static bool IsEffectfurniture(const TableData::TableData_Furniture& table);
  // Whether the piece stands on that floor; a stored piece stands on none.
  static bool EqualFloor(const ZKShare::Define::SHousingObj& obj, int32_t floor);
  // The rank of a grade text; 0 for a grade outside HousingGradeMap.
  static int32_t GradeRank(const std::string& grade);
};
