/*
 * Drives the arena's home screen and the pages that celebrate new records. Opening sends the enter
 * request, and its reply fills the header, wires the tabs and starts a per-frame watch of the
 * settlement clocks. All tab changes end in SetActiveContext, which compares with
 * m_eCurrentTapType to decide whether a tab's content is built again; End in that field forces a
 * rebuild. When a season break ends, the watch goes through the enter request again, so the whole
 * cycle restarts. The record popup works from a queue: closing a page takes the next one, and the
 * popup itself closes once the queue is empty.
 */
#include "screens/arena/WorldArenaPopup.h"

#include <utility>

#include "account/AccountManager.h"
#include "content/arena/ArenaManager.h"
#include "content/items/ItemManager.h"
#include "engine/base/format.h"
#include "localization/LocalizeManager.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/items/ItemAmountBuyPopup.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using WorldArenaKey = TableManager::WorldArena::WorldArenaConfigKey;

// ---- WorldArenaPopup --------------------------------------------------------------------------

std::string WorldArenaPopup::PointText(int32_t points) {
  return engine::format("<color=#FFED53>{0:N0}</color>", points);
}

// Builds the list anew from the current ticket state, so it has to be asked for again whenever
// tickets change. With no free ticket the first entry is the owned item; with 2 free of a
// configured 5 it is the free icon with the text "2 / 5" and the ticket item's description.
std::vector<TopCurrencyInfo> WorldArenaPopup::TopBarEntries() {
  std::vector<TopCurrencyInfo> entries;
  const int32_t free = ArenaManager::Instance()->GetWorldArenaFreeTicket();
  if (free < 1) {
    entries.emplace_back(D::Wealth::ITEM, kTicketItemID);
  } else {
    entries.emplace_back(
        AtlasType::UIICON, kFreeTicketIcon,
        engine::format("{0} / {1}", free,
                       TableManager::WorldArena::GetConfigInt(WorldArenaKey::DailyFreeTicket)),
        ItemManager::GetItemDesc(TableManager::Item::Find(kTicketItemID)));
  }
  entries.emplace_back(D::Wealth::CURRENCY, D::Currency::STAR);
  entries.emplace_back(D::Wealth::CURRENCY, D::Currency::WORLDCOIN);
  return entries;
}

void WorldArenaPopup::OnEnter() {
  // The buy event belongs to the class, not to one popup instance. Removing before adding keeps a
  // single subscription even if OnEnter runs twice without an OnLeave between, since a double one
  // would send each purchase twice.
  ItemAmountBuyPopup::OnBuyItemEvent.remove(this, &WorldArenaPopup::HandlerBuyArenaTicket);
  ItemAmountBuyPopup::OnBuyItemEvent.add(this, &WorldArenaPopup::HandlerBuyArenaTicket);
}

void WorldArenaPopup::OnLeave() {
  ItemAmountBuyPopup::OnBuyItemEvent.remove(this, &WorldArenaPopup::HandlerBuyArenaTicket);
  // Forgetting the tab makes the next opening build its content again instead of taking the early
  // return in SetActiveContext.
  m_eCurrentTapType = WorldArenaTapType::End;
}

void WorldArenaPopup::InitializePopup(WorldArenaTapType eTap) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // The tier icon stays hidden until the reply arrives, so no outdated tier shows meanwhile;
  // Initialize turns it on again.
  if (AtlasImage* tier = m_tier.get()) tier->object().set_active(false);
  RefreshTopCurrencyWindow();
  // The reply can arrive after the popup is gone, so the callback holds a Ref and checks it
  // instead of using this. The top bar is refreshed a second time there because entering can
  // change the ticket counts it reads.
  ArenaManager::Instance()->Send_EnterWorldArena([self = engine::Ref<WorldArenaPopup>(this), eTap] {
    WorldArenaPopup* popup = self.get();
    if (!popup) return;
    popup->RefreshTopCurrencyWindow();
    popup->Initialize(eTap);
  });
}

