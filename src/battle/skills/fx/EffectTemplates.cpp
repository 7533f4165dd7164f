/*
 * Turns the rows of kCodeEffects into object templates. Register hands the registry one builder
 * per row; when a builder runs, Build puts a ParticleBase on the root, then a child with the main
 * particle system and, for a skeletal row, a second child with a skeleton view. Skeleton data is
 * made on first need and then kept in a static map under the effect's name.
 */
#include "battle/skills/fx/EffectTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace EffectTemplates {

namespace {

// The skeleton of a skeletal effect: a root bone, "idle" (1 s, looping where it plays), "in" and,
// when the effect has one, "out".
std::shared_ptr<const engine::anim::SkeletonData> EffectSkeleton(const CodeEffect& e) {
  auto data = std::make_shared<engine::anim::SkeletonData>();
  data->name = "fx_skeleton";
  engine::anim::BoneData root;
  root.name = "root";
  data->bones.push_back(root);
  // fx_mend leaves `in` at 0, so its "in" clip takes its `seconds`, 1.0; evilpet_ult_niddle keeps
  // its own 0.5.
  const float in = e.in > 0.0f ? e.in : e.seconds;
  for (auto [clip, duration] :
       {std::pair{"idle", 1.0f}, std::pair{"in", in}, std::pair{"out", e.out}}) {
    if (duration <= 0.0f) continue;
    engine::anim::AnimationData a;
    a.name = clip;
    a.duration = duration;
    data->animations.push_back(a);
  }
  (void)engine::anim::validate_skeleton(*data);
  return data;
}

// One skeleton per effect, shared by its copies.
std::shared_ptr<const engine::anim::SkeletonData> SharedSkeleton(const CodeEffect& e) {
  static std::map<std::string, std::shared_ptr<const engine::anim::SkeletonData>, std::less<>>
      skeletons;
  auto known = skeletons.find(e.name);
  if (known == skeletons.end())
    known = skeletons.emplace(std::string(e.name), EffectSkeleton(e)).first;
  return known->second;
}

void Build(engine::SceneObject& root, const CodeEffect& e) {
  auto* particle = root.add_component<ParticleBase>();
  // 0 makes the first initialization read the length from the main system: 0.8 for fx_burst.
  particle->Duration = e.learned ? 0.0f : e.seconds;
  // The main system takes the effect's name, which the particle log shows.
  engine::SceneObject* main = engine::World::current()->create_object(std::string(e.name), &root);
  main->add_component<engine::ParticleSystem>()->duration = e.seconds;
  // Must come after the system's object: ParticleBase looks for its main system on child 0.
  if (e.skeletal) {
    particle->UseSkeleton = true;
    engine::World::current()
        ->create_object("Skeleton", &root)
        ->add_component<engine::anim::SkeletonView>()
        ->data = SharedSkeleton(e);
  }
}

}  // namespace

const CodeEffect* Find(std::string_view name) {
  for (const CodeEffect& e : kCodeEffects) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

void Register() {
  // The builder keeps a reference to the row, which stays valid because kCodeEffects has static
  // storage.
  for (const CodeEffect& e : kCodeEffects)
    engine::TemplateRegistry::add(std::string(e.name),
                                  [&e](engine::SceneObject& root) { Build(root, e); });
}

}  // namespace EffectTemplates
