// The tutorial window over a logged-in lobby against the loopback game server: a fixed tutorial's
// highlight copy of a lobby button (placed over it, forwarding its click, the dimmed background
// swallowing other touches), a free tutorial abandoned by another button, the battle pause lifted
// before the first unpaused step and at the end, a missing target turned automatic after 60
// frames, the chat dialogs' rotation, and the hero grade popup as a step's template. Also the
// rules in tables: the finders, the placement and world scale, the spotlight's zoom and the world
// boss information text.

#include "screens/quest/tutorial/TutorialWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../lobby/LobbyServerWorld.h"
#include "battle/InGameController.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/quest/ContentUnlockMessagePopup.h"
#include "screens/quest/tutorial/TutorialDialog.h"
#include "screens/quest/tutorial/TutorialHeroGradePopup.h"
#include "screens/quest/tutorial/TutorialTemplates.h"
#include "support/AudioClips.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/LocalizeString.h"

namespace {

namespace drv = engine::ui::driver;
using engine::ui::Vec2;
using PopupTemplates::Child;

// ---- Rules in tables ----

TEST(TutorialWindowRules, ChatDestinationsTurnOnceFromTheNewestDown) {
  // The list holds the dialogs' target places in order of age. A rotation gives the newest one's
  // place to the oldest dialog and moves each other place one dialog towards the newest, so y
  // values 1, 2, 3 become 3, 1, 2.
  struct Case {
    std::vector<float> before, after;  // y of each dialog, oldest first
  };
  // An empty list and a single dialog come back unchanged, and two dialogs simply swap. The
  // three-dialog row is the turn that the chat test further down goes through in a running window.
  const Case cases[] = {
      {{}, {}}, {{1}, {1}}, {{1, 2}, {2, 1}}, {{1, 2, 3}, {3, 1, 2}}, {{1, 2, 3, 4}, {4, 1, 2, 3}}};
  for (const Case& c : cases) {
    std::vector<Vec2> d;
    for (float y : c.before) d.push_back({0, y});
    TutorialWindow::RotateChatDestinations(d);
    std::vector<float> got;
    for (Vec2 v : d) got.push_back(v.y);
    EXPECT_EQ(got, c.after) << c.before.size() << " dialogs";
  }
}

// The text is cut at semicolons and the boss step picks a part, counted from 1. Whenever the step
// can't pick one, the first part is shown instead of nothing.
TEST(TutorialWindowRules, TheWorldBossInformationTextIsThePartOfTheBossStep) {
  struct Case {
    const char* text;
    bool open;
    int32_t step;
    const char* shown;
  };
  // With "a;b;c", step 2 gives "b", while step 4, step 0 and a closed boss all give "a". An empty
  // part still counts as a part: "a;;c" at step 2 shows an empty text and does not skip on to "c".
  const Case cases[] = {
      {"a;b;c", true, 2, "b"},   {"a;b;c", true, 1, "a"}, {"a;b;c", true, 3, "c"},
      {"a;b;c", true, 4, "a"},   // beyond the list: the first part
      {"a;b;c", true, 0, "a"},   // below the first step: the first part
      {"a;b;c", true, -5, "a"},  //
      {"a;b;c", false, 2, "a"},  // no boss open
      {"only", true, 1, "only"}, {"", true, 1, ""},       {"a;;c", true, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TutorialWindow::WorldBossInfoText(c.text, c.open, c.step), c.shown)
        << c.text << " step " << c.step << (c.open ? " open" : " closed");
  }
}

// The size runs in a straight line from three times the target at t = 0 down to the target at t =
// 1, which is size * (3 - 2t).
TEST(TutorialWindowRules, TheSpotlightShrinksFromThreeTimesItsSize) {
  struct Case {
    float t;
    Vec2 size;
  };
  const Vec2 dest{100, 50};
  // At t = 0.25 the factor is 2.5, so 100 by 50 becomes 250 by 125. The rows at -1 and 3 show that
  // t is held within 0 and 1, so a late frame can't shrink the spot below its target.
  const Case cases[] = {{-1, {300, 150}},   {0, {300, 150}}, {0.25f, {250, 125}},
                        {0.5f, {200, 100}}, {1, {100, 50}},  {3, {100, 50}}};
  for (const Case& c : cases) {
    const Vec2 got = TutorialWindow::SpotZoomSize(dest, c.t);
    EXPECT_FLOAT_EQ(got.x, c.size.x) << c.t;
    EXPECT_FLOAT_EQ(got.y, c.size.y) << c.t;
  }
}

// The step is taken from where the dialog stands now, not from where it started. Repeated calls
// with a fraction below 1 therefore approach the end without reaching it exactly; only t of 1 or
// more lands there.
TEST(TutorialWindowRules, ADialogMovesByTheFractionOfTheDistanceLeft) {
  struct Case {
    Vec2 at, end;
    float t;
    Vec2 got;
  };
  // From 50 towards 100 with t = 0.5 the distance left is 50, so the result is 75. With t = 2 the
  // dialog stops on its end and does not overshoot, and with t = -1 it stays where it is.
  const Case cases[] = {{{0, 0}, {100, -40}, 0, {0, 0}},     {{0, 0}, {100, -40}, 0.5f, {50, -20}},
                        {{50, 0}, {100, 0}, 0.5f, {75, 0}},  {{0, 0}, {100, -40}, 1, {100, -40}},
                        {{0, 0}, {100, -40}, 2, {100, -40}}, {{10, 10}, {0, 0}, -1, {10, 10}}};
  for (const Case& c : cases) {
    const Vec2 got = TutorialDialog::MoveStep(c.at, c.end, c.t);
    EXPECT_FLOAT_EQ(got.x, c.got.x) << c.t;
    EXPECT_FLOAT_EQ(got.y, c.got.y) << c.t;
  }
}

// ---- The window over a lobby ----

// A step: its process and button types and the selector, no dialog unless given.
std::shared_ptr<TutorialTask> Step(TutorialProcessType process, TutorialButtonType button,
                                   const std::string& name = "") {
  // A fresh task for each call matters because the window can write into it: the missing-target
  // test sees its step's process type change through the pointer it kept.
  auto task = std::make_shared<TutorialTask>();
  task->tutorialProcessType = process;
  task->tutorialButtonType = button;
  task->selectButtonName = name;
  // Without this, steps would bring up a dialog as well; the chat test turns it on again for its
  // own steps.
  task->isShowDialog = false;
  return task;
}
std::shared_ptr<TutorialTask> Touch() {
  // Such a step looks for no target and ends with a touch, on the background in a fixed tutorial
  // or anywhere in a free one.
  return Step(TutorialProcessType::All, TutorialButtonType::None);
}

// A lobby button that counts its clicks.
struct LobbyButton {
  engine::SceneObject* object = nullptr;
  // Raised by the listener that SetUp adds, so it counts clicks that really reached the lobby's
  // button, whether direct or forwarded by a highlight copy.
  int clicks = 0;
};

// Each test runs a one-tutorial list through the real manager and window, over a lobby of two
// plain buttons. Begin starts it, Frames or Seconds let the window work, and the checks read the
// window's own members, the stored completion and the requests the game server received.
class TutorialWindowTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    // The hero grade popup looks its three heroes up by id, so their rows go into the tables that
    // the lobby starts with. The epic hero gets starting grade 4, the two others grade 2.
    StartLobby([](TableData::TableGroup& g) {
      for (int32_t id : {TutorialHeroGradePopup::kRareHero, TutorialHeroGradePopup::kEpicHero,
                         TutorialHeroGradePopup::kSlimeHero}) {
        auto unit = registrytest::AddRow(g.UnitBaseTable);
        unit->ID = id;
        unit->INITGrade = id == TutorialHeroGradePopup::kEpicHero ? 4 : 2;
      }
    });
    // These are the two clips the dialog test expects to hear, in this order: the effect when a
    // move begins and the voice when it arrives.
    testsupport::PrepareUiSounds(
        {{TrackPlayType::SFX, testsupport::MakeClip("Effect_Dialog", 0.1f)},
         {TrackPlayType::VOICE, testsupport::MakeClip("tutorial_voice", 1.0f)}});
    // The templates are registered and the tutorial UI is set before any test calls Begin, since
    // the manager needs both to put a window on the screen.
    TutorialTemplates::Register();
    TutorialManager::SetUi(std::make_shared<QuestScreensTutorialUi>());
    tutorials = TutorialManager::Instance();
    engine::SceneObject& front = GuiManager::Instance()->FrontCanvas()->object();
    // The lobby fills the 1080 by 1920 screen from its centre, which is why the placement test
    // counts its positions from (540, 960).
    lobby = Child(front, "LobbyScreen", {0, 0}, {1080, 1920});
    // The buttons are 240 wide with centres 400 apart, so they don't overlap. A touch on the shop
    // button can't hit the highlight that stands over the battle button.
    for (auto [button, name, pos] : {std::tuple{&battle, "BattleButton", Vec2{200, -600}},
                                     std::tuple{&shop, "ShopButton", Vec2{-200, -600}}}) {
      button->object = Child(*lobby, name, pos, {240, 160});
      button->object->add_component<engine::ui::Image>();
      LobbyButton* target = button;  // a structured binding is no capture for clang 14
      button->object->add_component<engine::ui::Button>()->on_click.add(
          [target] { ++target->clicks; });
    }
  }
  void TearDown() override {
    // The UI and the scene name hook are static and would outlive this test, so they are cleared
    // before the base fixture takes its world down.
    TutorialManager::SetUi(nullptr);
    TutorialWindowHooks::CurrentSceneName = nullptr;
    LobbyServerTest::TearDown();
  }
  // Starts a tutorial of those steps on the main menu.
  TutorialWindow* Begin(int32_t index, TutorialType type,
                        std::vector<std::shared_ptr<TutorialTask>> steps, bool isSkip = false) {
    // Completion is stored under the index, so a test that begins two tutorials gives them
    // different ones and can read each result by itself.
    auto tutorial = std::make_shared<TutorialData>();
    tutorial->isSkip = isSkip;
    tutorial->tutorialIndex = index;
    tutorial->tutorialType = type;
    tutorial->tutorialStartType = TutorialStartType::JoinMainMenu;
    tutorial->taskList = std::move(steps);
    // The whole list is replaced by this one tutorial, so the start event below can't pick up
    // another one, nor one left from an earlier Begin in the same test.
    tutorials->m_tutorialDataList =
        std::make_unique<std::vector<std::shared_ptr<TutorialData>>>(1, tutorial);
    tutorials->BeginTutorial(TutorialStartType::JoinMainMenu);
    // Null when no window came up, so the tests assert on the result before they use it.
    return Window();
  }
  TutorialWindow* Window() const {
    // The manager's reference is read anew at each call, because the window belongs to the running
    // tutorial and not to the test.
    engine::SceneObject* w = tutorials->m_currTutorialWindow.get();
    return w ? w->get_component<TutorialWindow>() : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().tick();
  }
  // Frames for that much game time.
  void Seconds(double seconds) {
    // The tiny amount taken off keeps rounding in the summed frame times from costing one frame
    // too many. The frame limit in the loop ends the wait even if game time stands still.
    const double until = world().time().time_d() + seconds - 1e-9;
    for (int i = 0; world().time().time_d() < until && i < 100000; ++i) world().tick();
  }
  int TutorialRequests() const {
    // Counts what the loopback server has received so far. The tests call Done() first, so that a
    // completion just sent is included.
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == "/Account/Tutorial";
    return n;
  }
  static engine::SceneObject* Background(TutorialWindow& w) {
    // The dimmed image is both what the player sees and what takes the touches in a fixed
    // tutorial, so the tests use this one object for its visibility, its colour and its clicks.
    return &w.m_touchBlockBackGround.get()->object();
  }

  TutorialManager* tutorials = nullptr;
  engine::SceneObject* lobby = nullptr;
  LobbyButton battle, shop;
};

