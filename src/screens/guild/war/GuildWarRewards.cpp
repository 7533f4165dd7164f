/*
 * Shows what a guild war season pays: the reward tiers of guilds, the members ordered by
 * contribution, and a detail window with the rewards of one tier by place. The popups hand each
 * scroll list a row count, and the list calls back through eventItemUpdate to have a row filled.
 * Tiers come from the season's table rows, and a tier's reward group leads to the reward text for
 * a place. Places are counted from 0 in code and from 1 in the tables and on screen, and -1 means
 * unranked. Register must run before a popup is opened, because popups and rows are built from
 * templates found by name.
 */
#include "screens/guild/war/GuildWarRewards.h"

#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/ButtonSound.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;

namespace {

// Dereferenced without a check, so the guild manager has to exist before any of these windows is
// used.
GuildManager& RewardsGuild() { return *GuildManager::Instance(); }

// Takes a place counted from 0. Places 0 to 2 have a medal; any other value, including -1, yields
// an empty name instead of reading past the array.
const char* RewardMedal(int32_t place) {
  static const char* const kRewardMedals[] = {"1Rank1", "2Rank1", "3Rank1"};
  return place >= 0 && place < 3 ? kRewardMedals[place] : "";
}

// Matches the Index column of the tier, not its position in the list. An index with no row this
// season gives null, which the callers pass on as "no tier".
const GuildWarTier* TierOfIndex(int32_t index) {
  for (const GuildWarTier* tier : GuildWarRewardPopup::GuildWarRanks()) {
    if (tier->Index == index) return tier;
  }
  return nullptr;
}

// Accepts null so that a missing tier simply becomes missing rewards; PlaceReward then turns that
// into an empty text.
const GuildWarTierRewards* RewardsOfTier(const GuildWarTier* tier) {
  return tier ? TableManager::Guild::GuildWar::FindGuildRankRewards(tier->GuildArenaRankRewardGroup)
              : nullptr;
}

// Opens the detail window on the front layer and fills one of its two pages: with places set, the
// contributing members and their rewards, otherwise the rewards by place alone. A null tier still
// opens the window, but without rewards.
void OpenRewardDetail(const GuildWarTier* tier, bool places) {
  auto* detail = GuiManager::Instance()->Show<GuildWarRewardDetailPopup>(ELayerType::Front, true);
  if (!detail) return;
  if (places) {
    detail->InitializePopup_Rank(RewardsOfTier(tier));
  } else {
    detail->InitializePopup_Reward(RewardsOfTier(tier));
  }
}

}  // namespace

namespace GuildWarRewards {

// The table lookup counts places from 1, hence the added one: place 0 asks for the reward of rank
// 1. A missing row or a place without a reward gives an empty string, so callers need no check of
// their own.
std::string PlaceReward(const GuildWarTierRewards* row, int32_t place) {
  const TableData::TableText* text =
      row ? TableData::GuildWarRankMemberReward(*row, place + 1) : nullptr;
  return text ? *text : std::string();
}

// The position in the list is the place, so the list has to arrive sorted by rank. Null entries
// are skipped but still count: with a null at 0 and the player at 1, the result is 1. A missing
// list or an absent player gives -1.
int32_t OwnPlace(const SharedList<Shared<D::SContribution>>& list) {
  if (!list) return -1;
  const int64_t me = AccountManager::Instance()->PlayerID();
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] && (*list)[i]->playerid == me) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace GuildWarRewards

// ---- GuildWarRewardEntity ----

void GuildWarRewardEntity::Release() {
  // Hides every optional part first, since a scroll list reuses its row objects. Without this a
  // row that showed a medal could keep it after being refilled for a lower rank.
  if (engine::SceneObject* o = m_PointParent.get()) o->set_active(false);
  if (AtlasImage* icon = m_RankIcon.get()) icon->object().set_active(false);
  if (LocalizeString* label = m_RankCount.get()) label->object().set_active(false);
  if (engine::SceneObject* o = m_ButtonParent.get()) o->set_active(false);
}

