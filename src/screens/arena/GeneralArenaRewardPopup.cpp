/*
 * Shows the player's arena rank, the daily and season rewards of one rank bracket, and a running
 * countdown to the next day. InitializePopup drives it all: both reward lists go through
 * BracketRewards, which looks up a single table row by the arena manager's reward index, and the
 * countdown runs as a sequence in ieTime until OnLeave stops it. The builder at the end creates
 * the widgets that InitializePopup fills, and Register must run before the popup can be created by
 * name. TierRewardGroup stands apart and fills a fixed set of slots from a list handed to it.
 */
#include "screens/arena/GeneralArenaRewardPopup.h"

#include "content/arena/ArenaManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "tables/registry/Arena.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

// ---- GeneralArenaRewardPopup ------------------------------------------------------------------

int32_t GeneralArenaRewardPopup::MyRank() { return ArenaManager::Instance()->GetMyRank() + 1; }

// Any column name other than "DailyReward" selects the season rewards, so a misspelt name is not
// reported.
RewardList GeneralArenaRewardPopup::BracketRewards(const std::string& column) {
  // Before an enter reply (or for an index without a row) there is no bracket: no rewards.
  const TableData::TableData_Arenarank* row =
      TableManager::ArenaRank::Find(ArenaManager::Instance()->GetRewardIndex());
  if (!row) return {};
  const std::string& text = column == "DailyReward" ? row->DailyReward : row->SeasonReward;
  // A text that yields no reward list becomes an empty one, so callers need no separate failure
  // case.
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

void GeneralArenaRewardPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GeneralArenaRewardPopup::InitializePopup() {
  SetRewards(m_DailyReward.get(), "DailyReward");
  SetRewards(m_SeasonReward.get(), "SeasonReward");
  // The manager counts ranks from 0 and MyRank adds one: a stored 0 shows as "1", and a stored -1
  // shows as "0".
  if (LocalizeString* rank = m_MyRank.get()) rank->SetCustomText(std::to_string(MyRank()));
  // Stopping first keeps a single countdown running when the popup is initialized again while
  // open.
  ieTime.stop();
  ieTime.start(*this, CoTime(), "arena daily payout");
}

void GeneralArenaRewardPopup::SetRewards(TableRewardController* controller,
                                         const std::string& column) {
  if (controller) controller->InitTableReward(BracketRewards(column), true);
}

// Never finishes by itself; it polls every frame and ends only when ieTime is stopped.
engine::Sequence GeneralArenaRewardPopup::CoTime() {
  std::string shown;
  for (;;) {
    std::string text = TimeManager::Instance()->GetLeftStringByNextDay(
        "ui_localize_desc_dailyrewardresult", "ui_localize_arena_daily_time_sec", false);
    // The label is written only when the text differs from the last one shown, so a text that
    // changes once a second costs one update, not one per frame.
    if (text != shown) {
      if (LocalizeString* label = m_SeasonTimeout.get()) label->SetCustomText(text);
      shown = std::move(text);
    }
    co_await engine::next_frame();
  }
}

void GeneralArenaRewardPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- TierRewardGroup --------------------------------------------------------------------------

void TierRewardGroup::InitializeGroup(const std::optional<RewardList>& rewards,
                                      const std::string& specChar, const std::string& title) {
  // An absent list hides the whole group, while a present but empty list leaves the titles visible
  // with no slots.
  object().set_active(rewards.has_value());
  if (!rewards) return;
  if (LocalizeString* l = m_SpecChar.get()) l->SetCustomText(specChar);
  if (LocalizeString* l = m_Title.get()) l->SetLocaleKey(title);
  liRewards = *rewards;
  SetRewards(liRewards);
}

// The slots are a fixed pool: with five slots and three rewards, slots 0 to 2 are filled and 3 and
// 4 hidden. Rewards beyond the last slot are not shown.
void TierRewardGroup::SetRewards(const RewardList& rewards) {
  for (size_t k = 0; k < m_liRewardBox.size(); ++k) {
    ItemTableRewardSlot* slot = m_liRewardBox[k].get();
    if (!slot) continue;
    const bool shown = k < rewards.size();
    slot->object().set_active(shown);
    if (shown) slot->InitializeBox(rewards[k]);
  }
}

// ---- The template -----------------------------------------------------------------------------

namespace {

constexpr const char* kGeneralArenaRewardRow = "UI/Slot/GeneralArenaRewardSlot";

// Puts the controller on the list's own object and links the two, so SetRewards can reach the list
// through the controller alone.
TableRewardController* GeneralArenaRewardColumn(engine::SceneObject& frame, const char* name,
                                                engine::ui::Vec2 pos) {
  auto* list = PopupTemplates::ScrollList<ScrollContent_StageReward>(frame, name, pos, {800, 300},
                                                                     kGeneralArenaRewardRow, 1);
  list->scrollType = ScrollContent<>::ScrollType::Horizontal;
  auto* controller = list->object().add_component<TableRewardController>();
  controller->m_ScrollContent = list;
  return controller;
}

void BuildGeneralArenaRewardPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GeneralArenaRewardPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1200});
  popup->m_MyRank = PopupTemplates::Label(*frame, "MyRank", {0, 500}, {400, 60});
  popup->m_SeasonTimeout = PopupTemplates::Label(*frame, "Timeout", {0, 420}, {800, 60});
  popup->m_DailyReward = GeneralArenaRewardColumn(*frame, "Daily", {0, 150});
  popup->m_SeasonReward = GeneralArenaRewardColumn(*frame, "Season", {0, -250});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 560}, &label)
      ->on_click.add(popup, &GeneralArenaRewardPopup::OnExit);
}

}  // namespace

void GeneralArenaRewardPopup::Register() {
  // The row template is registered under the same name the two lists were built with; the names
  // must stay equal for the lists to find their rows.
  engine::TemplateRegistry::add(kGeneralArenaRewardRow,
                                ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add("UI/Popup/GeneralArenaRewardPopup", BuildGeneralArenaRewardPopup);
  GuiManager::RegisterWindow<GeneralArenaRewardPopup>().method(
      "InitializePopup", &GeneralArenaRewardPopup::InitializePopup);
}
