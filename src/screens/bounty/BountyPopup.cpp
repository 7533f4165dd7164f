/*
 * Builds and drives the bounty board: a solo and a team tab over a scroll list of quests, with a
 * menu for the level, the cycle countdown and the reset. UpdateBountyPopup is the centre: it
 * stores the tab, points at the manager's quest list and then redraws list, buttons and menu from
 * it. The list calls back into HandleScrollContent, which hands a quest to a row's InitEntity.
 * OnRefreshBounty leads the board and its visible rows through the same paths again, and the
 * menu's timer raises it after fetching the board at a cycle's end.
 */
#include "screens/bounty/BountyPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/shop/ShowVip.h"
#include "content/vip/VIPManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "screens/bounty/BountyAutoDispatchPopup.h"
#include "screens/bounty/BountyDispatchPopup.h"
#include "screens/bounty/BountyLevelInfoPopup.h"
#include "screens/bounty/BountyScreenAccess.h"
#include "screens/bounty/BountySupportPopups.h"
#include "screens/lobby/LobbySources.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using BountyType = DefineBounty::BOUNTY_TYPE;

// Used both to register the row template and to name it to the scroll list, so the two cannot
// drift apart.
constexpr const char* kQuestRow = "UI/Slot/BountyQuestEntity";

using BountyScreens::Bounty;
using BountyScreens::SetShown;

engine::DateTime Now() { return BountyScreens::ServerNow(); }

// A countdown starts from whole seconds, so the frame it starts on does not show a second less.
engine::TimeSpan WholeSeconds(engine::TimeSpan span) {
  // 59.6 s becomes 60 and 59.4 s becomes 59. Being whole, the span then reaches exactly 0 in steps
  // of one second.
  return engine::TimeSpan::from_seconds(std::round(span.total_seconds()));
}

// A row 900 x 200: the title and stars at the top left, the reward at the right, the bar and the
// time texts below the title, the dispatch and the claim button at the right edge.
void BuildQuestEntity(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 200};
  root.add_component<engine::ui::Image>();
  auto* row = root.add_component<BountyQuestEntity>();
  row->m_questNameText = Label(root, "Title", {-200, 70}, {460, 50});
  for (int32_t i = 0; i < DefineBounty::BOUNTY_MAX_STAR; ++i) {
    const std::string name = "Star" + std::to_string(i);
    // Stars stand 40 apart from x = -400, so the third one (i = 2) is at -320.
    engine::SceneObject* star = Child(root, name.c_str(), {-400.0f + 40.0f * i, 25}, {36, 36});
    star->add_component<engine::ui::Image>();
    row->m_stars.emplace_back(star->add_component<AtlasImage>());
  }
  engine::SceneObject* bar = Child(root, "Progress", {-200, -25}, {460, 30});
  row->m_progressSlider = bar->add_component<engine::ui::Slider>();
  row->m_progressText = Label(*bar, "Text", {0, 0}, {460, 30});
  row->m_questTimeText = Label(root, "Duration", {-200, -25}, {460, 40});
  row->m_expireText = Label(root, "Lifetime", {-200, -75}, {460, 40});
  engine::SceneObject* reward = Child(root, "Reward", {120, 0}, {120, 120});
  row->m_itemTableRewardSlot = ItemSlotTemplate::Create<ItemTableRewardSlot>(*reward);
  LocalizeString* label = nullptr;
  // Dispatch and claim take the same place at the right edge; SetButton shows at most one of them,
  // as one needs a quest not yet dispatched and the other a dispatched one.
  engine::ui::Button* dispatch =
      PopupTemplates::ButtonWithLabel(root, "Dispatch", {340, 0}, &label);
  label->SetLocaleKey("ui_localize_bounty_dispatch");
  dispatch->on_click.add(row, &BountyQuestEntity::OnClickDispath);
  row->m_dispatchButtonObject = &dispatch->object();
  engine::ui::Button* claim = PopupTemplates::ButtonWithLabel(root, "Claim", {340, 0}, &label);
  label->SetLocaleKey("ui_localize_Mail Receive");
  claim->on_click.add(row, &BountyQuestEntity::OnClickReward);
  row->m_rewardButtonObject = &claim->object();
}

