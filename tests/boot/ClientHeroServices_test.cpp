// The hero services start-up installs: the login's resonance step takes the first five heroes of
// the re-sorted roster as the top five, whose lowest level becomes the shared level; the return
// from a hero's demo battle reopens the hero window's book on the type the hero popup showed last;
// a long press on a rented hero's slot opens the hero popup on its owner, without the give-back
// button; the guild-war HUD's support rows show their heroes in hero slots; a skin slot shades
// the skins the skin manager does not hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientServerWorld.h"
#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "engine/ui/driver.h"
#include "screens/battle/hud/BattleMainWindow_GuildWar.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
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

// The guild-war HUD's support rows show each side's support heroes in hero slots: the HUD's
// set-up fills them through the row, the slots beyond the heroes stay hidden.
TEST_F(ClientHeroServices, TheGuildWarSupportRowsShowTheirHeroesInHeroSlots) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 101, 3);
  ASSERT_TRUE(TableManager::Init(group).ok());
  BattleStageManager* stage = BattleStageManager::Instance();
  stage->CurrentGameMode = Battle::GameModeType::GUILD_WAR;
  auto entries = [](std::vector<std::pair<int32_t, int32_t>> units) {  // (unit id, level)
    auto list = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
    for (const auto& [id, level] : units) {
      list->push_back(std::make_shared<UnitSpawnInfo>(id, level, 1, 1, -1, 0, 100.0f, 0.0f, 0.0f,
                                                      0.0f, 0.0f, 1.0f, false, nullptr, nullptr));
    }
    return list;
  };
  stage->CurrentSupportSpawnInfo_Ally = entries({{102, 40}, {101, 35}});
  stage->CurrentSupportSpawnInfo_Enemy = entries({{103, 50}});
  auto* hud = gui->Show<BattleMainWindow_GuildWar>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(hud, nullptr);
  hud->InitializeInGameUI();
  const struct {
    HeroSlotSpread* row;
    std::vector<std::pair<int32_t, int32_t>> shown;  // (table id, level) of each shown slot
  } rows[] = {{hud->m_HeroSlotSpread_Ally.get(), {{102, 40}, {101, 35}}},
              {hud->m_HeroSlotSpread_Enemy.get(), {{103, 50}}}};
  for (const auto& r : rows) {
    ASSERT_NE(r.row, nullptr);
    ASSERT_EQ(r.row->m_lisHeroSlot.size(), 5u);
    for (size_t k = 0; k < r.row->m_lisHeroSlot.size(); ++k) {
      engine::SceneObject* slotObj = r.row->m_lisHeroSlot[k].get();
      SCOPED_TRACE(slotObj->path());
      EXPECT_EQ(slotObj->active_self(), k < r.shown.size());
      auto* slot = slotObj->get_component<HeroSlot>();
      ASSERT_NE(slot, nullptr);
      if (k >= r.shown.size()) {
        EXPECT_EQ(slot->GetSHero(), nullptr);
        continue;
      }
      ASSERT_NE(slot->GetSHero(), nullptr);
      EXPECT_EQ(slot->GetSHero()->tableid, r.shown[k].first);
      EXPECT_EQ(slot->GetSHero()->level, r.shown[k].second);
      ASSERT_NE(slot->m_baseInfo, nullptr);
      EXPECT_EQ(slot->m_baseInfo->ID, r.shown[k].first);
    }
  }
  gui->HideGuiBaseAll(true);
  stage->CurrentSupportSpawnInfo_Ally = stage->CurrentSupportSpawnInfo_Enemy = nullptr;
}

// A skin slot reads ownership from the skin manager: the owned skin is plain, the other one
// shaded until a reward gives it.
TEST_F(ClientHeroServices, ASkinSlotShadesTheSkinsTheManagerDoesNotHold) {
  constexpr int32_t kType = 100, kOwned = 1001, kPriced = 1002;
  auto skins = [](std::vector<int32_t> ids) {
    auto list = MakeSharedList<Shared<D::SSkin>>();
    for (int32_t id : ids) {
      auto skin = std::make_shared<D::SSkin>();
      skin->index = id;
      list->push_back(skin);
    }
    return list;
  };
  HeroSkinManager::Instance()->SetEquipSkinUnit(skins({kOwned}), nullptr);
  engine::SceneObject* root = engine::create_object("Skins", &gui->FrontCanvas()->object());
  auto* slot = ItemSlotTemplate::Create<SkinInfoSlot>(*root, "Skin");
  slot->m_UnUseText = engine::create_object("UnUse", &slot->object());
  auto shaded = [slot](int32_t id) {
    TableData::TableData_Unitbase unit;
    unit.ID = id, unit.OriginUnitID = kType;
    slot->InitSkinSlot(&unit, nullptr);
    return slot->m_UnUseText->active_self();
  };
  EXPECT_FALSE(shaded(kOwned));
  EXPECT_TRUE(shaded(kPriced));
  ASSERT_TRUE(RewardEnvironment::IncreaseSkin);
  RewardEnvironment::IncreaseSkin(skins({kPriced}));
  EXPECT_FALSE(shaded(kPriced)) << "given by a reward";
  engine::destroy(root);
}

}  // namespace
