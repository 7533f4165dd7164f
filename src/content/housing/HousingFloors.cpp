// The housing manager's object lists, floors, waste piles, heroes on floors, storage groups,
// counts and the furniture timing and cost rules.

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/heroes/HeroManager.h"
#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "net/protocol/HousingRecords.h"
#include "tables/registry/Housing.h"

namespace D = ZKShare::Define;
namespace Housing = TableManager::Housing;

namespace {

// The pieces are the same storage group: equal level, table id, experience and lock flag, and
// the same location object (every placed piece is a group of its own).
bool HousingFloorsSameGroup(const D::SHousingObj& a, const D::SHousingObj& b) {
  // The locations are compared as pointers, so two stored pieces match because both have none,
  // while two placed pieces differ even at equal coordinates.
  return a.lv == b.lv && a.tableid == b.tableid && a.loc == b.loc && a.exp == b.exp &&
         a.locking == b.locking;
}

// A table id without a furniture row ranks 0, so the storage sort still has a value to compare for
// it.
int32_t HousingFloorsGradeRank(int32_t tableId) {
  const auto* row = Housing::Furniture::Find(tableId);
  return row ? DefineHousing::GradeRank(row->Furniture_Grade) : 0;
}

}  // namespace

// ---- Object lists and floors ------------------------------------------------------------------

const HousingManager::HousingObjList& HousingManager::GetHousingObjectList() const {
  // The result is a reference, so the empty fallback has to be static to outlive the call.
  static const HousingObjList kNone;
  switch (m_housingType) {
    case DefineHousing::HOUSING_TYPE::LOAD:
      return m_loadData ? *m_loadData : kNone;
    case DefineHousing::HOUSING_TYPE::VISIT:
      // A visit whose data has not arrived shows an empty list. It does not fall through to the
      // player's own pieces, and the load preview behaves the same way; only the normal mode
      // reaches the own list below.
      return m_visitData && m_visitData->housingobjs ? *m_visitData->housingobjs : kNone;
    case DefineHousing::HOUSING_TYPE::NORMAL:
      break;
  }
  return m_housingObjs ? *m_housingObjs : kNone;
}

// Searches the player's own list whatever the current mode, so ids from a visited house or from
// preview copies resolve to the own record, if there is one. Callers change the returned record in
// place.
HousingManager::HousingObjRef HousingManager::FindHousingObj(int32_t id) const {
  for (const HousingObjRef& obj : *m_housingObjs) {
    if (obj && obj->housingobjid == id) return obj;
  }
  return nullptr;
}

bool HousingManager::IsOpenFloor(int32_t floor) const {
  // Floors open in sequence, so one number is enough: with 2 open, floors 1 and 2 pass and 3 does
  // not. A visit without data falls back to the player's own number.
  const int32_t open = m_housingType == DefineHousing::HOUSING_TYPE::VISIT && m_visitData
                           ? m_visitData->openfloor
                           : m_housingOpenFloor;
  return open >= floor;
}

std::pair<bool, engine::DateTime> HousingManager::GetFloorOpenData() const {
  // The minimum time stands for "no opening time stored", so the flag tells whether the second
  // value means anything.
  return {m_floorOpenTime != engine::DateTime::min_value(), m_floorOpenTime};
}

void HousingManager::ChangeFloor(int32_t floor) {
  // Asking for the shown floor does nothing and raises no event. Code that needs a redraw of the
  // same floor, as JoinLoadMode does, calls the unchecked version.
  if (floor == m_floor) return;
  ChangeFloorNotChecked(floor);
}

void HousingManager::ChangeFloorNotChecked(int32_t floor) {
  // The order matters: the old floor's data is cleared while m_floor still names it, the waste is
  // rebuilt only after m_floor has changed because it is filtered by that field, and listeners are
  // told last so they find the new floor complete.
  ClearFloorData();
  m_floor = floor;
  UpdateWaste();
  OnFloorChange.raise();
}

