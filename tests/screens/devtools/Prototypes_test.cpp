// The test-scene prototypes: the sliding puzzle's set-up, move rule, solved board and timer text;
// the particle slider; the list test's rows; the trackball's rotations.
#include "screens/devtools/Prototypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"
#include "engine/ui/graphic.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text.h"
#include "screens/devtools/Puzzle.h"
#include "support/SingletonWorld.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using Board = std::vector<int32_t>;

// Each test gets a nine-tile puzzle built from a template registered in code. SetUp makes the
// atlas and an empty container and gives the manager the template name. The tiles themselves come
// from StartPuzzle(container), so a test has to call that before Numbers, Lay or Tile, which index
// the manager's tile list.
class PrototypesTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    std::vector<engine::ui::Sprite> sprites;
    // The sprites are named "1" to "8". The gap carries number 0 and has no sprite here.
    for (int n = 1; n <= 8; ++n) sprites.push_back({std::to_string(n), {0, 0, 10, 10}});
    atlas = std::make_shared<engine::ui::SpriteAtlas>("numbers", sprites);
    // The builder captures the fixture to reach its atlas, so the registration must not outlive
    // the test. TearDown removes it for that reason.
    engine::TemplateRegistry::add("Test/PuzzleTile", [this](engine::SceneObject& root) {
      auto* tile = root.add_component<PuzzleParts>();
      tile->m_Image = root.add_component<engine::ui::Image>();
      tile->m_BaseAtlas = atlas;
    });
    container = world().create_object("Board");
    manager = PuzzleManager::Instance();
    manager->m_TileTemplate = "Test/PuzzleTile";
  }
  void TearDown() override {
    engine::TemplateRegistry::remove("Test/PuzzleTile");
    // The selected and target tiles are static references. They are dropped before the world goes,
    // so that the next test doesn't start with a tile of this one.
    PuzzleParts::s_Selected.reset();
    PuzzleParts::s_Target.reset();
    SingletonWorld::TearDown();
  }
  // Reads the board in list order, left to right and then down, with 0 for the gap. Each tile's
  // index text must be a number, as std::stoi throws on anything else.
  Board Numbers() const {
    Board out;
    for (const auto& tile : manager->m_liPuzzleList) out.push_back(std::stoi(tile->GetIndex()));
    return out;
  }
  // Writes the numbers straight onto the tiles instead of moving them, so a layout adds nothing to
  // the turn count. The board must have no more entries than there are tiles.
  void Lay(const Board& board) {
    for (size_t i = 0; i < board.size(); ++i) manager->m_liPuzzleList[i]->SetNumber(board[i]);
  }
  // Takes a list position, not the number shown: position 5 is column 2, row 1, whatever number
  // lies there.
  PuzzleParts& Tile(size_t i) { return *manager->m_liPuzzleList[i]; }

  std::shared_ptr<engine::ui::SpriteAtlas> atlas;
  engine::SceneObject* container = nullptr;
  PuzzleManager* manager = nullptr;
};

