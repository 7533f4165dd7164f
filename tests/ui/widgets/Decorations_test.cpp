// The small decorations screens place on their templates: the scroll hint arrows and their
// pulse, the season countdown redrawn every frame, the stat-change mark's rows and fade, the
// vertical gradient, the diamond grid's segments and the skeletal UI character's animations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/base/log.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/mesh.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"
#include "ui/UiWorld.h"
#include "ui/widgets/GradientEffect.h"
#include "ui/widgets/ScrollContentArrow.h"
#include "ui/widgets/SeasonTimeText.h"
#include "ui/widgets/StatusChangeUI.h"
#include "ui/widgets/UIGridLineRenderer.h"
#include "ui/widgets/UISkeletonCharacter.h"

namespace uitest {
namespace {

using engine::SceneObject;
using engine::ui::Vec2;

// Shared by the decoration tests, which build their objects under the front canvas and move time
// on by hand.
class DecorationsTest : public UiWorld {
 protected:
  SceneObject& Front() { return GuiManager::Instance()->FrontCanvas()->object(); }
  // One tick counts as 1/60 s in the expectations below, so 120 frames are two seconds.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().tick();
  }
};

// A vertical view 300 high over content `height` high, with its two arrows.
struct ArrowList {
  ScrollContentArrow* arrows = nullptr;
  engine::ui::ScrollRect* view = nullptr;
  SceneObject* top = nullptr;
  SceneObject* bottom = nullptr;
};
// Builds the list inactive and switches it on last, so the arrow component becomes active with its
// view, content and both arrows already set. The returned pointers are valid until the list object
// is destroyed.
ArrowList MakeArrowList(SceneObject& parent, float height) {
  ArrowList l;
  SceneObject* o = PopupTemplates::Child(parent, "List", {0, 0}, {300, 300});
  o->set_active(false);
  l.view = o->add_component<engine::ui::ScrollRect>();
  SceneObject* content = PopupTemplates::Child(*o, "Content", {0, 0}, {300, height});
  engine::ui::RectTransform& rt = engine::ui::rect_of(*content);
  // Anchored and pivoted at its top edge, the content extends downwards from the top of the view,
  // whatever its height.
  rt.anchor_min = rt.anchor_max = rt.pivot = {0.5f, 1.0f};
  l.view->content = &rt;
  // The arrows are children of the list and not of the content, so scrolling does not carry them
  // away.
  l.top = PopupTemplates::Child(*o, "Top", {0, 150}, {20, 20});
  l.bottom = PopupTemplates::Child(*o, "Bottom", {0, -150}, {20, 20});
  l.arrows = o->add_component<ScrollContentArrow>();
  l.arrows->m_scrollRect = l.view;
  l.arrows->m_scrollContent = &rt;
  l.arrows->m_scrollTopArrow = l.top;
  l.arrows->m_scrollBottomArrow = l.bottom;
  o->set_active(true);
  return l;
}

TEST_F(DecorationsTest, TheArrowsShowTheEndsTheListIsNotAt) {
  // Position 1 is the top of the list and 0 the bottom. The ends have some tolerance: content of
  // 900 in a view of 300 leaves 600 to scroll, so 0.96 is 24 units from the top and still counts
  // as being there.
  struct Case {
    float height, position;
    bool top, bottom;
  } cases[] = {
      {300, 1.0f, false, false},  // fits exactly: neither
      {200, 0.5f, false, false},  // shorter than the view
      {900, 1.0f, false, true},   // at the top: only the bottom arrow
      {900, 0.0f, true, false},   // at the bottom: only the top arrow
      {900, 0.5f, true, true},   {900, 0.96f, false, true}, {900, 0.04f, true, false},
  };
  for (const Case& c : cases) {
    ArrowList l = MakeArrowList(Front(), c.height);
    l.view->set_vertical_normalized_position(c.position);  // notifies, which evaluates
    EXPECT_EQ(l.top->active_self(), c.top) << c.height << " at " << c.position;
    EXPECT_EQ(l.bottom->active_self(), c.bottom) << c.height << " at " << c.position;
    // The old list is destroyed and a frame passes before the next case builds another one with
    // the same name under the same parent.
    engine::destroy(&l.view->object());
    Frames(1);
  }
}

TEST_F(DecorationsTest, TheArrowsBreatheBetweenNinetyAndAHundredPercent) {
  ArrowList l = MakeArrowList(Front(), 900);
  float lowest = 1.0f, highest = 0.0f;
  int turns = 0;
  // The pulse starts at full size and shrinks first. Starting with a downward direction keeps that
  // first move from being counted as a turn.
  float last = 1.0f, direction = -1.0f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const float s = l.top->transform().local_scale().x;
    EXPECT_EQ(l.bottom->transform().local_scale().x, s);
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
    const float d = s > last ? 1.0f : -1.0f;
    if (d != direction) ++turns;
    direction = d;
    last = s;
  }
  // 0.25 a second over a range of 0.1: a turn every 0.4 s, five in two seconds.
  EXPECT_NEAR(lowest, 0.9f, 0.005f);
  EXPECT_NEAR(highest, 1.0f, 0.005f);
  // Turns fall at 0.4, 0.8, 1.2, 1.6 and 2.0 s. The fifth lies on the edge of the measured time,
  // hence the tolerance of one.
  EXPECT_NEAR(turns, 5, 1);
  // Hidden, the view's moves no longer reach the arrows.
  l.view->object().set_active(false);
  // The arrow is switched on by hand. Position 1 would hide it if the component were still
  // listening, as the case {900, 1.0} above shows, so an arrow that stays on proves the move was
  // not heard.
  l.top->set_active(true);
  l.view->set_vertical_normalized_position(1.0f);
  EXPECT_TRUE(l.top->active_self());
}

