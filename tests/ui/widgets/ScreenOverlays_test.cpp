// The screen overlays: the world notice's queues (operator notices first), its timing (a text
// entering at the mask's width and leaving past its left edge at speed × game time), its bar
// hidden while scrolling on, markup in another player's nickname escaped; the touch effect's
// events by its switch; the letter box's widened bars; and the overlays a scene builds, over the
// windows and letting their touches through.
#include "ui/widgets/ScreenOverlays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils_Transform.h"
#include "engine/media/particles.h"
#include "engine/ui/input.h"
#include "model/DataStorage/Option_Game.h"
#include "ui/UiWorld.h"
#include "ui/helpers/RichText.h"

namespace uitest {
namespace {

using engine::SceneObject;

class WorldNoticeTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    DataStorage::Option_Game::SaveGachaNotice(true);
    WorldNoticeWindow::ClearNotice();
    SceneObject* root = PopupTemplates::Child(GuiManager::Instance()->FrontCanvas()->object(),
                                              "WorldNotice", {0, 800}, {1080, 80});
    root->set_active(false);
    window = root->add_component<WorldNoticeWindow>();
    SceneObject* bar = PopupTemplates::Child(*root, "Bar", {0, 0}, {1080, 80});
    window->m_Parent = bar;
    SceneObject* mask = PopupTemplates::Child(*bar, "Mask", {0, 0}, {600, 60});
    engine::ui::RectTransform& m = engine::ui::rect_of(*mask);
    m.anchor_min = m.anchor_max = m.pivot = {0, 0.5f};
    window->m_Mask = &m;
    window->m_Desc = PopupTemplates::Label(*mask, "Text", {0, 0}, {400, 60});
    engine::ui::RectTransform& t = engine::ui::rect_of(window->m_Desc->object());
    t.anchor_min = t.anchor_max = t.pivot = {0, 0.5f};
    root->set_active(true);
  }
  void TearDown() override {
    WorldNoticeWindow::ClearNotice();
    WorldNoticeWindow::IsLoadRunning = nullptr;
    WorldNoticeWindow::HidingWindows = {"GachaResultPopup", "PhotoCameraPopup"};
    UiWorld::TearDown();
  }
  std::string Shown() const { return window->m_Desc->GetText(); }
  float TextX() const { return window->m_DescRectTransform->anchored_position.x; }
  bool BarShown() const { return window->m_Parent->active_self(); }
  // Frames until the text shown changes from `text` (at most n).
  int FramesWhile(const std::string& text, int n = 2000) {
    int frames = 0;
    while (Shown() == text && frames < n && BarShown()) {
      world().tick();
      ++frames;
      if (WorldNoticeWindow::qAdminNoticeList.empty() && WorldNoticeWindow::qUserNoticeList.empty())
        break;
    }
    return frames;
  }
  WorldNoticeWindow* window = nullptr;
};

TEST_F(WorldNoticeTest, ANoticeCrossesTheStripAtItsSpeed) {
  world().tick();
  EXPECT_FALSE(BarShown());  // nothing queued
  WorldNoticeWindow::InitNotice("first", 200, false, false);
  world().tick();
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(Shown(), "first");
  EXPECT_NEAR(TextX(), 600.0f - 200.0f / 60.0f, 0.01f);  // entered at the mask's width
  // (600 + 400) / 200 = 5 s of game time.
  const int frames = FramesWhile("first");
  EXPECT_NEAR(frames / 60.0, 5.0, 0.05);
  world().tick();
  world().tick();
  EXPECT_FALSE(BarShown());
  // Game time at half speed: twice as long.
  world().time().set_time_scale(0.5f);
  WorldNoticeWindow::InitNotice("slow", 200, false, false);
  world().tick();
  EXPECT_NEAR(FramesWhile("slow") / 60.0, 10.0, 0.05);
  world().time().set_time_scale(1.0f);
}

TEST_F(WorldNoticeTest, OperatorNoticesGoFirst) {
  WorldNoticeWindow::InitNotice("draw 1", 2000, false, false);
  WorldNoticeWindow::InitNotice("draw 2", 2000, false, false);
  world().tick();
  EXPECT_EQ(Shown(), "draw 1");
  WorldNoticeWindow::InitAdminNotice("maintenance");  // queued while draw 1 scrolls
  std::vector<std::string> order{Shown()};
  for (int i = 0; i < 2000 && order.size() < 3; ++i) {  // the operator notice takes 10 s
    world().tick();
    if (BarShown() && Shown() != order.back()) order.push_back(Shown());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"draw 1", "<color=yellow><b>maintenance</b></color>",
                                             "draw 2"}));
}