// The top menu 1000 x 200 over the list: level, countdown title and text, reset or help, the
// support and level buttons, the level-up particle.
BountyTopMenu* BuildTopMenu(engine::SceneObject& frame) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::SceneObject* top = Child(frame, "TopMenu", {0, 560}, {1000, 200});
  auto* menu = top->add_component<BountyTopMenu>();
  menu->m_levelText = Label(*top, "Level", {-380, 40}, {200, 60});
  menu->m_resetTimeTitleText = Label(*top, "ResetTitle", {0, 50}, {500, 50});
  menu->m_resetTimeText = Label(*top, "ResetTime", {0, -10}, {500, 50});
  LocalizeString* label = nullptr;
  // Reset and help overlap as well; UpdateButton picks the one that fits the tab.
  engine::ui::Button* reset = PopupTemplates::ButtonWithLabel(*top, "Reset", {380, 40}, &label);
  label->SetLocaleKey("ui_localize_bounty_reset");
  reset->on_click.add(menu, &BountyTopMenu::OnClickReset);
  menu->m_resetButton = reset;
  engine::ui::Button* help = PopupTemplates::ButtonWithLabel(*top, "Help", {380, 40}, &label);
  help->on_click.add(menu, &BountyTopMenu::OnClickHelp);
  menu->m_helpButton = help;
  engine::ui::Button* support =
      PopupTemplates::ButtonWithLabel(*top, "Support", {-120, -70}, &label);
  label->SetLocaleKey("ui_localize_bounty_support");
  support->on_click.add(menu, &BountyTopMenu::OnClickDispatchSupport);
  engine::ui::Button* level =
      PopupTemplates::ButtonWithLabel(*top, "LevelInfo", {-380, -70}, &label);
  level->on_click.add(menu, &BountyTopMenu::OnClickLevel);
  engine::SceneObject* effect = Child(*top, "LevelUp", {-380, 40}, {200, 200});
  menu->m_levelupParticle = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  return menu;
}

void BuildBountyPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<BountyPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_bountyTopMenu = BuildTopMenu(*frame);
  // The order is a contract: the index is cast to the bounty type in OnClickTabChange, and
  // UpdateTab uses the type's value as index into the two button lists filled here.
  const char* tabs[] = {"Solo", "Team"};
  for (int32_t i = 0; i < 2; ++i) {
    engine::SceneObject* tab = Child(*frame, tabs[i], {-240.0f + 480.0f * i, 420}, {460, 80});
    LocalizeString* label = nullptr;
    engine::ui::Button* unselected =
        PopupTemplates::ButtonWithLabel(*tab, "Unselected", {0, 0}, &label);
    label->SetLocaleKey(i == 0 ? "ui_localize_bounty_solo" : "ui_localize_bounty_team");
    // Keeps a Ref and looks it up at the click, so a popup that is gone by then is skipped rather
    // than called.
    unselected->on_click.add([p = engine::Ref<BountyPopup>(popup), i] {
      if (BountyPopup* b = p.get()) b->OnClickTabChange(i);
    });
    engine::SceneObject* selected = Child(*tab, "Selected", {0, 0}, {460, 80});
    selected->add_component<engine::ui::Image>();
    PopupTemplates::Label(*selected, "Text", {0, 0}, {460, 80})
        ->SetLocaleKey(i == 0 ? "ui_localize_bounty_solo" : "ui_localize_bounty_team");
    popup->m_selectButtons.emplace_back(selected);
    popup->m_unSelectButtons.emplace_back(&unselected->object());
  }
  engine::SceneObject* area = Child(*frame, "Quests", {0, -120}, {960, 1000});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_BountyQuestEntity>(
      *area, "List", {0, 0}, {960, 1000}, kQuestRow, 1);
  popup->m_bountyQuestRectTransform = &popup->m_scrollContent->object();
  popup->m_emptyText = PopupTemplates::Label(*frame, "Empty", {0, -120}, {800, 80});
  LocalizeString* label = nullptr;
  engine::ui::Button* autoDispatch =
      PopupTemplates::ButtonWithLabel(*frame, "AutoDispatch", {-220, -640}, &label);
  label->SetLocaleKey("ui_localize_bounty_autodispatch");
  autoDispatch->on_click.add(popup, &BountyPopup::OnClickAutoDispatch);
  popup->m_autoDispatchButton = autoDispatch;
  engine::ui::Button* all =
      PopupTemplates::ButtonWithLabel(*frame, "AllReward", {220, -640}, &label);
  label->SetLocaleKey("ui_localize_bounty_allreward");
  all->on_click.add(popup, &BountyPopup::OnClickAllReward);
  popup->m_fastRewardButton = all;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 660}, &label);
  close->on_click.add(popup, &BountyPopup::OnExit);
}

}  // namespace

