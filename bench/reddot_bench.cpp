// The lobby's global red-dot refresh with a long-played account's roster (2,000 heroes): every
// kind of badge shown once, the ascension and camp badges scanning the whole roster for a
// promotion and the hero badges recomputing the equipment checks, as each return to the lobby
// does. It must stay under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "core/Singleton.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/lobby/RedDotSources.h"
#include "ui/widgets/AtlasImage.h"

namespace {

constexpr int32_t kHeroes = 2000;

SharedList<Shared<ZKShare::Define::SHero>> MakeRoster() {
  auto list = MakeSharedList<Shared<ZKShare::Define::SHero>>();
  for (int32_t i = 0; i < kHeroes; ++i) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = i + 1;
    hero->tableid = 1000 + i % 200;
    hero->grade = 1 + i % 5;  // every hero at most A+: the scan reads the whole roster
    hero->equips = MakeSharedList<Shared<ZKShare::Define::SEquip>>();
    list->push_back(std::move(hero));
  }
  return list;
}

void BM_RedDotAllRefresh(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  RedDotKinds::Register();
  HeroManager::Instance()->SetHeroList(MakeRoster());
  // Every content unlocked, no promotion possible: the scans run to the end of the roster.
  RedDotSources::IsUnlockContent = [](ContentType) { return true; };
  RedDotSources::EnablePromote = [](const HeroManager::HeroList&, const ZKShare::Define::SHero&) {
    return false;
  };
  engine::SceneObject* canvas = world.create_object("Front");
  for (const char* kind :
       {"RedDotChat",         "RedDotMail",      "RedDotInventory",   "RedDotFastIdle",
        "RedDotRankingBoard", "RedDotQuest",     "RedDotFriend",      "RedDotCashShop",
        "RedDotBookTab",      "RedDotHeroMenu",  "RedDotHeroTab",     "RedDotSkill",
        "RedDotAsend",        "RedDotCamp",      "RedDotGacha",       "RedDotChatTab",
        "RedDotNotice",       "ReddotEvent",     "RedDotResonance",   "RedDotGuild",
        "RedDotMinigame",     "RedDotBounty",    "RedDotRaceReward",  "RedDotArea",
        "RedDotRelation",     "RedDotWorldBoss", "RedDotHousingLike", "RedDotAbility",
        "RedDotEventBoss",    "RedDotRoulette",  "RedDotAds"}) {
    engine::SceneObject* dot = world.create_object(kind, canvas);
    dot->add_component<engine::ui::Image>();
    dot->add_component<AtlasImage>();
    engine::TypeRegistry::add_component_by_name(*dot, kind);
  }
  for (auto _ : state) RedDotManager::AllRefresh();
  state.SetItemsProcessed(state.iterations() * kHeroes);
  RedDotSources::IsUnlockContent = nullptr;
  RedDotSources::EnablePromote = nullptr;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_RedDotAllRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
