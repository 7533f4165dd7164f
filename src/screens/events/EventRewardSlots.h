#pragma once
// The reward previews of the event pages (a milestone chest's, a completion step's): the rewards
// in pooled reward slots of the common UI pool under a parent, each at 0.6 scale. Every pooled
// slot of that name goes back to the pool first, so previews never stack slots.

#include "core/ObjectPoolManager.h"
#include "core/Utils_Transform.h"
#include "engine/core/scene_object.h"
#include "model/DefineObjectPool.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"

namespace EventRewardSlots {

inline void Fill(engine::SceneObject& parent, const RewardList& rewards) {
  if (ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager& pools = *ObjectPoolManager::Instance();
  pools.ReturnPoolItemsWithSameName(DefineObjectPool::GENERIC_UI_POOL,
                                    DefineObjectPool::ITEM_TABLE_BOX);
  for (const Rewards& reward : rewards) {
    auto* slot = pools.GetItem<ItemTableRewardSlot>(DefineObjectPool::ITEM_TABLE_BOX,
                                                    DefineObjectPool::GENERIC_UI_POOL);
    if (!slot) continue;
    engine::Transform& t = slot->object().transform();
    slot->object().set_parent(&parent, false);
    Utils::ResetLocalTransform(t);
    t.set_local_scale({0.6f, 0.6f, 0.6f});
    slot->InitializeBox(reward);
  }
}

}  // namespace EventRewardSlots
