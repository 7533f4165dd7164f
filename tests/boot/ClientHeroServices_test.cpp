// The hero services start-up installs: the login's resonance step takes the first five heroes of
// the re-sorted roster as the top five, whose lowest level becomes the shared level; the return
// from a hero's demo battle reopens the hero window's book on the type the hero popup showed last;
// a long press on a rented hero's slot opens the hero popup on its owner, without the give-back
// button.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "boot/ClientServerWorld.h"
#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "engine/ui/driver.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/windows/GuiManager.h"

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

TEST_F(ClientHeroServices, TheDemosReturnReopensTheBookOnTheTypeShownLast) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 101, 3);
  ASSERT_TRUE(TableManager::Init(group).ok());
  // The popup showed type 102 before the demo battle started.
  HeroManagePopup::lastUnitID = 102;
  SceneChangeServices& services = SceneChangeServices::Get();
  std::vector<int32_t> menus;
  const engine::Connection menu =
      HeroMainWindow::OnChagneCurrentMenu.add([&](int32_t m) { menus.push_back(m); });
  SceneChangeServices::OpenedLog.clear();
  // The lines the battle-to-lobby task opens on the return from a demo.
  services.Open("HeroMainWindow::SetCurrentMenu 2");
  services.Open("HeroManagePopup::InitalizeBook " +
                std::to_string(services.HeroManageLastUnitID()) + " arrows");
  HeroMainWindow::OnChagneCurrentMenu.remove(menu);
  EXPECT_EQ(menus, std::vector<int32_t>{2});
  auto* popup = GuiManager::Instance()->Find<HeroManagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>());
  EXPECT_EQ(popup->m_eWindowType, HeroManageWindowType::BOOK);
  ASSERT_NE(popup->baseInfo(), nullptr);
  EXPECT_EQ(popup->baseInfo()->ID, 102);
  EXPECT_TRUE(popup->m_ArrowParent->active_self());
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty()) << "both lines are handled";
  GuiManager::Instance()->Hide<HeroManagePopup>();
  SceneChangeServices::Reset();
}

using ClientRentedHero = boottest::ClientServerWorld;

TEST_F(ClientRentedHero, ALongPressOnARentedHeroShowsItsOwnerWithoutTheGiveBackButton) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 100, 1);
  ASSERT_TRUE(TableManager::Init(group).ok());
  auto rented = std::make_shared<D::SMercenaryRented>();
  rented->heroid = 9, rented->tableid = 100, rented->grade = 3, rented->level = 5;
  rented->playerid = 900;
  MercenaryManager::Instance()->SetRentedList(
      MakeSharedList<Shared<D::SMercenaryRented>>({rented}));
  engine::SceneObject* root = engine::create_object("Slot", &gui->FrontCanvas()->object());
  auto* slot = HeroSlotTemplates::Build<HeroSlotInventory>(*root);
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = 9, hero->tableid = 100, hero->grade = 3, hero->level = 5;
  slot->Init(hero, nullptr);
  tick();
  Answer(gametest::Area::Account, gametest::Action::Detail,
         R"("basic":{"playerid":900,"nickname":"Pal","level":33,"profileids":"5;1;1"})");
  ASSERT_TRUE(engine::ui::driver::hold("Front/Slot/Cache/Button/LongPress", 1.1));
  Done();
  tick();
  auto* popup = gui->Find<HeroManagePopup>();
  ASSERT_TRUE(popup && gui->IsShowExistGUI<HeroManagePopup>());
  EXPECT_EQ(popup->m_Requests, std::vector<std::string>{"InitializeMercenary(900,9,true,true)"});
  ASSERT_NE(popup->GetHero(), nullptr);
  EXPECT_EQ(popup->GetHero()->heroid, 9);
  HeroMercenaryWindow& owner = *popup->m_cMercenaryGroup;
  EXPECT_TRUE(owner.object().active_self());
  EXPECT_EQ(owner.m_Nickname->GetText(), "Pal");
  EXPECT_FALSE(owner.m_ReturnButton->object().active_self());
  gui->HideGuiBaseAll(true);
}

}  // namespace
