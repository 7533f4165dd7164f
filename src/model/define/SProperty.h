#pragma once
// The reward bag: what a player gains or pays in one go (user experience, VIP points,
// currencies, item stacks, equipment, skins, heroes, pass points, artifacts, profile frames and
// housing objects). The server sends bags in its replies; the client also builds them from the
// reward strings of the balance tables. Bags are added, subtracted, scaled and merged by the
// same rules as on the server.
//
// A reward string is a comma-separated list of triples: a Wealth kind name, an id and an
// amount, e.g. `ITEM,101,5,CURRENCY,gold,300` or `[ITEM, 101, 5], ["CURRENCY", "gold", 300]`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/ServerEnums.h"

namespace ZKShare::Define {

// Every list stays absent until its first entry is added, and a reply may leave any absent.
// clang-format off
#define ZK_FIELDS_SProperty(F, W)                                                                 \
  F(int32_t, userexp, 0)                                                                          \
  F(int32_t, vippoint, 0) F(Shared<SCurrency>, currency, nullptr)                                 \
      F(SharedList<Shared<SItem>>, items, nullptr) F(SharedList<Shared<SEquip>>, equips, nullptr) \
          F(SharedList<Shared<SSkin>>, skins, nullptr)                                            \
              F(SharedList<Shared<SLittleHero>>, heroes, nullptr)                                 \
                  F(SharedList<Shared<SPassPoint>>, passpoints, nullptr)                          \
                      F(SharedList<Shared<SArtifact>>, artifacts, nullptr)                        \
                          F(SharedList<Shared<SFrame>>, frames, nullptr)                          \
                              F(SharedList<Shared<SMiniHousingObj>>, housingobjs, nullptr)
// clang-format on

struct SProperty {
  ENGINE_FIELDS(SProperty, ZK_FIELDS_SProperty)

  // The most entries one reward string, or one scaling of a bag, may make one by one (a hero,
  // an equipment piece, a housing object per unit; a frame and a skin per unit of a scaling).
  // Above it the string or the scaling fails with an error and adds nothing.
  static constexpr int64_t kMaxEntriesOneByOne = 10000;

  // One group of a reward string: its kind and the id and amount texts as written (after the
  // spaces, quotes and brackets are removed).
  struct Entry {
    Wealth kind = Wealth::CURRENCY;
    std::string id;
    std::string amount;
  };

  // ---- Construction ----------------------------------------------------------------------------

  // A new bag filled by Parse(rewards, mul); fails where Parse fails.
  static engine::Result<Shared<SProperty>> FromRewards(std::string_view rewards, int32_t mul);
  // The sum of an empty bag and every bag of the list, in order. Fails for an absent list or an
  // absent bag in it.
  static engine::Result<Shared<SProperty>> Create(const SharedList<Shared<SProperty>>& list);
  // A bag from a reward string with a percentage bonus on every amount:
  // n + (percent * n) / 100, truncated toward zero. Fails as a whole on any error, more than
  // kMaxEntriesOneByOne entries made one by one among them.
  static engine::Result<Shared<SProperty>> WithBonus(std::string_view rewards, int32_t percent);

  // ---- Entries ---------------------------------------------------------------------------------
  // Each Add creates the list it needs. Each Sub does nothing when the list is absent or no entry
  // matches.