TEST_F(TutorialWindowTest, AFixedTutorialHighlightsALobbyButtonAndItsCopyForwardsTheClick) {
  TutorialWindow* w =
      Begin(3, TutorialType::Fix,
            {Step(TutorialProcessType::ButtonClick, TutorialButtonType::Unique, "BattleButton"),
             Touch()});
  ASSERT_NE(w, nullptr);
  // The window needs some frames to find the target and lay the copy over it; the copy is not
  // expected right after Begin.
  Frames(3);
  engine::SceneObject* copy = w->m_copyObject.get();
  ASSERT_NE(copy, nullptr);
  // The copy hangs under the window and not in the lobby, so it is drawn and touched above the
  // background while the original stays below it.
  EXPECT_EQ(copy->parent(), &w->object());
  EXPECT_EQ(w->m_originalObject.get(), battle.object);
  EXPECT_EQ(drv::world_rect(copy), drv::world_rect(battle.object));
  EXPECT_TRUE(drv::visible(Background(*w)));
  EXPECT_FLOAT_EQ(Background(*w)->get_component<engine::ui::Image>()->color.a, 0.5888f);
  EXPECT_TRUE(drv::visible(w->m_fingerSkeletonTouch.get()->object().parent()));
  EXPECT_FALSE(drv::visible(w->m_skipButton.get()));

  // The dimmed background takes every other touch and ignores it on a button step.
  ASSERT_TRUE(drv::click(shop.object));
  EXPECT_EQ(shop.clicks, 0);
  // Steps are counted from 1, so this is still the first one.
  EXPECT_EQ(w->m_tutorialTaskStep, 1);

  // The copy forwards its click to the button and the next step begins; the copy goes.
  ASSERT_TRUE(drv::click(copy));
  EXPECT_EQ(battle.clicks, 1);
  Frames(2);
  EXPECT_EQ(w->m_tutorialTaskStep, 2);
  EXPECT_FALSE(w->m_copyObject.present());

  // A touch step ends on the background; the tutorial is completed and sent.
  ASSERT_TRUE(drv::click(Background(*w)));
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(3), 1);
  Done();
  EXPECT_EQ(TutorialRequests(), 1);
}