// ---- BountyScreens ----

namespace BountyScreens {

// The time to the next period boundary counted from the base date, or nothing for a period of 0 or
// below. With 24 hours and now 50 hours after the base, two periods have passed, the next boundary
// is at 72 and 22 hours are left. Exactly on a boundary the result is a full period, not zero.
std::optional<engine::TimeSpan> CycleLeft(int32_t hours, engine::DateTime now) {
  if (hours <= 0) return std::nullopt;
  const engine::DateTime base = DefineBounty::BountyDefaultTime();
  const engine::TimeSpan period = engine::TimeSpan::from_hours(hours);
  const int64_t elapsed = (now - base).ticks();
  // Whole periods since the base, rounded down also before it.
  int64_t periods = elapsed / period.ticks();
  // Integer division cuts towards zero, so a time before the base needs this step down: 5 hours
  // before it with a 24 hour period gives 0, corrected to -1, which makes the base itself the next
  // boundary, 5 hours away. At exactly -24 hours the quotient is already right.
  if (elapsed < 0 && elapsed % period.ticks() != 0) --periods;
  return base.add(engine::TimeSpan(period.ticks() * (periods + 1))) - now;
}

void SetStars(const std::vector<engine::Ref<AtlasImage>>& stars, int32_t bountyStar) {
  // Bounded by both the widgets present and the star maximum. A quest of 3 stars fills indices 0
  // to 2 and draws the others as empty stars.
  const size_t count = std::min(stars.size(), static_cast<size_t>(DefineBounty::BOUNTY_MAX_STAR));
  for (size_t i = 0; i < count; ++i) {
    AtlasImage* star = stars[i].get();
    if (!star) continue;
    star->object().set_active(true);
    star->SetImage(AtlasType::UIICON, static_cast<int32_t>(i) < bountyStar
                                          ? DefineBounty::BOUNTY_STAR_IMAGE
                                          : DefineBounty::BOUNTY_EMPTY_STAR_IMAGE);
  }
}

// Hours, minutes and seconds as separate text parameters padded to two digits: 1 h 2 min 5 s gives
// "01", "02", "05".
std::vector<std::string> ClockParams(engine::TimeSpan left) {
  auto two = [](int32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", v);
    return std::string(text);
  };
  return {two(left.hours()), two(left.minutes()), two(left.seconds())};
}

}  // namespace BountyScreens

// ---- BountyQuestEntity ----

void BountyQuestEntity::InitEntity(Shared<DefineBounty::BountyData> bountyData,
                                   BountyType bountyType) {
  // InitEntity runs again whenever the list reuses the row or a refresh arrives, so the old
  // subscription goes first; otherwise handlers could pile up on one row.
  RemoveEvent();
  BindEvent();
  m_bountyData = std::move(bountyData);
  m_bountyType = bountyType;
  // The setters below read the quest without a check of their own and rely on this return.
  if (!m_bountyData) return;
  // expireTime has two meanings: for a dispatched quest the end of its run, for an offered team
  // quest the end of the offer. Hence the test for a running quest, without which a lapsed offer
  // would show the claim button. Must be set before SetButton reads it.
  m_isBountyExpire = m_bountyData->isPlayingBounty && Now() > m_bountyData->expireTime;
  SetBountyTitle();
  SetExpireTime();
  SetButton();
  SetBountyStar();
  SetRewardSlot();
  SetBountyTime();
  PlaySlideCoroutine();
}

void BountyQuestEntity::BindEvent() {
  BountyManager::OnRefreshBounty.add(this, &BountyQuestEntity::HandleRefresh);
}

void BountyQuestEntity::RemoveEvent() {
  BountyManager::OnRefreshBounty.remove(this, &BountyQuestEntity::HandleRefresh);
}

// A hidden row neither listens nor counts down; the next InitEntity starts both again.
void BountyQuestEntity::on_disable() {
  RemoveEvent();
  m_sliderSequence.stop();
}

