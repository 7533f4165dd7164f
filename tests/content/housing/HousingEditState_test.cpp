// The housing view's shared state in the housing manager: the edit state flags and the change
// event they raise, the selection and its cancel, the shop pick, the sweep event, and the grid's
// spaces, occupied points and object centres with the layer parents.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/housing/HousingFixture.h"
#include "content/housing/HousingHooks.h"
#include "content/housing/HousingManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace {

using DH = DefineHousing;
using S = DH::HOUSING_STATE;
using Point = DH::Point;

class Piece final : public HousingSelectedPiece {
 public:
  explicit Piece(std::vector<std::string>& trace, std::string name)
      : trace_(trace), name_(std::move(name)) {}
  void Cancel() override { trace_.push_back("cancel " + name_); }
  void CancelAndRemove() override { trace_.push_back("remove " + name_); }
  Shared<ZKShare::Define::SHousingObj> Record() const override { return nullptr; }
  DH::LAYER Layer() const override { return DH::LAYER::HOUSING_OBJECT; }

 private:
  std::vector<std::string>& trace_;
  std::string name_;
};

using Space = housingtest::GridSpace;

// The tests' listeners write into these two vectors by reference. The scoped subscriptions are
// locals of the test bodies, so they end before the vectors do.
class HousingEditState : public testsupport::SingletonWorld {
 protected:
  HousingManager& housing() { return *HousingManager::Instance(); }
  std::vector<std::string> trace;
  std::vector<int32_t> events;
};

// Folds a list of states into the integer form of m_state, so that expectations can name flags
// instead of numbers.
int32_t Bits(std::initializer_list<S> states) {
  return HousingManager::ConvertStateToValue(states);
}

// An event value is one kind bit ORed with the flags of that call: 0x10000000 for a whole new
// state, 0x20000000 for an addition, 0x40000000 for a removal. The first argument decides whether
// the event is raised at all.
TEST_F(HousingEditState, StateChangesCarryTheirKindOrTheChangedFlags) {
  HousingManager& h = housing();
  auto listen = HousingManager::OnChangeState.add_scoped([&](int32_t v) { events.push_back(v); });
  h.ChangeState(true, {S::VIEW_MODE, S::SHOW_CHARACTER});
  h.AddState(true, {S::EDIT_WINDOW});
  // Passing false still sets the flag but raises nothing, which is why four calls leave only three
  // events.
  h.AddState(false, {S::HIDE_OBJECT});
  h.RemoveState(true, {S::VIEW_MODE});
  // The kind bits travel in the event only; the stored state holds plain flags.
  EXPECT_EQ(h.m_state, Bits({S::SHOW_CHARACTER, S::EDIT_WINDOW, S::HIDE_OBJECT}));
  EXPECT_EQ(events,
            (std::vector<int32_t>{0x10000000 | 256 | 512, 0x20000000 | 8, 0x40000000 | 256}));
  // The second event is 0x20000008, so one check can ask for the kind and the flag together.
  EXPECT_TRUE(HousingManager::CheckState(events[1], {S::STATE_ADD, S::EDIT_WINDOW}));
  EXPECT_FALSE(HousingManager::CheckState(events[1], {S::STATE_REMOVE}));
  struct Case {
    std::initializer_list<S> states;
    bool all;
  };
  // IsStates needs every listed flag. An empty list therefore holds, while NONE fails even next to
  // a flag that is set.
  const Case cases[] = {{{}, true},
                        {{S::EDIT_WINDOW}, true},
                        {{S::EDIT_WINDOW, S::HIDE_OBJECT}, true},
                        {{S::EDIT_WINDOW, S::VIEW_MODE}, false},
                        {{S::NONE}, false},
                        {{S::EDIT_WINDOW, S::NONE}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(h.IsStates(c.states), c.all) << h.ConvertStateToValue(c.states);
  EXPECT_TRUE(h.IsState(S::HIDE_OBJECT));
  EXPECT_FALSE(h.IsState(S::VIEW_MODE));
  // ChangeState replaces the whole state, so an empty list resets it to 0. It is silent here and
  // the event count stays at three.
  h.ChangeState(false, {});
  EXPECT_EQ(h.m_state, 0);
  EXPECT_EQ(events.size(), 3u);
  // The kind is combined with a raw value: 0x20000000 | 32 gives 0x20000020.
  HousingManager::CallChangeState(S::STATE_ADD, 32);
  EXPECT_EQ(events.back(), 0x20000020);
}

// Seven flags are set and six of them belong to editing. SHOW_CHARACTER does not, so it must
// survive the exit.
TEST_F(HousingEditState, LeavingEditingDropsTheSelectionAndItsSixFlags) {
  HousingManager& h = housing();
  Piece chair(trace, "chair");
  // State and selection are set up before the listener is added, and silently, so the trace holds
  // only what ExitEditMode causes.
  h.ChangeState(false,
                {S::EDIT_WINDOW, S::OBJECT_SELECT, S::HIDE_LAYER_FURNITURE, S::HIDE_LAYER_GROUND,
                 S::HIDE_LAYER_WALL, S::EFFECT_ICON_VIEW_MODE, S::SHOW_CHARACTER});
  h.SetEditSelectObject(&chair, DH::SELECT_TYPE::MOVE, false);
  // The listener shares the trace with the piece, which makes the order of the cancel and the
  // state event visible.
  auto listen = HousingManager::OnChangeState.add_scoped(
      [&](int32_t v) { trace.push_back("state " + std::to_string(v)); });
  h.ExitEditMode();
  // The piece is cancelled before the flags change.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "cancel chair", "state " + std::to_string(0x40000000 | 8 | 16 | 1024 | 4096 |
                                                                 2048 | 16384)}));
  EXPECT_EQ(h.m_state, Bits({S::SHOW_CHARACTER}));
  // After the exit the manager no longer points at the piece, and the select type is reset along
  // with it.
  EXPECT_EQ(h.GetEditSelectObject(), nullptr);
  EXPECT_EQ(h.GetSelectType(), DH::SELECT_TYPE::NULL_);
}

