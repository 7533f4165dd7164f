/*
 * Fills the reward tab and the reward cells of the new-record popup. The tab shows the reward for
 * the player's top tier above a recycled list of tiers, which runs from the last tier down to the
 * first and then scrolls to the player's own. The list asks for rows by index; HandleScrollContent
 * turns the index into a tier and the row fills itself from the tier table. The stored tier count
 * ties these steps together, so it has to be set before the list is updated.
 */
#include "screens/arena/WorldArenaRewards.h"

#include "content/arena/ArenaManager.h"
#include "core/Localize.h"
#include "localization/LocalizeManager.h"
#include "tables/registry/Arena.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/helpers/Utils_Atlas.h"

namespace D = ZKShare::Define;

// ---- WorldArenaRewardSlot ---------------------------------------------------------------------

void WorldArenaRewardSlot::SetReward(const Rewards& reward) {
  if (AtlasImage* image = m_itemSlot.get()) {
    // An item without a table row, or a reward that is neither item nor currency, keeps the image
    // it had.
    if (reward.wealth == D::Wealth::ITEM && reward.Item.tItem) {
      image->SetAtlas(AtlasType::UIICON, reward.Item.tItem->UISmallIcon);
    } else if (reward.wealth == D::Wealth::CURRENCY) {
      Utils::SetCurrencySpritem(image, reward.Currency.CurrencyType, false);
    }
    // The size is taken from the sprite, so this has to follow the choice of the sprite.
    image->SetNativeSize();
  }
  if (LocalizeString* amount = m_amount.get())
    amount->SetCustomText(std::to_string(Helper_Reward::GetRewardAmount(reward).second));
}

// ---- WorldArenaRewardEntity -------------------------------------------------------------------

std::string WorldArenaRewardEntity::ConditionKey(int32_t raiseRank) {
  // A rank below 1 means the tier asks for points alone. InitEntity uses the same limit when it
  // adds the rank parameter, so the two must change together.
  return raiseRank < 1 ? "ui_localize_new_worldarena_tier_condition_point"
                       : "ui_localize_new_worldarena_tier_condition_rank";
}

void WorldArenaRewardEntity::SetRewards(const std::vector<engine::Ref<WorldArenaRewardSlot>>& slots,
                                        const std::string& rewards) {
  // Rows are reused for other tiers, so each slot is hidden before the new rewards are placed;
  // otherwise a tier with fewer rewards would keep some of the previous one's.
  for (const auto& slot : slots)
    if (WorldArenaRewardSlot* s = slot.get()) s->object().set_active(false);
  // A reward text that yields no list counts as empty, which leaves all slots hidden.
  const RewardList list = Helper_Reward::ReturnRewards(rewards, 0, 0).value_or(RewardList{});
  // Stops at the shorter of the two lists. A null slot loses its reward, as the following rewards
  // keep their own positions.
  for (size_t k = 0; k < list.size() && k < slots.size(); ++k) {
    WorldArenaRewardSlot* s = slots[k].get();
    if (!s) continue;
    s->object().set_active(true);
    s->SetReward(list[k]);
  }
}

void WorldArenaRewardEntity::InitEntity(int32_t tierStep) {
  m_tierData = TableManager::WorldArena::GetTier(tierStep);
  // For an unknown step m_tierData becomes null and the row keeps its earlier look.
  if (!m_tierData) return;
  const TableData::TableData_Worldarenatier2& tier = *m_tierData;
  if (LocalizeString* name = m_tierName.get()) name->SetLocaleKey(tier.TierName);
  if (AtlasImage* icon = Utils::SetTierIcon(m_tierIcon.get(), tier.TierStep, true))
    icon->SetNativeSize();
  if (LocalizeString* condition = m_tier.get()) {
    // The parameters follow the key's needs: RaisePoint 3000 with RaiseRank 100 gives "3000" and
    // "100", while RaiseRank 0 gives "3000" alone.
    std::vector<std::string> params{std::to_string(tier.RaisePoint)};
    if (tier.RaiseRank >= 1) params.push_back(std::to_string(tier.RaiseRank));
    condition->SetLocaleKey(ConditionKey(tier.RaiseRank), params);
  }
  // Set on every fill, both on and off, because a reused row may have marked the player's tier
  // before.
  if (engine::SceneObject* select = m_select.get())
    select->set_active(ArenaManager::Instance()->GetWorldArenaTier() == tier.TierStep);
  SetRewards(m_seasonRewards, tier.SeasonReward);
  SetRewards(m_dailyRewards, tier.DailyReward);
  SetRewards(m_tierRewards, tier.RaiseReward);
}