TEST_F(DecorationsTest, TheSeasonTextIsRedrawnEveryFrameAsAReadyText) {
  SceneObject* o = PopupTemplates::Child(Front(), "Season", {0, 0}, {300, 50});
  LocalizeString* label = PopupTemplates::Label(*o, "Text", {0, 0}, {300, 50});
  auto* season = o->add_component<SeasonTimeText>();
  season->m_localizeText = label;
  const engine::DateTime start = *engine::DateTime::from_fields(2020, 1, 6);
  // This overload takes the season number before the number of days, while
  // GetLeftStringByCustomDay takes the days first and the season last.
  season->InitializeText(3, 14, start, "ui_season_left", "ui_season_left_sec");
  EXPECT_EQ(season->nSeason, 3);
  EXPECT_EQ(label->GetText(), TimeManager::Instance()->GetLeftStringByCustomDay(
                                  "ui_season_left", "ui_season_left_sec", start, 14, 3));
  // An empty key shows that the finished text was set directly and not as a key to be looked up.
  EXPECT_TRUE(label->Key().empty());
  label->SetCustomText("stale");
  Frames(1);
  EXPECT_NE(label->GetText(), "stale");
  // Without a season number the field falls back to -1, so the 3 from the first call must not
  // survive.
  season->InitializeText(7, start, "ui_season_left", "ui_season_left_sec");
  EXPECT_EQ(season->nSeason, -1);
  EXPECT_EQ(label->GetText(), TimeManager::Instance()->GetLeftStringByCustomDay(
                                  "ui_season_left", "ui_season_left_sec", start, 7));
  // Ends the redraw each frame. A text set by hand now stays, where "stale" above was overwritten
  // after one frame.
  season->StopSequences();
  label->SetCustomText("stopped");
  Frames(2);
  EXPECT_EQ(label->GetText(), "stopped");
}

