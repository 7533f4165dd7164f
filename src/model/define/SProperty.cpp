/*
 * Builds, merges, subtracts and scales reward bags, and fills them from reward strings whose
 * comma-separated fields form groups of kind, id and amount. Parse and WithBonus split a string
 * into entries, check how many records it would make one by one, and then let AddScaledEntry call
 * the Add methods. AddReward walks the groups itself and takes the amount from its caller.
 * Merging, subtraction and scaling go through the same Add and Sub methods, so an item added again
 * joins the stack of its id.
 */
#include "model/define/SProperty.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "model/define/Data.h"
#include "model/define/Versions.h"

namespace ZKShare::Define {

namespace {

const char* const kRewardTypeError = "Reward Type Error";
const char* const kCutOff = "Reward string ends inside an entry";
const char* const kNotANumber = "Reward string has a field that is not a number";
const char* const kUnknownGrade = "Reward string names an unknown hero grade";
const char* const kAbsentBag = "Reward bag is absent";
const char* const kNegativeRepeat = "Reward bag scaled by a negative factor";

// Heroes, equipment pieces and housing objects (and, in a scaled bag, frames and skins) are made
// one entry per unit. A wrong amount in a table or a reply, or a large factor, would otherwise
// allocate until memory runs out, so a reward string or a scaling that makes more than the bound
// is refused before anything is added.
engine::Error TooManyEntries(int64_t count) {
  return engine::Error("Reward makes " + std::to_string(count) +
                       " entries one by one, more than the " +
                       std::to_string(SProperty::kMaxEntriesOneByOne) + " allowed");
}

// Adds up the entries made one by one and tells whether they stay within the bound; negative
// counts make nothing.
class EntryBudget {
 public:
  // Negative counts must not offset positive ones: amounts of 50 and -50 count as 50, since Repeat
  // makes 50 entries for the first and none for the second.
  void Add(int64_t count) {
    if (count > 0) total_ = std::min<int64_t>(total_ + count, kCap);
  }
  // A total equal to the bound still passes.
  engine::Result<void> Check() const {
    if (total_ > SProperty::kMaxEntriesOneByOne) return TooManyEntries(total_);
    return engine::ok();
  }

 private:
  // Far above the bound and far below overflow, however many groups a string has.
  static constexpr int64_t kCap = int64_t{1} << 62;
  int64_t total_ = 0;
};

// ---- Reading reward strings --------------------------------------------------------------------

// The member a text names after upper-casing (or the value of a number), or nothing when it
// names none. Two different fallbacks tell "no match" from a match that equals the fallback.
template <class E>
std::optional<E> MatchUpper(std::string_view text) {
  // A result of -1 may be the fallback or a text that stands for -1. The second call settles it: a
  // text without a match now gives -2, while one that stands for -1 gives -1 again.
  const E first = Utils::ParseEnum_Upper(text, static_cast<E>(-1));
  if (first != static_cast<E>(-1)) return first;
  const E second = Utils::ParseEnum_Upper(text, static_cast<E>(-2));
  if (second != static_cast<E>(-2)) return second;
  return std::nullopt;
}

engine::Result<int32_t> ReadInt(std::string_view text) {
  std::optional<int32_t> v = engine::parse_int32(text);
  if (!v) return engine::Error(kNotANumber);
  return *v;
}

// A hero id field: a unit table id, optionally followed by ";" and a hero grade name.
struct HeroId {
  int32_t tableid = 0;
  int32_t grade = -1;  // not given
};

engine::Result<HeroId> ReadHeroId(std::string_view text) {
  const std::vector<std::string> parts = engine::split(text, ';');
  HeroId out;
  // Guards the index: if split gives no parts, an empty text is read instead of parts[0].
  engine::Result<int32_t> id = ReadInt(parts.empty() ? std::string_view() : parts[0]);
  if (!id.ok()) return id.error();
  out.tableid = id.value();
  // Parts after the second are ignored. Without a second part the grade stays -1, the value
  // operator- passes to SubHero.
  if (parts.size() >= 2) {
    // The name is upper-cased first, so its case does not matter. A name the map lacks fails the
    // whole field instead of leaving the grade at -1.
    const int32_t* grade = Data::HeroGradeMap.find(engine::to_upper_ascii(parts[1]));
    if (!grade) return engine::Error(kUnknownGrade);
    out.grade = *grade;
  }
  return out;
}

// Zero or negative times run nothing, so callers can pass a scaled amount without testing its
// sign.
template <class Fn>
void Repeat(int32_t times, Fn&& fn) {
  for (int32_t i = 0; i < times; ++i) fn();
}

// How Parse(rewards, mul) and WithBonus turn an amount of the string into what they add.
struct Scale {
  bool bonus = false;
  int32_t factor = 1;  // the multiplier, or the bonus percentage

