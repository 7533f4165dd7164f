/*
 * Builds a scroll list over a live UI hierarchy and checks which data index each reused row shows,
 * where it stands and when it is bound again. Make assembles canvas, scroll view, viewport,
 * content and list, then sets the item count. The list's update callback writes the index into the
 * row and appends it to bound, so a test can compare callbacks (Take), the list's own table
 * (Table) and the visible rows (ShownRows). Bindings pile up in bound until Take empties it, so a
 * test must drain it before the action it wants to observe.
 */
#include "ui/widgets/ScrollContent.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "support/SingletonWorld.h"

namespace {

using engine::SceneObject;
using engine::ui::Vec2;

class ListRow : public engine::Component {
 public:
  // Stays -1 until the update callback first writes an index, so a row that was never bound cannot
  // pass for row 0.
  int32_t shown = -1;
};
// Gives the "NoRow" template a component that is not a ListRow.
class OtherRow : public engine::Component {};

class ScrollContent_ListRow : public ScrollContent<ListRow> {};

using ScrollType = ScrollContent<>::ScrollType;
using Align = ScrollContent<>::AlignType;

// Row templates: pivot in the middle, of the fixture's size; "NoRow" lacks the row component.
Vec2 g_rowSize{100, 100};

// A registered builder receives only the root, so the row size reaches it through g_rowSize. Make
// therefore writes that variable before the list is set up.
void BuildRow(SceneObject& root) {
  engine::ui::rect_of(root).size_delta = g_rowSize;
  root.add_component<ListRow>();
}

// The defaults give a view five and a half rows high, so the last visible row is cut and
// truncation shows in the expected numbers. Each case overrides just the fields it is about.
struct Layout {
  ScrollType type = ScrollType::Vertical;
  int32_t lines = 1;
  Vec2 row{100, 100};
  Vec2 view{300, 550};
  Align align = Align::Left;
  Align itemAlign = Align::Left;
  float scale = 1.0f;
  ScrollContent<>::ItemMargin margin{};
  const char* rowTemplate = "UI/Test/ListRow";
};

// A scroll view of the layout's size on a canvas, its content hung from the viewport's top left
// corner, and the list beside it with its fields set before it wakes.
class ScrollContentTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::TemplateRegistry::add("UI/Test/ListRow", BuildRow);
    // The size is a valid 100 × 100, so the missing ListRow is the one reason for this template to
    // be refused.
    engine::TemplateRegistry::add("UI/Test/NoRow", [](SceneObject& root) {
      engine::ui::rect_of(root).size_delta = {100, 100};
      root.add_component<OtherRow>();
    });
    engine::TemplateRegistry::add("UI/Test/OtherRow", BuildRow);
  }
  // The registry is reached through static calls, not through the fixture, so each name added in
  // SetUp is taken out again here. A new template name has to go into both places.
  void TearDown() override {
    for (const char* name : {"UI/Test/ListRow", "UI/Test/NoRow", "UI/Test/OtherRow"}) {
      engine::TemplateRegistry::remove(name);
    }
    SingletonWorld::TearDown();
  }

  // May be called several times in one test: each call builds a further hierarchy in the same
  // world and points view and list at the newest one, so the helpers then read that one alone.
  ScrollContent_ListRow* Make(const Layout& l, int32_t count = 0) {
    g_rowSize = l.row;
    SceneObject* canvas = world().create_object("Front");
    canvas->add_component<engine::ui::Canvas>();
    engine::ui::rect_of(*canvas).stretch();
    SceneObject* scrollObj = world().create_object("Scroll", canvas);
    engine::ui::rect_of(*scrollObj).size_delta = l.view;
    view = scrollObj->add_component<engine::ui::ScrollRect>();
    view->vertical = l.type == ScrollType::Vertical;
    // Exactly one axis scrolls, the one that matches the list's type.
    view->horizontal = !view->vertical;
    SceneObject* viewport = world().create_object("Viewport", scrollObj);
    engine::ui::rect_of(*viewport).stretch();
    SceneObject* contentObj = world().create_object("Content", viewport);
    engine::ui::RectTransform& content = engine::ui::rect_of(*contentObj);
    // With anchor and pivot in the top left corner, anchored_position starts at zero and its y
    // grows as the list scrolls down. The tests read it directly as the scroll offset, while row
    // places inside the content have negative y.
    content.anchor_min = content.anchor_max = content.pivot = {0, 1};
    content.size_delta = {0, 0};
    view->content = &content;
    view->viewport = &engine::ui::rect_of(*viewport);

    SceneObject* listObj = world().create_object("List", canvas);
    listObj->set_active(false);
    list = listObj->add_component<ScrollContent_ListRow>();
    list->scrollRect = view;
    list->itemTemplate = l.rowTemplate;
    list->scrollType = l.type;
    list->lineCount = l.lines;
    list->alignType = l.align;
    list->itemAlignType = l.itemAlign;
    list->itemScale = l.scale;
    list->itemMargin = l.margin;
    // Captures the fixture, so rows bound by any list made in a test append to the same vector.
    // The value in shown changes nowhere else, which lets a test tell a kept row from a re-bound
    // one.
    list->eventItemUpdate = [this](int32_t index, ListRow* row) {
      row->shown = index;
      bound.push_back(index);
    };
    // Activation comes after all fields are set and before the count, so the first count change
    // meets an awake list.
    listObj->set_active(true);
    list->itemCount(count);
    return list;
  }
  // Returns the indices bound since the last call and leaves the vector empty. Called without
  // using the result, it just discards them.
  std::vector<int32_t> Take() { return std::exchange(bound, {}); }
  engine::ui::RectTransform& Content() { return *view->content; }
  // Scrolls the content down (positive) or up by whole units, as the player's drag does.
  void ScrollDown(float units) {
    // A failed ASSERT leaves this helper only; the calling test runs on and its later checks fail
    // too.
    ASSERT_TRUE(engine::ui::driver::scroll_by(&view->object(), {0, units}));
  }
  // The data index each instance shows, in instance order.
  std::vector<int32_t> Table() const { return list->_itemIndexTable; }
  // Reads what the rows themselves hold, independently of the list's table. Null and inactive
  // instances are skipped, so the result is the table without its -1 entries when both agree.
  std::vector<int32_t> ShownRows() const {
    std::vector<int32_t> out;
    for (const auto& r : list->GetInstnaceList()) {
      if (r && r->object().active_self()) out.push_back(r->shown);
    }
    return out;
  }

  engine::ui::ScrollRect* view = nullptr;
  ScrollContent_ListRow* list = nullptr;
  std::vector<int32_t> bound;
};

