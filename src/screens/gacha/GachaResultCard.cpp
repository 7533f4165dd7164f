/*
 * Shows one drawn hero as a card that opens on a tap, and runs the larger presentation for an epic
 * one. InitializeCard resets the card and holds its opening animation paused; Open then either
 * shows the hero at once, lets the skeleton play until its ending event, or hands over to
 * GachaEpicEventProcess. These paths end in RunFinish, which unlocks the card and reports the
 * opening once. The presentation shows a large copy of the card, waits, moves it onto the small
 * card and then calls back. Handlers are removed before a card or presentation is set up again, so
 * that none fires twice.
 */
#include "screens/gacha/GachaResultCard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/Helper_Skin.h"
#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroManager.h"
#include "core/Utils.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/input.h"
#include "model/DefineSkeleton.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr const char* kCardSlideUp = "slide_up";
constexpr const char* kCardEffect01 = "effect_01";
constexpr const char* kCardEffect02 = "effect_02";

void SetObjectActive(engine::SceneObject* o, bool active) {
  if (o) o->set_active(active);
}

// Shows a particle and plays it once as a UI effect.
void PlayCardParticle(ParticleBase* fx) {
  if (!fx) return;
  fx->object().set_active(true);
  fx->InitParticleForUI(nullptr, 1.0f);
}

void HideCardParticle(ParticleBase* fx) {
  if (fx) fx->object().set_active(false);
}

const char* OpeningOfGrade(int32_t grade) {
  if (grade == GachaResultCard::_epicGrade) return "open_epic";
  // Grades other than epic and common share the rare opening.
  if (grade == GachaResultCard::_commonGrade) return "open_item";
  return "open_rare";
}

bool IsUiSoundPlaying(ButtonSound sound) {
  // Sounds are looked up by the enum's name as text, so a running sound is found only under the
  // same name it was started with.
  return AudioManager::Instance()->IsPlaying(TrackPlayType::SFX,
                                             std::string(engine::enum_name(sound)));
}

void StopUiSound(ButtonSound sound) {
  AudioManager::Instance()->Stop(TrackPlayType::SFX, std::string(engine::enum_name(sound)));
}

void PlayCardSound(ButtonSound sound) {
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, sound, false, false,
                                 1.0f);
}

}  // namespace

// ---- GachaResultCard ----

void GachaResultCard::StopGeneralSkeleton() {
  engine::anim::UiSkeleton* general = m_GeneralSkeleton.get();
  if (!general) return;
  // Tracks and handlers go together: an old animation left running on a reused card could
  // otherwise send its events to the new hero.
  if (engine::anim::AnimationState* state = general->state()) state->clear_tracks();
  general->on_complete.remove(this, &GachaResultCard::AnimationState_Complete);
  general->on_event.remove(this, &GachaResultCard::CardOpenHandler);
}

