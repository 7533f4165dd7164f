#pragma once
// The speech box of a tutorial step, in one of three looks: a chat bubble with an atlas portrait,
// a large illustration, or an animated character. The tutorial window fills it with SetDialog and
// moves it into place: a chat bubble by a fraction of the remaining distance each frame, landing
// exactly on its destination; an illustration or a character the same way without the landing
// jump, its text fading in once it arrived. The move plays the dialog sound when it starts and
// the step's voice when it has arrived.

#include <memory>
#include <string>

#include "content/quest/tutorial/TutorialData.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class TutorialDialog : public engine::Component {
 public:
  // Text alpha gained per second while an illustration or character text fades in.
  static constexpr float kTextFadeSpeed = 10.0f;
  static constexpr const char* kIdleAnimation = "idle";

  engine::Ref<engine::SceneObject> m_chatTypeObject;
  engine::Ref<engine::SceneObject> m_imageTypeObject;
  engine::Ref<engine::SceneObject> m_skeletonTypeObject;
  engine::Ref<engine::ui::Image> m_imageTexture;
  engine::Ref<AtlasImage> m_chatAtlasImage;
  engine::Ref<engine::anim::UiSkeleton> m_skeleton;
  engine::Ref<LocalizeString> m_imageLocalizeString;
  engine::Ref<LocalizeString> m_chatLocalizeString;
  engine::Ref<LocalizeString> m_skeletonLocalizeString;

  DialogType m_dialogType = DialogType::None;
  engine::ui::Vec2 m_destAnchoredPosition;
  std::shared_ptr<TutorialTask> m_tutorialTask;

  engine::ui::Vec2 GetDestAnchoredPosition() const { return m_destAnchoredPosition; }
  void SetDestAnchoredPosition(engine::ui::Vec2 position) { m_destAnchoredPosition = position; }

  // Stretches the dialog over its parent, aims it at (0, yPosition) and shows the kind's part:
  // the character with its idle animation, the illustration of the texture bundle (the old
  // sprite stays when it does not load) or the chat portrait, each with the text key. A step with
  // a voice stops the voice still playing from an earlier dialog.
  void SetDialog(std::shared_ptr<TutorialTask> tutorialTask, const std::string& imageName,
                 const std::string& textName, float yPosition, DialogType dialogType);
  void HideUI();
  void SetSkeleton(const std::string& skinName, const std::string& anim);
  // The alpha of the canvas group nearest above the illustration's or the character's text.
  void HideImageTypeText();
  void HideSkeletonTypeText();

  // Shows that part alone and moves it to `end` over about `moveTime` seconds.
  void MoveChatType(engine::ui::Vec2 end, float moveTime);
  void MoveImageType(engine::ui::Vec2 end, float moveTime);
  void MoveSkeletonType(engine::ui::Vec2 end, float moveTime);

  // One frame of a move: the position `at` goes by the fraction t (clamped to [0, 1]) of the
  // distance left to `end`.
  static engine::ui::Vec2 MoveStep(engine::ui::Vec2 at, engine::ui::Vec2 end, float t);

 protected:
  void on_destroy() override { m_moveSequence.stop(); }

 private:
  // The move of a part to `end`; a chat bubble then lands exactly and plays the voice, the
  // other kinds play it and fade their text in.
  engine::Sequence MoveDialogPart(engine::Ref<engine::SceneObject> part,
                                  engine::Ref<LocalizeString> text, engine::ui::Vec2 end,
                                  float moveTime, bool chat);
  void PlayVoice();

  engine::SequenceSlot m_moveSequence;
};
