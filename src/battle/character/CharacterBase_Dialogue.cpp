// The unit's dialogue bubble: the idle battle's random lines and the lines of a touched hero.
// Presentation only: its draws come from the engine's general generator, never the battle's.

#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tables/registry/Content.h"
#include "tables/rows/ResonanceVipTables.h"

namespace {

// Shows a unit's idle line in a bubble for a limited time and then fades it out.
// SetDialogueRandomText draws a row, a key and a duration and passes them to SetDialogue, which
// arms the countdown and pops the bubble up; CheckDialogueDuration runs the time down and starts
// the fade. m_DialogueSequence holds the running expand or background fade, and it is killed
// before a new line starts. When the idle constants are not loaded, the tween times fall back to
// 0.
const Battle::IdleConstantsGroup* Idle() { return Battle::Constants::IdleConstants.get(); }

engine::Random* GeneralRandom() {
  engine::World* world = engine::World::current();
  return world != nullptr ? &world->random() : nullptr;
}

void SetUniformScale(engine::SceneObject* object, float scale) {
  if (object != nullptr) object->transform().set_local_scale({scale, scale, scale});
}

// A tween of the bubble's uniform scale (read from its x) to the end value.
engine::tween::Tween ScaleBubble(engine::Ref<engine::SceneObject> bubble, float end,
                                 float duration) {
  return engine::tween::to(
             [bubble] {
               engine::SceneObject* o = bubble.get();
               return o != nullptr ? o->transform().local_scale().x : 0.0f;
             },
             [bubble](float v) { SetUniformScale(bubble.get(), v); }, end, duration)
      .target(bubble.get());
}

// Graphic::color is qualified so that the base class's field is used whatever type G is. The
// graphic is looked up again at each step, and one that is gone reads as alpha 0 and takes no
// write.
template <class G>
engine::tween::Tween FadeAlpha(engine::Ref<G> graphic, float duration) {
  return engine::tween::to(
             [graphic] {
               G* g = graphic.get();
               return g != nullptr ? g->Graphic::color.a : 0.0f;
             },
             [graphic](float v) {
               if (G* g = graphic.get()) g->Graphic::color.a = v;
             },
             0.0f, duration)
      .target(graphic.get());
}

}  // namespace

void CharacterBase::SetDialogueRandomText() {
  engine::Random* random = GeneralRandom();
  const Battle::IdleConstantsGroup* idle = Idle();
  if (random != nullptr && idle != nullptr) {
    const float r = random->range(0.0f, 1.0f);
    // Chooses between the common row 0 and the row of the unit's own skin. With a
    // DialoguePrivatePercentage of 0.3, a draw of 0.7 gives row 0 and a draw of 0.2 gives row
    // SkinID.
    const int32_t rowID = r > idle->DialoguePrivatePercentage ? 0 : SkinID;
    const TableData::TableData_Idleunittipdialog* found =
        TableManager::IdleUnitTipDialog::Find(rowID);
    // A row that was not found becomes an empty one, so it fails the type test below and ends in
    // the same fallback as an empty key.
    const TableData::TableData_Idleunittipdialog row =
        found != nullptr ? *found : TableData::TableData_Idleunittipdialog{};
    if (!row.IdleDialogType.empty()) {
      const std::string key =
          TableData::IdleDialogKey(row, random->range(0, TableData::kIdleDialogKeyCount));
      if (!key.empty()) {
        SetDialogue(key, random->range(idle->DialogueDurationMin, idle->DialogueDurationMax));
        return;
      }
    }
  }
  // Reached when there is no generator, no constants, no row or no key. No bubble is started, and
  // the cool time is set to 0 here, not to the -1 a finished line leaves.
  InGameController::Instance()->SetDialogueCoolTime(0.0f);
}

void CharacterBase::SetDialogue(std::string_view _sKey, float _fDuration) {
  // Stops the previous line's tween first, since a background fade that completed later would
  // switch the new bubble off.
  m_DialogueSequence.kill();
  m_fCurrentDialogueDuration = _fDuration;
  m_bCheckDialogueDuration = true;
  SetStepWork(Battle::UnitStepWork::DIALOGUE, true);
  engine::SceneObject* bubble = m_DialogueParent.get();
  // The countdown is armed before this exit, so a line with no visible bubble still lasts its full
  // time and still resets the cool time at its end.
  if (bubble == nullptr || DisplayOff()) return;
  // An installed handler receives the key; without one, the key itself is shown as the text.
  if (SetDialogueLocalizeKey) {
    SetDialogueLocalizeKey(*this, std::string(_sKey));
  } else if (engine::ui::Text* text = m_DialogueText.get()) {
    text->set_text(std::string(_sKey));
  }
  bubble->set_active(true);
  const Battle::IdleConstantsGroup* idle = Idle();
  if (idle != nullptr) {
    // An earlier fade leaves the alphas at 0, so the whole colour is written again here, alpha
    // included.
    if (engine::ui::Image* background = m_DialogueBackground.get())
      background->color = idle->DialogueImageColor.ToColor();
    if (engine::ui::Text* text = m_DialogueText.get())
      text->set_color(idle->DialogueTextColor.ToColor());
  }
  // ScaleBubble starts from the current scale, so this zero makes the bubble grow from nothing.
  SetUniformScale(bubble, 0.0f);
  const engine::Ref<engine::SceneObject> handle(bubble);
  const float shrinkTime = idle != nullptr ? idle->DialogueShrinkTime : 0.0f;
  // Two tweens run in turn, first to kDialogueExpandScale and then to kDialogueRestScale; the
  // second is started when the first completes and is not kept in m_DialogueSequence.
  m_DialogueSequence =
      ScaleBubble(handle, kDialogueExpandScale, idle != nullptr ? idle->DialogueExpandTime : 0.0f)
          .on_complete([this, handle, shrinkTime] {
            ScaleBubble(handle, kDialogueRestScale, shrinkTime);
            m_DialogueSequence.kill();
          });
}

void CharacterBase::CheckDialogueDuration() {
  // The time is tested before it is reduced, so the line ends on the call after it runs out: with
  // 0.03 left and steps of 0.02, two calls count down to -0.01 and the third ends it.
  if (m_fCurrentDialogueDuration > 0.0f) {
    m_fCurrentDialogueDuration -= InGameController::DeltaTimeReal_Sync();
    return;
  }
  m_bCheckDialogueDuration = false;
  SetStepWork(Battle::UnitStepWork::DIALOGUE, false);
  m_DialogueSequence.kill();
  if (engine::SceneObject* bubble = m_DialogueParent.get(); bubble != nullptr && !DisplayOff()) {
    const Battle::IdleConstantsGroup* idle = Idle();
    const float fade = idle != nullptr ? idle->DialogueFadeTime : 0.0f;
    const engine::Ref<engine::SceneObject> handle(bubble);
    if (m_DialogueText.present()) FadeAlpha(m_DialogueText, fade);
    if (m_DialogueBackground.present()) {
      // The background's fade also switches the bubble off. The text fades over the same time, so
      // both are gone by then; without a background the bubble goes off at once.
      m_DialogueSequence = FadeAlpha(m_DialogueBackground, fade).on_complete([this, handle] {
        if (engine::SceneObject* o = handle.get()) o->set_active(false);
        m_DialogueSequence.kill();
      });
    } else {
      bubble->set_active(false);
    }
  }
  InGameController::Instance()->SetDialogueCoolTime(-1.0f);
}