void GachaResultCard::InitializeCard(bool isProperty, int32_t unitId, int32_t element,
                                     bool isSingle, OpenCallback callBack) {
  StopGeneralSkeleton();
  if (engine::anim::UiSkeleton* property = m_PropertySkeleton.get())
    property->on_event.remove(this, &GachaResultCard::CardOpenHandler);
  m_nIndex = unitId;
  m_bIsProperty = isProperty;
  m_nFactionID = element;
  m_bIsSingle = isSingle;
  m_bIsSingleSlideAnimation = false;
  m_bIsPlayingAnimation = false;
  m_bIsOpen = false;
  m_bIsPlayVoice = true;
  m_bReported = false;
  // A negative id stops here with the state flags reset, while the callback, the pictures and the
  // hero data stay as they were.
  if (unitId < 0) return;

  CallbackOpenCard = std::move(callBack);
  SetAlpha(1.0f);
  if (engine::ui::Image* illust = m_TexutreIllust.get()) illust->color.a = 1.0f;
  SetObjectActive(m_AmountParent.get(), false);
  if (AtlasImage* mark = m_newIconImage.get()) mark->object().set_active(false);
  SetObjectActive(m_Parent.get(), false);
  HideCardParticle(m_EpicEffect01.get());
  HideCardParticle(m_EpicEffect02.get());
  HideCardParticle(m_RareEffect01.get());

  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitId);
  // An id without a table row leaves default hero data, so the card is still set up and later
  // calls can read m_BaseInfo without a check.
  m_BaseInfo = row ? *row : TableData::TableData_Unitbase{};
  Utils::SetGachaCardFrameSprite(m_CardFrame.get(), m_BaseInfo.FactionID);
  Utils::SetGachaCardBackgroundSprite(m_CardBackground.get(), m_BaseInfo.FactionID);
  if (LocalizeString* name = m_CardName.get()) name->SetLocaleKey(m_BaseInfo.Name);
  if (LocalizeString* amount = m_Amount.get()) amount->SetCustomText("");
  if (AtlasImage* mark = m_newIconImage.get())
    mark->object().set_active(HeroManager::Instance()->IsNewHero(unitId));

  if (engine::anim::UiSkeleton* illust = m_SkeletonIllust.get()) {
    SetActiveIllust(false, true);
    // The illustration's skin is named after the unit id, so id 101 selects skin "101". It is set
    // before initialize so that the rebuild picks it up.
    illust->initial_skin = std::to_string(unitId);
    illust->initialize(true);
  }
  if (IsEpic()) PlayCardParticle(m_EpicEffect02.get());

  SetObjectActive(m_GeneralSkeleton ? &m_GeneralSkeleton->object() : nullptr, !isProperty);
  SetObjectActive(m_PropertySkeleton ? &m_PropertySkeleton->object() : nullptr, isProperty);
  if (isProperty) {
    if (engine::anim::UiSkeleton* property = m_PropertySkeleton.get()) {
      // Faction ids count from 1 and the skin names from 0: faction 1 takes entry 0. An id outside
      // the table keeps the skin the skeleton already has.
      const int32_t skin = m_BaseInfo.FactionID - 1;
      if (skin >= 0 && skin < static_cast<int32_t>(DefineSkeleton::PROPERTYCARDSKINNAME.size()))
        property->initial_skin =
            std::string(DefineSkeleton::PROPERTYCARDSKINNAME[static_cast<size_t>(skin)]);
      property->starting_animation = kCardSlideUp;
      property->starting_loop = false;
      property->initialize(true);
    }
  } else if (isSingle) {
    if (engine::anim::UiSkeleton* general = m_GeneralSkeleton.get()) {
      general->set_animation(kCardSlideUp, false);
      general->time_scale = 1.0f;
      // While this flag is set, Open ignores taps, because the opening animation is not queued
      // yet. AnimationState_Complete clears it once the slide is over.
      m_bIsSingleSlideAnimation = true;
      general->on_complete.add(this, &GachaResultCard::AnimationState_Complete);
    }
  } else {
    // Cards of a multi-draw have no slide, so their opening is queued right away and can be tapped
    // at once.
    SetGeneralSekeletonAnimation(0.0f);
  }
  SetActiveButton(true);
}

void GachaResultCard::SetGeneralSekeletonAnimation(float delay) {
  engine::anim::UiSkeleton* general = m_GeneralSkeleton.get();
  if (!general) return;
  if (engine::anim::AnimationState* state = general->state()) {
    state->clear_track(0);
    state->add_animation(0, OpeningOfGrade(Grade()), false, delay);
  }
  // A time scale of 0 holds the queued opening at its start; Open sets it to 1 to let it play.
  general->time_scale = 0.0f;
}

void GachaResultCard::AnimationState_Complete() {
  engine::anim::UiSkeleton* general = m_GeneralSkeleton.get();
  if (!general || !m_bIsSingleSlideAnimation) return;
  m_bIsSingleSlideAnimation = false;
  // The handler removes itself, as the opening queued next would also complete on this skeleton.
  general->on_complete.remove(this, &GachaResultCard::AnimationState_Complete);
  SetGeneralSekeletonAnimation(IsEpic() ? kEpicQueueDelay : 0.0f);
}

void GachaResultCard::OnClick(bool skip) { Open(skip, true); }

void GachaResultCard::OnClickEpicSound(bool skip) { Open(skip, false); }

