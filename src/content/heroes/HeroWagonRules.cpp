/*
 * Filters and orders hero lists for the dismantle tabs and totals the dismissal preview. The list
 * functions skip null heroes, leave their input untouched and return handles to the same hero
 * objects, so no hero is copied. The preview turns each hero into its worth in grade-1 heroes and
 * adds the configured rewards that many times to one bag.
 */
#include "content/heroes/HeroWagonRules.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "tables/registry/Config.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"

namespace HeroWagonRules {

namespace D = ZKShare::Define;

namespace {

// Heroes above B_Plus are never given up; a unit that starts above C neither.
constexpr int32_t kDismissMaxGrade = 3;
constexpr int32_t kDismissMaxInitGrade = 1;
// Revert needs grade S and a unit that starts above B_Plus.
constexpr int32_t kRevertMinGrade = 6;
// Compared with >, so 4 is the first starting grade that passes, whereas kRevertMinGrade itself
// passes.
constexpr int32_t kRevertMinInitGrade = 3;

}  // namespace

bool IsDismissable(const D::SHero& hero) {
  const auto* unit = TableManager::Unit::Base::Find(hero.tableid);
  return unit && unit->INITGrade <= kDismissMaxInitGrade && hero.grade <= kDismissMaxGrade &&
         hero.levelsync == 0;
}

std::vector<HeroRef> DismissList(const std::vector<HeroRef>& heroes) {
  std::vector<HeroRef> out;
  for (const HeroRef& hero : heroes) {
    if (hero && IsDismissable(*hero)) out.push_back(hero);
  }
  // Negated keys sort descending: grade 3 level 10 comes before grade 3 level 5, and both before
  // grade 2 level 40. Heroes equal in all four keys keep their input order because the sort is
  // stable.
  std::ranges::stable_sort(out, [](const HeroRef& a, const HeroRef& b) {
    return std::tuple(-a->grade, -a->level, a->factionid, -a->tableid) <
           std::tuple(-b->grade, -b->level, b->factionid, -b->tableid);
  });
  return out;
}

int64_t GetDismissMinGradeAmount(int32_t grade) {
  int64_t amount = 1;
  // Each step counts the hero itself plus the CostQTY others it takes to rise. With CostQTY 2 at
  // grade 1 and 1 at grade 2, a grade-3 hero is worth 3 * 2 = 6.
  for (int32_t g = 1; g < grade; ++g) {
    amount *= 1 + static_cast<int64_t>(TableManager::Unit::GradeLevel::Find(g)->CostQTY);
  }
  return amount;
}

// The result is never null; without heroes it is an empty bag.
Shared<D::SProperty> DismissConfiguredRewards(const std::vector<HeroRef>& heroes) {
  auto bag = std::make_shared<D::SProperty>();
  for (const HeroRef& hero : heroes) {
    if (hero) AddConfiguredDismissReward(*bag, GetDismissMinGradeAmount(hero->grade));
  }
  return bag;
}

void AddConfiguredDismissReward(D::SProperty& bag, int64_t times) {
  const auto text = TableManager::Config::Find("Dismiss.Slime.Rewards");
  const auto base = text ? Helper_Reward::ReturnRewards(*text, 0, 0) : std::nullopt;
  // Covers both a missing configuration value and a text that gives no rewards.
  if (!base) return;
  for (const Rewards& reward : *base) {
    // An item reward without its table row is skipped. For times 6, a configured amount of 10 adds
    // 60.
    if (reward.wealth == D::Wealth::ITEM && reward.Item.tItem) {
      bag.AddItem(reward.Item.tItem->Index, static_cast<int32_t>(times * reward.Item.Amount));
    } else if (reward.wealth == D::Wealth::CURRENCY) {
      (void)bag.AddCurrency(reward.Currency.CurrencyType, times * reward.Currency.Amount);
    }
  }
}

std::vector<HeroRef> ResetList(const std::vector<HeroRef>& heroes) {
  std::vector<HeroRef> out;
  for (const HeroRef& hero : heroes) {
    if (hero && hero->level >= 2 && hero->levelsync == 0) out.push_back(hero);
  }
  return out;
}

bool PassesRevertTest(const D::SHero& hero) {
  const auto* unit = TableManager::Unit::Base::Find(hero.tableid);
  return unit && hero.grade >= kRevertMinGrade && unit->INITGrade > kRevertMinInitGrade;
}

std::vector<HeroRef> RevertList(const std::vector<HeroRef>& heroes, bool revertFree) {
  std::vector<HeroRef> out;
  const auto lowest = [](const HeroRef& a, const HeroRef& b) {
    return std::tuple(a->grade, a->level, a->heroid) < std::tuple(b->grade, b->level, b->heroid);
  };
  // The free mode has no duplicate requirement, so a type's single passing copy is listed too.
  if (revertFree) {
    for (const HeroRef& hero : heroes) {
      if (hero && PassesRevertTest(*hero)) out.push_back(hero);
    }
    std::ranges::sort(out, [](const HeroRef& a, const HeroRef& b) {
      return std::tuple(a->tableid, a->grade, a->level, a->heroid) <
             std::tuple(b->tableid, b->grade, b->level, b->heroid);
    });
    return out;
  }
  // Only passing copies are grouped. A type with copies of grades 6 and 7 offers the grade-6 one;
  // a type with grades 7 and 5 has one passing copy and is left out below.
  std::map<int32_t, std::vector<HeroRef>> groups;
  for (const HeroRef& hero : heroes) {
    if (hero && PassesRevertTest(*hero)) groups[hero->tableid].push_back(hero);
  }
  for (auto& [tableid, copies] : groups) {
    if (copies.size() < 2) continue;
    out.push_back(*std::ranges::min_element(copies, lowest));
  }
  // Each table id occurs once here, so the last key settles every tie and the sort need not be
  // stable.
  std::ranges::sort(out, [](const HeroRef& a, const HeroRef& b) {
    return std::tuple(a->grade, a->level, -a->tableid) <
           std::tuple(b->grade, b->level, -b->tableid);
  });
  return out;
}

}  // namespace HeroWagonRules
