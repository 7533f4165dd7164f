#pragma once
// The relations: groups of hero types whose levels 1 to 8 unlock as the hero book's best grades of
// those types meet each level's conditions, and whose activated levels add stats to every hero of
// the group. The manager keeps the player's relation states, indexes the relation table by
// relation, works out locally up to which level a relation can be activated, sends the
// activation and patches the account's stat bonus. The stat code reads a relation's per-level
// stat table through it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

namespace TableData {
struct TableData_Relation;
}

// One level entry of a relation: the two hero-grade conditions and the stat it grants.
struct RelationStatus {
  std::string ConditionGrade1;
  int32_t ConditionAmount1 = 0;
  std::string ConditionGrade2;
  int32_t ConditionAmount2 = 0;
  std::string StatType;  // a stat name
  float StatValue = 0.0f;
};

class RelationManager : public Singleton::Data::SingletonData<RelationManager> {
 public:
  // Entry 0 and 1 are level 1 (its two stats), entry n (2 to 8) is level n.
  static constexpr size_t kStatusCount = 9;
  using StatusArray = std::array<RelationStatus, kStatusCount>;

  // The player's relation states, from the first data after login and extended locally.
  SharedList<Shared<ZKShare::Define::SRelation>> liRelation;
  // The hero types of each relation, and its 9 level entries, by relation index; an entry once
  // made is never replaced.
  std::map<int32_t, std::vector<int32_t>> liRelationUnitID;
  std::map<int32_t, StatusArray> liRelationStatus;

  // Stores the server's states and builds the two indexes from the relation table.
  void SetRelationList(SharedList<Shared<ZKShare::Define::SRelation>> relations);
  const SharedList<Shared<ZKShare::Define::SRelation>>& GetRelationList() const {
    return liRelation;
  }
  // The state of the relation; none when the player has none.
  Shared<ZKShare::Define::SRelation> GetRelationData(int32_t index) const;

  // The first enabled relation, in table order, whose hero types contain the hero type; nothing
  // when none does.
  static const TableData::TableData_Relation* FindRelationTableData(int32_t unitId);
  // The hero types of a relation row (0: an empty place).
  static const std::vector<int32_t>& GetRelationDataUnitID(
      const TableData::TableData_Relation& row);
  // The 9 level entries of a relation, from the first relation row with that index; nothing for
  // an unknown relation.
  static std::optional<StatusArray> GetRelationStatusArray(int32_t index);
  // The 9 level entries of a relation row.
  static StatusArray BuildStatusArray(const TableData::TableData_Relation& row);

  // One flag per hero type: whether it is above 0 and the player has owned it (the book holds
  // it); nothing for no input.
  static std::optional<std::vector<bool>> IsUseArrayUnit(const std::vector<int32_t>* unitIds);
  // Whether any relation has an activation waiting (activated level below the unlocked one).
  bool IsPossiableActivateRelation() const;
  // Recomputes the unlocked level of the relation that holds the hero type; it never falls, and a
  // state is made only for a level above 0. Then the relation and camp red dots are re-checked.
  void RefreshLatestRelation(int32_t unitId);
  // The number of consecutive levels, from level 1 up, that these best grades meet.
  static int32_t CountSatisfiedLevels(const StatusArray& statuses,
                                      const std::vector<int32_t>& grades);
  // A condition's grade text as a grade number: "+" reads as "_Plus" (S+ is S_Plus), a number is
  // its value, and a text that names no grade is NONE (0), which every grade meets.
  static int32_t ParseConditionGrade(std::string_view text);

  // Relation/Activate: the next level of the relation. On success: the account's bonus power
  // removed, the state's level and the account's stat bonus raised, the bonus power added back,
  // then the callback, the arena decks' power, the red dots and the guild-war power report.
  void Send_Activate(int32_t index, std::function<void()> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  void InitializeUnitIndexDics();
};