// ---- Waste ------------------------------------------------------------------------------------

Shared<D::SHousingWaste> HousingManager::FindWaste(int32_t floor, int32_t id) const {
  // A pile is identified by floor and id together. The stored record itself is returned, which
  // lets Send_HousingCleanStart write the start time straight into it.
  for (const auto& waste : *m_housingWastes) {
    if (waste && waste->wasteid == id && waste->floor == floor) return waste;
  }
  return nullptr;
}

HousingManager::HousingObjRef HousingManager::CreateWasteData(const D::SHousingWaste& waste,
                                                              int32_t trashIndex) const {
  auto obj = std::make_shared<D::SHousingObj>();
  // Waste is dressed up as a housing piece so it can sit in the same lists as furniture. Its id is
  // negated to keep it apart from real pieces: pile 3 becomes piece -3 with table id -3.
  obj->housingobjid = obj->tableid = -waste.wasteid;
  obj->lv = 0;
  obj->loc = std::make_shared<D::SHousingObjLocation>();
  // The shown floor is used rather than the pile's own; AppendFloorWaste has already checked that
  // the two are equal.
  obj->loc->floor = m_floor;
  obj->loc->layer = static_cast<int32_t>(DefineHousing::LAYER::HOUSING_OBJECT);
  const auto count = static_cast<int32_t>(DefineHousing::WASTE_POINT.size());
  const DefineHousing::Point point =
      DefineHousing::WASTE_POINT[((trashIndex % count) + count) % count];
  obj->loc->x = point.x;
  obj->loc->y = point.y;
  return obj;
}

void HousingManager::AppendFloorWaste(HousingObjList& out) const {
  for (const auto& waste : *m_housingWastes) {
    if (!waste || waste->floor != m_floor) continue;
    // Each floor starts five points further on, so that floors do not repeat the same spots: pile
    // 3 uses index 3 on floor 1 and 3 + 5 = 8 on floor 2. Floor 0 would give -5, so there the
    // plain id is used.
    const int32_t base = 5 * waste->floor - 5;
    const int32_t trashIndex = base >= 0 ? waste->wasteid + base : waste->wasteid;
    HousingObjRef obj = CreateWasteData(*waste, trashIndex);
    // A time above the minimum means cleaning has started. The piece then borrows the level-up
    // state, which GetFloorWorkCount looks for, and carries the start time from which
    // ConvertEndTime works out the end.
    if (waste->time != engine::DateTime::min_value()) {
      obj->state = std::make_shared<D::SHousingObjCondition>();
      obj->state->state = static_cast<int32_t>(D::HousingObjState::LEVEL_UP);
      obj->state->time = waste->time;
    }
    out.push_back(obj);
  }
}

void HousingManager::UpdateWaste() {
  // Old waste pieces are dropped before new ones are added, so repeated calls leave no duplicates.
  // The pieces are new objects each time, so a reference kept from before this call no longer
  // belongs to the list.
  std::erase_if(*m_housingObjs,
                [](const HousingObjRef& obj) { return obj && DefineHousing::IsWaste(*obj); });
  AppendFloorWaste(*m_housingObjs);
}

// ---- Heroes -----------------------------------------------------------------------------------

std::vector<HousingHeroExpand> HousingManager::GetHousingHeroListExpand() const {
  std::vector<HousingHeroExpand> out;
  if (m_housingType == DefineHousing::HOUSING_TYPE::VISIT) {
    if (m_visitData && m_visitData->heroes) {
      for (const auto& hero : *m_visitData->heroes) {
        // A visited house's heroes have no placement record here, so the first member is null and
        // the shown floor is filled in. As a result they all count towards whichever floor is
        // shown.
        if (hero) out.push_back({nullptr, hero->GetSkinID(), m_floor});
      }
    }
    return out;
  }
  const HeroManager* heroes = HeroManager::Instance();
  for (const auto& placed : *m_housingHeroes) {
    if (!placed) continue;
    const Shared<D::SHero> own = heroes->FindFirstByTableID(placed->tableid);
    // The skin comes from the owned hero; when no such hero is found, the table id serves as the
    // skin id.
    out.push_back({placed, own ? own->GetSkinID() : placed->tableid, placed->floor});
  }
  return out;
}