TEST_F(HousingEditState, ASelectionCancelsTheOldPieceOnlyWhenAskedAndAShopPickKeepsItsRow) {
  HousingManager& h = housing();
  Piece a(trace, "a"), b(trace, "b");
  // The cancel is asked for, but nothing is selected yet, so nothing is traced.
  h.SetEditSelectObject(&a, DH::SELECT_TYPE::COLLOCATE, true);
  // Here a is replaced without being cancelled, because the last argument is false.
  h.SetEditSelectObject(&b, DH::SELECT_TYPE::MOVE, false);
  EXPECT_TRUE(trace.empty());
  // The cancel goes to the piece being replaced, b, and not to the incoming a.
  h.SetEditSelectObject(&a, DH::SELECT_TYPE::BUY, true);
  EXPECT_EQ(trace, std::vector<std::string>{"cancel b"});
  EXPECT_EQ(h.GetEditSelectObject(), &a);
  EXPECT_EQ(h.GetSelectType(), DH::SELECT_TYPE::BUY);
  // The manager listens to the picks from its start on, once.
  EXPECT_EQ(h.GetCurrSelectItemIndex(), -1);
  // A BUY pick stores its row. The COLLOCATE pick below does not store 40 but puts the index back
  // to -1, the value for no shop row.
  HousingManager::OnClickFurniture.raise(DH::SELECT_TYPE::BUY, 12);
  EXPECT_EQ(h.GetCurrSelectItemIndex(), 12);
  HousingManager::OnClickFurniture.raise(DH::SELECT_TYPE::COLLOCATE, 40);
  EXPECT_EQ(h.GetCurrSelectItemIndex(), -1);
  EXPECT_EQ(HousingManager::OnClickFurniture.count(), 1);
  // A sweep reaches its listeners with the OR of its kinds.
  HousingManager::SweepEvent({DH::SWEEP::GROUND});  // nobody listens: nothing
  auto listen = HousingManager::OnSweepEvent.add_scoped([&](int32_t v) { events.push_back(v); });
  // The two kinds have the bits 1 and 8, giving 9. IsSweepTarget then tests a bit of that value: 9
  // contains 8 but not 4.
  HousingManager::SweepEvent({DH::SWEEP::GROUND, DH::SWEEP::WALL_TILE});
  EXPECT_EQ(events, std::vector<int32_t>{9});
  EXPECT_TRUE(HousingManager::IsSweepTarget(9, 8));
  EXPECT_FALSE(HousingManager::IsSweepTarget(9, 4));
}

