#include "model/define/ContentRecords.h"

#include <memory>

namespace ZKShare::Define {

Shared<SHousingObjLocation> SHousingObjLocation::Clone() const {
  auto location = std::make_shared<SHousingObjLocation>();
  location->floor = floor;
  location->layer = layer;
  location->x = x;
  location->y = y;
  location->rot = rot;
  return location;
}

Shared<SHousingObjCondition> SHousingObjCondition::Clone() const {
  auto condition = std::make_shared<SHousingObjCondition>();
  condition->state = state;
  condition->arg = arg;
  condition->time = time;
  return condition;
}

Shared<SHousingObj> SHousingObj::Clone() const {
  auto obj = std::make_shared<SHousingObj>();
  obj->housingobjid = housingobjid;
  obj->tableid = tableid;
  obj->lv = lv;
  obj->exp = exp;
  obj->loc = loc ? loc->Clone() : nullptr;
  obj->state = state ? state->Clone() : nullptr;
  obj->locking = locking;
  return obj;
}

}  // namespace ZKShare::Define