Shared<D::SHousingHero> HousingManager::FindHousingHero(int32_t tableId) const {
  // A placement record only counts while the hero is owned, so a leftover record of a hero the
  // player lacks gives null.
  if (!HeroManager::Instance()->FindFirstByTableID(tableId)) return nullptr;
  for (const auto& placed : *m_housingHeroes) {
    if (placed && placed->tableid == tableId) return placed;
  }
  return nullptr;
}

int32_t HousingManager::GetFloorHeroCount() const {
  const auto heroes = GetHousingHeroListExpand();
  return static_cast<int32_t>(std::ranges::count_if(
      heroes, [&](const HousingHeroExpand& h) { return h.floor() == m_floor; }));
}

int32_t HousingManager::GetFloorWorkCount() const {
  // Only waste being cleared counts as work here, not furniture being upgraded. The list follows
  // the current mode, so a load preview counts the piles copied into it.
  return static_cast<int32_t>(std::ranges::count_if(GetHousingObjectList(), [&](const auto& obj) {
    return obj && DefineHousing::IsWaste(*obj) && DefineHousing::EqualFloor(*obj, m_floor) &&
           DefineHousing::IsLevelupState(*obj);
  }));
}

// ---- Storage ----------------------------------------------------------------------------------

void HousingManager::UpdateObjectSetList() {
  m_housingObjectSetList.clear();
  std::vector<HousingObjSet> groups;
  for (const HousingObjRef& obj : *m_housingObjs) {
    if (!obj) continue;
    // The first member can stand for its whole group because everything compared is equal across
    // the group. A change to level, experience, lock or location therefore calls for a rebuild,
    // which is why the reply handlers end with this method.
    auto it = std::ranges::find_if(groups, [&](const HousingObjSet& set) {
      return HousingFloorsSameGroup(*set.ObjectList.front(), *obj);
    });
    if (it != groups.end()) {
      it->ObjectList.push_back(obj);
    } else {
      groups.emplace_back(obj);
    }
  }
  for (HousingObjSet& set : groups) {
    // Waste has a negative table id and placed pieces have a location, so what remains is
    // furniture in storage.
    if (set.tableId < 0 || set.ObjectList.front()->loc) continue;
    m_housingObjectSetList.push_back(std::move(set));
  }
  // Higher grades come first, then higher levels, then lower table ids. Groups that differ only in
  // experience or lock tie on all three, and the stable sort leaves them in order of first
  // appearance.
  std::ranges::stable_sort(m_housingObjectSetList, [](const HousingObjSet& a,
                                                      const HousingObjSet& b) {
    const int32_t ra = HousingFloorsGradeRank(a.tableId), rb = HousingFloorsGradeRank(b.tableId);
    if (ra != rb) return ra > rb;
    if (a.lv != b.lv) return a.lv > b.lv;
    return a.tableId < b.tableId;
  });
}

void HousingManager::IncreaseHousingObject(const SharedList<Shared<D::SMiniHousingObj>>& list) {
  if (!list) return;
  for (const auto& mini : *list) {
    if (!mini) continue;
    // Only the two ids are taken over and the location stays null, so the new piece lands in
    // storage when the groups are rebuilt.
    auto obj = std::make_shared<D::SHousingObj>();
    obj->housingobjid = mini->housingobjid;
    obj->tableid = mini->tableid;
    m_housingObjs->push_back(obj);
  }
  UpdateObjectSetList();
}

void HousingManager::IncreaseHousingObject(const HousingObjList& list) {
  for (const HousingObjRef& obj : list) {
    // Pieces are appended without a check for an id already owned, so the caller must pass new
    // ones only.
    if (obj) m_housingObjs->push_back(obj);
  }
  UpdateObjectSetList();
}

