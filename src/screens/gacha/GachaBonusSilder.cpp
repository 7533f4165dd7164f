/*
 * Moves the bonus gauge between two draw totals kept in GachaManager: the old one, which the gauge
 * shows, and the current one, which it has to reach. SetCurrentReward rebuilds the display from
 * the old total in a fixed order: group rows, step indices, slider, then reward icon.
 * StartReceiveBonus starts a sequence that raises the old total one by one, and when the slider is
 * full it offers the step's reward and moves on to the next step. Since the totals live in the
 * manager, on_disable settles them there, so a count-up cut short is not replayed.
 */
#include "screens/gacha/GachaBonusSilder.h"

#include <string>
#include <string_view>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/gacha/GachaManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/templates.h"
#include "model/DefineObjectPool.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Gacha.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotVariants.h"

namespace {

// A missing row and a reward string that yields nothing both give an empty list, so callers need
// no check of their own.
RewardList BonusRewards(const TableData::TableData_Gachabonus* row) {
  if (!row) return {};
  return Helper_Reward::ReturnRewards(row->Rewards, 0, 0).value_or(RewardList{});
}

}  // namespace

int32_t GachaBonusSilder::OldBonus() { return GachaManager::Instance()->GetOldBounsCount(); }
void GachaBonusSilder::SetOldBonus(int32_t count) {
  GachaManager::Instance()->SetOldBonusCount(count);
}
int32_t GachaBonusSilder::CurBonus() { return GachaManager::Instance()->GetCurBonusCount(); }

// Out-of-range positions give null. Before is -1 on the first step, and SetSilderAmount reads that
// null as a step starting at 0.
const TableData::TableData_Gachabonus* GachaBonusSilder::Row(int32_t position) const {
  if (position < 0 || position >= static_cast<int32_t>(m_liCurBonus.size())) return nullptr;
  return m_liCurBonus[static_cast<size_t>(position)];
}

void GachaBonusSilder::SetGachaBonus() {
  int32_t group = 0;
  // The last key in table order that does not exceed the old total wins, which is the highest one
  // as long as keys come in ascending order. With keys 0, 100 and 300 and an old total of 250, the
  // group is 100.
  for (int32_t key : TableManager::Gacha::Bonus::FindAllKeys())
    if (key <= OldBonus()) group = key;
  m_liCurBonus.clear();
  m_liTotalRewards.clear();
  if (const auto* rows = TableManager::Gacha::Bonus::FindMany(group)) {
    for (const auto& row : *rows) {
      if (!row) continue;
      // The table keeps ownership; these raw pointers are good only while it keeps its rows.
      m_liCurBonus.push_back(row.get());
      for (Rewards& reward : BonusRewards(row.get())) m_liTotalRewards.push_back(std::move(reward));
    }
  }
}

// Picks the first row whose Count lies above the total within the cycle, so rows must come in
// ascending Count. With Counts 10, 30 and 100 and an old total of 115, m is 15, Current is 1,
// Before 0 and After 2. A total exactly on a Count already belongs to the next step.
void GachaBonusSilder::SetSBonusIndex() {
  const int32_t m = OldBonus() % _nMaxCount;
  // If no Count lies above m, all three indices stay 0. Before and Current then name the same row,
  // the width is 0 and the gauge stands empty.
  m_CurBonusIndex = {};
  for (size_t i = 0; i < m_liCurBonus.size(); ++i) {
    if (m_liCurBonus[i]->Count <= m) continue;
    const auto position = static_cast<int32_t>(i);
    m_CurBonusIndex.Before = position - 1;
    m_CurBonusIndex.Current = position;
    m_CurBonusIndex.After = i + 1 < m_liCurBonus.size() ? position + 1 : 0;
    return;
  }
}