// Fills a tier row from a rank counted from 0 and its tier. The tier list passes the row's
// position, while the own guild's row passes the guild's rank. A negative rank or a missing tier
// leaves only the "----" label visible, without points or detail button.
void GuildWarRewardEntity::InitializeEntity(int32_t nIndex, const GuildWarTier* data,
                                            bool bSelected) {
  Release();
  rankInfo = data;
  LocalizeString* label = m_RankCount.get();
  if (nIndex < 0 || !data) {
    if (label) {
      label->object().set_active(true);
      label->SetCustomText("----");
    }
    return;
  }
  if (engine::SceneObject* o = m_ButtonParent.get()) o->set_active(true);
  // Stored counting from 1. An nIndex of 2 becomes 3 and still gets a medal; an nIndex of 3
  // becomes 4 and gets the text label.
  nRankIndex = nIndex + 1;
  if (nRankIndex <= 3) {
    if (AtlasImage* icon = m_RankIcon.get()) {
      icon->object().set_active(true);
      icon->SetImage(AtlasType::UIICON, RewardMedal(nIndex));
    }
  } else if (label) {
    label->object().set_active(true);
    // The same RankCount is a share or a position depending on the tier's type: a count of 10
    // reads "10%" for Range and "10" for Rank.
    const ArenaRankType type = TableData::GuildWarRankTierType(*data);
    if (type == ArenaRankType::Range) label->SetCustomText(engine::format("{0}%", data->RankCount));
    if (type == ArenaRankType::Rank) label->SetCustomText(std::to_string(data->RankCount));
  }
  if (engine::SceneObject* mark = m_Selected.get()) mark->set_active(bSelected);
  if (LocalizeString* points = m_PointAmount.get())
    points->SetCustomText(std::to_string(data->GuildPointReward));
  // A tier that grants no guild points hides the whole block rather than showing a 0.
  if (engine::SceneObject* o = m_PointParent.get()) o->set_active(data->GuildPointReward > 0);
}

// The false selects the page with rewards by place, not the one listing members.
void GuildWarRewardEntity::OnClick_RewardDetail() { OpenRewardDetail(rankInfo, false); }

void GuildWarRewardEntity::OnClick_RewardDetailSelf() {
  OpenRewardDetail(rankInfo, nRankIndex == RewardsGuild().guildWarContributionRewardIndex);
}

// ---- GuildWarRewardDetailEntity ----

void GuildWarRewardDetailEntity::Release() {
  // Clears the row before it is refilled. Reward slots in particular must be hidden here, because
  // SetRewards only switches on the ones it needs: a row going from three rewards to one would
  // otherwise keep two old ones.
  if (AtlasImage* icon = m_rankIcon.get()) icon->object().set_active(false);
  if (LocalizeString* label = m_rankCount.get()) label->SetCustomText("");
  for (const auto& slot : m_liRewardSlot) {
    if (slot) slot->object().set_active(false);
  }
}

void GuildWarRewardDetailEntity::SetRewards(const std::string& rewards) {
  // Text that yields no rewards becomes an empty list, so the slots simply stay hidden as Release
  // left them.
  const RewardList list = Helper_Reward::ReturnRewards(rewards, 0, 0).value_or(RewardList{});
  // Bounded by both the rewards and the slots of the row, so rewards beyond the last slot are not
  // drawn. An empty slot reference uses up its position, and its reward is skipped too.
  for (size_t i = 0; i < list.size() && i < m_liRewardSlot.size(); ++i) {
    if (ItemTableRewardSlot* slot = m_liRewardSlot[i].get()) {
      slot->object().set_active(true);
      slot->InitializeBox(list[i]);
    }
  }
}

