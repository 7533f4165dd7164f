// A screen built on the recycled list, opened through the window manager and scrolled through
// the UI driver as a player scrolls: the rows it shows carry the texts of their data, and the
// screen's fill callback runs only for the rows that enter the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/driver.h"
#include "engine/ui/text.h"
#include "ui/UiWorld.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ScrollContent.h"

// One row: a label with the data's name.
class ListScreenRow : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_Label;
};

class ScrollContent_ListScreenRow : public ScrollContent<ListScreenRow> {};

// A screen of 40 named entries in a list view 600 × 800 with rows 100 high.
class ListScreen : public GuiBase {
 public:
  engine::Ref<ScrollContent_ListScreenRow> m_ScrollContent;
  std::vector<std::string> m_Names;
  std::vector<int32_t> filled;  // data indices in the order the rows were filled

 protected:
  void OnCreate() override {
    for (int i = 0; i < 40; ++i) m_Names.push_back("Entry " + std::to_string(i));
  }
  void OnEnter() override {
    m_ScrollContent->eventItemUpdate = [this](int32_t index, ListScreenRow* row) {
      row->m_Label->set_text(m_Names[static_cast<size_t>(index)]);
      filled.push_back(index);
    };
    m_ScrollContent->TryListUpdate(static_cast<int32_t>(m_Names.size()));
  }
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};