TEST_F(WorldNoticeTest, APlayerNoticeScrollsHiddenWhereItMayNotShow) {
  bool loading = true;
  WorldNoticeWindow::IsLoadRunning = [&] { return loading; };
  WorldNoticeWindow::HidingWindows = {"WindowA"};
  WorldNoticeWindow::InitNotice("draw", 200, false, false);
  world().run_seconds(1.0);
  EXPECT_FALSE(BarShown());
  const float x = TextX();
  EXPECT_LT(x, 600.0f - 150.0f);  // scrolling on while hidden
  loading = false;
  world().tick();
  EXPECT_TRUE(BarShown());
  gui->Show<WindowA>(GuiManager::ELayerType::Front, true);
  world().tick();
  EXPECT_FALSE(BarShown());
  // An operator notice shows over anything.
  WorldNoticeWindow::ClearNotice();
  world().run_seconds(4.5);
  WorldNoticeWindow::InitAdminNotice("ops");
  loading = true;
  world().run_seconds(0.2);
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(Shown(), "<color=yellow><b>ops</b></color>");
  DataStorage::Option_Game::SaveGachaNotice(false);
  EXPECT_FALSE(window->IsNotViewCondition(false));
  EXPECT_TRUE(window->IsNotViewCondition(true));
}

TEST_F(WorldNoticeTest, ANicknameCannotFormatTheNotice) {
  WorldNoticeWindow::InitLuckyDrawNotice("<color=red><size=90>Bob</size></color>", "FFAA00",
                                         "grade_ss", "hero_7");
  ASSERT_EQ(WorldNoticeWindow::qUserNoticeList.size(), 1u);
  const WorldNoticeWindow::WorldNotice& n = WorldNoticeWindow::qUserNoticeList.front();
  EXPECT_EQ(n.speed, 200.0f);
  EXPECT_FALSE(n.ignorecontidion);
  // Without a lookup the key shows; the parameters are what the text would take.
  EXPECT_EQ(n.text, WorldNoticeWindow::kSummonNoticeKey);
  EXPECT_EQ(RichText::Escape("<color=red>").find("<color"), std::string::npos);
}

class TouchEffectTest : public UiWorld {};

TEST_F(TouchEffectTest, TouchesRaiseTheirPointsOnlyWhileSwitchedOn) {
  SceneObject* o = engine::create_object("Touch", &GuiManager::Instance()->FrontCanvas()->object());
  engine::ui::rect_of(*o).stretch();
  SceneObject* holderObj = engine::create_object("Holder", o);
  auto* touch = o->add_component<TouchEffectWindow>();
  touch->m_rectTransform = &engine::ui::rect_of(*holderObj);
  std::vector<engine::Vec3> screen, local;
  // Scoped: the handlers hold this test's lists, so they must not outlive it.
  const engine::ScopedConnection onScreen = TouchEffectWindow::OnTouchWorldPositionEvent.add_scoped(
      [&](engine::Vec3 p) { screen.push_back(p); });
  const engine::ScopedConnection onLocal = TouchEffectWindow::OnTouchLocalPositionEvent.add_scoped(
      [&](engine::Vec3 p) { local.push_back(p); });
  world().tick();
  TouchEffectWindow::SetTouchView(false);
  engine::ui::InputSim::tap({540, 960});
  world().tick();
  world().tick();
  EXPECT_TRUE(screen.empty());
  TouchEffectWindow::HandlerTouchEffectView(true);
  engine::ui::InputSim::tap({640, 1060});
  world().tick();
  world().tick();
  ASSERT_EQ(screen.size(), 1u);
  EXPECT_EQ(screen[0].x, 640.0f);
  ASSERT_EQ(local.size(), 1u);
  EXPECT_EQ(local[0].x, 100.0f);  // relative to the overlay's centre
  EXPECT_EQ(local[0].y, 100.0f);
  EXPECT_EQ(holderObj->transform().local_position().x, 100.0f);
  EXPECT_EQ(engine::ui::driver::world_rect(holderObj).center(), (engine::ui::Vec2{640, 1060}));
  engine::destroy(o);
  world().tick();
  EXPECT_EQ(TouchEffectWindow::OnTouchWorldPositionEvent.count(), 0);
  TouchEffectWindow::SetTouchView(true);
}

