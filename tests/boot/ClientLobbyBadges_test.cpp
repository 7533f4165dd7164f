// The lobby's badges through the client's own installation against the loopback game server:
// every button the lobby's table names carries its kind on the lobby, the camp hub and the
// adventure hub; each piece of the account news lights its buttons (the guild, the ranking board,
// the house's likes, the bounty board, the mini games) with the hub's menu that sums them up, and
// puts them out again; what waits in a camp building (a relation, a free ability roll, ten
// affordable summons, a hero to promote) and in the hero window (a book reward) lights its button
// with its hub's menu; a confirmed skill level-up lights the hero popup's skill menu; the fast
// idle count lights its button; and every button of the adventure hub plays the main button sound
// first.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "content/heroes/AbilityManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/RelationManager.h"
#include "content/items/EquipManager.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/run/RunGameManager.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/HousingTables.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kBadgeMenus = "Front/MainUserWindow/MainButtonWindow/Bottom/Menus/";
constexpr const char* kBadgeTown = "Back/CampMainWindow/Town/";
constexpr const char* kBadgeArea = "Back/AreaMainWindow/";
constexpr int32_t kHeroType = 100;
constexpr int32_t kWeapon = 501;

// A logged-in lobby on the campaign menu with the guild, the bounty board and the mini games
// unlocked by always-open quest steps.
class ClientLobbyBadges : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddContentUnlock(*group, "Guild", 1, "Gacha");
    registrytest::AddContentUnlock(*group, "Bounty", 2, "Gacha");
    registrytest::AddContentUnlock(*group, "Minigame", 3, "Gacha");
    registrytest::AddContentUnlock(*group, "RankingBoard", 4, "Gacha");
    registrytest::AddContentUnlock(*group, "Housing", 5, "Gacha");
    registrytest::AddContentUnlock(*group, "Relation", 6, "Gacha");
    registrytest::AddContentUnlock(*group, "Ability", 7, "Gacha");
    registrytest::AddContentUnlock(*group, "Drav", 8, "Gacha");
    registrytest::AddContentUnlock(*group, "GoddessTemple", 9, "Gacha");
    // Ten summons for 1,000 stars; three free ability rolls a day.
    auto tenDraws = registrytest::AddRow(group->GachaTable);
    tenDraws->Index = tenDraws->Category = 1;
    tenDraws->GachaCount = RedDotManager::REDDOT_GACHA_CHECK_COUNT;
    tenDraws->PriceType = "CURRENCY";
    tenDraws->PriceArg1 = "STAR";
    tenDraws->PriceArg2 = "1000";
    registrytest::AddConfigRows(*group, {{"Ability_Cost_Free_Count", "3"}});
    // A hero of grade 3 rises with one more copy of its type.
    auto type = registrytest::AddRow(group->UnitBaseTable);
    type->Index = type->ID = type->OriginUnitID = kHeroType;
    type->UnitType = "HERO";
    type->Enable = true;
    type->MaxGrade = 10;
    auto grade = registrytest::AddRow(group->UnitGradeLVTable);
    grade->Grade = 3;
    grade->MaxLV = 30;
    grade->Upgradable = true;
    grade->CostType = "SameUnit";
    grade->CostGrade = 3;
    grade->CostQTY = 1;
    // A weapon any hero of the type may wear.
    auto weapon = registrytest::AddRow(group->EquipmentTable);
    weapon->Index = kWeapon;
    weapon->EquipSlot = "WEAPON";
    weapon->ClassType = "INT";
    // The top bar's mail button with its badge.
    uitest::AddTopMenuRows(*group, {{"POST", "TopMenuPost", "RedDotMail"}});
    // Ten likes a day may be taken.
    auto likes = registrytest::AddRow(group->HousingTable);
    likes->Name = "LikeYouFPMax";
    likes->Value = "10";
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    // The run game played today: its badge is out, so the mini-game button shows the race's.
    RunGameManager::Instance()->m_isReddotData =
        std::make_shared<std::vector<Shared<ZKShare::Define::SRunHero>>>(
            1, std::make_shared<ZKShare::Define::SRunHero>());
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    // Today's free ability rolls are used up.
    AbilityManager::Instance()->SetFirst(3, nullptr);
    Menu(MainMenuType::CampainMainWindow);
    Done();
  }

  void Menu(MainMenuType menu) { lobby->InitalizeMenu(static_cast<int32_t>(menu), false); }
  // The account news as the game server answers it on entering the lobby.
  void News(const std::string& fields) {
    Answer(Area::Account, Action::New, fields);
    AccountManager::Instance()->Send_AccountNew(nullptr);
    Done();
  }
  // Every lit badge shown now, as "kind@button".
  static std::vector<std::string> LitBadges() {
    std::vector<std::string> lit;
    for (const RedDotBase* dot : engine::find_objects_of_type<RedDotBase>(false)) {
      const engine::SceneObject* button = dot->object().parent();
      if (button && dot->IsDotShown())
        lit.push_back(engine::TypeRegistry::name_of(*dot) + "@" + std::string(button->name()));
    }
    return lit;
  }
  static const RedDotBase* Badge(const std::string& button) {
    const engine::SceneObject* dot = drv::find(button + "/RedDot");
    return dot ? dot->get_component<RedDotBase>() : nullptr;
  }
  static bool Lit(const std::string& button) {
    const RedDotBase* badge = Badge(button);
    return badge && badge->IsDotShown();
  }

  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientLobbyBadges, EveryButtonTheTableNamesCarriesItsKind) {
  struct Window {
    std::string_view name;
    MainMenuType menu;  // the menu that shows it
    const char* path;
  };
  const Window windows[] = {
      {LobbyBadges::kLobby, MainMenuType::CampainMainWindow, "Front/MainUserWindow"},
      {LobbyBadges::kCamp, MainMenuType::CampMainWindow, "Back/CampMainWindow"},
      {LobbyBadges::kArea, MainMenuType::AreaMainWindow, "Back/AreaMainWindow"},
  };
  size_t checked = 0;
  for (const Window& w : windows) {
    Menu(w.menu);
    const engine::SceneObject* root = drv::find(w.path);
    ASSERT_NE(root, nullptr) << w.path;
    for (const LobbyBadges::Badge& row : LobbyBadges::All()) {
      if (row.window != w.name) continue;
      SCOPED_TRACE(std::string(row.window) + " " + std::string(row.button));
      std::vector<std::string> kinds;
      for (const RedDotBase* dot : root->components_in_children<RedDotBase>(true)) {
        const engine::SceneObject* button = dot->object().parent();
        if (button && button->name() == row.button)
          kinds.push_back(engine::TypeRegistry::name_of(*dot));
      }
      EXPECT_EQ(kinds, std::vector<std::string>{std::string(row.kind)});
      ++checked;
    }
  }
  EXPECT_EQ(checked, LobbyBadges::All().size());
}

