#pragma once
// The hero photo camera: the live picture of the phone's camera full-screen with a hero's
// skeleton standing on it. One finger on the hero drags it, two fingers resize it (between
// kMinScale and kMaxScale), the gesture list plays one animation, the repeat, mirror and speed
// controls change how it plays, the camera switches between rear and front, and a screenshot
// (without the controls and touch effects) goes straight to the share sheet as "Image.png".
// The hero management popup opens it by name (InfoPopups: "MobileCamPopup.InitializeCam(id)")
// once the camera permission is granted.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleEventEnums.h"
#include "engine/anim/skeleton.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

// One row of the gesture list: a tap restarts the hero with the row's animation.
class GestureButtonEntity : public engine::Component {
 public:
  static constexpr const char* kLabelPrefix = "animationclip_name_";

  engine::Ref<LocalizeString> m_Desc;
  ANIMATION_CLIP eAnimationClip = ANIMATION_CLIP::NONE;
  engine::Ref<engine::anim::UiSkeleton> character;
  bool bIsLoop = false;

  // Labels the row "animationclip_name_<clip>" and binds it to the hero view.
  void InitializeEntity(engine::anim::UiSkeleton* view, ANIMATION_CLIP clip, bool loop);
  // The view starts over with the clip's animation, looping when the row's flag is set.
  void OnClick_Button();
};

class MobileCamPopup : public GuiBase,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler {
 public:
  static constexpr int32_t kGestureCount = 15;
  static constexpr std::array<ANIMATION_CLIP, kGestureCount> kGestures = {
      ANIMATION_CLIP::IDLE,     ANIMATION_CLIP::MOVE,     ANIMATION_CLIP::JUMP,
      ANIMATION_CLIP::STUN,     ANIMATION_CLIP::FREEZE,   ANIMATION_CLIP::SLEEP,
      ANIMATION_CLIP::HORROR,   ANIMATION_CLIP::FALL,     ANIMATION_CLIP::DEATH_01,
      ANIMATION_CLIP::DEATH_02, ANIMATION_CLIP::DEATH_03, ANIMATION_CLIP::ATK_01,
      ANIMATION_CLIP::ATK_02,   ANIMATION_CLIP::WIN,      ANIMATION_CLIP::LOSE};
  static constexpr float kStartScale = 0.18f;
  static constexpr float kMinScale = 0.1f;
  static constexpr float kMaxScale = 0.25f;
  // Scale change per unit of finger distance change and second (spreading enlarges).
  static constexpr float kPinchRate = -0.05f;
  static constexpr const char* kShareFileName = "Image.png";
  static constexpr const char* kCameraTitleKey = "ui_localize_camera";
  static constexpr const char* kEmptyCameraKey = "ui_localize_warning_emptycamera";
  static constexpr const char* kFeverKey = "ui_localize_warning_camera_fever";
  static constexpr const char* kIdle = "idle";

  engine::Ref<engine::SceneObject> m_UIParent;
  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<engine::SceneObject> m_BackScreen;
  engine::Ref<engine::SceneObject> m_GastureListParent;
  std::vector<engine::Ref<GestureButtonEntity>> m_liGestureButton;
  engine::Ref<engine::ui::Toggle> m_Repeat, m_Mirror;
  engine::Ref<engine::ui::Slider> m_Speed;
  bool bIsInitialized = false;
  engine::Ref<engine::ui::RectTransform> m_rectArea;
  int32_t nUnitTableID = 0;
  bool bIsCharacterTouch = false;
  float fCharacterDefaultScale = 0;  // not used
  std::array<ANIMATION_CLIP, kGestureCount> arrGestureClip = kGestures;
  bool camAvailable = false;
  bool isFront = false;
  std::shared_ptr<engine::services::LiveCamera> cameraTexture;
  // The camera picture, and the width-to-height ratio that keeps its proportions.
  engine::Ref<engine::ui::Image> background;
  float fit = 1.0f;
  engine::ui::Vec2 m_vecFirStartPosition, m_vecSecStartPosition, m_vecFirEndPosition,
      m_vecSecEndPosition;
  float m_fStartDistance = 0, m_fEndDistance = 0, m_fFactor = 0;
  float m_fMaxScale = 0, m_fMinScale = 0, m_fPower = 0;  // not used (the limits are fixed)
  bool m_bIsTouch = false;

  // Rear camera, the hero of the table id.
  void InitializeCam(int32_t tableId);
  void InitializeMobileCam(bool front);

  void OnClick_Gesture();
  void OnClick_ViewChange();
  void OnClick_ScreenShot();
  void OnClick_Characher() {}

  // A press on the hero's object holds it; any release lets it go.
  void OnPointerDown(engine::SceneObject* hit);
  void OnPointerUp();
  void on_pointer_down(engine::ui::Vec2 at) override;
  void on_pointer_up(engine::ui::Vec2) override { OnPointerUp(); }

  // Registers the template, the window class and the opener by name.
  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override { ReleaseCamera(); }
  void OnDelete() override { ReleaseCamera(); }
  void on_update() override;

 private:
  void ReleaseCamera();
  void InitializeSettings();
  void Scaling();
  engine::Sequence CoShowCharacter();
  engine::Sequence CoScreenShot();
};