TEST_F(DecorationsTest, TheStatMarkShowsGainsAndLossesAndFadesOutRising) {
  SceneObject* o = PopupTemplates::Child(Front(), "StatMark", {0, 0}, {300, 200});
  auto* mark = o->add_component<StatusChangeUI>();
  SceneObject* group = PopupTemplates::Child(*o, "Group", {0, 0}, {300, 200});
  mark->m_GroupParent = group;
  mark->m_CanvasGroup = group->add_component<engine::ui::CanvasGroup>();
  // Points at the mark's own reference fields, so that one loop can build and assign all three
  // rows. The order of the rows must match the names above them.
  struct Row {
    engine::Ref<SceneObject>* parent;
    engine::Ref<LocalizeString>* title;
    engine::Ref<LocalizeString>* amount;
  };
  const char* names[] = {"ATK", "DEF", "HP"};
  Row rows[] = {{&mark->m_ATKParent, &mark->m_ATKTitle, &mark->m_ATKAmount},
                {&mark->m_DEFParent, &mark->m_DEFTitle, &mark->m_DEFAmount},
                {&mark->m_HPParent, &mark->m_HPTitle, &mark->m_HPAmount}};
  for (int i = 0; i < 3; ++i) {
    SceneObject* r = PopupTemplates::Child(*group, names[i], {0, 50.0f * i}, {300, 50});
    *rows[i].parent = r;
    *rows[i].title = PopupTemplates::Label(*r, "Title", {-100, 0}, {100, 50});
    *rows[i].amount = PopupTemplates::Label(*r, "Amount", {100, 0}, {100, 50});
  }
  // HP is not set, and its row is the one expected to stay hidden.
  Battle::CharacterStat change;
  change.ATK = 120;
  change.DEF = -35;
  mark->InitializeUI(change);

  const engine::Color green = *engine::parse_html_color("#70FF00FF");
  const engine::Color red{1, 0, 0, 1};
  EXPECT_TRUE(mark->m_ATKParent->active_self());
  // The sign is written apart from the magnitude, so -35 becomes "- 35". The string is passed to
  // the label as its key, which is why Key() is read here.
  EXPECT_EQ(mark->m_ATKAmount->Key(), "+ 120");
  EXPECT_EQ(mark->m_ATKAmount->localizeTarget->color(), green);
  EXPECT_EQ(mark->m_ATKTitle->localizeTarget->color(), green);
  EXPECT_TRUE(mark->m_DEFParent->active_self());
  EXPECT_EQ(mark->m_DEFAmount->Key(), "- 35");
  EXPECT_EQ(mark->m_DEFAmount->localizeTarget->color(), red);
  EXPECT_EQ(mark->m_DEFTitle->localizeTarget->color(), red);
  EXPECT_FALSE(mark->m_HPParent->active_self());
  // InitializeUI moves the group to its starting height of 20; it was created at 0.
  EXPECT_EQ(group->transform().local_position().y, 20.0f);
  EXPECT_EQ(mark->m_CanvasGroup->alpha, 1.0f);

  // Still for 0.3 s, then 2.5 up a frame while fading; gone about 0.6 s after it appeared.
  int frames = 0;
  float lastY = 20.0f;
  // The limit of 120 frames ends the loop even if the animation never reports that it is done.
  while (mark->Animating() && frames < 120) {
    Frames(1);
    ++frames;
    const float y = group->transform().local_position().y;
    // The pause of 0.3 s is 18 frames. Frames up to 17 must stand still and frames from 20 on must
    // rise; 18 and 19 are left open because the change may fall on either.
    if (frames > 19) {
      EXPECT_FLOAT_EQ(y - lastY, 2.5f) << "frame " << frames;
    }
    if (frames < 18) {
      EXPECT_EQ(y, 20.0f) << "frame " << frames;
    }
    lastY = y;
  }
  // 0.6 s is 36 frames, and the tolerance allows about three frames either way.
  EXPECT_NEAR(frames / 60.0f, 0.6f, 0.05f);
  EXPECT_LT(mark->m_CanvasGroup->alpha, 0.0f + 0.06f);
}