std::pair<int32_t, int32_t> GachaBonusSilder::SetSilderAmount() const {
  const TableData::TableData_Gachabonus* before = Row(m_CurBonusIndex.Before);
  const TableData::TableData_Gachabonus* current = Row(m_CurBonusIndex.Current);
  if (!current) return {0, 0};
  const int32_t p = before ? before->Count : 0;
  // The modulo is taken after subtracting the start of the step, so the end of a cycle still reads
  // as full. In a step from 30 to 100, a total of 200 gives (200 - 30) % 100 = 70 of 70, where 200
  // % 100 - 30 would give -30.
  return {(OldBonus() - p) % _nMaxCount, current->Count - p};
}

void GachaBonusSilder::SetSilder() {
  const auto [amount, width] = SetSilderAmount();
  // A step of no width (or no step) stands at 0.
  if (engine::ui::Slider* slider = m_Silder.get())
    slider->set_value(width > 0 ? static_cast<float>(amount) / static_cast<float>(width) : 0.0f);
  if (LocalizeString* label = m_Amount.get())
    label->SetCustomText("<color=#73F138>" + std::to_string(width > 0 ? amount : 0) + "</color>/" +
                         std::to_string(width));
}

void GachaBonusSilder::SetCurrentReward() {
  SetGachaBonus();
  SetSBonusIndex();
  SetSilder();
  m_liRewards = BonusRewards(Row(m_CurBonusIndex.Current));
  // One hero card among the rewards is enough for the card icon; an empty list shows the general
  // one.
  bool card = false;
  for (const Rewards& reward : m_liRewards)
    card = card || (reward.wealth == ZKShare::Define::Wealth::CURRENCY &&
                    reward.Currency.CurrencyType == ZKShare::Define::Currency::HEROCARD);
  if (AtlasImage* icon = m_CardIcon.get()) icon->object().set_active(card);
  if (AtlasImage* icon = m_GeneralIcon.get()) icon->object().set_active(!card);
}

// Expects SetCurrentReward to have run before, since the sequence measures progress against the
// step indices it left.
void GachaBonusSilder::StartReceiveBonus() {
  if (OldBonus() == CurBonus()) return;
  m_IEnumarator.start(*this, CoReceiveProcess(), "GachaBonusSilder.Receive");
}

bool GachaBonusSilder::GetBonusReward() {
  std::vector<int32_t>& pending = GachaManager::Instance()->GetRewardBonusList();
  if (pending.empty()) return false;
  // The entry is used up before the popup is tried, so it is gone even when there is no UI to show
  // it. Its value is not read: the reward comes from the step at Current, which must still be the
  // filled one.
  pending.erase(pending.begin());
  if (!RewardEnvironment::Ui()) return false;
  Helper_Reward::ShowReward(BonusRewards(Row(m_CurBonusIndex.Current)),
                            [self = engine::Ref<GachaBonusSilder>(this)] {
                              // Ends the wait in CoReceiveProcess. The gauge may be gone when the
                              // popup calls back, hence the Ref and its check.
                              if (GachaBonusSilder* gauge = self.get()) gauge->m_bIsReward = true;
                            });
  return true;
}

engine::Sequence GachaBonusSilder::CoReceiveProcess() {
  if (OldBonus() < CurBonus()) PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
  while (true) {
    if (OldBonus() >= CurBonus()) {
      GachaManager::Instance()->SetReceiveBonus(false);
      co_return;
    }
    SetOldBonus(OldBonus() + 1);
    // Only the slider is redrawn here and the step indices stay put. Recomputing them on the count
    // that fills a step would go straight to the next step, and the slider would not be seen to
    // reach 1.
    SetSilder();
    const engine::ui::Slider* slider = m_Silder.get();
    if (slider && slider->value() >= 1.0f) {
      // GetBonusReward has to come before SetCurrentReward, which moves Current to the next step;
      // the other way round the popup would show that step's reward.
      const bool shown = GachaManager::Instance()->GetReceiveBonus() && GetBonusReward();
      SetCurrentReward();
      // Only a popup that opened is waited for.
      if (shown) co_await engine::until([this] { return m_bIsReward; });
      if (OldBonus() < CurBonus()) PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
      // Cleared after the wait, so the next filled step waits for its own popup.
      m_bIsReward = false;
    }
    co_await engine::seconds(kCountStep);
  }
}