// ---- Counts -----------------------------------------------------------------------------------

int32_t HousingManager::GetFloorPlaceAllFurnitureCount() const {
  // Counts the player's own placed furniture even during a visit. Waste on the floor is left out
  // by requiring a furniture row.
  return static_cast<int32_t>(std::ranges::count_if(*m_housingObjs, [&](const HousingObjRef& obj) {
    return obj && DefineHousing::EqualFloor(*obj, m_floor) &&
           Housing::Furniture::Find(obj->tableid) != nullptr;
  }));
}

std::vector<int32_t> HousingManager::GetPlaceEffectFurnitureList() const {
  std::vector<int32_t> out;
  // Covers all floors and gives one entry per piece, so two placed copies of table id 7 appear
  // twice. GetLoadUpdateData relies on this when it takes entries out one at a time.
  for (const HousingObjRef& obj : *m_housingObjs) {
    if (obj && obj->loc && DefineHousing::IsEffectFurniture(*obj)) out.push_back(obj->tableid);
  }
  return out;
}

int32_t HousingManager::GetPlaceEffectFurnitureCount() const {
  return static_cast<int32_t>(GetPlaceEffectFurnitureList().size());
}

int32_t HousingManager::GetPlaceEffectFurnitureCount(int32_t tableId) const {
  return static_cast<int32_t>(std::ranges::count_if(*m_housingObjs, [&](const HousingObjRef& obj) {
    return obj && obj->loc && obj->tableid == tableId;
  }));
}

int32_t HousingManager::GetLimitEffectFurnitureMaxCount() const {
  int32_t sum = 0;
  // The allowance is the sum over every floor from 0 up to the highest open one, so opening a
  // floor raises it. Floors without a row add nothing.
  for (int32_t floor = 0; floor <= m_housingOpenFloor; ++floor) {
    if (const auto* row = Housing::Floor::Find(floor)) sum += row->FurnitureEffectUseValue;
  }
  return sum;
}

// ---- Timing and costs -------------------------------------------------------------------------

int32_t HousingManager::GetUpgradeTime(int32_t lv) {
  // The row of a level holds the minutes needed to reach that level, not to leave it; going from 2
  // to 3 reads row 3. A missing row gives 0.
  const auto* row = Housing::Furniture::LevelUp::Find(lv);
  return row ? row->FurnitureEffect_UpgradeTime : 0;
}

int32_t HousingManager::GetWasteClearTime(bool effectable) const {
  const auto* row = Housing::Floor::Find(m_floor);
  const int32_t t = row ? row->FloorWaste_ClearTime : 0;
  // The effect is a percentage and the division drops the fraction of the saving: 50 minutes with
  // 15 percent gives 50 - 7 = 43.
  return effectable ? t - t * GetEffect_Value(ContentEffectType::WasteSpeed) / 100 : t;
}

engine::DateTime HousingManager::ConvertEndTime(const HousingObj& obj,
                                                const TableData::TableData_Furniture*) const {
  if (DefineHousing::IsWaste(obj)) {
    // For a pile without a state the start is the minimum time, so the result lies far in the past
    // rather than being a real end.
    const engine::DateTime start = obj.state ? obj.state->time : engine::DateTime::min_value();
    return start + engine::TimeSpan::from_minutes(GetWasteClearTime(true));
  }
  if (!obj.state) return engine::DateTime::min_value();
  int32_t a = 0;
  // An upgrade may span several levels, so the minutes of each one after the current level are
  // added up. The reduction is then taken once from the sum: 30 + 45 = 75 with 10 percent gives 75
  // - 7 = 68.
  for (int32_t lv = obj.lv + 1; lv <= DefineHousing::GetDestLv(obj, 0); ++lv)
    a += GetUpgradeTime(lv);
  const int32_t minutes = a - a * GetEffect_Value(ContentEffectType::FurnitureLevelUpSpeed) / 100;
  return obj.state->time + engine::TimeSpan::from_minutes(minutes);
}

