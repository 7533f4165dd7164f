/*
 * Fills the world arena's two lists, opponents to fight and top rankers, from data held by
 * ArenaManager. Each list's parent empties itself when enabled and is filled by a later Initialize
 * call; the scroll list then calls back for each row, which reads its entry from the manager
 * again. Both row types share FillPlayer for the profile, the score and the defending heroes with
 * their blind covers. The refresh button runs its own countdown and, after a refresh reply,
 * reinitializes the whole screen. SyncList swaps the opponent list for a countdown panel during
 * settlement breaks.
 */
#include "screens/arena/WorldArenaLists.h"

#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/color.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/registry/Arena.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using WorldArenaConfig = TableManager::WorldArena::WorldArenaConfigKey;

namespace WorldArenaLists {

// Flags are used only if hiding is allowed and the player sent some; in either other case the
// manager's empty set applies.
std::vector<int32_t> BlindsOf(const SharedList<int32_t>& blinds, bool hidingAllowed) {
  if (hidingAllowed && blinds) return *blinds;
  return ArenaManager::Instance()->GetWorldArenaEmptyBlind();
}

// Only negative ranks count as unranked; 0 is printed as a number.
std::string RankText(int32_t rank) { return rank < 0 ? std::string("-") : std::to_string(rank); }

bool HasRankMedal(int32_t rank) { return rank >= 1 && rank <= 3; }

// Gives the two parameters of a countdown text, without padding: 5 minutes and 7 seconds become
// "5" and "7".
std::vector<std::string> MinutesAndSeconds(engine::TimeSpan left) {
  return {std::to_string(left.minutes()), std::to_string(left.seconds())};
}

}  // namespace WorldArenaLists

namespace {

// Whether either settlement break of the world arena runs.
bool WorldArenaBreakRuns() {
  // Despite its name, the manager's check returns true while the arena is open, so a false for
  // either the season or the daily settlement means a break.
  return !ArenaManager::IsWorldArenaCalculateTIme(false) ||
         !ArenaManager::IsWorldArenaCalculateTIme(true);
}

// The first reward of a world-arena setting; none when it holds none.
std::optional<Rewards> WorldArenaFirstReward(WorldArenaConfig key) {
  // A missing setting and an empty reward list both come back as nullopt, so callers test once.
  const auto rewards = TableManager::WorldArena::GetConfigRewards(key);
  if (!rewards || rewards->empty()) return std::nullopt;
  return rewards->front();
}

void ReInitializeWorldArenaScreen() {
  GuiManager* gui = GuiManager::Instance();
  // A refresh reply can arrive after the screen was closed, and then there is nothing to update.
  if (!gui->IsShowExistGUI<WorldArenaPopup>()) return;
  if (auto* popup = gui->Find<WorldArenaPopup>()) popup->ReInitialize();
}

}  // namespace

// ---- HeroWorldArenaSlot -----------------------------------------------------------------------

void HeroWorldArenaSlot::Init(Shared<SHero> hero, std::function<void(Shared<SHero>)> onClick) {
  HeroSlot::Init(std::move(hero), std::move(onClick));
  SetActiveLevel(false);
}

void HeroWorldArenaSlot::Clear() {
  HeroSlot::Clear();
  // The blind cover is cleared along with the hero so that a reused slot does not show the
  // previous player's cover.
  SetActiveBlind(false);
}

void HeroWorldArenaSlot::SetActiveBlind(bool active) {
  if (AtlasImage* blind = m_blind.get()) blind->object().set_active(active);
}

// ---- WorldArenaPlayerRow ----------------------------------------------------------------------

void WorldArenaPlayerRow::ClearHeroes() {
  for (const auto& slot : m_liDefenseHeroes)
    if (HeroWorldArenaSlot* s = slot.get()) s->Clear();
}

