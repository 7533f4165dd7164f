/*
 * Shows the player's ranked PvE standing with two lines of rewards. InitializeWindow first works
 * out both reward lists from the ranking manager and the clear reward table, keeps them in
 * members, and then hands everything to the widgets that Build made. BandReward and ClearProgress
 * work on plain values, which keeps the index and count rules apart from the widgets. ShowRewards
 * serves both lines and hides the slots that have no reward.
 */
#include "screens/pveranking/PveStatusWindow.h"

#include <algorithm>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "tables/registry/MiniGame.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"

namespace {

constexpr int32_t kPveStatusRewardSlots = 3;

// The first clear reward the player has not reached yet; none when every one is reached.
const TableData::TableData_Pveclearreward* PveStatusNextClearReward(int32_t clears) {
  // Takes the first match in table order, so it finds the nearest goal only if the rows ascend by
  // ClearCount. The comparison is strict: with rows at 5, 10 and 20, a player with 10 clears gets
  // the row for 20. The returned pointer belongs to the table.
  for (const auto& row : TableManager::PVE_Ranking::ClearReward::FindAll())
    if (row && row->ClearCount > clears) return row.get();
  return nullptr;
}

}  // namespace

std::optional<std::string> PveStatusWindow::BandReward(const std::vector<std::string>& rewards,
                                                       int32_t rewardIndex) {
  // The index counts from 1. Testing the lower bound first keeps a negative value from turning
  // into a huge size_t. With three entries, index 3 gives the last one, while 0 and 4 give none.
  if (rewardIndex < 1 || static_cast<size_t>(rewardIndex) > rewards.size()) return std::nullopt;
  return rewards[static_cast<size_t>(rewardIndex - 1)];
}

std::string PveStatusWindow::ClearProgress(std::optional<int32_t> lastClearCount, int32_t clears) {
  // With a last count of 30, 12 clears give "(12/30)" and 45 clears give "(30/30)". Without a last
  // count, 12 clears give "(12/99)".
  const int32_t n = lastClearCount.value_or(kNoClearRewardCount);
  return engine::format("({0}/{1})", std::min(n, clears), n);
}

void PveStatusWindow::ShowRewards(const std::vector<engine::Ref<ItemTableRewardSlot>>& slots,
                                  const RewardList* rewards) {
  for (size_t i = 0; i < slots.size(); ++i) {
    ItemTableRewardSlot* slot = slots[i].get();
    if (!slot) continue;
    // A null list hides the whole line. Rewards beyond the number of slots are not shown.
    const bool shown = rewards && i < rewards->size();
    slot->object().set_active(shown);
    if (shown) slot->InitializeBox((*rewards)[i]);
  }
}

void PveStatusWindow::InitializeWindow() {
  const PveRankingManager& pve = *PveRankingManager::Instance();
  m_rewardTableList = pve.GetRankRewardList();
  // Emptied up front, because without a valid band the assignment below is skipped and the rewards
  // of an earlier call would remain.
  m_currentRewardList.clear();
  if (const std::optional<std::string> band =
          BandReward(m_rewardTableList, pve.GetCurrentRewardIndex()))
    m_currentRewardList = Helper_Reward::ReturnRewards(*band, 0, 0).value_or(RewardList{});
  const int32_t clears = pve.GetTotalClearCount();
  // Left without a value once every clear reward is reached, which later passes null to
  // ShowRewards and hides that line.
  m_clearRewardList.reset();
  if (const TableData::TableData_Pveclearreward* next = PveStatusNextClearReward(clears))
    m_clearRewardList = Helper_Reward::ReturnRewards(next->Reward, 0, 0).value_or(RewardList{});

  if (PlayerProfileSlot* profile = m_profileSlot.get())
    profile->InitializeSlot(BattleStageManager::OwnProfile(PlayerProfileType::HIDESEX), nullptr,
                            false);
  if (PveRankEmblemSlot* emblem = m_emblemSlot.get()) emblem->InitSlot();
  if (LocalizeString* score = m_currentScore.get())
    score->SetCustomText(std::to_string(pve.GetCurrentScore()));
  if (LocalizeString* rank = m_currentRank.get()) rank->SetCustomText(pve.GetUserRankPercentText());
  ShowRewards(m_currentRewardSlots, &m_currentRewardList);

  const auto& rows = TableManager::PVE_Ranking::ClearReward::FindAll();
  std::optional<int32_t> last;
  // The last row serves as the final goal, again relying on ascending rows. An empty table or a
  // null last row leaves `last` unset, and ClearProgress then uses its fallback.
  if (!rows.empty() && rows.back()) last = rows.back()->ClearCount;
  if (LocalizeString* progress = m_clearRewardCount.get())
    progress->SetCustomText(ClearProgress(last, clears));
  ShowRewards(m_clearRewardSlots, m_clearRewardList ? &*m_clearRewardList : nullptr);
}

PveStatusWindow* PveStatusWindow::Build(engine::SceneObject& parent) {
  using PopupTemplates::Child;
  auto* window = parent.add_component<PveStatusWindow>();
  window->m_profileSlot = PlayerProfileSlot::Build(parent, "Profile", {-380, 0}, 140);
  // The emblem comes from a template that may fail to load; m_emblemSlot then stays empty and
  // InitializeWindow skips it.
  if (engine::SceneObject* emblem = engine::instantiate("UI/Slot/PveRankEmblemSlot", &parent)) {
    engine::ui::rect_of(*emblem).anchored_position = {-180, 0};
    window->m_emblemSlot = emblem->get_component<PveRankEmblemSlot>();
  }
  window->m_currentScore = PopupTemplates::Label(parent, "Score", {50, 60}, {200, 50});
  window->m_currentRank = PopupTemplates::Label(parent, "Rank", {50, 0}, {200, 50});
  window->m_clearRewardCount = PopupTemplates::Label(parent, "ClearCount", {300, 60}, {200, 50});
  // Each row name is paired with a pointer to the window's own slot list, so one loop builds both
  // lines and fills the members directly.
  const std::pair<const char*, std::vector<engine::Ref<ItemTableRewardSlot>>*> lines[] = {
      {"CurrentReward", &window->m_currentRewardSlots},
      {"ClearReward", &window->m_clearRewardSlots}};
  float y = -60;
  for (auto [name, slots] : lines) {
    engine::SceneObject* row = Child(parent, name, {200, y}, {400, 120});
    for (int32_t i = 0; i < kPveStatusRewardSlots; ++i) {
      auto* slot =
          ItemSlotTemplate::Create<ItemTableRewardSlot>(*row, ("Slot" + std::to_string(i)).c_str());
      // Three slots land at x = -130, 0 and 130 within the row.
      engine::ui::rect_of(slot->object()).anchored_position = {
          -130.0f + 130.0f * static_cast<float>(i), 0};
      slots->emplace_back(slot);
    }
    // The first row sits at y = -60 and the second at -190.
    y -= 130;
  }
  return window;
}
