/*
 * Shows one ranking board with the account's own row, a recycled list of rankers and the extras of
 * that board. InitializePopup stores the board type, which then decides what SourceCount,
 * HandleRow and RefreshRedDot read. The rank lists stay in the managers and are read again for
 * each row, so they must be loaded before InitializePopup runs. The guild-boss tabs request the
 * other boss ranking and initialize the same popup again, while the reward button opens a separate
 * popup once its list has arrived.
 */
#include "screens/ranking/RankingBoardCategoryRankPopup.h"

#include <type_traits>
#include <utility>

#include "content/guild/GuildManager.h"
#include "content/minigames/RaceManager.h"
#include "content/ranking/RankBoardManager.h"
#include "core/Localize.h"
#include "localization/LocalizeManager.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/ranking/RankingBoardRewardPopup.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using T = RankingBoardType;

namespace {

// The size of a reply's list; 0 without a reply or a list.
template <class Res>
int32_t RankPopupCount(const Shared<Res>& res) {
  return res && res->ranks ? static_cast<int32_t>(res->ranks->size()) : 0;
}

// Entry i of a reply's list; none outside it.
template <class Res>
auto RankPopupAt(const Shared<Res>& res, int32_t i)
    -> std::remove_cvref_t<decltype(res->ranks->front())> {
  // The return type drops the reference from front(), so an index outside the list can give a null
  // entry. The row then shows a blank player.
  if (i < 0 || i >= RankPopupCount(res)) return nullptr;
  return (*res->ranks)[static_cast<size_t>(i)];
}

// Overload for managers that hand out a plain list, so that SourceCount can treat lists and
// replies alike.
template <class R>
int32_t RankPopupCount(const std::vector<R>& list) {
  return static_cast<int32_t>(list.size());
}

// The medal tab's look: the shown board's icon and a yellow frame, the other's plain.
void RankPopupTabLook(AtlasImage* icon, AtlasImage* frame, bool shown) {
  if (icon) {
    icon->SetImage(AtlasType::UIICON, shown ? "Icon_Medal2" : "Icon_Medal1");
    icon->SetNativeSize();
  }
  if (frame)
    frame->SetColor(shown ? engine::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}
                          : engine::Color{1, 1, 1, 1});
}

bool RankPopupIsGuildBoss(T type) { return type == T::GUILDBOSS || type == T::GUILDBOSS_PERSON; }

}  // namespace

void RankingBoardCategoryRankPopup::InitializePopup(RankingBoardType eType, int32_t nMyRank,
                                                    std::string strFloor) {
  // Must come first: BindList and RefreshRedDot below work from the stored type. The boss tabs
  // call this method again on an open popup, so the parts that differ between those two boards are
  // set both ways.
  m_eBoardType = eType;
  // Gender -1 means none given, and the empty icon name hides the value icon. On guild-kind boards
  // the row takes its score from the managers, not from strFloor.
  if (RankBoardRankEntity* mine = m_MyRankEntity.get())
    mine->InitializeEntity(eType, nMyRank, std::move(strFloor), -1, std::string());
  BindList();
  if (LocalizeString* title = m_Title.get()) {
    std::vector<std::string> params;
    // Only the boss titles take a parameter. Without a selected boss an empty string is passed, so
    // the title still gets its one argument.
    if (RankPopupIsGuildBoss(eType)) {
      const auto* boss = GuildManager::Instance()->GetSelectBossTableData();
      params.push_back(boss ? Localize::TextOrKey(boss->Name) : std::string());
    }
    title->SetLocaleKey(LocalizeManager::GetRankingBoardTitle(eType), std::move(params));
  }
  // Only the top edge moves and x is kept. The value is absolute, so running this twice doesn't
  // shift the list further.
  if (engine::ui::RectTransform* area = m_boardRect.get();
      area && (eType == T::CAMPAIGN || eType == T::TOWER || eType == T::HARDCAMPAIGN)) {
    engine::ui::Vec2 top = area->offset_max();
    top.y = -kBoardListTop;
    area->set_offset_max(top);
  }
  const int32_t faction = RankBoardManager::ConvertFactionRank(eType);
  if (engine::SceneObject* banner = m_factionParent.get()) banner->set_active(faction > 0);
  Utils::SetFactionRankBannerSprite(m_factionBanner.get(), faction);
  const bool guildBoss = RankPopupIsGuildBoss(eType);
  const bool miniGame = eType == T::MINIGAME_RACE || eType == T::MINIGAME_RUN;
  if (engine::SceneObject* menus = m_guildMenus.get()) menus->set_active(guildBoss);
  // The boss and mini-game boards have no reward button; campaign, tower and faction boards do.
  if (engine::ui::Button* reward = m_rankingButton.get())
    reward->object().set_active(!guildBoss && !miniGame);
  RefreshRedDot();
  if (LocalizeString* caption = m_MyRankText.get())
    caption->SetLocaleKey(eType == T::GUILDBOSS ? "ui_localize_guildboss_myguildrank"
                                                : "ui_localize_myrank");
  RankPopupTabLook(m_guildPersonIcon.get(), m_guildPersonFrame.get(), eType == T::GUILDBOSS_PERSON);
  RankPopupTabLook(m_guildIcon.get(), m_guildFrame.get(), eType == T::GUILDBOSS);
}

