// The house's floor field at its full size (9 x 9 tiles, two spaces a tile side: 324 ground
// spaces, 324 carpet spaces and both walls) with 300 stools on the ground grid and 10 heroes
// walking between them. One state change's highlighting (a ground piece or a wall piece selected)
// stays under 1 ms, the fit test of a 3 x 3 footprint under 5 us and a depth sort of the ground
// layer (the pieces and the walkers) under 0.3 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "core/Singleton.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingTemplates.h"
#include "screens/housing/HousingTileSpace.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
using DH = DefineHousing;
using L = DH::LAYER;
using S = DH::HOUSING_STATE;

constexpr int32_t kPieces = 300;
constexpr int32_t kWalkers = 10;
constexpr int32_t kStool = 1002;

std::string BuildTables() {
  auto group = registrytest::MakeMinimalGroup();
  auto stool = registrytest::AddRow(group->FurnitureTable);
  stool->FurnitureID = kStool;
  stool->FurniturePrefab = "Base1x1";
  stool->FurnitureLayerType = "FURNITURE";
  stool->FurnitureType = "Furniture";
  stool->Furniture_Grade = "A";
  const auto built = TableManager::Init(group);
  return built.ok() ? "" : built.error().message;
}

struct Floor {
  std::unique_ptr<engine::World> world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>(1.0 / 60.0));
  HousingField* field = nullptr;
  std::vector<HousingObjectBase*> pieces;

  // Why the floor could not be laid, empty when it was.
  std::string Lay() {
    Singleton::AbleInstance::isAble = true;
    if (std::string failed = BuildTables(); !failed.empty()) return failed;
    GuiManager::Instance();
    HousingPopup::Register();
    auto* popup = GuiManager::Instance()->Show<HousingPopup>(GuiManager::ELayerType::Front, true);
    if (!popup || !popup->m_mainField || !popup->m_editWindow) return "the house does not open";
    field = popup->m_mainField.get();
    HousingManager& housing = *HousingManager::Instance();
    housing.m_housingType = DH::HOUSING_TYPE::NORMAL;
    housing.m_floor = 1;
    field->InitField();
    popup->m_editWindow->RegisterData();
    // The stools on the first ground points in the grid's order, but the staircase's and a 3 x 3
    // square of spaces around (0, 16) in the middle of the floor.
    const engine::TemplateBuilder* builder =
        engine::TemplateRegistry::find(HousingTemplates::BuilderName("Base1x1"));
    if (!builder) return "no stool template";
    for (HousingTileSpace* space : Spaces()) {
      if (static_cast<int32_t>(pieces.size()) == kPieces) break;
      const DH::Point at = space->GetPoint();
      const int32_t i = (at.y - at.x) / 2, j = (at.y + at.x) / 2;
      if (at.y < 3 || (std::abs(i - 8) <= 1 && std::abs(j - 8) <= 1)) continue;
      engine::SceneObject* o = engine::instantiate_named(
          *builder, "Base1x1", field->m_sortLayer.get(), engine::Placement::Local);
      auto* piece = o ? o->get_component<HousingObjectBase>() : nullptr;
      if (!piece) return "the stool template has no piece";
      auto record = std::make_shared<D::SHousingObj>();
      record->housingobjid = static_cast<int32_t>(pieces.size()) + 1;
      record->tableid = kStool;
      record->loc = std::make_shared<D::SHousingObjLocation>();
      record->loc->floor = 1;
      record->loc->layer = static_cast<int32_t>(L::HOUSING_OBJECT);
      record->loc->x = at.x;
      record->loc->y = at.y;
      piece->InitObject(record);
      if (!piece->PlacePoint(at)) return "a stool does not fit";
      pieces.push_back(piece);
    }
    if (static_cast<int32_t>(pieces.size()) != kPieces) return "the grid holds too few stools";
    auto heroes = MakeSharedList<Shared<D::SHousingHero>>();
    for (int32_t id = 1; id <= kWalkers; ++id) {
      auto hero = std::make_shared<D::SHousingHero>();
      hero->floor = 1;
      hero->tableid = id;
      heroes->push_back(hero);
    }
    housing.m_housingHeroes = heroes;
    field->UpdateFloorCharacter();
    world->run_frames(3);
    return "";
  }
  std::vector<HousingTileSpace*> Spaces() const {
    std::vector<HousingTileSpace*> out;
    for (const auto& ref : field->m_spaceList) {
      if (ref) out.push_back(ref.get());
    }
    return out;
  }
  int32_t Walking() const {
    int32_t n = 0;
    for (const auto& ref : field->m_characterList) n += ref && ref->object().active_self();
    return n;
  }
  ~Floor() {
    GuiManager::ClearAll();
    testsupport::SingletonWorld::ReleaseWorld(world);
  }
};