void GachaResultCard::Open(bool skip, bool allSoundRules) {
  // Set by a tap and cleared in RunFinish, this flag drops further taps while the opening runs.
  if (m_bIsPlayingAnimation) return;
  if (m_bIsOpen) {
    // A card that is already open takes the tap as a request for the hero's details.
    if (!allSoundRules || !m_bIsSingleSlideAnimation) OpenPreview();
    return;
  }
  if (m_bIsSingleSlideAnimation) return;
  m_bIsPlayingAnimation = true;
  m_bIsOpen = true;
  engine::anim::UiSkeleton* general = m_GeneralSkeleton.get();
  // Only an epic card that is not skipped looks for the presentation; with none to be found, it
  // falls to the branch that opens at once.
  GachaEpicEventProcess* process = IsEpic() && !skip ? EpicEventProcess() : nullptr;
  if (skip) {
    FastShow(false);
    // A skipped card is shown and reported in the same call, without its voice.
    RunFinish(false);
  } else if (process) {
    // Shown before InitializeEvent, which starts a sequence on this object; a hidden presentation
    // does not keep its sequence running.
    process->SetActive(true);
    process->InitializeEvent(*this, [self = engine::Ref<GachaResultCard>(this)] {
      // Passes false because the presentation plays the voice itself when the large card comes in.
      // The Ref covers a card that is gone before the presentation ends.
      if (GachaResultCard* card = self.get()) card->RunFinish(false);
    });
    // The small card is opened behind the presentation, so it is complete when the large copy
    // lands on it.
    FastShow(false);
  } else if (IsEpic() || m_bIsProperty || !general || !general->current()) {
    // No presentation to wait for, or an opening on a skeleton the card keeps hidden (the
    // element look): the card opens at once.
    FastShow(false);
    RunFinish(!IsEpic());
  } else {
    general->time_scale = 1.0f;
    // From here the skeleton's events drive the opening, and CardOpenHandler ends it. The card
    // stays locked until that happens.
    general->on_event.add(this, &GachaResultCard::CardOpenHandler);
  }

  if (AudioManager::IsQuitting()) return;
  const int32_t grade = Grade();
  if (allSoundRules && grade == _commonGrade && !IsUiSoundPlaying(ButtonSound::Effect_Gacha_Item)) {
    PlayCardSound(ButtonSound::Effect_Gacha_Item);
  } else if (allSoundRules && grade != _epicGrade &&
             !IsUiSoundPlaying(ButtonSound::Effect_Gacha_SS)) {
    PlayCardSound(ButtonSound::Effect_Gacha_SS);
  } else if (grade == _epicGrade && !IsUiSoundPlaying(ButtonSound::Effect_Gacha_SSS)) {
    // The epic sound replaces the two lesser ones, and is not started again while it plays. This
    // is the only sound branch that works without allSoundRules, which is how OnClickEpicSound
    // stays silent for other grades.
    StopUiSound(ButtonSound::Effect_Gacha_Item);
    StopUiSound(ButtonSound::Effect_Gacha_SS);
    PlayCardSound(ButtonSound::Effect_Gacha_SSS);
  }
}

void GachaResultCard::OpenPreview() const {
  if (GuiManager::IsQuitting()) return;
  if (auto* preview =
          GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true))
    preview->InitalizeInfo(m_nIndex, m_BaseInfo.INITGrade);
}

void GachaResultCard::CardOpenHandler(const engine::anim::EventData& event) {
  // Two event names start effects; any other event counts as the end of the opening. A new event
  // added to the animation would therefore end it early unless it is handled here.
  if (event.name == kCardEffect01) {
    RunEffect01();
  } else if (event.name == kCardEffect02) {
    RunEffect02();
  } else {
    // The handler is taken off before finishing, so that later events of the same animation do not
    // finish the card again.
    if (engine::anim::UiSkeleton* general = m_GeneralSkeleton.get())
      general->on_event.remove(this, &GachaResultCard::CardOpenHandler);
    if (engine::anim::UiSkeleton* property = m_PropertySkeleton.get())
      property->on_event.remove(this, &GachaResultCard::CardOpenHandler);
    RunFinally();
    RunFinish(true);
  }
}

