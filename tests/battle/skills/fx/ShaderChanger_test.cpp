// Shader changers on the headless materials: one shared copy per object, the target order, the
// copies' names, the dissolve's properties and clamp, the normal look's shader, the grey switch and
// the copy's end with its object.

#include "battle/skills/fx/ShaderChanger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/material.h"
#include "engine/media/render.h"
#include "engine/ui/graphic.h"
#include "support/SingletonWorld.h"

namespace {

using engine::Material;
using engine::MaterialPtr;
using engine::Shader;

// The helpers only build objects and attach components; no material is copied until a test calls
// Initialize, or SetEnableGray for the grey switch. That lets a test look at a changer before its
// copy exists.
class ShaderChangerTest : public testsupport::SingletonWorld {
 protected:
  // The renderer takes over the pointer passed in. A test that wants to compare the asset's
  // material with the copy later must keep a MaterialPtr of its own.
  engine::SceneObject* Unit(MaterialPtr look) {
    engine::SceneObject* o = world().create_object("unit");
    o->add_component<engine::MeshRenderer>()->material = std::move(look);
    return o;
  }
  // Each call makes a separate Material, so two looks differ as pointers although shader and name
  // are equal.
  static MaterialPtr Look() {
    return std::make_shared<Material>(Shader::find("Unit/Skeleton"), "Unit");
  }
  // Type and shader are filled in by hand here, whereas an original changer gets its m_Shader
  // through Initialize, from the look on the object.
  static ShaderChanger_Dissolve* Dissolve(engine::SceneObject& o) {
    auto* d = o.add_component<ShaderChanger_Dissolve>();
    d->ShaderType = Battle::UnitShaderType::DISSOLVE;
    d->m_Shader = Shader::find("Unit/Dissolve");
    return d;
  }
};

TEST_F(ShaderChangerTest, TheChangersOfAnObjectShareOneCopyMadeOnce) {
  const MaterialPtr look = Look();
  engine::SceneObject* o = Unit(look);
  auto* original = o->add_component<ShaderChanger_Original>();
  ShaderChanger_Dissolve* dissolve = Dissolve(*o);
  // The original changer goes first, while the renderer still shows the unit's look; its shader is
  // what the changer must remember to be able to restore it.
  original->Initialize();
  dissolve->Initialize();
  original->Initialize();  // the copy is in place: nothing new
  const MaterialPtr copy = original->CurrentMaterial();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, look);
  EXPECT_EQ(dissolve->CurrentMaterial(), copy);
  EXPECT_EQ(o->get_component<engine::MeshRenderer>()->material, copy);
  // The sharing rests on a single data component on the object; a second one would mean that a
  // changer had made its own.
  EXPECT_EQ(o->components_in_children<ShaderChanger_Data>(true).size(), 1u);
  EXPECT_EQ(copy->name, "CustomInstanceMaterial");
  // The asset's material is left as it was.
  EXPECT_EQ(look->shader, Shader::find("Unit/Skeleton"));
  EXPECT_EQ(original->m_Shader, Shader::find("Unit/Skeleton"));

  // ORIGINAL to DISSOLVE and back changes the one copy.
  dissolve->SetShader();
  EXPECT_EQ(copy->shader, Shader::find("Unit/Dissolve"));
  // A missing property reads as -1, which no expected value equals, so an unset property fails the
  // check instead of passing as 0.
  EXPECT_FLOAT_EQ(copy->get_float("_EmissionThickness").value_or(-1), 0.1f);
  // No SetColor came before, so this opaque red is the changer's default colour.
  EXPECT_EQ(copy->get_color("_EmissionColor"), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(copy->has_property("_DissolveTex"));
  dissolve->ExitShader();
  // Leaving the dissolve puts the power at its upper end, 1, and leaves the shader alone; the
  // original changer's SetShader brings that back.
  EXPECT_FLOAT_EQ(copy->get_float("_DissolvePower").value_or(-1), 1.0f);
  original->SetShader();
  EXPECT_EQ(copy->shader, Shader::find("Unit/Skeleton"));
}

TEST_F(ShaderChangerTest, TheDissolvePowerIsClampedToZeroToOne) {
  struct Case {
    float ratio;
    float power;
  };
  engine::SceneObject* o = Unit(Look());
  ShaderChanger_Dissolve* dissolve = Dissolve(*o);
  dissolve->Initialize();
  // One ratio above the range, one below and one inside: 1.7 becomes 1, -0.2 becomes 0, and 0.35
  // passes through unchanged.
  for (Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.35f, 0.35f}}) {
    dissolve->SetFloatProperty(c.ratio);
    EXPECT_FLOAT_EQ(dissolve->CurrentMaterial()->get_float("_DissolvePower").value_or(-1), c.power)
        << c.ratio;
  }
  // The colour waits for the next SetShader.
  dissolve->SetColor(0, 1, 0, 0.5f);
  // Still empty rather than red, because SetShader has not yet run on this copy and
  // SetFloatProperty writes no colour.
  EXPECT_EQ(dissolve->CurrentMaterial()->get_color("_EmissionColor"), std::nullopt);
  dissolve->SetShader();
  EXPECT_EQ(dissolve->CurrentMaterial()->get_color("_EmissionColor"),
            (engine::Color{0, 1, 0, 0.5f}));
}