void BountyQuestEntity::SetBountyTitle() {
  if (LocalizeString* title = m_questNameText.get()) {
    title->SetCustomText(
        DefineBounty::GetBountyTitle(m_bountyData->bountyStar, m_bountyData->localizeType));
    title->SetColor(DefineBounty::FindBountyColor(m_bountyData->bountyStar));
  }
}

void BountyQuestEntity::SetExpireTime() {
  LocalizeString* label = m_expireText.get();
  if (!label) return;
  // The lifetime concerns an offer, so it disappears once the quest is dispatched, and solo quests
  // do not show it.
  const bool shown = !m_bountyData->isPlayingBounty && m_bountyType == BountyType::TEAM;
  label->object().set_active(shown);
  if (!shown) return;
  const engine::TimeSpan left = m_bountyData->expireTime - Now();
  // The smaller unit is dropped: 3 days 5 hours shows 3 days, and 12 h 30 min shows 12 hours.
  if (left.days() < 1)
    label->SetLocaleKey("ui_localize_time_hours", {std::to_string(left.hours())});
  else
    label->SetLocaleKey("ui_localize_bounty_limit", {std::to_string(left.days())});
}

// While a quest is running neither button shows. The claim button then appears either here, if the
// row is drawn after the end, or from the countdown when it runs out.
void BountyQuestEntity::SetButton() {
  if (!m_dispatchButtonObject.get() || !m_rewardButtonObject.get()) return;
  SetShown(m_dispatchButtonObject, !m_bountyData->isPlayingBounty);
  SetShown(m_rewardButtonObject, m_isBountyExpire);
}

void BountyQuestEntity::SetBountyStar() {
  BountyScreens::SetStars(m_stars, m_bountyData->bountyStar);
}

void BountyQuestEntity::SetRewardSlot() {
  ItemTableRewardSlot* slot = m_itemTableRewardSlot.get();
  if (!slot) return;
  const std::optional<Rewards> reward =
      BountyManager::GetReward(m_bountyData->bountyIndex, m_bountyType);
  // Set both ways because a reused row may have hidden its slot for an earlier quest without a
  // reward.
  slot->object().set_active(reward.has_value());
  if (reward) slot->InitializeBox(*reward);
}

// An offered quest shows its duration in hours, a running one the progress bar instead. This only
// hides the duration text for a running quest; the bar itself is switched on by
// CoUpdateBountySlider.
void BountyQuestEntity::SetBountyTime() {
  if (!m_progressSlider.get() || !m_questTimeText.get()) return;
  if (m_bountyData->isPlayingBounty) {
    SetShown(m_questTimeText, false);
    return;
  }
  SetShown(m_progressSlider, false);
  SetShown(m_questTimeText, true);
  const auto* row = TableManager::Bounty::BountyQuest::Find(m_bountyData->bountyIndex);
  m_questTimeText->SetLocaleKey("ui_localize_bounty_extime",
                                std::vector<std::string>{std::to_string(row ? row->SpendTime : 0)});
}

// Stopping first keeps a redrawn row from running two countdowns on the same bar. For an offered
// quest the new sequence ends at once.
void BountyQuestEntity::PlaySlideCoroutine() {
  m_sliderSequence.stop();
  m_sliderSequence.start(*this, CoUpdateBountySlider(), "CoUpdateBountySlider");
}

engine::Sequence BountyQuestEntity::CoUpdateBountySlider() {
  if (!m_progressSlider.get() || !m_progressText.get() || !m_bountyData->isPlayingBounty) co_return;
  SetShown(m_progressSlider, true);
  const auto* row = TableManager::Bounty::BountyQuest::Find(m_bountyData->bountyIndex);
  // The full run in seconds, the base of the bar. A quest of 4 hours has 14400; with 3600 left the
  // bar stands at (14400 - 3600) / 14400 = 0.75.
  const double full = engine::TimeSpan::from_hours(row ? row->SpendTime : 0).total_seconds();
  // The clock is read once here and the loop then subtracts a second per step, so the shown time
  // is matched to the server's again at the next InitEntity.
  engine::TimeSpan left = WholeSeconds(m_bountyData->expireTime - Now());
  while (true) {
    // Checked before the first wait: a quest that has already ended swaps its bar for the claim
    // button immediately. m_isBountyExpire is left as it was, and the next InitEntity works it out
    // anew.
    if (left.total_seconds() <= 0) {
      SetShown(m_progressSlider, false);
      SetShown(m_rewardButtonObject, true);
      co_return;
    }
    if (LocalizeString* text = m_progressText.get())
      text->SetLocaleKey(BountyScreens::kTimeOutKey, BountyScreens::ClockParams(left));
    // Without a table row the full time is 0; the bar is then drawn full instead of dividing by
    // zero.
    if (engine::ui::Slider* bar = m_progressSlider.get())
      bar->set_value(full > 0 ? static_cast<float>((full - left.total_seconds()) / full) : 1.0f);
    co_await engine::real_seconds(1.0f);
    left = left - engine::TimeSpan::from_seconds(1.0);
  }
}

