// The tab row (start tab without a report, a click reporting its position, a group given on the
// template kept), the cycling tab (wrap-around with its toast, callbacks from every change,
// nothing without views) and a category entity's fill order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "ui/UiWorld.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/widgets/CategoryEntity.h"
#include "ui/widgets/SingleTab.h"
#include "ui/widgets/TabGroup.h"

namespace uitest {
namespace {

using engine::SceneObject;
namespace driver = engine::ui::driver;

// Everything is hung under the front canvas, and the names given here become the segments of the
// driver's click paths, such as "Front/Tabs/Tab0".
class TabsTest : public UiWorld {
 protected:
  SceneObject& Front() { return GuiManager::Instance()->FrontCanvas()->object(); }
  // A group of n tabs "Tabs/Tab<k>", each with an "On" and an "Off" object; inactive until shown.
  TabGroup* MakeGroup(const char* name, int n, float y) {
    SceneObject* root = PopupTemplates::Child(Front(), name, {0, y}, {600, 100});
    // Inactive before the group is added, so that a test can still add listeners or change a
    // button's group before activation runs with the full button list.
    root->set_active(false);
    auto* group = root->add_component<TabGroup>();
    for (int k = 0; k < n; ++k) {
      SceneObject* o = PopupTemplates::Child(*root, ("Tab" + std::to_string(k)).c_str(),
                                             {-200.0f + 150 * k, 0}, {100, 100});
      o->add_component<engine::ui::Image>();
      auto* tab = o->add_component<TabButton>();
      tab->m_tabIndex = k;
      // Neither object is switched here; the On and Off states that Selection reads are left to
      // the group.
      tab->m_enableObjects.emplace_back(PopupTemplates::Child(*o, "On", {0, 0}, {10, 10}));
      tab->m_disableObjects.emplace_back(PopupTemplates::Child(*o, "Off", {0, 0}, {10, 10}));
      group->m_tabButtons.emplace_back(tab);
    }
    return group;
  }
  // "1" for a selected tab, "0" for one that is not, "?" for a mixed one.
  static std::string Selection(const TabGroup& g) {
    // Both objects are read, so a tab with both on or both off shows as "?" and cannot pass for a
    // selected or unselected one.
    std::string s;
    for (const auto& b : g.m_tabButtons) {
      const bool on = b->m_enableObjects[0]->active_self(),
                 off = b->m_disableObjects[0]->active_self();
      s += on && !off ? '1' : !on && off ? '0' : '?';
    }
    return s;
  }
};

TEST_F(TabsTest, AStartTabIsQuietAndAClickReportsItsPosition) {
  TabGroup* group = MakeGroup("Tabs", 3, 0);
  std::vector<int32_t> reported;
  // The listener is added before InitGroup, so the empty record afterwards proves that the start
  // tab was not reported, rather than that nobody was listening.
  group->AddEvent([&](int32_t p) { reported.push_back(p); });
  group->object().set_active(true);
  group->InitGroup(1);
  EXPECT_EQ(Selection(*group), "010");
  EXPECT_TRUE(reported.empty());
  ASSERT_TRUE(driver::click("Front/Tabs/Tab0"));
  EXPECT_EQ(Selection(*group), "100");
  ASSERT_TRUE(driver::click("Front/Tabs/Tab2"));
  EXPECT_EQ(Selection(*group), "001");
  EXPECT_EQ(reported, (std::vector<int32_t>{0, 2}));
  // Clearing drops the listener but not the switching: the next click still moves the selection to
  // "010" while the record stays at two entries.
  group->ClearEvent();
  ASSERT_TRUE(driver::click("Front/Tabs/Tab1"));
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_EQ(Selection(*group), "010");
}

TEST_F(TabsTest, AButtonKeepsTheGroupItsTemplateGaveIt) {
  TabGroup* first = MakeGroup("First", 2, 300);
  TabGroup* second = MakeGroup("Second", 1, -300);
  // Second's only button also belongs to first's template.
  TabButton* shared = second->m_tabButtons[0].get();
  // Set before either group is activated, since activation gives a group to buttons that have
  // none, as first's own button 1 shows below. The shared button is not added to first's button
  // list, so its link is this field alone.
  shared->m_tabGroup = first;
  std::vector<std::string> reports;
  first->AddEvent([&](int32_t p) { reports.push_back("first " + std::to_string(p)); });
  second->AddEvent([&](int32_t p) { reports.push_back("second " + std::to_string(p)); });
  first->object().set_active(true);
  second->object().set_active(true);
  EXPECT_EQ(shared->m_tabGroup.get(), first);
  EXPECT_EQ(first->m_tabButtons[1]->m_tabGroup.get(), first);
  ASSERT_TRUE(driver::click("Front/Second/Tab0"));
  // The click goes to first alone, although the button sits in second's list and under second's
  // object. The 0 matches the m_tabIndex it was built with.
  EXPECT_EQ(reports, std::vector<std::string>{"first 0"});
}

class SingleTabTest : public TabsTest {
 protected:
  // Makes one view per string, and an empty string means a view without a toast. An empty vector
  // gives a tab with no views at all.
  SingleTab* MakeTab(std::vector<std::string> toasts) {
    SceneObject* o = PopupTemplates::Child(Front(), "Cycle", {0, 0}, {100, 100});
    auto* tab = o->add_component<SingleTab>();
    for (size_t k = 0; k < toasts.size(); ++k) {
      SceneObject* view =
          PopupTemplates::Child(*o, ("View" + std::to_string(k)).c_str(), {0, 0}, {10, 10});
      tab->m_tabs.push_back({view, toasts[k]});
    }
    return tab;
  }
  static std::string Views(const SingleTab& t) {
    std::string s;
    for (const SingleTabData& d : t.m_tabs) s += d.go->active_self() ? '1' : '0';
    return s;
  }
  // Asks whether the popup is shown before reading its text, so a closed popup reads as an empty
  // string instead of sending the driver after a missing object.
  std::string Toast() {
    return gui->IsShowExistGUI<ToastMessagePopup>()
               ? driver::text_of("Front/ToastMessagePopup/Frame/Text")
               : "";
  }
};

TEST_F(SingleTabTest, AClickCyclesWithTheToastOfTheViewReached) {
  SingleTab* tab = MakeTab({"toast_first", "", "toast_third"});
  std::vector<int32_t> calls;
  // Starting on the last of three views makes the first click wrap from 2 to 0. InitTab reports
  // its index to the callback, unlike the quiet start of a tab group.
  tab->InitTab(2, [&](int32_t i) { calls.push_back(i); });
  EXPECT_EQ(Views(*tab), "001");
  EXPECT_EQ(Toast(), "");  // no toast from InitTab
  // Leaves only the click's own sound for the check below.
  ClearSounds();
  tab->OnClick();
  EXPECT_EQ(Views(*tab), "100");
  EXPECT_EQ(Toast(), "toast_first");
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Btn_Normal});
  // Runs past the toast's one second, so the empty result after the next click cannot be confused
  // with the first toast still showing.
  world().run_seconds(1.1);
  EXPECT_EQ(Toast(), "");  // shown for one second
  tab->m_onClickSound = ButtonSound::None;
  ClearSounds();
  tab->OnClick();
  EXPECT_EQ(Views(*tab), "010");
  EXPECT_EQ(Toast(), "");  // the view has no toast
  EXPECT_TRUE(SoundList().empty());
  tab->Clear();
  EXPECT_EQ(Views(*tab), "100");
  // The entries are InitTab's 2, the two clicks' 0 and 1, and the 0 from Clear returning to the
  // first view.
  EXPECT_EQ(calls, (std::vector<int32_t>{2, 0, 1, 0}));  // Clear reports too, then drops it
  tab->OnClick();
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(SingleTabTest, WithoutViewsNothingHappens) {
  SingleTab* tab = MakeTab({});
  int calls = 0;
  tab->InitTab(0, [&](int32_t) { ++calls; });
  ClearSounds();
  tab->OnClick();
  // Index 0 is already out of range when there are no views, so asking for it directly must also
  // leave the callback unused.
  tab->UpdateTab(0, true);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(SoundList().empty());
  EXPECT_EQ(Toast(), "");
}

enum class Kind { Normal, Season };

// Each fill step appends its name to calls, which turns the order the base class runs them in into
// something a test can compare.
class TestCategoryEntity : public CategoryEntityBase<Kind> {
 public:
  std::vector<std::string> calls;

