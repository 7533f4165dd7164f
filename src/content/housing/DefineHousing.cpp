/*
 * Gives the housing code its small shared answers: grade ranks, neighbouring grid points, a row
 * for waste and facts about one furniture piece. The functions are static and change nothing they
 * are given. GetDestLv relies on IsLevelupState having found a state before it reads the state's
 * text.
 */
#include "content/housing/DefineHousing.h"

#include <memory>

#include "engine/base/strings.h"
#include "tables/registry/Housing.h"

namespace D = ZKShare::Define;

const std::map<std::string, int32_t>& DefineHousing::HousingGradeMap() {
  static const std::map<std::string, int32_t> kGrades{
      {"B", 2}, {"A", 3}, {"S", 4}, {"SS", 5}, {"SSS", 6}};
  return kGrades;
}

int32_t DefineHousing::GradeRank(const std::string& grade) {
  const auto& grades = HousingGradeMap();
  auto it = grades.find(grade);
  return it != grades.end() ? it->second : 0;
}

DefineHousing::Point DefineHousing::ConvertPoint(Point point, ARROW arrow) {
  // Both coordinates move by one in each of the four directions, so x + y stays even: from (7, 9),
  // TOP gives (8, 8).
  switch (arrow) {
    case ARROW::LEFT:
      return {point.x - 1, point.y - 1};
    case ARROW::RIGHT:
      return {point.x + 1, point.y + 1};
    case ARROW::TOP:
      return {point.x + 1, point.y - 1};
    case ARROW::BOTTOM:
      return {point.x - 1, point.y + 1};
    case ARROW::THIS:
      break;
  }
  return point;
}

Shared<TableData::TableData_Furniture> DefineHousing::GetWasteTable(int32_t id) {
  // Built anew on each call and not taken from the furniture table; fields not set here keep their
  // defaults.
  auto row = std::make_shared<TableData::TableData_Furniture>();
  row->FurnitureID = id;
  row->FurnitureImage = "Trash1";
  row->FurniturePrefab = "Base2x2";  // the template of the view's piece
  row->FurnitureLayerType = "FURNITURE";
  row->FurnitureType = "Furniture";
  return row;
}

bool DefineHousing::IsLevelupState(const D::SHousingObj& obj) {
  return obj.state && obj.state->state == static_cast<int32_t>(D::HousingObjState::LEVEL_UP);
}

int32_t DefineHousing::GetDestLv(const D::SHousingObj& obj, int32_t offset) {
  if (!IsLevelupState(obj)) return obj.lv + offset;
  const std::vector<std::string> fields = engine::split(obj.state->arg, ';');
  // An arg whose first field is 5 and an offset of -1 give 4, whatever obj.lv holds.
  const int32_t target = fields.empty() ? 0 : engine::parse_int32(fields[0]).value_or(0);
  return target + offset;
}

bool DefineHousing::IsEffectfurniture(const TableData::TableData_Furniture& table) {
  return !table.Furniture_EffectLevelType.empty();
}

bool DefineHousing::IsEffectFurniture(const D::SHousingObj& obj) {
  const auto* row = TableManager::Housing::Furniture::Find(obj.tableid);
  return row && IsEffectfurniture(*row);
}

bool DefineHousing::EqualFloor(const D::SHousingObj& obj, int32_t floor) {
  return obj.loc && obj.loc->floor == floor;
}