void WorldArenaPopup::Initialize(WorldArenaTapType eTap) {
  if (WorldArenaScreenHooks::BeginJoinWorldArenaTutorial)
    WorldArenaScreenHooks::BeginJoinWorldArenaTutorial();
  const ArenaManager& arena = *ArenaManager::Instance();
  if (SeasonTimeText* countdown = m_limitTime.get()) {
    // CoWaitSeason switches the countdown off during a season break, so it has to be switched on
    // here before its text is set.
    countdown->object().set_active(true);
    countdown->InitializeText(
        arena.GetWorldArenaSeason(),
        TableManager::WorldArena::GetConfigInt(WorldArenaKey::WorldArenaSeasonRotation),
        TableManager::WorldArena::GetConfigDateTime(WorldArenaKey::WorldArenaSeasonStart),
        "ui_localize_new_worldarena_season_endline", "ui_localize_new_worldarena_season_end_time");
  }
  const int32_t tier = arena.GetWorldArenaTier();
  if (AtlasImage* icon = m_tier.get()) {
    icon->object().set_active(true);
    Utils::SetTierIcon(icon, tier, true);
  }
  if (LocalizeString* name = m_tierName.get()) {
    const TableData::TableData_Worldarenatier2* row = TableManager::WorldArena::GetTier(tier);
    // A tier without a table row gets an empty key rather than the previous tier's name.
    name->SetLocaleKey(row ? row->TierName : std::string());
  }
  if (LocalizeString* best = m_baseScoreText.get())
    best->SetLocaleKey("ui_localize_new_worldarena_season_best_ranking",
                       {PointText(arena.GetWorldArenaBestScore())});
  if (LocalizeString* current = m_currentScoreText.get())
    current->SetLocaleKey("ui_localize_new_worldarena_tier_point",
                          {PointText(arena.GetWorldArenaScore())});
  if (LocalizeString* power = m_totalDefense.get())
    power->SetCustomText(Helper_Currency::ChangeMeasureToNumber(arena.GetWorldArenaCP()));
  // Selecting the tab comes after the header and builds the tab's content unless that tab is
  // already the current one.
  InitializeToggle(eTap);
  if (AccountManager::Instance()->GetUserData().nickfree &&
      WorldArenaScreenHooks::OpenForcedNicknamePopup)
    WorldArenaScreenHooks::OpenForcedNicknamePopup();
  // Initialize runs again after each enter reply and from ReInitialize. Stopping the earlier watch
  // first keeps one loop running, not several checking the same clocks.
  m_ieCoUpdate.stop();
  m_ieCoUpdate.start(*this, CoUpdate(), "world arena season watch");
}

void WorldArenaPopup::ReInitialize() {
  // SetActiveContext skips the content when the tab is unchanged, so the current tab is cleared
  // first. No enter request is sent here; the header is redrawn from what ArenaManager already
  // holds.
  m_eCurrentTapType = WorldArenaTapType::End;
  Initialize(WorldArenaTapType::Fight);
}

void WorldArenaPopup::RefreshTopCurrencyWindow() {
  if (CurrencyTopWindow* bar = m_currencyTopWindow.get()) bar->InitalizeInfo(TopBarEntries());
}

void WorldArenaPopup::InitializeToggle(WorldArenaTapType eTap) {
  for (size_t n = 0; n < m_liToggles.size(); ++n) {
    engine::ui::Toggle* toggle = m_liToggles[n].get();
    if (!toggle) continue;
    // The handlers are added on each call, so the old ones are cleared first; otherwise one touch
    // would run SetActiveContext several times.
    toggle->on_value_changed.clear();
    const auto type = static_cast<WorldArenaTapType>(n);
    // The toggle's position in the list is its tab value: 0 Fight, 1 Ranking, 2 Reward. Switching
    // off is ignored, because the tab being switched on updates the others.
    toggle->on_value_changed.add([self = engine::Ref<WorldArenaPopup>(this), type](bool on) {
      if (WorldArenaPopup* popup = self.get(); popup && on) popup->SetActiveContext(type);
    });
  }
  const auto index = static_cast<size_t>(eTap);
  // End is 3, so with three toggles it selects nothing and the tabs stay as they are.
  if (index >= m_liToggles.size()) return;
  engine::ui::Toggle* chosen = m_liToggles[index].get();
  if (!chosen) return;
  // Raised even when the toggle was on already, so the tab's content is shown again.
  chosen->set_is_on(true);
  // If set_is_on has raised the event too, the second call finds the tab unchanged and returns
  // before building the content twice.
  chosen->on_value_changed.raise(true);
}

