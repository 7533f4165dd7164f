// The hero screens that other screens ask for by name, as start-up installs them, against the
// loopback game server: the hero view for a type at a grade, a skin and the popup's other
// openings, shown by a held reward row; the skin room from the hero popup's skin button; the
// resonance screen from the hero screen's unlimited-mode tap and from the ability screen's button;
// and an artifact row's move to the content that gives the artifact.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boot/ClientServerWorld.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "screens/ShownRows.h"
#include "screens/heroes/growth/AbilityScreens.h"
#include "screens/heroes/growth/HeroPromotePopup.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/heroes/growth/HeroSkinPopup.h"
#include "screens/heroes/ui/ArtifactEntities.h"
#include "screens/heroes/ui/ArtifactInfomationPopup.h"
#include "screens/heroes/ui/ArtifactRowFixtures.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/items/HeroRewardController.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/LocalizeString.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Mode = HeroManageWindowType;

constexpr int32_t kHero = 7;
constexpr int32_t kType = 100;
constexpr int32_t kSkinUnit = 1100;
constexpr int32_t kSkin = 5;
constexpr int32_t kTempleArtifact = 304;

// Hero type 100 (starting grade 3, highest 5) and its skin 5, worn as unit 1100; the player owns
// heroes 7 to 11 of type 100. The temple is open, and artifact 304 is obtained there.
class ClientHeroOpeners : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t id : {kType, kSkinUnit}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = id;
      unit->OriginUnitID = kType;
      unit->UnitType = "HERO";
      unit->FactionID = 1;
      unit->INITGrade = 3;
      unit->MaxGrade = 5;
      unit->Enable = true;
    }
    auto skin = registrytest::AddRow(group->SkinBasicTable);
    skin->Index = kSkin;
    skin->UnitID = kSkinUnit;
    for (int32_t grade : {3, 5}) {
      auto row = registrytest::AddRow(group->UnitGradeLVTable);
      row->Grade = grade;
      row->MaxLV = grade * 20;
    }
    auto level = registrytest::AddRow(group->UnitLVTable);
    level->LV = 1;
    registrytest::AddContentUnlock(*group, "GoddessTemple", 5, "Gacha");
    herotest::AddArtifact(*group, kTempleArtifact, {0, 1}, "GoddessTemple");
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    // Heroes 7 to 11, five as the resonance needs.
    auto roster = MakeSharedList<Shared<D::SHero>>();
    for (int32_t id = kHero; id < kHero + 5; ++id) {
      auto owned = std::make_shared<D::SHero>();
      owned->heroid = id;
      owned->tableid = kType;
      owned->level = 1;
      owned->grade = 3;
      roster->push_back(owned);
    }
    hero = roster->front();
    HeroManager::Instance()->SetHeroList(roster);
  }
  // Lets the page wipe of a move to the lobby play out.
  void Wipe() { RunSeconds(1.0); }
  bool OnFront(const GuiBase* window) const {
    return window && engine::ui::canvas_of(window->object()) == gui->FrontCanvas();
  }
  // Shown on the Front layer and initialized: its counter shows the heroes in the open slots.
  void ExpectResonanceScreenShown(const std::string& counter) const {
    auto* screen = gui->Find<HeroResonatingPopup>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(gui->IsShowExistGUI<HeroResonatingPopup>());
    EXPECT_TRUE(OnFront(screen));
    EXPECT_EQ(screen->m_ResonanceCount->GetText(), counter);
  }

  Shared<D::SHero> hero;
};

TEST_F(ClientHeroOpeners, TheHeroViewOpensForEachOpeningAskedByName) {
  struct Case {
    const char* init;
    const char* args;
    bool shown;
    Mode mode;
    int32_t grade, skin;
  };
  const Case cases[] = {
      {"InitalizeInfo", "100,5", true, Mode::GACHA, 5, 0},
      {"InitalizeInfo", "100,0", true, Mode::GACHA, 3, 0},  // the starting grade
      {"InitalizeInfo", "skin 5", true, Mode::GACHA, 3, kSkinUnit},
      {"InitalizeBook", "100,true", true, Mode::BOOK, 5, 0},
      {"InitalizeInfo", "null,5", false},
      {"InitalizeInfo", "skin 9", false},
      {"InitalizeAnything", "100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.init) + " " + c.args);
    gui->HideGuiBaseAll(true);
    InfoPopups::Request("HeroManagePopup", c.init, c.args);
    tick();
    ASSERT_EQ(gui->IsShowExistGUI<HeroManagePopup>(), c.shown);
    if (!c.shown) continue;
    auto* popup = gui->Find<HeroManagePopup>();
    EXPECT_TRUE(OnFront(popup));
    EXPECT_EQ(popup->m_eWindowType, c.mode);
    ASSERT_NE(popup->baseInfo(), nullptr);
    EXPECT_EQ(popup->baseInfo()->ID, kType);
    ASSERT_NE(popup->GetHero(), nullptr);
    EXPECT_EQ(popup->GetHero()->grade, c.grade);
    EXPECT_EQ(popup->GetHero()->skinid, c.skin);
  }
}

TEST_F(ClientHeroOpeners, AHeldRewardRowShowsTheHeroView) {
  auto received = std::make_shared<D::SHero>();
  received->tableid = kType;
  received->grade = 5;
  received->level = 1;
  Helper_Reward::ShowActorReward(MakeSharedList<Shared<D::SHero>>({received}), nullptr);
  tick();
  auto* rewards = gui->Find<RewardPopup>();
  ASSERT_NE(rewards, nullptr);
  auto* controller = rewards->m_HeroRewradController->get_component<HeroRewardController>();
  ASSERT_NE(controller, nullptr);
  const std::vector<HeroSlotRewrad*> rows =
      screenstest::ShownRows(*controller->scrollContentsHeroRewards);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(drv::hold(&rows[0]->Cache()->m_buttonLongPress->object(), 1.1));
  auto* popup = gui->Find<HeroManagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<HeroManagePopup>());
  EXPECT_EQ(popup->m_eWindowType, Mode::GACHA);
  EXPECT_EQ(popup->baseInfo()->ID, kType);
  EXPECT_EQ(popup->GetHero()->grade, 5);
}