engine::TimeSpan HousingManager::GetUpgradeTimeByNextLv(
    const HousingObj& obj, const TableData::TableData_Furniture& table) const {
  if (DefineHousing::IsWaste(obj)) return engine::TimeSpan::from_minutes(GetWasteClearTime(true));
  // Without a row for the current level and effect type the answer is a zero span. Otherwise only
  // the destination level's own time is used, not a sum as in ConvertEndTime.
  if (!FindFurnitureLevelType(obj.lv, table.Furniture_EffectLevelType)) return engine::TimeSpan();
  const int32_t t = GetUpgradeTime(DefineHousing::GetDestLv(obj, 1));
  return engine::TimeSpan::from_minutes(
      t - t * GetEffect_Value(ContentEffectType::FurnitureLevelUpSpeed) / 100);
}

int32_t HousingManager::GetFastFurnitureUpgradeAmount(int32_t start, int32_t end,
                                                      engine::DateTime endTime) const {
  int32_t cost = 0, minutes = 0;
  // The start level is already reached and so left out, while the end level is included: 2 to 4
  // adds rows 3 and 4. The minutes are the unreduced table times, passed on beside the time really
  // left.
  for (int32_t lv = start + 1; lv <= end; ++lv) {
    if (const auto* row = Housing::Furniture::LevelUp::Find(lv)) {
      cost += row->FurnitureEffect_UpgradeFastCost;
      minutes += row->FurnitureEffect_UpgradeTime;
    }
  }
  return TableData::GetHousingFastFinishPrice(endTime - TimeManager::Instance()->GetServerNow(),
                                              minutes, cost);
}

int32_t HousingManager::GetFastWasteAmount(int32_t floor, engine::DateTime endTime) const {
  const auto* row = Housing::Floor::Find(floor);
  if (!row) return 0;
  return TableData::GetWasteClearFastPrice(*row, endTime - TimeManager::Instance()->GetServerNow());
}

int32_t HousingManager::GetFurnitureExp(int32_t tableId, int32_t lv, int32_t exp) {
  const auto* row = Housing::Furniture::Find(tableId);
  if (!row) return exp;
  const std::string& grade = row->Furniture_Grade;
  int32_t sum = exp;
  for (const auto& level : Housing::Furniture::LevelUp::FindAll()) {
    // Adds the experience of each level up to and including the current one, so level 3 takes the
    // rows for 1, 2 and 3. With the leftover experience and the grade's base value this gives what
    // the piece is worth in total.
    if (level && level->FurnitrueLevel < lv + 1) {
      sum += TableData::GetFurnitureLevelupGradeExp(*level, grade).value_or(0);
    }
  }
  if (const auto* base = Housing::Furniture::LevelUp::FindExp(grade)) sum += base->FurnitureExp;
  return sum;
}

float HousingManager::GetDismissAdd(int32_t tableId, int32_t lv) {
  const auto* row = Housing::Furniture::Find(tableId);
  // Either a missing furniture row or a missing level row gives 1.0.
  if (!row) return 1.0f;
  const auto* level = FindFurnitureLevelType(lv, row->Furniture_EffectLevelType);
  return level ? level->FurnitureEffect_DismissAdd : 1.0f;
}

bool HousingManager::IsDismissTarget(std::string_view furnitureGrade) {
  return std::ranges::any_of(Housing::Dismiss::FindAll(), [&](const auto& row) {
    return row && row->FurnitureGrade == furnitureGrade;
  });
}

std::string HousingManager::GetFurnitureIcon(std::string_view imagekey, bool isBig) {
  // The key "Sofa" gives "Icon_Sofa_Big1" or "Icon_Sofa_Small1".
  return "Icon_" + std::string(imagekey) + (isBig ? "_Big1" : "_Small1");
}