TEST_F(HousingEditState, OccupancyCountsACellsHoldersCentresAsOftenAsPlacedAndSpacesAsTheGrid) {
  HousingManager& h = housing();
  // The manager keeps the pointers it is given, and FindSpace returns the very same ones, so the
  // spaces must live as long as their list is in use.
  Space s1(Point{0, 0}), s2(Point{1, 1}), s3(Point{2, 0});
  h.SetSpaceList(1, {&s1, &s2, &s3});
  EXPECT_EQ(h.GetSpaceList(1).size(), 3u);
  EXPECT_TRUE(h.GetSpaceList(4).empty());
  EXPECT_EQ(h.FindSpace(1, {1, 1}), &s2);
  EXPECT_EQ(h.FindSpace(1, {5, 5}), nullptr);
  EXPECT_EQ(h.FindSpace(2, {0, 0}), nullptr);
  // A layer without an occupied list is never "blocked or empty".
  EXPECT_FALSE(h.IsBlock_Empty(1, {0, 0}));
  // No space stands at (9, 9), yet the answer is false until the first AddBlock gives layer 1 an
  // occupied list. The same point reads true in the cases below.
  EXPECT_FALSE(h.IsBlock_Empty(1, {9, 9}));
  h.AddBlock(1, {1, 1});
  h.AddBlock(1, {1, 1});
  // The second holder raises the count of the existing entry and does not add another.
  EXPECT_EQ(h.m_blockSpaceDic[1].size(), 1u);
  struct Case {
    Point p;
    bool block, blockOrOut;
  };
  // The two queries differ only outside the grid: (9, 9) is not occupied, but it has no space
  // either, so only IsBlock_Empty reports it.
  for (const Case& c :
       {Case{{1, 1}, true, true}, Case{{0, 0}, false, false}, Case{{9, 9}, false, true}}) {
    EXPECT_EQ(h.IsBlock(1, c.p), c.block) << c.p.x << "," << c.p.y;
    EXPECT_EQ(h.IsBlock_Empty(1, c.p), c.blockOrOut) << c.p.x << "," << c.p.y;
  }
  // Footprints: every point moved by the offset needs a free space.
  using Points = std::vector<Point>;
  // An empty footprint has no point that could fail, so it fits even at an offset without a space.
  EXPECT_TRUE(h.CheckPlaceObject(1, Points{}, {7, 7}));
  EXPECT_TRUE(h.CheckPlaceObject(1, Points{{0, 0}, {2, 0}}, {0, 0}));
  EXPECT_FALSE(h.CheckPlaceObject(1, Points{{0, 0}, {1, 1}}, {0, 0}));  // occupied
  EXPECT_FALSE(h.CheckPlaceObject(1, Points{{0, 0}}, {4, 0}));          // outside
  EXPECT_FALSE(h.CheckPlaceObject(4, Points{{0, 0}}, {0, 0}));          // no grid
  // The cell was taken twice: it is free after the second removal only.
  h.RemoveBlock(1, {1, 1});
  EXPECT_TRUE(h.IsBlock(1, {1, 1}));
  h.RemoveBlock(1, {1, 1});
  EXPECT_FALSE(h.IsBlock(1, {1, 1}));
  h.RemoveBlock(1, {1, 1});  // a removal of a free cell changes nothing
  EXPECT_FALSE(h.IsBlock(1, {1, 1}));
  // This footprint was refused above and fits now that both holders of (1, 1) are gone.
  EXPECT_TRUE(h.CheckPlaceObject(1, Points{{0, 0}, {1, 1}}, {0, 0}));
  // Centres: two placements at one point, one removal leaves one.
  h.AddPlaceObject(1, {2, 4});
  h.AddPlaceObject(1, {2, 4});
  h.AddPlaceObject(4, {0, 0});
  h.RemovePlaceObject(1, {2, 4});
  EXPECT_TRUE(h.BePlaceObject(1, {2, 4}));
  h.RemovePlaceObject(1, {2, 4});
  EXPECT_FALSE(h.BePlaceObject(1, {2, 4}));
  h.RemovePlaceObject(3, {2, 4});  // no list: nothing
  // The floor's count: centres of all layers less its waste piles.
  h.AddPlaceObject(1, {6, 6});
  h.AddPlaceObject(1, {8, 8});
  // The centres left are (0, 0) on layer 4 and (6, 6) and (8, 8) on layer 1. One waste pile on the
  // current floor is taken off, so 3 - 1 = 2.
  h.m_floor = 1;
  auto waste = std::make_shared<ZKShare::Define::SHousingWaste>();
  waste->floor = 1;
  *h.m_housingWastes = {waste};
  EXPECT_EQ(h.GetFloorFurnitureCount(), 2);
  // A floor change clears the occupancy, not the grid.
  h.ChangeFloor(2);
  EXPECT_FALSE(h.BePlaceObject(1, {6, 6}));
  // Layer 1 is back to having no occupied list, so the point outside the grid reads false again.
  EXPECT_FALSE(h.IsBlock_Empty(1, {9, 9}));
  EXPECT_EQ(h.GetSpaceList(1).size(), 3u);
  h.ReleaseData();
  EXPECT_TRUE(h.GetSpaceList(1).empty());
}