// Each piece of the account news lights the buttons it concerns, with the hub's menu that sums
// them up, and nothing else; the next news without it puts them out.
TEST_F(ClientLobbyBadges, TheAccountNewsLightsItsButtonsAndTheirHubsMenuOnly) {
  const struct {
    const char* news;
    MainMenuType menu;
    std::vector<std::string> lit;
  } cases[] = {
      {"\"newguild\":true",
       MainMenuType::CampMainWindow,
       {"RedDotGuild@Guild", "RedDotCamp@CampMainWindow"}},
      {"\"newboard\":true",
       MainMenuType::CampMainWindow,
       {"RedDotRankingBoard@RankingBoard", "RedDotCamp@CampMainWindow"}},
      {"\"newlike\":true", MainMenuType::CampMainWindow, {"RedDotHousingLike@House"}},
      {"\"newbounty\":true",
       MainMenuType::AreaMainWindow,
       {"RedDotBounty@BountyBoard", "RedDotArea@AreaMainWindow"}},
      {"\"newrace\":true",
       MainMenuType::AreaMainWindow,
       {"RedDotMinigame@Minigame", "RedDotArea@AreaMainWindow"}},
      // The top bar's mail button.
      {"\"newmail\":true", MainMenuType::CampainMainWindow, {"RedDotMail@Menu"}},
  };
  // What the news does not decide (the day's ads, the run game's plays) stays as it is.
  const auto litBy = [](const std::vector<std::string>& before) {
    std::vector<std::string> added;
    for (const std::string& path : LitBadges())
      if (std::ranges::find(before, path) == before.end()) added.push_back(path);
    std::ranges::sort(added);
    return added;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.news);
    Menu(c.menu);
    News("\"newmail\":false");
    const std::vector<std::string> before = LitBadges();
    News(c.news);
    std::vector<std::string> want = c.lit;
    std::ranges::sort(want);
    EXPECT_EQ(litBy(before), want);
    ASSERT_FALSE(HasFailure());
    News("\"newmail\":false");
    EXPECT_EQ(litBy(before), std::vector<std::string>{});
  }
}