void GachaBonusSilder::SetActiveReward(bool active) {
  if (engine::SceneObject* backdrop = m_FadeBackground.get()) backdrop->set_active(active);
  if (engine::SceneObject* list = m_RewardList.get()) list->set_active(active);
}

void GachaBonusSilder::ViewReward() {
  SetActiveReward(true);
  if (ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  // The former slots go back to the pool before new ones are taken, so pressing View again does
  // not pile up copies.
  for (const auto& slot : m_slots)
    if (engine::SceneObject* o = slot.get())
      pool->ReturnItem(o, DefineObjectPool::GENERIC_UI_POOL, false);
  m_slots.clear();
  engine::SceneObject* list = m_RewardList.get();
  for (size_t i = 0; i < m_liTotalRewards.size(); ++i) {
    auto* slot = pool->GetItem<ItemTableRewardSlot>(kRewardSlot, DefineObjectPool::GENERIC_UI_POOL);
    if (!slot) continue;
    engine::SceneObject& o = slot->object();
    o.set_parent(list, false);
    o.transform().set_local_position({0, 0, 0});
    o.transform().set_local_scale({0.6f, 0.6f, 0.6f});
    slot->InitializeBox(m_liTotalRewards[i]);
    // On the first step Before is -1 and nothing is ticked; with Before at 1 the first two entries
    // are.
    const bool received = static_cast<int32_t>(i) <= m_CurBonusIndex.Before;
    slot->SetCheckIcon(received);
    slot->SetActiveGlow(received);
    m_slots.emplace_back(&o);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void GachaBonusSilder::HideReward() { SetActiveReward(false); }

void GachaBonusSilder::on_disable() {
  m_bIsReward = false;
  if (GachaManager::IsQuitting()) return;
  GachaManager& gacha = *GachaManager::Instance();
  gacha.SetReceiveBonus(false);
  // Taking over the current total drops the rest of the count-up, so the next showing starts at
  // the final value.
  gacha.SetOldBonusCount(gacha.GetCurBonusCount());
  gacha.GetRewardBonusList().clear();
  SetActiveReward(false);
}

GachaBonusSilder* GachaBonusSilder::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* gauge = root.add_component<GachaBonusSilder>();
  engine::SceneObject* bar = Child(root, "Silder", {0, 0}, {600, 40});
  bar->add_component<engine::ui::Image>();
  gauge->m_Silder = bar->add_component<engine::ui::Slider>();
  gauge->m_Amount = PopupTemplates::Label(root, "Amount", {0, 0}, {300, 40});
  engine::SceneObject* icon = Child(root, "GeneralIcon", {340, 0}, {60, 60});
  // Both icons lie on the same spot as the View button, so they must not take its presses.
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  gauge->m_GeneralIcon = icon->add_component<AtlasImage>();
  icon = Child(root, "CardIcon", {340, 0}, {60, 60});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  gauge->m_CardIcon = icon->add_component<AtlasImage>();
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "View", {340, 0}, &label)
      ->on_click.add(gauge, &GachaBonusSilder::ViewReward);
  engine::SceneObject* backdrop = PopupTemplates::Stretched(root, "FadeBackground");
  backdrop->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  backdrop->add_component<engine::ui::Button>()->on_click.add(gauge, &GachaBonusSilder::HideReward);
  gauge->m_FadeBackground = backdrop;
  engine::SceneObject* list = Child(root, "RewardList", {0, 200}, {800, 200});
  gauge->m_RewardList = list;
  gauge->SetActiveReward(false);
  return gauge;
}

void GachaBonusSilder::RegisterTemplates() {
  // ViewReward asks the pool for the slot by this name; if the two constants drift apart, the
  // build stops here.
  static_assert(std::string_view(kRewardSlot) == DefineObjectPool::ITEM_TABLE_BOX);
  RewardPopup::RegisterPooledSlot();
}
