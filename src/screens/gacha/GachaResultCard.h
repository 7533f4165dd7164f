#pragma once
// One face-down card of the draw result popup and the full-screen presentation of an epic hero.
//
// A card rests on the first frame of its grade's opening animation ("open_item" grade 1,
// "open_epic" grade 4, "open_rare" the others; a single draw's card slides up first). Opening
// plays that animation: "effect_01" and "effect_02" start the particles, any other event ends
// it; the name and illustration show, the open callback is told once (with whether the hero is
// epic) and the hero's draw voice plays. An epic card opens through the popup's presentation
// instead: a large copy bursts in, waits up to a second (a screen press cuts it short) and flies
// back into the card's place, and only then is the card open.
//
// An element-look card (an element-choice draw) keeps its ordinary skeleton hidden, so it opens
// at once, as a skipped card does, instead of waiting for that skeleton's events.

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class ParticleBase;
class GachaEpicEventProcess;
namespace engine::anim {
class UiSkeleton;
struct EventData;
}  // namespace engine::anim

class GachaResultCard : public engine::Component {
 public:
  using OpenCallback = std::function<void(bool isEpic)>;

  static constexpr int32_t _commonGrade = 1;
  static constexpr int32_t _rareGrade = 2;
  static constexpr int32_t _epicGrade = 4;
  // The delay of an epic single card's opening queued after its slide.
  static constexpr float kEpicQueueDelay = 0.01f;

  engine::Ref<engine::SceneObject> m_Parent;
  engine::Ref<engine::SceneObject> m_CardButton;
  engine::Ref<engine::SceneObject> m_AmountParent;
  engine::Ref<AtlasImage> m_CardBackground;
  engine::Ref<AtlasImage> m_CardFrame;
  engine::Ref<AtlasImage> m_newIconImage;
  engine::Ref<engine::ui::Image> m_TexutreIllust;
  engine::Ref<engine::anim::UiSkeleton> m_SkeletonIllust;
  engine::Ref<LocalizeString> m_CardName;
  engine::Ref<LocalizeString> m_Amount;
  engine::Ref<engine::anim::UiSkeleton> m_GeneralSkeleton;
  engine::Ref<engine::anim::UiSkeleton> m_PropertySkeleton;
  engine::Ref<ParticleBase> m_EpicEffect01;
  engine::Ref<ParticleBase> m_EpicEffect02;
  engine::Ref<ParticleBase> m_RareEffect01;
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;

  TableData::TableData_Unitbase m_BaseInfo;
  int32_t m_nIndex = -1;
  bool m_bIsProperty = false;
  int32_t m_nFactionID = 0;
  OpenCallback CallbackOpenCard;

  bool m_bIsPlayingAnimation = false;
  bool m_bIsOpen = false;
  bool m_bIsSingle = false;
  bool m_bIsSingleSlideAnimation = false;
  bool m_bIsPlayVoice = true;

  // Face down (a unit id below 0: a blank card).
  void InitializeCard(bool isProperty, int32_t unitId, int32_t element, bool isSingle,
                      OpenCallback callBack);
  // The card button's tap (false) and the open-all sequence's opening: an open card opens the
  // hero preview; a closed one opens, skipping the presentation and the animation with `skip`.
  void OnClick(bool skip);
  // The card button's handler: OnClick without skipping.
  void OnClickCard() { OnClick(false); }
  // The same opening with only the epic sound rule; an open card always opens the preview.
  void OnClickEpicSound(bool skip);

  void FastShow(bool noEffects);
  void RunFinish(bool playVoice);
  void RunFinally();
  void RunEffect01();
  void RunEffect02();
  void ShowEpicEffect();
  void CardOpenHandler(const engine::anim::EventData& event);
  void AnimationState_Complete();
  // Clears track 0 and queues the grade's opening, frozen on its first frame.
  void SetGeneralSekeletonAnimation(float delay);

  void SetAlpha(float alpha);
  void SetActiveButton(bool active);
  void SetActiveIllust(bool plain, bool skeletal);
  void SetParticleParent(engine::SceneObject* parent);
  void SetOffVoice() { m_bIsPlayVoice = false; }
  bool IsPlayingAnimation() const { return m_bIsPlayingAnimation; }
  bool IsOpen() const { return m_bIsOpen; }
  int32_t GetIndex() const { return m_nIndex; }
  int32_t Grade() const { return m_BaseInfo.INITGrade; }
  bool IsSlime() const { return Grade() == _commonGrade; }
  bool IsRare() const { return Grade() == _rareGrade; }
  bool IsEpic() const { return Grade() == _epicGrade; }
  // Initializes target as this card (its open callback only with copyCallback).
  void CopyInitialize(GachaResultCard& target, bool copyCallback) const;
  // The epic presentation of the result popup the window manager knows; null without one.
  GachaEpicEventProcess* EpicEventProcess() const;

  // The hero's draw voice (the GET skin key) on the voice track; nothing without its row.
  static void PlayDrawVoice(int32_t unitId);

 private:
  void Open(bool skip, bool allSoundRules);
  bool m_bReported = false;
  void OpenPreview() const;
  void StopGeneralSkeleton();
};

class GachaEpicEventProcess : public engine::Component {
 public:
  using EndCallback = std::function<void()>;

  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::anim::UiSkeleton> m_BackSkeleton;
  engine::Ref<engine::anim::UiSkeleton> m_FrontSkeleton;
  engine::Ref<GachaResultCard> m_resultCard;
  engine::Ref<ParticleBase> m_effect01;
  engine::Ref<ParticleBase> m_effect02;
  engine::Ref<ParticleBase> m_effect03;
  engine::ui::Vec2 m_vecDefaultPosition{0, 0};
  float m_fWaitTime = 1.0f;
  float m_fAddScale = 0.75f;
  float m_fMoveTime = 0.25f;
  engine::Ref<GachaResultCard> copyCard;
  engine::SequenceSlot ieCompleteAnimation;
  EndCallback OnEndEventCallback;

  void InitializeEvent(GachaResultCard& card, EndCallback callBack);
  void SetActive(bool active);
  void SetAlpha(float alpha);
  void SetActiveCard(bool active);
  void SetActiveEffect(ParticleBase* effect, bool active);
  // The distance between the large card and the presented card.
  float CardMagnitude() const;
  void OpenAnimationEvent(const engine::anim::EventData& event);
  void CompleteAnimationEvent();
  void StartAnimation();

 private:
  engine::Sequence CoCompleteWait();
  engine::Sequence CoCompleteAnimation();
  engine::Sequence CoShowSkeletons();
  engine::SequenceSlot m_showSkeletons;
};
