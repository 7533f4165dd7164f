/*
 * Tests the bag that collects rewards: reading reward strings, adding and removing single entries,
 * bag arithmetic, the limit on entries made one by one, and JSON. Most tests build a bag, often
 * from a reward string, and compare the short text that Show makes of it with a table row. Show
 * keeps an absent part and a present but empty one apart, which many rows depend on. Several
 * readers can fail halfway, so bags are also compared after an error. Records may be shared or
 * rebuilt depending on the operation, and handle comparisons check which.
 */
#include "model/define/SProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "model/define/Versions.h"

namespace ZKShare::Define {
namespace {

// A compact picture of a bag, for comparing in tables: parts in field order, absent parts left
// out, a present but all-zero currency shown as "cur()".
std::string Show(const SProperty& bag) {
  // Number parts equal to zero are left out, so the text cannot tell a zero from a part that was
  // never set.
  std::string out;
  auto part = [&](const std::string& text) {
    if (!out.empty()) out += ' ';
    out += text;
  };
  if (bag.userexp) part("exp=" + std::to_string(bag.userexp));
  if (bag.vippoint) part("vip=" + std::to_string(bag.vippoint));
  if (bag.currency) {
    std::string c;
    // Amounts are listed in the order of the enum table, which need not be the field order. Zero
    // amounts are skipped, so cur(GOLD=5) says that every other amount is 0.
    for (const auto& m : engine::enum_table<Currency>().members()) {
      const int64_t v = bag.currency->GetAmount(m.value).value();
      if (v) c += (c.empty() ? "" : ",") + std::string(m.name) + "=" + std::to_string(v);
    }
    part("cur(" + c + ")");
  }
  // Three states stay apart: a null list prints nothing, an empty list prints name[], and a null
  // slot inside a list prints the word null.
  auto list = [&](const char* name, const auto& entries, auto&& one) {
    if (!entries) return;
    std::string s;
    for (const auto& e : *entries)
      s += (s.empty() ? "" : ",") + (e ? one(*e) : std::string("null"));
    part(std::string(name) + "[" + s + "]");
  };
  const auto n = [](int64_t v) { return std::to_string(v); };
  list("items", bag.items, [&](const SItem& i) { return n(i.tableid) + "x" + n(i.count); });
  list("equips", bag.equips,
       [&](const SEquip& e) { return n(e.tableid) + "/" + n(e.bonusid) + "/lv" + n(e.lv); });
  list("skins", bag.skins, [&](const SSkin& s) { return n(s.index); });
  // The hero id is not part of the text, so tests that care about it have to check it separately.
  list("heroes", bag.heroes,
       [&](const SLittleHero& h) { return n(h.tableid) + ":" + n(h.grade) + ":" + n(h.level); });
  list("pass", bag.passpoints, [&](const SPassPoint& p) { return p.name + "=" + n(p.point); });
  list("art", bag.artifacts,
       [&](const SArtifact& a) { return n(a.artifactid) + ":" + n(a.level); });
  list("frames", bag.frames, [&](const SFrame& f) { return f.type + ":" + n(f.index); });
  list("housing", bag.housingobjs, [&](const SMiniHousingObj& o) { return n(o.tableid); });
  return out;
}

struct Case {
  const char* rewards;
  int32_t factor;        // mul, amount or percent, by reader
  const char* expected;  // the bag afterwards (also after a failure: what was added before)
  const char* error;     // nullptr when the reader succeeds; a message ending in "Error" is exact
};

const char* const kTypeError = "Reward Type Error";

// Takes a null pointer for success, so the tests can pass results of different types through one
// check.
void ExpectOutcome(const engine::Error* error, const Case& c) {
  if (!c.error) {
    // The streamed message is evaluated only when the expectation fails, and then error is not
    // null, so reading error->message on success never happens.
    EXPECT_EQ(error, nullptr) << c.rewards << ": " << error->message;
    return;
  }
  ASSERT_NE(error, nullptr) << c.rewards << " should fail";
  // Words such as cut, number and grade only name the cause for the reader of the table; for those
  // rows it is enough that an error came back.
  if (std::string(c.error).ends_with("Error")) {
    EXPECT_EQ(error->message, c.error) << c.rewards;
  }
}

TEST(SPropertyRewards, ParseWithMultiplier) {
  // A group is kind, id, amount. Equal items share one stack: (5 + 3) * 2 = 16. Equipment, heroes
  // and furniture get one entry per unit, while a frame, skin or artifact is added once whatever
  // the multiplier. Groups of unknown kind are skipped, even a short one at the end. A cut group
  // is found before anything is added, but a wrong kind or a bad grade only when its turn comes,
  // so earlier groups stay in the bag. Currency number 20 fails after the currency record was
  // created, hence cur(), while the unknown name RUBY creates nothing.
  const Case cases[] = {
      {"ITEM,101,5,ITEM,101,3", 1, "items[101x8]", nullptr},
      {"ITEM,101,5,ITEM,101,3", 2, "items[101x16]", nullptr},
      {"[ITEM, 101, 5], [\"CURRENCY\", \"gold\", 300]", 1, "cur(GOLD=300) items[101x5]", nullptr},
      {"item,101,5,Currency,Hero_Exp,7", 2, "cur(HERO_EXP=14) items[101x10]", nullptr},
      {"", 1, "", nullptr},
      {"GEM,5,5,ITEM,1,10", 1, "items[1x10]", nullptr},
      {"FOO,101", 1, "", nullptr},
      {"ITEM,101,5,", 1, "items[101x5]", nullptr},  // a trailing empty kind is skipped
      {"1,101,5", 1, "items[101x5]", nullptr},      // a kind may be given by its number
      {"EQUIP,3001,4", 1, "equips[3001/0/lv0]", nullptr},
      {"EQUIP,3001,4", 3, "equips[3001/0/lv0,3001/0/lv0,3001/0/lv0]", nullptr},
      {"EQUIP,3001,abc", 2, "equips[3001/0/lv0,3001/0/lv0]", nullptr},  // amount not read
      {"HERO,1001;ss,2", 1, "heroes[1001:8:1,1001:8:1]", nullptr},
      {"HERO,1001,2", 1, "heroes[1001:-1:1,1001:-1:1]", nullptr},
      {"HERO,1001;S15,1", 1, "heroes[1001:25:1]", nullptr},
      {"FRAME,PROFILE,7", 3, "frames[PROFILE:7]", nullptr},
      {"SKIN,50001,9", 3, "skins[50001]", nullptr},
      {"ARTIFACT,7,1", 5, "art[7:0]", nullptr},
      {"FURNITURE,900,2", 2, "housing[900,900,900,900]", nullptr},
      {"RESETPOINT,battle,3", 2, "pass[BATTLE=6]", nullptr},
      {"CURRENCY,RUBY,7,ITEM,1,1", 1, "items[1x1]", nullptr},  // unknown currency: nothing
      {"CURRENCY,3,5", 1, "cur(CRYSTAL=5)", nullptr},
      {"CURRENCY,GOLD,-5", 2, "cur(GOLD=-10)", nullptr},
      {"ITEM,101,-5,HERO,1001,0", 1, "", nullptr},  // counts below 1 add nothing
      {"ITEM,101,5", -1, "", nullptr},
      // Failures.
      {"ITEM,101", 1, "", "cut"},
      {"ITEM,1,5,ITEM,2", 1, "", "cut"},  // the whole string is read before anything is added
      {"ITEM,abc,5", 1, "", "number"},
      {"ITEM,1,99999999999", 1, "", "number"},
      {"ITEM,1,5,USEREXP,0,100,ITEM,2,5", 1, "items[1x5]", kTypeError},
      {"VIPPOINT,0,1", 1, "", kTypeError},
      {"DUNGEONITEM,1,1", 1, "", kTypeError},
      {"99,1,1", 1, "", kTypeError},
      {"ITEM,1,1,HERO,1001;SSSS,1", 1, "items[1x1]", "grade"},
      {"HERO,1001;,1", 1, "", "grade"},
      {"CURRENCY,20,5", 1, "cur()", "Currency Type Error"},
  };
  // Each row starts from a new bag, and the bag is compared before the error so that partial
  // additions are covered too.
  for (const Case& c : cases) {
    SProperty bag;
    const engine::Result<void> r = bag.Parse(c.rewards, c.factor);
    EXPECT_EQ(Show(bag), c.expected) << c.rewards << " x" << c.factor;
    ExpectOutcome(r.ok() ? nullptr : &r.error(), c);
  }
}

TEST(SPropertyRewards, EntriesKeepTheirTexts) {
  // This form of Parse adds nothing; it returns the groups as they were read. Brackets, quotes and
  // spaces are gone, but id and amount remain text, so gold keeps its lower case and the grade
  // stays attached to the hero id.
  const auto entries =
      SProperty::Parse("[\"CURRENCY\", \"gold\", 300],\tHERO,1001;ss,2,ITEM,101,5,ITEM,101,5");
  ASSERT_TRUE(entries.ok());
  ASSERT_EQ(entries->size(), 4u);
  EXPECT_EQ((*entries)[0].kind, Wealth::CURRENCY);
  EXPECT_EQ((*entries)[0].id, "gold");
  EXPECT_EQ((*entries)[0].amount, "300");
  EXPECT_EQ((*entries)[1].kind, Wealth::HERO);  // the tab stays in the text but the kind matches
  EXPECT_EQ((*entries)[1].id, "1001;ss");
  EXPECT_EQ((*entries)[3].kind, Wealth::ITEM);  // repeats are kept
  // The unknown group is skipped as three parts, and the known SKIN group after it is one part
  // short, which fails. In the next line the short group is the unknown one, and that is accepted.
  EXPECT_FALSE(SProperty::Parse("GEM,1,1,SKIN,5").ok());
  EXPECT_TRUE(SProperty::Parse("SKIN,5,1,GEM,1").ok());
}

TEST(SPropertyRewards, WithBonus) {
  // The factor is a percentage on top, cut toward zero: 15 plus 10 % is 16.5 and gives 16, 5 gives
  // 5, and -15 gives -16. Four pieces plus 50 % make six. Skins, artifacts and frames stay single
  // at any percentage.
  const Case cases[] = {
      {"CURRENCY,GOLD,15", 10, "cur(GOLD=16)", nullptr},
      {"CURRENCY,GOLD,5", 10, "cur(GOLD=5)", nullptr},
      {"CURRENCY,GOLD,-15", 10, "cur(GOLD=-16)", nullptr},  // truncated toward zero
      {"ITEM,101,10", 0, "items[101x10]", nullptr},
      {"EQUIP,3001,4", 50,
       "equips[3001/0/lv0,3001/0/lv0,3001/0/lv0,3001/0/lv0,3001/0/lv0,3001/0/lv0]", nullptr},
      {"HERO,1001;A,1", 100, "heroes[1001:4:1,1001:4:1]", nullptr},
      {"FRAME,PROFILE,7", 50, "frames[PROFILE:7]", nullptr},  // the index is not a bonus amount
      {"SKIN,50001,1,ARTIFACT,9,3", 200, "skins[50001] art[9:0]", nullptr},
      {"FURNITURE,900,2", 50, "housing[900,900,900]", nullptr},
      {"RESETPOINT,Pass,10", 10, "pass[PASS=11]", nullptr},
      {"ITEM,1,5,USEREXP,1,1", 10, nullptr, kTypeError},  // no bag at all
      {"ITEM,1", 10, nullptr, "cut"},
  };
  for (const Case& c : cases) {
    const auto bag = SProperty::WithBonus(c.rewards, c.factor);
    ExpectOutcome(bag.ok() ? nullptr : &bag.error(), c);
    // Unlike Parse on an existing bag, a failed WithBonus yields no bag, so the failure rows have
    // no expected text.
    if (bag.ok() && c.expected) {
      EXPECT_EQ(Show(**bag), c.expected) << c.rewards;
    }
  }
}

TEST(SPropertyRewards, AddRewardWithAGivenAmount) {
  // Here the factor replaces the amount in the string: GOLD,999 with -5 gives -5, and two item
  // groups with 3 give 3 + 3 = 6. Skins, artifacts and furniture add a single entry for a positive
  // amount and nothing for 0. As the written amount is not needed, ITEM,101 is long enough, but a
  // frame takes its index from the third part and fails without it. A wrong kind stops the reading
  // and leaves earlier groups in the bag.
  const Case cases[] = {
      {"CURRENCY,GOLD,999,SKIN,50001,1", 0, "cur()", nullptr},  // the currency record exists
      {"CURRENCY,GOLD,999", -5, "cur(GOLD=-5)", nullptr},
      {"CURRENCY,RUBY,999", 5, "", nullptr},
      {"ITEM,101", 3, "items[101x3]", nullptr},  // a cut-off group is read only as far as needed
      {"ITEM,101,1,ITEM,101,1", 3, "items[101x6]", nullptr},
      {"HERO,1001;SS,1", 2, "heroes[1001:8:1,1001:8:1]", nullptr},
      {"EQUIP,x,1", 0, "", nullptr},  // the id is not read for nothing
      {"EQUIP,3001", 2, "equips[3001/0/lv0,3001/0/lv0]", nullptr},
      {"SKIN,50001,1,ARTIFACT,5,1,FURNITURE,900,5", 3, "skins[50001] art[5:0] housing[900]",
       nullptr},
      {"SKIN,50001,1,ARTIFACT,5,1,FURNITURE,900,5,RESETPOINT,p,1,FRAME,x,1", 0, "", nullptr},
      {"RESETPOINT,battle,9", 4, "pass[BATTLE=4]", nullptr},
      {"FRAME,PROFILE,7", 1, "frames[PROFILE:7]", nullptr},
      {"GEM,1", 1, "", nullptr},
      // Failures.
      {"EQUIP,x,1", 2, "", "number"},
      {"HERO,x,1", 0, "", "number"},  // hero ids are always read
      {"FRAME,PROFILE", 1, "", "cut"},
      {"ITEM", 1, "", "cut"},
      {"ITEM,1,1,USEREXP,1,1,ITEM,2,2", 1, "items[1x1]", kTypeError},
  };
  for (const Case& c : cases) {
    SProperty bag;
    const engine::Result<void> r = bag.AddReward(c.rewards, c.factor);
    EXPECT_EQ(Show(bag), c.expected) << c.rewards << " amount " << c.factor;
    ExpectOutcome(r.ok() ? nullptr : &r.error(), c);
  }
}

TEST(SPropertyEntries, StacksAndPassPoints) {
  SProperty bag;
  bag.AddItem(101, 0);
  EXPECT_EQ(bag.items, nullptr);  // not even the list is created
  // The list does not exist yet at this point, so taking from it has to be a quiet no-op.
  bag.SubItem(101, 1);            // nothing to take from
  bag.AddItem(101, 5);
  // Adding a whole item record joins the stack with the same id: 5 + 2 = 7.
  bag.AddItem(SItem(101, 2));
  bag.AddItem(ItemId::Jewel, 40);
  EXPECT_EQ(bag.GetItemCount(101), 7);
  EXPECT_EQ(bag.GetJewelCount(), 40);
  EXPECT_EQ(bag.GetItemCount(999), 0);
  bag.SubItem(101, 6);
  EXPECT_EQ(bag.GetItemCount(101), 1);
  // The stack reaches 1 - 1 = 0 and its entry is removed, so no item with count 0 is left behind.
  bag.SubItem(101, 1);
  EXPECT_EQ(Show(bag), "items[1x40]");

  // The lookup compares the given name exactly, while new entries are stored in capitals.
  bag.AddPassPoint("BATTLE", 2);
  bag.AddPassPoint("battle", 3);
  // The lower-case name above found no match and was stored as a second BATTLE entry with 3
  // points. This call finds the first entry and raises it from 2 to 3; adding 0 afterwards changes
  // nothing.
  bag.AddPassPoint("BATTLE", 1);
  bag.AddPassPoint("BATTLE", 0);
  EXPECT_EQ(Show(bag), "items[1x40] pass[BATTLE=3,BATTLE=3]");
  bag.SubPassPoint("battle", 5);  // no entry is named in lower case
  // Only the first matching entry is reduced. It drops to 0 and goes away, and the second one
  // keeps its 3 points.
  bag.SubPassPoint("BATTLE", 3);
  EXPECT_EQ(Show(bag), "items[1x40] pass[BATTLE=3]");
}

TEST(SPropertyEntries, RecordsAreStoredOrMatched) {
  SProperty bag;
  auto piece = std::make_shared<SEquip>(3001);
  piece->lv = 9;
  bag.AddEquip(piece);
  auto skin = std::make_shared<SSkin>();
  skin->index = 50001;
  bag.AddSkin(skin);
  // Changing the piece after it was added shows up in the bag, because both sides hold the same
  // record. A caller that reuses a record for something else would change the bag.
  piece->lv = 10;  // the bag holds the caller's record itself
  EXPECT_EQ(bag.equips->at(0), piece);
  EXPECT_EQ(bag.skins->at(0), skin);

  // The second number is the bonus id. Removal compares it too, so the new piece with bonus 7 goes
  // and the earlier one with bonus 0 stays.
  bag.AddEquip(3001, 7);
  bag.SubEquip(3001, 7);
  bag.AddHero(1001, 8, 1);
  bag.AddHero(1001, -1, 1);
  // The grade takes part in the match: the ungraded hero is removed and the one with grade 8
  // remains.
  bag.SubHero(1001, -1, 1);
  bag.AddArtifact(5, 2);
  bag.SubArtifact(5, 1);  // another level: stays
  bag.AddFrame("PROFILE", 7);
  bag.AddFrame("BORDER", 7);
  // Both frames have index 7, so the type has to decide which one goes.
  bag.SubFrame("PROFILE", 7);
  bag.AddHousingObj(900);
  bag.AddHousingObj(901);
  bag.SubHousingObj(900);
  // A separate record with the same index is enough to remove the skin; removal compares the
  // index, not the handle. The list itself stays behind, empty.
  SSkin other;
  other.index = 50001;
  bag.SubSkin(other);
  EXPECT_EQ(Show(bag),
            "equips[3001/0/lv10] skins[] heroes[1001:8:1] art[5:2] frames[BORDER:7] housing[901]");
}

TEST(SPropertyEntries, Emptiness) {
  SProperty bag;
  EXPECT_TRUE(bag.IsEmpty());
  // Adding 0 of a currency still creates the currency record, unlike adding 0 of an item, which
  // does not even create the list.
  ASSERT_TRUE(bag.AddCurrency(Currency::GOLD, 0).ok());
  EXPECT_TRUE(bag.IsEmpty());  // a currency record of zeros
  bag.AddSkin(1);
  SSkin one;
  one.index = 1;
  bag.SubSkin(one);
  ASSERT_NE(bag.skins, nullptr);
  EXPECT_TRUE(bag.IsEmpty());  // an empty list
  bag.vippoint = 1;
  EXPECT_FALSE(bag.IsEmpty());
  bag.vippoint = 0;
  // A negative amount counts as content, as it does in the currency record itself.
  ASSERT_TRUE(bag.AddCurrency(Currency::PVECOIN2, -1).ok());
  EXPECT_FALSE(bag.IsEmpty());
  const auto bad = bag.AddCurrency(static_cast<Currency>(14), 5);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message, "Currency Type Error");
}

// Builds operands for the arithmetic tests. It uses a non-fatal check because the fatal assertions
// of the test library cannot be used in a function that returns a value.
SProperty Bag(const char* rewards) {
  SProperty bag;
  EXPECT_TRUE(bag.Parse(rewards, 1).ok()) << rewards;
  return bag;
}

TEST(SPropertyArithmetic, MergeAndAdd) {
  SProperty reply;
  reply.userexp = 10;
  auto piece = std::make_shared<SEquip>(3001);
  piece->lv = 9;
  piece->equipid = 77;
  piece->bonusid = 4;
  reply.AddEquip(piece);
  auto hero = std::make_shared<SLittleHero>();
  hero->tableid = 1001;
  hero->grade = 8;
  hero->level = 30;
  hero->heroid = 5;
  // The null slot makes sure that merging steps over it and adds one hero, not two and not a null
  // entry.
  reply.heroes = MakeSharedList<Shared<SLittleHero>>({hero, nullptr});  // a reply may hold null
  reply.AddSkin(50001);
  reply.AddItem(101, 2);

  SProperty bag = Bag("ITEM,101,5,RESETPOINT,P,1,CURRENCY,GOLD,3");
  // The item stacks combine as 5 + 2 = 7. Pass points and gold exist only in the receiving bag and
  // must survive. The piece keeps its bonus id 4 but loses level 9, and the hero keeps grade 8 but
  // drops from level 30 to 1.
  bag.Merge(reply);
  // Pieces come back new at level 0, heroes at level 1 without id, like stacks combine.
  EXPECT_EQ(
      Show(bag),
      "exp=10 cur(GOLD=3) items[101x7] equips[3001/4/lv0] skins[50001] heroes[1001:8:1] pass[P=1]");
  EXPECT_EQ(bag.heroes->at(0)->heroid, 0);
  EXPECT_NE(bag.equips->at(0), piece);
  // After the merge both bags point to the same skin record, so a change made through one is
  // visible in the other.
  EXPECT_EQ(bag.skins->at(0), reply.skins->at(0));  // skins are the same records

  // A bag merged into itself doubles.
  SProperty self = Bag("ITEM,1,2,EQUIP,3,1,FURNITURE,9,1");
  // Source and target are the same lists here. Merge must add only the entries that were present
  // at the start; following the list while it grows would not end at exactly twice the content.
  self.Merge(self);
  EXPECT_EQ(Show(self), "items[1x4] equips[3/0/lv0,3/0/lv0] housing[9,9]");

  const SProperty a = Bag("ITEM,1,2,CURRENCY,GOLD,5,ARTIFACT,4,1");
  const SProperty b = Bag("ITEM,1,3,ITEM,2,1,FRAME,F,1");
  EXPECT_EQ(Show(a + b), "cur(GOLD=5) items[1x5,2x1] art[4:0] frames[F:1]");
  EXPECT_EQ(Show(a), "cur(GOLD=5) items[1x2] art[4:0]");  // operands unchanged
  // The handles are compared, not the amounts. Even though only a has a currency, the sum gets its
  // own record, so later additions to the sum do not reach a.
  EXPECT_EQ((a + b).currency == a.currency, false);       // a new currency record

  // The overload that takes a handle can fail, and it does so for a null one.
  ASSERT_FALSE(bag.Merge(Shared<SProperty>()).ok());
}

TEST(SPropertyArithmetic, Subtract) {
  struct Sub {
    const char* p1;
    const char* p2;
    const char* expected;
  };
  // Removing the last entry leaves an empty list, shown as items[] or art[], not an absent one.
  // Currencies floor at 0 per amount, so 100 - 150 leaves the record with nothing in it. When only
  // the right bag has a currency, the result has none. One piece on the right takes away one of
  // two equal pieces on the left.
  const Sub cases[] = {
      {"ITEM,101,5", "ITEM,101,9", "items[]"},  // more than the stack removes it
      {"ITEM,101,5", "ITEM,102,1", "items[101x5]"},
      {"ITEM,101,5,ITEM,102,1", "ITEM,101,2", "items[101x3,102x1]"},
      {"CURRENCY,GOLD,100,CURRENCY,CRYSTAL,0", "CURRENCY,GOLD,150,CURRENCY,CRYSTAL,3", "cur()"},
      {"ITEM,1,1", "CURRENCY,GOLD,150", "items[1x1]"},  // absent minus present stays absent
      {"HERO,1001,1,HERO,1001;SS,1", "HERO,1001;SS,1", "heroes[1001:8:1]"},  // only ungraded go
      {"EQUIP,3001,1,EQUIP,3001,1", "EQUIP,3001,1", "equips[3001/0/lv0]"},
      {"SKIN,5,1,SKIN,6,1", "SKIN,6,1", "skins[5]"},
      {"RESETPOINT,p,5", "RESETPOINT,P,2", "pass[P=3]"},
      {"ARTIFACT,4,1,FRAME,F,2,FURNITURE,9,2", "ARTIFACT,4,1,FRAME,F,2,FURNITURE,9,1",
       "art[] frames[] housing[9]"},
  };
  for (const Sub& c : cases) {
    EXPECT_EQ(Show(Bag(c.p1) - Bag(c.p2)), c.expected) << c.p1 << " - " << c.p2;
  }
  SProperty rich;
  rich.userexp = 5;
  rich.vippoint = 7;
  SProperty poor;
  poor.userexp = 9;
  poor.vippoint = 2;
  // Both numbers follow the same floor: 5 - 9 gives 0 and vanishes from the text, 7 - 2 gives 5.
  EXPECT_EQ(Show(rich - poor), "vip=5");
}

TEST(SPropertyArithmetic, Scale) {
  struct Scaled {
    const char* bag;
    int32_t mul;
    const char* expected;  // nullptr: fails
  };
  // Stacks multiply their count, 2 * 3 = 6, while entries without a count are repeated, including
  // skins and frames, which a reward string adds only once. An artifact stays single. Scaling by 0
  // leaves no currency record at all, otherwise the text would contain cur(). A negative factor is
  // an error once there are pieces or furniture to repeat, but not for stacks or an empty bag.
  const Scaled cases[] = {
      {"ITEM,101,2,ARTIFACT,7,1", 3, "items[101x6] art[7:0]"},
      {"ITEM,101,2,CURRENCY,GOLD,5", 0, ""},
      {"ITEM,101,2,CURRENCY,GOLD,5,RESETPOINT,P,2", -1, "cur(GOLD=-5)"},  // products below 1 drop
      {"EQUIP,3,1,HERO,1001;SS,1,SKIN,5,1", 2,
       "equips[3/0/lv0,3/0/lv0] skins[5,5] heroes[1001:8:1,1001:8:1]"},
      {"FRAME,F,1,FURNITURE,9,1", 2, "frames[F:1,F:1] housing[9,9]"},
      {"EQUIP,3,1", -1, nullptr},
      {"FURNITURE,9,1", -2, nullptr},
      {"", -1, ""},
  };
  for (const Scaled& c : cases) {
    const auto scaled = Bag(c.bag) * c.mul;
    if (!c.expected) {
      EXPECT_FALSE(scaled.ok()) << c.bag << " x" << c.mul;
      continue;
    }
    ASSERT_TRUE(scaled.ok()) << c.bag << " x" << c.mul;
    EXPECT_EQ(Show(*scaled), c.expected) << c.bag << " x" << c.mul;
  }
  SProperty levels;
  levels.userexp = 4;
  levels.vippoint = -3;
  // The two plain numbers are multiplied without a floor, so a negative value stays negative: -3 *
  // 2 = -6.
  EXPECT_EQ(Show((levels * 2).value()), "exp=8 vip=-6");
}

TEST(SPropertyArithmetic, HandlesAndLists) {
  const auto a = std::make_shared<SProperty>(Bag("ITEM,1,1"));
  const auto b = std::make_shared<SProperty>(Bag("ITEM,1,2,CURRENCY,GOLD,3"));
  const Shared<SProperty> none;
  // On handles to bags a null operand is an error for each operator, whereas the currency
  // operators treat a null operand as nothing to add or take. Each result therefore has to be
  // checked before use.
  EXPECT_FALSE((a + none).ok());
  EXPECT_FALSE((none + a).ok());
  EXPECT_FALSE((a - none).ok());
  EXPECT_FALSE((none * 2).ok());
  EXPECT_EQ(Show(*(a + b).value()), "cur(GOLD=3) items[1x3]");
  EXPECT_EQ(Show(*(b - a).value()), "cur(GOLD=3) items[1x1]");
  EXPECT_EQ(Show(*(a * 4).value()), "items[1x4]");

  // The same bag may appear more than once and counts each time: 1 + 2 + 1 = 4 items.
  const auto sum = SProperty::Create(MakeSharedList<Shared<SProperty>>({a, b, a}));
  ASSERT_TRUE(sum.ok());
  EXPECT_EQ(Show(**sum), "cur(GOLD=3) items[1x4]");
  // No bags to add up still gives a bag, an empty one.
  EXPECT_TRUE(SProperty::Create(MakeSharedList<Shared<SProperty>>())->get()->IsEmpty());
  EXPECT_FALSE(SProperty::Create(MakeSharedList<Shared<SProperty>>({a, none})).ok());
  EXPECT_FALSE(SProperty::Create(nullptr).ok());

  const auto built = SProperty::FromRewards("ITEM,1,2", 3);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(Show(**built), "items[1x6]");
  EXPECT_FALSE(SProperty::FromRewards("ITEM,1", 3).ok());
}

// Heroes, equipment pieces and housing objects are made one entry per unit: a reward that would
// make more than the bound of them is refused as a whole instead of allocating without end.
TEST(SPropertyBounds, EntriesMadeOneByOneAreBounded) {
  // Names the way a row enters the bag, and with it the meaning of the factor. All four must
  // respect the same bound.
  enum class Reader { Parse, Bonus, AddReward, Scale };
  struct Bounded {
    Reader reader;
    const char* rewards;
    int32_t factor;  // mul, percent, amount or scaling factor, by reader
    size_t entries;  // heroes, pieces and housing objects afterwards
    bool refused;
  };
  constexpr int64_t kMax = SProperty::kMaxEntriesOneByOne;
  // Fixes the bound itself, because the rows below are worked out for exactly 10000.
  ASSERT_EQ(kMax, 10000);
  // The bound covers all counted entries together: 5000 + 1 + 4999 = 10000 passes, 5000 + 5001
  // does not. Multiplied heroes add up across groups: (2 + 3) * 2000 = 10000. With AddReward the
  // amount applies to each group, so 5001 gives 10002, though furniture still makes one object.
  // Scaling counts skins and frames as well, since it repeats them. Large numbers such as
  // 2147483647 must be counted without overflowing, or they would slip under the bound.
  const Bounded cases[] = {
      {Reader::Parse, "HERO,1001,5000,EQUIP,3,1,FURNITURE,9,4999", 1, 10000, false},
      {Reader::Parse, "ITEM,1,5,HERO,1001,5000,FURNITURE,9,5001", 1, 0, true},
      {Reader::Parse, "ITEM,1,5,HERO,1001,2147483647", 1, 0, true},
      {Reader::Parse, "EQUIP,3,1", 10001, 0, true},
      {Reader::Parse, "HERO,1001,2,HERO,1002,3", 2000, 10000, false},
      {Reader::Parse, "ITEM,1,2147483647,SKIN,5,1", 1, 0, false},  // a stack is one entry
      {Reader::Bonus, "HERO,1001,10000", 1, 0, true},              // 10000 + 1 %
      {Reader::Bonus, "FURNITURE,9,5000", 100, 10000, false},
      {Reader::AddReward, "ITEM,1,1,HERO,1001,1,EQUIP,3", 5001, 0, true},
      {Reader::AddReward, "HERO,1001,1", 10000, 10000, false},
      {Reader::AddReward, "FURNITURE,9,1", 2000000000, 1, false},  // one object, any amount
      {Reader::Scale, "HERO,1001,1,EQUIP,3,1", 5001, 0, true},
      {Reader::Scale, "HERO,1001,1,EQUIP,3,1", 5000, 10000, false},
      {Reader::Scale, "SKIN,5,1,FRAME,F,1", 2147483647, 0, true},
  };
  for (const Bounded& c : cases) {
    SCOPED_TRACE(std::string(c.rewards) + " by " + std::to_string(c.factor));
    SProperty bag;
    // Starts as success because WithBonus and scaling return a bag of their own; for them only the
    // error is copied here, and the bag stays empty unless they succeed.
    engine::Result<void> result = engine::ok();
    switch (c.reader) {
      case Reader::Parse:
        result = bag.Parse(c.rewards, c.factor);
        break;
      case Reader::Bonus: {
        auto made = SProperty::WithBonus(c.rewards, c.factor);
        if (made.ok())
          bag = **made;
        else
          result = made.error();
        break;
      }
      case Reader::AddReward:
        result = bag.AddReward(c.rewards, c.factor);
        break;
      case Reader::Scale: {
        auto made = Bag(c.rewards) * c.factor;
        if (made.ok())
          bag = std::move(made).value();
        else
          result = made.error();
        break;
      }
    }
    EXPECT_EQ(!result.ok(), c.refused);
    if (!result.ok()) {
      EXPECT_NE(result.error().message.find("more than the 10000 allowed"), std::string::npos)
          << result.error().message;
      // The entries are counted before the first one is added, so even the harmless ITEM group at
      // the front of a refused string leaves no trace.
      EXPECT_TRUE(bag.IsEmpty()) << Show(bag);  // nothing of the string was added
    }
    // A list that was never created counts as 0 entries.
    const auto size = [](const auto& list) { return list ? list->size() : size_t{0}; };
    EXPECT_EQ(size(bag.heroes) + size(bag.equips) + size(bag.housingobjs), c.entries);
  }
}

TEST(SPropertyJson, ReplyBag) {
  const auto bag = engine::json::decode<SProperty>(
      R"({"userexp":5,"currency":{"gold":7},"items":[{"tableid":1,"count":2},null],)"
      R"("heroes":[{"tableid":1001,"grade":8,"level":3,"heroid":9}],"frames":[]})");
  ASSERT_TRUE(bag.ok());
  // Decoding keeps what the reply says: the null slot stays in the list, the hero keeps level 3,
  // and the empty frames list is present while skins, which was not sent, is null.
  EXPECT_EQ(Show(*bag), "exp=5 cur(GOLD=7) items[1x2,null] heroes[1001:8:3] frames[]");
  EXPECT_EQ(bag->skins, nullptr);
  // Empty slots of a reply are stepped over by every reader.
  EXPECT_EQ(bag->GetItemCount(1), 2);
  // Adding an empty bag rebuilds the content: the null slot and the empty frames list disappear,
  // and the hero returns at level 1. The sum is thus not an exact copy of the decoded bag.
  EXPECT_EQ(Show(*bag + SProperty()), "exp=5 cur(GOLD=7) items[1x2] heroes[1001:8:1]");
}

}  // namespace
}  // namespace ZKShare::Define