  // Without a bonus, a factor of 3 turns 10 into 30. As a bonus of 25 percent, 10 becomes 10 + 250
  // / 100 = 12, the fraction being dropped. The product has to come before the division, because
  // 25 / 100 on its own would be 0.
  int32_t Of(int32_t n) const {
    if (!bonus) return engine::wrap_mul(factor, n);
    return engine::wrap_add(n, engine::wrap_mul(factor, n) / 100);
  }
};

// The entries one entry of Parse(rewards) makes one by one under the rules of Parse(rewards, mul)
// and WithBonus; 0 where an amount that is read does not parse (adding it fails anyway).
int64_t OneByOneCount(const SProperty::Entry& e, const Scale& scale) {
  // A lambda, so that the amount is parsed just for the kinds whose count depends on it.
  const auto scaled = [&]() -> int64_t {
    const std::optional<int32_t> n = engine::parse_int32(e.amount);
    return n ? scale.Of(*n) : 0;
  };
  switch (e.kind) {
    case Wealth::HERO:
    case Wealth::FURNITURE:
      return scaled();
    // Must match the EQUIP case of AddScaledEntry. For an amount of 7, a plain factor of 4 makes 4
    // pieces, while a bonus of 50 percent makes 7 + 350 / 100 = 10.
    case Wealth::EQUIP:
      return scale.bonus ? scaled() : scale.factor;
    default:
      // The remaining kinds add at most one record or raise one stack, whatever the amount, so
      // they use up none of the budget.
      return 0;
  }
}

// Refuses a reward string whose entries would make too many entries one by one.
engine::Result<void> CheckOneByOne(const std::vector<SProperty::Entry>& entries,
                                   const Scale& scale) {
  // One budget for the whole string, so that many entries which are each within the bound are
  // still refused together.
  EntryBudget budget;
  for (const SProperty::Entry& e : entries) budget.Add(OneByOneCount(e, scale));
  return budget.Check();
}

// Adds one entry of Parse(rewards) by the rules of Parse(rewards, mul) and WithBonus.
engine::Result<void> AddScaledEntry(SProperty& bag, const SProperty::Entry& e, const Scale& scale) {
  // The fields a kind needs are parsed before the bag is changed, so an entry that cannot be read
  // leaves the bag as the entries before it made it.
  switch (e.kind) {
    case Wealth::CURRENCY: {
      const std::optional<Currency> type = MatchUpper<Currency>(e.id);
      if (!type) return engine::ok();  // an unknown currency counts for nothing
      engine::Result<int32_t> n = ReadInt(e.amount);
      if (!n.ok()) return n.error();
      // MatchUpper also takes numbers, so the type can lie outside the fourteen kinds. AddCurrency
      // then fails, unlike an unknown name, which was skipped above.
      return bag.AddCurrency(*type, static_cast<int64_t>(scale.Of(n.value())));
    }
    case Wealth::ITEM: {
      engine::Result<int32_t> id = ReadInt(e.id);
      if (!id.ok()) return id.error();
      engine::Result<int32_t> n = ReadInt(e.amount);
      if (!n.ok()) return n.error();
      // AddItem ignores a scaled amount below 1, so such an entry adds nothing and is no error.
      bag.AddItem(id.value(), scale.Of(n.value()));
      return engine::ok();
    }
    case Wealth::HERO: {
      engine::Result<HeroId> hero = ReadHeroId(e.id);
      if (!hero.ok()) return hero.error();
      engine::Result<int32_t> n = ReadInt(e.amount);
      if (!n.ok()) return n.error();
      Repeat(scale.Of(n.value()), [&] { bag.AddHero(hero->tableid, hero->grade, 1); });
      return engine::ok();
    }
    case Wealth::EQUIP: {
      engine::Result<int32_t> id = ReadInt(e.id);
      if (!id.ok()) return id.error();
      // The multiplier alone counts the pieces; with a bonus the amount does.
      int32_t times = scale.factor;
      if (scale.bonus) {
        engine::Result<int32_t> n = ReadInt(e.amount);
        if (!n.ok()) return n.error();
        times = scale.Of(n.value());
      }
      Repeat(times, [&] { bag.AddEquip(id.value(), 0); });
      return engine::ok();
    }
    case Wealth::RESETPOINT: {
      engine::Result<int32_t> n = ReadInt(e.amount);
      if (!n.ok()) return n.error();
      bag.AddPassPoint(e.id, scale.Of(n.value()));
      return engine::ok();
    }
    // The amount is neither read nor scaled: the entry adds one skin even with a factor of 0, and
    // a third field that is not a number is no error. Artifacts follow the same rule.
    case Wealth::SKIN: {
      engine::Result<int32_t> id = ReadInt(e.id);
      if (!id.ok()) return id.error();
      bag.AddSkin(id.value());
      return engine::ok();
    }
    case Wealth::ARTIFACT: {
      engine::Result<int32_t> id = ReadInt(e.id);
      if (!id.ok()) return id.error();
      bag.AddArtifact(id.value(), 0);
      return engine::ok();
    }
    case Wealth::FRAME: {
      // The third field of a frame is its index, never scaled.
      engine::Result<int32_t> index = ReadInt(e.amount);
      if (!index.ok()) return index.error();
      bag.AddFrame(e.id, index.value());
      return engine::ok();
    }
    case Wealth::FURNITURE: {
      engine::Result<int32_t> id = ReadInt(e.id);
      if (!id.ok()) return id.error();
      engine::Result<int32_t> n = ReadInt(e.amount);
      if (!n.ok()) return n.error();
      Repeat(scale.Of(n.value()), [&] { bag.AddHousingObj(id.value()); });
      return engine::ok();
    }
    default:  // USEREXP, VIPPOINT, DUNGEONITEM and numbers without a member
      return engine::Error(kRewardTypeError);
  }
}

// ---- Lists -------------------------------------------------------------------------------------

template <class T>
std::vector<Shared<T>>& Ensure(SharedList<Shared<T>>& list) {
  // The list is made on first use, so a bag without entries of a kind keeps an absent list.
  if (!list) list = std::make_shared<std::vector<Shared<T>>>();
  return *list;
}

// The first entry that matches, or nullptr. Empty slots (a reply's null entries) never match.
template <class T, class Pred>
Shared<T> FindFirst(const SharedList<Shared<T>>& list, Pred&& pred) {
  // The result is the list's own record, not a copy. AddItem and AddPassPoint rely on this when
  // they raise a count through it.
  if (!list) return nullptr;
  for (const Shared<T>& e : *list) {
    if (e && pred(*e)) return e;
  }
  return nullptr;
}

// Takes away one match at most: of two equal pieces one stays. Without a match the list is
// unchanged and the caller is not told.
template <class T, class Pred>
void RemoveFirst(SharedList<Shared<T>>& list, Pred&& pred) {
  if (!list) return;
  auto it =
      std::find_if(list->begin(), list->end(), [&](const Shared<T>& e) { return e && pred(*e); });
  if (it != list->end()) list->erase(it);
}

// A snapshot of a list's present entries, so a bag can be merged into itself.
template <class T>
std::vector<Shared<T>> EntriesOf(const SharedList<Shared<T>>& list) {
  // Copies the pointers, not the records. Walking the list directly while the same bag is being
  // added to would push into the vector under iteration, and a reallocation would invalidate the
  // iterators.
  std::vector<Shared<T>> out;
  if (!list) return out;
  for (const Shared<T>& e : *list) {
    if (e) out.push_back(e);
  }
  return out;
}

// A list that holds nothing but empty slots has no entries here, so it does not make operator*
// refuse a negative factor.
template <class T>
bool HasEntries(const SharedList<Shared<T>>& list) {
  return list &&
         std::any_of(list->begin(), list->end(), [](const Shared<T>& e) { return e != nullptr; });
}

// Empty slots do count here, unlike in HasEntries: a list with a single null entry is not empty,
// and IsEmpty then returns false for the bag.
template <class T>
bool IsAbsentOrEmpty(const SharedList<T>& list) {
  return !list || list->empty();
}

// Adds every entry of `from` into `into` as a merge does.
void AddEntriesOf(SProperty& into, const SProperty& from) {
  // The piece is rebuilt from its two ids, so the new bag gets its own record and no other field
  // of the old one is carried over.
  for (const auto& e : EntriesOf(from.equips)) into.AddEquip(e->tableid, e->bonusid);
  // The grade is kept, but the new record gets level 1 whatever level h had. operator- depends on
  // this when it looks heroes up.
  for (const auto& h : EntriesOf(from.heroes)) into.AddHero(h->tableid, h->grade, 1);
  // Stacks with a count below 1 are dropped by AddItem, so they do not survive a merge.
  for (const auto& i : EntriesOf(from.items)) into.AddItem(i->tableid, i->count);
  // Skins differ from the other lists: the record itself goes into the new bag, and both bags then
  // share it.
  for (const auto& s : EntriesOf(from.skins)) into.AddSkin(s);
  for (const auto& p : EntriesOf(from.passpoints)) into.AddPassPoint(p->name, p->point);
  for (const auto& a : EntriesOf(from.artifacts)) into.AddArtifact(a->artifactid, a->level);
  for (const auto& f : EntriesOf(from.frames)) into.AddFrame(f->type, f->index);
  for (const auto& o : EntriesOf(from.housingobjs)) into.AddHousingObj(o->tableid);
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

engine::Result<Shared<SProperty>> SProperty::FromRewards(std::string_view rewards, int32_t mul) {
  auto bag = std::make_shared<SProperty>();
  // Parsing fills a bag of its own, so on failure the partly filled bag is dropped and the caller
  // gets just the error.
  engine::Result<void> parsed = bag->Parse(rewards, mul);
  if (!parsed.ok()) return parsed.error();
  return bag;
}

engine::Result<Shared<SProperty>> SProperty::Create(const SharedList<Shared<SProperty>>& list) {
  if (!list) return engine::Error(kAbsentBag);
  // An empty list gives an empty bag, while an absent list or an absent bag in it is an error.
  // Each step replaces the sum with a new bag, so the counts in the listed bags stay as they were.
  auto sum = std::make_shared<SProperty>();
  for (const Shared<SProperty>& bag : *list) {
    if (!bag) return engine::Error(kAbsentBag);
    *sum = *sum + *bag;
  }
  return sum;
}

engine::Result<Shared<SProperty>> SProperty::WithBonus(std::string_view rewards, int32_t percent) {
  engine::Result<std::vector<Entry>> entries = Parse(rewards);
  if (!entries.ok()) return entries.error();
  auto bag = std::make_shared<SProperty>();
  // The percentage comes on top of the amount: 0 leaves 50 at 50, 100 makes it 100, and -100 makes
  // it 0.
  const Scale scale{true, percent};
  if (engine::Result<void> bounded = CheckOneByOne(entries.value(), scale); !bounded.ok()) {
    return bounded.error();
  }
  for (const Entry& e : entries.value()) {
    engine::Result<void> added = AddScaledEntry(*bag, e, scale);
    if (!added.ok()) return added.error();
  }
  return bag;
}

// ---- Entries -----------------------------------------------------------------------------------

engine::Result<void> SProperty::AddCurrency(Currency type, int64_t amount) {
  // Made before the kind is checked, so a call that fails can leave an all-zero record behind.
  // IsEmpty treats that like an absent one.
  if (!currency) currency = std::make_shared<SCurrency>();
  return currency->Add(type, amount);
}

void SProperty::AddItem(int32_t tableid, int32_t count) {
  // A negative count is ignored, not subtracted; SubItem is the way to lower a stack.
  if (count < 1) return;
  // Adding 2 to an existing stack of 3 makes it 5 instead of pushing a second stack. GetItemCount
  // depends on this, because it reads the first match and sums nothing.
  if (Shared<SItem> stack =
          FindFirst(items, [&](const SItem& i) { return i.tableid == tableid; })) {
    stack->count = engine::wrap_add(stack->count, count);
    return;
  }
  Ensure(items).push_back(std::make_shared<SItem>(tableid, count));
}

void SProperty::AddItem(const SItem& item) { AddItem(item.tableid, item.count); }

void SProperty::SubItem(int32_t tableid, int32_t count) {
  if (count < 1 || !items) return;
  auto it = std::find_if(items->begin(), items->end(),
                         [&](const Shared<SItem>& i) { return i && i->tableid == tableid; });
  if (it == items->end()) return;
  (*it)->count = engine::wrap_sub((*it)->count, count);
  // Taking 2 from a stack of 3 leaves 1. Taking 3 or more removes the stack, and what was asked
  // beyond its count is forgotten without an error.
  if ((*it)->count < 1) items->erase(it);
}

void SProperty::AddEquip(int32_t tableid, int32_t bonusid) {
  auto piece = std::make_shared<SEquip>(tableid);
  piece->bonusid = bonusid;
  Ensure(equips).push_back(std::move(piece));
}

void SProperty::AddEquip(const Shared<SEquip>& equip) {
  // An absent record would only become an empty slot that every reader has to step over.
  if (!equip) return;
  // The bag keeps the caller's record, so a later change to that record shows in the bag as well.
  Ensure(equips).push_back(equip);
}

// Both ids must match. A piece with the same table id but another bonus stays, even if no exact
// match exists.
void SProperty::SubEquip(int32_t tableid, int32_t bonusid) {
  RemoveFirst(equips,
              [&](const SEquip& e) { return e.tableid == tableid && e.bonusid == bonusid; });
}

void SProperty::AddHero(int32_t tableid, int32_t grade, int32_t level) {
  auto hero = std::make_shared<SLittleHero>();
  hero->tableid = tableid;
  hero->grade = grade;
  hero->level = level;
  Ensure(heroes).push_back(std::move(hero));
}

// A grade of -1 is no wildcard here: it matches heroes stored with -1, those added without a
// grade.
void SProperty::SubHero(int32_t tableid, int32_t grade, int32_t level) {
  RemoveFirst(heroes, [&](const SLittleHero& h) {
    return h.tableid == tableid && h.grade == grade && h.level == level;
  });
}

void SProperty::AddSkin(int32_t tableid) {
  auto skin = std::make_shared<SSkin>();
  // The table id is stored in index, the field that SubSkin compares and operator* copies.
  skin->index = tableid;
  Ensure(skins).push_back(std::move(skin));
}

void SProperty::AddSkin(const Shared<SSkin>& skin) {
  if (!skin) return;  // as for AddEquip
  Ensure(skins).push_back(skin);
}

// Compared by index and not by pointer, so any skin record with the same index can stand for the
// one to remove.
void SProperty::SubSkin(const SSkin& skin) {
  RemoveFirst(skins, [&](const SSkin& s) { return s.index == skin.index; });
}

void SProperty::AddArtifact(int32_t tableid, int32_t level) {
  auto artifact = std::make_shared<SArtifact>();
  artifact->artifactid = tableid;
  artifact->level = level;
  Ensure(artifacts).push_back(std::move(artifact));
}

// The level has to match too: an artifact raised above level 0 is not found by a call that passes
// 0.
void SProperty::SubArtifact(int32_t tableid, int32_t level) {
  RemoveFirst(artifacts,
              [&](const SArtifact& a) { return a.artifactid == tableid && a.level == level; });
}

void SProperty::AddPassPoint(std::string_view pointname, int32_t point) {
  if (point < 1) return;
  // The lookup compares the given name as it is, although entries are stored in capitals.
  if (Shared<SPassPoint> entry =
          FindFirst(passpoints, [&](const SPassPoint& p) { return p.name == pointname; })) {
    entry->point = engine::wrap_add(entry->point, point);
    return;
  }
  Ensure(passpoints).push_back(std::make_shared<SPassPoint>(pointname, point));
}

void SProperty::SubPassPoint(std::string_view pointname, int32_t point) {
  if (point < 1 || !passpoints) return;
  auto it = std::find_if(passpoints->begin(), passpoints->end(),
                         [&](const Shared<SPassPoint>& p) { return p && p->name == pointname; });
  // Taking points from a name the bag does not hold is no error and changes nothing.
  if (it == passpoints->end()) return;
  (*it)->point = engine::wrap_sub((*it)->point, point);
  // As in SubItem, a used-up entry is removed instead of staying with 0 or fewer points.
  if ((*it)->point < 1) passpoints->erase(it);
}

void SProperty::AddFrame(std::string_view type, int32_t id) {
  auto frame = std::make_shared<SFrame>();
  frame->type = std::string(type);
  frame->index = id;
  Ensure(frames).push_back(std::move(frame));
}

void SProperty::SubFrame(std::string_view type, int32_t id) {
  RemoveFirst(frames, [&](const SFrame& f) { return f.type == type && f.index == id; });
}

void SProperty::AddHousingObj(int32_t id) {
  auto obj = std::make_shared<SMiniHousingObj>();
  obj->tableid = id;
  Ensure(housingobjs).push_back(std::move(obj));
}

void SProperty::SubHousingObj(int32_t id) {
  RemoveFirst(housingobjs, [&](const SMiniHousingObj& o) { return o.tableid == id; });
}

// ---- Queries -----------------------------------------------------------------------------------

bool SProperty::IsEmpty() const {
  // The two plain numbers are compared with 0, so a negative one makes the bag non-empty. A
  // currency record whose amounts are all 0 counts as nothing.
  return userexp == 0 && vippoint == 0 && (!currency || currency->IsEmpty()) &&
         IsAbsentOrEmpty(items) && IsAbsentOrEmpty(equips) && IsAbsentOrEmpty(skins) &&
         IsAbsentOrEmpty(heroes) && IsAbsentOrEmpty(passpoints) && IsAbsentOrEmpty(artifacts) &&
         IsAbsentOrEmpty(frames) && IsAbsentOrEmpty(housingobjs);
}

int32_t SProperty::GetItemCount(int32_t itemid) const {
  Shared<SItem> stack = FindFirst(items, [&](const SItem& i) { return i.tableid == itemid; });
  return stack ? stack->count : 0;
}

int32_t SProperty::GetJewelCount() const { return GetItemCount(ItemId::Jewel); }

// ---- Reward strings ----------------------------------------------------------------------------

std::vector<std::string> SProperty::SplitRewardFields(std::string_view rewards) {
  std::string kept;
  kept.reserve(rewards.size());
  // Dropping blanks, quotes and brackets turns nested lists into one flat row:
  // [["ITEM",5,2],["SKIN",7,1]] becomes ITEM,5,2,SKIN,7,1, which is six fields in two groups. The
  // nesting itself is not checked.
  for (char c : rewards) {
    if (c != ' ' && c != '"' && c != '[' && c != ']') kept.push_back(c);
  }
  return engine::split(kept, ',');
}

engine::Result<std::vector<SProperty::Entry>> SProperty::Parse(std::string_view rewards) {
  const std::vector<std::string> fields = SplitRewardFields(rewards);
  std::vector<Entry> entries;
  // Groups are counted from the start in steps of three, so skipping an unknown kind also skips
  // its id and amount and the next group stays aligned.
  for (size_t i = 0; i < fields.size(); i += 3) {
    const std::optional<Wealth> kind = MatchUpper<Wealth>(fields[i]);
    if (!kind) continue;  // unknown kinds are skipped, whatever follows them
    // Tested after the kind, so an unknown kind at the end of the string needs no further fields.
    // With five fields, a known kind at i = 3 would need field 5 and fails.
    if (i + 2 >= fields.size()) return engine::Error(kCutOff);
    // Id and amount stay text, because the kind decides which of them must be a number; that is
    // checked when the entry is added.
    entries.push_back(Entry{*kind, fields[i + 1], fields[i + 2]});
  }
  return entries;
}

engine::Result<void> SProperty::Parse(std::string_view rewards, int32_t mul) {
  engine::Result<std::vector<Entry>> entries = Parse(rewards);
  if (!entries.ok()) return entries.error();
  const Scale scale{false, mul};
  // Broken groups and too many entries are refused before the bag changes. A field that is not a
  // number may turn up later, in the loop below, when earlier entries are already in the bag.
  // FromRewards avoids a half-filled result by parsing into a new bag.
  if (engine::Result<void> bounded = CheckOneByOne(entries.value(), scale); !bounded.ok()) {
    return bounded;
  }
  for (const Entry& e : entries.value()) {
    engine::Result<void> added = AddScaledEntry(*this, e, scale);
    if (!added.ok()) return added;
  }
  return engine::ok();
}

// The amount comes from the caller, and the third field of a group is read for a frame alone, as
// its index. So ITEM,5,2 with an amount of 10 adds 10 of item 5, not 2 or 20.
engine::Result<void> SProperty::AddReward(std::string_view rewards, int32_t amount) {
  const std::vector<std::string> fields = SplitRewardFields(rewards);
  // Every hero and equipment group makes `amount` entries one by one.
  EntryBudget budget;
  for (size_t i = 0; i < fields.size(); i += 3) {
    const std::optional<Wealth> kind = MatchUpper<Wealth>(fields[i]);
    // Furniture is left out because AddReward makes a single housing object for it, unlike
    // AddScaledEntry. A kind without a match equals neither value and adds nothing to the budget.
    if (kind == Wealth::HERO || kind == Wealth::EQUIP) budget.Add(amount);
  }
  // Counting has its own pass so that a refused string leaves the bag unchanged.
  if (engine::Result<void> bounded = budget.Check(); !bounded.ok()) return bounded;
  for (size_t i = 0; i < fields.size(); i += 3) {
    const std::optional<Wealth> kind = MatchUpper<Wealth>(fields[i]);
    if (!kind) continue;
    // A field is needed only where the kind's rule reads it; a missing one is then an error.
    auto field = [&](size_t k) -> engine::Result<std::string_view> {
      if (i + k >= fields.size()) return engine::Error(kCutOff);
      // The view points into fields, which lives until the method returns.
      return std::string_view(fields[i + k]);
    };
    auto int_field = [&](size_t k) -> engine::Result<int32_t> {
      engine::Result<std::string_view> text = field(k);
      if (!text.ok()) return text.error();
      return ReadInt(text.value());
    };

    engine::Result<void> added = engine::ok();
    switch (*kind) {
      case Wealth::CURRENCY: {
        engine::Result<std::string_view> id = field(1);
        if (!id.ok()) return id.error();
        // An unknown currency leaves added at ok, so the group counts for nothing. A negative
        // amount lowers the currency, whereas the other kinds add nothing for it.
        if (const std::optional<Currency> type = MatchUpper<Currency>(id.value()))
          added = AddCurrency(*type, static_cast<int64_t>(amount));
        break;
      }
      case Wealth::ITEM: {
        engine::Result<int32_t> id = int_field(1);
        if (!id.ok()) return id.error();
        AddItem(id.value(), amount);
        break;
      }
      case Wealth::HERO: {
        engine::Result<std::string_view> id = field(1);
        if (!id.ok()) return id.error();
        engine::Result<HeroId> hero = ReadHeroId(id.value());
        if (!hero.ok()) return hero.error();
        Repeat(amount, [&] { AddHero(hero->tableid, hero->grade, 1); });
        break;
      }
      case Wealth::EQUIP: {
        // With nothing to add the id is not read, so a bad or missing one is no error. The cases
        // above read theirs whatever the amount.
        if (amount <= 0) break;
        engine::Result<int32_t> id = int_field(1);
        if (!id.ok()) return id.error();
        Repeat(amount, [&] { AddEquip(id.value(), 0); });
        break;
      }
      case Wealth::RESETPOINT: {
        if (amount <= 0) break;
        engine::Result<std::string_view> id = field(1);
        if (!id.ok()) return id.error();
        AddPassPoint(id.value(), amount);
        break;
      }
      case Wealth::SKIN: {
        if (amount <= 0) break;
        engine::Result<int32_t> id = int_field(1);
        if (!id.ok()) return id.error();
        // One skin for any positive amount. Artifacts, frames and furniture below do the same.
        AddSkin(id.value());
        break;
      }
      case Wealth::ARTIFACT: {
        if (amount <= 0) break;
        engine::Result<int32_t> id = int_field(1);
        if (!id.ok()) return id.error();
        AddArtifact(id.value(), 0);
        break;
      }
      case Wealth::FRAME: {
        if (amount <= 0) break;
        engine::Result<std::string_view> type = field(1);
        if (!type.ok()) return type.error();
        engine::Result<int32_t> index = int_field(2);
        if (!index.ok()) return index.error();
        AddFrame(type.value(), index.value());
        break;
      }
      case Wealth::FURNITURE: {
        if (amount <= 0) break;
        engine::Result<int32_t> id = int_field(1);
        if (!id.ok()) return id.error();
        AddHousingObj(id.value());
        break;
      }
      // A known kind without a rule ends the call even for an amount of 0, while a text that names
      // no kind was skipped above. Groups added before it stay in the bag.
      default:
        return engine::Error(kRewardTypeError);
    }
    if (!added.ok()) return added;
  }
  return engine::ok();
}

// ---- Merging and arithmetic --------------------------------------------------------------------

void SProperty::Merge(const SProperty& data) {
  userexp = engine::wrap_add(userexp, data.userexp);
  vippoint = engine::wrap_add(vippoint, data.vippoint);
  // The sum is a new record, so whoever still holds the old currency pointer does not see the
  // merge. If both sides are absent, the currency stays absent.
  currency = currency + data.currency;
  AddEntriesOf(*this, data);
}

engine::Result<void> SProperty::Merge(const Shared<SProperty>& data) {
  if (!data) return engine::Error(kAbsentBag);
  Merge(*data);
  return engine::ok();
}

SProperty operator+(const SProperty& p1, const SProperty& p2) {
  SProperty out;
  out.userexp = engine::wrap_add(p1.userexp, p2.userexp);
  out.vippoint = engine::wrap_add(p1.vippoint, p2.vippoint);
  out.currency = p1.currency + p2.currency;
  // The entries of p1 go first and fix the order: 3 of an item in p1 and 4 in p2 give one stack of
  // 7 at p1's place.
  AddEntriesOf(out, p1);
  AddEntriesOf(out, p2);
  return out;
}

SProperty operator-(const SProperty& p1, const SProperty& p2) {
  SProperty out;
  out.userexp = std::max<int32_t>(0, engine::wrap_sub(p1.userexp, p2.userexp));
  out.vippoint = std::max<int32_t>(0, engine::wrap_sub(p1.vippoint, p2.vippoint));
  out.currency = p1.currency - p2.currency;
  // The result starts as p1 rebuilt with stacks of its own, so the Sub calls below lower the
  // counts in out and not those in p1.
  AddEntriesOf(out, p1);
  // Only what has a counterpart is taken away; heroes only when added without a grade.
  for (const auto& e : EntriesOf(p2.equips)) out.SubEquip(e->tableid, e->bonusid);
  // Each hero in out has level 1 since AddEntriesOf, so 1 fits whatever level it had in p1.
  // Neither the grade nor the level of h takes part.
  for (const auto& h : EntriesOf(p2.heroes)) out.SubHero(h->tableid, -1, 1);
  for (const auto& i : EntriesOf(p2.items)) out.SubItem(i->tableid, i->count);
  for (const auto& s : EntriesOf(p2.skins)) out.SubSkin(*s);
  for (const auto& p : EntriesOf(p2.passpoints)) out.SubPassPoint(p->name, p->point);
  for (const auto& a : EntriesOf(p2.artifacts)) out.SubArtifact(a->artifactid, a->level);
  for (const auto& f : EntriesOf(p2.frames)) out.SubFrame(f->type, f->index);
  for (const auto& o : EntriesOf(p2.housingobjs)) out.SubHousingObj(o->tableid);
  return out;
}

engine::Result<SProperty> operator*(const SProperty& p1, int32_t mul) {
  SProperty out;
  // Returns before the artifact loop at the end, which does not look at the factor and would still
  // copy the artifacts.
  if (mul == 0) return out;
  // Pieces, heroes, frames, skins and housing objects are repeated; a negative count of them
  // has no meaning.
  if (mul < 0 && (HasEntries(p1.equips) || HasEntries(p1.heroes) || HasEntries(p1.frames) ||
                  HasEntries(p1.skins) || HasEntries(p1.housingobjs)))
    return engine::Error(kNegativeRepeat);
  // A factor of 1 multiplies nothing, so a bag that already holds more than the bound can still be
  // copied this way.
  if (mul > 1) {
    EntryBudget budget;
    // Empty slots are left out, as in the loops below: 40 pieces and 10 heroes times 6 count as
    // 300 entries. The count is widened first so that the product is formed in 64 bits.
    const int64_t repeated = static_cast<int64_t>(
        EntriesOf(p1.equips).size() + EntriesOf(p1.heroes).size() + EntriesOf(p1.frames).size() +
        EntriesOf(p1.skins).size() + EntriesOf(p1.housingobjs).size());
    budget.Add(repeated * mul);
    if (engine::Result<void> bounded = budget.Check(); !bounded.ok()) return bounded.error();
  }
  out.userexp = engine::wrap_mul(p1.userexp, mul);
  out.vippoint = engine::wrap_mul(p1.vippoint, mul);
  // The currency and the two numbers above take a negative factor as it is, and an absent currency
  // stays absent.
  out.currency = p1.currency * mul;
  for (const auto& e : EntriesOf(p1.equips))
    Repeat(mul, [&] { out.AddEquip(e->tableid, e->bonusid); });
  for (const auto& h : EntriesOf(p1.heroes))
    Repeat(mul, [&] { out.AddHero(h->tableid, h->grade, 1); });
  for (const auto& f : EntriesOf(p1.frames)) Repeat(mul, [&] { out.AddFrame(f->type, f->index); });
  // Each repeat is a new record that carries over the index alone, unlike a merge, which shares
  // the record.
  for (const auto& s : EntriesOf(p1.skins)) Repeat(mul, [&] { out.AddSkin(s->index); });
  for (const auto& o : EntriesOf(p1.housingobjs))
    Repeat(mul, [&] { out.AddHousingObj(o->tableid); });
  // Stacks are scaled in place of being repeated, so they need no budget. With a factor of -1 a
  // count of 3 becomes -3, which AddItem drops; pass points behave the same way.
  for (const auto& i : EntriesOf(p1.items))
    out.AddItem(i->tableid, engine::wrap_mul(i->count, mul));
  for (const auto& p : EntriesOf(p1.passpoints))
    out.AddPassPoint(p->name, engine::wrap_mul(p->point, mul));
  // Artifacts are not multiplied: a factor of 3 or of -1 still gives each of them once.
  for (const auto& a : EntriesOf(p1.artifacts)) out.AddArtifact(a->artifactid, a->level);
  return out;
}

engine::Result<Shared<SProperty>> operator+(const Shared<SProperty>& p1,
                                            const Shared<SProperty>& p2) {
  // An absent bag is an error here, unlike an absent currency record, for which the shared
  // operators have a defined result.
  if (!p1 || !p2) return engine::Error(kAbsentBag);
  return std::make_shared<SProperty>(*p1 + *p2);
}

engine::Result<Shared<SProperty>> operator-(const Shared<SProperty>& p1,
                                            const Shared<SProperty>& p2) {
  if (!p1 || !p2) return engine::Error(kAbsentBag);
  return std::make_shared<SProperty>(*p1 - *p2);
}

engine::Result<Shared<SProperty>> operator*(const Shared<SProperty>& p1, int32_t mul) {
  if (!p1) return engine::Error(kAbsentBag);
  engine::Result<SProperty> scaled = *p1 * mul;
  if (!scaled.ok()) return scaled.error();
  // The local result is not used again, so its bag is moved into the shared record instead of
  // being copied.
  return std::make_shared<SProperty>(std::move(scaled).value());
}

}  // namespace ZKShare::Define

namespace ZKShare::Define {

ENGINE_JSON_OUT_OF_LINE_DEFINE(SProperty)

}  // namespace ZKShare::Define