TEST_F(DecorationsTest, TheGradientBlendsFromBottomToTopByHeight) {
  SceneObject* o = PopupTemplates::Child(Front(), "Bar", {0, 0}, {100, 200});
  auto* image = o->add_component<engine::ui::Image>();
  auto* gradient = o->add_component<GradientEffect>();
  gradient->topColor = {255, 0, 100, 255};
  gradient->bottomColor = {0, 200, 100, 0};
  // Building the image's mesh also runs the gradient on the same object, so the vertices arrive
  // already coloured.
  std::vector<engine::ui::UIVertex> mesh = engine::ui::build_mesh(*image);
  ASSERT_EQ(mesh.size(), 4u);
  for (const engine::ui::UIVertex& v : mesh) {
    const bool top = v.position.y > 0;
    EXPECT_EQ(v.color, top ? gradient->topColor : gradient->bottomColor) << v.position.y;
  }
  // A stream of its own: a vertex halfway takes the half blend, truncated.
  std::vector<engine::ui::UIVertex> line = {{{0, -10}, {}}, {{0, 0}, {}}, {{0, 30}, {}}};
  gradient->modify_mesh(line);
  // Heights run from -10 to 30, so y = 0 lies a quarter of the way up. Red is 255 × 0.25 = 63.75,
  // cut to 63; green is 200 × 0.75 = 150; blue is 100 at both ends; alpha goes like red.
  EXPECT_EQ(line[1].color, (engine::ui::Color32{63, 150, 100, 63}));
  // Switched off, the graphic keeps its own colour.
  gradient->set_enabled(false);
  for (const engine::ui::UIVertex& v : engine::ui::build_mesh(*image))
    EXPECT_EQ(v.color, engine::ui::to_color32(image->color));
}

TEST_F(DecorationsTest, TheGridIsTwoFamiliesOfSeparateSegments) {
  SceneObject* o = PopupTemplates::Child(Front(), "Grid", {0, 0}, {100, 100});
  auto* grid = o->add_component<UIGridLineRenderer>();
  grid->m_grid = o->add_component<engine::ui::LineRenderer>();
  grid->lineCount = 2;
  grid->baseSize = {10, 5};
  grid->dist = 2;
  grid->UpdateLine();
  // In this mode the points are read in pairs, so the end of one segment is not joined to the
  // start of the next.
  EXPECT_TRUE(grid->m_grid->line_list);
  // Two families of two lines with two points each. The whole update must cost a single redraw.
  EXPECT_EQ(grid->m_grid->points.size(), 8u);
  EXPECT_EQ(grid->m_grid->redraw_count(), 1);
  using Seg = std::pair<Vec2, Vec2>;
  // The first family runs down to the left by twice baseSize, and its second line starts one
  // baseSize step down to the right, at (10, -5). The second family mirrors this in x.
  const std::vector<Seg> expected = {
      {{0, 0}, {-20, -10}}, {{10, -5}, {-10, -15}}, {{0, 0}, {20, -10}}, {{-10, -5}, {10, -15}}};
  EXPECT_EQ(grid->m_grid->segments(), expected);
  // Each of the four segments becomes a quad of four vertices.
  EXPECT_EQ(engine::ui::build_mesh(*grid->m_grid).size(), 16u);
  grid->lineCount = 0;
  grid->UpdateLine();
  EXPECT_TRUE(grid->m_grid->segments().empty());
}

// Has a second skin beside the default, so that a skin taken from the unit's row can be told
// apart, and no animation called "fly", which the fallback test relies on.
std::shared_ptr<engine::anim::SkeletonData> Walker() {
  auto parsed = engine::anim::parse_skeleton(R"({"name": "walker",
      "bones": [{"name": "root"}],
      "skins": [{"name": "default"}, {"name": "green"}],
      "animations": [{"name": "idle_unarmed", "duration": 1}, {"name": "idle", "duration": 1},
                     {"name": "walk", "duration": 1}, {"name": "jump", "duration": 0.5}]})");
  // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

// Adds two hero units to the tables: 300 names a skeleton and a skin, 301 names neither. The
// figure starts hidden, so its visibility afterwards is the work of InitCharacter.
class SkeletonCharacterTest : public DecorationsTest {
 protected:
  void SetUp() override {
    DecorationsTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->ID = 300;
    row->Enable = true;
    row->UnitType = "HERO";
    row->SkeletonDataName = "walker";
    row->SkeletonSkinName = "green";
    auto bare = registrytest::AddRow(group->UnitBaseTable);
    bare->ID = 301;
    bare->Enable = true;
    bare->UnitType = "HERO";
    ASSERT_TRUE(TableManager::Init(group).ok());
    asset = std::make_unique<engine::anim::SkeletonDataAsset>("walker", Walker());
    GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    // The table entry is given a raw pointer; the fixture's unique_ptr owns the asset.
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(
        "walker", SkeletonDataAsset(asset.get()));
    SceneObject* o = PopupTemplates::Child(Front(), "Walker", {0, 0}, {200, 200});
    character = o->add_component<UISkeletonCharacter>();
    SceneObject* body = PopupTemplates::Child(*o, "Body", {0, 0}, {200, 200});
    body->set_active(false);
    graphic = body->add_component<engine::anim::UiSkeleton>();
    // Animation time moves only through advance(), so each test decides exactly when an animation
    // ends.
    graphic->set_auto_advance(false);
    character->m_baseCharacterSkel = graphic;
    character->m_idleAnimName = "idle";
  }
  // The world goes first, because its objects may still point at the asset until they are gone.
  void TearDown() override {
    UiWorld::TearDown();
    asset.reset();
  }
  // An empty string stands for no current animation.
  std::string Playing() const {
    const engine::anim::AnimationData* a = graphic->current();
    return a ? a->name : "";
  }

