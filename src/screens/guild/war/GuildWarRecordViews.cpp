/*
 * Fills the guild war's ranking rows, its battle history and the season result popup. Ranking and
 * history rows keep a shared pointer to their record, which their click handlers use later to ask
 * for guild details or to open the battle graph. The two popups bind their list handler in OnEnter
 * and drop it in OnLeave; in between, InitializePopup loads the data, sets the row count and lets
 * the list fetch rows by index. The history comes from a server reply, while the season result is
 * worked out from the guild manager's record and the reward tables.
 */
#include "screens/guild/war/GuildWarRecordViews.h"

#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "localization/LocalizeManager.h"
#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"
#include "screens/guild/membership/GuildInfomationPopup.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;

namespace {

GuildManager& RecordsGuild() { return *GuildManager::Instance(); }

// The medal sprite of the first three places (0-based).
const char* WarMedal(int32_t place) {
  static const char* const kMedals[] = {"1Rank1", "2Rank1", "3Rank1"};
  // Places outside 0 to 2 have no medal and give an empty name. Callers test the range first and
  // hide the icon in that case.
  return place >= 0 && place < 3 ? kMedals[place] : "";
}

}  // namespace

// ---- GuildWarRankEntity ----

void GuildWarRankEntity::ShowGuild(int32_t emblem, int32_t frame, int32_t level,
                                   const std::string& name, int64_t point, int64_t cp) {
  // The shared part of both InitializeEntity overloads. Parts the row was built without are
  // skipped.
  if (GuildEmblemSlot* slot = m_EmblemSlot.get()) slot->InitEmblem(emblem, frame, level);
  if (GuildLevelSlot* slot = m_LevelSlot.get()) slot->InitSlot(level);
  if (LocalizeString* label = m_GuildName.get()) label->SetCustomText(name);
  if (LocalizeString* label = m_PointAmount.get()) label->SetCustomText(std::to_string(point));
  if (LocalizeString* label = m_TotalPower.get())
    label->SetCustomText(Helper_Currency::ChangeMeasureToNumber(cp));
  // Uses nRank, so the overloads have to set it before they call ShowGuild.
  SetRanks();
}

// Fills a row for a guild of the ranking; `rank` is 0-based. With null data the labels keep their
// earlier contents.
void GuildWarRankEntity::InitializeEntity(int32_t rank, Shared<D::SGuildWar> data) {
  nRank = rank;
  guildInfo = std::move(data);
  if (!guildInfo) return;
  ShowGuild(guildInfo->emblemid, guildInfo->frameid, guildInfo->level, guildInfo->name,
            guildInfo->warpoint, guildInfo->cp);
}

// Fills the row of the player's own guild from the guild manager, with the rank on the same
// 0-based scale. A negative rank is allowed and shows dashes.
void GuildWarRankEntity::InitializeEntity(int32_t rank, int32_t point) {
  nRank = rank;
  // The empty guildInfo is what marks this as the own-guild row: OnClick_GuildInfomation takes its
  // other path because of it.
  guildInfo = nullptr;
  GuildManager& guild = RecordsGuild();
  ShowGuild(guild.GetGuildEmblemIndex(), guild.GetGuildFrameIndex(), guild.GetGuildLevel(),
            guild.GetGuildName(), point, guild.guildWarInfomation.cp);
}

// The own guild opens its information popup directly. Another guild's members are not held here,
// so they are requested first and the popup follows in the reply.
void GuildWarRankEntity::OnClick_GuildInfomation() {
  if (!guildInfo) {
    if (auto* info =
            GuiManager::Instance()->Show<GuildInfomationPopup>(GuiManager::ELayerType::Front, true))
      info->InitPopup(false, -1);
    return;
  }
  const engine::Ref<GuildWarRankEntity> self(this);
  GuildManager::Instance()->Send_GuildDetail(
      guildInfo->guildid, [self](Shared<D::SGuild> guild, GuildManager::MemberList members) {
        if (GuildWarRankEntity* row = self.get())
          row->CallbackGuildDetail(std::move(guild), std::move(members));
      });
}