TEST_F(PrototypesTest, ThePuzzleSetUpPutsEachNumberOnExactlyOneTile) {
  std::set<Board> seen;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    // A fixed seed before each start makes the six boards the same on every run, so the check for
    // differing boards can't fail by chance.
    world().random().reseed(seed);
    manager->StartPuzzle(container);
    Board numbers = Numbers();
    ASSERT_EQ(numbers.size(), 9u);
    // The drawn order has to be stored before the sort below. After sorting, all six boards would
    // be equal and the set would hold one entry.
    seen.insert(numbers);
    std::sort(numbers.begin(), numbers.end());
    // Comparing the sorted board with 0 to 8 catches both a missing number and a repeated one.
    EXPECT_EQ(numbers, (Board{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(manager->m_nTurn, 0);
    EXPECT_TRUE(manager->m_bPlaying);
    for (size_t i = 0; i < 9; ++i) {
      // Position 7, for example, must be X = 7 % 3 = 1 and Y = 7 / 3 = 2. The move rule rests on
      // these coordinates.
      EXPECT_EQ(Tile(i).X, static_cast<int32_t>(i % 3));
      EXPECT_EQ(Tile(i).Y, static_cast<int32_t>(i / 3));
    }
  }
  // Six starts on one container still leave nine children, where making new tiles each time would
  // leave 54.
  EXPECT_EQ(container->child_count(), 9);  // the tiles are made once
  EXPECT_GT(seen.size(), 1u);              // drawn from the generator
}

// Checks the move rule by direct TryMove calls first, then plays one real move through the pointer
// handlers, which finishes the board and ends the game.
TEST_F(PrototypesTest, OnlyAnOrthogonalNeighbourOfTheGapMovesAndTheSolvedBoardStopsPlay) {
  manager->StartPuzzle(container);
  // The gap at 4 (the centre): 1, 3, 5 and 7 may move; corners and the gap itself may not.
  Lay({1, 2, 3, 4, 0, 5, 6, 7, 8});
  struct Case {
    size_t from;
    bool moves;
  };
  // The gap is at column 1, row 1. Positions 0, 2, 6 and 8 differ from it in both column and row,
  // so they touch it only diagonally.
  for (Case c : {Case{0, false}, {2, false}, {6, false}, {8, false}}) {
    EXPECT_FALSE(manager->TryMove(Tile(c.from), Tile(4))) << c.from;
  }
  // A refused move must not count as a turn.
  EXPECT_EQ(manager->m_nTurn, 0);
  // Far tiles are refused too: gap at 0, tile 8 two steps away.
  Lay({0, 1, 2, 3, 4, 5, 6, 7, 8});
  // The board just laid is the solved one. Play is switched on by hand so that the refusals below
  // come from the distance and not from a finished game.
  manager->m_bPlaying = true;
  // Position 2 is in the gap's row but two columns away, and position 4 is its diagonal neighbour.
  // Sharing a row is therefore not enough, and neither is being close.
  EXPECT_FALSE(manager->TryMove(Tile(2), Tile(0)));
  EXPECT_FALSE(manager->TryMove(Tile(4), Tile(0)));
  // Through the pointer: press 1, enter the gap; then back again solves the board.
  Lay({1, 0, 2, 3, 4, 5, 6, 7, 8});
  // The press selects the tile holding 1, and entering the gap next to it carries out the move.
  // The numbers change places while the tiles keep their positions: 1, 0 becomes 0, 1.
  Tile(0).OnPointerDown();
  Tile(1).OnPointerEnter();
  EXPECT_EQ(Numbers(), (Board{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(manager->m_nTurn, 1);
  // Solved means the gap comes first and 1 to 8 follow in order. The move that reaches this also
  // clears m_bPlaying, with no further call.
  EXPECT_TRUE(manager->IsComplete());
  EXPECT_FALSE(manager->m_bPlaying);
  // Not playing: a press selects nothing.
  Tile(1).OnPointerDown();
  // A null selection also shows that the finished move left no tile selected behind it.
  EXPECT_EQ(PuzzleParts::s_Selected.get(), nullptr);
  // GetParents gives the tile that holds the gap, which is position 0 on the solved board.
  EXPECT_EQ(manager->GetParents(), &Tile(0));
  // Moving the gap to position 5 by number alone breaks the solved order, and IsComplete must see
  // that from the tiles as they now stand.
  manager->SetParentPuzzle(5);
  EXPECT_EQ(Tile(5).GetIndex(), "0");
  EXPECT_FALSE(manager->IsComplete());
}

// StartGame works as a toggle: the first call starts the timer and the board, the second stops
// them and hides the tiles.
TEST_F(PrototypesTest, TheStartButtonRunsTheTimerAndTheMoveCounter) {
  engine::SceneObject* ui = world().create_object("PuzzleUi");
  auto* system = ui->add_component<PuzzleSystem>();
  // The three labels and the tile container are set before the first tick, so they are in place
  // when the component starts.
  system->m_Timer = world().create_object("Timer", ui)->add_component<engine::ui::Text>();
  system->m_Turn = world().create_object("Turn", ui)->add_component<engine::ui::Text>();
  system->m_ButtonText = world().create_object("Button", ui)->add_component<engine::ui::Text>();
  system->m_Parent = container;
  world().tick();
  system->StartGame();
  EXPECT_EQ(system->m_ButtonText->text(), "중단하기");
  EXPECT_EQ(system->m_Timer->text(), "00:00");
  // Simulated time, enough to pass one minute so that the minutes part of the text is used too.
  world().run_seconds(61.5);
  // Each second's overshoot is dropped when the sum starts again from 0.
  EXPECT_GE(manager->m_nTime, 59);
  // Dropped fractions can only make the count lag behind, so after 61.5 seconds it can't exceed
  // 61. The lower bound of 59 leaves room for the seconds lost that way.
  EXPECT_LE(manager->m_nTime, 61);
  // The count may be 59, 60 or 61 here, so the label is compared with the manager's own time. The
  // fixed texts are checked on TimeText directly: 61 is one minute and one second.
  EXPECT_EQ(system->m_Timer->text(), PuzzleSystem::TimeText(manager->m_nTime));
  EXPECT_EQ(PuzzleSystem::TimeText(61), "01:01");
  EXPECT_EQ(system->m_Turn->text(), "0 Turn");
  // The second press puts the start caption back, ends play and makes the tiles inactive.
  system->StartGame();
  EXPECT_EQ(system->m_ButtonText->text(), "시작하기");
  EXPECT_FALSE(manager->m_bPlaying);
  EXPECT_FALSE(Tile(0).object().active_self());
  EXPECT_EQ(PuzzleSystem::TimeText(3599), "59:59");
}

// Fx holds Child, which holds Grand, while Other stands outside. Grand shows that the speed
// reaches deeper than direct children, and Other that it stays within the hierarchy.
TEST_F(PrototypesTest, TheParticleSliderAtZeroFreezesEverySystemBelow) {
  engine::SceneObject* root = world().create_object("Fx");
  auto* top = root->add_component<engine::ParticleSystem>();
  auto* child = world().create_object("Child", root)->add_component<engine::ParticleSystem>();
  auto* grand =
      world().create_object("Grand", &child->object())->add_component<engine::ParticleSystem>();
  auto* other = world().create_object("Other")->add_component<engine::ParticleSystem>();
  auto* slider = root->add_component<ParticleVelocity>();
  slider->ps = top;
  // The immediate interface is static and shared between tests, so sliders or input left by an
  // earlier one are cleared before the first pass.
  engine::ImmediateGui::clear();
  world().tick();  // starts the slider, then the interface pass at the start value
  EXPECT_FLOAT_EQ(grand->simulation_speed, 1.0f);
  // The input is set before the tick because the slider takes it up during that tick's interface
  // pass.
  engine::ImmediateGui::set_slider_input(0.0f);
  world().tick();
  for (auto* p : {top, child, grand}) EXPECT_FLOAT_EQ(p->simulation_speed, 0.0f);
  EXPECT_FLOAT_EQ(other->simulation_speed, 1.0f);
  ASSERT_FALSE(engine::ImmediateGui::sliders().empty());
  EXPECT_EQ(engine::ImmediateGui::sliders().back().rect, (engine::ui::Rect{25, 45, 100, 30}));
  EXPECT_FLOAT_EQ(engine::ImmediateGui::sliders().back().max, 5.0f);
  engine::ImmediateGui::set_slider_input(9.0f);  // clamped to the range
  world().tick();
  // The input of 9 ends as 5, the slider's maximum.
  EXPECT_FLOAT_EQ(slider->hSliderValue, 5.0f);
  // Cleared again so that the input of 9 can't reach a later test's slider.
  engine::ImmediateGui::clear();
}

TEST_F(PrototypesTest, TheListTestWritesPaddedIndexesIntoThirtyRows) {
  engine::TemplateRegistry::add("Test/ScrollTestRow", [](engine::SceneObject& root) {
    // At a height of 100, ten rows fill the list's 1000. Thirty items therefore don't need thirty
    // rows on screen.
    engine::ui::rect_of(root).size_delta = {400, 100};
    auto* row = root.add_component<ScrollTest_item>();
    row->m_Text = root.add_component<engine::ui::Text>();
  });
  // The list and the test are built together, as a scene places them.
  engine::TemplateRegistry::add("Test/ScrollTestScreen", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).stretch();
    auto* test = root.add_component<ScrollTest>();
    test->m_cScrollContent = PopupTemplates::ScrollList<ScrollContent_Test>(
        root, "List", {0, 0}, {400, 1000}, "Test/ScrollTestRow", 1);
  });
  engine::SceneObject* canvas = world().create_object("Canvas");
  canvas->add_component<engine::ui::Canvas>();
  engine::ui::rect_of(*canvas).stretch();
  engine::SceneObject* screen = engine::instantiate("Test/ScrollTestScreen", canvas);
  ASSERT_NE(screen, nullptr);
  ScrollContent_Test* list = screen->get_component<ScrollTest>()->m_cScrollContent.get();
  ASSERT_NE(list, nullptr);
  world().tick();
  // This is the number of data entries, not the number of row objects.
  EXPECT_EQ(list->itemCount(), 30);
  std::vector<std::string> texts;
  // The instance list can hold empty places and inactive rows, so those are skipped and only texts
  // on show are collected.
  for (const auto& row : list->GetInstnaceList())
    if (row && row->object().active_self()) texts.push_back(row->m_Text->text());
  ASSERT_FALSE(texts.empty());
  // The order of the instances need not be the order of the data. Padding makes the text sort
  // agree with the numeric one: "0002" comes before "0010", where "10" would come before "2".
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts.front(), "0000");
  EXPECT_EQ(texts[1], "0001");
  engine::TemplateRegistry::remove("Test/ScrollTestRow");
  engine::TemplateRegistry::remove("Test/ScrollTestScreen");
}

TEST_F(PrototypesTest, TheTrackballLiftsPointsOntoItsSphereAndTurnsBetweenThem) {
  // The first argument is the radius. At the centre the height is the full radius, 1; at x = 0.6
  // it is sqrt(1 - 0.36) = 0.8.
  EXPECT_FLOAT_EQ(TrackballCamera::ProjectToSphere(1.0f, 0.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(TrackballCamera::ProjectToSphere(1.0f, 0.6f, 0.0f), 0.8f);
  // Beyond the sphere's edge the height doesn't become 0 or the root of a negative number. At
  // distance 2 it is 0.25, which equals half the squared radius over the distance, 0.5 / 2.
  EXPECT_NEAR(TrackballCamera::ProjectToSphere(1.0f, 2.0f, 0.0f), 0.25f, 1e-6f);
  // Two equal points give no rotation axis, so the result has to be exactly the identity.
  const engine::Quat none = TrackballCamera::TrackBall({0.3f, 0.1f}, {0.3f, 0.1f}, 1.0f);
  EXPECT_EQ(none, engine::Quat::identity());
  // A move to the right turns about the vertical axis by the chord's angle.
  const engine::Quat turn = TrackballCamera::TrackBall({0, 0}, {0.6f, 0}, 1.0f);
  // The points are lifted to (0, 0, 1) and (0.6, 0, 0.8). They differ by 0.6 in x and 0.2 in z,
  // which gives the 0.36 + 0.04 and a chord of about 0.632.
  const float chord = std::sqrt(0.36f + 0.04f);
  // Half the chord over the radius is the sine of half the angle: asin(0.316) is about 18.43
  // degrees, so the turn is about 36.87.
  const float degrees = 2.0f * std::asin(chord / 2.0f) * 180.0f / 3.14159265f;
  // A rotation's w is the cosine of half its angle, hence the doubling.
  EXPECT_NEAR(std::acos(turn.w) * 2.0f * 180.0f / 3.14159265f, degrees, 1e-3f);
  EXPECT_NEAR(turn.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turn.z, 0.0f, 1e-6f);
  EXPECT_LT(turn.y, 0.0f);  // around (b × a): down the y axis for a move to the right
  // Without a preview camera the orbit does not turn.
  engine::SceneObject* cam = world().create_object("Orbit");
  auto* orbit = cam->add_component<TrackballCamera>();
  EXPECT_EQ(orbit->FigureOutAxisAngleRotation({0, 0}, {10, 0}), engine::Quat::identity());
  // Released, the camera stands `distance` back along the last direction.
  engine::SceneObject* target = world().create_object("Target");
  target->transform().set_position({1, 0, 0});
  orbit->Init(target);
  const engine::Vec3 at = cam->transform().position();
  // The target is away from the origin, so this measures the distance from the target and not from
  // the world's centre.
  EXPECT_NEAR(engine::length(at - engine::Vec3{1, 0, 0}), 15.0f, 1e-4f);
  EXPECT_LT(at.z, 0.0f);
}

TEST_F(PrototypesTest, TheTitleShowsAfterTwoSecondsClearThenWhite) {
  engine::TemplateRegistry::add("Test/TitleTest", [](engine::SceneObject& root) {
    auto* test = root.add_component<TitleTest>();
    engine::SceneObject* title = engine::create_object("Title", &root);
    test->m_Title = title->add_component<engine::anim::UiSkeleton>();
    test->m_TitleEffect = engine::create_object("Effect", &root);
  });
  engine::SceneObject* screen = engine::instantiate("Test/TitleTest", nullptr);
  ASSERT_NE(screen, nullptr);
  TitleTest* test = screen->get_component<TitleTest>();
  world().tick();
  EXPECT_FALSE(test->m_Title->object().active_self());
  EXPECT_FALSE(test->m_TitleEffect->active_self());
  // Still short of the two seconds, so neither an early show nor a missing delay would pass.
  world().run_seconds(1.5);
  EXPECT_FALSE(test->m_Title->object().active_self());
  // The clear colour lasts for a single frame. Stopping on the very frame where the title becomes
  // active is what lets the alpha of 0 be seen.
  world().run_until([&] { return test->m_Title->object().active_self(); }, 1000000);
  ASSERT_TRUE(test->m_Title->object().active_self());
  EXPECT_TRUE(test->m_TitleEffect->active_self());
  EXPECT_FLOAT_EQ(test->m_Title->color.a, 0.0f);
  // One more frame turns the title opaque white.
  world().tick();
  EXPECT_EQ(test->m_Title->color, (engine::Color{1, 1, 1, 1}));
  engine::TemplateRegistry::remove("Test/TitleTest");
}

TEST_F(PrototypesTest, TheLoopingListStarterGivesItsListTheTotalCount) {
  engine::TemplateRegistry::add("Test/ScrollTestRow2", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {400, 100};
    root.add_component<ScrollTest_item>();
  });
  engine::TemplateRegistry::add("Test/LoopingList", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).stretch();
    auto* list = PopupTemplates::ScrollList<ScrollContent_Test>(root, "List", {0, 0}, {400, 1000},
                                                                "Test/ScrollTestRow2", 1);
    // The starter sits on the same object as the list and gets its count before the first tick,
    // which is when it hands the count over.
    list->object().add_component<SG::InitOnStart>()->totalCount = 12;
  });
  engine::SceneObject* canvas = world().create_object("Canvas");
  canvas->add_component<engine::ui::Canvas>();
  engine::ui::rect_of(*canvas).stretch();
  engine::SceneObject* screen = engine::instantiate("Test/LoopingList", canvas);
  ASSERT_NE(screen, nullptr);
  world().tick();
  // The template makes exactly one such list, so the first match is the right one. Inactive
  // objects are searched as well.
  auto* list = screen->components_in_children<ScrollContent_Test>(true).front();
  EXPECT_EQ(list->itemCount(), 12);
  engine::TemplateRegistry::remove("Test/ScrollTestRow2");
  engine::TemplateRegistry::remove("Test/LoopingList");
}

}  // namespace
