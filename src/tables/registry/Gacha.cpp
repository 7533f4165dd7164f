/*
 * Indexes the summon tables and serves lookups on them. Build::Gacha groups the same summon rows
 * twice, by category and by parsed faction kind, then indexes the bonus, drop pattern, hero chance
 * and high summon tables. The finders under the Gacha namespace only read the results, so the
 * build step has to run first.
 */
#include "tables/registry/Gacha.h"

#include "core/Utils.h"
#include "tables/registry/Build.h"
#include "tables/registry/GachaFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

GroupMap<int32_t, TableData::TableData_Gacha> mGacha;
GroupMap<GachaFactionType, TableData::TableData_Gacha> mGachaFactionType;
GroupMap<int32_t, TableData::TableData_Gachabonus> mGachaBonus;
RowMap<int32_t, TableData::TableData_Gachadroppattern> mGachaDrop;
ListRef<TableData::TableData_Gachaunitpercent> mGachaUnitPercent;
ListRef<TableData::TableData_Highgacha> mHighGacha;
ListRef<TableData::TableData_Highdroprate> mHighDropRate;
RowMap<int32_t, TableData::TableData_Highdroprate> mHighDropRateMap;

namespace Build {

// The indexes are replaced in sequence: if the faction step fails, mGacha is already new while
// mGachaFactionType and those after it keep their former content.
engine::Result<void> Gacha(Group& group) {
  using TableData::TableData_Gacha;
  const Rows<TableData_Gacha>& gacha = Index::RowsOf(group.GachaTable);

  mGacha = Index::GroupBy<int32_t>(gacha, [](const TableData_Gacha& r) { return r.Category; });

  // Grouped by the text before parsing: two texts naming one kind (or both naming none) collide.
  GroupMap<GachaFactionType, TableData_Gacha> byFaction;
  // Bound by non-const reference so that each group's rows can be moved out of the temporary map
  // instead of copied.
  for (auto& [text, rows] :
       Index::GroupBy<std::string>(gacha, [](const TableData_Gacha& r) { return r.FactionType; })) {
    // Unknown text becomes None instead of an error, but just one such text fits: with "X" and "Y"
    // both unknown, the first takes the None key and the second makes Add fail.
    const GachaFactionType kind = Utils::ParseEnum<GachaFactionType>(text, GachaFactionType::None);
    if (auto added = Index::Add(byFaction, kind, std::move(rows), "Gacha", "mGachaFactionType");
        !added) {
      return added;
    }
  }
  // Reached only when every text got a kind of its own, so a failed build never publishes a
  // partial map.
  mGachaFactionType = std::move(byFaction);

  mGachaBonus =
      Index::GroupBy<int32_t>(Index::RowsOf(group.GachaBonusTable),
                              [](const TableData::TableData_Gachabonus& r) { return r.UpgradePt; });

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.GachaDropPatternTable), "GachaDropPattern",
                         ZK_FIELD(mGachaDrop),
                         [](const TableData::TableData_Gachadroppattern& r) { return r.index; }));

  mGachaUnitPercent = Index::ListOf(group.GachaUnitPercentTable);
  mHighGacha = Index::ListOf(group.HighGachaTable);
  mHighDropRate = Index::ListOf(group.HighDropRateTable);

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.HighDropRateTable), "HighDropRate",
                         ZK_FIELD(mHighDropRateMap),
                         [](const TableData::TableData_Highdroprate& r) { return r.index; }));
  return engine::ok();
}

}  // namespace Build

namespace Gacha {

const GroupMap<int32_t, TableData::TableData_Gacha>& FindBaseDics() { return mGacha; }

// Asking for None gives the rows whose text named no kind; null means that no row was filed under
// the kind.
const Rows<TableData::TableData_Gacha>* FindMany(GachaFactionType type) {
  return mGachaFactionType.find(type);
}

namespace Bonus {

// Returns a vector of its own, so the caller may sort or change it without touching the index.
std::vector<int32_t> FindAllKeys() { return Lookup::KeysOf(mGachaBonus); }

const Rows<TableData::TableData_Gachabonus>* FindMany(int32_t upgradePt) {
  return mGachaBonus.find(upgradePt);
}

}  // namespace Bonus

namespace DropPattern {
const TableData::TableData_Gachadroppattern* Find(int32_t index) {
  return Index::RowOrNull(mGachaDrop, index);
}
}  // namespace DropPattern

namespace UnitPercent {
const Rows<TableData::TableData_Gachaunitpercent>& FindAll() {
  return ListOrEmpty(mGachaUnitPercent);
}
}  // namespace UnitPercent

namespace HightGacha {
const Rows<TableData::TableData_Highgacha>& FindAll() { return ListOrEmpty(mHighGacha); }
}  // namespace HightGacha

namespace HighDropRate {
const Rows<TableData::TableData_Highdroprate>& FindAll() { return ListOrEmpty(mHighDropRate); }
// Reads the map by index, while FindAll reads the list; both come from the same table.
const TableData::TableData_Highdroprate* Find(int32_t index) {
  return Index::RowOrNull(mHighDropRateMap, index);
}
}  // namespace HighDropRate

}  // namespace Gacha

}  // namespace TableManager