// The component classes of the object and its children, child by child, that the copy lacks,
// as "<path>: <class>".
std::vector<std::string> DroppedComponents(const engine::SceneObject& from,
                                           const engine::SceneObject& to, const std::string& path) {
  // Objects are paired by their position among the children and components by their exact class. A
  // class counts as kept once the copy has one component of it. The names go into the result so
  // that a failing comparison prints what was lost and where.
  std::vector<std::string> dropped;
  for (const auto& c : from.components()) {
    bool kept = false;
    for (const auto& made : to.components()) kept = kept || typeid(*made) == typeid(*c);
    if (!kept) dropped.push_back(path + ": " + typeid(*c).name());
  }
  const auto& children = from.children();
  const auto& copies = to.children();
  for (size_t i = 0; i < children.size(); ++i) {
    const std::string at = path + "/" + children[i]->name();
    // A child with no counterpart is reported once as a whole, and its own subtree is not walked,
    // as there is nothing to compare it with.
    if (i >= copies.size()) {
      dropped.push_back(at + ": (the object)");
      continue;
    }
    for (std::string& d : DroppedComponents(*children[i], *copies[i], at))
      dropped.push_back(std::move(d));
  }
  return dropped;
}

// The highlight is a copy of its target: every component of the templates it copies has a
// copier, so the copy shows the target's texts, bars and marks.
TEST_F(TutorialWindowTest, AHighlightCopyOfATargetTemplateKeepsEveryComponent) {
  // SetUp registers just the tutorial's templates, so the battle HUD's have to be added here
  // before one can be instantiated.
  BattleHudTemplates::Register();
  engine::SceneObject* hud = engine::instantiate("UI/Popup/BattleMainWindow", lobby);
  ASSERT_NE(hud, nullptr);
  const auto slots = hud->components_in_children<UnitBattleStatusSlot>(true);
  ASSERT_FALSE(slots.empty());
  UnitBattleStatusSlot* slot = slots.front();
  // The text, the health ratio and the locale key are set to recognisable values, so the checks at
  // the end can tell copied content from a component that is merely present.
  slot->m_CharacterName->SetCustomText("Hero");
  slot->m_StatusBar->HealthRatio = 0.25f;
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*lobby, "Labelled", {0, 0}, &label);
  label->SetLocaleKey("battle_start");
  struct Case {
    const char* name;
    engine::SceneObject* target;
  };
  // The order counts: each copy is appended to the lobby, so after the loop the button's copy is
  // its last child and the slot's copy the one before it.
  const Case cases[] = {{"the battle HUD's status slot", &slot->object()},
                        {"a labelled button", &button->object()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* copy =
        engine::copy_object(*c.target, c.target->name(), lobby, engine::Placement::World);
    ASSERT_NE(copy, nullptr);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure show
    // the dropped classes.
    EXPECT_EQ(DroppedComponents(*c.target, *copy, c.target->name()), std::vector<std::string>{});
  }
  const auto labels = lobby->children().back()->components_in_children<LocalizeString>(true);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Key(), "battle_start");
  // The slot was copied first, so its copy is second from the end. Creating anything else in the
  // lobby after the loop would break this.
  engine::SceneObject* slotCopy = lobby->children()[lobby->children().size() - 2];
  auto* copiedSlot = slotCopy->get_component<UnitBattleStatusSlot>();
  ASSERT_NE(copiedSlot, nullptr);
  auto* name = slotCopy->find_child("Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->get_component<engine::ui::Text>()->text(), "Hero");
  const auto bars = slotCopy->components_in_children<UnitStatusSlotBar>(true);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_FLOAT_EQ(bars[0]->HealthRatio, 0.25f);
}

