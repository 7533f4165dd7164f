/*
 * Fills reward and cost slots of two kinds: fixed slots that a page already owns, and slots
 * borrowed from the common pool. Parse turns a table string into the list that either Fill
 * accepts. The cost helpers switch on the wealth kind of one Rewards value, reading the owned
 * amount live from the item manager or the currency helper. The only state kept here is the grey
 * material, built once and shared.
 */
#include "screens/events/EventRewardSlots.h"

#include "content/items/ItemManager.h"
#include "core/ObjectPoolManager.h"
#include "core/Utils_Transform.h"
#include "model/DefineObjectPool.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"

namespace D = ZKShare::Define;

void EventRewardSlots::Fill(const std::vector<engine::Ref<ItemTableRewardSlot>>& slots,
                            const RewardList& rewards) {
  // All slots are hidden before the first is filled, so a shorter list leaves nothing behind from
  // an earlier one: five slots and three rewards end with the last two hidden.
  for (const auto& slot : slots) {
    if (ItemTableRewardSlot* s = slot.get()) s->object().set_active(false);
  }
  for (size_t i = 0; i < slots.size() && i < rewards.size(); ++i) {
    ItemTableRewardSlot* s = slots[i].get();
    // Slot and reward share the index, so an empty reference uses up its reward and the next slot
    // shows the next one.
    if (!s) continue;
    s->object().set_active(true);
    s->InitializeBox(rewards[i]);
  }
}

RewardList EventRewardSlots::Parse(const std::string& text) {
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

engine::MaterialPtr EventRewardSlots::GrayMaterial() {
  // The static is built on the first call and held from then on; a change to this material shows
  // on every image that draws with it.
  static const engine::MaterialPtr gray = [] {
    auto m = std::make_shared<engine::Material>(engine::Shader::find("UI/Grayscale"), "Grayscale");
    m->hide_and_dont_save = true;
    return m;
  }();
  return gray;
}

void EventRewardSlots::SetImagesMaterial(engine::SceneObject* root,
                                         const engine::MaterialPtr& material) {
  if (!root) return;
  for (engine::ui::Image* image : root->components_in_children<engine::ui::Image>(true))
    image->material = material;
}

bool EventRewardSlots::IsCountedCost(const Rewards& cost) {
  return cost.wealth == D::Wealth::ITEM || cost.wealth == D::Wealth::CURRENCY;
}

std::pair<int64_t, int64_t> EventRewardSlots::OwnedAndNeeded(const Rewards& cost) {
  switch (cost.wealth) {
    case D::Wealth::ITEM:
      // An item cost without a table row has no index to look up, so it counts as none owned while
      // the needed amount still stands.
      if (!cost.Item.tItem) return {0, cost.Item.Amount};
      return {ItemManager::Instance()->GetItemAmount(cost.Item.tItem->Index), cost.Item.Amount};
    case D::Wealth::CURRENCY:
      return {Helper_Currency::GetCurrency(cost.Currency.CurrencyType), cost.Currency.Amount};
    default:
      return {0, 0};
  }
}

bool EventRewardSlots::SetCostIcon(AtlasImage* image, const Rewards& cost, bool big) {
  if (!image) return false;
  switch (cost.wealth) {
    case D::Wealth::ITEM:
      // True means that the kind is an item or a currency, not that the picture changed: without a
      // table row the image keeps its old picture.
      if (cost.Item.tItem) image->SetImage(AtlasType::UIICON, cost.Item.tItem->UIIcon);
      return true;
    case D::Wealth::CURRENCY:
      Utils::SetCurrencySpritem(image, cost.Currency.CurrencyType, big);
      return true;
    default:
      return false;
  }
}

AtlasImage* EventRewardSlots::Picture(engine::SceneObject& parent, const char* name,
                                      engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

void EventRewardSlots::Fill(engine::SceneObject& parent, const RewardList& rewards) {
  if (ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager& pools = *ObjectPoolManager::Instance();
  // Slots are taken back by name, not by parent, so filling a second preview also empties the
  // first one.
  pools.ReturnPoolItemsWithSameName(DefineObjectPool::GENERIC_UI_POOL,
                                    DefineObjectPool::ITEM_TABLE_BOX);
  for (const Rewards& reward : rewards) {
    auto* slot = pools.GetItem<ItemTableRewardSlot>(DefineObjectPool::ITEM_TABLE_BOX,
                                                    DefineObjectPool::GENERIC_UI_POOL);
    if (!slot) continue;
    engine::Transform& t = slot->object().transform();
    slot->object().set_parent(&parent, false);
    // A pooled slot can carry the transform of its last use. The reset comes before the scale,
    // which it would otherwise overwrite.
    Utils::ResetLocalTransform(t);
    t.set_local_scale({0.6f, 0.6f, 0.6f});
    slot->InitializeBox(reward);
  }
}