// A cell at x = 0 taken on either wall layer, 2 or 3, blocks the same point on the other. Cells
// away from the corner, and those of other layers, stay separate.
TEST_F(HousingEditState, TheWallsCornerColumnIsOnePlaceForBothWalls) {
  HousingManager& h = housing();
  // Both walls have the x = 0 column; the left wall runs to x < 0, the right one to x > 0.
  Space l0(Point{0, 12}), l1(Point{-1, 13}), l2(Point{0, 14});
  Space r0(Point{0, 12}), r1(Point{1, 13}), r2(Point{0, 14});
  Space f0(Point{0, 12});
  h.SetSpaceList(2, {&l0, &l1, &l2});
  h.SetSpaceList(3, {&r0, &r1, &r2});
  h.SetSpaceList(1, {&f0});
  h.AddBlock(2, {0, 12});  // a frame on the left wall's corner spot
  h.AddBlock(1, {0, 14});  // the floor's cells are not the walls'
  using Points = std::vector<Point>;
  // The second case moves (-1, -1) by (1, 13) to (0, 12), the spot taken on the left wall, so the
  // whole footprint fails although (1, 13) itself is free.
  const struct {
    const char* name;
    int32_t layer;
    Points footprint;
    Point offset;
    bool free;
  } cases[] = {
      {"the same corner spot from the right wall", 3, {{0, 0}}, {0, 12}, false},
      {"a footprint reaching the corner spot", 3, {{-1, -1}, {0, 0}}, {1, 13}, false},
      {"the corner spot on its own wall", 2, {{0, 0}}, {0, 12}, false},
      {"another corner spot", 3, {{0, 0}}, {0, 14}, true},
      {"off the corner on the other wall", 3, {{0, 0}}, {1, 13}, true},
      {"the floor is no wall", 1, {{0, 0}}, {0, 12}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(h.CheckPlaceObject(c.layer, c.footprint, c.offset), c.free) << c.name;
  // Freeing the spot on the left wall is enough to open it for the right one.
  h.RemoveBlock(2, {0, 12});
  EXPECT_TRUE(h.CheckPlaceObject(3, Points{{0, 0}}, {0, 12}));
  h.ReleaseData();
}

TEST_F(HousingEditState, LayersKeepTheirFirstParentAndFurnitureTypesNameTheirLayer) {
  HousingManager& h = housing();
  engine::SceneObject* first = world().create_object("Walls");
  engine::SceneObject* second = world().create_object("Other");
  h.SetLayer(2, first);
  // A second parent for a layer that already has one is ignored.
  h.SetLayer(2, second);
  EXPECT_EQ(h.FindLayer(2), first);
  EXPECT_EQ(h.FindLayer(3), nullptr);
  using L = DH::LAYER;
  const std::pair<const char*, L> types[] = {
      {"CARPET", L::CARPET},   {"carpet", L::CARPET}, {"Furniture", L::HOUSING_OBJECT},
      {"wall", L::WALL_RIGHT}, {"Tile", L::ETC},      {"Deco", L::HOUSING_OBJECT},
      {"", L::HOUSING_OBJECT}};
  // Type names match regardless of case. "wall" gives the right wall, and a name without a layer
  // of its own, such as "Deco", falls back to HOUSING_OBJECT.
  for (const auto& [type, layer] : types)
    EXPECT_EQ(HousingManager::ConvertLayer(type), layer) << type;
  for (int32_t layer : {0, 1, 2, 3, 4, 5}) {
    EXPECT_EQ(HousingManager::LayerIsWall(layer), layer == 2 || layer == 3) << layer;
  }
  // BOTTOM is one step down in x and one up in y: (3, 3) becomes (2, 4).
  EXPECT_EQ(HousingManager::ConvertPoint({3, 3}, DH::ARROW::BOTTOM), (Point{2, 4}));
}

// The kinds the housing interface's pool hands out in these tests.
class Bubble final : public engine::Component {};
// A second component type, so that a test can ask for a pooled object under the wrong kind.
class RoomPiece final : public engine::Component {};

// Adds a real prefab bundle on disk to the world, its entries resolved through registered
// templates, so the manager's pool calls run their normal path.
class HousingPooledObjects : public HousingEditState {
 protected:
  void SetUp() override {
    HousingEditState::SetUp();
    temp_.emplace();
    engine::TemplateRegistry::add("HousingTest/Bubble",
                                  [](engine::SceneObject& root) { root.add_component<Bubble>(); });
    engine::TemplateRegistry::add(
        "HousingTest/Piece", [](engine::SceneObject& root) { root.add_component<RoomPiece>(); });
    const auto path =
        temp_->paths().shipped / "AssetBundle" /
        AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Housing, {"prefab"});
    // Base1x1 and Chair2x2 share one template, so only the object's name tells which entry was
    // used. The bundle is written before the pool's Init below.
    ASSERT_TRUE(
        engine::pack_bundle(path, {{"TimeNotify", "template", "prefab", "HousingTest/Bubble"},
                                   {"Base1x1", "template", "prefab", "HousingTest/Piece"},
                                   {"Chair2x2", "template", "prefab", "HousingTest/Piece"}})
            .ok());
    ObjectPoolManager::Instance()->Init();
  }
  // The base goes down first, while the templates and the temporary files still exist.
  void TearDown() override {
    HousingEditState::TearDown();
    engine::TemplateRegistry::remove("HousingTest/Bubble");
    engine::TemplateRegistry::remove("HousingTest/Piece");
    temp_.reset();
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(HousingPooledObjects, BubblesFollowTheFrontLayerAndGoBackToThePoolOneByOneOrAllAtOnce) {
  HousingManager& h = housing();
  engine::SceneObject* front = world().create_object("MostFront");
  // Bubbles are parented to the object of the ETC layer, so it has to be set before the first
  // CreateNotify.
  h.SetLayer(static_cast<int32_t>(DH::LAYER::ETC), front);
  Bubble* a = h.CreateNotify<Bubble>("TimeNotify");
  ASSERT_NE(a, nullptr);
  a->object().transform().set_local_scale({3, 3, 3});
  Bubble* b = h.CreateNotify<Bubble>("TimeNotify");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->object().parent(), front);
  EXPECT_TRUE(b->object().active_self());
  EXPECT_EQ(b->object().transform().local_scale().x, 1.0f);
  // The object is taken and listed before its component is looked up in vain, so the list grows to
  // three although the caller gets null.
  EXPECT_EQ(h.CreateNotify<RoomPiece>("TimeNotify"), nullptr);  // listed, but of another kind
  ASSERT_EQ(h.GetNotifyList().size(), 3u);
  // One removed: off the list and back in the pool, which hands it out again.
  engine::SceneObject* first = &a->object();
  h.RemoveNotify(first);
  EXPECT_EQ(h.GetNotifyList().size(), 2u);
  EXPECT_NE(first->parent(), front);
  h.RemoveNotify(first);  // no longer listed: nothing
  h.RemoveNotify(nullptr);
  EXPECT_EQ(h.GetNotifyList().size(), 2u);
  EXPECT_EQ(&h.CreateNotify<Bubble>("TimeNotify")->object(), first);
  // Releasing the view's data returns every bubble and leaves none listed.
  std::vector<engine::SceneObject*> listed;
  // Copied before the release, which empties the list. The objects live on in the pool, so their
  // parents can still be checked.
  for (const auto& ref : h.GetNotifyList()) listed.push_back(ref.get());
  h.ReleaseData();
  EXPECT_TRUE(h.GetNotifyList().empty());
  for (engine::SceneObject* o : listed) EXPECT_NE(o->parent(), front);
  EXPECT_EQ(h.FindLayer(static_cast<int32_t>(DH::LAYER::ETC)), nullptr);
}

TEST_F(HousingPooledObjects, RoomObjectsComeByTemplateNameWithTheSmallestForABlankOne) {
  HousingManager& h = housing();
  struct Case {
    const char* path;
    const char* name;
  };
  // A path of spaces only counts as blank and gets Base1x1.
  for (const Case& c : {Case{"Chair2x2", "Chair2x2"}, Case{"", "Base1x1"}, Case{"  ", "Base1x1"}}) {
    RoomPiece* piece = h.GetPoolObjectBase<RoomPiece>(c.path);
    ASSERT_NE(piece, nullptr) << c.path;
    EXPECT_EQ(piece->object().name(), c.name);
  }
  // An unknown name gets null, not the blank path's fallback.
  EXPECT_EQ(h.GetPoolObjectBase<RoomPiece>("Missing"), nullptr);
  EXPECT_TRUE(h.GetNotifyList().empty());  // room objects are no bubbles
}

TEST_F(HousingEditState, TheCameraKeepsItsRectangleUntilReleased) {
  HousingManager& h = housing();
  engine::SceneObject* camera = world().create_object("HousingCamera");
  auto* rect = camera->add_component<engine::ui::RectTransform>();
  h.SetCamera(camera);
  EXPECT_EQ(h.GetCamera(), camera);
  EXPECT_EQ(h.GetCameraRect(), rect);
  // The rectangle is looked up anew for each camera. An object without one clears it, so no
  // rectangle of the previous camera remains.
  h.SetCamera(world().create_object("Plain"));
  EXPECT_EQ(h.GetCameraRect(), nullptr);
  // Set again so that the release has both a camera and a rectangle to drop.
  h.SetCamera(camera);
  h.ReleaseData();
  EXPECT_EQ(h.GetCamera(), nullptr);
  EXPECT_EQ(h.GetCameraRect(), nullptr);
}

}  // namespace
