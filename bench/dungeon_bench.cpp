// The dungeon's hot reads on a 100 x 100 dungeon of 10,000 tiles: 100,000 tile-kind lookups, as
// the map and its fog ask while the party walks, must stay under 2 ms (the map and reward rows are
// indexed by dungeon and point); an ExploreContinue reply with 5,000 open and 5,000 used tiles,
// which rebuilds the whole exploration, must apply in under 2 ms (the used tiles have a set beside
// their ordered list). One forced party step on that map with the minimap and the full map shown,
// every frame of it with the floods and follows of the three views, must stay under 1 ms, and the
// frames of the step's motion allocate nothing; a frame of the dungeon screen with four arrows
// aiming, a bomb shaking and the minimap following must stay under 0.1 ms, and a minimap tile's
// shade change allocates nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchRosters.h"
#include "content/dungeon/DungeonManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Singleton.h"
#include "engine/assets/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "engine/tween/tween.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/DungeonNaviArrow.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
using DefineDungeon::GridPoint;
using S = DefineDungeon::SHOWTYPE;

constexpr int32_t kSide = 100;
constexpr int32_t kLookups = 100000;
constexpr int32_t kOpen = 5000;

// Dungeon 1 of kSide x kSide tiles over eight tile kinds, a reward row on every tenth tile; the
// other dungeons of a long-played table set have maps of their own.
bool BuildDungeonTables() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t id = 1; id <= 5; ++id) {
    auto row = registrytest::AddRow(group->DungeonTable);
    row->DungeonID = id;
    row->DungeonCoinLimit = 1000;
  }
  const char* kinds[] = {"Normal", "Battle", "BattleBoss", "Heal",
                         "Jail",   "Random", "CoinReward", "ConditionReward"};
  for (int32_t i = 0; i < 8; ++i) {
    auto tile = registrytest::AddRow(group->DungeonTileTable);
    tile->Index = i + 1;
    tile->TileType = kinds[i];
  }
  for (int32_t dungeon = 1; dungeon <= 5; ++dungeon) {
    for (int32_t y = 0; y < kSide; ++y) {
      for (int32_t x = 0; x < kSide; ++x) {
        auto map = registrytest::AddRow(group->DungeonMapTable);
        map->DungeonID = dungeon, map->PositionX = x, map->PositionY = y;
        map->TileID = 1 + (x * 7 + y * 3) % 8;
        if ((x + y * kSide) % 10 != 0) continue;
        auto reward = registrytest::AddRow(group->DungeonRewardTable);
        reward->DungeonID = dungeon, reward->PositionX = x, reward->PositionY = y;
        reward->Reward = "CURRENCY,GOLD,10";
      }
    }
  }
  return TableManager::Init(group).ok();
}

struct DungeonWorld {
  std::unique_ptr<engine::World> world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  bool built = false;

