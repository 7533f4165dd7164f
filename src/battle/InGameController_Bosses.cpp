// The guild boss of a guild hunt (its damage steps and their reward boxes) and the world boss
// (its HP on the HUD and its removal).

#include <cmath>
#include <optional>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "battle/objects/BossDropItem.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/base/numeric.h"
#include "engine/ui/input.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/GuildTables.h"

namespace {

using ItemState = BossDropItemBase::ItemState;

}  // namespace

// Gives the position number of the first guild boss in Units_All_Main, or -1 when there is none.
// Passing true for _bIgnoreDeath skips dead bosses; passing false lets a dead one be returned.
int32_t InGameController::GetGuildBossPositionNumber(bool _bIgnoreDeath) const {
  for (const engine::Ref<CharacterBase>& ref : Units_All_Main) {
    const CharacterBase* unit = ref.get();
    if (unit == nullptr || !unit->IsGuildBoss || (_bIgnoreDeath && unit->IsDeath())) continue;
    return unit->PositionNumber;
  }
  return -1;
}

// The first match in list order wins, so with _bIgnoreDeath false a dead unit can be returned
// ahead of a living one that has the same number. Null means no match.
CharacterBase* InGameController::GetUnitWithPositionNumber(int32_t _nPositionNumber,
                                                           bool _bIgnoreDeath) const {
  for (const engine::Ref<CharacterBase>& ref : Units_All_Main) {
    CharacterBase* unit = ref.get();
    if (unit == nullptr || unit->PositionNumber != _nPositionNumber ||
        (_bIgnoreDeath && unit->IsDeath()))
      continue;
    return unit;
  }
  return nullptr;
}

// Without a boss the result is a default vector, which a caller cannot tell from a boss standing
// at that point.
engine::ui::Vec2 InGameController::GetBossPosition() const {
  const CharacterBase* boss = m_GuildHuntBoss.get();
  return boss != nullptr ? boss->CenterPosition() : engine::ui::Vec2{};
}

void InGameController::InitGuildHuntBoss() {
  // Both lookups skip dead units. With no living guild boss the inner call gives -1, which is then
  // searched for like any other number and yields null as long as no unit carries it.
  m_GuildHuntBoss = GetUnitWithPositionNumber(GetGuildBossPositionNumber(true), true);
  if (CharacterBase* boss = m_GuildHuntBoss.get()) {
    // Removing first keeps a single registration when this runs again for the same boss; a second
    // one would run the damage check twice per HP change.
    boss->OnChangeHPWithCaster.remove(this, &InGameController::HandleCheckGuildBossHitDamage);
    boss->OnChangeHPWithCaster.add(this, &InGameController::HandleCheckGuildBossHitDamage);
  }
}