void WorldArenaPlayerRow::FillPlayer(const D::SWorldArenaRanker& player,
                                     const std::vector<int32_t>& blinds) {
  if (PlayerProfileSlot* slot = m_profileSlot.get()) {
    slot->InitializeSlot(PlayerProfileInfo(PlayerProfileType::HIDELEVELSHOWTIER, player.playerid,
                                           player.profileids, player.tier, player.gender),
                         nullptr, false);
  }
  // The nickname is text chosen by a player, so it is escaped to keep any markup in it from being
  // read as formatting.
  if (LocalizeString* l = m_playerName.get()) l->SetCustomText(RichText::Escape(player.nickname));
  if (LocalizeString* l = m_playerScore.get()) l->SetCustomText(std::to_string(player.score));
  if (LocalizeString* l = m_totalAttack.get())
    l->SetCustomText(Helper_Currency::ChangeMeasureToNumber(player.cp));
  // List rows are reused for other players, so old heroes go first; otherwise slots the new player
  // leaves empty would keep them.
  ClearHeroes();
  if (!player.heroes) return;
  for (const auto& hero : *player.heroes) {
    if (!hero || hero->slot < 0) continue;
    // A hero goes to the position in its slot field, not its place in the list: a lone hero with
    // slot 2 fills the third portrait.
    const auto at = static_cast<size_t>(hero->slot);
    // A slot the row or the flags do not have shows nothing.
    if (at >= m_liDefenseHeroes.size() || at >= blinds.size()) continue;
    HeroWorldArenaSlot* slot = m_liDefenseHeroes[at].get();
    if (!slot) continue;
    slot->Init(Helper_Hero::ConvertSSmallHeroToSHero(*hero), nullptr);
    // A flag of 1 covers the portrait. The hero is still filled in beneath it.
    slot->SetActiveBlind(blinds[at] == 1);
  }
}

// ---- WorldArenaFightEntity --------------------------------------------------------------------

void WorldArenaFightEntity::Initialize(Shared<D::SWorldArenaTarget> target) {
  m_targetData = std::move(target);
  if (!m_targetData) {
    // Without a target only the hero slots are emptied, and OnClick then ignores the row.
    ClearHeroes();
    return;
  }
  const D::SWorldArenaTarget& t = *m_targetData;
  FillPlayer(t, WorldArenaLists::BlindsOf(
                    t.blinds, ArenaManager::Instance()->IsPossiableBlindSystem_Target(t.playerid)));
  // A result of 1 shows the win mark, and the same value makes OnClick refuse another fight.
  if (engine::SceneObject* mark = m_ResultWin.get()) mark->set_active(t.result == 1);
}

// The checks run from cheapest to costliest for the player: break, target already beaten, then
// entry. One owned entry item or one free ticket is enough to start the fight; with neither, the
// ticket purchase opens instead.
void WorldArenaFightEntity::OnClick() {
  if (!m_targetData) return;
  if (WorldArenaBreakRuns()) {
    GuiManager::Instance()->ShowToastMessage("Toast_WorldArena_Not_Use_Time", 1.0f);
    return;
  }
  if (m_targetData->result == 1) return;
  const std::optional<Rewards> entry = WorldArenaFirstReward(WorldArenaConfig::WorldArenaEntryItem);
  if (!entry) return;
  ArenaManager& arena = *ArenaManager::Instance();
  const TableData::TableData_Item* item = entry->Item.tItem.get();
  const bool owned = item && ItemManager::Instance()->GetItemAmount(item->Index) >= 1;
  if (owned || arena.GetWorldArenaFreeTicket() > 0) {
    // The callback holds its own share of the target, and not the row, because the row may show
    // another opponent or be gone when the reply comes.
    const Shared<D::SWorldArenaTarget> target = m_targetData;
    arena.Send_ChoiceWorldArena(
        [target] {
          // The opponent's heroes are read from the manager inside the callback, since they are
          // wanted as they stand after the reply.
          BattleStageManager::Instance()->GoToBattleSceneForArena(
              D::ArenaSubType::WORLD, ArenaTargetUser(*target),
              ArenaManager::Instance()->GetTargetPlayerHero());
        },
        target->playerid);
    return;
  }
  const std::optional<Rewards> price =
      WorldArenaFirstReward(WorldArenaConfig::WorldArenaTicketPrice);
  // The purchase dialog is reached through a replaceable hook that may be unset, in which case the
  // click does nothing. Without a configured price it is offered as 0 STAR.
  if (ArenaMatchPopup::OpenItemAmountBuy) {
    ArenaMatchPopup::OpenItemAmountBuy(item,
                                       price ? price->Currency.CurrencyType : D::Currency::STAR,
                                       price ? static_cast<int32_t>(price->Currency.Amount) : 0);
  }
}

// ---- WorldArenaRefreshButton ------------------------------------------------------------------

void WorldArenaRefreshButton::Initialize() {
  // A cached time of -1 matches no normal countdown value, so the next waiting frame is drawn even
  // if the time equals the one shown before.
  m_shownMinutes = m_shownSeconds = -1;
  m_ieUpdate.stop();
  m_ieUpdate.start(*this, CoUpdate(), "world arena refresh");
}

// Leaves the button in its waiting look with a blank text until Initialize starts the countdown
// again.
void WorldArenaRefreshButton::Release() {
  m_ieUpdate.stop();
  m_shownMinutes = m_shownSeconds = -1;
  if (AtlasImage* image = m_buttonImage.get())
    image->SetAtlas(AtlasType::UIRESDEFAULT, kWaitSprite);
  if (LocalizeString* text = m_buttonString.get()) text->SetCustomText(" ");
}