void GachaResultCard::RunEffect01() {
  if (IsRare()) PlayCardParticle(m_RareEffect01.get());
  if (IsEpic()) PlayCardParticle(m_EpicEffect02.get());
}

void GachaResultCard::RunEffect02() {
  if (IsEpic()) PlayCardParticle(m_EpicEffect02.get());
}

void GachaResultCard::ShowEpicEffect() {
  if (IsEpic()) PlayCardParticle(m_EpicEffect02.get());
}

void GachaResultCard::FastShow(bool noEffects) {
  // Both skeletons are hidden whichever look the card has, since the hero's panel takes their
  // place.
  SetObjectActive(m_GeneralSkeleton ? &m_GeneralSkeleton->object() : nullptr, false);
  SetObjectActive(m_PropertySkeleton ? &m_PropertySkeleton->object() : nullptr, false);
  // The large card of the presentation passes true: it needs the opened look without the burst of
  // particles.
  if (!noEffects) {
    RunEffect01();
    RunEffect02();
  }
  RunFinally();
}

void GachaResultCard::RunFinally() {
  SetObjectActive(m_Parent.get(), true);
  // Tells listeners that this hero has now been seen. With the epic presentation it is raised for
  // the large copy and again for the small card, so listeners get the same id twice.
  HeroManager::Instance()->OnShowNewHero.raise(m_nIndex);
}

void GachaResultCard::RunFinish(bool playVoice) {
  // Unlocked before the check below, so that a second ending also leaves the card usable.
  m_bIsPlayingAnimation = false;
  // An opening that ends twice (two ending events in one frame) is reported once.
  if (m_bReported) return;
  m_bReported = true;
  // The callback learns whether the grade lies above kLuckyGrade. Those heroes get no voice from
  // the lines below; for an epic one the presentation plays it.
  if (CallbackOpenCard) CallbackOpenCard(Grade() > GachaResultPopup::kLuckyGrade);
  if (Grade() <= GachaResultPopup::kLuckyGrade && playVoice && m_bIsPlayVoice)
    PlayDrawVoice(m_nIndex);
}

void GachaResultCard::PlayDrawVoice(int32_t unitId) {
  if (AudioManager::IsQuitting()) return;
  const TableData::TableData_Voice* voice =
      TableManager::Skin::FindVoice(unitId, Helper_Skin::GetSkinKey(SkinKeyType::GET));
  // A hero without a voice entry for this skin key stays silent. An entry with an unknown bundle
  // name falls back to Voice_UnitGeneral.
  if (!voice) return;
  const AssetBundleType bundle =
      Utils::ParseEnum<AssetBundleType>(voice->AssetbundleType, AssetBundleType::Voice_UnitGeneral);
  AudioManager::Instance()->Play(bundle, TrackPlayType::VOICE, voice->Valuse, false, false, 1.0f);
}

void GachaResultCard::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = alpha;
}

void GachaResultCard::SetActiveButton(bool active) { SetObjectActive(m_CardButton.get(), active); }

void GachaResultCard::SetActiveIllust(bool plain, bool skeletal) {
  SetObjectActive(m_TexutreIllust ? &m_TexutreIllust->object() : nullptr, plain);
  SetObjectActive(m_SkeletonIllust ? &m_SkeletonIllust->object() : nullptr, skeletal);
}

void GachaResultCard::SetParticleParent(engine::SceneObject* parent) {
  for (ParticleBase* fx : {m_EpicEffect01.get(), m_EpicEffect02.get(), m_RareEffect01.get()})
    if (fx) fx->object().set_parent(parent, false);
}

void GachaResultCard::CopyInitialize(GachaResultCard& target, bool copyCallback) const {
  // InitializeCard resets the target, so the copy starts closed whatever state this card is in.
  // Without the callback the copy can open without reporting a second draw.
  target.InitializeCard(m_bIsProperty, m_nIndex, m_nFactionID, m_bIsSingle,
                        copyCallback ? CallbackOpenCard : OpenCallback());
}

