// The dungeon screen's small widgets: the bomb counter's shake by the steps left and its
// showing, and the touch surface's taps, drags and disabled state on game time.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "account/AccountManager.h"
#include "battle/presentation/AudioTheme.h"
#include "engine/media/audio.h"
#include "engine/ui/camera_points.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonButton.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonNaviArrow.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "support/AudioClips.h"
#include "ui/popups/PopupTemplates.h"

namespace dungeontest {
namespace {

TEST(DungeonBombShake, TheShakeGrowsFasterAndWiderAsTheStepsRunOut) {
  struct Case {
    int32_t count;
    float time, min1, max1;
  };
  // From ten steps up there is no swing and the time stays 0.2. Below that, with n = 10 - count,
  // the time is 0.2 - 0.015n and the angle lies between n and 1.5n: count 1 gives n = 9, so 0.065
  // and 9 to 13.5. The second swing mirrors the first, which is why its minimum is the first's
  // maximum negated.
  for (const Case& c : {Case{15, 0.2f, 0, 0}, Case{10, 0.2f, 0, 0}, Case{9, 0.185f, 1, 1.5f},
                        Case{1, 0.065f, 9, 13.5f}}) {
    const DungeonBombUI::Shake first = DungeonBombUI::GetShake(c.count, false);
    const DungeonBombUI::Shake second = DungeonBombUI::GetShake(c.count, true);
    EXPECT_FLOAT_EQ(first.time, c.time) << c.count;
    EXPECT_FLOAT_EQ(second.time, c.time) << c.count;
    EXPECT_FLOAT_EQ(first.minAngle, c.min1) << c.count;
    EXPECT_FLOAT_EQ(first.maxAngle, c.max1) << c.count;
    EXPECT_FLOAT_EQ(second.minAngle, -c.max1) << c.count;
    EXPECT_FLOAT_EQ(second.maxAngle, -c.min1) << c.count;
  }
}

TEST(DungeonTouchTap, AClickIsATapOnlySoonAfterThePress) {
  struct Case {
    float held;
    bool dragged, tap;
  };
  // A drag shortens the time allowed: 0.2 is still a tap for a pointer that stayed put, but not
  // for one that was dragged. Without a drag the limit lies above 0.25, and 0.3 is too long.
  for (const Case& c : {Case{0.1f, true, true}, Case{0.2f, true, false}, Case{0.2f, false, true},
                        Case{0.25f, false, true}, Case{0.3f, false, false}})
    EXPECT_EQ(DungeonButton::IsTap(c.held, c.dragged), c.tap) << c.held << " " << c.dragged;
}

class DungeonWidgetsTest : public DungeonWalkTest {};

TEST_F(DungeonWidgetsTest, TheBombCounterShowsTheStepsLeftAndHidesWithoutABomb) {
  Build();
  engine::SceneObject* root = world().create_object("Bomb");
  auto* bomb = root->add_component<DungeonBombUI>();
  engine::SceneObject* parent = world().create_object("Parent", root);
  bomb->m_parent = parent->add_component<engine::ui::CanvasGroup>();
  bomb->m_bg = world().create_object("Bg", parent);
  bomb->m_countText = PopupTemplates::Label(*parent, "Count", {0, 0}, {100, 50});
  // The parent, background and label are wired by hand before this call. From here on the test
  // changes only the manager's bomb count, and the widget follows it without being called.
  bomb->InitUI();
  EXPECT_FALSE(parent->active_self());  // no bomb runs
  dungeon().SetBombCount(3);
  EXPECT_TRUE(parent->active_self());
  EXPECT_EQ(bomb->m_countText->GetText(), "3");
  EXPECT_TRUE(bomb->m_bombEffectCoroutine);
  world().run_seconds(0.5);
  const float angle = bomb->m_bg->transform().local_euler_angles().z;
  EXPECT_NE(angle, 0.0f);
  // Three steps left give n = 10 - 3 = 7, so a swing reaches at most 1.5 × 7 = 10.5 degrees. The
  // factor 1.2 leaves room for the overshoot, up to 12.6.
  EXPECT_LE(std::abs(angle), 1.5f * 7 * 1.2f);  // out-back overshoots a little
  // A step made under a bomb takes one off the count, and the label follows.
  dungeon().ClientMoveByBomb();
  EXPECT_EQ(bomb->m_countText->GetText(), "2");
  dungeon().SetBombCount(0);
  EXPECT_FALSE(parent->active_self());
  // Hiding the counter does not stop the shake; disabling the widget does.
  EXPECT_TRUE(bomb->m_bombEffectCoroutine);
  // Fading shows the hidden parent again at once and then takes its alpha to zero. The 0.7 seconds
  // run below outlast the 0.6 of the fade.
  bomb->FadeOut(0.6f);
  EXPECT_TRUE(parent->active_self());
  world().run_seconds(0.7);
  EXPECT_FLOAT_EQ(bomb->m_parent->alpha, 0.0f);
  root->set_active(false);
  EXPECT_FALSE(bomb->m_bombEffectCoroutine);
}

TEST_F(DungeonWidgetsTest, TheTouchSurfaceTapsAtThePressAndDragsTheMap) {
  Build();
  engine::SceneObject* screenObject = world().create_object("Screen");
  auto* screen = screenObject->add_component<DungeonMainPopup>();
  screen->m_dungeonMap = map;
  auto* button = world().create_object("Touch")->add_component<DungeonButton>();
  button->m_dungeonMainPopup = screen;
  int actions = 0;
  button->AddEvent([&] { ++actions; });
  // Kept as the map's place before the drag, to compare with after it.
  engine::Vec3 camera = map->m_camera->transform().local_position();
  // A drag moves the map by the pointer's travel.
  button->on_pointer_down({100, 100});
  button->on_drag({{110, 100}, {10, 0}, {100, 100}, true});
  const engine::Vec3 dragged = map->m_camera->transform().local_position();
  EXPECT_NE(dragged.x, camera.x);
  // A click within the time is a tap; without a scene camera the map refuses it, so only the
  // button's own action is seen here.
  world().run_seconds(0.1);
  // Held for 0.1 seconds, the press counts as a tap whether or not it was dragged, so the drag
  // above does not spoil it.
  button->on_pointer_click({300, 300});
  EXPECT_EQ(actions, 1);
  // A disabled surface ignores all.
  button->SetEnabled(false);
  // Each of the three calls would leave its own trace if it got through: the press point, the
  // camera's place and the action count. All three are compared below.
  button->on_pointer_down({0, 0});
  button->on_drag({{50, 0}, {50, 0}, {0, 0}, true});
  button->on_pointer_click({50, 0});
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(map->m_camera->transform().local_position(), dragged);
  EXPECT_EQ(button->m_downPosition, (engine::ui::Vec2{100, 100}));
}

TEST(DungeonSmallReward, TheNoticeShowsTheFirstCurrencyInItsOrder) {
  using C = ZKShare::Define::Currency;
  struct Case {
    int64_t star, gold, heroexp, guildcoin, dungeoncoin;
    std::optional<C> shown;
  };
  // Each case but the last two sets a currency together with one that ranks after it, which fixes
  // the order star, gold, heroexp, guildcoin, dungeoncoin. Rank decides, not amount: 1 star is
  // shown before 300 gold. With nothing gained there is no currency to show.
  for (const Case& c : {Case{0, 300, 50, 0, 0, C::GOLD}, Case{1, 300, 0, 0, 0, C::STAR},
                        Case{0, 0, 50, 7, 0, C::HERO_EXP}, Case{0, 0, 0, 7, 9, C::GUILDCOIN},
                        Case{0, 0, 0, 0, 9, C::DUNGEONCOIN}, Case{0, 0, 0, 0, 0, std::nullopt}}) {
    ZKShare::Define::SProperty gain;
    // The currency part is held by pointer and has to exist before its amounts are set.
    gain.currency = std::make_shared<ZKShare::Define::SCurrency>();
    gain.currency->star = c.star, gain.currency->gold = c.gold, gain.currency->heroexp = c.heroexp;
    gain.currency->guildcoin = c.guildcoin, gain.currency->dungeoncoin = c.dungeoncoin;
    EXPECT_EQ(DungeonMainPopup::SmallRewardCurrency(gain), c.shown) << c.gold << " " << c.heroexp;
  }
}

// Puts a DungeonMainPopup together in code on top of the walking fixture, with just the parts
// these tests touch.
class DungeonMainScreenTest : public DungeonWalkTest {
 protected:
  // Needs Build first, since it hands the fixture's map to the screen. It only wires the fields;
  // InitPopup, which binds the events, is left to the test, so that a bomb can be started before
  // or after the opening.
  DungeonMainPopup* Screen(size_t arrows) {
    screen = world().create_object("DungeonMain")->add_component<DungeonMainPopup>();
    screen->m_dungeonMap = map;
    for (size_t i = 0; i < arrows; ++i) {
      engine::SceneObject* o =
          world().create_object("Arrow" + std::to_string(i), &screen->object());
      auto* arrow = o->add_component<DungeonNaviArrow>();
      // Each arrow moves and hides a picture of its own, a child of the arrow's object, so the
      // arrow itself stays active while the picture is hidden.
      arrow->m_arrow = &engine::ui::rect_of(*world().create_object("Picture", o));
      screen->m_naviArrows.emplace_back(arrow);
    }
    screen->m_fastImage =
        world().create_object("Fast", &screen->object())->add_component<engine::ui::Image>();
    screen->m_fastObject = world().create_object("FastMark", &screen->object());
    return screen;
  }
  // The targets in the order of the screen's arrows, so a comparison also checks which arrow got
  // which tile.
  std::vector<GridPoint> Targets() const {
    std::vector<GridPoint> out;
    for (const auto& arrow : screen->m_naviArrows) out.push_back(arrow->m_targetPoint);
    return out;
  }
  // Null until Screen is called; the object belongs to the world.
  DungeonMainPopup* screen = nullptr;
};

TEST_F(DungeonMainScreenTest, TheArrowsPointAtTheNearestBombClearTilesWhileABombRuns) {
  Build({{{3, 0}, T::BOMBCLEAR}, {{1, 2}, T::BOMBCLEAR}, {{5, 2}, T::BOMBCLEAR}});
  // The count is set before the screen listens, so InitPopup has to pick up the running bomb by
  // itself. In a straight line from (0, 0) the tiles are √5 = 2.24, 3 and √29 = 5.39 away, which
  // puts (1, 2) before (3, 0) and leaves (5, 2) without an arrow.
  dungeon().SetBombCount(4);
  Screen(2)->InitPopup(1);
  // Opened with a running bomb: the two nearest of the three at once.
  EXPECT_EQ(Targets(), (std::vector<GridPoint>{{1, 2}, {3, 0}}));
  EXPECT_TRUE(screen->m_naviArrows[0]->m_updateCoroutine);
  // The end of the bomb arrives through the event: it resets the targets and stops the arrows'
  // updates.
  dungeon().SetBombCount(0);
  const GridPoint none = DungeonNaviArrow::UNKOWN_POINT;
  EXPECT_EQ(Targets(), (std::vector<GridPoint>{none, none}));
  EXPECT_FALSE(screen->m_naviArrows[0]->m_updateCoroutine);
}

TEST_F(DungeonMainScreenTest, ArrowsBeyondTheBombClearTilesKeepTheirTargets) {
  Build({{{3, 0}, T::BOMBCLEAR}});
  Screen(3)->InitPopup(1);
  // A target set by hand tells an arrow left alone from one that was cleared. The second arrow had
  // no target to begin with, so it could not show the difference.
  screen->m_naviArrows[2]->SetTarget({4, 2}, DungeonNaviArrow::TARGET_TYPE::BOMB);
  dungeon().SetBombCount(2);
  const GridPoint none = DungeonNaviArrow::UNKOWN_POINT;
  EXPECT_EQ(Targets(), (std::vector<GridPoint>{{3, 0}, none, {4, 2}}));
}

// A world point shows on the front canvas at its viewport point scaled to the canvas, measured
// from the canvas's centre: the screen's corners at half the canvas either way.
TEST_F(DungeonMainScreenTest, TheArrowsPlaceWorldPointsFromTheCanvasCentre) {
  Build();
  GuiManager* gui = GuiManager::Instance();
  ASSERT_NE(gui->FrontCamera(), nullptr);
  ASSERT_NE(gui->FrontCanvasRectTransform(), nullptr);
  const engine::ui::Vec2 canvas = gui->FrontCanvasRectTransform()->size_delta;
  constexpr float W = engine::ui::kScreenWidth, H = engine::ui::kScreenHeight;
  struct Case {
    engine::ui::Vec2 screen;
    engine::ui::Vec2 shown;  // in halves of the canvas
  };
  // The last case by numbers: a quarter of the width is viewport 0.25, which is 0.25 - 0.5 = -0.25
  // of the canvas from its centre, or -0.5 in halves. The full height gives 1.
  for (const Case& c : {Case{{W / 2, H / 2}, {0, 0}}, Case{{0, 0}, {-1, -1}}, Case{{W, H}, {1, 1}},
                        Case{{W / 4, H}, {-0.5f, 1}}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "," + std::to_string(c.screen.y));
    // Takes the screen point into the world with the front camera, so that InterfacePosition has
    // to find the way back to the same place.
    const engine::Vec3 world = engine::ui::screen_to_world_point(*gui->FrontCamera(), c.screen);
    const engine::ui::Vec2 at = DungeonNaviArrow::InterfacePosition(world);
    EXPECT_NEAR(at.x, c.shown.x * canvas.x / 2, 0.01f);
    EXPECT_NEAR(at.y, c.shown.y * canvas.y / 2, 0.01f);
  }
}

// An arrow stands on the circle of 150 around the party, raised by its lift, toward its target,
// and hides while the target lies within the circle.
TEST_F(DungeonMainScreenTest, AnArrowHidesWithinItsCircleAndElseStandsOnIt) {
  Build({{{3, 0}, T::BOMBCLEAR}});
  Screen(1)->InitPopup(1);
  DungeonNaviArrow& arrow = *screen->m_naviArrows[0];
  arrow.m_limit = &engine::ui::rect_of(*world().create_object("Limit", &arrow.object()));
  // Written straight to the field with no bomb running; the test calls ComputeArrow itself after
  // each change of the circle.
  arrow.m_targetPoint = {3, 0};
  // Where the target shows: the arrow's point before the circle moves it.
  arrow.m_limit->anchored_position = {1.0e6f, 1.0e6f};
  arrow.ComputeArrow();
  const engine::Vec3 target = arrow.m_targetPosition;
  struct Case {
    engine::ui::Vec2 offset;  // the circle's centre from the target
    bool shown;
  };
  // The distances are 100, 150, 200 and 300: a target exactly on the circle still hides the arrow.
  for (const Case& c : {Case{{0, -100}, false}, Case{{150, 0}, false}, Case{{0, -200}, true},
                        Case{{-300, 0}, true}}) {
    SCOPED_TRACE(std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
    const engine::ui::Vec2 centre{target.x + c.offset.x, target.y + c.offset.y};
    arrow.m_limit->anchored_position = centre;
    arrow.ComputeArrow();
    EXPECT_EQ(arrow.m_arrow->object().active_self(), c.shown);
    if (!c.shown) continue;
    // The offset runs from target to centre, so its negative points from centre to target. For {0,
    // -200} that is (0, 200) with length 200, and the arrow stands 150 above the centre plus
    // kRaise.
    const float dx = -c.offset.x, dy = -c.offset.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    EXPECT_NEAR(arrow.m_arrow->anchored_position.x, centre.x + dx / dist * 150.0f, 1e-3f);
    EXPECT_NEAR(arrow.m_arrow->anchored_position.y,
                centre.y + dy / dist * 150.0f + DungeonNaviArrow::kRaise, 1e-3f);
  }
}

// The screen's five subscriptions: once each after two openings, none after it is left or
// exited.
TEST_F(DungeonMainScreenTest, TheFiveEventsAreBoundOnceAndRemovedOnLeaveAndExit) {
  Build();
  // The order matters below: index 4 is OnMoveEnd.
  const auto counts = [] {
    return std::vector<int>{
        DungeonMainPopup::OnPlayMoveDice.count(), DungeonManager::OnRefreshUI.count(),
        DungeonManager::OnBombChange.count(), DungeonManager::OnShowSmallReward.count(),
        DungeonFieldCharacter::OnMoveEnd.count()};
  };
  // The events are static and may have other listeners, such as the party's own on OnMoveEnd, so
  // the test compares against this baseline instead of zero.
  const std::vector<int> before = counts();
  const auto plus = [&before](int n) {
    std::vector<int> out = before;
    for (int& c : out) c += n;
    return out;
  };
  Screen(0)->InitPopup(1);
  // A second opening without leaving in between must not bind anything twice.
  screen->InitPopup(1);
  EXPECT_EQ(counts(), plus(1));
  // Hidden: the screen leaves.
  screen->object().set_active(false);
  EXPECT_EQ(counts(), plus(0));
  screen->object().set_active(true);
  screen->InitPopup(1);
  EXPECT_EQ(counts(), plus(1));
  screen->OnExit();
  // The walking party's own listener goes too, with the map that the exit shuts down.
  std::vector<int> after = counts();
  EXPECT_LT(after[4], before[4]);
  // With the party's listener gone, this count falls below the baseline. It is put back so that
  // the other four can be compared in one go.
  after[4] = before[4];
  EXPECT_EQ(after, plus(0));
}

TEST_F(DungeonMainScreenTest, TheFastSwitchIsStoredAndTintsItsIcon) {
  Build();
  // The switch is kept in stored data, so the test sets its starting value rather than rely on
  // what was there.
  DataStorage::DATA_DUNGEON::SetFast(false);
  Screen(0)->InitPopup(1);
  EXPECT_FALSE(screen->m_fastObject->active_self());
  screen->OnClickFastToggle();
  EXPECT_TRUE(DataStorage::DATA_DUNGEON::IsFast());
  EXPECT_EQ(screen->m_fastImage->color, DungeonMainPopup::kFastColor);
  EXPECT_TRUE(screen->m_fastObject->active_self());
  screen->OnClickFastToggle();
  EXPECT_FALSE(DataStorage::DATA_DUNGEON::IsFast());
  EXPECT_EQ(screen->m_fastImage->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(DungeonMainScreenTest, AMoveTilesDiceWalksThePartyThroughTheScreen) {
  Build();
  Screen(0)->InitPopup(1);
  // The event reaches the party only through the screen's subscription from InitPopup. The walk
  // takes several frames, so the test runs the world until the party may move again, two tiles
  // further along y.
  DungeonMainPopup::OnPlayMoveDice.raise(2, 'U');
  ASSERT_TRUE(RunUntil([&] { return !party->m_isDontOtherMove; }));
  EXPECT_EQ(party->m_standTile, (GridPoint{0, 2}));
  // The events are static and outlive the screen, so its handlers are taken off before the test
  // ends.
  screen->RemoveEvent();
}

TEST_F(DungeonMainScreenTest, TheCurrencyBarShowsTheDungeonCoinTheKeysAndTheHammers) {
  Build();
  AccountManager::Instance()->GetCurrency()->dungeoncoin = 42;
  dungeon().m_dungeonItem.keyAmount = 3;
  dungeon().m_dungeonItem.hammerAmount = 1;
  struct Entry {
    ZKShare::Define::Wealth wealth;
    ZKShare::Define::Currency currency;
    int32_t id;
    int64_t amount;
  };
  using W = ZKShare::Define::Wealth;
  const std::vector<TopCurrencyInfo> entries = DungeonCurrencyTopWindow::DungeonEntries();
  ASSERT_EQ(entries.size(), 3u);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Keys and hammers both carry GOLD as their currency, and the id tells them apart. The three
    // amounts differ, so swapped entries would show.
    const Entry expected = std::vector<Entry>{
        {W::CURRENCY, ZKShare::Define::Currency::DUNGEONCOIN, 0, 42},
        {W::DUNGEONITEM, ZKShare::Define::Currency::GOLD, DefineDungeon::KEY_INDEX, 3},
        {W::DUNGEONITEM, ZKShare::Define::Currency::GOLD, DefineDungeon::HAMMER_INDEX, 1}}[i];
    EXPECT_EQ(entries[i].wealth, expected.wealth) << i;
    EXPECT_EQ(entries[i].currency, expected.currency) << i;
    EXPECT_EQ(entries[i].id, expected.id) << i;
    EXPECT_EQ(entries[i].amount, expected.amount) << i;
  }
}

TEST_F(DungeonMainScreenTest, LeavingClosesTheMapAndAsksForTheMainScene) {
  Build({{{3, 0}, T::BOMBCLEAR}});
  int mainScene = 0;
  // Counts the request in place of a change of scene.
  DungeonSceneHooks::GotoMainScene = [&] { ++mainScene; };
  AudioManager* audio = testsupport::PrepareUiSounds(
      {{TrackPlayType::SFX, testsupport::MakeClip("Dungeon_Run", 1.0f)},
       {TrackPlayType::BGM, testsupport::MakeClip("Dungeon", 10.0f)},
       {TrackPlayType::BGM, testsupport::MakeClip(DefineAudio::GetBGM(), 10.0f)}});
  Screen(1)->InitPopup(1);
  // Started after the opening, so the arrow gets its target through the bomb event, the same path
  // that is checked again after the exit.
  dungeon().SetBombCount(2);
  ASSERT_EQ(screen->m_naviArrows[0]->m_targetPoint, (GridPoint{3, 0}));
  audio->Play(TrackPlayType::SFX, "Dungeon_Run", true, false, 1.0f);
  audio->Play(TrackPlayType::BGM, "Dungeon", true, false, 1.0f);
  // Drops the plays made above, so the log holds only what OnExit starts.
  engine::AudioLog::clear();
  screen->OnExit();
  EXPECT_EQ(mainScene, 1);
  // The run's steps and the dungeon's music stop; the lobby's music comes back at three quarters.
  EXPECT_FALSE(audio->IsPlaying(TrackPlayType::SFX, "Dungeon_Run"));
  EXPECT_FALSE(audio->IsPlaying(TrackPlayType::BGM, "Dungeon"));
  EXPECT_TRUE(audio->IsPlaying(TrackPlayType::BGM, DefineAudio::GetBGM()));
  std::optional<float> lobbyVolume;
  for (const engine::AudioLogEntry& e : engine::AudioLog::entries())
    if (e.action == engine::AudioAction::Play && e.clip_name() == DefineAudio::GetBGM())
      lobbyVolume = e.volume;
  ASSERT_TRUE(lobbyVolume);
  // Music plays at three quarters of the volume asked for.
  EXPECT_FLOAT_EQ(*lobbyVolume, audio->GetSoundVolume(TrackPlayType::BGM) * 0.75f * 0.75f);
  EXPECT_TRUE(DungeonMainPopup::OnEndMoveDiceEffect.empty());
  EXPECT_TRUE(DungeonMainPopup::OnPlayMoveDice.empty());
  // The bomb no longer reaches the arrows.
  dungeon().SetBombCount(0);
  // While the screen was bound, a count of zero reset the target to UNKOWN_POINT; that it stays
  // set shows the handler is gone.
  EXPECT_NE(screen->m_naviArrows[0]->m_targetPoint, DungeonNaviArrow::UNKOWN_POINT);
  // The hook is static and holds a reference to the local counter, so it must not stay set after
  // the test.
  DungeonSceneHooks::GotoMainScene = nullptr;
}

}  // namespace
}  // namespace dungeontest