void GuildWarRewardDetailEntity::SetRanks(int32_t rank) {
  // Decides between number and medal, of which exactly one is visible. Rank -1 shows "----", rank
  // 1 shows the second medal, and rank 3 shows the number 4.
  const bool number = rank < 0 || rank > 2;
  if (LocalizeString* label = m_rankCount.get()) {
    label->object().set_active(number);
    label->SetCustomText(rank < 0 ? "----" : std::to_string(rank + 1));
  }
  if (AtlasImage* icon = m_rankIcon.get()) {
    icon->object().set_active(!number);
    if (!number) icon->SetImage(AtlasType::UIICON, RewardMedal(rank));
  }
}

// Release has to come first, as it hides the slots and the icon that the two setters then switch
// on again. The player may be null: the row then shows only the place and its rewards, with the
// profile block hidden.
void GuildWarRewardDetailEntity::InitializeEntity(int32_t rank,
                                                  const Shared<D::SContribution>& player,
                                                  const std::string& rewards) {
  Release();
  SetRewards(rewards);
  SetRanks(rank);
  if (engine::SceneObject* profile = m_profileParent.get()) profile->set_active(player != nullptr);
  if (!player) return;
  if (PlayerProfileSlot* slot = m_profileSlot.get())
    slot->InitializeSlot(PlayerProfileInfo(PlayerProfileType::GENERIC, *player), nullptr, false);
  // The nickname is text chosen by a player, so it is escaped to keep markup in it from being
  // interpreted by the label.
  if (LocalizeString* label = m_nickname.get())
    label->SetCustomText(RichText::Escape(player->nickname));
  if (LocalizeString* label = m_score.get()) label->SetCustomText(std::to_string(player->warcb));
}

// ---- GuildWarRewardPopup ----

std::vector<const GuildWarTier*> GuildWarRewardPopup::GuildWarRanks() {
  // Collects the current season's tiers in table order, leaving out null rows. The pointers are
  // borrowed from the table and not owned. Both the row count and the row handler use this list,
  // so their indices agree. A season without tiers gives an empty list.
  std::vector<const GuildWarTier*> out;
  if (const auto* rows =
          TableManager::Guild::GuildWar::FindGuildRanks(RewardsGuild().GetGuildWarSeason())) {
    for (const auto& row : *rows) {
      if (row) out.push_back(row.get());
    }
  }
  return out;
}

void GuildWarRewardPopup::OnEnter() {
  // The lists fill their rows only through these handlers, so they must be in place before
  // InitializePopup triggers the first list update. They capture this directly, which is why
  // OnLeave removes them again.
  if (auto* list = m_ScrollContent.get())
    list->eventItemUpdate = [this](int32_t i, GuildWarRewardEntity* row) {
      HandlerScrollContent(i, row);
    };
  if (auto* list = m_ScrollContent_Rank.get())
    list->eventItemUpdate = [this](int32_t i, GuildWarRewardDetailEntity* row) {
      HandlerScrollContent_Rank(i, row);
    };
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildWarRewardPopup::OnLeave() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  if (auto* list = m_ScrollContent_Rank.get()) list->eventItemUpdate = nullptr;
}