// Must read the same source as HandleRow for each board, since HandleRow uses this count as the
// bound for its index. A board without a case here has an empty list.
int32_t RankingBoardCategoryRankPopup::SourceCount() const {
  const RankBoardManager& boards = *RankBoardManager::Instance();
  const GuildManager& guild = *GuildManager::Instance();
  switch (m_eBoardType) {
    case T::FACTION_FIRE:
    case T::FACTION_WIND:
    case T::FACTION_NATURE:
    case T::FACTION_WATER:
      // The four faction boards share one getter that takes no faction, so the list loaded last
      // must be that of the shown board.
      return RankPopupCount(boards.GetFactionRankerList());
    case T::CAMPAIGN:
      return RankPopupCount(boards.GetCampaignRankList());
    case T::TOWER:
      return RankPopupCount(boards.GetTowerRankList());
    case T::HARDCAMPAIGN:
      return RankPopupCount(boards.GetHardCampaignRankList());
    case T::GUILDBOSS:
      return RankPopupCount(guild.GetBossDamageGuildRankData());
    case T::GUILDBOSS_PERSON:
      return RankPopupCount(guild.GetBossDamagePersonRankData());
    case T::MINIGAME_RACE:
      return RankPopupCount(RaceManager::Instance()->m_rankData);
    case T::MINIGAME_RUN:
      return RankPopupCount(RunGameManager::Instance()->m_rankData);
    default:
      return 0;
  }
}

void RankingBoardCategoryRankPopup::BindList() {
  ScrollContent_RankBoardRankEntity* list = m_ScrollContent.get();
  if (!list) return;
  // The handler is set before TryListUpdate, so that it is in place when rows are asked for. It
  // captures this popup, which is why Unbind clears it.
  list->eventItemUpdate = nullptr;
  list->eventItemUpdate = [this](int32_t i, RankBoardRankEntity* row) { HandleRow(i, row); };
  list->TryListUpdate(SourceCount());
}

void RankingBoardCategoryRankPopup::HandleRow(int32_t index, RankBoardRankEntity* row) {
  // Checked against the current count, not the one given to the list, because the managers' lists
  // can change between binding and scrolling. The plain lists below are indexed without a check of
  // their own.
  if (!row || index < 0 || index >= SourceCount()) return;
  const size_t at = static_cast<size_t>(index);
  // Places are 1-based: index 0 is place 1.
  const int32_t place = index + 1;
  const RankBoardManager& boards = *RankBoardManager::Instance();
  const GuildManager& guild = *GuildManager::Instance();
  switch (m_eBoardType) {
    case T::FACTION_FIRE:
    case T::FACTION_WIND:
    case T::FACTION_NATURE:
    case T::FACTION_WATER:
      row->InitializeEntity(place, boards.GetFactionRankerList()[at], m_eBoardType, "");
      break;
    case T::CAMPAIGN:
      row->InitializeEntity(place, boards.GetCampaignRankList()[at], "");
      break;
    case T::TOWER:
      row->InitializeEntity(place, boards.GetTowerRankList()[at], "");
      break;
    // The hard campaign's rows are campaign rows.
    case T::HARDCAMPAIGN:
      // This overload binds the row as CAMPAIGN, so the row's own type differs from the popup's
      // and it can carry the friend mark.
      row->InitializeEntity(place, boards.GetHardCampaignRankList()[at], "");
      break;
    case T::GUILDBOSS:
      // The record type in the reply picks the InitializeEntity overload, here and in the three
      // cases below.
      row->InitializeEntity(place, RankPopupAt(guild.GetBossDamageGuildRankData(), index),
                            m_eBoardType, "");
      break;
    case T::GUILDBOSS_PERSON:
      row->InitializeEntity(place, RankPopupAt(guild.GetBossDamagePersonRankData(), index),
                            m_eBoardType, "");
      break;
    case T::MINIGAME_RACE:
      row->InitializeEntity(place, RankPopupAt(RaceManager::Instance()->m_rankData, index),
                            m_eBoardType, "");
      break;
    case T::MINIGAME_RUN:
      row->InitializeEntity(place, RankPopupAt(RunGameManager::Instance()->m_rankData, index),
                            m_eBoardType, "");
      break;
    default:
      break;
  }
}