// What waits in a camp building lights it with the camp's menu, and what waits in the hero
// window (a book reward, a piece of equipment for an empty slot) its tab with the hero menu; each
// goes out with what it tells of.
TEST_F(ClientLobbyBadges, WhatWaitsInABuildingLightsItWithItsMenu) {
  namespace D = ZKShare::Define;
  const auto bookReward = [](bool on) {
    auto book = std::make_shared<D::SBook>();
    book->tableid = kHeroType;
    book->recved = !on;
    HeroManager::Instance()->SetBookList(MakeSharedList<Shared<D::SBook>>({book}));
  };
  const struct {
    const char* what;
    std::function<void(bool)> set;
    std::vector<std::string> lit;
    MainMenuType menu = MainMenuType::CampMainWindow;
  } cases[] = {
      {"a relation to activate",
       [](bool on) {
         auto relation = std::make_shared<D::SRelation>();
         relation->index = 1;
         relation->relationlevel = on ? 1 : 0;
         RelationManager::Instance()->liRelation = MakeSharedList<Shared<D::SRelation>>();
         RelationManager::Instance()->liRelation->push_back(relation);
       },
       {"RedDotRelation@Library", "RedDotCamp@CampMainWindow"}},
      {"a free ability roll",
       [](bool on) { AbilityManager::Instance()->SetFirst(on ? 2 : 3, nullptr); },
       {"RedDotResonance@Resonating", "RedDotCamp@CampMainWindow"}},
      {"ten summons affordable",
       [](bool on) {
         auto wallet = std::make_shared<D::SCurrency>();
         wallet->star = on ? 1000 : 999;
         AccountManager::Instance()->UpdateSAsset(wallet);
       },
       {"RedDotGacha@Nobletavern", "RedDotCamp@CampMainWindow"}},
      {"a hero to promote",
       [](bool on) {
         auto roster = MakeSharedList<Shared<D::SHero>>();
         for (int32_t id = 1; id <= (on ? 2 : 1); ++id) {
           auto hero = std::make_shared<D::SHero>();
           hero->heroid = id;
           hero->tableid = kHeroType;
           hero->grade = 3;
           roster->push_back(hero);
         }
         HeroManager::Instance()->SetHeroList(roster);
       },
       {"RedDotAsend@Ascension", "RedDotCamp@CampMainWindow"}},
      {"a book reward", bookReward, {"RedDotHeroMenu@HeroMainWindow"}},
      {"a piece of equipment for a hero's empty slot",
       [](bool on) {
         auto hero = std::make_shared<D::SHero>();
         hero->heroid = 1;
         hero->tableid = kHeroType;
         hero->grade = 1;
         hero->equips = MakeSharedList<Shared<D::SEquip>>();
         HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>({hero}));
         auto piece = std::make_shared<D::SEquip>();
         piece->equipid = 1;
         piece->tableid = kWeapon;
         EquipManager::Instance()->SetEquipList(on ? MakeSharedList<Shared<D::SEquip>>({piece})
                                                   : MakeSharedList<Shared<D::SEquip>>());
         // The hero screen's equipment button tells the badges of a change of equipment.
         RedDotManager::OnEquipmentButtonEvent.raise();
       },
       {"RedDotHeroMenu@HeroMainWindow", "RedDotHeroTab@Tab0"},
       MainMenuType::HeroMainWindow},
      {"a book reward, in the hero window",
       bookReward,
       {"RedDotHeroMenu@HeroMainWindow", "RedDotBookTab@Tab2"},
       MainMenuType::HeroMainWindow},
  };
  for (const auto& c : cases) c.set(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Menu(c.menu);
    News("\"newmail\":false");
    const std::vector<std::string> before = LitBadges();
    // The lobby's news reply re-checks every badge, as on each return to the lobby.
    c.set(true);
    News("\"newmail\":false");
    std::vector<std::string> added;
    for (const std::string& path : LitBadges())
      if (std::ranges::find(before, path) == before.end()) added.push_back(path);
    std::ranges::sort(added);
    std::vector<std::string> want = c.lit;
    std::ranges::sort(want);
    EXPECT_EQ(added, want);
    c.set(false);
    News("\"newmail\":false");
    EXPECT_EQ(LitBadges(), before);
  }
}