TEST_F(ScrollContentTest, TruncatingDivisionCountsEveryNonFiniteQuotientAsTheSmallestInt) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float a, b;
    int32_t q;
  };
  // Truncation goes toward zero: -7 / 2 is -3.5 and gives -3, where rounding down would give -4.
  // The quotient 3e10 is finite but beyond the int32_t range, and a plain cast of such a float is
  // undefined in C++, so it must give INT_MIN as well.
  const Case cases[] = {{7, 2, 3},       {-7, 2, -3},       {650, 100, 6},
                        {0, 100, 0},     {1, 0, INT_MIN},   {-1, 0, INT_MIN},
                        {0, 0, INT_MIN}, {inf, 1, INT_MIN}, {3e10f, 1, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    EXPECT_EQ(ScrollContent<>::TruncDiv(c.a, c.b), c.q);
  }
}

TEST_F(ScrollContentTest, TheGridHoldsTheViewPlusAMarginCappedAtTheLineCount) {
  struct Case {
    const char* what;
    Layout layout;
    int32_t count;
    int32_t rows, columns;
    Vec2 content;
  };
  // The content measures lines times pitch. Seven items in three columns need 3 lines, so 300
  // high; five items in two rows need 3 columns, so 300 wide. With margins, (5 + 5) × 2 makes the
  // width 120 and scale 2 makes it 240; three rows of 280 give 840. Rows that make no instances
  // still size the content, 20 items at 1 × 1 giving 1 × 20.
  const Case cases[] = {
      {"one column: trunc(650 / 100) + 2 rows", {}, 20, 8, 1, {100, 2000}},
      {"three columns cap the columns", {.lines = 3}, 7, 8, 3, {300, 300}},
      {"a horizontal list caps the rows",
       {.type = ScrollType::Horizontal, .lines = 2, .view = {550, 300}},
       5,
       2,
       8,
       {300, 200}},
      // 120 × 140 widened, × 2: a pitch of 240 × 280; trunc(830 / 280) + 2 rows.
      {"margins widen the pitch by s twice",
       {.scale = 2, .margin = {5, 10, 5, 10}},
       3,
       4,
       1,
       {240, 840}},
      {"a line count below 1 counts as 1", {.lines = 0}, 4, 8, 1, {100, 400}},
      {"no items: the content has no height", {}, 0, 8, 1, {100, 0}},
      // An invalid template measures 1 × 1.
      {"a zero-high row makes no instances", {.row = {100, 0}}, 20, 0, 0, {1, 20}},
      {"a zero-wide row makes no instances", {.row = {0, 100}}, 20, 0, 0, {1, 20}},
      {"a row without the component makes none",
       {.rowTemplate = "UI/Test/NoRow"},
       20,
       0,
       0,
       {1, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A count of 0 is reached by way of 1, so that setting 0 is a real change.
    Make(c.layout, c.count == 0 ? 1 : c.count);
    if (c.count == 0) {
      // Drops the binding made for the single item, so the emptiness check below sees only the
      // layout with no items.
      Take();
      list->itemCount(0);  // the same count as before would lay nothing out
    }
    EXPECT_EQ(list->_viewRowItemCount, c.rows);
    EXPECT_EQ(list->_viewColumnItemCount, c.columns);
    EXPECT_EQ(list->GetInstnaceList().size(), static_cast<size_t>(c.rows * c.columns));
    const engine::ui::Rect r = Content().rect();
    EXPECT_EQ((Vec2{r.width, r.height}), c.content);
    if (c.count == 0 || c.rows == 0) {
      EXPECT_TRUE(Take().empty());
    }
    Take();
  }
}

TEST_F(ScrollContentTest, RowsBindFromTheLineBeforeTheViewAndStandAtTheirGridPlaces) {
  struct Case {
    const char* what;
    Layout layout;
    int32_t count;
    std::vector<int32_t> table;
    std::vector<Vec2> places;  // of data indices 0, 1, ... (the row's pivot)
  };
  // A table entry of -1 is an instance with no item, such as the whole line before the view or the
  // gaps in a partial line. With three columns and seven items, index 6 is alone on its line: x is
  // 50 by default and 150 when centred. Filling from the right puts index 0 at x 250. With a pitch
  // of 240 × 280 the first pivot is at half of it, (120, -140), and the next is 280 lower, at
  // -420.
  const Case cases[] = {
      {"one column", {}, 20, {-1, 0, 1, 2, 3, 4, 5, 6}, {{50, -50}, {50, -150}}},
      {"three items a line, the last line partial",
       {.lines = 3},
       7,
       {-1, -1, -1, 0, 1, 2, 3, 4, 5, 6, -1, -1},
       {{50, -50}, {150, -50}, {250, -50}, {50, -150}, {150, -150}, {250, -150}, {50, -250}}},
      {"the partial line centred",
       {.lines = 3, .itemAlign = Align::Center},
       7,
       {-1, -1, -1, 0, 1, 2, 3, 4, 5, 6, -1, -1},
       {{50, -50}, {150, -50}, {250, -50}, {50, -150}, {150, -150}, {250, -150}, {150, -250}}},
      {"lines filled from the right",
       {.lines = 3, .itemAlign = Align::Right},
       4,
       {-1, -1, -1, 0, 1, 2, 3, -1, -1},
       {{250, -50}, {150, -50}, {50, -50}, {250, -150}}},
      {"a horizontal list fills its columns downward",
       {.type = ScrollType::Horizontal, .lines = 2, .view = {550, 300}},
       3,
       {-1, -1, 0, 1, 2, -1},
       {{50, -50}, {50, -150}, {150, -50}}},
      {"scale and margins: the pitch counts s twice",
       {.scale = 2, .margin = {5, 10, 5, 10}},
       2,
       {-1, 0, 1, -1},
       {{120, -140}, {120, -420}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.layout, c.count);
    std::vector<int32_t> table = Table();
    // Only the leading entries are compared, since some grids hold more instances than the case
    // lists. A table that is too short is padded with -2, which no case expects, so it fails.
    table.resize(c.table.size(), -2);
    EXPECT_EQ(table, c.table);
    for (size_t i = 0; i < c.places.size(); ++i) {
      SCOPED_TRACE(i);
      // The computed place and the row's real position are checked separately, then the index is
      // looked up from the row again, so both directions of the lookup must agree.
      EXPECT_EQ((Vec2{list->GetItemPosX(static_cast<int32_t>(i)),
                      list->GetItemPosY(static_cast<int32_t>(i))}),
                c.places[i]);
      ListRow* row = list->GetInstance(static_cast<int32_t>(i));
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(engine::ui::rect_of(row->object()).anchored_position, c.places[i]);
      EXPECT_EQ(list->GetInstanceIndex(row), static_cast<int32_t>(i));
    }
    Take();
  }
}

TEST_F(ScrollContentTest, ScrollingReusesTheRowsThatStayAndCallsBackOnlyForThoseThatEnter) {
  Make({}, 20);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  struct Step {
    const char* what;
    float down;  // units the content moves up
    std::vector<int32_t> callbacks;
    std::vector<int32_t> table;
  };
  // The steps add up, each starting where the last one ended. The first table entry is
  // trunc(offset / 100) - 1: offset 150 gives 0, 250 gives 1 and 251 still gives 1. At the end the
  // offset is 2000 - 550 = 1450, so the table starts at 13 and its eighth entry would be 20, past
  // the count, hence -1.
  const Step steps[] = {
      // Offsets between line edges: the window reads whole lines.
      {"a line and a half down: only row 7 enters", 150, {7}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"one line more: only row 8", 100, {8}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"a unit more: the window is the same", 1, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"one line up: only row 0", -100, {0}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"to the end: nothing stays in view, all re-bound",
       2000,
       {13, 14, 15, 16, 17, 18, 19},
       {13, 14, 15, 16, 17, 18, 19, -1}},
      {"back to the start: all re-bound", -2000, {0, 1, 2, 3, 4, 5, 6}, {-1, 0, 1, 2, 3, 4, 5, 6}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ScrollDown(s.down);
    EXPECT_EQ(Take(), s.callbacks);
    EXPECT_EQ(Table(), s.table);
    // Every shown row still shows what the table says, once.
    std::vector<int32_t> shown = ShownRows(), expected;
    for (int32_t v : s.table) {
      if (v >= 0) expected.push_back(v);
    }
    // Instance order must follow the table, so a reused row has to move within the instance list
    // as well as be bound. A row without a callback passes only if it kept its earlier index.
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(ScrollContentTest, AJumpPutsTheItemsLineAtTheStartAsFarAsTheEndAllows) {
  struct Case {
    int32_t index;
    float offset;
  };
  // 20 rows of 100 in a view of 550: d = trunc(550 / 100) − 1 = 4, first line min(k, 20 − 4 + 1).
  const Case cases[] = {{19, 1700}, {5, 500}, {16, 1600}, {17, 1700},
                        {0, 0},     {-1, 0},  // out of range: the offset stays, every row re-bound
                        {20, 0}};
  Make({}, 20);
  world().tick();  // the start's layout
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Take();
    list->SelectedItemIndex(c.index);
    // Read before any tick, because 1700 lies past the scroll view's own end.
    EXPECT_EQ(Content().anchored_position.y, c.offset);
    if (c.index >= 0 && c.index < 20) {
      EXPECT_NE(list->GetInstance(c.index), nullptr);
    }
    // Every shown row was bound again, in instance order.
    EXPECT_EQ(Take(), ShownRows());
    EXPECT_FALSE(ShownRows().empty());
  }
  // The scroll view holds a jump past the end at its end in its next late update.
  list->SelectedItemIndex(19);
  world().tick();
  // The end is the content height less the view: 20 × 100 - 550 = 1450.
  EXPECT_EQ(Content().anchored_position.y, 1450);
}

TEST_F(ScrollContentTest, CountChangesWhileHiddenAreLaidOutOnceAtTheNextShow) {
  Make({}, 3);
  Take();
  list->object().set_active(false);
  list->itemCount(5);
  list->itemCount(6);
  // Passing a count defers the work while the list is hidden, just as setting itemCount does.
  list->TryListUpdate(6);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(list->_isReserveUpdate);
  list->object().set_active(true);
  // Each index appears once, so the three requests made while hidden led to a single layout with
  // the last count.
  EXPECT_EQ(Take(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(list->_isReserveUpdate);
  list->object().set_active(false);
  list->object().set_active(true);
  EXPECT_TRUE(Take().empty());  // nothing owed: the show does nothing

  // The same count again changes nothing; TryListUpdate with it re-binds every shown row, and
  // without a count at once, shown or not.
  list->itemCount(6);
  EXPECT_TRUE(Take().empty());
  list->TryListUpdate(6);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  list->object().set_active(false);
  list->TryListUpdate();
  EXPECT_EQ(Take(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  list->object().set_active(true);
  // Discards whatever showing the list bound, so that only the single-item updates are seen.
  Take();
  list->TryItemUpdate(4);
  // Index 9 is outside the count of 6 and must not reach the callback.
  list->TryItemUpdate(9);
  EXPECT_EQ(Take(), (std::vector<int32_t>{4}));
}

TEST_F(ScrollContentTest, LeftAlignmentReturnsToTheStartOnEveryLayoutAndTheOthersKeepThePlace) {
  struct Case {
    Align align;
    float y;  // after a count change with the content scrolled down by 300
    float x;  // across the scroll axis: the view is 300 wide, the content 100
  };
  // Across the axis 300 - 100 = 200 units are free: none of it goes before the content for Left,
  // half for Center and all for Right.
  const Case cases[] = {{Align::Left, 0, 0}, {Align::Center, 300, 100}, {Align::Right, 300, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    Make({.align = c.align}, 20);
    ScrollDown(300);
    list->itemCount(25);
    EXPECT_NEAR(Content().anchored_position.y, c.y, 0.01);
    EXPECT_EQ(Content().anchored_position.x, c.x);
    Take();
  }
}

TEST_F(ScrollContentTest, LookupsAnswerOnlyForShownRowsInsideTheCount) {
  Make({}, 20);
  EXPECT_EQ(list->GetInstance(10), nullptr);  // outside the view
  EXPECT_EQ(list->GetInstance(-1), nullptr);
  EXPECT_EQ(list->GetInstance(20), nullptr);
  // This instance exists but its table entry is -1, so having an instance is not enough to get an
  // index.
  ListRow* free = list->GetInstnaceList().front().get();  // the hidden line before the view
  EXPECT_EQ(list->GetInstanceIndex(free), -1);
  EXPECT_EQ(list->GetInstanceObjectIndex(&list->GetInstance(3)->object()), 3);
  EXPECT_EQ(list->GetInstanceObject(3), &list->GetInstance(3)->object());
  // An object that is not one of the rows gives -1.
  EXPECT_EQ(list->GetInstanceObjectIndex(&list->object()), -1);
  list->Reset();
  EXPECT_EQ(list->itemCount(), 0);
  // This instance showed row 0 before. Reset leaves it in the list but sets the count to 0, so its
  // index no longer counts.
  EXPECT_EQ(list->GetInstanceIndex(list->GetInstnaceList()[1].get()), -1);  // N = 0
}

TEST_F(ScrollContentTest, AnAnimatedMoveSlidesTheListObjectToTheItemsDepthLessTheMargin) {
  Make({}, 20);
  // The x of 30 is there to show that the move changes y alone.
  engine::ui::rect_of(list->object()).set_local_position({30, 0});
  // Row 5's pivot stands 550 below the content's top: the list goes to 550 − 20.
  list->ProcessMoveScroll(5, 0.5f, 20);
  auto* tween = list->object().get_component<TweenPosition>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FALSE(tween->m_bLoop);
  EXPECT_TRUE(tween->IsPlaying());
  for (int f = 0; f < 40; ++f) world().tick();
  // Reads the position anew at each call, from the list's own object, which is what the tween
  // moves.
  auto at = [this] { return engine::ui::rect_of(list->object()).local_position(); };
  EXPECT_NEAR(at().x, 30, 1e-3);
  EXPECT_NEAR(at().y, 530, 1e-3);
  // With no duration a single tick is enough to arrive: row 0's pivot is 50 deep and the margin is
  // 0, so y becomes 50.
  list->ProcessMoveScroll(0, 0.0f, 0);  // the same component again
  int tweens = 0;
  for (const auto& c : list->object().components())
    tweens += dynamic_cast<TweenPosition*>(c.get()) ? 1 : 0;
  EXPECT_EQ(tweens, 1);
  world().tick();
  EXPECT_NEAR(at().x, 30, 1e-3);
  EXPECT_NEAR(at().y, 50, 1e-3);
}

TEST_F(ScrollContentTest, ChangingTheTemplateDropsEveryRowUnlessItIsTheSameOne) {
  Make({}, 20);
  // A reference that can be asked whether its row still exists. It is taken before the change and
  // asked after a tick, when the old rows are gone.
  const engine::Ref<ListRow> first = list->GetInstnaceList().front();
  EXPECT_FALSE(list->ChangeItemTemplate("UI/Test/ListRow"));
  EXPECT_EQ(list->itemCount(), 20);
  EXPECT_TRUE(list->ChangeItemTemplate("UI/Test/OtherRow"));
  EXPECT_EQ(list->itemCount(), 0);
  EXPECT_EQ(list->GetInstnaceList().size(), 8u);  // made again from the new template
  world().tick();
  EXPECT_FALSE(first.present());
  // Drops the bindings of the first 20 items, so that the next check sees only rows bound from the
  // new template.
  Take();
  list->itemCount(2);
  EXPECT_EQ(Take(), (std::vector<int32_t>{0, 1}));
}

}  // namespace
