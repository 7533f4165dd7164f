#include "battle/skills/hero_effects/SkillFX_EVILPET.h"

#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/PoolRef.h"
#include "battle/skills/fx/ParticleBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "core/AssetBundleType.h"
#include "engine/base/random.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "tables/rows/SkillTables.h"

// The sources of one folder may share a compilation unit: the file's helpers have a namespace of
// their own.
namespace {
namespace evilpet {

// The time over which the boss's pushes move a unit.
constexpr float kKnockBackSeconds = 0.2f;
// Below this length the push away from a needle has no direction.
constexpr float kNoDirectionLength = 1e-5f;

float RowKnockBack(const TableData::TableData_Skillfx* row) {
  return row != nullptr ? row->KnockBack : 0.0f;
}

const Battle::BattleNameGroup& Names() {
  static const Battle::BattleNameGroup defaults{};
  return Battle::Constants::Names ? *Battle::Constants::Names : defaults;
}

// The needle's look, "01" to "03": drawn from the engine's general generator, never the battle's,
// since only the look depends on it.
std::string NiddleSkin() {
  engine::World* world = engine::World::current();
  const int32_t n = world != nullptr ? world->random().range(1, 4) : 1;
  return "0" + std::to_string(n);
}

}  // namespace evilpet
}  // namespace

// ---- The needle volley --------------------------------------------------------------------------

// One needle effect of a volley, from its spawn to its removal: the target of its clips'
// completions. A handle object, so that a completion still registered on a pooled effect is
// skipped once the volley (and its records) are gone.
class SkillFX_EVILPET_1_FX1::Niddle final : public engine::Object {
 public:
  enum class Stage { FREE, SPROUTING, WAITING, OUT };

  explicit Niddle(SkillFX_EVILPET_1_FX1& fx) : m_FX(fx) {}

  // Taken again once free, or once its effect went on to another use while it was not waiting (a
  // waiting needle leaves only by exploding or by a new volley).
  bool Reusable() const {
    return stage == Stage::FREE || (stage != Stage::WAITING && !particle.present());
  }

  // "in" done: "idle" loops and the needle waits; the countdown starts.
  void HandleIn() {
    if (ParticleBase* p = particle.get()) p->SetSkeletonAnimation("idle", true);
    stage = Stage::WAITING;
    SkillFX_EVILPET_1_FX1& fx = m_FX;
    fx.m_lisNiddleInfo.push_back(NiddleInfo{position, [&fx, this] { fx.ExplodeNiddle(*this); }});
    fx.m_bCheckNiddleDelay = true;
  }
  // "out" done: the effect goes back.
  void HandleOut() {
    ParticleBase* p = particle.get();
    Release();
    if (p != nullptr && m_FX.m_InGameController != nullptr)
      m_FX.m_InGameController->RemoveParticle(p);
  }
  // The effect ended by itself (its lifetime, or the unit whose death ends it): a waiting needle
  // still explodes where it stood.
  void HandleRemoved() {
    particle.reset();
    if (stage != Stage::WAITING) stage = Stage::FREE;
  }
  void Release() {
    particle.reset();
    stage = Stage::FREE;
  }

  Vec2 position{};
  PoolRef<ParticleBase> particle;
  Stage stage = Stage::FREE;

 private:
  SkillFX_EVILPET_1_FX1& m_FX;
};

SkillFX_EVILPET_1_FX1::SkillFX_EVILPET_1_FX1() = default;

SkillFX_EVILPET_1_FX1::~SkillFX_EVILPET_1_FX1() { UnsubscribeCountdown(); }

void SkillFX_EVILPET_1_FX1::UnsubscribeCountdown() {
  if (CharacterBase* boss = m_Character())
    boss->OnAlways.remove(this, &SkillFX_EVILPET_1_FX1::HandleCheckNiddleDelay);
}

void SkillFX_EVILPET_1_FX1::InitChild() {
  if (SkillLV_Trigger() > 1) {
    m_lisNiddlePOS = {Battle::Constants::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_1,
                      Battle::Constants::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_2,
                      Battle::Constants::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_3,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_1,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_2,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_3,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_4};
  } else {
    m_lisNiddlePOS = {Battle::Constants::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV1_1,
                      Battle::Constants::WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV1_2,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_1,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_2,
                      Battle::Constants::WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_3};
  }
}