// Joins the ranking record, which has the points and power, with the details from the server.
void GuildWarRankEntity::CallbackGuildDetail(Shared<D::SGuild> sGuild,
                                             SharedList<Shared<D::SGuildMember>> guildMember) {
  // The row may have been turned into an own-guild row while the request was under way, which
  // leaves guildInfo empty.
  if (!guildInfo || !sGuild) return;
  // The member count is taken here, before the list is moved into InitPopup below.
  auto summary = GuildInfomationPopup::SummaryOf(
      *guildInfo, guildMember ? static_cast<int32_t>(guildMember->size()) : 0, false);
  if (auto* info =
          GuiManager::Instance()->Show<GuildInfomationPopup>(GuiManager::ELayerType::Front, true))
    info->InitPopup(summary, std::move(sGuild), std::move(guildMember), false, guildInfo->cp);
}

void GuildWarRankEntity::SetRanks() {
  // Ranks 0 to 2 show a medal and the rest a text: -1 gives "----", 0 the first medal, 2 the
  // third, and 3 the number "4". The label and the icon share one place, so exactly one of them is
  // active.
  const bool number = nRank < 0 || nRank > 2;
  if (LocalizeString* label = m_RankNumber.get()) {
    label->object().set_active(number);
    label->SetCustomText(nRank < 0 ? "----" : std::to_string(nRank + 1));
  }
  if (AtlasImage* icon = m_RankIcon.get()) {
    icon->object().set_active(!number);
    if (!number) icon->SetImage(AtlasType::UIICON, WarMedal(nRank));
  }
}

// ---- GuildWarRecordEntity ----

std::string GuildWarRecordEntity::ScoreText(int32_t scoreadd) {
  // A loss carries its own minus sign, while a gain needs the plus added: -12 shows "-12" and 12
  // shows "+12". Zero falls in the second case and shows "+0".
  return scoreadd < 0 ? engine::format("<color=#FF5429>{0}</color>", scoreadd)
                      : engine::format("<color=#C2F442>+{0}</color>", scoreadd);
}

// scoreadd is the change for the player's guild, so its sign has to be read together with the
// side. On side 1 the guild was attacked, and -10 means the attacker won; on side 0 it attacked,
// and +10 means the same. A change of 0 counts as no win on either side.
bool GuildWarRecordEntity::AttackerWon(const D::SGuildWarHistory& history) {
  return (history.side == 1 && history.scoreadd < 0) || (history.side == 0 && history.scoreadd > 0);
}

