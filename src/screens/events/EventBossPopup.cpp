/*
 * Turns the event row handed to InitEventPopup into a drawn page and answers its buttons.
 * UpdatePage resolves the table rows first, since each later step reads m_eventBossData or
 * m_unitBase and copes with a null one in its own way. Tries and damage are not kept here: they
 * are read from EventManager by boss index at each redraw. Replies and the closing wipe can
 * outlive the page, so their callbacks hold a checked Ref or just the index. Register also gives
 * the lobby its boss button and red dot, which ask EventManager and need no open page.
 */
#include "screens/events/EventBossPopup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/TimeEventManager.h"
#include "battle/Utils_Skeleton.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/events/EventBossFastHuntPopup.h"
#include "screens/events/EventBossRecordPopup.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Event.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;

namespace {

EventManager& BossEvents() { return *EventManager::Instance(); }

// The registry's handle of a row the page shows; none for a row the registry does not hold.
EventManager::RowRef EventBossRowRef(const TableData::TableData_Event& row) {
  // Rows are matched by address, not by index, so a copy of a registry row finds nothing and
  // yields a null handle.
  for (const auto& held : TableManager::Event::FindAll()) {
    if (held.get() == &row) return held;
  }
  return nullptr;
}

// The rewards of a reward text; none for an empty one.
RewardList EventBossRewards(const std::string& text) {
  // A text that gives no list becomes an empty one, so callers can loop over the result without a
  // check.
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

}  // namespace

// ---- Opening and events ----

void EventBossPopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  // The base class gets the row first: the steps below read m_eventData, which this class itself
  // never sets.
  EventPopupBase::InitEventPopup(eventData);
  BindEvent();
  UpdatePage();
  EventManager& events = BossEvents();
  // This needs UpdatePage to have run, because it sets m_eventBossData. Without a boss row the
  // current boss index stays as it was and just the event row is replaced.
  events.SetCurrEventBossData(m_eventBossData ? m_eventBossData->index : events.m_nCurrentBossIndex,
                              EventBossRowRef(eventData));
  if (IsExpire()) OnExit();
}

void EventBossPopup::BindEvent() {
  // HandleDailyChange runs InitEventPopup on a page that is already bound, so the old handlers go
  // first. Otherwise one signal would redraw the page twice.
  RemoveEvent();
  if (auto* list = m_scrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, ItemTableRewardSlot* slot) {
      HandleScrollContent(index, slot);
    };
  }
  TimeEventManager::OnDailyChange.add(this, &EventBossPopup::HandleDailyChange);
  OnRefresh.add(this, &EventBossPopup::HandleRefresh);
  m_bound = true;
}

void EventBossPopup::RemoveEvent() {
  // Closing, leaving, deleting and rebinding all come through here. The flag lets the first call
  // unbind and makes the later ones do nothing.
  if (!m_bound) return;
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  TimeEventManager::OnDailyChange.remove(this, &EventBossPopup::HandleDailyChange);
  OnRefresh.remove(this, &EventBossPopup::HandleRefresh);
  m_bound = false;
}

void EventBossPopup::HandleDailyChange() {
  if (m_eventData && !IsExpire()) {
    InitEventPopup(*m_eventData);
    return;
  }
  // The event is over, so a fast hunt popup still open for its boss is closed before the page
  // itself.
  GuiManager* gui = GuiManager::Instance();
  if (gui->IsShowExistGUI<EventBossFastHuntPopup>()) {
    if (EventBossFastHuntPopup* hunt = gui->Find<EventBossFastHuntPopup>()) hunt->OnExit();
  }
  OnExit();
}

void EventBossPopup::OnExit() {
  // The callback runs from the wipe, when the page may already be gone. The Ref is therefore
  // checked before unbinding, while the event list opens either way.
  const engine::Ref<EventBossPopup> self(this);
  ExitThroughWipe([self] {
    if (EventBossPopup* page = self.get()) page->RemoveEvent();
    // An unset hook counts as the main scene. In another scene the page is still unbound, but no
    // event list is opened.
    if (InMainScene && !InMainScene()) return;
    if (auto* list = GuiManager::Instance()->Show<EventListPopup>(ELayerType::Front, true))
      list->InitEventList();
  });
}