  DungeonWorld() {
    Singleton::AbleInstance::isAble = true;
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    DataStorage::Environment::PlayerID = [] { return int64_t{1001}; };
    built = BuildDungeonTables();
    if (built)
      HeroManager::Instance()->SetHeroList(benchroster::CyclingRoster(300, 1000, 50, false));
  }
  ~DungeonWorld() {
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
};

void BM_DungeonTileTypeLookups(benchmark::State& state) {
  DungeonWorld w;
  if (!w.built) {
    state.SkipWithError("the tables do not build");
    return;
  }
  DungeonManager& dungeon = *DungeonManager::Instance();
  // 500 random tiles drawn by the server.
  for (int32_t i = 0; i < 500; ++i)
    dungeon.m_randomTileDic[{(i * 37) % kSide, (i * 11) % kSide}] = 2;
  int64_t battles = 0;
  for (auto _ : state) {
    battles = 0;
    for (int32_t i = 0; i < kLookups; ++i) {
      const int32_t tile = (i * 7919) % (kSide * kSide);
      battles +=
          dungeon.GetTileType(1, {tile % kSide, tile / kSide}) == DefineDungeon::TILETYPE::BATTLE;
    }
    benchmark::DoNotOptimize(battles);
  }
  state.counters["battles"] = static_cast<double>(battles);
}
BENCHMARK(BM_DungeonTileTypeLookups)->Unit(benchmark::kMillisecond);

void BM_DungeonExploreContinueApply(benchmark::State& state) {
  DungeonWorld w;
  if (!w.built) {
    state.SkipWithError("the tables do not build");
    return;
  }
  DungeonManager& dungeon = *DungeonManager::Instance();
  ServerProtocol::ResDungeonExploreContinue reply;
  reply.play = std::make_shared<D::SDungeonPlay>();
  D::SDungeonPlay& play = *reply.play;
  play.dungeonid = 1;
  play.posx = 50, play.posy = 50;
  play.opentiles = MakeSharedList<std::string>();
  play.usedtiles = MakeSharedList<std::string>();
  for (int32_t i = 0; i < kOpen; ++i) {
    // The open tiles in walking order, the used ones a shuffled half of the map.
    play.opentiles->push_back(DefineDungeon::PointToText({i % kSide, i / kSide}));
    const int32_t used = (i * 7919) % (kSide * kSide);
    play.usedtiles->push_back(DefineDungeon::PointToText({used % kSide, used / kSide}));
  }
  play.conditions = MakeSharedList<Shared<D::SCondition>>();
  for (int32_t i = 0; i < 50; ++i) {
    auto c = std::make_shared<D::SCondition>();
    c->heroid = 1 + i, c->hp = 50000, c->mp = 100;
    play.conditions->push_back(c);
  }
  size_t used = 0;
  for (auto _ : state) {
    dungeon.ApplyExploreContinue(reply);
    used = dungeon.m_useTileList.size();
    benchmark::DoNotOptimize(used);
  }
  state.counters["used"] = static_cast<double>(used);
  state.counters["open"] = static_cast<double>(dungeon.m_seeTileDic.size());
}
BENCHMARK(BM_DungeonExploreContinueApply)->Unit(benchmark::kMillisecond);

// A view of the map's rows under a root: view, zoomed layer, tile layer and an inactive template.
template <class M, class Tile>
M* DungeonBenchView(engine::World& world, const char* name) {
  engine::ComponentCopiers::add<Tile>();
  engine::SceneObject* templ = world.create_object(std::string(name) + "Tile");
  templ->add_component<Tile>();
  templ->set_active(false);
  engine::SceneObject* root = world.create_object(name);
  M* view = root->add_component<M>();
  engine::SceneObject* camera = world.create_object("View", root);
  engine::SceneObject* layer = world.create_object("Layer", camera);
  view->m_camera = camera;
  view->m_layerParent = layer;
  view->m_tileLayer = world.create_object("Tiles", layer);
  view->m_interval = {2, 1, 0};
  view->m_baseTileTemplate = templ->template get_component<Tile>();
  return view;
}

// The 100 x 100 map of NORMAL tiles with its START in the middle, the minimap, the shown full
// map and the party, on frames of 0.05 s.
struct DungeonBenchScene {
  DungeonWorld w;
  DungeonMap* map = nullptr;
  DungeonMinimap* minimap = nullptr;
  DungeonFieldCharacter* party = nullptr;
  bool built = false;