void WorldArenaPopup::SetActiveContext(WorldArenaTapType type) {
  // The tabs act as one group: only the chosen one stays on.
  for (size_t n = 0; n < m_liToggles.size(); ++n) {
    // The silent setter matters here: a notifying one would call back into SetActiveContext from
    // inside this loop.
    if (engine::ui::Toggle* toggle = m_liToggles[n].get())
      toggle->set_is_on_without_notify(n == static_cast<size_t>(type));
  }
  if (WorldArenaFightParent* fight = m_fightParent.get())
    fight->object().set_active(type == WorldArenaTapType::Fight);
  if (WorldArenaRankParent* rank = m_rankParent.get())
    rank->object().set_active(type == WorldArenaTapType::Ranking);
  if (WorldArenaRewardParent* reward = m_rewardParent.get())
    reward->object().set_active(type == WorldArenaTapType::Reward);
  // Visibility and toggles are corrected even for the current tab, but its content is built just
  // once. Touching the open tab again therefore does not rebuild its list.
  if (type == m_eCurrentTapType) return;
  m_eCurrentTapType = type;
  if (type == WorldArenaTapType::Fight) {
    if (WorldArenaFightParent* fight = m_fightParent.get()) fight->Initialize();
  } else if (type == WorldArenaTapType::Ranking) {
    if (WorldArenaRankParent* rank = m_rankParent.get()) rank->Initialize();
  } else if (type == WorldArenaTapType::Reward) {
    if (WorldArenaRewardParent* reward = m_rewardParent.get()) reward->Initialize();
  }
}

// Also serves as the null check for the two loops below, which use m_fightParent directly once
// this is true.
bool WorldArenaPopup::FightShown() const {
  const WorldArenaFightParent* fight = m_fightParent.get();
  return fight && fight->object().active_in_hierarchy();
}

// Watches the clocks once per frame while the screen is visible. IsWorldArenaCalculateTIme(false)
// returns true while the season is open and false during its break, the opposite of what the name
// suggests.
engine::Sequence WorldArenaPopup::CoUpdate() {
  for (;;) {
    // A hidden screen ends the watch for good; the next Initialize starts a new one.
    if (!object().active_in_hierarchy()) co_return;
    if (FightShown()) m_fightParent->SyncListDaily_Coroutine();
    if (!ArenaManager::IsWorldArenaCalculateTIme(false)) {
      // The season's break has begun: the season sequence takes over.
      co_await CoWaitSeason();
      // Nothing is left to do after the wait, since entering the arena again starts a fresh watch
      // through Initialize.
      co_return;
    }
    co_await engine::next_frame();
  }
}

// Runs inside CoUpdate's sequence, so stopping m_ieCoUpdate ends this wait as well.
engine::Sequence WorldArenaPopup::CoWaitSeason() {
  for (;;) {
    if (ArenaManager::IsWorldArenaCalculateTIme(false)) {
      // Cleared before entering again so that the Fight tab is rebuilt with the new season's
      // opponents even if it was the open tab.
      m_eCurrentTapType = WorldArenaTapType::End;
      InitializePopup(WorldArenaTapType::Fight);
      co_return;
    }
    if (FightShown()) m_fightParent->SyncListSeason_Coroutine();
    // The countdown has nothing to count during the break. Testing active_self first means it is
    // switched off once, not on every frame.
    if (SeasonTimeText* countdown = m_limitTime.get();
        countdown && countdown->object().active_self())
      countdown->object().set_active(false);
    co_await engine::next_frame();
  }
}

void WorldArenaPopup::OnClick_Record() {
  if (auto* popup =
          GuiManager::Instance()->Show<ArenaRecordPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(D::ArenaSubType::WORLD);
}

void WorldArenaPopup::OnClick_Edit() {
  if (auto* editor =
          GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true))
    editor->InitializePopup(Battle::GameModeType::ARENA_HIGH, true);
}

void WorldArenaPopup::OnClick_Trainning() {
  if (auto* popup =
          GuiManager::Instance()->Show<ArenaTrainningPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup();
}

void WorldArenaPopup::OnClick_Help() {
  const auto* help = TableManager::FindContentHelp(ContentType::WorldArena);
  // Without a help row for this content the touch does nothing.
  if (!help) return;
  if (auto* popup =
          GuiManager::Instance()->Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true))
    popup->Init(*help, {}, {}, {});
}

void WorldArenaPopup::HandlerBuyArenaTicket(int32_t nAmount) {
  ArenaManager::Instance()->Send_TicketWorldArena(nullptr, nAmount);
}

void WorldArenaPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- WorldArenaNewRecordPopup -----------------------------------------------------------------

namespace {

constexpr const char* kNewRecordIn = "in";
// The first animation plays once as the page enters; this one then loops until the page is closed.
constexpr const char* kNewRecordIdle = "idle";

}  // namespace

void WorldArenaNewRecordPopup::Initialize(const std::vector<WorldArenaNewRecordData>& datas) {
  // New records join the end of the queue, so those already waiting keep their order. While a page
  // animates in, the Dequeue below does nothing and the records wait; a page already at rest is
  // replaced at once.
  for (const WorldArenaNewRecordData& data : datas) m_items.push_back(data);
  Dequeue();
}