TEST_F(TutorialWindowTest, AFreeTutorialIsAbandonedByAnotherButtonAndATouchStepByAnyTouch) {
  // Another control: the tutorial ends without completion, and the touch reaches the control.
  TutorialWindow* w =
      Begin(4, TutorialType::Free,
            {Step(TutorialProcessType::ButtonClick, TutorialButtonType::Unique, "BattleButton")});
  ASSERT_NE(w, nullptr);
  Frames(3);
  ASSERT_TRUE(w->m_copyObject.present());
  // A free tutorial highlights its target without the dimmed background, which is why the shop
  // button gets the next touch directly.
  EXPECT_FALSE(drv::visible(Background(*w)));
  ASSERT_TRUE(drv::click(shop.object));
  EXPECT_EQ(shop.clicks, 1);
  // Unlike the background's click in a fixed tutorial, a touch elsewhere is given a few frames to
  // take effect before the result is read.
  Frames(2);
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(4), 0);

  // The copy advances; then a touch anywhere ends the touch step.
  w = Begin(5, TutorialType::Free,
            {Step(TutorialProcessType::ButtonClick, TutorialButtonType::Unique, "BattleButton"),
             Touch()});
  ASSERT_NE(w, nullptr);
  Frames(3);
  // The copy stands for the wanted button, so clicking it advances the tutorial and doesn't count
  // as turning to another control.
  ASSERT_TRUE(drv::click(w->m_copyObject.get()));
  EXPECT_EQ(battle.clicks, 1);
  Frames(3);
  ASSERT_TRUE(tutorials->IsPlaying());
  EXPECT_EQ(w->m_tutorialTaskStep, 2);
  // The same touch that abandoned tutorial 4 on its button step completes tutorial 5, because a
  // touch step accepts a touch anywhere.
  ASSERT_TRUE(drv::click(shop.object));
  Frames(2);
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(5), 1);
  Done();
  // One request for two tutorials: the abandoned one sent nothing.
  EXPECT_EQ(TutorialRequests(), 1);
}

TEST_F(TutorialWindowTest, ASpotStepZoomsOntoItsTargetWithoutFingerOrListener) {
  TutorialWindow* w =
      Begin(13, TutorialType::Fix,
            {Step(TutorialProcessType::All, TutorialButtonType::Spot, "BattleButton"), Touch()});
  ASSERT_NE(w, nullptr);
  Frames(1);
  engine::ui::RectTransform* spot = w->m_spotLight.get();
  ASSERT_TRUE(drv::visible(&spot->object()));
  // The target is 240 by 160 and the offset adds 10 each way, so the spot ends at 250 by 170 and
  // starts at 750 by 510. A single frame after Begin it still has its full starting size.
  EXPECT_FLOAT_EQ(spot->size_delta.x, 3 * (240 + 10));  // three times the target plus the offset
  EXPECT_FLOAT_EQ(spot->size_delta.y, 3 * (160 + 10));
  EXPECT_EQ(drv::world_rect(&spot->object()).center(), drv::world_rect(battle.object).center());
  EXPECT_FALSE(w->m_copyObject.present());
  EXPECT_FALSE(drv::visible(w->m_fingerPivotObject.get()));
  // Half way through the wait the width has to lie strictly between the two sizes, which shows a
  // gradual zoom and not a jump.
  Seconds(0.2);
  EXPECT_GT(spot->size_delta.x, 250.0f);
  EXPECT_LT(spot->size_delta.x, 750.0f);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(spot->size_delta.x, 250.0f);
  EXPECT_FLOAT_EQ(spot->size_delta.y, 170.0f);
  // The spotlight takes no touch: the background's click ends the step.
  ASSERT_TRUE(drv::click(battle.object));
  // The click aimed at the battle button landed on the background above it. The step's process
  // type accepts that touch, so the step ends although the button heard nothing.
  EXPECT_EQ(battle.clicks, 0);
  Frames(1);
  EXPECT_EQ(w->m_tutorialTaskStep, 2);
  // The next step has no spot, so the light is folded to nothing and can't linger over the old
  // target.
  EXPECT_FLOAT_EQ(spot->size_delta.x, 0.0f);
}

