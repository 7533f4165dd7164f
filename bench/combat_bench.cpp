// What combat costs per call, on one pair of units: a direct hit through the whole damage chain
// (defence, critical roll, multipliers, shield check, HP change with events and statistics), the
// application and removal of a buff, and one buff step of a unit carrying ten buffs.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace {

// Both units are built from this one table row, so attacker and target differ only in the player
// flag given to Make.
constexpr int32_t kUnit = 101;

// A world with a unit table, a few buff rows and two units at full HP.
struct Battlefield {
  std::unique_ptr<engine::World> world;
  CharacterBase* target = nullptr;
  CharacterBase* attacker = nullptr;

  // The singletons, settings, player id and tables are set up before the units, because Make
  // initialises each unit by its id in the unit table.
  Battlefield() {
    world = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
    Singleton::AbleInstance::isAble = true;
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    DataStorage::Environment::PlayerID = [] { return int64_t{1001}; };
    auto group = registrytest::MakeMinimalGroup();
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = kUnit;
    unit->UnitType = "MONSTER";
    unit->SkeletonDataName = "slime";
    unit->FactionID = 2;
    for (int32_t id = 1; id <= 11; ++id) {
      auto buff = registrytest::AddRow(group->BuffTable);
      buff->ID = id;
      // Buffs 1 to 10 get a time of 9999 so that they stay on the unit while its steps are
      // measured; buff 11, with 10, is the one applied and removed.
      buff->Time = id == 11 ? 10.0f : 9999.0f;
      buff->Effect1 = "STAT";
      buff->BuffType = "BUFF";
      buff->Removable = true;
    }
    (void)TableManager::Init(group);
    target = Make(false);
    attacker = Make(true);
  }
  // The singletons are released while the world still exists, with isAble off during the teardown.
  // It is turned on again at the end, and the player id hook is cleared, so the next benchmark
  // starts from a known state.
  ~Battlefield() {
    Singleton::AbleInstance::isAble = false;
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
    world.reset();
    Singleton::Component::SingletonComponent<>::DontDestroyParent.reset();
    Singleton::AbleInstance::isAble = true;
    DataStorage::Environment::PlayerID = nullptr;
  }
  CharacterBase* Make(bool player) {
    auto* u = world->create_object("Unit")->add_component<CharacterBase>();
    u->Init(kUnit, 0, 1, 1, 1, -1, player, false, false, false);
    *u->DefaultStat = Battle::CharacterStat();
    u->DefaultStat->HP = 1e9f;
    u->DefaultStat->DEF = 100.0f;
    u->DefaultStat->MP = 100.0f;
    // The 1.0 is a share of the maximum, so this call has to follow the HP assignment: current HP
    // becomes 1e9.
    u->SetHP_NoOptions(1.0f, false);
    return u;
  }
};

void BM_DirectHit(benchmark::State& state) {
  Battlefield field;
  Battle::StatTransfer hit(Battle::AttackType::PHYSICAL, 0.0f, 500.0f, 0.0f, 30.0f, 0.5f, 5.0f, 1,
                           0, Battle::Hit_WpnType::HIT_BLADE);
  for (auto _ : state) {
    benchmark::DoNotOptimize(field.target->RecieveDamage(field.attacker, hit, false, std::nullopt));
    // Refilling below a tenth of the maximum keeps the target alive however long the run. At 500
    // HP a hit, for example, that is once in about 1.8 million hits, so its cost hardly shows in
    // the mean.
    if (field.target->CurHP < 1e8f) field.target->SetHP_NoOptions(1.0f, false);
  }
}
BENCHMARK(BM_DirectHit);

void BM_BuffApplyAndRemove(benchmark::State& state) {
  Battlefield field;
  for (auto _ : state) {
    field.target->AddBuff(11, field.attacker, 0, {});
    // Removing the buff in the same iteration means the next AddBuff again meets a target without
    // it.
    field.target->RemoveBuff(11, true, false, false);
  }
}
BENCHMARK(BM_BuffApplyAndRemove);

void BM_BuffStepOfTenBuffs(benchmark::State& state) {
  Battlefield field;
  // Ten different ids are added once, outside the timed loop, so that only UpdateBuff is measured.
  for (int32_t id = 1; id <= 10; ++id) field.target->AddBuff(id, field.attacker, 0, {});
  for (auto _ : state) field.target->UpdateBuff();
}
BENCHMARK(BM_BuffStepOfTenBuffs);

}  // namespace
