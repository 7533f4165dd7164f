#pragma once
// What the event pages' reward and cost slots share: a row of reward slots filled in order, the
// grey look of claimed or sold-out rewards, the owned and needed amount of a cost and its icon,
// the atlas pictures of the page templates, and the reward previews (a milestone chest's, a
// completion step's) in pooled reward slots of the common UI pool.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/media/material.h"
#include "engine/ui/graphic.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"

namespace EventRewardSlots {

// Every slot hidden, then the first slots shown and filled with the rewards in order, as many as
// there are both rewards and slots.
void Fill(const std::vector<engine::Ref<ItemTableRewardSlot>>& slots, const RewardList& rewards);
// The rewards of a reward string; none for an empty string or one that does not read.
RewardList Parse(const std::string& text);

// The grey material of claimed and sold-out rewards (one shared material).
engine::MaterialPtr GrayMaterial();
// Every image under the object, hidden ones included, drawn with `material` (none: the default).
void SetImagesMaterial(engine::SceneObject* root, const engine::MaterialPtr& material);

// The owned and needed amount of a cost: an item's count owned and its amount, a currency's
// holding and its amount; (0, 0) for any other kind.
std::pair<int64_t, int64_t> OwnedAndNeeded(const Rewards& cost);
// A cost the exchange and the quantity count: an item or a currency.
bool IsCountedCost(const Rewards& cost);
// The icon of an item cost (its UIIcon in the UIICON atlas) or of a currency cost (its big or
// small sprite); false, the image untouched, for another kind.
bool SetCostIcon(AtlasImage* image, const Rewards& cost, bool big);

// An atlas picture `name` of `size` at `pos` under parent, on an image that takes no touches.
AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                    engine::ui::Vec2 size);

// The rewards in pooled reward slots under parent, each at 0.6 scale. Every pooled slot of that
// name goes back to the pool first, so previews never stack slots.
void Fill(engine::SceneObject& parent, const RewardList& rewards);

}  // namespace EventRewardSlots