void GuildWarRecordEntity::InitializeEntity(Shared<D::SGuildWarHistory> data) {
  // Kept for OnClick_Graph, which needs the whole record. A null record leaves the row's earlier
  // contents and makes the graph button do nothing.
  historyInfo = std::move(data);
  if (!historyInfo) return;
  const D::SGuildWarHistory& h = *historyInfo;
  if (LocalizeString* label = m_Point.get()) label->SetCustomText(ScoreText(h.scoreadd));
  if (LocalizeString* label = m_LastedTime.get())
    label->SetCustomText(LocalizeManager::Instance()->GetConvertTimeString(h.time));
  // Any side other than 0 means the player's guild was attacked. Its left half then shows the
  // guild; for an own attack it shows the member who fought.
  const bool attacked = h.side != 0;
  // The attacking guild is in lguild and the attacked one in rguild, so the opponent is whichever
  // of the two is not the player's.
  const Shared<D::SGuildMini>& enemy = attacked ? h.lguild : h.rguild;
  if (PlayerProfileSlot* slot = m_ProfileSlot.get()) {
    // The profile and the ally emblem are built at the same position, so their active states are
    // opposites.
    slot->object().set_active(!attacked);
    if (!attacked && h.attacker)
      slot->InitializeSlot(
          PlayerProfileInfo(PlayerProfileType::GENERIC, *h.attacker),
          [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
          false);
  }
  if (GuildEmblemSlot* slot = m_EmblemSlot_Ally.get()) {
    slot->object().set_active(attacked);
    if (attacked) slot->InitEmblem(RecordsGuild().GetGuildEmblemIndex(), 0, 1);
  }
  // Names pass through RichText::Escape because labels take markup, as the colour tags of
  // ScoreText show; a name with such tags in it should appear as plain text.
  if (LocalizeString* label = m_AllyName.get())
    label->SetCustomText(
        RichText::Escape(attacked ? RecordsGuild().GetGuildName()
                                  : (h.attacker ? h.attacker->nickname : std::string())));
  if (LocalizeString* label = m_EnemyName.get())
    label->SetCustomText(enemy ? RichText::Escape(enemy->name) : "");
  // A record without the opponent's data gets emblem 0, which also replaces what a reused row
  // showed before.
  if (GuildEmblemSlot* slot = m_EmblemSlot_Enemy.get())
    slot->InitEmblem(enemy ? enemy->emblemid : 0, 0, 1);
}

// Opens the battle graph for this record. The data travels through the BattleStageManager: first
// the replay, then both guilds, which are read back further down to fill the popup's emblems.
void GuildWarRecordEntity::OnClick_Graph() {
  if (!historyInfo) return;
  const D::SGuildWarHistory& h = *historyInfo;
  BattleStageManager* stage = BattleStageManager::Instance();
  stage->SetGuildWarReplayDatasWithHistory(historyInfo);
  auto* popup = GuiManager::Instance()->Show<BattleGraphPopup_GuildWar>(ELayerType::Front, true);
  GuildManager& guild = RecordsGuild();
  // The lambda holds `guild` by reference, which is fine because it is used within this call only.
  const auto storeOwn = [&guild, stage](bool ally) {
    stage->SetGuildWarGuildInfos(guild.GetGuildEmblemIndex(), guild.GetGuildFrameIndex(),
                                 guild.GetGuildLevel(), guild.GetGuildName(), ally);
  };
  const auto storeOther = [stage](const Shared<D::SGuildMini>& other, bool ally) {
    if (other)
      stage->SetGuildWarGuildInfos(other->emblemid, other->frameid, other->level, other->name,
                                   ally);
  };
  // The attacker is stored as ally and the defender as enemy, whichever of them is the player's
  // guild. On side 1 the other guild is therefore stored with true and the own guild with false.
  if (h.side != 0) {
    storeOther(h.lguild, true);
    storeOwn(false);
  } else {
    storeOwn(true);
    storeOther(h.rguild, false);
  }
  // Tested after the guilds are stored, so the stage data is complete even when the popup could
  // not be shown.
  if (!popup) return;
  popup->Init(AttackerWon(h), false);
  const auto& ally = stage->CurrentGuildWarGuildInfo_Ally;
  const auto& enemy = stage->CurrentGuildWarGuildInfo_Enemy;
  // The player's guild stands on the ally panel.
  const bool ours = ally.guildName.empty() || ally.guildName == guild.GetGuildName();
  // `ours` turns the attacker and defender order back into own and other. For an own attack the
  // ally name matches, so the ally gets true and the enemy false; for a defence the ally is the
  // other guild, so the values swap. An empty ally name also counts as the own guild.
  popup->InitGuildEmblem(ally.emblemID, ally.level, ally.guildName, ours);
  popup->InitGuildEmblem(enemy.emblemID, enemy.level, enemy.guildName, !ours);
}

// ---- GuildWarRecordPopup ----

void GuildWarRecordPopup::OnEnter() {
  if (auto* list = m_ScrollContent.get()) {
    // Set again at each opening, because OnLeave removes it.
    list->eventItemUpdate = [this](int32_t index, GuildWarRecordEntity* row) {
      HandlerScrollContent(index, row);
    };
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// The handler goes first, so that the reset in Release cannot call back for rows while the data is
// being dropped.
void GuildWarRecordPopup::OnLeave() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  Release();
}

void GuildWarRecordPopup::Release() {
  if (auto* list = m_ScrollContent.get()) list->Reset();
  // Replaced by an empty list, not by null: HandlerScrollContent reads liHistory without a null
  // test.
  liHistory = MakeSharedList<Shared<D::SGuildWarHistory>>();
}

void GuildWarRecordPopup::InitializePopup() {
  const engine::Ref<GuildWarRecordPopup> self(this);
  RecordsGuild().Send_HistoryGuildWar([self](SharedList<Shared<D::SGuildWarHistory>> list) {
    // The popup may be gone when the history arrives.
    GuildWarRecordPopup* popup = self.get();
    if (!popup) return;
    popup->liHistory = std::move(list);
    popup->InitializeScroll();
  });
}

void GuildWarRecordPopup::InitializeScroll() {
  // The reply may bring no list. An empty one takes its place, which keeps liHistory non-null and
  // shows the empty text.
  if (!liHistory) liHistory = MakeSharedList<Shared<D::SGuildWarHistory>>();
  const auto count = static_cast<int32_t>(liHistory->size());
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(count);
  if (engine::SceneObject* empty = m_emptyText.get()) empty->set_active(count == 0);
}

// Depends on liHistory being non-null, which Release and InitializeScroll see to. An index beyond
// the list leaves the row alone.
void GuildWarRecordPopup::HandlerScrollContent(int32_t nIndex, GuildWarRecordEntity* entity) {
  if (!entity || nIndex < 0 || static_cast<size_t>(nIndex) >= liHistory->size()) return;
  entity->InitializeEntity((*liHistory)[static_cast<size_t>(nIndex)]);
}

// ---- GuildWarResultPopup ----

void GuildWarResultPopup::OnEnter() {
  if (auto* list = m_rewardScroll.get()) {
    list->eventItemUpdate = [this](int32_t index, ItemTableRewardSlot* slot) {
      HandlerScrollContent(index, slot);
    };
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Just the handler is removed here; the rewards are cleared at the start of the next
// InitializePopup.
void GuildWarResultPopup::OnLeave() {
  if (auto* list = m_rewardScroll.get()) list->eventItemUpdate = nullptr;
}

// Looks up the result in two steps: the reward's index finds the tier among the season's ranks,
// and that tier's group finds the rewards, from which the rank picks one text. The labels are
// written only once all of it has been found.
void GuildWarResultPopup::InitializePopup() {
  GuildManager& guild = RecordsGuild();
  const D::SGuildWarReward reward = guild.guildWarInfomation.newreward;
  // Cleared first, so that an early return below leaves no tier or rewards of an earlier result.
  rankInfo = nullptr;
  rankRewardInfo = nullptr;
  liReward.clear();
  if (const auto* ranks =
          TableManager::Guild::GuildWar::FindGuildRanks(guild.GetGuildWarSeason())) {
    for (const auto& row : *ranks) {
      if (row && row->Index == reward.index) {
        // A borrowed pointer into the season's table; the popup does not own it. The first row
        // with the index is taken.
        rankInfo = row.get();
        break;
      }
    }
  }
  if (rankInfo)
    rankRewardInfo =
        TableManager::Guild::GuildWar::FindGuildRankRewards(rankInfo->GuildArenaRankRewardGroup);
  // Ranks start at 1 here, so 0 or less means there is no placing to show.
  if (reward.rank <= 0) return;
  // A tier or a rank entry the tables do not hold shows nothing.
  const TableData::TableText* text =
      rankRewardInfo ? TableData::GuildWarRankMemberReward(*rankRewardInfo, reward.rank) : nullptr;
  if (!rankInfo || !text) {
    engine::log::warning("data fault: guild war season result without tier " +
                         std::to_string(reward.index) + " or reward of rank " +
                         std::to_string(reward.rank));
    return;
  }
  // A text that yields no rewards becomes an empty list, and the popup then shows the rank and
  // points with no reward slots.
  liReward = Helper_Reward::ReturnRewards(*text, 0, 0).value_or(RewardList{});
  // This rank is 1-based, unlike nRank in the ranking rows, hence the minus one for WarMedal: rank
  // 1 asks for place 0 and rank 3 for place 2. Rank 4 hides the icon and shows the number.
  const bool medal = reward.rank <= 3;
  if (AtlasImage* icon = m_rankIcon.get()) {
    icon->object().set_active(medal);
    if (medal) icon->SetImage(AtlasType::UIICON, WarMedal(reward.rank - 1));
  }
  if (LocalizeString* label = m_rankCount.get()) {
    label->object().set_active(!medal);
    if (!medal) label->SetLocaleKey("ui_localize_rank", {std::to_string(reward.rank)});
  }
  if (LocalizeString* label = m_guildPoint.get())
    label->SetCustomText(std::to_string(rankInfo->GuildPointReward));
  InitializeScroll();
}

void GuildWarResultPopup::InitializeScroll() {
  if (auto* list = m_rewardScroll.get()) list->TryListUpdate(static_cast<int32_t>(liReward.size()));
}

// Rows are filled from liReward, which InitializeScroll has just counted; other indexes are
// ignored.
void GuildWarResultPopup::HandlerScrollContent(int32_t nIndex, ItemTableRewardSlot* entity) {
  if (!entity || nIndex < 0 || static_cast<size_t>(nIndex) >= liReward.size()) return;
  entity->InitializeBox(liReward[static_cast<size_t>(nIndex)]);
}

// ---- The templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

void BuildWarRecordRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 140};
  auto* row = root.add_component<GuildWarRecordEntity>();
  // Shares its position with the ally emblem on the next line; InitializeEntity decides which one
  // is seen.
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-360, 0}, 100);
  row->m_EmblemSlot_Ally = GuildEmblemSlot::Build(root, "AllyEmblem", {-360, 0}, 100);
  row->m_AllyName = Label(root, "AllyName", {-180, 20}, {220, 50});
  row->m_EmblemSlot_Enemy = GuildEmblemSlot::Build(root, "EnemyEmblem", {60, 0}, 100);
  row->m_EnemyName = Label(root, "EnemyName", {220, 20}, {220, 50});
  row->m_Point = Label(root, "Point", {-180, -30}, {200, 50});
  row->m_LastedTime = Label(root, "Time", {220, -30}, {220, 50});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Graph", {380, 0}, &label)
      ->on_click.add(row, &GuildWarRecordEntity::OnClick_Graph);
}

void BuildWarRecordPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarRecordPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1300});
  Label(*frame, "Title", {0, 590}, {700, 80})->SetLocaleKey("ui_localize_guildwar_record");
  // Rows come from the kRow template, which Register adds with BuildWarRecordRow.
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_GuildWarRecordEntity>(
      *frame, "Records", {0, -40}, {880, 1100}, GuildWarRecordPopup::kRow, 1);
  LocalizeString* empty = Label(*frame, "Empty", {0, 0}, {700, 80});
  empty->SetLocaleKey("ui_localize_no_record");
  popup->m_emptyText = &empty->object();
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 590}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

void BuildWarResultPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildWarResultPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 900});
  popup->m_rewardTitle = Label(*frame, "RewardTitle", {0, 380}, {700, 80});
  // The icon and the rank text below it are centred on one spot, since a result shows either a
  // medal or a number.
  engine::SceneObject* icon = Child(*frame, "RankIcon", {0, 240}, {120, 120});
  icon->add_component<engine::ui::Image>();
  popup->m_rankIcon = icon->add_component<AtlasImage>();
  popup->m_rankCount = Label(*frame, "RankCount", {0, 240}, {300, 60});
  popup->m_guildPoint = Label(*frame, "GuildPoint", {0, 120}, {300, 60});
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -80}, {820, 160}, GuildWarResultPopup::kRewardSlot, 1);
  // The rewards run sideways in a low, wide strip, unlike the other lists here.
  rewards->scrollType = ScrollContent<>::ScrollType::Horizontal;
  popup->m_rewardScroll = rewards;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -360}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