// ---- The page ----

void EventBossPopup::UpdatePage() {
  UpdateBossData();
  UpdateButtons();
  UpdateBossName();
  UpdateBossInfo();
  UpdateRewardList();
  UpdateSkillList();
  UpdateBoss();
  UpdateTryCount();
}

void EventBossPopup::UpdateBossData() {
  m_unitLvData = TableManager::Unit::Level::Find(kSkillTierLevel);
  // The rows form a chain: the event's TypeEventID finds the boss row, whose BossID finds the unit
  // row. A missing link leaves the pointers after it null instead of keeping those of an earlier
  // event.
  m_eventBossData =
      m_eventData ? TableManager::Event::Boss::Find(m_eventData->TypeEventID) : nullptr;
  m_unitBase = m_eventBossData ? TableManager::Unit::Base::Find(m_eventBossData->BossID) : nullptr;
  // Just the first broken link is reported. A missing boss row leaves the unit row null too, and
  // the else keeps that from giving a second warning.
  if (m_eventData && !m_eventBossData)
    engine::log::warning("data fault: no event boss row of boss event " +
                         std::to_string(m_eventData->TypeEventID));
  else if (m_eventBossData && !m_unitBase)
    engine::log::warning("data fault: no unit row " + std::to_string(m_eventBossData->BossID) +
                         " of event boss " + std::to_string(m_eventBossData->index));
}

// A boss without a record (or without a row) has no tries and no damage: no fast hunt, and both
// buttons inert.
void EventBossPopup::UpdateButtons() {
  engine::ui::Button* battle = m_battleButton.get();
  engine::ui::Button* sweep = m_sweepButton.get();
  if (!battle || !sweep) return;
  const int32_t index = BossIndex();
  // Visibility and use of the sweep button are separate: past damage shows it, remaining tries
  // enable it. With a last damage of 5000 and 0 tries it is visible but cannot be pressed.
  sweep->object().set_active(BossEvents().GetEventBosLastDamage(index) > 0);
  const bool tries = m_eventBossData && BossEvents().GetEventBossTryCount(index) != 0;
  battle->interactable = tries;
  sweep->interactable = tries;
}

void EventBossPopup::UpdateBossName() {
  if (LocalizeString* label = m_bossNameText.get()) {
    if (m_unitBase) label->SetLocaleKey(m_unitBase->Name);
  }
}

void EventBossPopup::UpdateBossInfo() {
  if (LocalizeString* label = m_bossInfoText.get()) {
    if (m_unitBase) label->SetLocaleKey(m_unitBase->UnitDESC);
  }
  // The sequence is held in a slot of the page, and each redraw starts it again to bring the
  // description back to its top.
  if (m_scrollInfoText) m_scrollSequence.start(*this, CoScrollInfoToTop(), "scroll info");
}

engine::Sequence EventBossPopup::CoScrollInfoToTop() {
  // The position is set one frame after the text, so that the layout can take in the new text's
  // height first. A value of 1 is the top.
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* view = m_scrollInfoText.get())
    view->set_vertical_normalized_position(1.0f);
}

// What can be won, not how much: the first tier's basic rewards and every tier's drops, merged,
// items and currencies without amounts.
void EventBossPopup::UpdateRewardList() {
  ScrollContent_StageReward* list = m_scrollContent.get();
  if (!list) return;
  // Both the data and the list are emptied before the early return below, so a boss without reward
  // tiers shows no drops left from an earlier draw.
  m_rewardList.clear();
  list->Reset();
  const auto* tiers =
      m_eventBossData
          ? TableManager::Event::Boss::Reward::FindMany(m_eventBossData->EventBossRewardID)
          : nullptr;
  if (tiers == nullptr || tiers->empty()) return;
  // Basic rewards come from the first tier alone. The loop below starts at that same tier again,
  // this time for its drops.
  if (const auto& first = tiers->front())
    m_rewardList = EventBossRewards(first->EventBossBasicReward);
  for (const auto& tier : *tiers) {
    if (!tier) continue;
    for (Rewards& drop : EventBossRewards(tier->EventBossDropItemReward))
      m_rewardList.push_back(std::move(drop));
  }
  Helper_Reward::CombineRewardList(m_rewardList, false);
  // Amounts are cleared after the merge, on the combined entries. Rewards that are neither items
  // nor currencies keep theirs.
  for (Rewards& reward : m_rewardList) {
    if (reward.wealth == D::Wealth::ITEM) reward.Item.Amount = 0;
    if (reward.wealth == D::Wealth::CURRENCY) reward.Currency.Amount = 0;
  }
  // The count goes out last because the list asks HandleScrollContent for its slots, which reads
  // m_rewardList by index.
  list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
}

