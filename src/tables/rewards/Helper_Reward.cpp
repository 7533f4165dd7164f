/*
 * Builds reward lists from reward strings and from property objects, then merges, searches and
 * orders them. Both sources end in the same small builders, one per kind, which set the wealth tag
 * and fill the member that belongs to it; later code switches on that tag to know which member to
 * read. Table rows are taken from the registry as shared handles, so the registry has to be built
 * first. An id without a row still gives a reward, usually with a null handle, and the comparing
 * and sorting code allows for that.
 */
#include "tables/rewards/Helper_Reward.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "model/ProfileSkinType.h"
#include "model/define/Data.h"
#include "tables/registry/Arena.h"
#include "tables/registry/EquipFields.h"
#include "tables/registry/HousingFields.h"
#include "tables/registry/ItemFields.h"
#include "tables/registry/UnitFields.h"

using ZKShare::Define::Currency;
using ZKShare::Define::ResetPointType;
using ZKShare::Define::Wealth;

namespace {

// ---- Table rows as shared handles -----------------------------------------------------------
// A reward keeps the registry's own row objects, so each lookup answers the handle the registry
// holds for the row its finder would give: these read the registry's indexes themselves.

template <class Row>
using Held = Shared<const Row>;

// Returns a copy of the registry's handle, or an empty one on a miss. A reward thus shares
// ownership of its row and keeps it alive even if the map is replaced.
template <class K, class Row>
Held<Row> HeldRow(const TableManager::RowMap<K, Row>& map, const K& key) {
  return TableManager::Index::ValueOr(map, key, Held<Row>{});
}

Held<TableData::TableData_Item> FindItem(int32_t id) { return HeldRow(TableManager::mItem, id); }

Held<TableData::TableData_Unitbase> FindUnit(int32_t id) {
  return HeldRow(TableManager::mUnitbase, id);
}

// An unknown piece gives an empty row (all zero and empty), never none.
Held<TableData::TableData_Equipment> FindEquip(int32_t id) {
  // One empty row, made on first use and shared by every miss, so readers of tEquipment need no
  // null check on rewards built here.
  static const Held<TableData::TableData_Equipment> kEmpty =
      std::make_shared<const TableData::TableData_Equipment>();
  Held<TableData::TableData_Equipment> row = HeldRow(TableManager::mEquipment, id);
  return row ? row : kEmpty;
}

// The first skin of the unit with that number, in table order.
Held<TableData::TableData_Skinbasic> FindSkin(int32_t number) {
  // Repeats the scan of the registry's own FindSkin, because that one gives a raw pointer and a
  // reward needs the handle.
  for (const auto& row : TableManager::Skin::FindSkinAll()) {
    if (row && row->UnitID == number) return row;
  }
  return nullptr;
}

// Both parts of the key must match: a known id with an unknown level gives null.
Held<TableData::TableData_Artifact> FindArtifact(int32_t id, int32_t level) {
  return HeldRow(TableManager::mArtifact, TableManager::ArtifactKey(id, level));
}

// The first decoration of that kind with that index.
Held<TableData::TableData_Profileskin> FindFrame(ProfileSkinType type, int32_t index) {
  // The index is looked for within the list of the given type alone, so the same index under
  // another type is not found.
  for (const auto& row : TableManager::Profile::FindSelectAll(type)) {
    if (row && row->index == index) return row;
  }
  return nullptr;
}

Held<TableData::TableData_Furniture> FindFurniture(int32_t id) {
  return HeldRow(TableManager::mFurnitureMap, id);
}

// ---- Building single rewards --------------------------------------------------------------------

Rewards CurrencyReward(Currency type, int64_t amount) {
  // The pattern of all builders below: start from a default Rewards, set the tag, fill one member.
  // Setting the tag without its member, or the reverse, would mislead every switch on wealth.
  Rewards r;
  r.wealth = Wealth::CURRENCY;
  r.Currency.CurrencyType = type;
  r.Currency.Amount = amount;
  return r;
}

Rewards ItemReward(int32_t id, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::ITEM;
  r.Item.tItem = FindItem(id);
  r.Item.Amount = amount;
  return r;
}

// An unknown unit leaves tUnit null but keeps grade and amount. The grade is stored as given, 0
// included.
Rewards HeroReward(int32_t unitId, int32_t grade, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::HERO;
  r.Hero.tUnit = FindUnit(unitId);
  r.Hero.grade = grade;
  r.Hero.Amount = amount;
  return r;
}

Rewards EquipReward(int32_t id, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::EQUIP;
  r.Equip.tEquipment = FindEquip(id);
  r.Equip.Amount = amount;
  return r;
}

// Experience or VIP points; the kind must be one of the two.
Rewards PointReward(Wealth kind, int64_t amount) {
  Rewards r;
  r.wealth = kind;
  // Any kind but USEREXP lands in VipPoint while the tag keeps the kind passed in, so callers
  // narrow it first: RewardOf by its case labels, AddRewards by an explicit test.
  if (kind == Wealth::USEREXP) {
    r.UserExp.Amount = amount;
  } else {
    r.VipPoint.Amount = amount;
  }
  return r;
}

Rewards ResetPointReward(ResetPointType type, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::RESETPOINT;
  r.ResetPoint.PointType = type;
  r.ResetPoint.Amount = amount;
  return r;
}

Rewards SkinReward(int32_t number, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::SKIN;
  r.Skin.tSkin = FindSkin(number);
  r.Skin.Amount = amount;
  return r;
}

// An artifact carries two rows found by the same id: its artifact row, which depends on the level
// and may be null, and its equipment row, which ignores the level and is never null.
Rewards ArtifactReward(int32_t id, int32_t level, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::ARTIFACT;
  r.Artifact.tArtifact = FindArtifact(id, level);
  r.Artifact.tEquipment = FindEquip(id);
  r.Artifact.Amount = amount;
  return r;
}

// No table is consulted; the bare id is all the reward knows of the item.
Rewards DungeonItemReward(int32_t id, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::DUNGEONITEM;
  r.DungeonItem.id = id;
  r.DungeonItem.Amount = amount;
  return r;
}

// A frame is one decoration: its amount is always 1.
Rewards FrameReward(ProfileSkinType type, int32_t index) {
  Rewards r;
  r.wealth = Wealth::FRAME;
  r.Frame.tFrame = FindFrame(type, index);
  r.Frame.Amount = 1;
  return r;
}

Rewards FurnitureReward(int32_t id, int64_t amount) {
  Rewards r;
  r.wealth = Wealth::FURNITURE;
  r.Furniture.tFurniture = FindFurniture(id);
  r.Furniture.Amount = amount;
  return r;
}

// ---- Reading reward strings ---------------------------------------------------------------------

// A decimal 32-bit number; a field that is not one reads as 0.
int32_t NumberOf(std::string_view field) { return engine::parse_int32(field).value_or(0); }

// "101" or "101;SS": the unit id and the grade the name stands for (0 without a name, and for a
// name that is not a grade, so the reward shows the unit's starting grade).
std::pair<int32_t, int32_t> HeroIdOf(std::string_view field) {
  // For "101;SS;9" the first semicolon is at 3, the rest is "SS;9", and the cut at its next
  // semicolon leaves "SS". With no second semicolon find gives npos, and substr then keeps the
  // whole rest.
  const size_t semicolon = field.find(';');
  if (semicolon == std::string_view::npos) return {NumberOf(field), 0};
  std::string_view name = field.substr(semicolon + 1);
  name = name.substr(0, name.find(';'));
  const int32_t* grade = ZKShare::Define::Data::HeroGradeMap.find(std::string(name));
  return {NumberOf(field.substr(0, semicolon)), grade ? *grade : 0};
}

// One reward for one group of a reward string.
Rewards RewardOf(std::string_view kindField, std::string_view idField,
                 std::string_view amountField) {
  // The second argument is the fallback: a kind text that names no kind is read as CURRENCY, and
  // below an id text that names no currency as GOLD. The fields "ITEM", "101", "5" give five of
  // item 101.
  const Wealth kind = Utils::ParseEnum_Upper(kindField, Wealth::CURRENCY);
  const int64_t amount = NumberOf(amountField);
  switch (kind) {
    case Wealth::CURRENCY:
      return CurrencyReward(Utils::ParseEnum_Upper(idField, Currency::GOLD), amount);
    case Wealth::ITEM:
      return ItemReward(NumberOf(idField), amount);
    case Wealth::HERO: {
      // The hero's id field has a syntax of its own, with an optional grade after the number; the
      // other numeric ids go straight through NumberOf.
      const auto [unitId, grade] = HeroIdOf(idField);
      return HeroReward(unitId, grade, amount);
    }
    case Wealth::EQUIP:
      return EquipReward(NumberOf(idField), amount);
    case Wealth::USEREXP:
    // These two have no id, so the second field is ignored, yet it must be present in the string
    // to keep the groups of three aligned.
    case Wealth::VIPPOINT:
      return PointReward(kind, amount);
    case Wealth::RESETPOINT:
      return ResetPointReward(Utils::ParseEnum_Upper(idField, ResetPointType::DAILYQUESTPOINT),
                              amount);
    case Wealth::SKIN:
      return SkinReward(NumberOf(idField), amount);
    case Wealth::ARTIFACT:
      // A group of three fields has no place for a level, so artifacts from strings are looked up
      // at level 0; those from a property carry their own level.
      return ArtifactReward(NumberOf(idField), 0, amount);
    case Wealth::DUNGEONITEM:
      return DungeonItemReward(NumberOf(idField), amount);
    case Wealth::FRAME:
      // The third field is the frame's index, not an amount.
      return FrameReward(Utils::ParseEnum_Upper(idField, ProfileSkinType::PROFILE),
                         NumberOf(amountField));
    case Wealth::FURNITURE:
      return FurnitureReward(NumberOf(idField), amount);
    default: {
      // A kind given by a number no kind has: the reward carries the kind and nothing else.
      Rewards r;
      r.wealth = kind;
      return r;
    }
  }
}

// ---- Comparing rewards --------------------------------------------------------------------------

// Equal keys of two present rows; a reward without its row matches none.
template <class Row, class KeyFn>
bool SameKey(const Shared<const Row>& a, const Shared<const Row>& b, KeyFn key) {
  // The null tests come first because key dereferences both rows. Two rewards that both lack their
  // row do not match each other either.
  return a && b && key(*a) == key(*b);
}

// Equality for searching, not for merging: kind, identity and amount must all agree, so 5 gold
// does not match 10 gold.
bool Matches(const Rewards& a, const Rewards& b) {
  if (a.wealth != b.wealth) return false;
  // Generic over the row type, for rows that have an Index field; artifacts, frames and furniture
  // pass a key of their own.
  auto index = [](const auto& row) { return row.Index; };
  switch (a.wealth) {
    case Wealth::CURRENCY:
      return a.Currency.CurrencyType == b.Currency.CurrencyType &&
             a.Currency.Amount == b.Currency.Amount;
    case Wealth::ITEM:
      return SameKey(a.Item.tItem, b.Item.tItem, index) && a.Item.Amount == b.Item.Amount;
    case Wealth::HERO:
      // The grade is read through Grade() on both sides, not from the raw field, where 0 stands
      // for no explicit grade.
      return SameKey(a.Hero.tUnit, b.Hero.tUnit, index) && a.Hero.Grade() == b.Hero.Grade() &&
             a.Hero.Amount == b.Hero.Amount;
    case Wealth::EQUIP:
      return SameKey(a.Equip.tEquipment, b.Equip.tEquipment, index) &&
             a.Equip.Amount == b.Equip.Amount;
    case Wealth::USEREXP:
      return a.UserExp.Amount == b.UserExp.Amount;
    case Wealth::VIPPOINT:
      return a.VipPoint.Amount == b.VipPoint.Amount;
    case Wealth::RESETPOINT:
      return a.ResetPoint.PointType == b.ResetPoint.PointType &&
             a.ResetPoint.Amount == b.ResetPoint.Amount;
    case Wealth::SKIN:
      return SameKey(a.Skin.tSkin, b.Skin.tSkin, index) && a.Skin.Amount == b.Skin.Amount;
    case Wealth::ARTIFACT:
      // Both rows must be present and agree, so an artifact whose level has no row matches
      // nothing. The level itself takes no part in the comparison.
      return SameKey(a.Artifact.tArtifact, b.Artifact.tArtifact,
                     [](const auto& row) { return row.EquipID; }) &&
             SameKey(a.Artifact.tEquipment, b.Artifact.tEquipment, index) &&
             a.Artifact.Amount == b.Artifact.Amount;
    case Wealth::FRAME:
      return SameKey(a.Frame.tFrame, b.Frame.tFrame, [](const auto& row) { return row.index; }) &&
             a.Frame.Amount == b.Frame.Amount;
    case Wealth::FURNITURE:
      return SameKey(a.Furniture.tFurniture, b.Furniture.tFurniture,
                     [](const auto& row) { return row.FurnitureID; }) &&
             a.Furniture.Amount == b.Furniture.Amount;
    default:
      return false;  // dungeon items and unnamed kinds never match
  }
}

// The position of a kind in the display order; a kind outside it comes before all others.
int32_t WealthPosition(Wealth wealth) {
  const auto& table = Sort_TableReward::mWealthTable;
  // The table is the display order, so moving an entry in it changes the sort. The third entry
  // gives 2; a kind that is not listed gives -1.
  const auto it = std::find(table.begin(), table.end(), wealth);
  return it == table.end() ? -1 : static_cast<int32_t>(it - table.begin());
}

// The order inside one kind; kinds without one (and rewards without their row) give 0.
int32_t KindKey(const Rewards& r) {
  // What orders two rewards of one kind: the currency's value, the item's quality, the hero's
  // starting grade or the equipment's grade. Rows can be null for items and heroes, hence the
  // tests before each read.
  switch (r.wealth) {
    case Wealth::CURRENCY:
      return engine::to_underlying(r.Currency.CurrencyType);
    case Wealth::ITEM:
      return r.Item.tItem ? r.Item.tItem->Quality : 0;
    case Wealth::HERO:
      return r.Hero.tUnit ? r.Hero.tUnit->INITGrade : 0;
    case Wealth::EQUIP:
      return r.Equip.tEquipment ? r.Equip.tEquipment->Grade : 0;
    default:
      return 0;
  }
}

}  // namespace