  // Creates the currency record when absent, then adds the amount (any sign) to that kind; a
  // kind outside the fourteen fails with "Currency Type Error".
  engine::Result<void> AddCurrency(Currency type, int64_t amount);
  // Nothing when count < 1; else adds to the first stack of that item, or appends a stack.
  void AddItem(int32_t tableid, int32_t count);
  void AddItem(const SItem& item);
  // Nothing when count < 1; else takes count from the first stack of that item and removes the
  // stack when it falls below 1.
  void SubItem(int32_t tableid, int32_t count);
  // Appends a new piece at level 0 with that bonus option.
  void AddEquip(int32_t tableid, int32_t bonusid);
  // Appends the given record itself (shared with the caller).
  void AddEquip(const Shared<SEquip>& equip);
  void SubEquip(int32_t tableid, int32_t bonusid);
  // Appends a new hero (hero id 0, own look).
  void AddHero(int32_t tableid, int32_t grade, int32_t level);
  // Removes the first hero equal in table id, grade and level.
  void SubHero(int32_t tableid, int32_t grade, int32_t level);
  void AddSkin(int32_t tableid);
  // Appends the given record itself (shared with the caller).
  void AddSkin(const Shared<SSkin>& skin);
  // Removes the first skin of the same index.
  void SubSkin(const SSkin& skin);
  void AddArtifact(int32_t tableid, int32_t level);
  void SubArtifact(int32_t tableid, int32_t level);
  // Nothing when point < 1; adds to the first entry whose stored name equals pointname exactly,
  // else appends an entry named pointname in capitals.
  void AddPassPoint(std::string_view pointname, int32_t point);
  // Nothing when point < 1; takes from the first entry whose name equals pointname exactly and
  // removes it when its points fall below 1.
  void SubPassPoint(std::string_view pointname, int32_t point);
  void AddFrame(std::string_view type, int32_t id);
  void SubFrame(std::string_view type, int32_t id);
  // Appends a new housing object of that furniture (object id 0).
  void AddHousingObj(int32_t id);
  void SubHousingObj(int32_t id);

  // ---- Queries ---------------------------------------------------------------------------------

  // No experience, no VIP points, no currency (or only zeros) and no list entries.
  bool IsEmpty() const;
  // The count of the first stack of that item, 0 when there is none.
  int32_t GetItemCount(int32_t itemid) const;
  int32_t GetJewelCount() const;

  // ---- Reward strings --------------------------------------------------------------------------

  // The fields of a reward string: spaces, double quotes and square brackets are decoration and
  // go (tabs and line breaks stay); the rest splits at every comma, empty fields kept.
  static std::vector<std::string> SplitRewardFields(std::string_view rewards);
  // The entries of a reward string, in order. Groups of an unknown kind are skipped; a known
  // kind whose group is cut off is an error.
  static engine::Result<std::vector<Entry>> Parse(std::string_view rewards);
  // Adds every entry, amounts multiplied by mul. Stops at the first error; what was added before
  // stays. A string that would make more than kMaxEntriesOneByOne entries one by one fails
  // before anything is added.
  engine::Result<void> Parse(std::string_view rewards, int32_t mul);
  // Adds every entry with `amount` in place of the string's amounts. Reads a field only where
  // it needs it, so a cut-off last group is accepted. Stops at the first error; what was added
  // before stays. A string that would make more than kMaxEntriesOneByOne entries one by one
  // fails before anything is added.
  engine::Result<void> AddReward(std::string_view rewards, int32_t amount);

  // Adds another bag into this one: experience and VIP points, currencies, then every entry
  // (equipment as new pieces at level 0, heroes at level 1 without hero id or skin).
  void Merge(const SProperty& data);
  // The same, failing for an absent bag.
  engine::Result<void> Merge(const Shared<SProperty>& data);
};

// New bags; the operands stay unchanged.
//   p1 + p2: sums, then every entry of p1 and of p2 added as by Merge.
//   p1 - p2: experience and VIP points and each currency floored at 0; the entries of p1, then
//            each entry of p2 taken away where it has a counterpart.
//   p1 * mul: 0 gives an empty bag; else amounts and counts scaled, each piece, hero, frame,
//            skin and housing object repeated mul times, artifacts once. A negative factor fails
//            when the bag holds any piece, hero, frame, skin or housing object, and so does a
//            factor that would repeat them into more than kMaxEntriesOneByOne entries.
SProperty operator+(const SProperty& p1, const SProperty& p2);
SProperty operator-(const SProperty& p1, const SProperty& p2);
engine::Result<SProperty> operator*(const SProperty& p1, int32_t mul);

// The same on handles; an absent operand is an error.
engine::Result<Shared<SProperty>> operator+(const Shared<SProperty>& p1,
                                            const Shared<SProperty>& p2);
engine::Result<Shared<SProperty>> operator-(const Shared<SProperty>& p1,
                                            const Shared<SProperty>& p2);
engine::Result<Shared<SProperty>> operator*(const Shared<SProperty>& p1, int32_t mul);

// Read and written in many files: compiled once, in SProperty.cpp.
ENGINE_JSON_OUT_OF_LINE(SProperty)

}  // namespace ZKShare::Define