void EventBossPopup::HandleScrollContent(int32_t index, ItemTableRewardSlot* slot) {
  // With 3 rewards the valid indices are 0 to 2; a request outside them leaves the slot untouched.
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  slot->ClearButtonEvent();
  slot->InitializeBox(m_rewardList[static_cast<size_t>(index)]);
}

void EventBossPopup::UpdateSkillList() {
  // Every slot is hidden first, even without a unit row, so that no skill of the boss drawn before
  // stays visible.
  for (const auto& slot : m_bossSkills) {
    if (slot) slot->object().set_active(false);
  }
  if (!m_unitBase) return;
  // A missing level row passes tier 0 rather than stopping the skills from being drawn.
  GuildGeneralBossPopup::ShowBossSkills(m_bossSkills, *m_unitBase,
                                        m_unitLvData ? m_unitLvData->Tier : 0);
}

void EventBossPopup::UpdateBoss() {
  if (m_character && m_unitBase)
    Utils::SetSkeletonGraphics(m_character.get(), m_unitBase, nullptr, false, "idle", "", true,
                               false, true);
}

void EventBossPopup::UpdateTryCount() {
  LocalizeString* label = m_tryCountText.get();
  if (!label) return;
  // With 2 of 3 tries left the label ends in "(2/3)". Without a boss row the count is asked for
  // index -1 and the total is 0.
  label->SetCustomText(engine::format(
      "{0} ({1}/{2})", Localize::TextOrKey("ui_localize_guild_hunting_challenge_count"),
      BossEvents().GetEventBossTryCount(BossIndex()),
      m_eventBossData ? m_eventBossData->EventBossTryCount : 0));
}

void EventBossPopup::UpdateLeftTime() {
  if (LocalizeString* text = m_leftTimeText.get()) {
    text->SetCustomText(TimeManager::Instance()->GetLeftStringByNextDay(
        "ui_localize_reset_time_not_day", "ui_localize_shop_reset_time_sec", false));
  }
}

// ---- The buttons ----