void GuildWarRewardPopup::OnExit() {
  // The countdown is stopped before the window closes, so that it does not go on to trigger the
  // season's end for a closed popup.
  if (GuildWarSeasonTime* time = m_SeasonText.get()) time->StopTimer();
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void GuildWarRewardPopup::InitializePopup(int32_t rewardIndex,
                                          SharedList<Shared<D::SContribution>> list) {
  // Both values are stored before the toggles are raised below, because the contribution page
  // reads them whenever its toggle is switched on.
  nContributionRewardIndex = rewardIndex;
  liContribution = std::move(list);
  if (GuildWarSeasonTime* time = m_SeasonText.get()) {
    // The timer can outlive the window, so its callback holds a reference that is checked on
    // firing instead of a plain this.
    const engine::Ref<GuildWarRewardPopup> self(this);
    time->InitializeTime(
        [self] {
          if (GuildWarRewardPopup* popup = self.get()) popup->OnEndTimeCallback();
        },
        nullptr);
  }
  // The listeners must be attached before the first toggle is raised, or no page would be filled
  // on opening.
  InitializeToggles();
  if (engine::ui::Toggle* tiers = m_liToggles[0].get()) {
    // The state is set silently and the event then raised by hand. This makes ShowTiers run
    // exactly once, even if the toggle was already on and would have reported no change.
    tiers->set_is_on_without_notify(true);
    tiers->on_value_changed.raise(true);
  }
}

void GuildWarRewardPopup::InitializeToggles() {
  // Old listeners are dropped first; otherwise a second InitializePopup on the same window would
  // add another set and fill each page twice per switch.
  for (const auto& toggle : m_liToggles) {
    if (toggle) toggle->on_value_changed.clear();
  }
  if (engine::ui::Toggle* tiers = m_liToggles[0].get())
    tiers->on_value_changed.add([this](bool on) { ShowTiers(on); });
  if (engine::ui::Toggle* places = m_liToggles[1].get())
    places->on_value_changed.add([this](bool on) { ShowContributions(on); });
}

void GuildWarRewardPopup::ShowTiers(bool on) {
  // A toggle also reports being switched off. Only the one switched on acts, and it hides the
  // other page itself.
  if (!on) return;
  if (engine::SceneObject* page = m_rankParent.get()) page->set_active(false);
  if (engine::SceneObject* page = m_rewardParent.get()) page->set_active(true);
  const GuildWarInfomation info = RewardsGuild().GetGuildWarInfomation();
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(GuildWarRanks().size()));
  // The own guild's tier is found by the reward index, while the rank shown on the row comes from
  // guildRank. An unranked guild, with a negative rank, gets the "----" row.
  currentRankTableData = TierOfIndex(info.rewardIndex);
  if (GuildWarRewardEntity* own = m_MyRank.get())
    own->InitializeEntity(info.guildRank, currentRankTableData, false);
}

void GuildWarRewardPopup::ShowContributions(bool on) {
  if (!on) return;
  if (engine::SceneObject* page = m_rewardParent.get()) page->set_active(false);
  if (engine::SceneObject* page = m_rankParent.get()) page->set_active(true);
  // Has to be set before the list update, because the row handler reads this tier to look up each
  // place's reward. The tier page assigns the same field, so it is set again on each switch.
  currentRankTableData = TierOfIndex(nContributionRewardIndex);
  GuildWarRewardDetailEntity* own = m_MyContributionRank.get();
  // Without contributions the own row is shown as unranked and the list is left untouched.
  if (!liContribution || liContribution->empty()) {
    if (own) own->InitializeEntity(-1, "");
    return;
  }
  if (auto* list = m_ScrollContent_Rank.get())
    list->TryListUpdate(static_cast<int32_t>(liContribution->size()));
  const int32_t place = GuildWarRewards::OwnPlace(liContribution);
  if (!own) return;
  // A player who is not in the list gets the unranked row. Otherwise the place serves both as list
  // index and as rank: place 4 reads entry 4 and shows as 5.
  if (place < 0) {
    own->InitializeEntity(-1, "");
  } else {
    own->InitializeEntity(place, (*liContribution)[static_cast<size_t>(place)],
                          GuildWarRewards::PlaceReward(RewardsOfTier(currentRankTableData), place));
  }
}

void GuildWarRewardPopup::HandlerScrollContent(int32_t index, GuildWarRewardEntity* row) {
  // The tiers are read again for every row, so the index is checked against the current list and
  // not the count given earlier. A row whose index no longer exists stays as it is.
  const auto tiers = GuildWarRanks();
  if (!row || index < 0 || static_cast<size_t>(index) >= tiers.size()) return;
  row->InitializeEntity(index, tiers[static_cast<size_t>(index)],
                        RewardsGuild().guildWarInfomation.rewardIndex == index + 1);
}

void GuildWarRewardPopup::HandlerScrollContent_Rank(int32_t index,
                                                    GuildWarRewardDetailEntity* row) {
  // A late update for a list that is gone or has become shorter is ignored instead of reading
  // beyond its end.
  if (!row || !liContribution || index < 0 || static_cast<size_t>(index) >= liContribution->size())
    return;
  row->InitializeEntity(index, (*liContribution)[static_cast<size_t>(index)],
                        GuildWarRewards::PlaceReward(RewardsOfTier(currentRankTableData), index));
}

