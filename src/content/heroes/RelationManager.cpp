/*
 * Tracks, per relation, the level reached (activatelevel) and the level activated (relationlevel).
 * Login supplies the records and indexes the table rows; RefreshLatestRelation then raises the
 * reached level from the best grades in the hero book. Send_Activate takes the activated level
 * from the server's reply and moves the stat bonus with it. A difference between the two levels is
 * what IsPossiableActivateRelation reports.
 */
#include "content/heroes/RelationManager.h"

#include <algorithm>
#include <utility>

#include "account/Helper_UserStatus.h"
#include "content/ContentRequests.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "net/protocol/RelationRecords.h"
#include "tables/registry/UnitLookup.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;

// A second login replaces the records, while the table indexes keep the entries they already have.
void RelationManager::SetRelationList(SharedList<Shared<D::SRelation>> relations) {
  liRelation = relations ? std::move(relations) : MakeSharedList<Shared<D::SRelation>>();
  InitializeUnitIndexDics();
}

void RelationManager::InitializeUnitIndexDics() {
  for (const auto& row : TableManager::Relation::FindAll()) {
    if (!row) continue;
    liRelationUnitID.try_emplace(row->Relation_Idx, row->HeroN_ID);
    // The test avoids building the status array again for a relation already indexed.
    if (!liRelationStatus.contains(row->Relation_Idx)) {
      liRelationStatus.emplace(row->Relation_Idx, BuildStatusArray(*row));
    }
  }
}

// Returns the stored record itself, so changes made through it, as in RefreshLatestRelation and
// Send_Activate, land in liRelation.
Shared<D::SRelation> RelationManager::GetRelationData(int32_t index) const {
  if (!liRelation) return nullptr;
  for (const auto& relation : *liRelation) {
    if (relation && relation->index == index) return relation;
  }
  return nullptr;
}

// The first row naming the unit wins, in FindAll order; null when no row names it.
const TableData::TableData_Relation* RelationManager::FindRelationTableData(int32_t unitId) {
  for (const auto& row : TableManager::Relation::FindAll()) {
    if (std::find(row->HeroN_ID.begin(), row->HeroN_ID.end(), unitId) != row->HeroN_ID.end()) {
      return row.get();
    }
  }
  return nullptr;
}

const std::vector<int32_t>& RelationManager::GetRelationDataUnitID(
    const TableData::TableData_Relation& row) {
  return row.HeroN_ID;
}

// Builds from the table row, not from liRelationStatus, so it works before login has filled the
// index.
std::optional<RelationManager::StatusArray> RelationManager::GetRelationStatusArray(int32_t index) {
  const TableData::TableData_Relation* row = TableManager::Relation::Find(index);
  if (!row) return std::nullopt;
  return BuildStatusArray(*row);
}