// ---- WorldArenaBestRewardParent ---------------------------------------------------------------

void WorldArenaBestRewardParent::Initialize() {
  const ArenaManager& arena = *ArenaManager::Instance();
  // Looked up by the top tier reached, not the current one, so falling back a tier does not change
  // this box. The tier named below comes from the lookup's result, which also says whether the
  // clear mark is shown.
  const TableManager::WorldArena::TierReward best =
      TableManager::WorldArena::GetTierReward(arena.GetWorldArenaTopTier());
  if (ItemTableRewardSlot* slot = m_tierRewardSlot.get()) slot->InitializeBox(best.reward);
  if (LocalizeString* text = m_tierRewardText.get()) {
    text->SetLocaleKey("ui_localize_new_worldarena_reward_season_tier",
                       {std::to_string(arena.GetWorldArenaSeason()),
                        LocalizeManager::Instance()->GetTierName(best.tier)});
  }
  if (engine::SceneObject* clear = m_tierRewardClearIcon.get()) clear->set_active(best.reachedTop);
}

// ---- WorldArenaRewardParent -------------------------------------------------------------------

void WorldArenaRewardParent::Initialize() {
  if (WorldArenaBestRewardParent* best = m_bestReward.get()) best->Initialize();
  auto* list = m_scrollContent.get();
  if (!list) return;
  // The handler is set before the list is updated, so rows requested during the update get filled.
  // It holds a Ref because the list keeps the handler beyond this call.
  list->eventItemUpdate = [self = engine::Ref<WorldArenaRewardParent>(this)](
                              int32_t index, WorldArenaRewardEntity* row) {
    if (WorldArenaRewardParent* p = self.get()) p->HandleScrollContent(index, row);
  };
  // HandleScrollContent checks its index against this count and derives the tier from it, so an
  // outdated value would refuse rows or shift them.
  m_tierCount = TableManager::WorldArena::TierCount();
  list->TryListUpdate(m_tierCount);
  list->SelectedItemIndex(0);
  // Opening the tab again replaces a scroll still waiting from the last time.
  m_scrollSequence.stop();
  m_scrollSequence.start(*this, CoScrollToOwnTier(), "world arena own tier");
}

engine::Sequence WorldArenaRewardParent::CoScrollToOwnTier() {
  // A list shown for the first time lays itself out from the top when it starts, in the next
  // frame: the scroll waits for the end of that frame.
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  // The tier is read at this point, after the wait, so the scroll follows the value ArenaManager
  // holds now.
  if (auto* list = m_scrollContent.get())
    list->SelectedItemIndex(OwnTierRow(m_tierCount, ArenaManager::Instance()->GetWorldArenaTier()));
}

void WorldArenaRewardParent::HandleScrollContent(int32_t index, WorldArenaRewardEntity* row) {
  if (!row || index < 0 || index >= m_tierCount) return;
  // Turns the order round: with 20 tiers, index 0 shows tier 20 and index 19 shows tier 1. The
  // range check above keeps the result between 1 and the count.
  const TableData::TableData_Worldarenatier2* tier =
      TableManager::WorldArena::GetTier(m_tierCount - index);
  if (tier) row->InitEntity(tier->TierStep);
}

// ---- WorldArenaNewRecordRewardEntity ----------------------------------------------------------

void WorldArenaNewRecordRewardEntity::Initialize(const Rewards& reward) {
  if (ItemTableRewardSlot* slot = m_rewardSlot.get()) {
    slot->InitializeBox(reward);
    slot->SetAmount(0, engine::ui::TextAnchor::LowerRight, 24);
  }
  // The amount is written to this separate text, so a reward of 3 reads "x3".
  if (LocalizeString* amount = m_rewardAmount.get())
    amount->SetCustomText("x" + std::to_string(Helper_Reward::GetRewardAmount(reward).second));
}