// One state change with a piece selected: the ground grid marking its blocked spaces (a ground
// piece, argument 1) or both walls' grids drawn with theirs (a wall piece, argument 3).
void BM_HousingHighlightOneStateChange(benchmark::State& state) {
  Floor floor;
  if (const std::string failed = floor.Lay(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  HousingManager& housing = *HousingManager::Instance();
  HousingObjectBase* selected = floor.pieces[kPieces / 2];
  selected->SetLayer(static_cast<L>(state.range(0)));
  housing.SetEditSelectObject(selected, DH::SELECT_TYPE::MOVE, false);
  housing.AddState(false, {S::OBJECT_SELECT, S::EDIT_WINDOW});
  const int32_t change = static_cast<int32_t>(S::STATE_ADD) |
                         HousingManager::ConvertStateToValue({S::OBJECT_SELECT, S::EDIT_WINDOW});
  for (auto _ : state) floor.field->HandleState(change);
  int32_t marked = 0;
  for (HousingTileSpace* space : floor.Spaces())
    marked += space->m_notifyImage && space->m_notifyImage->object().active_self();
  state.counters["ground_marked"] = marked;
  state.counters["spaces"] = static_cast<double>(
      floor.field->m_spaceList.size() + floor.field->m_groundList.size() +
      floor.field->m_wallLeftSpaceList.size() + floor.field->m_wallRightSpaceList.size());
  housing.SetEditSelectObject(nullptr, DH::SELECT_TYPE::NULL_, false);
}
BENCHMARK(BM_HousingHighlightOneStateChange)
    ->Arg(static_cast<int>(L::HOUSING_OBJECT))
    ->Arg(static_cast<int>(L::WALL_RIGHT))
    ->Unit(benchmark::kMicrosecond);

// A 3 x 3 footprint (its centre and the eight points around it on the lattice) tested at the
// free centre (0, 16) and at a blocked one.
void BM_HousingFitThreeByThree(benchmark::State& state) {
  Floor floor;
  if (const std::string failed = floor.Lay(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  HousingPlacement::PlaceQuery query;
  query.layer = L::HOUSING_OBJECT;
  for (int32_t dx = -1; dx <= 1; ++dx) {
    for (int32_t dy = -1; dy <= 1; ++dy) query.footprint.push_back({dx - dy, dx + dy});
  }
  const HousingManager& housing = *HousingManager::Instance();
  const DH::Point free{0, 16}, blocked{0, 10};
  bool fits = false, blocks = true;
  for (auto _ : state) {
    fits = HousingPlacement::CheckPlace(housing, query, free);
    blocks = HousingPlacement::CheckPlace(housing, query, blocked);
    benchmark::DoNotOptimize(fits);
    benchmark::DoNotOptimize(blocks);
  }
  state.counters["tests"] = 2;
  state.counters["free_fits"] = fits;
  state.counters["blocked_fits"] = blocks;
}
BENCHMARK(BM_HousingFitThreeByThree)->Unit(benchmark::kNanosecond);

// The ground layer's depth sort: 300 pieces and the walkers between them.
void BM_HousingSortGroundLayer(benchmark::State& state) {
  Floor floor;
  if (const std::string failed = floor.Lay(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  for (auto _ : state) floor.field->SortLayer(static_cast<int32_t>(L::HOUSING_OBJECT));
  state.counters["pieces"] = kPieces;
  state.counters["walkers"] = floor.Walking();
}
BENCHMARK(BM_HousingSortGroundLayer)->Unit(benchmark::kMicrosecond);

}  // namespace
