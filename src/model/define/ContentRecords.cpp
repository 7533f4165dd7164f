/*
 * Makes deep copies of the housing records and holds the out-of-line JSON definitions of the
 * content records. Copying a housing object goes through the Clone of its location and of its
 * condition, so the copy can be moved or change state without touching the source.
 */
#include "model/define/ContentRecords.h"

#include <memory>

namespace ZKShare::Define {

// Fields are copied one by one: a field added to the record needs a line here too, or the copy
// keeps a new record's value for it.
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
  // Copying the pointer alone would leave both objects sharing one location, so moving one would
  // move the other. An absent location or condition stays null in the copy.
  obj->loc = loc ? loc->Clone() : nullptr;
  obj->state = state ? state->Clone() : nullptr;
  obj->locking = locking;
  return obj;
}

}  // namespace ZKShare::Define

namespace ZKShare::Define {

// The records are named without qualification, so these lines must stay inside ZKShare::Define.
ENGINE_JSON_OUT_OF_LINE_DEFINE(SDungeonCommon)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SDungeon)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SDungeonPlay)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SDungeonCondition)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMaze)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SBountyQuest)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SBountyHero)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SBountyHeroExtend)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SQuestRow)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SQuest)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMission)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMainQuest)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SEventExchange)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SAttend)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SAttendReward)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SPass)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SPassReward)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SInstant)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SGoods)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SSubscriptGoods)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SGrowthRow)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SGrowth)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SContentShopReset)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SManufacture)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SMail)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SNotice)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SImageBanner)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SRunner)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SRace)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingObjLocation)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingObjCondition)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingObj)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingWaste)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingGoods)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingSaveObj)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingSave)
ENGINE_JSON_OUT_OF_LINE_DEFINE(SHousingEffect)

}  // namespace ZKShare::Define