// ---- Helper_Reward ------------------------------------------------------------------------------

std::optional<RewardList> Helper_Reward::ReturnRewards(std::string_view _rewards, int32_t _userexp,
                                                       int32_t _vippoint) {
  // Empty text means no list at all, even when experience or VIP points are given. A non-empty
  // text without a full group still gives a list, possibly an empty one.
  if (_rewards.empty()) return std::nullopt;
  const std::vector<std::string> fields = ZKShare::Define::SProperty::SplitRewardFields(_rewards);

  RewardList list;
  // Points go in front of the parsed groups, and a zero or negative value adds nothing.
  if (_userexp > 0) list.push_back(PointReward(Wealth::USEREXP, _userexp));
  if (_vippoint > 0) list.push_back(PointReward(Wealth::VIPPOINT, _vippoint));
  // A last group cut short holds no reward and is skipped.
  for (size_t i = 0; i + 2 < fields.size(); i += 3) {
    // With 7 fields, i takes 0 and 3 and stops at 6, because 6 + 2 is not below 7. Writing the
    // bound as i + 2 also avoids the unsigned wrap that size() - 2 would cause on a short list.
    list.push_back(RewardOf(fields[i], fields[i + 1], fields[i + 2]));
  }
  return list;
}

// The order of the calls is the order of the list, which a caller sees when it does not sort. A
// null property gives an empty list, and each overload skips its own part when that is null or
// empty.
RewardList Helper_Reward::ConvertSpropertyToRewardList(
    const Shared<ZKShare::Define::SProperty>& sproperty) {
  RewardList list;
  if (!sproperty) return list;
  AddRewards(list, Wealth::USEREXP, sproperty->userexp);
  AddRewards(list, Wealth::VIPPOINT, sproperty->vippoint);
  AddRewards(list, sproperty->currency);
  AddRewards(list, sproperty->items);
  AddRewards(list, sproperty->equips);
  AddRewards(list, sproperty->skins);
  AddRewards(list, sproperty->heroes);
  AddRewards(list, sproperty->passpoints);
  AddRewards(list, sproperty->artifacts);
  AddRewards(list, sproperty->frames);
  AddRewards(list, sproperty->housingobjs);
  return list;
}