// Redraws with the quest the row already holds; which quest belongs to which row is decided by the
// board through HandleScrollContent.
void BountyQuestEntity::HandleRefresh() {
  if (object().active_in_hierarchy()) InitEntity(m_bountyData, m_bountyType);
}

void BountyQuestEntity::OnClickDispath() {
  if (GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<BountyDispatchPopup>(GuiManager::ELayerType::Front, true))
    popup->InitPopup(m_bountyType, m_bountyData);
}

void BountyQuestEntity::OnClickReward() {
  if (m_bountyData) Bounty().Send_Reward(m_bountyData, m_bountyType, [] {});
}

void BountyQuestEntity::WarningPass() {
  SetShown(m_questNameText, false);
  SetShown(m_progressSlider, false);
  SetShown(m_progressText, false);
}

// ---- BountyTopMenu ----

void BountyTopMenu::InitMenu(BountyType bountyType) {
  // Stored first, since the timer, the buttons and the level popup all go by this tab.
  m_currencyBountyTab = bountyType;
  StartUpdateTimer();
  UpdateButton();
  UpdateLevelText();
  SetShown(m_levelupParticle, false);
  // InitMenu runs at every board update, a refresh included, so the flag keeps it to one
  // subscription. on_disable clears it together with the handler, which lets the next InitMenu
  // subscribe again.
  if (!m_subscribed) {
    BountyManager::OnShowLevelUpParticle.add(this, &BountyTopMenu::HandleShowLevelupParticle);
    m_subscribed = true;
  }
}

void BountyTopMenu::on_disable() {
  StopTimer();
  BountyManager::OnShowLevelUpParticle.remove(this, &BountyTopMenu::HandleShowLevelupParticle);
  m_subscribed = false;
}

void BountyTopMenu::StartUpdateTimer() {
  StopTimer();
  m_timerSequence.start(*this, CoUpdateTimer(), "CoUpdateTimer");
}

void BountyTopMenu::StopTimer() { m_timerSequence.stop(); }

void BountyTopMenu::UpdateButton() {
  engine::ui::Button* reset = m_resetButton.get();
  engine::ui::Button* help = m_helpButton.get();
  if (!reset || !help) return;
  // Both go off first, so a tab that is neither solo nor team shows neither button.
  reset->object().set_active(false);
  help->object().set_active(false);
  if (m_currencyBountyTab == BountyType::TEAM) {
    help->object().set_active(true);
  } else if (m_currencyBountyTab == BountyType::SOLO) {
    reset->object().set_active(true);
    const auto& solo = Bounty().GetSoloBountyDataList();
    // A reset makes sense while at least one solo quest is still undispatched. With all of them
    // running, or with an empty list, the button stays visible but cannot be pressed.
    reset->interactable =
        std::ranges::any_of(solo, [](const auto& q) { return !q->isPlayingBounty; });
  }
}

void BountyTopMenu::UpdateLevelText() {
  if (LocalizeString* level = m_levelText.get())
    level->SetCustomText("Lv." + std::to_string(Bounty().GetBountyLevel()));
}

void BountyTopMenu::UpdateLeftTime(engine::TimeSpan timeSpan) {
  if (LocalizeString* text = m_resetTimeText.get())
    text->SetLocaleKey(BountyScreens::kTimeOutKey, BountyScreens::ClockParams(timeSpan));
}