void WorldArenaRefreshButton::SetLook(const char* sprite, const char* outline) {
  // The sprite is set only when it differs from the current one, which avoids needless atlas
  // changes.
  if (AtlasImage* image = m_buttonImage.get(); image && image->GetImageName() != sprite)
    image->SetAtlas(AtlasType::UIRESDEFAULT, sprite);
  if (engine::ui::Outline* o = m_buttonOutline.get()) {
    // A colour that cannot be parsed leaves the outline as it was.
    if (const auto colour = engine::parse_html_color(outline)) o->effect_color = *colour;
  }
}

// Returns whether the countdown must go on. Once a free refresh is available the button gets its
// free look and false ends CoUpdate; nothing polls again until Initialize is called.
bool WorldArenaRefreshButton::UpdateFrame() {
  ArenaManager& arena = *ArenaManager::Instance();
  if (arena.IsPossiableFreeRefresh()) {
    SetLook(kFreeSprite, "#539633");
    if (LocalizeString* text = m_buttonString.get()) text->SetLocaleKey(kFreeKey);
    return false;
  }
  const engine::TimeSpan left =
      arena.GetWorldArenaFreeRefreshTime() - TimeManager::Instance()->GetServerNow();
  // Most frames fall within the same second, so they return here without touching the widgets.
  if (left.minutes() == m_shownMinutes && left.seconds() == m_shownSeconds) return true;
  m_shownMinutes = left.minutes();
  m_shownSeconds = left.seconds();
  SetLook(kWaitSprite, "#383838");
  if (LocalizeString* text = m_buttonString.get())
    text->SetLocaleKey(kWaitKey, WorldArenaLists::MinutesAndSeconds(left));
  return true;
}

// The first update comes before any wait, so an already free refresh is shown without a countdown
// frame.
engine::Sequence WorldArenaRefreshButton::CoUpdate() {
  while (UpdateFrame()) co_await engine::next_frame();
}

void WorldArenaRefreshButton::OnClick_ResetButton() {
  // Only the daily settlement blocks a refresh here, unlike the fight button, which checks both
  // breaks.
  if (!ArenaManager::IsWorldArenaCalculateTIme(true)) return;
  // A free refresh is sent at once; a paid one needs a configured price and the player's
  // confirmation.
  if (ArenaManager::Instance()->IsPossiableFreeRefresh()) {
    ResetList();
    return;
  }
  const std::optional<Rewards> price =
      WorldArenaFirstReward(WorldArenaConfig::WorldArenaListResetCost);
  if (!price) return;
  const int64_t amount = price->Currency.Amount;
  auto* box = GuiManager::Instance()->Show<BuyConfirmPopup>(
      GuiManager::ELayerType::Front, true,
      std::vector<std::string>{"ui_localize_new_worldarena_popup_list_refrash_title",
                               "ui_localize_new_worldarena_popup_list_refrash_desc",
                               std::to_string(amount)});
  if (!box) return;
  box->InitalizeConfirm(
      price->Currency.CurrencyType, amount,
      [self = engine::Ref<WorldArenaRefreshButton>(this)](bool yes) {
        if (WorldArenaRefreshButton* button = self.get(); button && yes) button->ResetList();
      },
      ButtonSound::Effect_Lock, ButtonSound::Effect_Back);
}

void WorldArenaRefreshButton::ResetList() {
  ArenaManager::Instance()->Send_RefreshWorldArena(
      [self = engine::Ref<WorldArenaRefreshButton>(this)] {
        // The screen is refreshed even if this button is gone; the button's countdown restarts
        // only if it still exists.
        ReInitializeWorldArenaScreen();
        if (WorldArenaRefreshButton* button = self.get()) button->Initialize();
      });
}

// ---- WorldArenaFightParent --------------------------------------------------------------------