 protected:
  void SetBackground() override { calls.push_back("background"); }
  void SetSeasonText() override { calls.push_back("season"); }
  void SetPanel() override {
    calls.push_back("panel");
    // The panel is optional; without one the step is still recorded.
    if (m_LeftPanel)
      m_LeftPanel->InitializePanel("left_title", "left_desc", AtlasType::UICOMMON, "Icon");
  }
  void SetTopRightButton() override { calls.push_back("button"); }
  void SetTitleText() override { calls.push_back("title"); }
  void OnClick() override {}
};

TEST_F(TabsTest, ACategoryEntityFillsItsPartsInOrder) {
  SceneObject* o = PopupTemplates::Child(Front(), "Category", {0, 0}, {600, 300});
  auto* entity = o->add_component<TestCategoryEntity>();
  SceneObject* left = PopupTemplates::Child(*o, "Left", {-150, 0}, {200, 200});
  auto* panel = left->add_component<CategoryEntityInPanel>();
  panel->m_Title = PopupTemplates::Label(*left, "Title", {0, 50}, {200, 50});
  panel->m_Desc = PopupTemplates::Label(*left, "Desc", {0, 0}, {200, 50});
  // Has to be set before InitializeEntity, because the panel step runs inside it and fills the
  // titles checked below.
  entity->m_LeftPanel = panel;
  // Season is the second enum value, so a category field left at zero would not pass for it.
  entity->InitializeEntity(Kind::Season);
  EXPECT_EQ(entity->eCategoryType, Kind::Season);
  EXPECT_EQ(entity->calls,
            (std::vector<std::string>{"background", "season", "panel", "title", "button"}));
  EXPECT_EQ(panel->m_Title->Key(), "left_title");
  EXPECT_EQ(panel->m_Desc->Key(), "left_desc");
  entity->SetActiveLeftPanel(false);
  EXPECT_FALSE(left->active_self());
  // An entity without a right panel must take the call without effect.
  entity->SetActiveRightPanel(false);  // not set: nothing
  entity->SetActiveLeftPanel(true);
  EXPECT_TRUE(left->active_self());
}

}  // namespace
}  // namespace uitest
