// Editing a furniture piece's footprint, as the developer tools do: cells added and removed by
// point, the centre kept through every removal, the free point found by stepping, the list
// rebuilt from the cells placed under the footprint, and the cells laid out again with the
// floor's or the walls' metrics.

#include "screens/housing/HousingObjectSpace.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingTileSpace.h"
#include "support/SingletonWorld.h"

namespace {

using Point = DefineHousing::Point;
using Points = std::vector<Point>;

class HousingFootprintEdit : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::SceneObject* root = world().create_object("Footprint");
    space = root->add_component<HousingObjectSpace>();
    space->m_center = Cell({0, 0});
    for (Point p : Points{{0, 0}, {1, 1}, {2, 0}}) space->AddSpace(Find(p, true));
  }

  // A cell placed under the footprint at that point (the centre is made once).
  HousingTileSpace* Cell(Point point) {
    engine::SceneObject* o = world().create_object("Space", &space->object());
    auto* cell = o->add_component<HousingTileSpace>();
    cell->m_point = point;
    return cell;
  }
  HousingTileSpace* Find(Point point, bool make) {
    for (HousingTileSpace* c : space->object().components_in_children<HousingTileSpace>(true))
      if (c->GetPoint() == point) return c;
    return make ? Cell(point) : nullptr;
  }
  Points Listed() const { return space->GetSpacePointList(false); }

  HousingObjectSpace* space = nullptr;
};

TEST_F(HousingFootprintEdit, CellsComeAndGoByPointAndTheCentreStays) {
  EXPECT_EQ(Listed(), (Points{{0, 0}, {1, 1}, {2, 0}}));
  EXPECT_FALSE(space->IsEmpty({1, 1}));
  EXPECT_TRUE(space->IsEmpty({3, 1}));
  EXPECT_EQ(space->GetLastSpace(), Find({2, 0}, false));

  // The centre's point is never removed; a point no cell has changes nothing.
  space->RemovePoint({0, 0});
  space->RemovePoint({5, 5});
  EXPECT_EQ(Listed(), (Points{{0, 0}, {1, 1}, {2, 0}}));
  space->RemovePoint({1, 1});
  world().tick();
  EXPECT_EQ(Listed(), (Points{{0, 0}, {2, 0}}));
  EXPECT_EQ(Find({1, 1}, false), nullptr) << "the removed cell is destroyed";

  space->RemoveLast();
  space->RemoveLast();  // the centre is last now: it stays
  world().tick();
  EXPECT_EQ(Listed(), (Points{{0, 0}}));
  EXPECT_EQ(space->GetLastSpace(), nullptr) << "a footprint of one cell has no last cell";

  space->AddSpace(Cell({-1, 1}));
  space->ClearSpace();
  world().tick();
  EXPECT_EQ(Listed(), Points{});
  EXPECT_NE(Find({0, 0}, false), nullptr) << "clearing destroys all but the centre";
  EXPECT_EQ(Find({-1, 1}, false), nullptr);
  space->IsEmptyAddCenter();
  space->IsEmptyAddCenter();
  EXPECT_EQ(Listed(), (Points{{0, 0}}));
}

TEST_F(HousingFootprintEdit, TheFreePointStepsPastTakenCellsAndTheListFollowsTheObject) {
  // From the centre to the right: (2, 0) is taken, (4, 0) is free.
  EXPECT_EQ(space->GetEmptySpacePoint({0, 0}, {2, 0}), (Point{4, 0}));
  EXPECT_EQ(space->GetEmptySpacePoint({0, 0}, {1, 1}), (Point{2, 2}));
  EXPECT_EQ(space->GetEmptySpacePoint({0, 0}, {-1, 1}), (Point{-1, 1}));

  // A cell placed under the footprint without being added joins the list on UpdateEdit.
  Cell({-1, -1});
  EXPECT_EQ(Listed().size(), 3u);
  space->UpdateEdit();
  EXPECT_EQ(Listed(), (Points{{0, 0}, {1, 1}, {2, 0}, {-1, -1}}));
}

TEST_F(HousingFootprintEdit, ResizingLaysTheCellsOutWithTheFloorsOrTheWallsMetrics) {
  HousingTileSpace* cell = Find({1, 1}, false);
  space->ResizeSpace(true);
  EXPECT_FALSE(cell->IsWall());
  EXPECT_EQ(engine::ui::rect_of(cell->object()).size_delta,
            (engine::ui::Vec2{DefineHousing::TILESIZE.x * 2, DefineHousing::TILESIZE.y * 2}));
  // A floor cell stands at interval / 2 per point, y downwards.
  EXPECT_FLOAT_EQ(engine::ui::rect_of(cell->object()).local_position().x,
                  DefineHousing::SPACEINTERVAL.x / 2);
  EXPECT_FLOAT_EQ(engine::ui::rect_of(cell->object()).local_position().y,
                  -DefineHousing::SPACEINTERVAL.y / 2);
  space->ResizeSpace(false);
  EXPECT_TRUE(cell->IsWall());
  EXPECT_EQ(engine::ui::rect_of(cell->object()).size_delta,
            (engine::ui::Vec2{DefineHousing::WALLSPACESIZE.x, DefineHousing::WALLSPACESIZE.y}));
  EXPECT_FLOAT_EQ(engine::ui::rect_of(cell->object()).local_position().x,
                  DefineHousing::WALLINTERVAL.x / 2);
}

TEST_F(HousingFootprintEdit, APieceShowsTheFootprintItWasGiven) {
  auto* piece = world().create_object("Piece")->add_component<HousingObjectBase>();
  space->object().set_parent(&piece->object(), false);
  piece->m_spaceParent = &space->object();
  space->object().set_active(false);
  piece->SetSpace(space);
  EXPECT_EQ(piece->Debug_GetSpace(), space);
  piece->Debug_ShowSpace();
  EXPECT_TRUE(space->object().active_self());
  for (const auto& ref : space->GetTileSpaceList())
    EXPECT_TRUE(ref->object().active_self()) << ref->GetPoint().x << "," << ref->GetPoint().y;
}

}  // namespace