// Counts the cycle down in hours from the base date. A value of 0 or below shows no countdown;
// any other value (also one below a day or not of whole days) counts whole periods of its hours,
// so the board is fetched once at each period's end.
engine::Sequence BountyTopMenu::CoUpdateTimer() {
  // Stays 0 for a tab that is neither solo nor team, which makes CycleLeft return nothing and ends
  // the timer without a countdown.
  int32_t hours = 0;
  if (m_currencyBountyTab == BountyType::SOLO || m_currencyBountyTab == BountyType::TEAM) {
    const bool solo = m_currencyBountyTab == BountyType::SOLO;
    hours = TableManager::Config::FindInt(solo ? "Bounty.SoloResetHour" : "Bounty.RaidAddHour");
    if (LocalizeString* title = m_resetTimeTitleText.get())
      title->SetLocaleKey(solo ? "ui_localize_bounty_resetremain" : "ui_localize_bounty_addteam",
                          {""});
  }
  const engine::DateTime now = Now();
  const std::optional<engine::TimeSpan> cycle = BountyScreens::CycleLeft(hours, now);
  SetShown(m_resetTimeText, cycle.has_value());
  if (!cycle) co_return;
  // The exact boundary, taken from the unrounded span. It comes out the same whenever the timer is
  // started within one period, which is what makes the comparison with m_fetchedEnd below work.
  const engine::DateTime end = now.add(*cycle);
  engine::TimeSpan left = WholeSeconds(*cycle);
  // Draws before subtracting, so a span of 3 s shows 3, 2, 1 and the loop ends one second after
  // the 1 was drawn.
  while (left.total_seconds() > 0) {
    UpdateLeftTime(left);
    left = left - engine::TimeSpan::from_seconds(1.0);
    co_await engine::real_seconds(1.0f);
  }
  // Rounding may have cut up to half a second, letting the loop end slightly before the boundary.
  // The extra second carries the fetch past it, so the timer started by the reply measures the new
  // period.
  co_await engine::seconds(1.0f);
  // One fetch per boundary: a timer restarted while the clock still stands before an end already
  // fetched runs down to the same end and stops here instead of asking the server again.
  if (m_fetchedEnd && *m_fetchedEnd >= end) co_return;
  m_fetchedEnd = end;
  // The reply may come when the menu is gone. The refresh is raised regardless, while the next
  // countdown starts only if the menu still exists.
  Bounty().Send_BountyEnter([self = engine::Ref<BountyTopMenu>(this)] {
    BountyManager::OnRefreshBounty.raise();
    if (BountyTopMenu* menu = self.get()) menu->StartUpdateTimer();
  });
}

void BountyTopMenu::OnClickReset() {
  const int64_t price = TableManager::Config::FindInt("Bounty.SoloResetPrice");
  // Checked before the purchase question, so a player short of the currency gets a toast and no
  // message box.
  if (!Helper_Currency::IsVaildCurrency(ZKShare::Define::Currency::STAR, price)) {
    BountyScreens::Toast("ERROR_NOT_ENOUGH_CASH");
    return;
  }
  AccountUi* ui = AccountManager::Ui();
  if (!ui) return;
  // The same setting again as text, for the message; the number above serves the check and the
  // message box.
  const std::string priceText = TableManager::Config::Find("Bounty.SoloResetPrice").value_or("");
  ui->ShowBuyMessageBox(ZKShare::Define::Currency::STAR, price, "ui_localize_alarm",
                        Localize::TextOrKey("ui_localize_bounty_resetpopup", {priceText}),
                        [](bool confirmed) {
                          // Nothing is sent when the player declines.
                          if (confirmed) Bounty().Send_ResetSoloBounty([] {});
                        });
}

void BountyTopMenu::OnClickDispatchSupport() {
  // The popup opens from the reply, after the support data has been requested, and not directly on
  // the click.
  Bounty().Send_BountySupportEnter([] {
    if (auto* popup = BountyScreens::ShowFront<BountyDispatchSupportPopup>()) popup->InitPopup();
  });
}

void BountyTopMenu::OnClickLevel() {
  if (auto* popup = BountyScreens::ShowFront<BountyLevelInfoPopup>())
    popup->InitPopup(m_currencyBountyTab);
}

