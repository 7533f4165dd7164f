/*
 * Shows the icon and amount of the last labyrinth reward for a moment and hides them again.
 * PlayItemReward starts CoPlayItemReward, which reads the reward from MazeManager, settles on one
 * kind to show, starts the upward movement, waits, and calls HideItem.
 */
#include "screens/dungeon/labyrinth/MazeItemNotify.h"

#include <string>
#include <utility>

#include "content/dungeon/labyrinth/MazeManager.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/widgets/TweenComponent.h"

void MazeItemNotify::PlayItemReward(engine::Vec3 heroLocalScale) {
  m_notice.start(*this, CoPlayItemReward(heroLocalScale), "CoPlayItemReward");
}

void MazeItemNotify::HideItem() {
  if (engine::SceneObject* items = m_itemParent.get()) items->set_active(false);
  if (engine::SceneObject* amount = m_itemAmountParent.get()) amount->set_active(false);
}

engine::Sequence MazeItemNotify::CoPlayItemReward(engine::Vec3 heroLocalScale) {
  using ZKShare::Define::Currency;
  engine::SceneObject* items = m_itemParent.get();
  engine::SceneObject* amountParent = m_itemAmountParent.get();
  if (items) items->set_active(true);
  if (amountParent) {
    amountParent->set_active(true);
    amountParent->transform().set_local_scale(heroLocalScale);
  }
  for (const auto& ref : m_itemIcons)
    if (AtlasImage* icon = ref.get()) icon->object().transform().set_local_scale(heroLocalScale);

  const Shared<ZKShare::Define::SProperty> reward =
      MazeManager::IsQuitting() ? nullptr : MazeManager::Instance()->GetReward();
  // Stays 0 when there is no reward or nothing in it can be shown, and the text then reads zero.
  int64_t amount = 0;
  if (reward && reward->items && !reward->items->empty() && reward->items->front()) {
    const ZKShare::Define::SItem& stack = *reward->items->front();
    const TableData::TableData_Item* row = TableManager::Item::Find(stack.tableid);
    for (const auto& ref : m_itemIcons)
      if (AtlasImage* icon = ref.get())
        icon->SetAtlas(AtlasType::UIICON, row ? row->UISmallIcon : "");
    amount = stack.count;
  }
  if (reward && reward->currency) {
    const ZKShare::Define::SCurrency& c = *reward->currency;
    // The order is the priority, and the first non-zero amount replaces the item's icon and count
    // set above. With 3 of an item, 500 gold and 200 hero experience, the notice shows 500 gold.
    const std::pair<int64_t, Currency> kinds[] = {{c.star, Currency::STAR},
                                                  {c.gold, Currency::GOLD},
                                                  {c.heroexp, Currency::HERO_EXP},
                                                  {c.mazecoin, Currency::MAZECOIN}};
    for (const auto& kind : kinds) {
      if (kind.first == 0) continue;
      for (const auto& ref : m_itemIcons) Utils::SetCurrencySpritem(ref.get(), kind.second, false);
      amount = kind.first;
      break;
    }
  }
  // Done after the sprite is chosen, since the native size is that of the current sprite.
  for (const auto& ref : m_itemIcons)
    if (AtlasImage* icon = ref.get()) icon->SetNativeSize();
  // Puts the amount's icon back to unit scale, so the hero's scale does not stay on it if it is
  // also in m_itemIcons.
  if (AtlasImage* icon = m_amountItemIcon.get())
    icon->object().transform().set_local_scale(engine::Vec3::one());
  if (LocalizeString* text = m_itemAmountText.get())
    text->SetCustomText(Helper_Currency::ChangeMeasureToNumber(amount));
  if (amountParent) {
    // The existing tween is reused, so repeated notices do not add a new component each time.
    TweenPosition* rise = amountParent->get_or_add_component<TweenPosition>();
    rise->Init(m_itemAmountStartVector, m_itemAmountEndVector, kRiseSeconds, false);
  }
  // The rise takes the first of these two seconds, and the notice stands still for the other.
  co_await engine::seconds(kShownSeconds);
  HideItem();
}
