/*
 * Checks how cut-in records are read from a shipped bundle and how a cut scene entity turns its
 * data into a pose. The loading test goes through the static loader alone. The posing test builds
 * an object with a skeleton view and an entity, sets the sprite, offsets and scales first, then
 * calls Initialize and reads the result back from the skeleton's slots and bones.
 */
#include "battle/data/CutScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "support/BundleWorld.h"
#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

using engine::anim::SkeletonData;

// A cut-in: the picture bone under the root; the "cut" skin shows two placeholders.
std::shared_ptr<const SkeletonData> CutInData() {
  auto d = std::make_shared<SkeletonData>();
  // The picture bone starts at 9, 9, far from the pose expected later, so a world position of 0.5,
  // -0.25 shows that the offset replaces these values and isn't added to them.
  d->bones = {{"root"}, {"picture", "root", 9.0f, 9.0f}};
  d->slots = {{"bg", "root", "bg"}, {"char", "picture", "char"}};
  d->skins.push_back(
      {"cut", {{"bg", "bg", "placeholder_bg", 1, 1}, {"char", "char", "placeholder", 1, 1}}});
  d->animations.push_back({"flash", 1.0f, {}});
  // A fatal ASSERT can't be used in a function that returns a value, so a bad skeleton is reported
  // here and still returned.
  EXPECT_TRUE(engine::anim::validate_skeleton(*d).ok());
  return d;
}

class CutSceneTest : public testsupport::BundleWorld {
 protected:
  CutSceneEntity* MakeEntity() {
    engine::SceneObject* o = world().create_object("cutin");
    auto* view = o->add_component<engine::anim::SkeletonView>();
    view->data = CutInData();
    // The animation must move only when the test calls advance itself.
    view->set_auto_advance(false);
    view->starting_animation = "flash";
    auto* e = o->add_component<CutSceneEntity>();
    e->m_baseSkin = "cut";
    // This name and the next match slots of CutInData, though the members say bone; only the
    // offset name is a bone there.
    e->m_backgroundBone = "bg";
    e->m_characterBone = "char";
    e->m_offsetBone = "picture";
    return e;
  }
};

TEST_F(CutSceneTest, RecordsLoadOnlyForTheirOwnIndex) {
  ShipBundle("cutscenedata.pak",
             {{"5", "text", "json",
               R"({"id": 5, "offestX": 0.5, "offestY": -1, "scaleX": 2, "scaleY": 3})"},
              {"6", "text", "json", R"({"id": 7, "offestX": 0.5})"},
              {"8", "text", "json", ""},
              {"9", "text", "json", "not a record"},
              {"10", "text", "json", R"({"id": 10, "offsetX": 3, "offestY": 0.25})"},
              {"12", "text", "json", R"({"offestX": 4})"}});
  struct Case {
    int32_t index;
    float x, y, sx, sy;
  };
  // Entry 6 holds a record with id 7, so its 0.5 is dropped and the defaults 0, 0, 1, 1 come back.
  // Entry 10 writes offsetX, which is not the key read, so its 3 is lost while offestY still gives
  // 0.25. Index 11 has no entry.
  const Case cases[] = {
      {5, 0.5f, -1, 2, 3}, {6, 0, 0, 1, 1},      {8, 0, 0, 1, 1},
      {9, 0, 0, 1, 1},     {10, 0, 0.25f, 1, 1},  // only the keys as they stand
      {11, 0, 0, 1, 1},    {12, 0, 0, 1, 1},      // no id: not the index
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const CutSceneData d = CutSceneLoader::LoadCutSceneData(c.index);
    // The id is the index asked for even when the record was refused.
    EXPECT_EQ(d.id, c.index);
    EXPECT_FLOAT_EQ(d.offestX, c.x);
    EXPECT_FLOAT_EQ(d.offestY, c.y);
    EXPECT_FLOAT_EQ(d.scaleX, c.sx);
    EXPECT_FLOAT_EQ(d.scaleY, c.sy);
  }
}

TEST_F(CutSceneTest, PosingRemapsTheAttachmentsAndMovesThePictureBone) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddRow(group->UnitGradeLVTable);
  registrytest::AddRow(group->UnitBaseTable)->ID = 15;
  // Initialize takes over an id only if the unit table has its row, so the tables must be ready
  // before the call with 15.
  ASSERT_TRUE(TableManager::Init(group).ok());

  CutSceneEntity* e = MakeEntity();
  e->SetCharacter(std::make_shared<engine::ui::Sprite>(
      engine::ui::Sprite{"hero_15", {0, 0, 300, 200}}));  // no background sprite
  e->cutData.offestX = 0.5f;
  e->cutData.offestY = -0.25f;
  e->cutData.scaleX = 2;
  e->cutData.scaleY = 1.5f;
  e->Initialize(15);
  EXPECT_EQ(e->cutData.id, 15);

  engine::anim::SkeletonView* view = e->GetSkeleton();
  engine::anim::Skeleton* s = view->skeleton();
  EXPECT_EQ(s->skin_name(), "cut");
  const auto* shown = s->attachment_of(*s->find_slot("char"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->sprite, "hero_15");
  // The 300 by 200 rect becomes 3 by 2, a hundredth of each side, in place of the placeholder's 1
  // by 1.
  EXPECT_FLOAT_EQ(shown->width, 3.0f);
  EXPECT_FLOAT_EQ(shown->height, 2.0f);
  EXPECT_EQ(s->attachment_of(*s->find_slot("bg"))->sprite, "placeholder_bg");
  const engine::anim::Bone* picture = s->find_bone("picture");
  EXPECT_FLOAT_EQ(picture->world_x(), 0.5f);
  EXPECT_FLOAT_EQ(picture->world_y(), -0.25f);
  EXPECT_FLOAT_EQ(picture->world_scale_x(), 2.0f);
  EXPECT_FLOAT_EQ(picture->world_scale_y(), 1.5f);
  ASSERT_NE(view->current(), nullptr);
  EXPECT_EQ(view->current()->name, "flash");

  // The setters move the bone at once, and the pose holds through the animation.
  e->SetCharacterOffsetY(0.5f);
  EXPECT_FLOAT_EQ(picture->world_y(), 0.5f);
  e->SetCharacterScale({1, 1});
  EXPECT_FLOAT_EQ(picture->world_scale_x(), 1.0f);
  view->advance(0.5f);
  EXPECT_FLOAT_EQ(s->find_bone("picture")->world_y(), 0.5f);
  EXPECT_FLOAT_EQ(e->cutData.offestX, 0.5f);

  // A unit without a row keeps the id; an entity without a skeleton does nothing.
  e->Initialize(99);
  EXPECT_EQ(e->cutData.id, 15);
  auto* lone = world().create_object("lone")->add_component<CutSceneEntity>();
  lone->Initialize();
  lone->SetCharacterOffsetX(1);
  EXPECT_EQ(lone->GetSkeleton(), nullptr);
}

}  // namespace