// The rank row's template, for the war screen's list and its own-guild row.
void BuildRankRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 120};
  auto* row = root.add_component<GuildWarRankEntity>();
  // The button sits on the row's root, so the whole row is the tap area for the guild's
  // information.
  root.add_component<engine::ui::Button>()->on_click.add(
      row, &GuildWarRankEntity::OnClick_GuildInfomation);
  row->m_EmblemSlot = GuildEmblemSlot::Build(root, "Emblem", {-300, 0}, 100);
  row->m_LevelSlot = GuildLevelSlot::Build(root, "Level", {-220, -30});
  row->m_GuildName = Label(root, "Name", {-60, 20}, {260, 50});
  row->m_PointAmount = Label(root, "Point", {180, 20}, {160, 50});
  row->m_TotalPower = Label(root, "Power", {180, -30}, {160, 50});
  // The number and the medal share one place at the left edge, and SetRanks activates one of them.
  row->m_RankNumber = Label(root, "RankNumber", {-400, 0}, {80, 50});
  engine::SceneObject* icon = Child(root, "RankIcon", {-400, 0}, {80, 80});
  icon->add_component<engine::ui::Image>();
  row->m_RankIcon = icon->add_component<AtlasImage>();
}

}  // namespace

namespace GuildWarRecords {

// Adds the templates before the windows that use them. The rank row is for the war screen, which
// creates it by this same name for its list and its own-guild row, and the guild information popup
// is registered because a tap on such a row opens it.
void Register() {
  GuildInfomationPopup::Register();
  engine::TemplateRegistry::add(GuildWarRecordPopup::kRow, BuildWarRecordRow);
  engine::TemplateRegistry::add("UI/Slot/GuildWarRankEntity", BuildRankRow);
  engine::TemplateRegistry::add(GuildWarResultPopup::kRewardSlot,
                                ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add("UI/Popup/GuildWarRecordPopup", BuildWarRecordPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildWarResultPopup", BuildWarResultPopup);
  GuiManager::RegisterWindow<GuildWarRecordPopup>().method("InitializePopup",
                                                           &GuildWarRecordPopup::InitializePopup);
  GuiManager::RegisterWindow<GuildWarResultPopup>().method("InitializePopup",
                                                           &GuildWarResultPopup::InitializePopup);
}

}  // namespace GuildWarRecords