RelationManager::StatusArray RelationManager::BuildStatusArray(
    const TableData::TableData_Relation& r) {
// Pastes the level number into the column names: 3 reads LV3_Grade1 through LV3_StatQty1.
#define ZK_RELATION_STATUS_(n)                                            \
  RelationStatus{r.LV##n##_Grade1, r.LV##n##_Qty1,      r.LV##n##_Grade2, \
                 r.LV##n##_Qty2,   r.LV##n##_StatType1, r.LV##n##_StatQty1}
  // Nine entries for eight levels: level 1 takes two, with the same grade conditions but its first
  // and second stat. Positions therefore do not equal levels: 0 and 1 are level 1, 2 is level 2
  // and 8 is level 8.
  StatusArray out = {
      ZK_RELATION_STATUS_(1),
      RelationStatus{r.LV1_Grade1, r.LV1_Qty1, r.LV1_Grade2, r.LV1_Qty2, r.LV1_StatType2,
                     r.LV1_StatQty2},
      ZK_RELATION_STATUS_(2),
      ZK_RELATION_STATUS_(3),
      ZK_RELATION_STATUS_(4),
      ZK_RELATION_STATUS_(5),
      ZK_RELATION_STATUS_(6),
      ZK_RELATION_STATUS_(7),
      ZK_RELATION_STATUS_(8),
  };
#undef ZK_RELATION_STATUS_
  return out;
}

// The flags match the ids by position. An id of 0 or below gives false without asking HeroManager,
// and a null list gives nullopt, which differs from the empty result of an empty list.
std::optional<std::vector<bool>> RelationManager::IsUseArrayUnit(
    const std::vector<int32_t>* unitIds) {
  if (!unitIds) return std::nullopt;
  const HeroManager& heroes = *HeroManager::Instance();
  std::vector<bool> out;
  out.reserve(unitIds->size());
  for (const int32_t id : *unitIds) out.push_back(id > 0 && heroes.CheckUseHero(id));
  return out;
}

bool RelationManager::IsPossiableActivateRelation() const {
  return liRelation && std::any_of(liRelation->begin(), liRelation->end(), [](const auto& r) {
           return r && r->relationlevel != r->activatelevel;
         });
}

// Called with a unit that belongs to no relation, it returns before the red dots are refreshed.
// Otherwise they are refreshed even if no level changed.
void RelationManager::RefreshLatestRelation(int32_t unitId) {
  // 1.
  const TableData::TableData_Relation* row = FindRelationTableData(unitId);
  if (!row) return;
  // 2. Each hero type's best grade ever, in the row's order.
  const Shared<D::SRelation> state = GetRelationData(row->Relation_Idx);
  const HeroManager& heroes = *HeroManager::Instance();
  std::vector<int32_t> grades;
  for (const int32_t id : row->HeroN_ID) grades.push_back(heroes.FindSBookUnitID(id)->maxgrade);
  // 3. A relation whose level entries were never indexed meets no level.
  auto statuses = liRelationStatus.find(row->Relation_Idx);
  const int32_t level =
      statuses != liRelationStatus.end() ? CountSatisfiedLevels(statuses->second, grades) : 0;
  // 4.
  if (state) {
    // The reached level never drops here: a stored 3 stays 3 when the count gives 2.
    state->activatelevel = std::max(state->activatelevel, level);
  } else if (level > 0) {
    if (!liRelation) liRelation = MakeSharedList<Shared<D::SRelation>>();
    auto added = std::make_shared<D::SRelation>();
    added->index = row->Relation_Idx;
    // Starting at 0 below a positive activatelevel makes the new relation show as ready to
    // activate at once. A count of 0 creates no record.
    added->relationlevel = 0;
    added->activatelevel = level;
    liRelation->push_back(std::move(added));
  }
  // 5.
  HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::RELATION);
  HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::CAMP_MENU);
}

void RelationManager::Send_Activate(int32_t index, std::function<void()> callback) {
  using namespace ContentRequests;  // Net, Account, Call
  Net().Send_RelationActivate(
      true, Proto::ReqRelationActivate(Account().UserToken(), index),
      [this, index, callback = std::move(callback)](Shared<Proto::ResRelationActivate> res) {
        // 1 to 3: the bonus power moves with the stat bonus it is counted from.
        Helper_UserStatus::RemoveBonusStat();
        // Without a local record neither the level nor the bonus list changes, but the bonus is
        // still removed and added back as a pair.
        if (const Shared<D::SRelation> state = GetRelationData(index)) {
          // The server's level is taken as it is, while the bonus entry below goes up by one per
          // reply, or starts at 1.
          state->relationlevel = res->relationlevel;
          const auto& levels = Account().StatBonusRelations();
          auto found = std::find_if(levels->begin(), levels->end(),
                                    [index](const auto& r) { return r && r->index == index; });
          if (found != levels->end()) {
            ++(*found)->level;
          } else {
            auto added = std::make_shared<D::SRelationMini>();
            added->index = index;
            added->level = 1;
            levels->push_back(std::move(added));
          }
        }
        // RemoveBonusStat ran with the old levels and this runs with the new ones, so the edits to
        // the bonus list must stay between the two calls.
        Helper_UserStatus::AddBonusStat();
        // 4 to 7.
        Call(callback);
        // Runs after the callback, which therefore sees the new relation level but runs before
        // this refresh of the arena deck power.
        ArenaManager::Instance()->RefreshArenaDeckPower(true);
        HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::RELATION);
        HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::CAMP_MENU);
        Helper_UserStatus::SendGuildWarUpdateMyCP();
      });
}