  DungeonBenchScene() {
    // The tween runner stands first, as the client's start-up makes it, so a new tween finds it
    // at once.
    engine::tween::init();
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddRow(group->DungeonTable)->DungeonID = 1;
    for (const char* kind : {"Normal", "Start", "BombClear"}) {
      auto tile = registrytest::AddRow(group->DungeonTileTable);
      tile->Index = static_cast<int32_t>(group->DungeonTileTable->List.size());
      tile->TileType = kind;
    }
    for (int32_t y = 0; y < kSide; ++y) {
      for (int32_t x = 0; x < kSide; ++x) {
        auto row = registrytest::AddRow(group->DungeonMapTable);
        row->DungeonID = 1, row->PositionX = x, row->PositionY = y;
        row->TileID = x == 50 && y == 50 ? 2 : (x * 13 + y * 7) % 97 == 0 ? 3 : 1;
      }
    }
    if (!TableManager::Init(group).ok()) return;
    dynamic_cast<engine::ManualTimeSource*>(&w.world->time_source())->set_step(0.05);
    DungeonManager::Instance()->m_dungeonID = 1;
    map = DungeonBenchView<DungeonMap, DungeonTileBase>(*w.world, "Map");
    auto* setting = map->object().add_component<DungeonSetting>();
    map->m_dungeonSetting = setting;
    minimap = DungeonBenchView<DungeonMinimap, DungeonMinimapTile>(*w.world, "Mini");
    minimap->m_dungeonSetting = setting;
    map->m_dungeonMinimap = minimap;
    DungeonFullMap* full = DungeonBenchView<DungeonFullMap, DungeonFullMapTile>(*w.world, "Full");
    full->m_dungeonSetting = setting;
    full->m_characterPointer = w.world->create_object("Pointer", full->m_layerParent.get());
    auto* popup = w.world->create_object("FullMapPopup")->add_component<DungeonFullMapPopup>();
    popup->m_dungeonFullMap = full;
    party = w.world->create_object("Party", map->m_tileLayer.get())
                ->add_component<DungeonFieldCharacter>();
    map->m_dungeonFieldCharacter = party;
    map->InitMap(1);
    popup->InitPopup();
    built = true;
  }
  ~DungeonBenchScene() {
    engine::ComponentCopiers::remove(typeid(DungeonTileBase));
    engine::ComponentCopiers::remove(typeid(DungeonMinimapTile));
    engine::ComponentCopiers::remove(typeid(DungeonFullMapTile));
  }
};

void BM_DungeonPartyStep(benchmark::State& state) {
  DungeonBenchScene scene;
  if (!scene.built) {
    state.SkipWithError("the tables do not build");
    return;
  }
  engine::World& world = *scene.w.world;
  DungeonFieldCharacter* party = scene.party;
  long motionAllocations = 0;
  int32_t frames = 0;
  bool right = true;
  for (auto _ : state) {
    const GridPoint at = party->GetStandPoint();
    party->PlayForceMove({at.x + (right ? 1 : -1), at.y});
    right = !right;
    // The first frame starts the step; the next ones only move the figure and the cameras.
    world.tick();
    {
      benchalloc::CountAllocations count;
      for (int i = 0; i < 4; ++i) world.tick();
      motionAllocations = count.count();
    }
    frames = 5;
    while (party->m_isDontOtherMove && frames < 100) {
      world.tick();
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  state.counters["motion_allocs"] = static_cast<double>(motionAllocations);
}
BENCHMARK(BM_DungeonPartyStep)->Unit(benchmark::kMillisecond);

// A frame of the dungeon screen: four arrows aiming at bomb-clear tiles, a running bomb's shake
// and the minimap following the party; and a minimap tile's shade change.
void BM_DungeonScreenFrame(benchmark::State& state) {
  DungeonBenchScene scene;
  if (!scene.built) {
    state.SkipWithError("the tables do not build");
    return;
  }
  engine::World& world = *scene.w.world;
  // The arrows place themselves on the window manager's front canvas.
  GuiManager::Instance();
  auto* screen = world.create_object("DungeonMain")->add_component<DungeonMainPopup>();
  screen->m_dungeonMap = scene.map;
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* o = world.create_object("Arrow", &screen->object());
    auto* arrow = o->add_component<DungeonNaviArrow>();
    arrow->m_arrow = &engine::ui::rect_of(*world.create_object("Picture", o));
    arrow->m_limit = &engine::ui::rect_of(*world.create_object("Limit", o));
    screen->m_naviArrows.emplace_back(arrow);
  }
  auto* bomb = world.create_object("Bomb", &screen->object())->add_component<DungeonBombUI>();
  bomb->m_bg = world.create_object("Bg", &bomb->object());
  screen->m_dungeonBombUI = bomb;
  screen->InitPopup(1);
  DungeonManager::Instance()->SetBombCount(5);
  long shadeAllocations = 0;
  DungeonMinimapTile* shaded = scene.minimap->GetTile({10, 10});
  shaded->object().add_component<engine::ui::Image>();
  shaded->m_tileImage = shaded->object().add_component<AtlasImage>();
  bool lit = false;
  for (auto _ : state) {
    if (!scene.minimap->m_followCoroutine) scene.minimap->StartFollowPoint({lit ? 50 : 51, 50});
    world.tick();
    state.PauseTiming();
    {
      benchalloc::CountAllocations count;
      shaded->SetShowType(lit ? S::LIGHT : S::HIDE, false);
      shadeAllocations = count.count();
    }
    lit = !lit;
    state.ResumeTiming();
  }
  state.counters["shade_allocs"] = static_cast<double>(shadeAllocations);
  screen->RemoveEvent();
}
BENCHMARK(BM_DungeonScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
