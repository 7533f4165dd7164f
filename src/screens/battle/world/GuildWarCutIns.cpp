/*
 * Plays two battle cut-ins from skeleton graphics that are advanced by hand, and registers the
 * templates that build them. KillCutscene starts its banner and killer in Init and its victim
 * either there or when the base countdown reports it due. SupportCutScene runs as a chain: "in"
 * completes, the text fades in and a timer holds, Exit plays "out", and its completion asks the
 * controller for removal. With auto-advance off, the clips move only when the update methods are
 * called. Each SupportCutScene fade is preceded by StopSequence, so two fades do not fight over
 * one alpha.
 */
#include "screens/battle/world/GuildWarCutIns.h"

#include <string>
#include <string_view>

#include "account/Helper_Skin.h"
#include "battle/BattleConstants.h"
#include "core/AssetBundleType.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

namespace {

// Starts a graphic with a skin and a clip, not looping, on manual stepping.
void Start(engine::anim::UiSkeleton* g, int32_t skinID, const char* clip) {
  if (g == nullptr) return;
  g->set_auto_advance(false);
  g->initial_skin = std::to_string(skinID);
  g->starting_animation = clip;
  g->starting_loop = false;
  // Skin, clip and loop flag are set before initialize so that it starts with them. Without data
  // the graphic stays as it was, which is why the update methods test initialized() before
  // advancing.
  if (g->data != nullptr) g->initialize(true);
}

}  // namespace

// ---- Kill cut-in
// ---------------------------------------------------------------------------------

KillCutscene::Banner KillCutscene::KillBanner(int32_t killCount) {
  switch (killCount) {
    case 3:
      return {"triplekill", "TripleKill"};
    case 4:
      return {"quadrakill", "QuadraKill"};
    case 5:
      return {"pentakill", "PentaKill"};
    default:
      break;
  }
  // Counts 0 to 2 share the double-kill pair. What remains is 6 and up, but also negative counts,
  // and takes the last pair.
  if (killCount >= 0 && killCount <= 2) return {"doublekill", "DoubleKill"};
  return {"legendarykil", "LegendaryKill"};
}

void KillCutscene::Init(const InGameController::KillCutsceneInfo& info) {
  KillCutsceneBase::Init(info);
  m_CutsceneInfo = info;
  const Banner banner = KillBanner(info.killCount);
  // Set up by hand instead of through Start, because the banner has a clip but no skin to select.
  if (engine::anim::UiSkeleton* message = m_Cutscene_KillMessage.get()) {
    message->set_auto_advance(false);
    message->starting_animation = banner.clip;
    message->starting_loop = false;
    if (message->data != nullptr) message->initialize(true);
  }
  InGameController::PlaySoundVoice(AssetBundleType::Voice_UnitGeneral, banner.voice, false);
  Start(m_Cutscene_Kill.get(), info.killUnitSkinID, info.isAlly ? "friendly_win" : "enemy_win");
  engine::anim::UiSkeleton* victim = m_Cutscene_Death.get();
  if (victim == nullptr) return;
  victim->set_auto_advance(false);
  // With a positive delay the victim's clip is not started here; UpdateCutscene does it later, so
  // its opening is not spent while the object is hidden.
  if (m_DeathDelay > 0.0f) {
    victim->object().set_active(false);
  } else {
    victim->object().set_active(true);
    Start(victim, info.deathUnitSkinID, info.isAlly ? "enemy_lose" : "friendly_lose");
  }
}

void KillCutscene::UpdateCutscene() {
  const float step = InGameController::DeltaTimeReal();
  for (engine::anim::UiSkeleton* g :
       {m_Cutscene_Kill.get(), m_Cutscene_Death.get(), m_Cutscene_KillMessage.get()}) {
    if (g != nullptr && g->initialized()) g->advance(step);
  }
  // Comparing the flag before and after the base step catches the single step in which it turns
  // true. Testing the flag alone would restart the victim's clip in every later step. The graphics
  // have already advanced by then, so a victim started here first moves in the next step.
  const bool victimWasShown = VictimShown;
  KillCutsceneBase::UpdateCutscene();
  if (!victimWasShown && VictimShown) {
    if (engine::anim::UiSkeleton* victim = m_Cutscene_Death.get()) {
      victim->object().set_active(true);
      Start(victim, m_CutsceneInfo.deathUnitSkinID,
            m_CutsceneInfo.isAlly ? "enemy_lose" : "friendly_lose");
    }
  }
}

// ---- Support cut-in
// ------------------------------------------------------------------------------

void SupportCutScene::Init(int32_t skinID) {
  SupportCutSceneBase::Init(skinID);
  m_nSkinID = skinID;
  m_bExiting = false;
  // Fades left from an earlier use are stopped before the alphas are set to 0, or they would go on
  // overwriting them.
  StopSequence();
  Fade(0.0f, 0.0f);
  const TableData::TableData_Voice* row =
      TableManager::Skin::FindVoice(skinID, Helper_Skin::GetSkinKey(SkinKeyType::ENTRY));
  // Without a row the text is emptied, so a re-used cut-in does not show the previous skin's line.
  if (LocalizeString* text = m_SpawnText.get()) {
    if (row != nullptr)
      text->SetLocaleKey(row->Valuse);
    else
      text->SetCustomText(std::string());
  }
  if (row != nullptr)
    InGameController::PlaySoundVoice(AssetBundleType::Voice_UnitGeneral, row->Valuse, false);
  engine::anim::UiSkeleton* g = m_Animation.get();
  if (g == nullptr) return;
  Start(g, skinID, "in");
  // The handler is attached once per object. A second one after another Init would run OnComplete
  // twice for one completion and add two hold timers.
  if (!m_bCompleteAttached) {
    m_bCompleteAttached = true;
    g->on_complete.add_for(this, [this] { OnComplete(); });
  }
}