namespace uitest {
namespace {

namespace driver = engine::ui::driver;

void BuildListScreenRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {600, 100};
  auto* row = root.add_component<ListScreenRow>();
  engine::SceneObject* label = engine::create_object("Label", &root);
  engine::ui::rect_of(*label).stretch();
  row->m_Label = label->add_component<engine::ui::Text>();
}

void BuildListScreen(engine::SceneObject& root) {
  BuildTraceWindow<ListScreen>(root);
  auto* screen = root.get_component<ListScreen>();
  engine::SceneObject* scrollObj = engine::create_object("Scroll", &root);
  engine::ui::rect_of(*scrollObj).size_delta = {600, 800};
  auto* view = scrollObj->add_component<engine::ui::ScrollRect>();
  engine::SceneObject* viewport = PopupTemplates::Stretched(*scrollObj, "Viewport");
  viewport->add_component<engine::ui::Image>();  // what a press on the list hits
  engine::SceneObject* contentObj = engine::create_object("Content", viewport);
  engine::ui::RectTransform& content = engine::ui::rect_of(*contentObj);
  content.anchor_min = content.anchor_max = content.pivot = {0, 1};
  view->content = &content;
  view->viewport = &engine::ui::rect_of(*viewport);
  engine::SceneObject* listObj = engine::create_object("List", &root);
  auto* list = listObj->add_component<ScrollContent_ListScreenRow>();
  list->scrollRect = view;
  list->itemTemplate = "UI/Test/ListScreenRow";
  screen->m_ScrollContent = list;
}

class ListScreenTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    engine::TemplateRegistry::add("UI/Test/ListScreenRow", BuildListScreenRow);
    engine::TemplateRegistry::add("UI/Popup/ListScreen", BuildListScreen);
    GuiManager::RegisterWindow<ListScreen>();
    screen = gui->Show<ListScreen>(Layer::Front, true);
    ASSERT_NE(screen, nullptr);
    world().tick();
  }
  void TearDown() override {
    engine::TemplateRegistry::remove("UI/Test/ListScreenRow");
    engine::TemplateRegistry::remove("UI/Popup/ListScreen");
    UiWorld::TearDown();
  }
  std::vector<int32_t> Filled() { return std::exchange(screen->filled, {}); }
  // The texts of the rows the player sees, top first.
  std::vector<std::string> Seen() {
    std::vector<std::pair<float, std::string>> rows;
    const engine::ui::Rect view = driver::world_rect(driver::find("Front/ListScreen/Scroll"));
    for (const auto& row : screen->m_ScrollContent->GetInstnaceList()) {
      if (!driver::visible(&row->object())) continue;
      const engine::ui::Rect r = driver::world_rect(&row->object());
      if (r.y >= view.y + view.height || r.y + r.height <= view.y) continue;  // outside the view
      rows.emplace_back(-r.y, driver::text_of(&row->object()));
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
  static std::vector<std::string> Entries(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("Entry " + std::to_string(i));
    return out;
  }
  engine::SceneObject* Scroll() { return driver::find("Front/ListScreen/Scroll"); }

  using Layer = GuiManager::ELayerType;
  ListScreen* screen = nullptr;
};

TEST_F(ListScreenTest, ScrollingShowsTheEntriesInViewAndFillsOnlyTheRowsThatEnter) {
  // trunc(900 / 100) + 2 = 11 rows for 40 entries; the first holds the line before the view.
  EXPECT_EQ(screen->m_ScrollContent->GetInstnaceList().size(), 11u);
  EXPECT_EQ(Filled(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Seen(), Entries(0, 7));

  struct Step {
    const char* what;
    float down;
    std::vector<int32_t> filled;
    std::vector<std::string> seen;
  };
  const Step steps[] = {
      {"two and a half rows down", 250, {10, 11}, Entries(2, 10)},
      {"half a row more: one row enters", 50, {12}, Entries(3, 10)},
      {"a little more: the window is the same", 30, {}, Entries(3, 11)},
      {"one row back up", -100, {1}, Entries(2, 10)},
      {"to the end: every row bound again",
       5000,
       {31, 32, 33, 34, 35, 36, 37, 38, 39},
       Entries(32, 39)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(driver::scroll_by(Scroll(), {0, s.down}));
    EXPECT_EQ(Filled(), s.filled);
    EXPECT_EQ(Seen(), s.seen);
  }
}

TEST_F(ListScreenTest, DraggingTheListMovesItWithThePointer) {
  Filled();
  // Five moves of 50 upward: the content follows the pointer 250 up.
  ASSERT_TRUE(driver::drag(Scroll(), {0, 250}, 5));
  EXPECT_EQ(Filled(), (std::vector<int32_t>{10, 11}));
  EXPECT_EQ(Seen(), Entries(2, 10));
  // Dragging down past the start holds it there.
  ASSERT_TRUE(driver::drag(Scroll(), {0, -1000}, 4));
  EXPECT_EQ(Seen(), Entries(0, 7));
  EXPECT_EQ(driver::scroll_view_of(Scroll())->velocity, (engine::ui::Vec2{0, 0}));
}

TEST_F(ListScreenTest, AFlickGlidesOverFramesAndEveryShownRowKeepsItsEntry) {
  Filled();
  ASSERT_TRUE(driver::fling(Scroll(), {0, 4000}));
  std::vector<int32_t> all;
  for (int f = 0; f < 60; ++f) {
    world().tick();
    std::vector<int32_t> now = Filled();
    all.insert(all.end(), now.begin(), now.end());
    for (const auto& row : screen->m_ScrollContent->GetInstnaceList()) {
      const int32_t index = screen->m_ScrollContent->GetInstanceIndex(row.get());
      if (index >= 0) {
        EXPECT_EQ(driver::text_of(&row->object()), "Entry " + std::to_string(index));
      }
    }
  }
  // Slowing from 4000 a second, the glide ends past a few rows; each entered row was filled once.
  ASSERT_FALSE(all.empty());
  for (size_t k = 1; k < all.size(); ++k) EXPECT_EQ(all[k], all[k - 1] + 1);
  EXPECT_EQ(all.front(), 10);

  // Back to the top with the driver's position: every row is bound again from the new window.
  ASSERT_TRUE(driver::scroll_to(Scroll(), {0, 1}));
  EXPECT_EQ(Seen(), Entries(0, 7));
}

}  // namespace
}  // namespace uitest