TEST_F(TutorialWindowTest, OnlySkippableAndFreeTutorialsSkipAndASkipCompletesNothing) {
  TutorialWindow* w = Begin(11, TutorialType::Fix, {Touch()});
  ASSERT_NE(w, nullptr);
  Frames(2);
  EXPECT_FALSE(drv::visible(w->m_skipButton.get()));
  // Called directly, since the button is hidden. The refusal has to come from the window itself
  // and not just from the missing button.
  w->SkipTutorial(true);
  EXPECT_TRUE(tutorials->IsPlaying());
  ASSERT_TRUE(drv::click(Background(*w)));
  ASSERT_FALSE(tutorials->IsPlaying());

  // The same fixed type as before, now marked as skippable. Two steps are given so that the skip
  // happens with work still left to do.
  w = Begin(12, TutorialType::Fix, {Touch(), Touch()}, true);
  ASSERT_NE(w, nullptr);
  Frames(2);
  ASSERT_TRUE(drv::click(w->m_skipButton.get()));
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_EQ(DataStorage::DATA_TUTORIAL::LoadTutorial(12), 0);
  Done();
  EXPECT_EQ(TutorialRequests(), 1);  // the first one's completion only
}

TEST_F(TutorialWindowTest, TheBattleResumesBeforeTheFirstUnpausedStepAndAtTheEnd) {
  std::vector<bool> pauses;
  // Records each pause event in order, so the test sees how many were raised and when, not just
  // the last state.
  InGameController::Instance()->OnPauseGame_PasuePopup.add(
      [&pauses](bool pause) { pauses.push_back(pause); });
  std::vector<std::shared_ptr<TutorialTask>> steps = {Touch(), Touch(), Touch(), Touch()};
  // Steps 1, 2 and 4 want the battle paused, step 3 does not.
  steps[0]->isBattlePause = steps[1]->isBattlePause = steps[3]->isBattlePause = true;
  TutorialWindow* w = Begin(6, TutorialType::Fix, steps);
  ASSERT_NE(w, nullptr);
  // The lists add up over the touches. Touch 1 leads to paused step 2 and raises nothing; touch 2
  // leads to step 3 and lifts the pause; touch 3 leads to paused step 4 without an event of its
  // own; touch 4 ends the tutorial and lifts the pause once more.
  const std::vector<std::vector<bool>> afterEachTouch = {{}, {false}, {false}, {false, false}};
  for (size_t i = 0; i < afterEachTouch.size(); ++i) {
    Frames(2);
    ASSERT_EQ(w->m_tutorialTaskStep, static_cast<int32_t>(i + 1));
    ASSERT_TRUE(drv::click(Background(*w))) << i;
    EXPECT_EQ(pauses, afterEachTouch[i]) << "after step " << i + 1;
  }
  EXPECT_FALSE(tutorials->IsPlaying());
  Done();
}

TEST_F(TutorialWindowTest, AMissingTargetTurnsTheStepAutomaticAfterSixtyFrames) {
  auto missing = Step(TutorialProcessType::ButtonClick, TutorialButtonType::Unique, "NoSuchButton");
  TutorialWindow* w = Begin(7, TutorialType::Fix, {missing, Touch()});
  ASSERT_NE(w, nullptr);
  // One frame short of the limit the step must still be waiting for its button, so a target that
  // appears late gets its full chance.
  Frames(59);
  EXPECT_EQ(missing->tutorialProcessType, TutorialProcessType::ButtonClick);
  EXPECT_EQ(w->m_tutorialTaskStep, 1);
  Frames(1);
  // The change is written into the task itself, which the test still holds. From here the step
  // passes on its own, and the player isn't stuck on a button that never came.
  EXPECT_EQ(missing->tutorialProcessType, TutorialProcessType::Auto);
  EXPECT_FALSE(w->m_copyObject.present());
  Frames(3);
  EXPECT_EQ(w->m_tutorialTaskStep, 2);
  EXPECT_TRUE(tutorials->IsPlaying());
}

TEST_F(TutorialWindowTest, ChatDialogsStepAsideForTheNewestAndLandOnTheirPlaces) {
  std::vector<std::shared_ptr<TutorialTask>> steps;
  for (float y : {100.0f, 200.0f, 300.0f}) {
    auto step = Touch();
    step->isShowDialog = true;
    step->dialogType = DialogType::Chat;
    // Keeps the earlier dialogs on the screen; the three of them have to be there together for the
    // places to turn.
    step->dialogClear = false;
    step->dialogYPosition = y;
    step->dialogText = "tutorial_line";
    steps.push_back(step);
  }
  TutorialWindow* w = Begin(8, TutorialType::Fix, steps);
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 3; ++i) {
    Frames(2);
    // The last step isn't touched, because that would end the tutorial and take the dialogs away
    // before they are checked.
    if (i < 2) ASSERT_TRUE(drv::click(Background(*w)));
  }
  Seconds(0.6);  // the 0.5 s moves
  ASSERT_EQ(w->m_tutorialDialogList.size(), 3u);
  // The second dialog swapped places with the first (200, 100); the third, at 300, sends the
  // oldest to 300, the middle one to the oldest's 200 and itself to the middle one's 100.
  const float expected[] = {300, 200, 100};  // oldest first
  // Both the stored destination and the part's real position are compared, so a rotation that was
  // worked out but never moved on the screen would fail.
  for (size_t i = 0; i < 3; ++i) {
    TutorialDialog* d = w->m_tutorialDialogList[i].get();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->GetDestAnchoredPosition().y, expected[i]) << i;
    EXPECT_FLOAT_EQ(engine::ui::rect_of(*d->m_chatTypeObject.get()).anchored_position.y,
                    expected[i])
        << i;
    EXPECT_TRUE(drv::visible(d->m_chatTypeObject.get()));
  }
  EXPECT_EQ(drv::text_of(w->m_tutorialDialogList[2].get()->m_chatTypeObject.get()),
            "tutorial_line");
}