TEST_F(TouchEffectTest, TheLetterBoxWidensItsBarsOnce) {
  SceneObject* o =
      engine::create_object("LetterBox", &GuiManager::Instance()->FrontCanvas()->object());
  o->set_active(false);
  auto* box = o->add_component<LetterBox>();
  SceneObject* bars[4];
  const char* names[] = {"Left", "Right", "Top", "Bottom"};
  for (int i = 0; i < 4; ++i) {
    bars[i] = engine::create_object(names[i], o);
    engine::ui::rect_of(*bars[i]).stretch();
  }
  box->left = &engine::ui::rect_of(*bars[0]);
  box->right = &engine::ui::rect_of(*bars[1]);
  box->top = &engine::ui::rect_of(*bars[2]);
  o->set_active(true);
  world().tick();
  world().tick();
  EXPECT_EQ(engine::ui::rect_of(*bars[0]).offset_min().x, -100.0f);
  EXPECT_EQ(engine::ui::rect_of(*bars[1]).offset_max().x, 100.0f);
  EXPECT_EQ(engine::ui::rect_of(*bars[2]).offset_max().y, 100.0f);
  EXPECT_EQ(engine::ui::rect_of(*bars[3]).offset_min().y, 0.0f);  // not set: untouched
  EXPECT_EQ(o->get_component<LetterBox>(), nullptr);
}

class SceneOverlaysTest : public UiWorld {
 protected:
  void TearDown() override {
    WorldNoticeWindow::ClearNotice();
    UiWorld::TearDown();
  }
};

TEST_F(SceneOverlaysTest, TheOverlaysLieOverTheWindowsAndLetTheirTouchesThrough) {
  namespace drv = engine::ui::driver;
  SceneObject* under =
      PopupTemplates::Stretched(GuiManager::Instance()->TopMostCanvas()->object(), "Under");
  under->add_component<engine::ui::Image>();
  int clicks = 0;
  under->add_component<engine::ui::Button>()->on_click.add([&] { ++clicks; });
  const ScreenOverlays::Overlays overlays = ScreenOverlays::Build(world());
  overlays.root->set_active(true);
  std::vector<engine::Vec3> touches;
  // Scoped: the handler holds this test's list, so it must not outlive it.
  const engine::ScopedConnection onTouch = TouchEffectWindow::OnTouchWorldPositionEvent.add_scoped(
      [&](engine::Vec3 p) { touches.push_back(p); });
  world().tick();

  // A tap reaches the window below and plays the effect where it went down.
  engine::ui::InputSim::tap({300, 400});
  world().tick();
  world().tick();
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(touches.size(), 1u);
  ParticleBase* effect = overlays.touch->m_cParticle.get();
  EXPECT_TRUE(effect->object().active_self());
  EXPECT_TRUE(effect->MainParticle()->is_playing());
  EXPECT_EQ(drv::world_rect(&effect->object()).center(), (engine::ui::Vec2{300, 400}));

  // The letter box has widened each bar to 100 units just outside its edge of the screen.
  const struct {
    const char* bar;
    engine::ui::Rect rect;
  } bars[] = {{"Left", {-100, 0, 100, 1920}},
              {"Right", {1080, 0, 100, 1920}},
              {"Top", {0, 1920, 1080, 100}},
              {"Bottom", {0, -100, 1080, 100}}};
  for (const auto& b : bars) {
    EXPECT_EQ(drv::world_rect(drv::find(std::string("ScreenOverlay/LetterBox/") + b.bar)), b.rect)
        << b.bar;
  }

  // A notice enters at the strip's right end and leaves past its left one: at 100 units a
  // second, (1080 + the text's own width) / 100 seconds.
  EXPECT_FALSE(drv::visible("ScreenOverlay/WorldNotice/Bar"));
  WorldNoticeWindow::InitAdminNotice("maintenance");
  world().tick();
  world().tick();
  EXPECT_TRUE(drv::visible("ScreenOverlay/WorldNotice/Bar"));
  EXPECT_EQ(drv::text_of("ScreenOverlay/WorldNotice/Bar/Mask/Text"), "maintenance");
  const float width = overlays.notice->m_DescRectTransform->rect().width;
  EXPECT_GT(width, 0.0f);
  int frames = 2;
  while (frames < 2000 && drv::visible("ScreenOverlay/WorldNotice/Bar")) {
    world().tick();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, (1080.0 + width) / 100.0, 0.1);
}

}  // namespace
}  // namespace uitest
