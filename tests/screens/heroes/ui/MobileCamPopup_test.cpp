// The hero photo camera against the loopback game server and the local services, opened as the
// hero popup's camera button opens it (by name) and worked through the UI driver and the
// simulated pointer and touches: the rear camera's picture and the hero once it plays, the heat
// warning once per showing, the pinch and drag limits, the gesture list and the play controls,
// the screenshot handed to the share sheet without the controls, and the missing cameras.

#include "screens/heroes/ui/MobileCamPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/media/texture.h"
#include "engine/services/local_services.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/GameDataManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/ScreenOverlays.h"

namespace {

namespace drv = engine::ui::driver;
using engine::ui::InputSim;
using engine::ui::Vec2;
using Cam = MobileCamPopup;

constexpr int32_t kType = 120;  // drawn by the skeleton "knight"
constexpr const char* kUi = "Front/MobileCamPopup/UI/";

std::shared_ptr<engine::anim::SkeletonData> Knight() {
  auto parsed = engine::anim::parse_skeleton(R"({"name": "knight",
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 1000, "height": 2000}]}],
      "animations": [{"name": "idle", "duration": 1}, {"name": "win", "duration": 1}]})");
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

class MobileCamPopupTest : public herotest::HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    auto row = registrytest::AddRow(group.UnitBaseTable);
    row->ID = kType;
    row->OriginUnitID = kType;
    row->Enable = true;
    row->UnitType = "HERO";
    row->SkeletonDataName = "knight";
  }
  void SetUp() override {
    HeroScreenTest::SetUp();
    knight_ = std::make_unique<engine::anim::SkeletonDataAsset>("knight", Knight());
    GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(
        "knight", SkeletonDataAsset(knight_.get()));
    HeroManagePopup::Register();
    HeroManagePopup::RegisterTemplate();
    local_ = std::make_unique<engine::services::LocalServices>();
    services().settings.delays.insert_or_assign("camera.play", 3);
    services().install();
  }
  void TearDown() override {
    InfoPopups::Reset();
    TouchEffectWindow::m_isTouchView = true;
    local_.reset();
    HeroScreenTest::TearDown();
    knight_.reset();
  }

  // Opened as the hero popup's camera button does, with the heat warning answered.
  Cam* OpenCamera() {
    InfoPopups::Request("MobileCamPopup", "InitializeCam", std::to_string(kType));
    world().tick();
    Cam* cam = GuiManager::Instance()->Find<Cam>();
    if (cam) {
      EXPECT_TRUE(RunSeconds(0.01));
    }
    CloseBox();
    return cam;
  }
  static ConfirmPopup* Box() {
    auto* shown = GuiManager::Instance()->Find<ConfirmPopup>();
    return shown && GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>() ? shown : nullptr;
  }
  static std::string BoxMessage() {
    ConfirmPopup* box = Box();
    return box ? box->m_ConfirmMessage->GetText() : "";
  }
  static void CloseBox() {
    if (Box()) GuiManager::Instance()->Hide<ConfirmPopup>();
  }
  static bool Shown() {
    Cam* cam = GuiManager::Instance()->Find<Cam>();
    return cam && cam->object().active_in_hierarchy();
  }
  static float Scale(const Cam& cam) { return cam.m_Character->transform().local_scale().x; }
  static Vec2 Place(const Cam& cam) {
    return engine::ui::rect_of(cam.m_Character->object()).local_position();
  }

  engine::services::LocalServices& services() { return *local_; }

  std::unique_ptr<engine::services::LocalServices> local_;
  std::unique_ptr<engine::anim::SkeletonDataAsset> knight_;
};