// Works from the boss's running total rather than from the single hit, so the caster is not
// needed. When it returns early the stored reward step stays as it was, and the next full run
// spawns the boxes for all steps passed meanwhile.
void InGameController::HandleCheckGuildBossHitDamage(CharacterBase* /*_caster*/) {
  InGameServices* services = InGameServices::Installed;
  CharacterBase* boss = m_GuildHuntBoss.get();
  if (services == nullptr || services->AllCameraDisabled() || !services->HasBattleHud() ||
      boss == nullptr)
    return;
  // The position number doubles as the index into m_lisGraphValue. The test for negative values
  // must come before the cast, since -1 as size_t would be a huge index. An index out of range or
  // an empty slot counts as 0 damage.
  const int32_t position = boss->PositionNumber;
  const Battle::BattleGraphValue* slot =
      position >= 0 && static_cast<size_t>(position) < m_lisGraphValue.size()
          ? m_lisGraphValue[static_cast<size_t>(position)].get()
          : nullptr;
  const double damage = slot != nullptr ? slot->TotalHit : 0.0;
  GuildBossTotalHitDamage = damage;
  // The stacking buff's count, as its kind answers it.
  if (const Buff_Base* stack =
          boss->FindBuffWithBuffEffectType(Battle::BuffEffectType::BOSS_STACK_GUILD)) {
    services->GuildHuntHud_SetTextBossBuffCount(
        static_cast<int32_t>(stack->GetBuffValue(Buff_Base::BuffValueType::BOSS_BUFF_COUNT)));
  }
  // The reward tables are searched with whole damage, the fraction cut off: 1999.7 is looked up as
  // 1999. The HUD still gets the uncut value.
  const auto dealt = static_cast<int64_t>(damage);
  int32_t step = 0;
  int64_t nextStepDamage = 0;
  // An event boss and a guild hunt boss take their steps from different tables. If the chosen
  // table gives no row, step and next-step damage both stay 0.
  if (BattleStageManager::Instance()->IsEventBoss1st()) {
    if (const TableData::TableData_Eventbossreward* row =
            services->GetEventBossHuntingRewardData(dealt)) {
      step = row->EventBossRewardStep;
      nextStepDamage = row->EventBossStepUpDamage;
    }
  } else if (const TableData::TableData_Guildhuntingreward* row =
                 services->GetGuildHuntingRewardData(dealt)) {
    step = row->HuntingRewardStep;
    nextStepDamage = row->StepUpDamage;
  }
  const engine::ui::Vec2 centre = boss->CenterPosition();
  // One box for each step newly reached, as a single hit can pass several. With 2 stored and 5
  // reached, indexes 2, 3 and 4 spawn; with the step unchanged, none does.
  for (int32_t index = m_nGuildBossRwardStep; index < step; ++index)
    SpawnBossDropItem({centre.x, centre.y, 0.0f}, index);
  m_nGuildBossRwardStep = step;
  m_lGuildBossStepUpDamage = nextStepDamage;
  services->GuildHuntHud_SetTextBossDamage(damage, nextStepDamage);
  services->GuildHuntHud_SetBossTreasureIcon(step);
}

void InGameController::CheckGuildBossContent() {
  InGameServices* services = InGameServices::Installed;
  if (services != nullptr && engine::ui::Input::pointer_down()) {
    // A press that maps to no world point is ignored, but the time checks further down still run.
    if (const std::optional<engine::ui::Vec2> point =
            services->ScreenToWorldPoint(engine::ui::Input::pointer_position())) {
      for (const engine::Ref<BossDropItemBase>& ref : BossDropItems) {
        BossDropItemBase* item = ref.get();
        // Items in another state are passed over, so a press can reach a waiting box that overlaps
        // one already being collected.
        if (item == nullptr || item->CurrentItemState != ItemState::WAIT) continue;
        const engine::ui::Vec2 d = item->GetPosition() - *point;
        // The first waiting box in list order within the radius is taken, not the nearest, and the
        // break limits a press to one box.
        if (std::sqrt(d.x * d.x + d.y * d.y) < kBossRewardTouchRadius) {
          item->ChangeToGetRewardState();
          break;
        }
      }
    }
  }
  // Two collections of all boxes, triggered by the remaining time and each guarded by its own
  // flag. At most one runs per call: if both limits have already been passed, the first runs now
  // and the second on the next call.
  if (!m_bGetAllRewardWithLimitTime && m_fCurLimitTime <= kBossRewardAllAt) {
    m_bGetAllRewardWithLimitTime = true;
    GetAllBossRewardItems();
  } else if (!m_bGetAllRewardWithLimitTime_2 && m_fCurLimitTime <= kBossRewardAllAt_2) {
    m_bGetAllRewardWithLimitTime_2 = true;
    GetAllBossRewardItems();
  }
}

void InGameController::SetWorldBoss(CharacterBase* _boss) { WorldBoss = _boss; }

void InGameController::HandleCheckWorldBossHP() {
  const CharacterBase* boss = WorldBoss.get();
  InGameServices* services = InGameServices::Installed;
  if (boss == nullptr || services == nullptr || !services->HasWorldBossHud()) return;
  const float maxHP = boss->MaxHP();
  // The ratio is CurHP over MaxHP, so 250 of 1000 gives 0.25. A maximum of 0 gives 0 instead of a
  // division by zero.
  services->WorldBossHud_SetHPSlider(boss->CurHP, maxHP, maxHP > 0.0f ? boss->CurHP / maxHP : 0.0f);
}