TEST_F(TutorialWindowTest, TheHeroGradePopupShowsItsThreeHeroesAsAStepTemplate) {
  auto step = Touch();
  step->createTemplateName = TutorialHeroGradePopup::kTemplate;
  TutorialWindow* w = Begin(9, TutorialType::Fix, {step});
  ASSERT_NE(w, nullptr);
  Frames(2);
  std::vector<TutorialHeroGradePopup*> popups =
      w->m_templateParentObject.get()->components_in_children<TutorialHeroGradePopup>(false);
  ASSERT_EQ(popups.size(), 1u);
  // The slots are read in the order rare, epic, slime. A slot without a unit row gives 0, so a
  // failed lookup shows up as a wrong number in the comparison and not as a crash.
  std::vector<int32_t> shown;
  for (auto* slot : {popups[0]->m_rareHeroSlot.get(), popups[0]->m_epicHeroSlot.get(),
                     popups[0]->m_slimeHeroSlot.get()}) {
    ASSERT_NE(slot, nullptr);
    shown.push_back(slot->m_baseInfo ? slot->m_baseInfo->ID : 0);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{3, 20, 901}));
  // The template's background turns fully transparent and still blocks touches.
  EXPECT_FLOAT_EQ(Background(*w)->get_component<engine::ui::Image>()->color.a, 0.0f);
  ASSERT_TRUE(drv::click(shop.object));
  EXPECT_EQ(shop.clicks, 0);
  // Ends the single touch step by calling the handler that a touch on the background leads to,
  // which frees the manager for the second tutorial below.
  w->HandleClickBackGround();
  EXPECT_FALSE(tutorials->IsPlaying());
  // A name that names nothing passes over the template.
  step->createTemplateName = "NoSuchTemplate";
  ASSERT_NE(Begin(10, TutorialType::Fix, {step}), nullptr);
  Frames(2);
  // The parent is empty, so the unknown name made nothing and no popup from the tutorial before is
  // left in it.
  EXPECT_EQ(Window()->m_templateParentObject.get()->child_count(), 0);
  Done();
}

TEST_F(TutorialWindowTest, HeroSlotFindersTakeTheRightSlotFromTheLast) {
  struct SlotSpec {
    // The type is the hero's unit id, which the finder compares with the number in the step's
    // name.
    int32_t type, grade;
    bool selected, active = true;
  };
  struct Case {
    const char* what;
    TutorialButtonType button;
    const char* name;
    std::vector<SlotSpec> slots;
    int taken;  // index of the slot taken, -1 for none
    // With -1 no slot may be clicked, and the loop below checks that for all of them. For the
    // deselected index, -1 means that nothing is checked.
    int clicked = -1;
    int deselected = -1;
  };
  const auto Inventory = TutorialButtonType::HeroSlotInventory;
  const auto Grade = TutorialButtonType::HeroSlotInventory_Grade;
  // Slots are searched from the last to the first, and selected ones are normally passed over. In
  // the first row index 2 is selected, so index 1 is taken. When nothing fits, the finder falls
  // back: an unknown id is searched again as no id, and with no unselected slot left the first one
  // is deselected and taken.
  const Case cases[] = {
      {"no id: the last unselected",
       Inventory,
       "",
       {{5, 2, false}, {6, 2, false}, {7, 2, true}},
       1},
      {"not a number: as no id", Inventory, "x7", {{5, 2, false}, {7, 2, true}}, 0},
      {"id: a selected slot of the hero is clicked and taken",
       Inventory,
       "5",
       {{5, 2, true}, {6, 2, false}},
       0,
       0},
      {"id: the slot of the hero", Inventory, "6", {{6, 2, false}, {5, 2, false}}, 0},
      {"id not owned: again without id",
       Inventory,
       "9",
       {{5, 2, false}, {6, 2, false}, {7, 2, true}},
       1},
      {"all selected: the first, deselected",
       Inventory,
       "",
       {{5, 2, true}, {6, 2, true}},
       0,
       -1,
       0},
      {"inactive slots are passed over", Inventory, "", {{5, 2, false}, {6, 2, false, false}}, 0},
      {"no slot at all", Inventory, "5", {}, -1},
      {"grade: the last unselected of it",
       Grade,
       "3",
       {{5, 3, false}, {6, 4, false}, {7, 3, true}},
       0},
      {"grade not shown: the first, deselected",
       Grade,
       "5",
       {{5, 3, true}, {6, 4, false}},
       0,
       -1,
       0},
      {"grade 0: as the inventory finder", Grade, "0", {{5, 3, false}, {6, 4, false}}, 1},
  };
  for (const Case& c : cases) {
    engine::SceneObject* grid = Child(*lobby, "Grid", {0, 0}, {1000, 1000});
    // Sized once and never grown, because the slots keep pointers to these rows. The grid is
    // destroyed at the end of the round, before the rows go out of scope.
    std::vector<TableData::TableData_Unitbase> rows(c.slots.size());
    std::vector<HeroSlotInventory*> slots;
    std::vector<int> clicks(c.slots.size(), 0);
    for (size_t i = 0; i < c.slots.size(); ++i) {
      rows[i].ID = c.slots[i].type;
      rows[i].INITGrade = c.slots[i].grade;
      engine::SceneObject* o = Child(*grid, "Slot", {0, 0}, {150, 150});
      auto* slot = HeroSlotTemplates::Build<HeroSlotInventory>(*o);
      slot->m_baseInfo = &rows[i];
      slot->SetSelected(c.slots[i].selected);
      // The index is captured by value, so each slot adds to its own counter; the counters
      // themselves are shared by reference.
      slot->OnClickUnit_New = [&clicks, i](int32_t, int32_t, int64_t) { ++clicks[i]; };
      o->set_active(c.slots[i].active);
      slots.push_back(slot);
    }
    // The finder gets no grid to search in. It looks through what is on the screen, so the slots
    // of this round must be the only ones there.
    engine::SceneObject* got = FindTutorialTarget(c.button, c.name);
    engine::SceneObject* want =
        c.taken < 0 ? nullptr : &slots[static_cast<size_t>(c.taken)]->object();
    EXPECT_EQ(got, want) << c.what;
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(clicks[i], static_cast<int>(i) == c.clicked ? 1 : 0) << c.what << " slot " << i;
      if (static_cast<int>(i) == c.deselected) EXPECT_FALSE(slots[i]->IsSelected) << c.what;
    }
    // Destroyed at once and not at the end of the frame, as no frame runs between the rounds and
    // the next search would still find these slots.
    engine::destroy_immediate(grid);
  }
}