void WorldArenaNewRecordPopup::Dequeue() {
  if (m_bPlayingAnim) return;
  if (m_items.empty()) {
    // The base version is called by name because this class's own OnExit calls Dequeue, and the
    // two would call each other without end.
    GuiBase::OnExit();
    return;
  }
  m_currentData = std::move(m_items.front());
  m_items.pop_front();
  // Set before the animation starts, so a close touch during the entrance cannot skip the page. It
  // is cleared when the entrance completes, or below when there is no animation state.
  m_bPlayingAnim = true;
  // The content stays hidden until the animation's event calls SetData, so the previous page's
  // values do not show during the entrance.
  if (engine::SceneObject* parent = m_parent.get()) parent->set_active(false);
  engine::anim::UiSkeleton* graphic = m_animRecord.get();
  if (graphic) {
    // Skin, animation and loop flag are start settings that initialize(true) applies, so they must
    // be set before it. The state is fetched after it, because rebuilding the graphic can replace
    // the state.
    graphic->initial_skin = m_currentData.recordType == WorldArenaRecordType::Point ? "1" : "2";
    graphic->starting_animation = kNewRecordIn;
    graphic->starting_loop = false;
    graphic->initialize(true);
  }
  engine::anim::AnimationState* state = graphic ? graphic->state() : nullptr;
  if (!state) {
    // Without the graphic's data the page shows at once.
    SetData();
    m_bPlayingAnim = false;
    return;
  }
  // Removing first leaves one subscription each, whether the state is new or still carries the
  // handlers of an earlier page.
  state->on_event.remove(this, &WorldArenaNewRecordPopup::AnimationState_Event);
  state->on_event.add(this, &WorldArenaNewRecordPopup::AnimationState_Event);
  state->on_complete.remove(this, &WorldArenaNewRecordPopup::AnimationState_Complete);
  state->on_complete.add(this, &WorldArenaNewRecordPopup::AnimationState_Complete);
}

void WorldArenaNewRecordPopup::AnimationState_Event(engine::anim::TrackEntry*,
                                                    engine::anim::EventData) {
  SetData();
}

void WorldArenaNewRecordPopup::AnimationState_Complete(engine::anim::TrackEntry*) {
  engine::anim::UiSkeleton* graphic = m_animRecord.get();
  if (engine::anim::AnimationState* state = graphic ? graphic->state() : nullptr) {
    state->add_animation(0, kNewRecordIdle, true, 0);
    // The idle animation loops and would complete on each round. Without this removal every round
    // would queue another idle.
    state->on_complete.remove(this, &WorldArenaNewRecordPopup::AnimationState_Complete);
  }
  m_bPlayingAnim = false;
}

// Fills the page from m_currentData, which Dequeue has already taken off the queue. Point and tier
// records share the reward slots but show different halves of the page.
void WorldArenaNewRecordPopup::SetData() {
  if (engine::SceneObject* parent = m_parent.get()) parent->set_active(true);
  const WorldArenaNewRecordData& data = m_currentData;
  const bool point = data.recordType == WorldArenaRecordType::Point;
  if (engine::SceneObject* o = m_pointObejcts.get()) o->set_active(point);
  if (engine::SceneObject* o = m_tierObejcts.get()) o->set_active(!point);
  if (point) {
    if (LocalizeString* l = m_currentRank.get())
      l->SetLocaleKey("ui_localize_new_worldarena_point", {std::to_string(data.after)});
    // The second text shows the gain: a best that goes from 1200 to 1350 shows 1350 with a raise
    // of 150.
    if (LocalizeString* l = m_raiseRank.get())
      l->SetLocaleKey("ui_localize_new_worldarena_result_rankup_high",
                      {std::to_string(data.after - data.before)});
  } else {
    Utils::SetTierIcon(m_befTierIcon.get(), data.before, true);
    Utils::SetTierIcon(m_aftTierIcon.get(), data.after, true);
    LocalizeManager& texts = *LocalizeManager::Instance();
    if (LocalizeString* l = m_befTierName.get()) l->SetCustomText(texts.GetTierName(data.before));
    if (LocalizeString* l = m_aftTierName.get()) l->SetCustomText(texts.GetTierName(data.after));
  }
  for (size_t i = 0; i < m_liRewardSlot.size(); ++i) {
    WorldArenaNewRecordRewardEntity* slot = m_liRewardSlot[i].get();
    if (!slot) continue;
    // With 5 slots and 3 rewards the last 2 slots are hidden; rewards beyond the slot count are
    // not shown. Hiding matters because the slots are reused from page to page.
    const bool shown = i < data.reward.size();
    slot->object().set_active(shown);
    if (shown) slot->Initialize(data.reward[i]);
  }
}

// A close request moves to the next page, so the popup closes only after the last one.
void WorldArenaNewRecordPopup::OnExit() { Dequeue(); }
