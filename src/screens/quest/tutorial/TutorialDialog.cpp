/*
 * Fills and moves a tutorial step's speech box. SetDialog loads the content and leaves the parts
 * hidden; a following Move call activates the part of its kind and runs MoveDialogPart on it. That
 * sequence plays the sound, closes in on the destination, then plays the step's voice and, except
 * for a chat bubble, fades in the text. The task stored by SetDialog supplies the voice, so it has
 * to be set before the move.
 */
#include "screens/quest/tutorial/TutorialDialog.h"

#include <algorithm>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/Utils_Transform.h"
#include "engine/core/world.h"
#include "screens/quest/tutorial/TutorialSceneHelpers.h"
#include "ui/popups/PopupTemplates.h"

using TutorialScreens::FrameTime;
using TutorialScreens::SetActive;

namespace {

// Changes nothing when the label is unset or has no canvas group above it.
void SetTextGroupAlpha(const engine::Ref<LocalizeString>& text, float alpha) {
  LocalizeString* label = text.get();
  engine::ui::CanvasGroup* group =
      label ? label->object().component_in_parent<engine::ui::CanvasGroup>() : nullptr;
  if (group) group->alpha = alpha;
}

void ShowKey(const engine::Ref<LocalizeString>& text, const std::string& key) {
  if (LocalizeString* label = text.get()) label->SetLocaleKey(key);
}

// The UI sound of a dialog starting to move, on the effects track.
void PlayDialogSound() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Dialog); }

}  // namespace

// The step starts from the current position and not from the start of the move, so repeated calls
// ease in. From 0 towards 100, t = 0.25 gives 25, and t = 0.5 on the next call gives 62.5.
engine::ui::Vec2 TutorialDialog::MoveStep(engine::ui::Vec2 at, engine::ui::Vec2 end, float t) {
  const float f = std::clamp(t, 0.0f, 1.0f);
  return at + (end - at) * f;
}

void TutorialDialog::HideUI() {
  SetActive(m_chatTypeObject, false);
  SetActive(m_imageTypeObject, false);
  SetActive(m_skeletonTypeObject, false);
}

void TutorialDialog::SetDialog(std::shared_ptr<TutorialTask> tutorialTask,
                               const std::string& imageName, const std::string& textName,
                               float yPosition, DialogType dialogType) {
  // This also covers DialogType::None, which leaves the box with nothing shown.
  HideUI();
  m_tutorialTask = std::move(tutorialTask);
  m_dialogType = dialogType;
  engine::ui::RectTransform& rect = engine::ui::rect_of(object());
  rect.stretch();
  Utils::ResetLocalTransform(object().transform());
  // Only the target is stored here; nothing moves until a Move call, whose `end` then replaces it.
  m_destAnchoredPosition = {0.0f, yPosition};
  switch (dialogType) {
    case DialogType::Skeleton:
      SetSkeleton(imageName, kIdleAnimation);
      ShowKey(m_skeletonLocalizeString, textName);
      break;
    case DialogType::Image:
      if (engine::ui::Image* picture = m_imageTexture.get()) {
        engine::Ref<engine::ui::SpriteAtlas> texture =
            ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(
                AssetBundleType::Texture_Illust, imageName, {"png"});
        if (const engine::ui::SpriteAtlas* atlas = texture.get()) {
          if (engine::ui::SpritePtr sprite = atlas->get_sprite(imageName))
            picture->sprite = std::move(sprite);
        }
        // Has to follow the sprite change, since the native size comes from the sprite in place.
        picture->set_native_size();
      }
      ShowKey(m_imageLocalizeString, textName);
      break;
    case DialogType::Chat:
      if (AtlasImage* portrait = m_chatAtlasImage.get()) portrait->RefreshImage(imageName);
      ShowKey(m_chatLocalizeString, textName);
      break;
    case DialogType::None:
      break;
  }
  // A step without a voice lets one that is still playing run on.
  if (m_tutorialTask && !m_tutorialTask->voice.empty())
    AudioManager::Instance()->Stop(TrackPlayType::VOICE);
}

void TutorialDialog::SetSkeleton(const std::string& skinName, const std::string& anim) {
  engine::anim::UiSkeleton* skeleton = m_skeleton.get();
  if (!skeleton) return;
  // The skin and starting animation are set before initialize, which rebuilds the figure from
  // them.
  skeleton->initial_skin = skinName;
  skeleton->starting_animation = anim;
  skeleton->starting_loop = true;
  skeleton->initialize(true);
  // Without loaded data there is no animation to set, so the call is left out.
  if (skeleton->data) skeleton->set_animation(anim, true);
}

