/*
 * Draws quest reward boxes for callers that pass in the widgets and the box's state. Nothing is
 * kept here but the chest skeleton, which is built once and shared. SetChest picks the animation
 * and leaves playing it to PlayChest, while ShowRewards and HideRewards switch the same background
 * and holder.
 */
#include "screens/quest/QuestBoxView.h"

#include "core/ObjectPoolManager.h"
#include "core/Utils_Transform.h"
#include "model/DefineObjectPool.h"
#include "model/DefineSpriteAtlas.h"
#include "ui/widgets/ItemSlotVariants.h"

void QuestBoxView::SetBoxIcon(AtlasImage* icon, bool open) {
  if (!icon) return;
  icon->SetImage(AtlasType::UIICON, DefineSpriteAtlas::QUESTBOXICON[open ? 1 : 0]);
  icon->object().set_active(open);
}

void QuestBoxView::PlayChest(engine::anim::UiSkeleton* chest, const std::string& animation,
                             bool loop) {
  if (!chest || !chest->state()) return;
  // add_animation queues behind what the track already holds, so without clearing, "ready" would
  // wait behind the looping "idle".
  chest->state()->clear_tracks();
  chest->state()->add_animation(0, animation, loop, 0.0f);
  chest->state()->time_scale = 1.0f;
}

void QuestBoxView::SetChest(engine::anim::UiSkeleton* chest, bool opened, bool ready) {
  if (!chest) return;
  // Idle is set on each call, so a chest that is no longer ready drops its "ready" animation.
  PlayChest(chest, "idle", true);
  chest->object().set_active(!opened);
  if (!opened && ready) PlayChest(chest, "ready", true);
}

void QuestBoxView::ShowRewards(AtlasImage* background, engine::SceneObject* holder,
                               const RewardList& rewards, bool received, float scale) {
  if (background) background->object().set_active(true);
  if (holder) holder->set_active(true);
  // During shutdown the pool is left alone; the background and holder have been switched on by
  // then.
  if (ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager& pools = *ObjectPoolManager::Instance();
  // Slots are returned by name, whichever holder they sit under, and this happens even when this
  // box has no holder.
  pools.ReturnPoolItemsWithSameName(AssetBundleType::Prefab_UI_Common,
                                    DefineObjectPool::ITEM_TABLE_BOX);
  if (!holder) return;
  for (const ::Rewards& reward : rewards) {
    auto* slot = pools.GetItem<ItemTableRewardSlot>(
        DefineObjectPool::ITEM_TABLE_BOX, AssetBundleType::Prefab_UI_Common, &holder->transform());
    if (!slot) continue;
    // A pooled slot may keep the transform of its last use. The reset comes before the scale,
    // which it would otherwise undo.
    Utils::ResetLocalTransform(slot->transform());
    slot->transform().set_local_scale({scale, scale, scale});
    slot->InitializeBox(reward);
    // Both marks are set either way, since a reused slot may still carry those of a received box.
    slot->SetActiveGlow(received);
    slot->SetCheckIcon(received);
  }
}

void QuestBoxView::HideRewards(AtlasImage* background, engine::SceneObject* holder) {
  // The slots stay under the hidden holder until the next ShowRewards gives them back.
  if (background) background->object().set_active(false);
  if (holder) holder->set_active(false);
}

std::shared_ptr<const engine::anim::SkeletonData> QuestBoxView::ChestSkeleton() {
  static const std::shared_ptr<const engine::anim::SkeletonData> data = [] {
    auto d = std::make_shared<engine::anim::SkeletonData>();
    d->name = "QuestChest";
    d->bones.push_back({"root"});
    d->animations.push_back({"idle", 1.0f, {}});
    d->animations.push_back({"ready", 0.5f, {}});
    d->animations.push_back({"open", 0.5f, {}});
    (void)engine::anim::validate_skeleton(*d);
    return d;
  }();
  return data;
}