Rewards Helper_Reward::MakeCurrency(Currency type, int64_t amount) {
  return CurrencyReward(type, amount);
}

Rewards Helper_Reward::MakeItem(int32_t id, int64_t amount) { return ItemReward(id, amount); }

Rewards Helper_Reward::MakeEquip(int32_t id, int64_t amount) { return EquipReward(id, amount); }

void Helper_Reward::AddRewards(RewardList& rewards, Wealth wealth, int32_t value) {
  // Zero adds no entry, so a property without points shows none. The kind test on the next line
  // keeps PointReward's precondition.
  if (value == 0) return;
  if (wealth != Wealth::USEREXP && wealth != Wealth::VIPPOINT) return;
  rewards.push_back(PointReward(wealth, value));
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const Shared<ZKShare::Define::SCurrency>& currency) {
  if (!currency || currency->IsEmpty()) return;
  // Walks the currencies by value, so the entries come out in enum order however the wallet was
  // filled. A currency whose amount cannot be read is passed over like one with amount 0.
  for (const auto& member : engine::enum_table<Currency>().by_value()) {
    const engine::Result<int64_t> amount = currency->GetAmount(member.value);
    if (amount.ok() && amount.value() != 0) {
      rewards.push_back(CurrencyReward(member.value, amount.value()));
    }
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SItem>>& items) {
  if (!items) return;
  for (const auto& item : *items) {
    // Null entries are skipped, but an entry with an unknown tableid is kept, with a null tItem.
    if (item) rewards.push_back(ItemReward(item->tableid, item->count));
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SEquip>>& equips) {
  if (!equips) return;
  for (const auto& equip : *equips) {
    // Each entry is one piece, so the amount is 1, as for skins, heroes, artifacts and furniture
    // below. Three equal pieces give three rewards until CombineRewardList adds them up.
    if (equip) rewards.push_back(EquipReward(equip->tableid, 1));
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SSkin>>& skins) {
  if (!skins) return;
  for (const auto& skin : *skins) {
    if (skin) rewards.push_back(SkinReward(skin->index, 1));
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SLittleHero>>& heroes) {
  if (!heroes) return;
  for (const auto& hero : *heroes) {
    if (hero) rewards.push_back(HeroReward(hero->tableid, hero->grade, 1));
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SPassPoint>>& passpoints) {
  if (!passpoints) return;
  for (const auto& point : *passpoints) {
    if (!point) continue;
    // The fallback here is BATTLEEXP, whereas a reward string with an unknown point name falls
    // back to DAILYQUESTPOINT.
    rewards.push_back(
        ResetPointReward(Utils::ParseEnum(point->name, ResetPointType::BATTLEEXP), point->point));
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SArtifact>>& artifacts) {
  if (!artifacts) return;
  for (const auto& artifact : *artifacts) {
    if (artifact) rewards.push_back(ArtifactReward(artifact->artifactid, artifact->level, 1));
  }
}

void Helper_Reward::AddRewards(RewardList& rewards,
                               const SharedList<Shared<ZKShare::Define::SFrame>>& frames) {
  if (!frames) return;
  for (const auto& frame : *frames) {
    if (!frame) continue;
    // A type text that cannot be read searches under End; when nothing is found there the reward
    // keeps a null frame.
    rewards.push_back(
        FrameReward(Utils::ParseEnum(frame->type, ProfileSkinType::End), frame->index));
  }
}

void Helper_Reward::AddRewards(
    RewardList& rewards, const SharedList<Shared<ZKShare::Define::SMiniHousingObj>>& housingobjs) {
  if (!housingobjs) return;
  for (const auto& obj : *housingobjs) {
    if (obj) rewards.push_back(FurnitureReward(obj->tableid, 1));
  }
}

// Merges in place and returns the same list for chaining, so indexes taken earlier, such as those
// from FindSameRewardIndex, no longer hold. Each reward is tried against all later ones, and the
// sum stays at the earlier position: if the first and third of [A, B, C] merge, the result is
// [A+C, B].
RewardList& Helper_Reward::CombineRewardList(RewardList& _reward, bool _sort) {
  for (size_t i = 0; i < _reward.size(); ++i) {
    size_t j = i + 1;
    while (j < _reward.size()) {
      // The operator decides whether two rewards may be added; the sum is used only when merged is
      // true.
      auto [sum, merged] = _reward[i] + _reward[j];
      if (merged) {
        _reward[i] = std::move(sum);
        // j is not advanced after an erase, because the next reward has just moved into that
        // position; stepping on would skip it.
        _reward.erase(_reward.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
  // The stable sort keeps rewards that compare equal, such as two furniture entries, in the order
  // they had before.
  if (_sort) std::stable_sort(_reward.begin(), _reward.end(), Sort_TableReward{});
  return _reward;
}

int32_t Helper_Reward::FindSameRewardIndex(const RewardList& _reward,
                                           const Shared<ZKShare::Define::SProperty>& _property) {
  const RewardList wanted = ConvertSpropertyToRewardList(_property);
  // The property must stand for exactly one reward. One holding gold and an item converts to two,
  // and a null or empty one to none; both answer -1, the same as no match.
  if (wanted.size() != 1) return -1;
  for (size_t i = 0; i < _reward.size(); ++i) {
    if (Matches(_reward[i], wanted.front())) return static_cast<int32_t>(i);
  }
  return -1;
}

// ---- Sort_TableReward ---------------------------------------------------------------------------

int32_t Sort_TableReward::Compare(const Rewards& x, const Rewards& y) {
  // The tuple compares the kind's position first and looks at KindKey on a tie: items of quality 2
  // and 4 share a position, so 2 against 4 decides and the result is -1. A kind missing from the
  // table has position -1 and precedes all listed ones.
  const auto key = [](const Rewards& r) {
    return std::tuple{WealthPosition(r.wealth), KindKey(r)};
  };
  const auto kx = key(x);
  const auto ky = key(y);
  if (kx < ky) return -1;
  if (ky < kx) return 1;
  return 0;
}
