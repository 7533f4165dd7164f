/*
 * Checks a list that stacks rows of differing heights from the top of a scroll view and takes them
 * from a pool. The fixture packs a one-template bundle, sets up the list on an inactive view and
 * then switches it on; the fill callback gives each row its index and height and records the call.
 * Setting a count makes the rows, a tick stacks them, and a separate refresh fits the content's
 * height, which limits how far the jumps go. The tests follow that order and read back row tops,
 * content height, pool state and listener counts.
 */
#include "ui/widgets/NewScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/ResourceManager.h"
#include "core/SGPool.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "support/PathsWorld.h"

namespace {

using engine::SceneObject;
using engine::ui::Vec2;

class StackRow : public engine::Component {
 public:
  // Stays −1 until the fill callback writes the index, which is later compared with the row's
  // place in liItems.
  int32_t index = -1;
};

class NewScrollRect_StackRow : public NewScrollRect<StackRow> {};

constexpr AssetBundleType kBundle = AssetBundleType::Prefab_UI_Common;

// A chat-like view 300 high whose rows hang from their top edge; each row's height is the
// fixture's height for its index, set when the list fills it.
class NewScrollRectTest : public testsupport::PathsWorld {
 protected:
  void SetUp() override {
    PathsWorld::SetUp();
    engine::TemplateRegistry::add("StackRowBuilder", [](SceneObject& root) {
      engine::ui::RectTransform& rt = engine::ui::rect_of(root);
      // Anchors and pivot at the top left make anchored_position.y the row's top edge: 0 at the
      // content's top, negative further down.
      rt.anchor_min = rt.anchor_max = rt.pivot = {0, 1};
      rt.size_delta = {300, 10};
      root.add_component<StackRow>();
    });
    engine::ComponentCopiers::add<StackRow>();
    // The file name comes from the same bundle type the list is given below, so the list finds the
    // template packed here.
    const auto path =
        paths().shipped / "AssetBundle" / AssetBundleManager::GetBundleName(kBundle, {"prefab"});
    ASSERT_TRUE(
        engine::pack_bundle(path, {{"ChatRow", "template", "prefab", "StackRowBuilder"}}).ok());

    SceneObject* canvas = world().create_object("Front");
    canvas->add_component<engine::ui::Canvas>();
    engine::ui::rect_of(*canvas).stretch();
    SceneObject* viewObj = world().create_object("Chat", canvas);
    // Kept inactive until the content, bundle, template and offsets are set, so that the list is
    // not enabled half configured.
    viewObj->set_active(false);
    engine::ui::rect_of(*viewObj).size_delta = {300, 300};
    view = viewObj->add_component<engine::ui::ScrollRect>();
    SceneObject* contentObj = world().create_object("Content", viewObj);
    engine::ui::RectTransform& content = engine::ui::rect_of(*contentObj);
    content.anchor_min = content.anchor_max = content.pivot = {0, 1};
    content.size_delta = {300, 0};
    view->content = &content;
    list = viewObj->add_component<NewScrollRect_StackRow>();
    list->m_eBundleType = kBundle;
    list->m_Template = "ChatRow";
    // The top offset counts once; the bottom offset of 5 comes before each row and after the last
    // one.
    list->offsetTop = 10;
    list->offsetBottom = 5;
    list->OnUpdateItemEvent.add([this](int32_t index, StackRow* row) {
      row->index = index;
      // Replaces the template's height of 10, so the stacking works with the fixture's heights.
      engine::ui::rect_of(row->object()).size_delta.y = HeightOf(index);
      made.push_back(index);
    });
    viewObj->set_active(true);
  }
  void TearDown() override {
    // The builder and the copier are registered outside the fixture, so they are removed here and
    // do not reach later tests.
    engine::TemplateRegistry::remove("StackRowBuilder");
    engine::ComponentCopiers::remove(typeid(StackRow));
    PathsWorld::TearDown();
  }
  float HeightOf(int32_t index) const {
    return index < static_cast<int32_t>(heights.size()) ? heights[static_cast<size_t>(index)]
                                                        : 50.0f;
  }
  std::vector<float> RowTops() const {
    std::vector<float> out;
    for (const auto& r : list->liItemsRect) out.push_back(r->anchored_position.y);
    return out;
  }
  float ContentHeight() const { return view->content->rect().height; }
  // Pools are kept by template name; null means that no row has been asked for yet.
  SG::Pool* Pool() {
    auto& pools = ResourceManager::Instance()->poolDict;
    auto it = pools.find("ChatRow");
    return it == pools.end() ? nullptr : it->second.get();
  }
  // Empties the record as it returns it, so a step sees just its own fills.
  std::vector<int32_t> Take() { return std::exchange(made, {}); }