TEST_F(TutorialWindowTest, NamedAndFormationTargetsAndTypesWithoutFinder) {
  engine::SceneObject* hidden = Child(*lobby, "HiddenButton", {0, 0}, {10, 10});
  hidden->set_active(false);
  engine::SceneObject* formation = Child(*lobby, "Formation", {0, 0}, {600, 300});
  std::vector<TroopCharacterViewEntity*> entities;
  // Two filled entities and an empty one at the end. The expected target is the second, which
  // shows that the search runs from the last and passes over empty places.
  for (bool empty : {false, false, true}) {
    auto* e =
        Child(*formation, "Entity", {0, 0}, {100, 100})->add_component<TroopCharacterViewEntity>();
    e->IsEmpty = empty;
    entities.push_back(e);
  }
  struct Case {
    TutorialButtonType button;
    const char* name;
    engine::SceneObject* want;
  };
  // A named target must exist and be active, and an empty name finds nothing. Type None ignores
  // even a valid name, and a type without a finder gives null, which the window then handles as a
  // missing target.
  const Case cases[] = {
      {TutorialButtonType::Unique, "ShopButton", shop.object},
      {TutorialButtonType::Spot, "BattleButton", battle.object},
      {TutorialButtonType::Unique, "", nullptr},
      {TutorialButtonType::Unique, "NoSuchButton", nullptr},
      {TutorialButtonType::Unique, "HiddenButton", nullptr},
      {TutorialButtonType::None, "ShopButton", nullptr},
      {TutorialButtonType::TroopCharacterViewEntity, "", &entities[1]->object()},
      {TutorialButtonType::HousingStorageSlot, "", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindTutorialTarget(c.button, c.name), c.want)
        << engine::enum_name(c.button) << " " << c.name;
  }
}