void GuildWarRewardPopup::OnEndTimeCallback() {
  // The season is over, so the war data is requested anew and the windows change only when the
  // answer arrives. By then this popup may be gone, hence the checked reference.
  const engine::Ref<GuildWarRewardPopup> self(this);
  RewardsGuild().Send_EnterGuildWar([self] {
    // The detail window lies in front of this popup and is closed first, then the popup itself,
    // and last the main war window, if open, is filled again from the fresh data. Windows that
    // exist but are not active are left alone.
    GuiManager* gui = GuiManager::Instance();
    if (auto* detail = gui->Find<GuildWarRewardDetailPopup>();
        detail && detail->object().active_self())
      detail->OnExit();
    if (GuildWarRewardPopup* popup = self.get()) popup->OnExit();
    if (auto* war = gui->Find<GuildWarPopup>(); war && war->object().active_self())
      war->InitializePopup();
  });
}

// ---- GuildWarRewardDetailPopup ----

void GuildWarRewardDetailPopup::OnEnter() {
  // Clears both lists on opening, so the window does not start with rows from the tier viewed
  // before.
  if (auto* list = m_scrollContent_Rank.get()) list->Reset();
  if (auto* list = m_scrollContent_Reward.get()) list->Reset();
}

void GuildWarRewardDetailPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// Shows the guild's members by contribution, each with the reward this tier pays for their place.
// The members come from the guild manager, not from the popup that opened the window. A null row
// still lists them, without rewards.
void GuildWarRewardDetailPopup::InitializePopup_Rank(const GuildWarTierRewards* row) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Stored ahead of the list update, since the row handler takes the rewards from this field.
  rewardInfo = row;
  if (engine::SceneObject* page = m_rankParent.get()) page->set_active(true);
  if (engine::SceneObject* page = m_rewardParent.get()) page->set_active(false);
  const auto& list = RewardsGuild().guildWarContributionlist;
  if (auto* scroll = m_scrollContent_Rank.get()) {
    scroll->eventItemUpdate = [this](int32_t i, GuildWarRewardDetailEntity* r) {
      HandlerScrollContent_Rank(i, r);
    };
    scroll->TryListUpdate(static_cast<int32_t>(list ? list->size() : 0));
    scroll->SelectedItemIndex(0);
  }
  const int32_t place = GuildWarRewards::OwnPlace(list);
  if (GuildWarRewardDetailEntity* own = m_myRankEntity.get()) {
    // OwnPlace gives -1 for a missing list as well, so the list can be dereferenced in the other
    // branch without a further check.
    if (place < 0) {
      own->InitializeEntity(place, "");
    } else {
      own->InitializeEntity(place, (*list)[static_cast<size_t>(place)],
                            GuildWarRewards::PlaceReward(row, place));
    }
  }
}

// Shows what each place of the tier earns, with no members attached. The number of rows follows
// the tier's RankNReward entries, so a tier without a reward row gives an empty list.
void GuildWarRewardDetailPopup::InitializePopup_Reward(const GuildWarTierRewards* row) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  rewardInfo = row;
  if (engine::SceneObject* page = m_rewardParent.get()) page->set_active(true);
  if (engine::SceneObject* page = m_rankParent.get()) page->set_active(false);
  if (auto* scroll = m_scrollContent_Reward.get()) {
    scroll->eventItemUpdate = [this](int32_t i, GuildWarRewardDetailEntity* r) {
      HandlerScrollContent_Reward(i, r);
    };
    scroll->TryListUpdate(static_cast<int32_t>(row ? row->RankNReward.size() : 0));
    scroll->SelectedItemIndex(0);
  }
}