void SupportCutScene::UpdateSupportCutScene() {
  SupportCutSceneBase::UpdateSupportCutScene();
  if (engine::anim::UiSkeleton* g = m_Animation.get(); g != nullptr && g->initialized())
    g->advance(InGameController::DeltaTimeReal());
}

void SupportCutScene::OnComplete() {
  engine::anim::UiSkeleton* g = m_Animation.get();
  const engine::anim::AnimationData* clip = g != nullptr ? g->current() : nullptr;
  if (clip == nullptr) return;
  // The clip name and the exit flag have to agree, so a completion of "in" that arrives after Exit
  // starts no new hold.
  if (clip->name == "in" && !m_bExiting) {
    StopSequence();
    Fade(1.0f, TEXT_FADE_IN);
    if (InGameController* controller = InGameController::Instance()) {
      // The timer captures a Ref and checks it when it fires, so it does nothing if the Ref is
      // empty by then. The hold of 1 s is counted from the end of "in" and so includes the 0.5 s
      // text fade.
      engine::Ref<SupportCutScene> self(this);
      controller->AddTimer(HOLD_TIME, InGameController::InGameTimerType::DELTATIME_REAL, [self] {
        if (SupportCutScene* cut = self.get()) cut->Exit();
      });
    }
  } else if (clip->name == "out" && m_bExiting) {
    StopSequence();
    if (InGameController* controller = InGameController::Instance())
      controller->RemoveSupportCutScene();
  }
}

void SupportCutScene::Exit() {
  // A repeated call would restart "out" from its beginning. The flag is set before the clip
  // starts, so its completion is taken as the end of the cut-in.
  if (m_bExiting) return;
  m_bExiting = true;
  Start(m_Animation.get(), m_nSkinID, "out");
  StopSequence();
  Fade(0.0f, TEXT_FADE_OUT);
}

// The text component is looked up on the object that carries m_SpawnText. A duration of 0 or less
// writes the alpha at once and adds no tween; otherwise each graphic fades from its current alpha,
// and a missing one is skipped.
void SupportCutScene::Fade(float alpha, float seconds) {
  engine::ui::Text* text = m_SpawnText.get() != nullptr
                               ? m_SpawnText->object().get_component<engine::ui::Text>()
                               : nullptr;
  for (engine::ui::Graphic* g : {m_TextBoxFrame.get(), static_cast<engine::ui::Graphic*>(text)}) {
    if (g == nullptr) continue;
    if (seconds <= 0.0f) {
      g->color.a = alpha;
      continue;
    }
    m_Sequence.push_back(engine::tween::to([g] { return g->color.a; },
                                           [g](float a) { g->color.a = a; }, alpha, seconds)
                             .target(this));
  }
}

void SupportCutScene::StopSequence() {
  for (engine::tween::Tween& t : m_Sequence) t.kill();
  m_Sequence.clear();
}

// ---- Templates
// -----------------------------------------------------------------------------------

namespace BattleWorldObjects {

namespace {

// Creates the child in the current world, which therefore has to exist when a template is built.
engine::SceneObject* Part(engine::SceneObject& parent, const char* name) {
  return engine::World::current()->create_object(name, &parent);
}

}  // namespace

void RegisterCutIns() {
  engine::TemplateRegistry::add(
      std::string(CutInTemplates::KILL_CUTSCENE_BUILDER), [](engine::SceneObject& root) {
        auto* cut = root.add_component<KillCutscene>();
        cut->m_Cutscene_Kill = Part(root, "Killer")->add_component<engine::anim::UiSkeleton>();
        cut->m_Cutscene_Death = Part(root, "Victim")->add_component<engine::anim::UiSkeleton>();
        cut->m_Cutscene_KillMessage =
            Part(root, "KillCount")->add_component<engine::anim::UiSkeleton>();
      });
  // Both sides share one builder, since nothing in the support cut-in's parts depends on the side.
  for (std::string_view name : {CutInTemplates::SUPPORT_CUTSCENE_ALLY_BUILDER,
                                CutInTemplates::SUPPORT_CUTSCENE_ENEMY_BUILDER}) {
    engine::TemplateRegistry::add(std::string(name), [](engine::SceneObject& root) {
      auto* cut = root.add_component<SupportCutScene>();
      cut->m_Animation = Part(root, "Character")->add_component<engine::anim::UiSkeleton>();
      engine::SceneObject* frame = Part(root, "TextBox");
      cut->m_TextBoxFrame = frame->add_component<engine::ui::Image>();
      engine::SceneObject* text = Part(*frame, "Text");
      // The text component has to sit on the same object as the LocalizeString, because Fade finds
      // it there; on another object the frame would fade without its line.
      text->add_component<engine::ui::Text>();
      cut->m_SpawnText = text->add_component<LocalizeString>();
    });
  }
}

}  // namespace BattleWorldObjects