TEST_F(ShaderChangerTest, AChangerWithoutACopyIgnoresEverything) {
  // No target on the object: no copy.
  engine::SceneObject* o = world().create_object("bare");
  ShaderChanger_Dissolve* dissolve = Dissolve(*o);
  dissolve->Initialize();
  dissolve->SetShader();
  dissolve->SetFloatProperty(0.5f);
  dissolve->ExitShader();
  EXPECT_EQ(dissolve->CurrentMaterial(), nullptr);
  // Before Initialize, too.
  ShaderChanger_Dissolve* early = Dissolve(*Unit(Look()));
  // This object does have a usable target; only the missing Initialize keeps the call from having
  // an effect.
  early->SetFloatProperty(0.5f);
  EXPECT_EQ(early->CurrentMaterial(), nullptr);
}

TEST_F(ShaderChangerTest, TheTargetIsTheFirstPresentOfMeshImageAndCanvasSkeleton) {
  const MaterialPtr meshLook = Look();
  const MaterialPtr imageLook = Look();
  // A mesh renderer without a material gives way to the image.
  engine::SceneObject* o = world().create_object("both");
  o->add_component<engine::MeshRenderer>();
  o->add_component<engine::ui::Image>()->material = imageLook;
  auto* changer = o->add_component<ShaderChanger_Original>();
  changer->Initialize();
  EXPECT_EQ(o->get_component<engine::ui::Image>()->material, changer->CurrentMaterial());
  // The empty slot must stay empty: the copy goes only to the target that was chosen.
  EXPECT_EQ(o->get_component<engine::MeshRenderer>()->material, nullptr);
  // A canvas skeleton without a material of its own gets a fresh copy.
  engine::SceneObject* s = world().create_object("skeleton");
  auto* graphic = s->add_component<engine::anim::UiSkeleton>();
  auto* onSkeleton = s->add_component<ShaderChanger_Original>();
  onSkeleton->Initialize();
  ASSERT_NE(graphic->material, nullptr);
  EXPECT_EQ(graphic->material, onSkeleton->CurrentMaterial());
}

TEST_F(ShaderChangerTest, AWorldSkeletonNamesTheCopyAfterItsAssetAndDrawsItForItsAtlas) {
  auto data = std::make_shared<engine::anim::SkeletonData>();
  engine::anim::SkeletonDataAsset asset("slime_01", data);
  const MaterialPtr atlas = Look();
  // The same pointer serves as atlas material and as the renderer's material, since the override
  // pairs the atlas material with its copy.
  asset.atlas_materials.push_back(atlas);
  engine::SceneObject* o = Unit(atlas);
  auto* view = o->add_component<engine::anim::SkeletonView>();
  view->set_data_asset(&asset);
  auto* changer = o->add_component<ShaderChanger_Original>();
  // The counter is static and shared by all changers, so it is set to a known value: the next copy
  // takes 41 + 1, giving "slime_01_42".
  ShaderChanger::count = 41;
  changer->Initialize();
  const MaterialPtr copy = changer->CurrentMaterial();
  EXPECT_EQ(copy->name, "slime_01_42");
  ASSERT_EQ(view->custom_material_overrides.size(), 1u);
  EXPECT_EQ(view->custom_material_overrides[0].first, atlas);
  EXPECT_EQ(view->custom_material_overrides[0].second, copy);
  // The same skeleton again: the copy stays, no new name.
  o->get_component<engine::MeshRenderer>()->material = atlas;
  // With the renderer back on the atlas material, Initialize must still find the existing copy. A
  // new one would raise the counter to 43.
  changer->Initialize();
  EXPECT_EQ(changer->CurrentMaterial(), copy);
  EXPECT_EQ(ShaderChanger::count, 42u);
}

TEST_F(ShaderChangerTest, DestroyingTheObjectDropsItsCopy) {
  engine::SceneObject* o = Unit(Look());
  ShaderChanger_Dissolve* dissolve = Dissolve(*o);
  dissolve->Initialize();
  // A weak pointer watches the copy without owning it; a MaterialPtr held here would keep it alive
  // and the last check could not pass.
  std::weak_ptr<Material> copy = dissolve->CurrentMaterial();
  ASSERT_FALSE(copy.expired());
  engine::destroy(o);
  // The expiry is checked after a tick of the world, not straight after destroy.
  world().tick();
  EXPECT_TRUE(copy.expired());
}

TEST_F(ShaderChangerTest, GreySetsItsPhaseOnACopyMadeAtFirstUse) {
  engine::SceneObject* s = world().create_object("portrait");
  auto* graphic = s->add_component<engine::anim::UiSkeleton>();
  const MaterialPtr look = Look();
  graphic->material = look;
  auto* gray = s->add_component<ShaderChanger_Gray>();
  // No Initialize is needed here: the first switch makes the copy, and the later one reuses it.
  gray->SetEnableGray(true);
  const MaterialPtr copy = gray->Material();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, look);
  EXPECT_EQ(graphic->material, copy);
  EXPECT_FLOAT_EQ(copy->get_float("_GrayPhase").value_or(-1), 1.0f);
  gray->SetEnableGray(false);
  EXPECT_EQ(gray->Material(), copy);
  EXPECT_FLOAT_EQ(copy->get_float("_GrayPhase").value_or(-1), 0.0f);
  EXPECT_FALSE(gray->m_IsEnableGray);
  // The phase was written to the copy alone, so other users of the look don't turn grey.
  EXPECT_FALSE(look->has_property("_GrayPhase"));
  // Without a canvas skeleton nothing happens.
  auto* alone = world().create_object("plain")->add_component<ShaderChanger_Gray>();
  alone->SetEnableGray(false);
  EXPECT_EQ(alone->Material(), nullptr);
  // The flag keeps its starting value, true, although false was asked for: without a graphic the
  // call stores nothing.
  EXPECT_TRUE(alone->m_IsEnableGray);
}

}  // namespace