void GuildWarRewardDetailPopup::HandlerScrollContent_Rank(int32_t index,
                                                          GuildWarRewardDetailEntity* row) {
  // Fetched from the manager on each call, as the list may have been replaced since the window was
  // filled; the bounds check therefore uses its present size.
  const auto& list = RewardsGuild().guildWarContributionlist;
  if (!row || !list || index < 0 || static_cast<size_t>(index) >= list->size()) return;
  row->InitializeEntity(index, (*list)[static_cast<size_t>(index)],
                        GuildWarRewards::PlaceReward(rewardInfo, index));
}

void GuildWarRewardDetailPopup::HandlerScrollContent_Reward(int32_t index,
                                                            GuildWarRewardDetailEntity* row) {
  if (!row) return;
  // The index is the place, and no player is passed, because this page tells what a place earns
  // and not who holds it. An index without a reward yields a row with no reward slots.
  row->InitializeEntity(index, GuildWarRewards::PlaceReward(rewardInfo, index));
}

// ---- The templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// These names are the keys under which Register stores the builders and by which the popups and
// rows instantiate them, so both sides must use the same constants.
constexpr const char* kTierRow = "UI/Slot/GuildWarRewardEntity";
constexpr const char* kPlaceRow = "UI/Slot/GuildWarRewardDetailEntity";
constexpr const char* kPlaceRewardSlot = "UI/Slot/GuildWarPlaceRewardSlot";

AtlasImage* RewardIcon(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  engine::SceneObject* o = Child(parent, name, pos, {80, 80});
  o->add_component<engine::ui::Image>();
  return o->add_component<AtlasImage>();
}

void BuildTierRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 120};
  auto* row = root.add_component<GuildWarRewardEntity>();
  // The medal and the rank label share one position on purpose of the row logic, which shows only
  // one of them at a time.
  row->m_RankIcon = RewardIcon(root, "RankIcon", {-360, 0});
  row->m_RankCount = Label(root, "RankCount", {-360, 0}, {120, 50});
  engine::SceneObject* selected = Child(root, "Selected", {0, 0}, {860, 120});
  selected->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_Selected = selected;
  engine::SceneObject* points = Child(root, "Points", {0, 0}, {300, 60});
  row->m_PointParent = points;
  row->m_PointAmount = Label(*points, "Amount", {0, 0}, {300, 60});
  engine::SceneObject* buttons = Child(root, "Buttons", {340, 0}, {160, 100});
  row->m_ButtonParent = buttons;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*buttons, "Detail", {0, 0}, &label)
      ->on_click.add(row, &GuildWarRewardEntity::OnClick_RewardDetail);
}

// Builds the content of a place row: rank, profile block and reward slots. The name, score and
// portrait hang under the profile object, so that hiding it removes all three when a row has no
// player.
GuildWarRewardDetailEntity* BuildPlace(engine::SceneObject& root) {
  auto* row = root.add_component<GuildWarRewardDetailEntity>();
  row->m_rankIcon = RewardIcon(root, "RankIcon", {-380, 0});
  row->m_rankCount = Label(root, "RankCount", {-380, 0}, {100, 50});
  engine::SceneObject* profile = Child(root, "Profile", {-200, 0}, {300, 100});
  row->m_profileParent = profile;
  row->m_profileSlot = PlayerProfileSlot::Build(*profile, "Slot", {-100, 0}, 90);
  row->m_nickname = Label(*profile, "Nickname", {40, 20}, {200, 40});
  row->m_score = Label(*profile, "Score", {40, -20}, {200, 40});
  for (size_t i = 0; i < row->m_liRewardSlot.size(); ++i) {
    const std::string name = "Reward" + std::to_string(i);
    engine::SceneObject* slot = engine::instantiate(kPlaceRewardSlot, &root);
    // A slot that cannot be created leaves its reference empty; Release and SetRewards both test
    // for that.
    if (!slot) continue;
    slot->set_name(name);
    row->m_liRewardSlot[i] = slot->get_component<ItemTableRewardSlot>();
  }
  return row;
}

void BuildPlaceRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 120};
  BuildPlace(root);
}

void BuildRewardPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarRewardPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1500});
  LocalizeString* season = Label(*frame, "Season", {0, 690}, {700, 60});
  popup->m_SeasonText = season->object().add_component<GuildWarSeasonTime>();
  popup->m_SeasonText->timeText = season;
  // The order matters: toggle 0 opens the tiers and toggle 1 the places, as InitializeToggles
  // wires them. The formula puts them at x = -200 and x = 200.
  for (size_t i = 0; i < popup->m_liToggles.size(); ++i) {
    const std::string name = "Toggle" + std::to_string(i);
    popup->m_liToggles[i] =
        Child(*frame, name.c_str(), {-200.0f + 400.0f * static_cast<float>(i), 600}, {300, 80})
            ->add_component<engine::ui::Toggle>();
  }
  engine::SceneObject* tiers = Child(*frame, "Tiers", {0, -60}, {900, 1200});
  popup->m_rewardParent = tiers;
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_GuildWarRewardEntity>(
      *tiers, "List", {0, 80}, {880, 1000}, kTierRow, 1);
  // The guild's own row uses the same template as the list rows but sits directly on the page,
  // outside the scroll list, and is filled by ShowTiers.
  engine::SceneObject* ownTier = engine::instantiate(kTierRow, tiers);
  if (ownTier) popup->m_MyRank = ownTier->get_component<GuildWarRewardEntity>();
  engine::SceneObject* places = Child(*frame, "Places", {0, -60}, {900, 1200});
  // The places page starts hidden, matching the tier page that InitializePopup opens first.
  places->set_active(false);
  popup->m_rankParent = places;
  popup->m_ScrollContent_Rank =
      PopupTemplates::ScrollList<ScrollContent_GuildWarRewardDetailEntity>(
          *places, "List", {0, 80}, {880, 1000}, kPlaceRow, 1);
  engine::SceneObject* ownPlace = engine::instantiate(kPlaceRow, places);
  if (ownPlace) popup->m_MyContributionRank = ownPlace->get_component<GuildWarRewardDetailEntity>();
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 690}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

void BuildDetailPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarRewardDetailPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1400});
  // Both pages occupy the same area and start out active; whichever InitializePopup variant is
  // called shows one and hides the other.
  engine::SceneObject* places = Child(*frame, "Places", {0, 0}, {900, 1200});
  popup->m_rankParent = places;
  popup->m_scrollContent_Rank =
      PopupTemplates::ScrollList<ScrollContent_GuildWarRewardDetailEntity>(
          *places, "List", {0, 80}, {880, 1000}, kPlaceRow, 1);
  engine::SceneObject* own = engine::instantiate(kPlaceRow, places);
  if (own) popup->m_myRankEntity = own->get_component<GuildWarRewardDetailEntity>();
  engine::SceneObject* rewards = Child(*frame, "Rewards", {0, 0}, {900, 1200});
  popup->m_rewardParent = rewards;
  popup->m_scrollContent_Reward =
      PopupTemplates::ScrollList<ScrollContent_GuildWarRewardDetailEntity>(
          *rewards, "List", {0, 0}, {880, 1100}, kPlaceRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 640}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

}  // namespace

namespace GuildWarRewards {

// Binds the template names to their builders and makes both popups known to the window manager.
// The rows rely on the reward slot template and the popups on the row templates, so all of them
// are needed before either window is shown.
void Register() {
  engine::TemplateRegistry::add(kPlaceRewardSlot, ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add(kTierRow, BuildTierRow);
  engine::TemplateRegistry::add(kPlaceRow, BuildPlaceRow);
  engine::TemplateRegistry::add("UI/Popup/GuildWarRewardPopup", BuildRewardPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildWarRewardDetailPopup", BuildDetailPopup);
  GuiManager::RegisterWindow<GuildWarRewardPopup>();
  GuiManager::RegisterWindow<GuildWarRewardDetailPopup>();
}

}  // namespace GuildWarRewards
