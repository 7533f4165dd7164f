#pragma once
// What the reward boxes of the quest boards and of the event quest page share: the box picture,
// the chest's animation, the view of what a box gives in pooled reward slots, and the chest
// skeleton of the built-in templates.

#include <memory>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"

namespace QuestBoxView {

// The icon takes the opened or the closed chest and shows only while opened.
void SetBoxIcon(AtlasImage* icon, bool open);
// Track 0 of the chest holds only that animation, at time scale 1; nothing without a chest.
void PlayChest(engine::anim::UiSkeleton* chest, const std::string& animation, bool loop);
// The chest idles while closed, "ready" once the points are held; hidden once opened.
void SetChest(engine::anim::UiSkeleton* chest, bool opened, bool ready);
// The background and the holder shown, every pooled reward slot given back first (so that one
// box at a time shows its rewards), then one pooled slot per reward under the holder at `scale`,
// with the glow and the check mark when `received`.
void ShowRewards(AtlasImage* background, engine::SceneObject* holder, const RewardList& rewards,
                 bool received, float scale);
void HideRewards(AtlasImage* background, engine::SceneObject* holder);
// The chest of the built-in templates: "idle" and "ready" loop, "open" plays once.
std::shared_ptr<const engine::anim::SkeletonData> ChestSkeleton();

}  // namespace QuestBoxView