  std::unique_ptr<engine::anim::SkeletonDataAsset> asset;
  UISkeletonCharacter* character = nullptr;
  engine::anim::UiSkeleton* graphic = nullptr;
};

TEST_F(SkeletonCharacterTest, InitBindsTheUnitsSkeletonAndIdles) {
  // Set to an odd value beforehand, so that the 1.0 expected below proves a reset.
  graphic->time_scale = 3.0f;
  character->InitCharacter(300);
  EXPECT_TRUE(graphic->object().active_self());
  EXPECT_EQ(graphic->data_name(), "walker");
  EXPECT_EQ(graphic->initial_skin, "green");
  // The starting animation and the one playing differ: after binding, the character plays its own
  // m_idleAnimName, which is "idle".
  EXPECT_EQ(graphic->starting_animation, "idle_unarmed");
  EXPECT_EQ(Playing(), "idle");
  EXPECT_EQ(character->m_curAnim, "idle");
  EXPECT_EQ(graphic->time_scale, 1.0f);
}

TEST_F(SkeletonCharacterTest, AUnitWithoutSkeletonDataHidesItsFigureAndPlaysNothingQuietly) {
  // The recent log is shared, so messages from earlier work must not be there when it is searched
  // at the end.
  engine::log::clear_recent();
  character->InitCharacter(301);
  EXPECT_FALSE(graphic->object().active_self());
  character->SetAnimation("jump", false, 1.0f, nullptr);
  character->PlayingIdle();
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(engine::log::recent_contains("no data to play"));
}

TEST_F(SkeletonCharacterTest, AnimationsPlayOnceAndReturnToIdle) {
  character->InitCharacter(300);
  int completed = 0;
  character->SetAnimation("jump", false, 2.0f, [&] { ++completed; });
  EXPECT_EQ(Playing(), "jump");
  EXPECT_EQ(graphic->time_scale, 2.0f);
  // The same animation again: only the scale and the callback change, no restart.
  graphic->advance(0.1f);
  // A short step leaves the jump of 0.5 s unfinished and its time above zero, so a restart would
  // show as a changed time.
  const float t = graphic->animation_time();
  int second = 0;
  character->SetAnimation("jump", false, 1.0f, [&] { ++second; });
  EXPECT_EQ(graphic->time_scale, 1.0f);
  EXPECT_EQ(graphic->animation_time(), t);
  // Runs past the end of the jump. Only the callback set last fires; the first was replaced and
  // stays at 0.
  graphic->advance(1.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Playing(), "idle");
  graphic->advance(2.0f);
  EXPECT_EQ(second, 1);  // called once and cleared

  // A name the skeleton lacks idles instead.
  character->SetAnimation("walk", true, 1.0f, nullptr);
  // Walk was set just before, so a return to idle is a visible change and not merely what was
  // already playing.
  character->SetAnimation("fly", true, 1.0f, nullptr);
  EXPECT_EQ(Playing(), "idle");
  // With an empty idle name nothing new plays.
  character->m_idleAnimName = " ";
  character->SetAnimation("walk", true, 1.0f, nullptr);
  character->SetAnimation("fly", true, 1.0f, nullptr);
  EXPECT_EQ(Playing(), "walk");

  int clicks = 0;
  // A click with no callback set must pass without effect, so only the second click is counted.
  character->OnClick();
  character->OnClickCallBack = [&] { ++clicks; };
  character->OnClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