void BountyTopMenu::OnClickHelp() {
  const auto* help = TableManager::FindContentHelp(ContentType::Bounty);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

void BountyTopMenu::HandleShowLevelupParticle() {
  ParticleBase* particle = m_levelupParticle.get();
  if (!particle) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_User);
  // InitMenu wrote the level when the board was last drawn, so the text is brought up to date
  // along with the effect.
  UpdateLevelText();
  // InitMenu keeps the effect object hidden, so it has to be switched on before the particle is
  // started.
  particle->object().set_active(true);
  particle->InitParticleForUI(nullptr, false, 1.0f);
}

// ---- BountyPopup ----

void BountyPopup::OnEnter() {
  BindEvent();
  InitBountyPopup(BountyType::SOLO);
}

void BountyPopup::OnLeave() { RemoveEvent(); }

void BountyPopup::BindEvent() {
  // OnEnter binds and then InitBountyPopup binds again; removing first leaves a single
  // subscription.
  RemoveEvent();
  BountyManager::OnRefreshBounty.add(this, &BountyPopup::HandleRefreshPopup);
  if (ScrollContent_BountyQuestEntity* list = m_scrollContent.get()) {
    // Must be in place before TryListUpdate, because this is how the list gets its rows filled.
    list->eventItemUpdate = [self = engine::Ref<BountyPopup>(this)](int32_t index,
                                                                    BountyQuestEntity* row) {
      if (BountyPopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
}

void BountyPopup::RemoveEvent() {
  BountyManager::OnRefreshBounty.remove(this, &BountyPopup::HandleRefreshPopup);
}

// The full opening, as against UpdateBountyPopup for tab changes and refreshes: the list reset and
// the VIP state belong here and are not repeated by those, so a VIP change shows at the next
// opening.
void BountyPopup::InitBountyPopup(BountyType showTab) {
  BindEvent();
  m_isUnlockVip = DefineCashShop::SHOW_VIP() && VIPManager::IsUnlockBountyAuto();
  if (ScrollContent_BountyQuestEntity* list = m_scrollContent.get()) list->Reset();
  UpdateBountyPopup(showTab);
}

void BountyPopup::UpdateBountyPopup(BountyType bountyType) {
  // The order counts: the steps below read the tab, and the list size, empty text and buttons read
  // the list that UpdateBountyData selects.
  m_currencyBountyTab = bountyType;
  if (bountyType == BountyType::TEAM)
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinBountyTeam"));
  UpdateTab();
  UpdateBountyData();
  UpdateBountyScrollSize();
  UpdateBountyScrollContent();
  UpdateEmptyText();
  UpdateButton();
  if (BountyTopMenu* menu = m_bountyTopMenu.get()) menu->InitMenu(bountyType);
}

void BountyPopup::UpdateTab() {
  for (const auto& o : m_selectButtons) SetShown(o, false);
  for (const auto& o : m_unSelectButtons) SetShown(o, true);
  // The tab's value is the index. A negative one turns into a huge size_t, fails both range checks
  // and leaves the two tabs unselected.
  const auto index = static_cast<size_t>(static_cast<int32_t>(m_currencyBountyTab));
  if (index < m_selectButtons.size()) SetShown(m_selectButtons[index], true);
  if (index < m_unSelectButtons.size()) SetShown(m_unSelectButtons[index], false);
}

// Keeps the address of the manager's list, not a copy, so later clicks and row updates see its
// current content. With a tab that is neither solo nor team the former pointer stays.
void BountyPopup::UpdateBountyData() {
  if (m_currencyBountyTab == BountyType::SOLO)
    m_bountyDataList = &Bounty().GetSoloBountyDataList();
  else if (m_currencyBountyTab == BountyType::TEAM)
    m_bountyDataList = &Bounty().GetRaidBountyDataList();
}

void BountyPopup::UpdateBountyScrollSize() {
  if (engine::SceneObject* rect = m_bountyQuestRectTransform.get())
    Utils::SetBottom(engine::ui::rect_of(*rect), m_isUnlockVip ? kVipListBottom : kListBottom);
}

void BountyPopup::UpdateBountyScrollContent() {
  // A list not yet chosen counts as 0 rows.
  if (ScrollContent_BountyQuestEntity* list = m_scrollContent.get())
    list->TryListUpdate(m_bountyDataList ? static_cast<int32_t>(m_bountyDataList->size()) : 0);
}

void BountyPopup::UpdateEmptyText() {
  LocalizeString* empty = m_emptyText.get();
  if (!empty) return;
  empty->object().set_active(false);
  // A missing list is treated like an empty one; the text then depends on the tab.
  if (m_bountyDataList && !m_bountyDataList->empty()) return;
  empty->object().set_active(true);
  empty->SetLocaleKey(m_currencyBountyTab == BountyType::TEAM ? "ui_localize_bounty_allteamclear"
                                                              : "ui_localize_bounty_allsoloclear");
}

// The scan stops at the first finished quest: offered quests behind it do not count.
void BountyPopup::UpdateButton() {
  bool offered = false, finished = false;
  if (m_bountyDataList) {
    for (const auto& q : *m_bountyDataList) {
      if (!q->isPlayingBounty) offered = true;
      if (q->IsFinish()) {
        finished = true;
        break;
      }
    }
  }
  // The VIP unlock plays no part in these two states; the click handlers check it themselves and
  // do nothing without it.
  if (engine::ui::Button* b = m_autoDispatchButton.get()) b->interactable = offered;
  if (engine::ui::Button* b = m_fastRewardButton.get()) b->interactable = finished;
}

void BountyPopup::HandleRefreshPopup() { UpdateBountyPopup(m_currencyBountyTab); }

void BountyPopup::HandleScrollContent(int32_t index, BountyQuestEntity* bountyQuestEntity) {
  // The index goes back to the count of the last TryListUpdate, while the manager's list may have
  // become shorter since, so it is checked against the present size.
  if (!bountyQuestEntity || !m_bountyDataList || index < 0 ||
      static_cast<size_t>(index) >= m_bountyDataList->size())
    return;
  bountyQuestEntity->InitEntity((*m_bountyDataList)[static_cast<size_t>(index)],
                                m_currencyBountyTab);
}

void BountyPopup::OnClickTabChange(int32_t tabIndex) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  UpdateBountyPopup(BountyType(tabIndex));
}

// Sends a request only if some dispatched quest of the tab is past its end. The strict comparison
// matches the row's own test, so a quest ending at this very moment is not yet due in either
// place.
void BountyPopup::OnClickAllReward() {
  if (!m_isUnlockVip || !m_bountyDataList) return;
  const engine::DateTime now = Now();
  const bool due = std::ranges::any_of(*m_bountyDataList, [now](const auto& q) {
    return q->isPlayingBounty && q->expireTime < now;
  });
  if (!due) return;
  // Copied because the reply comes later: the board is then redrawn on the tab whose rewards were
  // claimed, even if the player has changed tabs in between.
  const BountyType tab = m_currencyBountyTab;
  Bounty().Send_AllReward(tab, [self = engine::Ref<BountyPopup>(this), tab] {
    if (BountyPopup* p = self.get()) p->UpdateBountyPopup(tab);
  });
}

void BountyPopup::OnClickAutoDispatch() {
  if (!m_isUnlockVip) return;
  if (auto* popup = BountyScreens::ShowFront<BountyAutoDispatchPopup>())
    popup->InitPopup(m_currencyBountyTab);
}

void BountyPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // Claims or dispatches made here can change the area menu's dot, so it is worked out again on
  // closing.
  RedDotManager::Refresh(RedDotType::AREA_MENU);
}

// Registers the board together with the popups its rows, menu and buttons open, then installs the
// functions through which the lobby fetches the board, opens it and clears its dot without naming
// this class.
void BountyPopup::Register() {
  engine::TemplateRegistry::add(kQuestRow, BuildQuestEntity);
  engine::TemplateRegistry::add("UI/Popup/BountyPopup", BuildBountyPopup);
  GuiManager::RegisterWindow<BountyPopup>();
  BountyDispatchPopup::Register();
  BountyDispatchSupportPopup::Register();
  BountyAutoDispatchPopup::Register();
  BountyLevelInfoPopup::Register();
  LobbySources::BountyEnter = [](std::function<void()> done) {
    Bounty().Send_BountyEnter(std::move(done));
  };
  // The board opens on its solo tab when shown.
  LobbySources::OpenBountyPopup = [] {
    GuiManager::Instance()->Show<BountyPopup>(GuiManager::ELayerType::Front, true);
  };
  BountyHooks::ClearNewBountyDot = [] {
    // The flag has to drop before the refresh, which would otherwise still find it set.
    RedDotManager::Instance()->newBountyAccountTop = false;
    RedDotManager::Refresh(RedDotType::BOUNTY);
  };
}