void SkillFX_EVILPET_1_FX1::StartFXChild() {
  FindTarget(static_cast<CharacterBase*>(nullptr));
  DropWaitingNiddles();
  m_bCheckNiddleDelay = false;
  if (CharacterBase* boss = m_Character()) {
    boss->OnAlways.remove(this, &SkillFX_EVILPET_1_FX1::HandleCheckNiddleDelay);
    boss->OnAlways.add(this, &SkillFX_EVILPET_1_FX1::HandleCheckNiddleDelay);
  }
  m_fCurDelay = kFirstDelay;
  // Two battle draws per needle, in pattern order: the offset's angle, then its radius.
  for (const Vec2& point : m_lisNiddlePOS) {
    const Vec2 offset = InGameController::GetRandomCircle(kScatterRadius, true);
    const Vec2 p{point.x + offset.x, point.y + offset.y};
    m_vCurrentNiddlePOS = p;
    SpawnNiddle(p);
  }
}

SkillFX_EVILPET_1_FX1::Niddle& SkillFX_EVILPET_1_FX1::TakeNiddle() {
  for (const std::unique_ptr<Niddle>& n : m_arrNiddle)
    if (n->Reusable()) return *n;
  m_arrNiddle.push_back(std::make_unique<Niddle>(*this));
  return *m_arrNiddle.back();
}

void SkillFX_EVILPET_1_FX1::SpawnNiddle(Vec2 position) {
  if (m_InGameController == nullptr) return;
  CharacterBase* boss = m_Character();
  // Made with the display off too: its clips time the volley.
  ParticleBase* p = m_InGameController->SpawnParticleToPosition(
      evilpet::Names().EVILPET_ULT_NIDDLE, boss, boss, {position.x, position.y, 0.0f}, nullptr,
      false, true, false);
  if (p == nullptr) return;
  Niddle& n = TakeNiddle();
  n.position = position;
  n.particle = p;
  n.stage = Niddle::Stage::SPROUTING;
  p->SetSkeletonAnimationAndSkin("in", false, evilpet::NiddleSkin());
  p->SetSkeletonCompleteAction(&n, &Niddle::HandleIn);
  p->SetRemoveParticleAction(&n, &Niddle::HandleRemoved);
}

void SkillFX_EVILPET_1_FX1::DropWaitingNiddles() {
  for (const std::unique_ptr<Niddle>& n : m_arrNiddle) {
    if (n->stage != Niddle::Stage::WAITING) continue;
    ParticleBase* p = n->particle.get();
    n->Release();
    if (p != nullptr && m_InGameController != nullptr) m_InGameController->RemoveParticle(p);
  }
  m_lisNiddleInfo.clear();
}

void SkillFX_EVILPET_1_FX1::HandleCheckNiddleDelay() {
  if (!m_bCheckNiddleDelay) return;
  if (m_lisNiddleInfo.empty()) {
    UnsubscribeCountdown();
    return;
  }
  m_fCurDelay -= InGameController::DeltaTimeReal();
  if (m_fCurDelay >= 0.0f) return;
  m_fCurDelay = kNextDelay;
  // From the last entry: of equal distances the later needle goes first.
  size_t chosen = m_lisNiddleInfo.size() - 1;
  float nearest = Utils::Distance(m_lisNiddleInfo[chosen].position,
                                  Battle::Constants::WORLDBOSS_PLAYER_AREA_CENTER_POSITION);
  for (size_t i = chosen; i-- > 0;) {
    const float d = Utils::Distance(m_lisNiddleInfo[i].position,
                                    Battle::Constants::WORLDBOSS_PLAYER_AREA_CENTER_POSITION);
    if (d < nearest) {
      nearest = d;
      chosen = i;
    }
  }
  // Out of the list before it explodes: an explosion that starts a new volley finds it gone.
  NiddleInfo info = std::move(m_lisNiddleInfo[chosen]);
  m_lisNiddleInfo.erase(m_lisNiddleInfo.begin() + static_cast<std::ptrdiff_t>(chosen));
  if (info.completeAction) info.completeAction();
}

void SkillFX_EVILPET_1_FX1::ExplodeNiddle(Niddle& niddle) {
  // No longer waiting: a new volley started by what the hit sets off neither drops nor retakes it.
  niddle.stage = Niddle::Stage::OUT;
  m_vCurrentNiddlePOS = niddle.position;
  CheckAttack();
  CheckBuff();
  CharacterBase* boss = m_Character();
  if (ParticleBase* p = niddle.particle.get()) {
    if (m_InGameController != nullptr) {
      const Vec2 c = p->CenterPosition();
      m_InGameController->SpawnParticleToPosition(evilpet::Names().EVILPET_ULT_EXP, boss, boss,
                                                  {c.x, c.y, 0.0f}, nullptr, false, true, true);
    }
    p->SetSkeletonAnimation("out", false);
    p->SetSkeletonCompleteAction(&niddle, &Niddle::HandleOut);
  } else {
    niddle.Release();
  }
  static const std::string kSound = "Hit_Expls";
  if (m_InGameController != nullptr)
    m_InGameController->PlaySoundSFX(AssetBundleType::Sfx_Unit, kSound, 0.0f, false);
}