void TutorialDialog::HideImageTypeText() { SetTextGroupAlpha(m_imageLocalizeString, 0.0f); }
void TutorialDialog::HideSkeletonTypeText() { SetTextGroupAlpha(m_skeletonLocalizeString, 0.0f); }

// The chat text is not hidden first, because a chat bubble's move has no text fade to bring it
// back.
void TutorialDialog::MoveChatType(engine::ui::Vec2 end, float moveTime) {
  HideUI();
  SetActive(m_chatTypeObject, true);
  m_moveSequence.start(*this,
                       MoveDialogPart(m_chatTypeObject, m_chatLocalizeString, end, moveTime, true),
                       "MoveChatDialog");
}

void TutorialDialog::MoveImageType(engine::ui::Vec2 end, float moveTime) {
  HideUI();
  SetActive(m_imageTypeObject, true);
  // The text stays invisible while the picture travels; MoveDialogPart fades it in afterwards.
  HideImageTypeText();
  m_moveSequence.start(
      *this, MoveDialogPart(m_imageTypeObject, m_imageLocalizeString, end, moveTime, false),
      "MoveImageDialog");
}

void TutorialDialog::MoveSkeletonType(engine::ui::Vec2 end, float moveTime) {
  HideUI();
  SetActive(m_skeletonTypeObject, true);
  HideSkeletonTypeText();
  m_moveSequence.start(
      *this, MoveDialogPart(m_skeletonTypeObject, m_skeletonLocalizeString, end, moveTime, false),
      "MoveSkeletonDialog");
}

void TutorialDialog::PlayVoice() {
  if (!m_tutorialTask || m_tutorialTask->voice.empty()) return;
  AudioManager::Instance()->Play(AssetBundleType::Voice_Tutorial, TrackPlayType::VOICE,
                                 m_tutorialTask->voice, false, false, 1.0f);
}

engine::Sequence TutorialDialog::MoveDialogPart(engine::Ref<engine::SceneObject> part,
                                                engine::Ref<LocalizeString> text,
                                                engine::ui::Vec2 end, float moveTime, bool chat) {
  if (!part) co_return;
  engine::Ref<engine::ui::RectTransform> rect = &engine::ui::rect_of(*part.get());
  m_destAnchoredPosition = end;
  float t = 0.0f;
  // The large speed stands in for a division by zero and ends the loop after its first frame with
  // time passed.
  const float speed = moveTime > 0.0f ? 1.0f / moveTime : 1e9f;
  PlayDialogSound();
  // The first pass has t = 0 and moves nothing. With moveTime 1 and frames of 0.3 s, t runs 0,
  // 0.3, 0.6, 0.9, leaving 0.7 * 0.4 * 0.1 = 2.8% of the distance when 1.2 ends the loop. A chat
  // bubble covers that rest in one jump.
  while (t <= 1.0f) {
    // The reference is resolved anew after each wait, since the part may be destroyed between
    // frames; the sequence then ends.
    engine::ui::RectTransform* r = rect.get();
    if (!r) co_return;
    r->anchored_position = MoveStep(r->anchored_position, end, t);
    t += FrameTime() * speed;
    co_await engine::next_frame();
  }
  if (chat) {
    // The chat bubble lands exactly; the other kinds fade their text in where they stopped.
    PlayVoice();
    if (engine::ui::RectTransform* r = rect.get()) r->anchored_position = end;
    co_return;
  }
  LocalizeString* label = text.get();
  engine::Ref<engine::ui::CanvasGroup> group =
      label ? label->object().component_in_parent<engine::ui::CanvasGroup>() : nullptr;
  if (!group) co_return;
  PlayVoice();
  float alpha = 0.0f;
  group->alpha = alpha;
  // At kTextFadeSpeed 10 the text is opaque after about 0.1 s.
  while (alpha <= 1.0f) {
    co_await engine::next_frame();
    engine::ui::CanvasGroup* g = group.get();
    if (!g) co_return;
    alpha += FrameTime() * kTextFadeSpeed;
    g->alpha = std::min(alpha, 1.0f);
  }
}
