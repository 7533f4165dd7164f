// The run game's hero picker in a test window, worked through the UI driver: one row per hero
// kind (the best copy, kinds above 900 left out), each resting kind shaded with its rest time,
// the default runner on entering (the previous runner when free, else the strongest free kind),
// a tap on a free row choosing its kind and calling back, a resting row refusing the tap.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"
#include "screens/minigames/run/RunGameManager.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/UiWorld.h"

class RunGamePickerWindow : public PopupBase {
 public:
  engine::Ref<HeroInventoryPage_RunGame> m_Page;
};

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::SHero;
using Rest = RunGameManager::RunHeroSpanTime;

void BuildWindow(engine::SceneObject& root) {
  BuildTraceWindow<RunGamePickerWindow>(root);
  auto* w = root.get_component<RunGamePickerWindow>();
  engine::SceneObject* o = PopupTemplates::Child(root, "Page", {0, 0}, {900, 1400});
  // Built shown, the page enters when the window shows it.
  auto* page = o->add_component<HeroInventoryPage_RunGame>();
  page->m_cScrollContentHeroSlot = PopupTemplates::ScrollList<ScrollContent_HeroSlot>(
      *o, "Scroll", {0, 0}, {900, 1200}, HeroInventoryPage_RunGame::kRowTemplate, 5);
  w->m_Page = page;
}

Shared<SHero> Hero(int32_t heroid, int32_t tableid, int32_t grade, int32_t level) {
  auto h = std::make_shared<SHero>();
  h->heroid = heroid;
  h->tableid = tableid;
  h->grade = grade;
  h->level = level;
  return h;
}

class RunGamePickerTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t id : {101, 102, 103, 901}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = id;
      row->Enable = true;
      row->UnitType = "HERO";
      row->FactionID = 1;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    // Type 101: heroes 1 (grade 5, level 30) and 2 (grade 7, level 10); 102: hero 3 (grade 7,
    // level 20); 103: hero 4 (grade 6, level 40); 901: hero 5.
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<SHero>>>(
        std::vector<Shared<SHero>>{Hero(1, 101, 5, 30), Hero(2, 101, 7, 10), Hero(3, 102, 7, 20),
                                   Hero(4, 103, 6, 40), Hero(5, 901, 9, 90)}));
    HeroInventoryPage_RunGame::RegisterTemplate();
    HeroSlotTemplates::RegisterTemplates();
    engine::TemplateRegistry::add("UI/Popup/RunGamePickerWindow", BuildWindow);
    GuiManager::RegisterWindow<RunGamePickerWindow>();
  }
  static RunGameManager& game() { return *RunGameManager::Instance(); }
  // Shown before the run game's state arrived, then rebuilt once it did (as the run game's popup
  // does), which chooses the default runner among the rows now built.
  HeroInventoryPage_RunGame* Open() {
    game().Initialized = false;
    auto* w = gui->Show<RunGamePickerWindow>(GuiManager::ELayerType::Back, true);
    if (!w) return nullptr;
    world().tick();
    game().Initialized = true;
    w->m_Page->InitInventory();
    world().tick();
    return w->m_Page.get();
  }
  // "hero id" of each row top first, with "~mm:ss" while resting and "*" when chosen.
  static std::vector<std::string> Rows(HeroInventoryPage_RunGame& page) {
    std::vector<std::string> out;
    for (HeroSlot* row : screenstest::ShownRows(*page.m_cScrollContentHeroSlot)) {
      auto* run = dynamic_cast<HeroSlotInventory_RunGame*>(row);
      std::string s = std::to_string(row->GetSHero()->heroid);
      if (run && run->IsTimerLocked) s += "~" + run->m_LockTimeText->text();
      if (row->m_cHeroSlotCache->m_Selected->active_self()) s += "*";
      out.push_back(s);
    }
    return out;
  }
  static bool Tap(HeroInventoryPage_RunGame& page, int32_t heroid) {
    for (HeroSlot* row : screenstest::ShownRows(*page.m_cScrollContentHeroSlot)) {
      if (row->GetSHero()->heroid == heroid)
        return drv::click(&row->m_cHeroSlotCache->m_Button->object());
    }
    return false;
  }
};

TEST_F(RunGamePickerTest, OneRowPerKindWithRestTimesAndTheStrongestFreeKindChosen) {
  // 102 rests 58.3 s: the grade-7 kinds leave 101 (hero 2) as the strongest free one.
  game().SetRestTimes({Rest{102, 58.3}, Rest{103, -1.0}});
  HeroInventoryPage_RunGame* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Rows(*page), (std::vector<std::string>{"4", "3~00:59", "2*"}));
  EXPECT_EQ(game().PrevSelectHeroTableID, 101);

  // A resting row refuses the tap; a free one is chosen and calls back.
  int selected = 0;
  page->SetSelectCallback([&] { ++selected; });
  ASSERT_TRUE(Tap(*page, 3));
  EXPECT_EQ(page->GetHero()->heroid, 2);
  ASSERT_TRUE(Tap(*page, 4));
  EXPECT_EQ(page->GetHero()->heroid, 4);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(Rows(*page), (std::vector<std::string>{"4*", "3~00:59", "2"}));
  EXPECT_EQ(game().PrevSelectHeroTableID, 103);
}

TEST_F(RunGamePickerTest, ReopeningChoosesThePreviousRunnerUnlessItRests) {
  struct Case {
    const char* what;
    int32_t previous;
    std::vector<Rest> rests;
    int32_t chosen;
  };
  const Case cases[] = {
      {"the previous runner, free", 103, {}, 4},
      {"the previous runner resting 64.9 s", 103, {Rest{103, 64.9}}, 2},
      {"resting for less than a second still rests", 102, {Rest{102, -0.5}}, 2},
      {"every kind resting", 101, {Rest{101, 9}, Rest{102, 9}, Rest{103, 9}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game().PrevSelectHeroTableID = c.previous;
    game().SetRestTimes(c.rests);
    HeroInventoryPage_RunGame* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetHero() ? page->GetHero()->heroid : 0, c.chosen);
    gui->Find<RunGamePickerWindow>()->OnExit();
    world().tick();
  }
}

}  // namespace
}  // namespace uitest