const SkillFX_Base::UnitList& SkillFX_EVILPET_1_FX1::GetCollisionList() {
  CharacterBase* boss = m_Character();
  const Battle::Direction facing =
      boss != nullptr && boss->IsFacingLeft() ? Battle::Direction::LEFT : Battle::Direction::RIGHT;
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, m_RangeDIRType, facing, m_vCurrentNiddlePOS, m_RangeCollider,
      m_bCheckCollisionCharm, nullptr, false);
  return *m_CollisionList;
}

void SkillFX_EVILPET_1_FX1::KnockBackProcess(const UnitList& units) {
  const float distance = evilpet::RowKnockBack(SkillFXData);
  if (distance == 0.0f) return;
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    const Vec2 c = u->CenterPosition();
    const Vec2 d{c.x - m_vCurrentNiddlePOS.x, c.y - m_vCurrentNiddlePOS.y};
    const float length = Utils::Distance(m_vCurrentNiddlePOS, c);
    const Vec2 dir =
        length > evilpet::kNoDirectionLength ? Vec2{d.x / length, d.y / length} : Vec2{};
    u->SetKnockBack(Vec2{dir.x * distance, dir.y * distance}, evilpet::kKnockBackSeconds);
  }
}

// ---- The slam -----------------------------------------------------------------------------------

void SkillFX_EVILPET_2_FX1::InitChild() {
  const TableData::TableData_Skillfx* row = SkillFXData;
  m_nAddBuffID_Kill = HeroFX::Trunc(HeroFX::F2(*this));
  m_fFallPercentage = HeroFX::F3(*this);
  m_nAddBuffID_Fall = row != nullptr ? HeroFX::Trunc(row->FParam4) : 0;
}

void SkillFX_EVILPET_2_FX1::StartFXChild() {
  m_lisLivingAtStart.clear();
  if (m_InGameController != nullptr) {
    for (const engine::Ref<CharacterBase>& r :
         m_InGameController->GetTargetList_Main(IsPlayer(), true)) {
      const CharacterBase* u = r.get();
      if (u != nullptr && !u->IsDeath()) m_lisLivingAtStart.push_back(r);
    }
  }
  // A unit the near pass hit is out of the far pass.
  ClearCollisionUnitExcept();
  SetCollisionUnitExcept(true);
  FindTarget(static_cast<CharacterBase*>(nullptr));
  m_bAttackNear = true;
  CheckAttack();
  CheckBuff();
  m_bAttackNear = false;
  CheckAttack();
  CheckBuff();
  CharacterBase* boss = m_Character();
  for (const engine::Ref<CharacterBase>& r : m_lisLivingAtStart) {
    const CharacterBase* u = r.get();
    if (u != nullptr && u->IsDeath())
      AddBuffToOwner(boss, m_nAddBuffID_Kill, HeroFX::kNoBuffValues);
  }
}

const SkillFX_Base::UnitList& SkillFX_EVILPET_2_FX1::GetCollisionList() {
  CharacterBase* boss = m_Character();
  const Battle::Direction facing =
      boss != nullptr && boss->IsFacingLeft() ? Battle::Direction::LEFT : Battle::Direction::RIGHT;
  const Vec2 centre = m_bAttackNear ? Battle::Constants::WORLDBOSS_NEAR_ATTACK_COLLIDER_POS
                                    : Battle::Constants::WORLDBOSS_FAR_ATTACK_COLLIDER_POS;
  const Battle::ColliderData& band = m_bAttackNear
                                         ? Battle::Constants::WORLDBOSS_NEAR_ATTACK_COLLIDER
                                         : Battle::Constants::WORLDBOSS_FAR_ATTACK_COLLIDER;
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, m_RangeDIRType, facing, centre, band, m_bCheckCollisionCharm,
      &m_lisExceptCollision, false);
  return *m_CollisionList;
}

void SkillFX_EVILPET_2_FX1::CheckBuff() {
  SkillFX_Attack::CheckBuff();
  CheckBuff(m_nAddBuffID_Fall, false);
}

bool SkillFX_EVILPET_2_FX1::CheckBuffAddible(CharacterBase* unit, int32_t buffID,
                                             std::optional<float> parameter) {
  if (buffID == m_nAddBuffID_Fall)
    return SkillFX_Attack::CheckBuffAddible(unit, buffID, m_fFallPercentage);
  return SkillFX_Attack::CheckBuffAddible(unit, buffID, parameter);
}

// ---- The downward knock -------------------------------------------------------------------------

void SkillFX_EVILPET_4_FX1::KnockBackProcess(const UnitList& units) {
  const float distance = evilpet::RowKnockBack(SkillFXData);
  if (distance == 0.0f) return;
  for (CharacterBase* u : units)
    if (u != nullptr) u->SetKnockBack(Vec2{0.0f, -distance}, evilpet::kKnockBackSeconds);
}