TEST_F(TutorialWindowTest, TheHighlightStandsOverItsTargetWithTheScaleUpToItsCanvas) {
  engine::SceneObject& front = GuiManager::Instance()->FrontCanvas()->object();
  // Scaled parents, and a canvas inside the lobby placed off the screen's centre.
  engine::SceneObject* outer = Child(*lobby, "Outer", {100, 0}, {400, 400});
  // Different factors on each axis make a mixed-up axis visible, and the z factors of 5 and 7 show
  // that depth is left out: the result's z stays 1.
  outer->transform().set_local_scale({2, 3, 5});
  engine::SceneObject* inner = Child(*outer, "Inner", {50, 50}, {100, 100});
  inner->transform().set_local_scale({0.5f, 2, 7});
  engine::SceneObject* nested = Child(*lobby, "Nested", {300, 200}, {400, 400});
  nested->transform().set_local_scale({4, 4, 1});
  // This canvas ends the walk upwards for whatever is inside it, so the item is measured from here
  // and not from the front canvas.
  nested->add_component<engine::ui::Canvas>();
  engine::SceneObject* item = Child(*nested, "Item", {-50, 0}, {80, 80});
  item->transform().set_local_scale({1.5f, 1, 1});
  struct Case {
    engine::SceneObject* target;
    engine::SceneObject* rootCanvas;
    engine::Vec3 scale;
    Vec2 highlight;  // on the screen
  };
  // The inner object's scale is 0.5 * 2 = 1 by 2 * 3 = 6, and its offsets add up unscaled: 100 +
  // 50 and 0 + 50 from the centre. The item keeps just its own 1.5, as its canvas's factor 4 and
  // place (300, 200) don't count. A canvas that is itself the target gives scale 1 and the centre.
  const Case cases[] = {
      {inner, &front, {1, 6, 1}, {540 + 150, 960 + 50}},
      {outer, &front, {2, 3, 1}, {540 + 100, 960}},
      {item, nested, {1.5f, 1, 1}, {540 - 50, 960}},  // moved from its canvas onto the front one
      {nested, nested, {1, 1, 1}, {540, 960}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(&TutorialPlacement::FindRootCanvas(*c.target)->object(), c.rootCanvas)
        << c.target->name();
    const engine::Vec3 scale = TutorialPlacement::FindWorldScale(*c.target);
    EXPECT_FLOAT_EQ(scale.x, c.scale.x) << c.target->name();
    EXPECT_FLOAT_EQ(scale.y, c.scale.y) << c.target->name();
    EXPECT_FLOAT_EQ(scale.z, 1.0f) << c.target->name();
    const Vec2 at = TutorialPlacement::HighlightPosition(*c.target, &front);
    EXPECT_FLOAT_EQ(at.x, c.highlight.x) << c.target->name();
    EXPECT_FLOAT_EQ(at.y, c.highlight.y) << c.target->name();
  }
  // At most 99 objects are multiplied: a scale 100 levels up does not count, 98 levels up does.
  for (int levels : {98, 100}) {
    engine::SceneObject* top = engine::create_object("Top");
    top->transform().set_local_scale({2, 2, 2});
    engine::SceneObject* o = top;
    // Builds a chain in which the last object lies that many levels below the top. With 98 levels
    // the top is the 99th object counted and its 2 is multiplied in; with 100 it is the 101st and
    // is left out.
    for (int i = 0; i < levels; ++i) o = engine::create_object("Level", o);
    EXPECT_FLOAT_EQ(TutorialPlacement::FindWorldScale(*o).x, levels == 98 ? 2.0f : 1.0f) << levels;
    // The chain hangs under no canvas at all, so the search runs off its top and returns null,
    // which callers have to expect.
    EXPECT_EQ(TutorialPlacement::FindRootCanvas(*o), nullptr);
    engine::destroy_immediate(top);
  }
}

TEST_F(TutorialWindowTest, TheDialogKindsMoveAndFadeAsTheyShould) {
  struct Case {
    DialogType type;
    bool lands;  // exactly on its end when the move is over
    bool fades;  // its text fades in afterwards
  };
  // The chat dialog stops exactly on its end. The image and skeleton dialogs come within one unit
  // of it and then fade their text in.
  const Case cases[] = {{DialogType::Chat, true, false},
                        {DialogType::Image, false, true},
                        {DialogType::Skeleton, false, true}};
  for (const Case& c : cases) {
    // The dialog is made by the manager but without a tutorial running, so nothing except the
    // calls below moves it or plays its sounds.
    engine::SceneObject* made = tutorials->CreateDialog(true);
    ASSERT_NE(made, nullptr);
    made->set_parent(lobby, false);
    auto* dialog = made->get_component<TutorialDialog>();
    auto task = Touch();
    task->voice = "tutorial_voice";
    dialog->SetDialog(task, "", "line_key", 250, c.type);
    EXPECT_FLOAT_EQ(dialog->GetDestAnchoredPosition().y, 250);
    engine::SceneObject* part = c.type == DialogType::Chat    ? dialog->m_chatTypeObject.get()
                                : c.type == DialogType::Image ? dialog->m_imageTypeObject.get()
                                                              : dialog->m_skeletonTypeObject.get();
    LocalizeString* text = c.type == DialogType::Chat    ? dialog->m_chatLocalizeString.get()
                           : c.type == DialogType::Image ? dialog->m_imageLocalizeString.get()
                                                         : dialog->m_skeletonLocalizeString.get();
    // The chat dialog goes to the height given to SetDialog, the two others to the middle, so the
    // checks on the way compare with a different end for each kind.
    const Vec2 end = c.type == DialogType::Chat ? Vec2{0, 250} : Vec2{0, 0};
    engine::ui::rect_of(*part).anchored_position = {0, -600};
    // The log is shared by all rounds; without this the sounds of the kind before would be counted
    // again.
    engine::AudioLog::clear();
    if (c.type == DialogType::Chat) dialog->MoveChatType(end, 0.5f);
    if (c.type == DialogType::Image) dialog->MoveImageType(end, 0.5f);
    if (c.type == DialogType::Skeleton) dialog->MoveSkeletonType(end, 0.5f);
    EXPECT_TRUE(drv::visible(part)) << engine::enum_name(c.type);
    EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Dialog"});
    // The voice waits for the arrival.
    Seconds(0.15);
    const float midway = engine::ui::rect_of(*part).anchored_position.y;
    EXPECT_GT(midway, -600.0f) << engine::enum_name(c.type);
    EXPECT_LT(midway, end.y) << engine::enum_name(c.type);
    // Looked up for each kind but read only for those that fade, as the chat dialog's text isn't
    // expected to have a group of its own.
    auto* group = text->object().component_in_parent<engine::ui::CanvasGroup>();
    if (c.fades) EXPECT_FLOAT_EQ(group->alpha, 0.0f) << engine::enum_name(c.type);
    EXPECT_EQ(testsupport::HeardClips().size(), 1u) << engine::enum_name(c.type);
    // Together with the wait above this makes 0.55 s, just past the 0.5 s move, so the voice has
    // begun while a fade would still be under way.
    Seconds(0.4);  // a little past 0.5 s
    EXPECT_EQ(testsupport::HeardClips(),
              (std::vector<std::string>{"Effect_Dialog", "tutorial_voice"}))
        << engine::enum_name(c.type);
    const float y = engine::ui::rect_of(*part).anchored_position.y;
    if (c.lands) {
      EXPECT_EQ(y, end.y);
    } else {
      EXPECT_NEAR(y, end.y, 1.0f) << engine::enum_name(c.type);
    }
    if (c.fades) {
      // At 10 per second a full fade takes 0.1 s, counted from the arrival, so this wait is enough
      // for the text to be fully shown.
      Seconds(0.12);  // 10 per second: about a tenth of a second
      EXPECT_FLOAT_EQ(group->alpha, 1.0f) << engine::enum_name(c.type);
    }
    EXPECT_EQ(drv::text_of(part), "line_key") << engine::enum_name(c.type);
    engine::destroy_immediate(made);
  }
}

}  // namespace