void EventBossPopup::OnClickBattleStart() {
  // Expiry is tested again at the click, since the page can stay open past the event's end. The
  // button then does nothing, not even play its sound.
  if (IsExpire() || !m_eventBossData || !m_eventData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  // The event, the boss and GuildManager's SelectBoss are all set before the scene change, which
  // is the last step.
  BossEvents().SetCurrEventBossData(m_eventBossData->index, EventBossRowRef(*m_eventData));
  GuildManager::Instance()->SelectBoss = m_eventBossData->index;
  BattleStageManager::Instance()->GoToBattleSceneForEventBoss(m_eventBossData->BattleID);
}

void EventBossPopup::OnClickFastHunting() {
  if (IsExpire() || !m_eventBossData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (auto* popup = GuiManager::Instance()->Show<EventBossFastHuntPopup>(ELayerType::Front, true))
    popup->InitPopup(m_eventBossData->index);
}

void EventBossPopup::OnClickRecord() {
  if (!m_eventBossData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  const int32_t index = m_eventBossData->index;
  // The callback takes the index by value and nothing of the page, so the records can open even
  // when the page closed before the reply. There is no expiry test here, unlike the other two
  // buttons.
  BossEvents().Send_BossHistory(index, [index](SharedList<Shared<D::SGuildBossHistory>> list) {
    if (auto* popup = GuiManager::Instance()->Show<EventBossRecordPopup>(ELayerType::Front, true))
      popup->InitPopup(std::move(list), index);
  });
}

// ---- The template ----

namespace {

using PopupTemplates::ButtonWithLabel;
using PopupTemplates::Child;
using PopupTemplates::Label;

void BuildEventBossPopup(engine::SceneObject& root) {
  EventBossPopup* page = EventPageTemplates::BuildFrame<EventBossPopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  page->m_bossNameText = Label(*frame, "BossName", {0, 250}, {700, 60});
  // The description is 240 high inside a view of 90, which is why it scrolls and has to be reset
  // to its top.
  engine::ui::ScrollRect* info =
      PopupTemplates::ScrollView(*frame, "BossInfo", {0, 170}, {900, 90});
  page->m_scrollInfoText = info;
  page->m_bossInfoText = Label(info->content->object(), "Desc", {0, 0}, {880, 240});
  page->m_character = Child(*frame, "Character", {-260, -20}, {420, 280})
                          ->add_component<engine::anim::UiSkeleton>();
  page->m_tryCountText = Label(*frame, "TryCount", {260, 40}, {460, 60});
  for (size_t i = 0; i < page->m_bossSkills.size(); ++i) {
    const std::string name = "Skill" + std::to_string(i);
    // Slots are 100 wide and 120 apart: the four of them sit at x = 80, 200, 320 and 440.
    engine::SceneObject* slot =
        Child(*frame, name.c_str(), {80.0f + 120.0f * static_cast<float>(i), -80}, {100, 100});
    page->m_bossSkills[i] = GuildBossSkillSlot::Build(*slot);
  }
  // The list makes its slots from the template named kRewardSlot, so this name must match the one
  // Register adds.
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -290}, {960, 150}, EventBossPopup::kRewardSlot, 1);
  rewards->scrollType = ScrollContent<>::ScrollType::Horizontal;
  page->m_scrollContent = rewards;
  using P = EventBossPopup;
  page->m_battleButton = ButtonWithLabel(*frame, "Battle", {300, -440}, page,
                                         &P::OnClickBattleStart, "ui_localize_battle_start");
  page->m_sweepButton = ButtonWithLabel(*frame, "Sweep", {0, -440}, page, &P::OnClickFastHunting,
                                        "ui_localize_guild_boss_sweep");
  ButtonWithLabel(*frame, "Record", {-300, -440}, page, &P::OnClickRecord,
                  "ui_localize_guild_boss_record");
}

}  // namespace

void EventBossPopup::Register() {
  engine::TemplateRegistry::add(kRewardSlot, ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add("UI/Popup/EventBossPopup", BuildEventBossPopup);
  EventBossFastHuntPopup::Register();
  EventBossRecordPopup::Register();
  // The lobby's event boss button and badge read the running boss event.
  LobbySources::EventBoss = []() -> std::optional<LobbySources::EventBossButton> {
    // Both the event row and its boss row are needed for a button. The icon comes from the boss
    // row and the title from the event's preset; without a preset the title keeps its default.
    const EventManager::RowRef base = BossEvents().FindPlayingEventBossBaseTable();
    const TableData::TableData_Eventboss* boss = BossEvents().FindPlayingEventBossTable();
    if (!base || !boss) return std::nullopt;
    LobbySources::EventBossButton button;
    button.playing = BossEvents().IsPlayingEventBoss();
    button.icon = boss->ShortCutIcon;
    if (const auto* preset = TableManager::Event::EventPreset::Find(base->EventPreset))
      button.title = preset->EventBannerTitleText;
    return button;
  };
  LobbySources::EventBossExpired = [] { return BossEvents().IsExpireEventBoss(); };
  RedDotSources::EventBossReddot = [] {
    // The row is tested first because the check takes it by reference; with no running boss event
    // the dot is off.
    const EventManager::RowRef base = BossEvents().FindPlayingEventBossBaseTable();
    return base && BossEvents().CheckReddotEventBoss(*base);
  };
}