TEST_F(ClientHeroOpeners, TheHeroScreensUnlimitedTapShowsTheResonanceScreen) {
  ResonanceManager::Instance()->SetUnlimited(true);
  auto* popup = gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitalizeHero(kHero, 0, false, false);
  tick();
  Answer(Area::Resonance, Action::Enter,
         R"("resonanceslot":6,"cleanings":[],"top5ids":[7],"herolist":[],"level":1)");
  ASSERT_TRUE(drv::click(&popup->m_cButtonGroup->m_LevelupButton->object()));
  Done();
  Wipe();
  const std::vector<std::string> sent = PathsSince(0);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "/Resonance/Enter"), 1);
  EXPECT_FALSE(gui->IsShowExistGUI<HeroManagePopup>());
  EXPECT_TRUE(gui->IsShowExistGUI<MainUserWindow>());
  ExpectResonanceScreenShown("0<color=#d1d1d1>/6</color>");
}

TEST_F(ClientHeroOpeners, TheHeroPopupsSkinButtonShowsTheSkinRoomOfTheHerosType) {
  auto* popup = gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitalizeHero(kHero, 0, false, false);
  tick();
  const size_t skinMenu = static_cast<size_t>(HeroManagePopup::HeroMenuType::Skin) - 1;
  ASSERT_LT(skinMenu, popup->m_liBottomMenu.size());
  ASSERT_TRUE(drv::click(&popup->m_liBottomMenu[skinMenu]->object()));
  tick();
  auto* room = gui->Find<HeroSkinPopup>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<HeroSkinPopup>());
  EXPECT_TRUE(OnFront(room));
  // The hero wears its type's own look; the type's skin is among the looks to browse.
  ASSERT_NE(room->CurrentRow(), nullptr);
  EXPECT_EQ(room->CurrentRow()->ID, kType);
  std::vector<int32_t> looks;
  for (const auto& row : room->liSkinUnitInfo) looks.push_back(row->ID);
  EXPECT_NE(std::find(looks.begin(), looks.end(), kSkinUnit), looks.end());
}

TEST_F(ClientHeroOpeners, TheAbilityScreensResonanceButtonShowsTheResonanceScreen) {
  InfoPopups::Request("AbilityPopup", "InitPopup", std::to_string(kType));
  tick();
  ASSERT_TRUE(gui->IsShowExistGUI<AbilityPopup>());
  ASSERT_TRUE(drv::click("Front/AbilityPopup/Frame/Resonance"));
  Wipe();
  EXPECT_FALSE(gui->IsShowExistGUI<AbilityPopup>());
  ExpectResonanceScreenShown("0<color=#d1d1d1>/0</color>");
}

TEST_F(ClientHeroOpeners, AnArtifactRowsMoveButtonGoesToTheContentThatGivesIt) {
  auto* popup = gui->Show<ArtifactChangePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup(hero);
  tick();
  ASSERT_TRUE(drv::click("Front/ArtifactChangePopup/Frame/MissingTab"));
  tick();
  const std::vector<ArtifactChangeEntity*> rows =
      screenstest::ShownRows(*popup->m_UnusedScrollContent);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(drv::click(&rows[0]->m_MoveBtn->object()));
  Wipe();
  // The temple: the camp menu with the promotion screen.
  EXPECT_FALSE(gui->IsShowExistGUI<ArtifactChangePopup>());
  EXPECT_TRUE(gui->IsShowExistGUI<MainUserWindow>());
  EXPECT_TRUE(gui->IsShowExistGUI<HeroPromotePopup>());
}

}  // namespace
