// The hero services start-up installs: the login's resonance step takes the first five heroes of
// the re-sorted roster as the top five, whose lowest level becomes the shared level.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "boot/ClientServicesWorld.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

namespace D = ZKShare::Define;

using ClientHeroServices = boottest::ClientServicesWorld;

TEST_F(ClientHeroServices, TheLoginsTopFiveAreTheFirstFiveOfTheSortedRoster) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 101, 6);
  ASSERT_TRUE(TableManager::Init(group).ok());
  ASSERT_TRUE(AccountRequestHooks::ResonanceMost);

  // Six heroes, the last one given first.
  auto roster = MakeSharedList<Shared<D::SHero>>();
  for (int32_t id : {6, 5, 4, 3, 2, 1}) {
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = id;
    hero->tableid = 100 + id;
    hero->level = id * 10;
    hero->grade = id;
    roster->push_back(hero);
  }
  HeroManager& heroes = *HeroManager::Instance();
  heroes.SetHeroList(roster);
  std::reverse(roster->begin(), roster->end());  // the roster must be sorted again
  AccountRequestHooks::ResonanceMost();

  const auto& sorted = *heroes.GetHeroList();
  const auto& five = ResonanceManager::Instance()->GetResonanceMostHero();
  ASSERT_TRUE(five);
  ASSERT_EQ(five->size(), 5u);
  int32_t lowest = sorted[0]->level;
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(std::find(five->begin(), five->end(), sorted[i]) != five->end()) << i;
    lowest = std::min(lowest, sorted[i]->level);
  }
  EXPECT_EQ(ResonanceManager::Instance()->GetResonanceLevel(), lowest);
  AccountRequestHooks::ResonanceMost = nullptr;
}

}  // namespace