void InGameController::RemoveCharacter_WorldBoss(CharacterBase* _character) {
  if (_character == nullptr) return;
  _character->RemoveInit();
  _character->SetFlag(Battle::CharacterFlag::DEATH_REMOVE, true);
  RemoveParticlesUnder(_character->object());
}

// ---- The world-boss intro -----------------------------------------------------------------------

namespace {

using Battle::StateAndSkillID;
using Battle::StateRecursiveType;

// Accepts null, so callers can pass list entries and the WorldBoss reference without testing them.
void SetIdle(CharacterBase* unit) {
  if (unit != nullptr) unit->ChangeState(StateAndSkillID::IDLE, StateRecursiveType::ENABLE, false);
}

// Null stands for a missing unit as well as for one without an animation state, so callers need
// only one test.
engine::anim::AnimationState* AnimOf(CharacterBase* unit) {
  if (unit == nullptr) return nullptr;
  unit->PayOwedPose();  // before its clip state is handed out
  return unit->Anim.get();
}

// Whether the boss plays an entrance whose end starts the fight: a clip state with an entrance
// clip in its data. Without one (no boss spawned, a skeleton without the clip, no skeletons at
// all) nothing would ever complete, so the intro ends with its first phase.
bool PlaysEntrance(const CharacterBase* boss) {
  return boss != nullptr && boss->Anim &&
         boss->m_ClipAnimations[static_cast<size_t>(ANIMATION_CLIP::IN)] != nullptr;
}

}  // namespace

// Starts the intro and sets the timer that leads to phase 2. The timer is set even without a boss,
// so the intro still moves on and ends there.
void InGameController::WorldBoss_Prev_Phase1() {
  m_eCurrentWorldBossPhase = WorldBossPrevPhase::PHASE1;
  for (const engine::Ref<CharacterBase>& ref : Units_Allies_Current) SetIdle(ref.get());
  CharacterBase* boss = WorldBoss.get();
  if (boss != nullptr) {
    boss->SetUnitPosition(Battle::Constants::WORLDBOSS_POSITION, false);
    if (engine::anim::AnimationState* anim = PlaysEntrance(boss) ? AnimOf(boss) : nullptr) {
      boss->SetAnimation(ANIMATION_CLIP::IN, false, true);
      // Drops the voice handlers of an earlier run, which would otherwise play the lines twice.
      anim->on_event.remove(m_WorldBossVoice1);
      anim->on_event.remove(m_WorldBossVoice2);
      // The handler takes the address of the connection member because the connection itself
      // exists only once add has returned. By the time an event arrives the member is filled, and
      // the handler uses it to remove itself, so each line plays once.
      auto voice = [this, anim](engine::Connection* self, const char* eventName, const char* clip) {
        return [this, anim, self, eventName, clip](engine::anim::TrackEntry*,
                                                   const engine::anim::EventData& e) {
          if (e.name != eventName) return;
          anim->on_event.remove(*self);
          PlaySoundVoice(AssetBundleType::Voice_UnitGeneral, clip, false);
        };
      };
      m_WorldBossVoice1 = anim->on_event.add(
          voice(&m_WorldBossVoice1, "voice1", "WORLDBOSS_1_APPEAR_PRODUCTION_1"));
      m_WorldBossVoice2 =
          anim->on_event.add(voice(&m_WorldBossVoice2, "voice2", "WORLDBOSS_1_APPEAR_1"));
    }
    // WorldBoss_UpdateAnimation advances just the allies during phase 1, so the boss's newly set
    // clip is advanced once here.
    boss->AdvanceAnimation();
  }
  AddTimer(kWorldBossPhase1Time, InGameTimerType::DELTATIME_REAL,
           [this] { WorldBoss_Prev_Phase2(); });
  // Clears a skip left from an earlier intro, which would make phase 2 return at once.
  m_bSkippedStartAnimation = false;
}