// The windows further in carry the kinds of their own buttons.
TEST_F(ClientLobbyBadges, TheWindowsFurtherInCarryTheirButtonsKinds) {
  const struct {
    const char* window;
    const char* button;
    const char* kind;
  } cases[] = {
      {"ChatMainWindow", "ChannelList", "RedDotChatTab"},
      {"RaceSelectPopup", "Frame/Past", "RedDotRaceReward"},
      {"HeroResonatingPopup", "Ability", "RedDotAbility"},
      {"HeroManagePopup", "Frame/Menu/Skill", "RedDotSkill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_NE(GuiManager::Instance()->ShowByKey(c.window, GuiManager::ELayerType::Front, true,
                                                std::nullopt),
              nullptr);
    const RedDotBase* badge = Badge(std::string("Front/") + c.window + "/" + c.button);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(engine::TypeRegistry::name_of(*badge), c.kind);
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

// A confirmed skill level-up shows the hero popup's skill badge; the next re-check puts it out.
TEST_F(ClientLobbyBadges, AConfirmedSkillLevelUpLightsTheSkillMenuUntilTheNextCheck) {
  ASSERT_NE(GuiManager::Instance()->ShowByKey("HeroManagePopup", GuiManager::ELayerType::Front,
                                              true, std::nullopt),
            nullptr);
  const std::string skill = "Front/HeroManagePopup/Frame/Menu/Skill";
  EXPECT_FALSE(Lit(skill));
  RedDotSources::OnSkillUpConfirm.raise();
  EXPECT_TRUE(Lit(skill));
  RedDotManager::Refresh(RedDotType::HERO_SKILL);
  EXPECT_FALSE(Lit(skill));
}

TEST_F(ClientLobbyBadges, TheFastIdleButtonShowsTheFastIdlesLeft) {
  const std::string fastIdle = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/FastIdle";
  AccountManager::Instance()->UpdateFastIdleCount(2);
  RedDotManager::Instance()->AllRefresh();
  EXPECT_TRUE(Lit(fastIdle));
  AccountManager::Instance()->UpdateFastIdleCount(0);
  RedDotManager::Instance()->AllRefresh();
  EXPECT_FALSE(Lit(fastIdle));
}

TEST_F(ClientLobbyBadges, EveryAdventureButtonPlaysTheMainButtonSoundFirst) {
  Menu(MainMenuType::AreaMainWindow);
  for (const char* button :
       {"KingsTower", "Maze", "AreaHeroes", "BountyBoard", "Minigame", "Dungeon", "PveRanking"}) {
    SCOPED_TRACE(button);
    engine::AudioLog::clear();
    ASSERT_TRUE(drv::click_direct(drv::find(std::string(kBadgeArea) + button)));
    const std::vector<std::string> played = testsupport::HeardClips();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "Btn_Main");
    GuiManager::Instance()->HideGuiBaseAll(true);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    Menu(MainMenuType::AreaMainWindow);
    Done();
  }
}

}  // namespace