  engine::ui::ScrollRect* view = nullptr;
  NewScrollRect_StackRow* list = nullptr;
  std::vector<float> heights{40, 60};
  std::vector<int32_t> made;
};

TEST_F(NewScrollRectTest, RowsStackFromTheTopByTheirHeightsAfterEveryFrame) {
  list->ItemCount(2);
  world().tick();
  // Row 0 starts at −(10 + 5) = −15 and row 1 at −(15 + 40 + 5) = −60. Refreshed, the content is
  // 10 + 45 + 65 + 5 = 125.
  EXPECT_EQ(RowTops(), (std::vector<float>{-15, -60}));
  EXPECT_EQ(ContentHeight(), 10);  // the content follows only a refresh of its size
  list->RefreshContentSize();
  EXPECT_EQ(ContentHeight(), 125);

  // A row that grows after it was filled pushes the next one down in the next frame.
  engine::ui::rect_of(list->GetInstance(0)->object()).size_delta.y = 100;
  world().tick();
  // Row 1 moves to −(15 + 100 + 5) = −120, while the content keeps its height until it is asked to
  // change.
  EXPECT_EQ(RowTops(), (std::vector<float>{-15, -120}));
  EXPECT_EQ(ContentHeight(), 125);
  list->AddContentSize(20);
  // Adds to the present height, 125 + 20 + 5, without measuring the grown row again.
  EXPECT_EQ(ContentHeight(), 150);
  list->ClearContentSize();
  EXPECT_EQ(ContentHeight(), 10);
}

// ItemCount hands the rows back and fills from index 0 again. AddItemCount takes the wanted total,
// not the number to add: 7 with five rows present makes 5 and 6, and 2 with seven present removes
// nothing.
TEST_F(NewScrollRectTest, CountsRebuildEveryRowFromThePoolAndAppendingMakesOnlyTheNewOnes) {
  struct Step {
    const char* what;
    bool append;
    int32_t count;
    std::vector<int32_t> made;
    size_t rows;
  };
  const Step steps[] = {
      {"three rows", false, 3, {0, 1, 2}, 3},
      {"five: all five made again", false, 5, {0, 1, 2, 3, 4}, 5},
      {"appending to seven: rows 5 and 6", true, 7, {5, 6}, 7},
      {"appending to two: nothing", true, 2, {}, 7},
      {"none: every row back in the pool", false, 0, {}, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.append)
      list->AddItemCount(s.count);
    else
      list->ItemCount(s.count);
    EXPECT_EQ(Take(), s.made);
    EXPECT_EQ(list->liItems.size(), s.rows);
    EXPECT_EQ(list->liItemsRect.size(), s.rows);
    for (size_t k = 0; k < list->liItems.size(); ++k) {
      EXPECT_EQ(list->liItems[k]->index, static_cast<int32_t>(k));
      EXPECT_EQ(list->liItems[k]->object().parent(), &view->content->object());
    }
  }
  ASSERT_NE(Pool(), nullptr);
  // The first call was ItemCount, which sets up a doubling pool; appending afterwards does not
  // change that.
  EXPECT_EQ(Pool()->inflationType, SG::PoolInflationType::DOUBLE);
  EXPECT_EQ(Pool()->objectsInUse, 0);
  EXPECT_EQ(ContentHeight(), 10);
  EXPECT_EQ(list->GetInstance(0), nullptr);
}

// Appending first skips the pool setup that ItemCount does, so bIsInitPool stays false and the
// pool has the other growth type.
TEST_F(NewScrollRectTest, ARowAppendedBeforeAnyCountMakesThePoolGrowingByOne) {
  list->AddItemCount(1);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0}));
  ASSERT_NE(Pool(), nullptr);
  EXPECT_EQ(Pool()->inflationType, SG::PoolInflationType::INCREMENT);
  EXPECT_FALSE(list->bIsInitPool);
}

TEST_F(NewScrollRectTest, JumpsStopWithinTheContentAndTheRangeTestSeesOneRowBelowTheView) {
  // Four rows of 100 (content 10 + 4 × 105 + 5 = 435) in a view of 300: row k's top at
  // −(15 + 105·k).
  heights = {100, 100, 100, 100};
  list->ItemCount(4);
  world().tick();
  // The jumps measure against the content's height, so it has to be refreshed after the rows are
  // filled and stacked.
  list->RefreshContentSize();
  ASSERT_EQ(ContentHeight(), 435);
  view->velocity = {0, 500};
  list->SelectItemScroll(1);
  EXPECT_EQ(view->velocity, (Vec2{0, 0}));
  EXPECT_EQ(view->content->anchored_position.y, 120);  // row 1's top
  // Row 3's top lies 330 down, past the furthest scroll of 135, so the jump stops at the end.
  list->SelectItemScroll(3);
  EXPECT_EQ(view->content->anchored_position.y, 135);  // 435 − 300: the end
  struct Case {
    // Distance scrolled down. At 250 row 1, spanning 120 to 220, is above the view, while row 2,
    // from 225 to 325, still reaches into it.
    float scrolled;
    std::vector<bool> inRange;  // rows 0 to 3, and 4 (none)
  };
  const Case cases[] = {
      {0, {true, true, true, true, false}},     // row 3's top (−325) is one row below the view
      {135, {false, true, true, true, false}},  // the view's top is below row 0's bottom
      {250, {false, false, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scrolled);
    view->content->anchored_position.y = c.scrolled;
    for (int32_t k = 0; k < 5; ++k)
      EXPECT_EQ(list->UseRangeInItem(k), c.inRange[static_cast<size_t>(k)]) << k;
  }

  // A content shorter than the view goes to its top.
  list->ItemCount(1);
  world().tick();
  list->RefreshContentSize();
  // The content is now 10 + 105 + 5 = 120 high. Moving it to 40 first makes the return to 0
  // visible.
  view->content->anchored_position.y = 40;
  list->FirstItemScroll();
  EXPECT_EQ(view->content->anchored_position.y, 0);
}

TEST_F(NewScrollRectTest, HidingRemovesOnlyTheListsOwnListenerOfTheScrollView) {
  int others = 0;
  view->on_value_changed.add([&others](Vec2) { ++others; });
  EXPECT_EQ(view->on_value_changed.count(), 2);  // the list's and the other one
  list->object().set_active(false);
  EXPECT_EQ(view->on_value_changed.count(), 1);
  list->object().set_active(true);
  EXPECT_EQ(view->on_value_changed.count(), 2);
  // Disabling the component alone drops the listener just as deactivating its object does.
  list->set_enabled(false);
  EXPECT_EQ(view->on_value_changed.count(), 1);
  view->set_vertical_normalized_position(0.5f);
  // The other listener still hears the scroll after the list has left.
  EXPECT_EQ(others, 1);
}

}  // namespace
