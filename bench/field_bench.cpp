// The cost of the battlefield's queries on a full field (ten units a side): a target choice with
// and without a sight collider, the units an attack shape hits, and one separation pass over
// every pair. Skills ask these many times per fixed step, so each should stay well below a
// microsecond.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "core/Singleton.h"
#include "engine/core/world.h"

namespace {

using Battle::ColliderData;
using Battle::ColliderType;

// Each benchmark function builds its own Field, so every run starts from the same positions. The
// units belong to world_, while the controller singleton lists them, which is why both are set up
// and torn down together here.
class Field {
 public:
  Field() : world_(std::make_unique<engine::ManualTimeSource>()) {
    Singleton::AbleInstance::isAble = true;
    InGameController& c = *InGameController::Instance();
    for (int side = 0; side < 2; ++side) {
      for (int k = 0; k < 10; ++k) {
        auto* u = world_.create_object("unit")->add_component<CharacterBase>();
        u->SetFlag(Battle::CharacterFlag::PLAYER, side == 0);
        u->HitCollider = ColliderData(ColliderType::CIRCLE, 0.3f, 0.0f);
        // Allies stand at x from -0.2 to -1.73 and enemies mirror them, while y climbs from -2.0
        // to 1.69 on both sides. Neighbours on a side are about 0.44 apart.
        const float x = (side == 0 ? -1.0f : 1.0f) * (0.2f + 0.17f * static_cast<float>(k));
        const float y = -2.0f + 0.41f * static_cast<float>(k);
        u->SetUnitPosition({x, y}, false);
        u->CurStateEnum = Battle::StateAndSkillID::IDLE;
        c.Units_All_Current.push_back(u);
        (side == 0 ? c.Units_Allies_Current : c.Units_Enemies_Current).push_back(u);
      }
    }
  }
  // This body runs before world_ is destroyed, so the singletons are released while the units they
  // list still exist.
  ~Field() {
    Singleton::AbleInstance::isAble = false;
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
  InGameController& controller() { return *InGameController::Instance(); }
  CharacterBase* asker() { return controller().Units_Allies_Current[0].get(); }

 private:
  engine::World world_;
};

void BM_GetTarget(benchmark::State& state) {
  Field field;
  InGameController& c = field.controller();
  CharacterBase* asker = field.asker();
  const bool withSight = state.range(0) != 0;
  // The asker is the first ally, at (-0.2, -2.0); the enemies' positions lie between 0.4 and about
  // 4.2 away from it.
  const ColliderData sight =
      withSight ? ColliderData(ColliderType::CIRCLE, 2.0f, 0.0f) : Battle::Constants::COLLIDER_NULL;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.GetTarget(asker, Battle::TargetType1::ENEMY,
                                         Battle::TargetType2::NULL_, Battle::TargetType3::NEAR,
                                         sight, InGameController::GetTargetState::NONE, nullptr));
  }
  state.SetLabel(withSight ? "NEAR with sight" : "NEAR");
}
BENCHMARK(BM_GetTarget)->Arg(0)->Arg(1);

void BM_CheckAttackCollision(benchmark::State& state) {
  Field field;
  InGameController& c = field.controller();
  CharacterBase* asker = field.asker();
  const ColliderData shape(ColliderType::RECTANGLE, 1.5f, 1.0f);
  for (auto _ : state) {
    // The result leaves scope within the loop, so dropping it is part of the measured time.
    auto hit = c.CheckAttackCollision(asker, Battle::TargetType1::ENEMY,
                                      Battle::RangeDirectionType::FORWARD, Battle::Direction::RIGHT,
                                      {0.0f, 0.0f}, shape, true, nullptr, false);
    benchmark::DoNotOptimize(hit.get());
  }
}
BENCHMARK(BM_CheckAttackCollision);

void BM_UnitSeparationPass(benchmark::State& state) {
  Field field;
  InGameController& c = field.controller();
  // The field is not reset between iterations, so a pass starts from whatever positions the
  // previous one left.
  for (auto _ : state) {
    c.m_fColliderCheckDelay = 1.0f;  // every call runs the pass over the 190 pairs
    c.CheckUnitCollider();
  }
  // Twenty units make 20 * 19 / 2 = 190 pairs; this figure must change with the number of units in
  // Field.
  state.SetItemsProcessed(state.iterations() * 190);
}
BENCHMARK(BM_UnitSeparationPass);

}  // namespace