TEST_F(MobileCamPopupTest, TheRearCameraPlaysAndTheHeroStandsOnItOnceItDoes) {
  InfoPopups::Request("MobileCamPopup", "InitializeCam", std::to_string(kType));
  world().tick();
  Cam* cam = GuiManager::Instance()->Find<Cam>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->nUnitTableID, kType);
  EXPECT_FALSE(cam->isFront);
  EXPECT_TRUE(services().log.contains("camera.open(local-rear, 1080, 1920)"));
  EXPECT_TRUE(services().log.contains("camera.play(local-rear)"));
  EXPECT_EQ(BoxMessage(), Cam::kFeverKey);
  EXPECT_FALSE(Box()->m_IsExitBackground);
  EXPECT_FALSE(cam->m_Character->object().active_self()) << "hidden until the camera plays";
  EXPECT_FALSE(drv::visible(std::string(kUi) + "GestureList"));
  EXPECT_FALSE(drv::visible(std::string(kUi) + "BackScreen"));

  ASSERT_TRUE(RunSeconds(0.01));
  ASSERT_TRUE(cam->camAvailable);
  EXPECT_TRUE(cam->m_Character->object().active_self());
  EXPECT_FLOAT_EQ(Scale(*cam), Cam::kStartScale);
  EXPECT_EQ(Place(*cam), (Vec2{0, 0}));
  EXPECT_EQ(cam->m_Character->data_name(), "knight");
  EXPECT_EQ(cam->m_Character->starting_animation, Cam::kIdle);
  EXPECT_TRUE(cam->m_Repeat->is_on());
  EXPECT_FALSE(cam->m_Mirror->is_on());
  EXPECT_FLOAT_EQ(cam->m_Speed->value(), 1.0f);
  EXPECT_FLOAT_EQ(cam->fit, 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(cam->background->transform().local_scale().y, 1.0f);

  // Switching cameras does not warn again; the hero comes back at its start.
  CloseBox();
  cam->m_Character->transform().set_local_scale({0.2f, 0.2f, 0.2f});
  ASSERT_TRUE(drv::click(std::string(kUi) + "ViewChange"));
  EXPECT_TRUE(cam->isFront);
  EXPECT_TRUE(services().log.contains("camera.free(local-rear)"));
  EXPECT_TRUE(services().log.contains("camera.open(local-front, 1080, 1920)"));
  EXPECT_EQ(Box(), nullptr);
  ASSERT_TRUE(RunSeconds(0.01));
  EXPECT_FLOAT_EQ(Scale(*cam), Cam::kStartScale);

  // Hiding stops and frees the camera.
  GuiManager::Instance()->Hide<Cam>();
  EXPECT_FALSE(cam->camAvailable);
  EXPECT_TRUE(services().log.contains("camera.stop(local-front)"));
  EXPECT_TRUE(services().log.contains("camera.free(local-front)"));
}

