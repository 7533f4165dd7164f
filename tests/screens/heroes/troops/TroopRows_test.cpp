// The preset rows in a test window over the loopback game server: the troop page's row shows the
// preset's name as plain text (or the numbered default), its owned heroes and a plus for every
// other slot; a short press opens the editor on the preset, a long press of one second opens the
// edit menu, which a press elsewhere closes; reorder and delete reach the server and the list
// follows the reply. The editor's panel row numbers its default label from 0 and hands its preset
// to the editor when tapped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TroopFixture.h"
#include "content/heroes/TroopManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/troops/TroopTeamEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupTemplates.h"

// Two troop page rows and two panel rows.
class TroopRowsTestWindow : public PopupBase {
 public:
  engine::Ref<TroopTeamEntity> m_First, m_Second;
  engine::Ref<TroopTeamEntitySelector> m_PanelFirst, m_PanelSecond;
};

namespace trooptest {
namespace {

using gametest::Action;
using gametest::Area;

void BuildRowsWindow(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* w = root.add_component<TroopRowsTestWindow>();
  w->m_First = TroopTemplates::BuildTeamRow(root, "First", {0, 600});
  w->m_Second = TroopTemplates::BuildTeamRow(root, "Second", {0, 350});
  w->m_PanelFirst = TroopTemplates::BuildSelectorRow(root, "PanelFirst", {0, 0});
  w->m_PanelSecond = TroopTemplates::BuildSelectorRow(root, "PanelSecond", {0, -250});
  PopupTemplates::Child(root, "Elsewhere", {0, -700}, {600, 100})
      ->add_component<engine::ui::Image>();
}

Shared<D::STroop> Preset(int64_t index, std::string name, std::string heroids) {
  auto t = std::make_shared<D::STroop>();
  t->index = index;
  t->name = std::move(name);
  t->heroids = std::move(heroids);
  return t;
}

class TroopRows : public TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    texts_["ui_localize_team"] = "Team ";
    Roster({{1, 101}, {2, 102}, {5, 105}});
    engine::TemplateRegistry::add("UI/Popup/TroopRowsTestWindow", BuildRowsWindow);
    GuiManager::RegisterWindow<TroopRowsTestWindow>();
    window = GuiManager::Instance()->Show<TroopRowsTestWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(window, nullptr);
    changes_ = TroopTeamEntity::OnProtocolChangeEvent.add([this] { ++changes; });
  }
  void TearDown() override {
    TroopTeamEntity::OnProtocolChangeEvent.remove(changes_);
    TroopScreenTest::TearDown();
  }
  // Per slot of the row: the hero id shown, or 0 for a plus.
  static std::vector<int32_t> Shown(const std::vector<engine::Ref<HeroTroopSlot>>& slots) {
    std::vector<int32_t> out;
    for (const auto& slot : slots) {
      const bool plus = slot->m_PlusIcon->object().active_self();
      out.push_back(plus ? 0 : (slot->GetSHero() ? slot->GetSHero()->heroid : -1));
    }
    return out;
  }
  std::vector<int64_t> Indexes() {
    std::vector<int64_t> out;
    for (const auto& t : *TroopManager::Instance()->GetTroopList()) out.push_back(t->index);
    return out;
  }

  TroopRowsTestWindow* window = nullptr;
  int changes = 0;

 private:
  engine::Connection changes_;
};