// Refreshes the shared red dot as well as this popup's own, so the two agree after a reward is
// claimed. It also runs on entering and on every change of board.
void RankingBoardCategoryRankPopup::RefreshRedDot() {
  RedDotManager::Refresh(RedDotType::RANKINGBOARD);
  if (engine::SceneObject* dot = m_reddot.get())
    dot->set_active(RankBoardManager::Instance()->IsPossiableReward(m_eBoardType));
}

void RankingBoardCategoryRankPopup::OnEnter() {
  RefreshRedDot();
  // Removing before adding keeps a single subscription even if the popup is entered again without
  // Unbind in between.
  RankBoardRewardEntity::OnClickRewardEvent.remove(this,
                                                   &RankingBoardCategoryRankPopup::RefreshRedDot);
  RankBoardRewardEntity::OnClickRewardEvent.add(this,
                                                &RankingBoardCategoryRankPopup::RefreshRedDot);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Drops the list handler and the static event's subscription, both of which point at this popup
// and must not outlive it.
void RankingBoardCategoryRankPopup::Unbind() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  RankBoardRewardEntity::OnClickRewardEvent.remove(this,
                                                   &RankingBoardCategoryRankPopup::RefreshRedDot);
}

void RankingBoardCategoryRankPopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // The base exit runs from the wipe's callback, so the window is still open when this method
  // returns.
  LobbyWipe([this] { GuiBase::OnExit(); });
}

void RankingBoardCategoryRankPopup::OnClickReward() {
  // Copied so that the callback needs nothing from this popup and opens the rewards of the board
  // that was shown at the click.
  const RankingBoardType type = m_eBoardType;
  RankBoardManager::Instance()->Send_RewardList(
      [type] {
        if (auto* popup = GuiManager::Instance()->Show<RankingBoardRewardPopup>(
                GuiManager::ELayerType::Front, true))
          popup->InitializePopup(type);
      },
      type);
}

void RankingBoardCategoryRankPopup::OnClickBoss(int32_t index) {
  GuildManager& guild = *GuildManager::Instance();
  // Index 1 is the personal ranking and index 0 the guild ranking. A click on the tab already
  // shown sends nothing.
  if (index == 1 && m_eBoardType != T::GUILDBOSS_PERSON) {
    guild.Send_BossGuildPersonDamageRanking(
        guild.SelectBoss, [this](Shared<ServerProtocol::ResGuildRanking> res) {
          const int32_t rank = res ? res->myrank : 0;
          // Only the rank is taken from the reply. The rows come from GuildManager, which must
          // hold the new ranking by the time this runs. Until then the popup keeps its old board
          // type.
          LobbyWipe([this, rank] { InitializePopup(T::GUILDBOSS_PERSON, rank, std::string()); });
        });
  } else if (index == 0 && m_eBoardType != T::GUILDBOSS) {
    guild.Send_BossGuildDamageRanking(
        guild.SelectBoss, [this](Shared<ServerProtocol::ResGuildGuildRanking> res) {
          const int32_t rank = res ? res->myrank : 0;
          LobbyWipe([this, rank] { InitializePopup(T::GUILDBOSS, rank, std::string()); });
        });
  }
}

void RankingBoardCategoryRankPopup::Register() {
  // The string is the name the method is registered under; it doesn't follow a rename of the
  // method by itself.
  GuiManager::RegisterWindow<RankingBoardCategoryRankPopup>().method(
      "InitializePopup", &RankingBoardCategoryRankPopup::InitializePopup);
}