void WorldArenaFightParent::on_enable() {
  if (auto* list = m_scrollContent.get()) {
    // The row handler is assigned, not added, so enabling the panel again replaces it. It must be
    // in place before any count is given to the list, because that is what makes rows ask for
    // data.
    list->eventItemUpdate = [self = engine::Ref<WorldArenaFightParent>(this)](
                                int32_t index, WorldArenaFightEntity* row) {
      if (WorldArenaFightParent* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
  Initialize(true);
}

void WorldArenaFightParent::Initialize() { Initialize(false); }

// With true the panel is only emptied, so no old opponents show while new data is awaited; with
// false it is filled from the manager and the refresh countdown starts.
void WorldArenaFightParent::Initialize(bool onEnabled) {
  if (onEnabled) {
    Release();
    if (WorldArenaRefreshButton* button = m_refreshButton.get()) button->Release();
    return;
  }
  const auto count = static_cast<int32_t>(ArenaManager::Instance()->GetWorldArenaTargets()->size());
  if (auto* list = m_scrollContent.get()) {
    list->TryListUpdate(count);
    list->SelectedItemIndex(0);
  }
  if (WorldArenaRefreshButton* button = m_refreshButton.get()) button->Initialize();
}

void WorldArenaFightParent::Release() {
  if (auto* list = m_scrollContent.get()) list->TryListUpdate(0);
}

void WorldArenaFightParent::HandleScrollContent(int32_t index, WorldArenaFightEntity* row) {
  const auto targets = ArenaManager::Instance()->GetWorldArenaTargets();
  // The targets are fetched again for each row, so an index from an earlier, longer list is
  // ignored instead of read out of bounds.
  if (!row || index < 0 || static_cast<size_t>(index) >= targets->size()) return;
  row->Initialize((*targets)[static_cast<size_t>(index)]);
}

// Despite their names these two do not wait or loop: each call performs one step, and the caller
// has to repeat it to keep the countdown moving.
void WorldArenaFightParent::SyncListDaily_Coroutine() { SyncList(true); }
void WorldArenaFightParent::SyncListSeason_Coroutine() { SyncList(false); }

// The list's item count serves as the state. An empty list is refilled once the arena is open, and
// a filled one is emptied when a break begins, which also shows the panel. After that, each call
// updates the panel's countdown while it is visible.
void WorldArenaFightParent::SyncList(bool isDaily) {
  auto* list = m_scrollContent.get();
  engine::SceneObject* panel = m_daliyParent.get();
  if (!list || !panel) return;
  const bool open = ArenaManager::IsWorldArenaCalculateTIme(isDaily);
  if (list->itemCount() == 0) {
    if (open) {
      panel->set_active(false);
      const auto count =
          static_cast<int32_t>(ArenaManager::Instance()->GetWorldArenaTargets()->size());
      // With no targets loaded the list stays empty, so a later call tries again.
      if (count > 0) {
        list->TryListUpdate(count);
        list->SelectedItemIndex(0);
      }
    }
  } else if (!open) {
    list->TryListUpdate(0);
    panel->set_active(true);
    // Forgets the time of an earlier break so that the new countdown is written straight away.
    m_shownMinutes = m_shownSeconds = -1;
  }
  if (!panel->active_self()) return;
  const engine::TimeSpan left = ArenaManager::GetWorldArenaCalculateTime(isDaily);
  // Only the daily countdown hides its panel on reaching zero; the season panel stays until the
  // arena is open again.
  if (isDaily && left <= engine::TimeSpan()) {
    panel->set_active(false);
    return;
  }
  if (left.minutes() == m_shownMinutes && left.seconds() == m_shownSeconds) return;
  m_shownMinutes = left.minutes();
  m_shownSeconds = left.seconds();
  LocalizeString* text = m_daliyTimeText.get();
  if (!text) return;
  const std::vector<std::string> parts = WorldArenaLists::MinutesAndSeconds(left);
  if (isDaily) {
    text->SetLocaleKey("ui_localize_new_worldarena_daily_calculate", parts);
  } else {
    // The season text joins two localized lines, which a single locale key cannot hold, so it is
    // resolved here and set as custom text.
    text->SetCustomText(Localize::TextOrKey("ui_localize_new_worldarena_season_breaktime") + "\n" +
                        Localize::TextOrKey(WorldArenaRefreshButton::kWaitKey, parts));
  }
}

// ---- WorldArenaRankEntity ---------------------------------------------------------------------

void WorldArenaRankEntity::Initialize(Shared<D::SWorldArenaRanker> ranker) {
  if (!ranker) {
    // A null ranker turns the row into the player's own blank row, not an empty one.
    Release();
    return;
  }
  m_targetData = std::move(ranker);
  Fill();
}

void WorldArenaRankEntity::Fill() {
  if (!m_targetData) return;
  const D::SWorldArenaRanker& r = *m_targetData;
  const ArenaManager& arena = *ArenaManager::Instance();
  const bool own = r.playerid == AccountManager::Instance()->PlayerID();
  // The player's own row may use its blind flags without asking the manager; for others the
  // manager decides by player id.
  const bool hiding = own || arena.IsPossiableBlindSystem_Ranker(r.playerid);
  FillPlayer(r, WorldArenaLists::BlindsOf(r.blinds, hiding));
  if (LocalizeString* l = m_rankText.get()) l->SetCustomText(WorldArenaLists::RankText(r.rank));
  if (AtlasImage* icon = m_RankIcon.get()) {
    const bool medal = WorldArenaLists::HasRankMedal(r.rank);
    // The icon is switched both ways because a reused row may have held a medal before. Rank 2
    // uses RANK[1], as the sprites are indexed from 0.
    icon->object().set_active(medal);
    if (medal) {
      icon->SetAtlas(AtlasType::UIICON, DefineSpriteAtlas::RANK[static_cast<size_t>(r.rank - 1)]);
      // Called after the sprite is set, because the native size is that of the current sprite.
      icon->SetNativeSize();
    }
  }
}

// Builds a fresh entry holding only the player's id and blind flags. The id is what makes Fill
// treat the row as the player's own.
void WorldArenaRankEntity::Release() {
  const ArenaManager& arena = *ArenaManager::Instance();
  auto own = std::make_shared<D::SWorldArenaRanker>();
  own->playerid = AccountManager::Instance()->PlayerID();
  own->blinds = std::make_shared<std::vector<int32_t>>(arena.IsPossiableBlindSystem()
                                                           ? arena.GetWorldArenaBlind()
                                                           : arena.GetWorldArenaEmptyBlind());
  m_targetData = std::move(own);
  Fill();
}

// Completes the entry made by Release, whose id and blind flags it keeps. It writes into the
// object m_targetData points to, so calling it on a row that Initialize gave a ranker would
// overwrite that shared ranker.
void WorldArenaRankEntity::Initialize_Self() {
  if (!m_targetData) Release();
  const ArenaManager& arena = *ArenaManager::Instance();
  const AccountManager& account = *AccountManager::Instance();
  D::SWorldArenaRanker& own = *m_targetData;
  own.nickname = account.NickName();
  own.profileids = account.GetPlayer().profileids;
  own.score = arena.GetWorldArenaScore();
  own.cp = arena.GetWorldTotalPower();
  own.rank = arena.GetWorldArenaRank();
  own.tier = arena.GetWorldArenaTier();
  // A new hero list is made each time, so repeated calls do not pile up heroes.
  own.heroes = std::make_shared<std::vector<Shared<D::SSmallHero>>>();
  const std::vector<int32_t> deck = arena.GetWorldArenaDeck();
  for (size_t i = 0; i < deck.size(); ++i) {
    const auto hero = HeroManager::Instance()->FindHerobyHeroID(deck[i]);
    if (!hero) continue;
    auto small = Helper_Hero::ConvertSHeroToSSmallHero(*hero);
    // The slot is the deck position, which preserves gaps: if the second of three deck entries has
    // no hero, the others keep slots 0 and 2.
    small->slot = static_cast<int32_t>(i);
    own.heroes->push_back(std::move(small));
  }
  Fill();
}

// ---- WorldArenaRankParent ---------------------------------------------------------------------

void WorldArenaRankParent::on_enable() {
  if (auto* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<WorldArenaRankParent>(this)](
                                int32_t index, WorldArenaRankEntity* row) {
      if (WorldArenaRankParent* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
  Initialize(true);
}

void WorldArenaRankParent::Initialize() { Initialize(false); }

// With true the own row is blanked, the list emptied and the notice hidden, since an empty list
// does not yet mean there are no rankers. With false the manager's data is shown, and the notice
// appears only for a count of 0.
void WorldArenaRankParent::Initialize(bool onEnabled) {
  if (onEnabled) {
    if (WorldArenaRankEntity* own = m_myRank.get()) own->Release();
    if (auto* list = m_scrollContent.get()) list->TryListUpdate(0);
    if (LocalizeString* notice = m_noMemberText.get()) notice->object().set_active(false);
    return;
  }
  const auto count = static_cast<int32_t>(ArenaManager::Instance()->GetWorldArenaRankers()->size());
  if (auto* list = m_scrollContent.get()) list->TryListUpdate(count);
  if (WorldArenaRankEntity* own = m_myRank.get()) own->Initialize_Self();
  if (LocalizeString* notice = m_noMemberText.get()) notice->object().set_active(count == 0);
}

void WorldArenaRankParent::HandleScrollContent(int32_t index, WorldArenaRankEntity* row) {
  const auto rankers = ArenaManager::Instance()->GetWorldArenaRankers();
  // The same guard as in the opponent list: the rankers may have changed since the count was set.
  if (!row || index < 0 || static_cast<size_t>(index) >= rankers->size()) return;
  row->Initialize((*rankers)[static_cast<size_t>(index)]);
}