TEST_F(TroopRows, RowsShowNamesAsPlainTextAndAPlusForEveryUnownedSlot) {
  struct Case {
    const char* name;
    Shared<D::STroop> preset;  // none: an empty row
    std::string page, panel;   // the labels
    std::vector<int32_t> slots;
  };
  const Case cases[] = {
      {"owned heroes; unowned, unreadable and empty items show a plus",
       Preset(10, "Boss", "1;99;x;5;"),
       "Boss",
       "Boss",
       {1, 0, 0, 5, 0}},
      {"a short text fills the rest with pluses",
       Preset(11, "", "2"),
       "Team 1",
       "Team 0",
       {2, 0, 0, 0, 0}},
      {"markup stays text",
       Preset(12, "<b>a</b>&index=1", ";;;;1"),
       "<b>a</b>&index=1",
       "<b>a</b>&index=1",
       {0, 0, 0, 0, 1}},
      {"an empty row", nullptr, "Team 1", "Team 0", {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TroopTeamEntity& row = *window->m_First;
    if (c.preset)
      row.InitializeEntity(0, c.preset);
    else
      row.InitializeEntity(0);
    EXPECT_EQ(row.m_TroopName->displayed_text(), c.page);
    EXPECT_EQ(Shown(row.m_liHeroSlot), c.slots);
    EXPECT_FALSE(row.m_EditParent->active_self());
    TroopTeamEntitySelector& panel = *window->m_PanelFirst;
    panel.InitializeEntity(0, c.preset ? c.preset : Preset(0, "", ""), c.preset != nullptr);
    EXPECT_EQ(panel.m_TroopName->displayed_text(), c.panel);
    EXPECT_EQ(Shown(panel.m_liHeroSlot), c.slots);
  }
  // The second row counts on: its default label is one more.
  window->m_Second->InitializeEntity(1, Preset(13, "", ""));
  EXPECT_EQ(window->m_Second->m_TroopName->displayed_text(), "Team 2");
  window->m_PanelSecond->InitializeEntity(1, Preset(13, "", ""), false);
  EXPECT_EQ(window->m_PanelSecond->m_TroopName->displayed_text(), "Team 1");
}

TEST_F(TroopRows, ThePanelRowMarksItsFrameAndHandsItsPreset) {
  const auto preset = Preset(10, "Boss", "1;;;;");
  Shared<D::STroop> chosen;
  auto connection = TroopTeamEntitySelector::OnSelectEvent.add(
      [&](Shared<D::STroop> t) { chosen = std::move(t); });
  window->m_PanelFirst->InitializeEntity(0, preset, true);
  EXPECT_EQ(window->m_PanelFirst->m_Frame->GetImageName(), "Small_Frame_Select1");
  window->m_PanelFirst->InitializeEntity(0, preset, false);
  EXPECT_EQ(window->m_PanelFirst->m_Frame->GetImageName(), "Small_Frame1");
  ASSERT_TRUE(drv::click("Front/TroopRowsTestWindow/PanelFirst"));
  EXPECT_EQ(chosen, preset);
  TroopTeamEntitySelector::OnSelectEvent.remove(connection);
}

TEST_F(TroopRows, AShortPressOpensTheEditorOnThePreset) {
  const auto preset = Preset(10, "Boss", "1;;;;");
  window->m_First->InitializeEntity(0, preset);
  ASSERT_TRUE(drv::hold("Front/TroopRowsTestWindow/First", 0.4));
  auto* editor = dynamic_cast<HeroTroopPopup_New*>(
      drv::find("Front/HeroTroopPopup_New")
          ? drv::find("Front/HeroTroopPopup_New")->get_component<HeroTroopPopup_New>()
          : nullptr);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(HeroTroopPopup_New::IsTroopMode);
  EXPECT_EQ(HeroTroopPopup_New::CurGameMode, Mode::NONE);
  EXPECT_EQ(editor->m_CurTroopInfo, preset);
  EXPECT_FALSE(window->m_First->m_isOpenMenu);
}

TEST_F(TroopRows, ALongPressOpensTheMenuAndAPressElsewhereClosesIt) {
  window->m_First->InitializeEntity(0, Preset(10, "Boss", "1;;;;"));
  ASSERT_TRUE(drv::hold("Front/TroopRowsTestWindow/First", 1.1));
  EXPECT_TRUE(window->m_First->m_isOpenMenu);
  EXPECT_TRUE(drv::visible("Front/TroopRowsTestWindow/First/Edit"));
  EXPECT_FLOAT_EQ(window->m_First->m_CanvasGroup->alpha, 0.5f);
  EXPECT_EQ(drv::find("Front/HeroTroopPopup_New"), nullptr);  // no editor
  // A press inside the row keeps the menu; one elsewhere closes it.
  ASSERT_TRUE(drv::click("Front/TroopRowsTestWindow/First/Slot2"));
  tick(2);
  EXPECT_TRUE(window->m_First->m_isOpenMenu);
  ASSERT_TRUE(drv::click("Front/TroopRowsTestWindow/Elsewhere"));
  tick(2);
  EXPECT_FALSE(window->m_First->m_isOpenMenu);
  EXPECT_FLOAT_EQ(window->m_First->m_CanvasGroup->alpha, 1.0f);
  // An empty row has no menu.
  window->m_Second->InitializeEntity(1);
  ASSERT_TRUE(drv::hold("Front/TroopRowsTestWindow/Second", 1.1));
  EXPECT_FALSE(window->m_Second->m_isOpenMenu);
}

TEST_F(TroopRows, ReorderAndDeleteReachTheServerAndTheListFollows) {
  auto& list = *TroopManager::Instance()->m_liCurTroop;
  list = {Preset(10, "A", "1"), Preset(20, "B", "2"), Preset(30, "C", "5")};
  window->m_First->InitializeEntity(2, list[2]);
  ASSERT_TRUE(drv::hold("Front/TroopRowsTestWindow/First", 1.1));
  Answer(Area::Troop, Action::UpdateOrder, R"("index":30,"newindex":31)");
  ASSERT_TRUE(drv::click("Front/TroopRowsTestWindow/First/Edit/Sort"));
  Done();
  EXPECT_EQ(Indexes(), (std::vector<int64_t>{31, 10, 20}));
  EXPECT_EQ(changes, 1);
  auto got = game_.requests();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().path, "/Troop/UpdateOrder");
  EXPECT_EQ(got.back().fields,
            (gametest::Fields{{"index", "30"}, {"token", std::string(nettest::kToken)}}));

  // Deleting asks no confirmation.
  window->m_Second->InitializeEntity(1, list[2]);  // preset 20
  ASSERT_TRUE(drv::hold("Front/TroopRowsTestWindow/Second", 1.1));
  Answer(Area::Troop, Action::Remove, R"("index":20)");
  ASSERT_TRUE(drv::click("Front/TroopRowsTestWindow/Second/Edit/Delete"));
  Done();
  EXPECT_EQ(Indexes(), (std::vector<int64_t>{31, 10}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(game_.requests().back().path, "/Troop/Remove");
}

}  // namespace
}  // namespace trooptest