GachaEpicEventProcess* GachaResultCard::EpicEventProcess() const {
  // Null while the game shuts down or when no result popup is open; Open then shows the card
  // without the presentation.
  if (GuiManager::IsQuitting()) return nullptr;
  GachaResultPopup* popup = GuiManager::Instance()->Find<GachaResultPopup>();
  return popup ? popup->GetEventProcess() : nullptr;
}

// ---- GachaEpicEventProcess ----

void GachaEpicEventProcess::InitializeEvent(GachaResultCard& card, EndCallback callBack) {
  OnEndEventCallback = std::move(callBack);
  copyCard = &card;
  SetActiveEffect(m_effect01.get(), false);
  SetActiveEffect(m_effect02.get(), false);
  SetActiveEffect(m_effect03.get(), false);
  if (ParticleBase* fx = m_effect01.get()) {
    // The previous run may have moved this effect under the large card, so it is brought back
    // under the presentation and centred.
    fx->object().set_parent(&object(), false);
    fx->object().transform().set_local_position(engine::Vec3{});
  }
  if (GachaResultCard* large = m_resultCard.get()) {
    // The large card is prepared in full and only then hidden below, so that "card_in" merely has
    // to switch it on. Position and scale are reset because the last run left it on a small card.
    card.CopyInitialize(*large, false);
    engine::ui::rect_of(large->object()).anchored_position = m_vecDefaultPosition;
    large->object().transform().set_local_scale(engine::Vec3::one());
    large->FastShow(true);
  }
  SetActiveCard(false);
  for (engine::anim::UiSkeleton* skel : {m_FrontSkeleton.get(), m_BackSkeleton.get()}) {
    if (!skel) continue;
    // A run that was cut short may have left its handlers on; removing them first keeps each from
    // being called twice.
    skel->on_event.remove(this, &GachaEpicEventProcess::OpenAnimationEvent);
    skel->on_complete.remove(this, &GachaEpicEventProcess::CompleteAnimationEvent);
    if (engine::anim::AnimationState* state = skel->state()) {
      state->clear_tracks();
      // The front skeleton plays the opening and the back one its idle. Only the front gets
      // handlers, so it alone decides when the presentation moves on.
      state->add_animation(0, skel == m_FrontSkeleton.get() ? "open" : "idle", false, 0.0f);
    }
    // Kept transparent until CoShowSkeletons turns the colour back at the end of the frame, so the
    // pose left from an earlier run is not seen.
    skel->color = engine::Color{0, 0, 0, 0};
  }
  if (engine::anim::UiSkeleton* front = m_FrontSkeleton.get()) {
    front->on_event.add(this, &GachaEpicEventProcess::OpenAnimationEvent);
    front->on_complete.add(this, &GachaEpicEventProcess::CompleteAnimationEvent);
  }
  // The last run faded the group out, so without this the next presentation would be invisible.
  SetAlpha(1.0f);
  m_showSkeletons.start(*this, CoShowSkeletons(), "GachaEpicEventProcess.Show");
}

engine::Sequence GachaEpicEventProcess::CoShowSkeletons() {
  co_await engine::end_of_frame();
  for (engine::anim::UiSkeleton* skel : {m_FrontSkeleton.get(), m_BackSkeleton.get()})
    if (skel) skel->color = engine::Color{1, 1, 1, 1};
}

void GachaEpicEventProcess::SetActive(bool active) { object().set_active(active); }

void GachaEpicEventProcess::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.get()) group->alpha = alpha;
}

void GachaEpicEventProcess::SetActiveCard(bool active) {
  if (GachaResultCard* large = m_resultCard.get()) large->object().set_active(active);
}

void GachaEpicEventProcess::SetActiveEffect(ParticleBase* effect, bool active) {
  if (!effect) return;
  if (active)
    PlayCardParticle(effect);
  else
    HideCardParticle(effect);
}

float GachaEpicEventProcess::CardMagnitude() const {
  const GachaResultCard* large = m_resultCard.get();
  const GachaResultCard* card = copyCard.get();
  // With either card missing there is no distance to measure, and the answer is 0.
  if (!large || !card) return 0.0f;
  const engine::Vec3 d =
      large->object().transform().position() - card->object().transform().position();
  return engine::length(d);
}