void InGameController::WorldBoss_UpdateAnimation() {
  const bool phase1 = m_eCurrentWorldBossPhase == WorldBossPrevPhase::PHASE1;
  for (const engine::Ref<CharacterBase>& ref : phase1 ? Units_Allies_Current : Units_All_Current)
    if (CharacterBase* unit = ref.get()) unit->AdvanceAnimation();
}

void InGameController::WorldBoss_Prev_Phase2() {
  // A skip does not cancel the phase 1 timer, so this call still comes. Without the test it would
  // restart the intro's second half after the battle had begun.
  if (m_bSkippedStartAnimation) return;
  m_eCurrentWorldBossPhase = WorldBossPrevPhase::PHASE2;
  if (!PlaysEntrance(WorldBoss.get())) {
    for (const engine::Ref<CharacterBase>& ref : Units_Allies_Current) SetIdle(ref.get());
    // Ends the intro through the same handler as a finished entrance, so the HUD start and the
    // change to PLAY happen alike in both cases.
    HandleCompleteBossAnimationIN();
    return;
  }
  // The allies keep this clip until the boss's "event1" sets them idle.
  for (const engine::Ref<CharacterBase>& ref : Units_Allies_Current)
    if (CharacterBase* unit = ref.get()) unit->SetAnimation(ANIMATION_CLIP::HORROR, true, true);
  if (engine::anim::AnimationState* anim = AnimOf(WorldBoss.get())) {
    anim->on_event.remove(m_WorldBossEventIN);
    anim->on_complete.remove(m_WorldBossCompleteIN);
    m_WorldBossEventIN =
        anim->on_event.add([this](engine::anim::TrackEntry*, const engine::anim::EventData& e) {
          HandleEventBossAnimationIN(e.name);
        });
    m_WorldBossCompleteIN = anim->on_complete.add(
        [this](engine::anim::TrackEntry*) { HandleCompleteBossAnimationIN(); });
  }
}

void InGameController::HandleEventBossAnimationIN(const std::string& _sEventName) {
  // The connection goes before the name is looked at, so this handler serves a single event,
  // whatever its name.
  if (engine::anim::AnimationState* anim = AnimOf(WorldBoss.get()))
    anim->on_event.remove(m_WorldBossEventIN);
  if (_sEventName != "event1") return;
  for (const engine::Ref<CharacterBase>& ref : Units_Allies_Current) SetIdle(ref.get());
}

void InGameController::HandleCompleteBossAnimationIN() {
  if (InGameServices* services = InGameServices::Installed) services->WorldBossHud_StartUI();
  // Removed so that later clips completing on the same animation state do not start the HUD and
  // enter PLAY again.
  if (engine::anim::AnimationState* anim = AnimOf(WorldBoss.get()))
    anim->on_complete.remove(m_WorldBossCompleteIN);
  SetIdle(WorldBoss.get());
  ChangeGameState(Battle::InGameStateType::PLAY);
}

void InGameController::WorldBoss_SkipStartAnimation() {
  // Must be set because the timer for phase 2 may still be pending.
  m_bSkippedStartAnimation = true;
  // A skip can come in either phase, so the handlers of both are dropped. A completion handler
  // left behind could enter PLAY a second time.
  if (engine::anim::AnimationState* anim = AnimOf(WorldBoss.get())) {
    anim->on_event.remove(m_WorldBossVoice1);
    anim->on_event.remove(m_WorldBossVoice2);
    anim->on_event.remove(m_WorldBossEventIN);
    anim->on_complete.remove(m_WorldBossCompleteIN);
  }
  for (const engine::Ref<CharacterBase>& ref : Units_Allies_Current) SetIdle(ref.get());
  SetIdle(WorldBoss.get());
  ChangeGameState(Battle::InGameStateType::PLAY);
}