TEST_F(MobileCamPopupTest, ThePictureFollowsTheCamerasRotationAndMirroring) {
  struct Case {
    const char* what;
    bool front, mirrored;
    int32_t rotation;
    float y;
  };
  const Case cases[] = {
      {"rear", false, false, 0, 1.0f},
      {"front", true, false, 90, -1.0f},
      {"rear, mirrored video", false, true, 270, -1.0f},
      {"front, mirrored video", true, true, 180, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services().settings.camera_rotation = c.rotation;
    services().settings.camera_vertically_mirrored = c.mirrored;
    Cam* cam = OpenCamera();
    ASSERT_NE(cam, nullptr);
    if (c.front) {
      ASSERT_TRUE(drv::click(std::string(kUi) + "ViewChange"));
    }
    ASSERT_TRUE(RunSeconds(0.01));
    EXPECT_FLOAT_EQ(cam->background->transform().local_scale().y, c.y);
    EXPECT_FLOAT_EQ(cam->background->transform().local_euler_angles().z, -float(c.rotation));
    GuiManager::Instance()->Hide<Cam>();
  }
}

TEST_F(MobileCamPopupTest, TwoFingersResizeTheHeroWithinItsLimitsAndOneFingerOnItDragsIt) {
  Cam* cam = OpenCamera();
  ASSERT_NE(cam, nullptr);
  ASSERT_TRUE(cam->m_Character->object().active_self());
  const Vec2 mid{540, 960};

  // One spreading frame grows the hero by the distance change, the rate and the frame time.
  InputSim::touches({{440, 960}, {640, 960}});
  world().tick();
  InputSim::touches({{340, 960}, {740, 960}});
  world().tick();
  const float dt = world().time().delta();
  EXPECT_NEAR(Scale(*cam), Cam::kStartScale + 200.0f * 0.05f * dt, 1e-6f);

  // Many frames of spreading (pinching) stop at the upper (lower) limit; the fingers are
  // lifted and put down again between strokes, which counts no movement.
  struct Case {
    const char* what;
    float from, step;  // half the fingers' distance at a stroke's start, its change per frame
    float limit;
  };
  const Case cases[] = {{"spreading", 100, 10, Cam::kMaxScale},
                        {"pinching", 490, -10, Cam::kMinScale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int stroke = 0; stroke < 8; ++stroke) {
      for (int i = 0; i < 40; ++i) {
        const float half = c.from + c.step * float(i);
        InputSim::touches({{mid.x - half, mid.y}, {mid.x + half, mid.y}});
        world().tick();
      }
      InputSim::touches({});
      world().tick();
    }
    EXPECT_FLOAT_EQ(Scale(*cam), c.limit);
  }
  EXPECT_EQ(Place(*cam), (Vec2{0, 0})) << "a pinch does not move the hero";

  // A finger elsewhere does not take the hero along; one on the hero drags it.
  InputSim::press({20, 100});
  world().tick();
  InputSim::move({30, 200});
  world().tick();
  EXPECT_FALSE(cam->bIsCharacterTouch);
  EXPECT_EQ(Place(*cam), (Vec2{0, 0}));
  InputSim::release({30, 200});
  world().tick();

  InputSim::press(mid);
  world().tick();
  EXPECT_TRUE(cam->bIsCharacterTouch);
  InputSim::move({640, 1010});
  world().tick();
  EXPECT_EQ(Place(*cam), (Vec2{100, 50}));
  InputSim::release({640, 1010});
  world().tick();
  EXPECT_FALSE(cam->bIsCharacterTouch);
  InputSim::press({20, 100});
  world().tick();
  InputSim::move({30, 200});
  world().tick();
  EXPECT_EQ(Place(*cam), (Vec2{100, 50})) << "released: the hero stays";
  InputSim::release({30, 200});
  world().tick();
}

TEST_F(MobileCamPopupTest, TheGestureListAndThePlayControlsChangeHowTheHeroPlays) {
  Cam* cam = OpenCamera();
  ASSERT_NE(cam, nullptr);
  ASSERT_EQ(cam->m_liGestureButton.size(), size_t(Cam::kGestureCount));
  const std::string list = std::string(kUi) + "GestureList";
  ASSERT_TRUE(drv::click(std::string(kUi) + "Gesture"));
  EXPECT_TRUE(drv::visible(list));
  EXPECT_TRUE(drv::visible(std::string(kUi) + "BackScreen"));

  // Row 13 plays WIN; the rows were bound while the repeat switch was still off.
  GestureButtonEntity* win = cam->m_liGestureButton[13].get();
  EXPECT_EQ(win->m_Desc->Key(), "animationclip_name_WIN");
  EXPECT_EQ(cam->m_liGestureButton[0]->m_Desc->Key(), "animationclip_name_IDLE");
  ASSERT_TRUE(drv::click(list + "/Gesture13"));
  EXPECT_EQ(cam->m_Character->starting_animation, AnimState::StateToString(ANIMATION_CLIP::WIN));
  EXPECT_FALSE(cam->m_Character->starting_loop);

  ASSERT_TRUE(drv::click(std::string(kUi) + "Gesture"));
  EXPECT_FALSE(drv::visible(list));
  EXPECT_FALSE(drv::visible(std::string(kUi) + "BackScreen"));

  // Mirror, repeat and speed.
  ASSERT_TRUE(drv::click(std::string(kUi) + "Mirror"));
  ASSERT_NE(cam->m_Character->skeleton(), nullptr);
  EXPECT_TRUE(cam->m_Character->skeleton()->flip_x);
  ASSERT_TRUE(drv::click(std::string(kUi) + "Repeat"));
  EXPECT_FALSE(cam->m_Character->starting_loop);
  cam->m_Speed->set_value(2.0f);
  EXPECT_FLOAT_EQ(cam->m_Character->time_scale, 2.0f);

  // Shown again: warned again, and the rows take the repeat switch as it is now.
  GuiManager::Instance()->Hide<Cam>();
  cam->m_Repeat->set_is_on_without_notify(true);
  InfoPopups::Request("MobileCamPopup", "InitializeCam", std::to_string(kType));
  EXPECT_EQ(BoxMessage(), Cam::kFeverKey);
  EXPECT_TRUE(cam->m_liGestureButton[13]->bIsLoop);
}

TEST_F(MobileCamPopupTest, TheScreenshotGoesToTheShareSheetWithoutControlsOrTouchEffects) {
  Cam* cam = OpenCamera();
  ASSERT_NE(cam, nullptr);
  engine::Screen::set_size(4, 2);
  engine::Screen::set_pixel(1, 0, {1, 0, 0, 1});
  ASSERT_TRUE(drv::click(std::string(kUi) + "ScreenShot"));
  EXPECT_FALSE(cam->m_UIParent->active_self());
  EXPECT_FALSE(TouchEffectWindow::m_isTouchView);
  EXPECT_TRUE(services().shared_files().empty()) << "taken at the end of the frame";

  world().tick();
  ASSERT_EQ(services().shared_files().size(), 1u);
  EXPECT_EQ(services().shared_files()[0].first, Cam::kShareFileName);
  engine::Texture2D shot(0, 0, false);
  ASSERT_TRUE(shot.load_image(services().shared_files()[0].second));
  EXPECT_EQ(shot.width(), 4);
  EXPECT_EQ(shot.height(), 2);
  EXPECT_EQ(shot.pixel(1, 0), (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(cam->m_UIParent->active_self()) << "back only after the next frame";

  world().tick();
  EXPECT_TRUE(cam->m_UIParent->active_self());
  EXPECT_TRUE(TouchEffectWindow::m_isTouchView);
  EXPECT_EQ(services().log.count("share.share_file"), 1);
  engine::Screen::set_size(1080, 1920);
}

TEST_F(MobileCamPopupTest, AMissingCameraClosesThePopupAndNoCameraAtAllLeavesItEmpty) {
  // No front camera: the switch tells so, and the answer closes the popup.
  services().settings.front_cameras = {};
  Cam* cam = OpenCamera();
  ASSERT_NE(cam, nullptr);
  ASSERT_TRUE(drv::click(std::string(kUi) + "ViewChange"));
  EXPECT_EQ(BoxMessage(), Cam::kEmptyCameraKey);
  EXPECT_TRUE(Box()->m_IsExitBackground);
  EXPECT_FALSE(cam->camAvailable);
  EXPECT_FALSE(cam->m_Character->object().active_self());
  Box()->OnExitBackground();
  EXPECT_FALSE(Shown());

  // No camera at all: open, without picture, hero or message.
  services().settings.rear_cameras = {};
  InfoPopups::Request("MobileCamPopup", "InitializeCam", std::to_string(kType));
  ASSERT_TRUE(RunSeconds(0.01));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Box(), nullptr);
  EXPECT_FALSE(cam->camAvailable);
  EXPECT_FALSE(cam->m_Character->object().active_self());
}

}  // namespace
