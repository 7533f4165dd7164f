/*
 * Checks the map tool's number helpers, the grid options of a tile set, its saved tile groups, and
 * the way a tile gathers and changes its images. UpdateGridOptions copies a set's own fields into
 * static fields of TileSetBase, and the position conversions of MapToolUtils depend on what was
 * stored there last. Because those statics are shared by all sets, the fixture zeroes them before
 * each test. A tile must first be set up, by Initialize, InitializeForMaptool or GetTextures, and
 * the image list built then is what alpha, sprites and textures work on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "support/SingletonWorld.h"
#include "ui/maptool/MapToolConstants.h"
#include "ui/maptool/MapToolUtils.h"
#include "ui/maptool/TileBase.h"
#include "ui/maptool/TileSetBase.h"

namespace {

using engine::SceneObject;
using engine::ui::Image;
using engine::ui::Vec2;

// The second argument is the power of ten to keep: 1.23456 times 10000 is 12345.6, cut to 12345
// and divided back to 1.2345. The negative rows tell cutting from rounding down, which would give
// -1.2346. A divisor of 0 drops all decimals, so 2.75 becomes 2.
TEST(MapToolUtilsTest, TruncateKeepsTheDecimalsOfTheDivisorTowardZero) {
  struct Case {
    float value;
    int32_t belowMult;
    float truncated;
  };
  for (const Case& c : {Case{1.23456f, MapToolConstants::TILE_POSITION_TRUNCATE_DIVIDE, 1.2345f},
                        Case{-1.23456f, 10000, -1.2345f}, Case{2.75f, 0, 2.0f},
                        Case{-2.75f, 0, -2.0f}, Case{0.999f, 10, 0.9f}, Case{5.0f, 1, 5.0f}}) {
    EXPECT_FLOAT_EQ(MapToolUtils::Truncate(c.value, c.belowMult), c.truncated)
        << c.value << " by " << c.belowMult;
  }
  EXPECT_EQ(MapToolUtils::Truncate(Vec2{1.23456f, -0.5f}, 0), (Vec2{1, 0}));
  const engine::Vec3 v = MapToolUtils::Truncate(engine::Vec3{1.23456f, -1.23456f, 3.99f}, 100);
  EXPECT_FLOAT_EQ(v.x, 1.23f);
  EXPECT_FLOAT_EQ(v.y, -1.23f);
  EXPECT_FLOAT_EQ(v.z, 3.99f);
}

class MapToolTest : public testsupport::SingletonWorld {
 protected:
  // Static fields outlive a test. Zeroing the angle also makes the first UpdateGridOptions see a
  // new angle and compute the rise, whichever test ran before.
  void SetUp() override {
    SingletonWorld::SetUp();
    TileSetBase::GridCount = 0;
    TileSetBase::GridAngle = 0;
    TileSetBase::GridSize = 0;
    TileSetBase::GridIsometricMultY = 0;
    TileSetBase::GridOffset = {};
  }
  TileSetBase* MakeSet() { return world().create_object("Set")->add_component<TileSetBase>(); }

  // A tile with an image of its own and two images below it; a sprite on the first two.
  TileBase* MakeTile(bool ownImage = true) {
    // The second image hangs below the first and not beside it, so a listing that looks only at
    // direct children would miss it.
    SceneObject* o = world().create_object("Tile");
    if (ownImage) {
      Image* own = o->add_component<Image>();
      own->sprite =
          std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{"Floor", {10, 20, 64, 32}});
    }
    SceneObject* a = world().create_object("A", o);
    Image* first = a->add_component<Image>();
    first->sprite = std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{"Mark", {0, 0, 8, 8}});
    world().create_object("B", a)->add_component<Image>();
    return o->add_component<TileBase>();
  }
};

// An odd positive count loses one, so 101 is stored as 100 and 1 as 0, while -3 stays as it is.
// The corrected count goes back into the set's own field as well as into the shared one.
TEST_F(MapToolTest, GridOptionsEvenTheCountAndRecomputeTheRiseOnlyForANewAngle) {
  struct Case {
    int32_t count;
    int32_t stored;
  };
  for (const Case& c : {Case{101, 100}, Case{100, 100}, Case{-3, -3}, Case{1, 0}, Case{0, 0}}) {
    TileSetBase* set = MakeSet();
    set->m_GridCount = c.count;
    set->UpdateGridOptions();
    EXPECT_EQ(set->m_GridCount, c.stored) << c.count;
    EXPECT_EQ(TileSetBase::GridCount, c.stored) << c.count;
  }
  TileSetBase* set = MakeSet();
  set->UpdateGridOptions();
  EXPECT_EQ(TileSetBase::GridAngle, 55.0f);
  // This agrees with the tangent of half the angle: tan(27.5°) is about 0.5206, and the 90 degrees
  // used further down give tan(45°) = 1.
  EXPECT_NEAR(TileSetBase::GridIsometricMultY, 0.5206f, 1e-4f);
  EXPECT_EQ(TileSetBase::GridSize, 138.0f);
  EXPECT_EQ(TileSetBase::GridOffset, (Vec2{0, -48}));
  TileSetBase::GridIsometricMultY = 7;  // the same angle again: not recomputed
  set->m_GridOffset = {3, 4};
  set->UpdateGridOptions();
  EXPECT_EQ(TileSetBase::GridIsometricMultY, 7.0f);
  EXPECT_EQ(TileSetBase::GridOffset, (Vec2{3, 4}));
  set->m_GridAngle = 90;
  set->UpdateGridOptions();
  EXPECT_NEAR(TileSetBase::GridIsometricMultY, 1.0f, 1e-6f);
  // Uses the offset {3, 4} stored just above: 1 + 3 = 4 and 1 + 4 = 5, with z passed through. The
  // way back subtracts the same offset.
  EXPECT_EQ(MapToolUtils::ConvertMousePositionToTilePosition({1, 1, 9}), (engine::Vec3{4, 5, 9}));
  EXPECT_EQ(MapToolUtils::ConvertTilePositionToMousePosition({4, 5, 9}), (engine::Vec3{1, 1, 9}));
}

// Saving keeps the caller's own group objects, so later edits to them reach the set. Loading gives
// new groups each time, so edits to a loaded one must reach neither the stored group nor another
// load.
TEST_F(MapToolTest, SavedGroupsAreKeptThemselvesAndLoadedAsCopies) {
  TileSetBase* set = MakeSet();
  auto group = std::make_shared<MapToolTileGroup>();
  group->TilePositionList = std::vector<Vec2>{{1, 2}};
  group->GroupID = 4;
  auto bare = std::make_shared<MapToolTileGroup>();
  const std::vector<std::shared_ptr<MapToolTileGroup>> groups{group, bare};
  set->SaveTileGroupList(&groups);
  set->SaveTileGroupList(nullptr);  // no list: the stored groups stay
  ASSERT_EQ(set->m_lisSaveTileGroup.size(), 2u);
  EXPECT_EQ(set->m_lisSaveTileGroup[0], group);
  auto first = set->LoadTileGroupList();
  auto second = set->LoadTileGroupList();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0], group);
  first[0]->TilePositionList->push_back({5, 5});
  first[0]->GroupName = "Changed";
  EXPECT_EQ(second[0]->TilePositionList->size(), 1u);
  EXPECT_EQ(group->GroupName, "Group");
  EXPECT_EQ(second[0]->GroupID, 4);
  // A group without a position list is copied as having none, which is not the same as an empty
  // list.
  EXPECT_FALSE(second[1]->TilePositionList.has_value());
  EXPECT_EQ(second[1]->GroupColor, (engine::Color{1, 1, 1, 1}));
}

TEST_F(MapToolTest, TheCanvasIsAddedOnce) {
  TileSetBase* set = MakeSet();
  set->InitCanvas();
  engine::ui::Canvas* canvas = set->m_Canvas.get();
  ASSERT_NE(canvas, nullptr);
  set->InitCanvas();
  EXPECT_EQ(set->m_Canvas.get(), canvas);
}

// GetImage and GetSprite answer from the tile's own image, which must therefore come first in the
// list.
TEST_F(MapToolTest, InitializeListsTheOwnImageFirstThenTheChildren) {
  TileBase* tile = MakeTile();
  tile->Initialize();
  ASSERT_EQ(tile->GetImageList().size(), 3u);
  EXPECT_EQ(tile->GetImageList()[0].get(), tile->object().get_component<Image>());
  EXPECT_EQ(tile->GetImage(), tile->object().get_component<Image>());
  EXPECT_EQ(tile->GetSprite()->name, "Floor");
  EXPECT_EQ(tile->GetSpriteRect(), (engine::ui::Rect{10, 20, 64, 32}));
  EXPECT_EQ(tile->GetTransform(), &tile->transform());

  // Without an image of its own a tile lists nothing, even though two images hang below it. The
  // getters then answer null and an empty rectangle, while position and scale still work.
  TileBase* bare = MakeTile(false);
  bare->Initialize();
  EXPECT_TRUE(bare->GetImageList().empty());
  EXPECT_EQ(bare->GetImage(), nullptr);
  EXPECT_EQ(bare->GetSpriteRect(), (engine::ui::Rect{}));
  bare->object().transform().set_local_position({3, 4, 5});
  bare->object().transform().set_local_scale({2, 3, 1});
  EXPECT_EQ(bare->TransformPosition(), (Vec2{3, 4}));
  EXPECT_EQ(bare->TransformScale(), (Vec2{2, 3}));
}

// All three entry points share one flag, so whichever runs first does the set-up and the later
// ones skip it. An image added afterwards stays unlisted.
TEST_F(MapToolTest, TheOneTimeSetUpRunsOnceWhicheverFormComesFirst) {
  for (int form : {0, 1, 2}) {
    TileBase* tile = MakeTile();
    tile->IsPreviewTile = true;
    if (form == 0) tile->InitializeForMaptool();
    if (form == 1) tile->InitializeForMaptool(*MakeTile());
    if (form == 2) tile->GetTextures();
    EXPECT_TRUE(tile->InitializedForMaptool) << form;
    EXPECT_EQ(tile->GetImageList().size(), 3u) << form;
    // A second set-up would list the new image too.
    world().create_object("C", &tile->object())->add_component<Image>();
    tile->InitializeForMaptool();
    tile->GetTextures();
    EXPECT_EQ(tile->GetImageList().size(), 3u) << form;
  }
}

// TileID and Params keep their defaults because they belong to the tile's kind, which the copy
// leaves to the new tile.
TEST_F(MapToolTest, CopyingATileTakesItsPlaceAlphaAndFlagsButNotItsKind) {
  TileBase* from = MakeTile();
  from->SetSavedPosition({11, 12}, {3, 4});
  from->CurrentAlpha = 0.4f;
  from->ParamsCustom = "custom";
  from->GroupID = 6;
  from->Selected = true;
  from->IsPreviewTile = true;
  from->TileID = 17;
  from->Params = "params";
  TileBase* tile = MakeTile();
  tile->InitializeForMaptool(*from);
  EXPECT_EQ(tile->SavedMousePosition(), (Vec2{11, 12}));
  EXPECT_EQ(tile->ArrayPosition(), (Vec2{3, 4}));
  EXPECT_EQ(tile->CurrentAlpha, 0.4f);
  // Copying the number alone isn't enough: the alpha must also reach the images.
  EXPECT_EQ(tile->GetImage()->color.a, 0.4f);
  EXPECT_EQ(tile->ParamsCustom, "custom");
  EXPECT_EQ(tile->GroupID, 6);
  EXPECT_TRUE(tile->Selected);
  EXPECT_TRUE(tile->IsPreviewTile);
  EXPECT_EQ(tile->TileID, 0);
  EXPECT_EQ(tile->Params, "");
  // Native sizes: the sprite's pixels.
  const auto* rect = tile->object().get_component<engine::ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->size_delta, (Vec2{64, 32}));
}

TEST_F(MapToolTest, SetAlphaSkipsTheCurrentAlpha) {
  TileBase* tile = MakeTile();
  tile->Initialize();
  tile->SetAlpha(0.5f);
  for (const auto& image : tile->GetImageList()) EXPECT_EQ(image->color.a, 0.5f);
  // Changes one image behind the tile's back, so the next call shows whether SetAlpha compares
  // with its own stored value or looks at the images.
  Image* child = tile->GetImageList()[1].get();
  child->color = {0.2f, 0.3f, 0.4f, 0.9f};
  tile->SetAlpha(0.5f);  // the current alpha: nothing, not even the image changed elsewhere
  EXPECT_EQ(child->color.a, 0.9f);
  tile->SetAlpha(0.25f);
  // Only the alpha is replaced; the image keeps its own red, green and blue.
  EXPECT_EQ(child->color, (engine::Color{0.2f, 0.3f, 0.4f, 0.25f}));
}

TEST_F(MapToolTest, TexturesAreTheListedImagesSpritesCached) {
  TileBase* tile = MakeTile();
  // No Initialize call comes before this, since the first GetTextures does the set-up itself.
  const std::vector<engine::ui::SpritePtr>& textures = tile->GetTextures();
  ASSERT_EQ(textures.size(), 3u);
  EXPECT_EQ(textures[0]->name, "Floor");
  EXPECT_EQ(textures[1]->name, "Mark");
  // An image without a sprite still takes a null slot, so a texture's index matches that of its
  // image, and callers must allow for null.
  EXPECT_EQ(textures[2], nullptr);
  tile->GetImage()->sprite = nullptr;
  EXPECT_EQ(tile->GetTextures()[0]->name, "Floor");  // cached
  EXPECT_TRUE(MakeTile(false)->GetTextures().empty());
}

}  // namespace