void GachaEpicEventProcess::OpenAnimationEvent(const engine::anim::EventData& event) {
  if (event.name == "effect_01" || event.name == "effect_02") {
    SetActiveEffect(m_effect02.get(), true);
  } else if (event.name == "effect_03") {
    SetActiveEffect(m_effect03.get(), true);
  } else if (event.name == "card_in") {
    SetActiveCard(true);
    GachaResultCard* large = m_resultCard.get();
    if (!large) return;
    // Attached to the large card so that the effect travels and scales with it.
    if (ParticleBase* fx = m_effect01.get()) fx->object().set_parent(&large->object(), false);
    // The card comes in enlarged: an added scale of 0.5 gives 1.5, and CoCompleteAnimation brings
    // it back to 1 on the way to the small card.
    const float scale = 1.0f + m_fAddScale;
    large->object().transform().set_local_scale({scale, scale, scale});
    if (!AudioManager::IsQuitting())
      AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, "opencard", false,
                                     false, 1.0f);
    // The voice starts with the card's entrance and takes its id from the small card.
    if (GachaResultCard* card = copyCard.get()) GachaResultCard::PlayDrawVoice(card->GetIndex());
  }
}

void GachaEpicEventProcess::CompleteAnimationEvent() {
  if (engine::anim::UiSkeleton* front = m_FrontSkeleton.get()) {
    // Both handlers go at the first completion, so the wait below is started once per
    // presentation.
    front->on_event.remove(this, &GachaEpicEventProcess::OpenAnimationEvent);
    front->on_complete.remove(this, &GachaEpicEventProcess::CompleteAnimationEvent);
  }
  StartAnimation();
}

void GachaEpicEventProcess::StartAnimation() {
  ieCompleteAnimation.start(*this, CoCompleteWait(), "GachaEpicEventProcess.Wait");
}

engine::Sequence GachaEpicEventProcess::CoCompleteWait() {
  float waited = 0.0f;
  while (waited < m_fWaitTime) {
    // The frame passes before the pointer is read, so a press in the frame where the animation
    // ended does not cut the wait short. A later press does.
    co_await engine::next_frame();
    if (engine::ui::Input::pointer_down()) break;
    waited += object().world().time().delta();
  }
  // Runs inside the same sequence, so stopping ieCompleteAnimation also stops the movement.
  co_await CoCompleteAnimation();
}

engine::Sequence GachaEpicEventProcess::CoCompleteAnimation() {
  GachaResultCard* large = m_resultCard.get();
  GachaResultCard* card = copyCard.get();
  const engine::Vec3 start = large ? large->object().transform().position() : engine::Vec3{};
  // Read once before the movement; the large card does not follow a small card that moves
  // meanwhile. Without a small card the end equals the start and the large one fades in place.
  const engine::Vec3 end = card ? card->object().transform().position() : start;
  // Progress per second: a move time of 0.5 gives 2, so a frame of 0.1 seconds adds 0.2 to t. A
  // move time of 0 or less gives a huge speed that ends the movement within a frame or so and
  // avoids the division by zero.
  const float speed = m_fMoveTime > 0.0f ? 1.0f / m_fMoveTime : 1e9f;
  float t = 0.0f;
  while (t <= 1.0f) {
    co_await engine::next_frame();
    t += speed * object().world().time().delta();
    // Clamped so that a long last frame cannot carry the card past its goal. Halfway, with an
    // added scale of 0.5, the card is midway, at scale 1.25 and alpha 0.5.
    const float k = std::clamp(t, 0.0f, 1.0f);
    SetAlpha(1.0f - t);
    // The Ref is read again after each wait, because the large card may be gone by the time the
    // sequence resumes.
    if ((large = m_resultCard.get()) != nullptr) {
      large->object().transform().set_position(start + (end - start) * k);
      const float scale = 1.0f + m_fAddScale - m_fAddScale * t;
      large->object().transform().set_local_scale({scale, scale, scale});
    }
  }
  if ((large = m_resultCard.get()) != nullptr) large->object().transform().set_position(end);
  // The callback runs before the presentation hides: hiding it stops this sequence.
  if (EndCallback callBack = std::move(OnEndEventCallback)) callBack();
  SetActive(false);
}
