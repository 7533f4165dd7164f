/*
 * Draws the PvE ranking popups: the ranking board, the rank rewards and the clear rewards. Each
 * InitPopup installs a row callback on its scroll list, loads its data, fills the player's own row
 * and then updates the list, which draws its rows through that callback; OnLeave takes the
 * callback away again. Rows are filled by index from the popup's data, while the player's rank,
 * score and progress come from PveRankingManager. The builders at the end create the widgets and
 * store them in the fields that the popups and rows read, and Register ties them to their template
 * names.
 */
#include "screens/pveranking/PveRankingBoard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "model/DefineSpriteAtlas.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

// A reward row has this many slots; rewards after the third are not drawn.
constexpr int32_t kPveBoardRewardSlots = 3;
constexpr const char* kPveBoardRow = "UI/Slot/PveRankingBoardEntity";
constexpr const char* kPveInfoRow = "UI/Slot/PveRankInfoEntity";
constexpr const char* kPveClearRow = "UI/Slot/PveRankClearRewardEntity";

// Sets the active state of every slot, not only the filled ones, so a row filled a second time
// drops its earlier rewards. With two rewards and three slots, the third slot is hidden.
void PveBoardShowRewards(const std::vector<engine::Ref<ItemTableRewardSlot>>& slots,
                         const RewardList& rewards) {
  for (size_t i = 0; i < slots.size(); ++i) {
    ItemTableRewardSlot* slot = slots[i].get();
    if (!slot) continue;
    slot->object().set_active(i < rewards.size());
    if (i < rewards.size()) slot->InitializeBox(rewards[i]);
  }
}

void PveBoardSeasonTime(SeasonTimeText* season) {
  if (!season) return;
  TimeManager& time = *TimeManager::Instance();
  season->InitializeText(TableManager::Config::FindInt("PveRank.SeasonDays"),
                         time.GetPveRankingDefaultTime(), "ui_localize_desc_arena_seasontime",
                         "ui_localize_arena_season_end_time_sec");
}

void PveBoardFillOwnRow(PveRankingBoardEntity* row) {
  if (!row) return;
  const PveRankingManager& pve = *PveRankingManager::Instance();
  // The null guild leaves the guild name blank and the emblem hidden, and the final true shows the
  // percent text.
  row->InitializeEntity_Self(pve.GetCurrentRank(), pve.GetCurrentScore(), pve.GetRankPercent(),
                             nullptr, true);
}

}  // namespace

// ---- PveRankingBoardEntity ----

std::string PveRankingBoardEntity::RankText(int32_t rank) {
  // Zero and negative ranks stand for an unranked player and show dashes instead of a number.
  return rank < 1 ? "----" : std::to_string(rank);
}

// A score of 0 shows as "-", the same as a negative one.
std::string PveRankingBoardEntity::ScoreText(int32_t score) {
  return score < 1 ? "-" : std::to_string(score);
}

// Draws from the row's cached player fields, so the callers set those first. A negative gender
// selects the HIDESEX profile type. The click handler takes the player id from the info it is
// handed, not from the row.
void PveRankingBoardEntity::SetProfile() {
  if (LocalizeString* name = m_Nickname.get()) name->SetCustomText(m_strNickname);
  if (PlayerProfileSlot* profile = m_ProfileSlot.get()) {
    const PlayerProfileType type =
        m_nGender < 0 ? PlayerProfileType::HIDESEX : PlayerProfileType::GENERIC;
    profile->InitializeSlot(
        PlayerProfileInfo(type, m_lPlayerid, m_strDetail, m_nLevel, m_nGender),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

// Ranks 1 to 3 show an icon and the others show text. Rank 1 takes RANK[0] and hides the label;
// rank 4 hides the icon and shows "4"; rank 0 shows "----". Both active states are set on each
// call, so a row that moves from rank 3 to rank 4 swaps its icon for the label.
void PveRankingBoardEntity::SetRank(int32_t rank) {
  const bool icon = rank >= 1 && rank <= 3;
  if (LocalizeString* label = m_Rank.get()) {
    label->object().set_active(!icon);
    label->SetCustomText(RankText(rank));
  }
  if (AtlasImage* image = m_RankIcon.get()) {
    image->object().set_active(icon);
    if (icon)
      image->SetImage(AtlasType::UIICON, DefineSpriteAtlas::RANK[static_cast<size_t>(rank - 1)]);
  }
}

void PveRankingBoardEntity::SetGuild(const ZKShare::Define::SGuildMini* guild) {
  GuildEmblemSlot* emblem = m_GuildEmblemSlot.get();
  // Hidden before the guild is checked, so a row refilled with a player without a guild does not
  // keep the previous player's emblem. It comes back only for a guild with a name.
  if (emblem) emblem->object().set_active(false);
  if (LocalizeString* name = m_GuildName.get()) name->SetCustomText(guild ? guild->name : "");
  if (!guild || guild->name.empty() || !emblem) return;
  emblem->InitEmblem(guild->emblemid, guild->frameid, guild->level);
  emblem->object().set_active(true);
}

// Fills the row for another player from one entry of the reply. The rank is passed in by the
// caller. A null entry clears m_rankInfo and leaves the drawn widgets as they are.
void PveRankingBoardEntity::InitializeEntity(int32_t rank,
                                             Shared<ZKShare::Define::SRanker> ranker) {
  m_rankInfo = std::move(ranker);
  if (!m_rankInfo) return;
  // Copied into the row's own fields because SetProfile reads those for both kinds of row, and
  // HandleChangeUserInfo compares the id later.
  m_lPlayerid = m_rankInfo->playerid;
  m_strNickname = m_rankInfo->nickname;
  m_strDetail = m_rankInfo->profileids;
  m_nLevel = m_rankInfo->level;
  m_nGender = m_rankInfo->gender;
  SetProfile();
  if (LocalizeString* score = m_Score.get()) score->SetCustomText(ScoreText(m_rankInfo->score));
  SetRank(rank);
  // The percent belongs to the player's own row, so list rows hide it.
  if (LocalizeString* percent = m_rankPercent.get()) percent->object().set_active(false);
  SetGuild(m_rankInfo->guild.get());
}

// Fills the row from the local account instead of a ranking entry, so m_rankInfo is null here.
// Rank, score and guild come from the caller; the percent text is read from PveRankingManager.
void PveRankingBoardEntity::InitializeEntity_Self(int32_t rank, int32_t score,
                                                  float /*rankPercent*/,
                                                  Shared<ZKShare::Define::SGuildMini> guild,
                                                  bool showPercent) {
  const AccountManager& account = *AccountManager::Instance();
  m_rankInfo = nullptr;
  m_lPlayerid = account.PlayerID();
  m_strDetail = account.GetPlayer().profileids;
  m_nLevel = account.Level();
  m_strNickname = account.NickName();
  m_nGender = static_cast<int32_t>(account.GetPlayer().gender);
  SetProfile();
  if (LocalizeString* label = m_Score.get()) label->SetCustomText(ScoreText(score));
  SetRank(rank);
  if (LocalizeString* percent = m_rankPercent.get()) {
    percent->SetCustomText(PveRankingManager::Instance()->GetUserRankPercentText());
    percent->object().set_active(showPercent);
  }
  SetGuild(guild.get());
}

void PveRankingBoardEntity::SetRankPer(float percent) {
  if (LocalizeString* label = m_rankPercent.get())
    label->SetCustomText(engine::format("{0:0.0}%", static_cast<double>(percent)));
}

void PveRankingBoardEntity::HandleChangeUserInfo() {
  const AccountManager& account = *AccountManager::Instance();
  // Every enabled row hears the event, but only rows holding the local player's id react. That
  // covers the own row and also the player's entry in the ranking list.
  if (m_lPlayerid != account.PlayerID()) return;
  m_strNickname = account.NickName();
  SetProfile();
}

void PveRankingBoardEntity::on_enable() {
  // Removed before it is added, so enabling twice still leaves one subscription and one redraw for
  // each change.
  AccountManager::OnChangeUserInfo.remove(this, &PveRankingBoardEntity::HandleChangeUserInfo);
  AccountManager::OnChangeUserInfo.add(this, &PveRankingBoardEntity::HandleChangeUserInfo);
}

void PveRankingBoardEntity::on_disable() {
  AccountManager::OnChangeUserInfo.remove(this, &PveRankingBoardEntity::HandleChangeUserInfo);
}

void PveRankingBoardEntity::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).size_delta = {900, 140};
  auto* row = root.add_component<PveRankingBoardEntity>();
  engine::SceneObject* icon = Child(root, "RankIcon", {-380, 0}, {80, 80});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_RankIcon = icon->add_component<AtlasImage>();
  // Shares its position with the rank icon, which works because SetRank shows only one of the two.
  row->m_Rank = PopupTemplates::Label(root, "Rank", {-380, 0}, {100, 60});
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-250, 0}, 110);
  row->m_Nickname = PopupTemplates::Label(root, "Nickname", {-50, 25}, {260, 50});
  row->m_GuildName = PopupTemplates::Label(root, "GuildName", {-20, -30}, {200, 40});
  row->m_GuildEmblemSlot = GuildEmblemSlot::Build(root, "GuildEmblem", {-150, -30}, 50);
  row->m_Score = PopupTemplates::Label(root, "Score", {250, 0}, {180, 60});
  row->m_rankPercent = PopupTemplates::Label(root, "Percent", {380, 0}, {120, 60});
}

// ---- PveRankInfoEntity and PveRankClearRewardEntity ----

void PveRankInfoEntity::InitEntity(int32_t rewardIndex, float percent, const std::string& reward) {
  // rewardIndex counts from 0 and the manager's index from 1, so the frame appears on row 0 when
  // the manager returns 1.
  if (engine::SceneObject* frame = m_myFrame.get())
    frame->set_active(PveRankingManager::Instance()->GetCurrentRewardIndex() == rewardIndex + 1);
  if (LocalizeString* title = m_rankTitle.get())
    title->SetLocaleKey("ui_localize_pveranking_upper1",
                        {engine::format("{0:0.0}", static_cast<double>(percent)), ""});
  // Rewards that cannot be resolved become an empty list, which hides all the slots.
  PveBoardShowRewards(m_rewardSlotList,
                      Helper_Reward::ReturnRewards(reward, 0, 0).value_or(RewardList{}));
}

void PveRankClearRewardEntity::InitEntity(const TableData::TableData_Pveclearreward* row) {
  if (!row) return;
  if (LocalizeString* count = m_countText.get())
    count->SetCustomText(std::to_string(row->ClearCount));
  // Reaching the count is enough: with 10 total clears, rows for 5 and 10 are marked and a row for
  // 20 is not.
  if (engine::SceneObject* check = m_checkMarker.get())
    check->set_active(PveRankingManager::Instance()->GetTotalClearCount() >= row->ClearCount);
  m_rewardList = Helper_Reward::ReturnRewards(row->Reward, 0, 0).value_or(RewardList{});
  PveBoardShowRewards(m_itemRewardBoxList, m_rewardList);
}

// ---- The popups ----

void PveRankingBoardPopup::InitPopup(Shared<ServerProtocol::ResPveRankingRanking> reply) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_data = std::move(reply);
  ScrollContent_PveRankingBoardEntity* list = m_scrollContent.get();
  // Installed before TryListUpdate below, since the list fills its rows through this callback. It
  // reads m_data at the time of the call, so it follows whichever reply the popup holds then.
  if (list)
    list->eventItemUpdate = [this](int32_t index, PveRankingBoardEntity* row) {
      if (!row || !m_data || !m_data->ranks || index < 0 ||
          static_cast<size_t>(index) >= m_data->ranks->size())
        return;
      // The rank is the entry's position plus one, so index 0 is rank 1. The reply's entries
      // therefore have to arrive in ranking order.
      row->InitializeEntity(index + 1, (*m_data->ranks)[static_cast<size_t>(index)]);
    };
  PveBoardFillOwnRow(m_my.get());
  if (PveRankEmblemSlot* emblem = m_emblemSlot.get()) emblem->InitSlot();
  // A missing reply or a missing rank list gives an empty list; the own row above is still filled.
  if (list)
    list->TryListUpdate(m_data && m_data->ranks ? static_cast<int32_t>(m_data->ranks->size()) : 0);
}

void PveRankingBoardPopup::OnClick_RewardInfo() {
  // Showing the window does not fill it, so InitPopup is called on the popup that Show returns, if
  // there is one.
  if (auto* info =
          GuiManager::Instance()->Show<PveRankRewardInfoPopup>(GuiManager::ELayerType::Front, true))
    info->InitPopup();
}

void PveRankingBoardPopup::OnClick_Help() {
  CommonStoryPopup::OpenContentHelp(ContentType::PveRanking);
}

// The callback captures this popup, so it is dropped when the popup leaves. Showing the list again
// needs another InitPopup to install it.
void PveRankingBoardPopup::OnLeave() {
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void PveRankRewardInfoPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  ScrollContent_PveRankInfoEntity* list = m_scrollContent.get();
  if (list)
    list->eventItemUpdate = [this](int32_t index, PveRankInfoEntity* row) {
      if (!row || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
      const auto i = static_cast<size_t>(index);
      // The two lists are matched by index; a reward without a percent of its own shows 0 instead
      // of reading past the end.
      row->InitEntity(index, i < m_percentList.size() ? m_percentList[i] : 0.0f, m_rewardList[i]);
    };
  PveBoardFillOwnRow(m_my.get());
  PveBoardSeasonTime(m_seasonTime.get());
  // Both lists are loaded before the update below, because the callback checks its index against
  // m_rewardList and would fill nothing while that is empty.
  m_rewardList = PveRankingManager::Instance()->GetRankRewardList();
  m_percentList = PveRankingManager::GetRankPercentList();
  if (list) list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
}

void PveRankRewardInfoPopup::OnLeave() {
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void PveRankClearRewardPopup::InitPopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  ScrollContent_PveRankClearRewardEntity* list = m_scrollContent.get();
  if (list)
    list->eventItemUpdate = [this](int32_t index, PveRankClearRewardEntity* row) {
      if (!row || index < 0 || static_cast<size_t>(index) >= m_data.size()) return;
      row->InitEntity(m_data[static_cast<size_t>(index)]);
    };
  // Emptied first, so opening the popup again does not list the rows twice.
  m_data.clear();
  // Only plain pointers are kept, so the table has to keep its rows alive while the list can still
  // draw them.
  for (const auto& row : TableManager::PVE_Ranking::ClearReward::FindAll())
    m_data.push_back(row.get());
  PveBoardFillOwnRow(m_my.get());
  if (PveRankEmblemSlot* emblem = m_emblem.get()) emblem->InitSlot();
  PveBoardSeasonTime(m_seasonTime.get());
  if (list) list->TryListUpdate(static_cast<int32_t>(m_data.size()));
}

void PveRankClearRewardPopup::OnClick_Help() {
  CommonStoryPopup::OpenContentHelp(ContentType::PveRanking);
}

// As in the other two popups, the callback holds a pointer to this popup and must not outlast its
// showing.
void PveRankClearRewardPopup::OnLeave() {
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- Templates ----

namespace {

using PopupTemplates::Child;

// Creates the slots as children of the row, named Reward0 to Reward2, at x 100, 230 and 360. Their
// order in the vector is the order in which PveBoardShowRewards fills them.
std::vector<engine::Ref<ItemTableRewardSlot>> PveBoardRewardSlots(engine::SceneObject& root) {
  std::vector<engine::Ref<ItemTableRewardSlot>> slots;
  for (int32_t i = 0; i < kPveBoardRewardSlots; ++i) {
    auto* slot =
        ItemSlotTemplate::Create<ItemTableRewardSlot>(root, ("Reward" + std::to_string(i)).c_str());
    engine::ui::rect_of(slot->object()).anchored_position = {
        100.0f + 130.0f * static_cast<float>(i), 0};
    slots.emplace_back(slot);
  }
  return slots;
}

// A popup's frame with its season countdown, its own row and its list of `row` rows.
template <class Popup, class List>
engine::SceneObject* PveBoardFrame(engine::SceneObject& root, Popup* popup, const char* row,
                                   engine::Ref<List>& list,
                                   engine::Ref<PveRankingBoardEntity>& own) {
  // Everything else hangs from this frame, which is returned so that each popup can add its own
  // buttons, emblem or countdown. The list and own row are written straight into the popup's
  // fields through the reference parameters.
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1500});
  list = PopupTemplates::ScrollList<List>(*frame, "List", {0, -100}, {920, 1000}, row, 1);
  engine::SceneObject* mine = Child(*frame, "My", {0, 520}, {900, 140});
  PveRankingBoardEntity::Build(*mine);
  // Build returns nothing, so the row component it added is looked up on the same object.
  own = mine->get_component<PveRankingBoardEntity>();
  LocalizeString* label = nullptr;
  // The popup's concrete type is known here, so one template serves the exit buttons of all three
  // popups.
  PopupTemplates::ButtonWithLabel(*frame, "Exit", {400, 700}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
  return frame;
}

SeasonTimeText* PveBoardSeasonText(engine::SceneObject& frame) {
  engine::SceneObject* season = Child(frame, "Season", {0, 640}, {600, 50});
  auto* text = season->add_component<SeasonTimeText>();
  text->m_localizeText = PopupTemplates::Label(*season, "Text", {0, 0}, {600, 50});
  return text;
}

// Gives null if the emblem template cannot be instantiated. The popups store that result as it is
// and check it before they call InitSlot.
PveRankEmblemSlot* PveBoardEmblem(engine::SceneObject& frame) {
  engine::SceneObject* emblem = engine::instantiate("UI/Slot/PveRankEmblemSlot", &frame);
  if (!emblem) return nullptr;
  engine::ui::rect_of(*emblem).anchored_position = {-350, 640};
  return emblem->get_component<PveRankEmblemSlot>();
}

}  // namespace

// Registers the row templates, the popup templates and the windows. The popup builders hand the
// row names to ScrollList, so the shared constants keep a list and its row template on the same
// name.
void PveRankingBoardScreens::Register() {
  engine::TemplateRegistry::add(kPveBoardRow, PveRankingBoardEntity::Build);
  engine::TemplateRegistry::add(kPveInfoRow, [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {900, 140};
    auto* row = root.add_component<PveRankInfoEntity>();
    row->m_rankTitle = PopupTemplates::Label(root, "Title", {-300, 0}, {260, 60});
    engine::SceneObject* mine = Child(root, "MyFrame", {0, 0}, {900, 140});
    mine->add_component<engine::ui::Image>()->raycast_target = false;
    row->m_myFrame = mine;
    // Must be filled here, since InitEntity only draws into existing slots and creates none.
    row->m_rewardSlotList = PveBoardRewardSlots(root);
  });
  engine::TemplateRegistry::add(kPveClearRow, [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {900, 140};
    auto* row = root.add_component<PveRankClearRewardEntity>();
    row->m_countText = PopupTemplates::Label(root, "Count", {-300, 0}, {200, 60});
    engine::SceneObject* check = Child(root, "Check", {-380, 0}, {60, 60});
    check->add_component<engine::ui::Image>()->raycast_target = false;
    row->m_checkMarker = check;
    row->m_itemRewardBoxList = PveBoardRewardSlots(root);
  });
  engine::TemplateRegistry::add("UI/Popup/PveRankingBoardPopup", [](engine::SceneObject& root) {
    auto* popup = root.add_component<PveRankingBoardPopup>();
    engine::SceneObject* frame =
        PveBoardFrame(root, popup, kPveBoardRow, popup->m_scrollContent, popup->m_my);
    popup->m_emblemSlot = PveBoardEmblem(*frame);
    // ButtonWithLabel hands back the button's label through this pointer; both calls reuse it
    // because only the returned buttons are needed.
    LocalizeString* label = nullptr;
    PopupTemplates::ButtonWithLabel(*frame, "RewardInfo", {300, 640}, &label)
        ->on_click.add(popup, &PveRankingBoardPopup::OnClick_RewardInfo);
    PopupTemplates::ButtonWithLabel(*frame, "Help", {-400, 700}, &label)
        ->on_click.add(popup, &PveRankingBoardPopup::OnClick_Help);
  });
  engine::TemplateRegistry::add("UI/Popup/PveRankRewardInfoPopup", [](engine::SceneObject& root) {
    auto* popup = root.add_component<PveRankRewardInfoPopup>();
    engine::SceneObject* frame =
        PveBoardFrame(root, popup, kPveInfoRow, popup->m_scrollContent, popup->m_my);
    popup->m_seasonTime = PveBoardSeasonText(*frame);
  });
  engine::TemplateRegistry::add("UI/Popup/PveRankClearRewardPopup", [](engine::SceneObject& root) {
    auto* popup = root.add_component<PveRankClearRewardPopup>();
    engine::SceneObject* frame =
        PveBoardFrame(root, popup, kPveClearRow, popup->m_scrollContent, popup->m_my);
    popup->m_seasonTime = PveBoardSeasonText(*frame);
    // The clear reward popup has both the countdown and the emblem, whereas the board has only the
    // emblem and the rank reward popup only the countdown.
    popup->m_emblem = PveBoardEmblem(*frame);
    LocalizeString* label = nullptr;
    PopupTemplates::ButtonWithLabel(*frame, "Help", {-400, 700}, &label)
        ->on_click.add(popup, &PveRankClearRewardPopup::OnClick_Help);
  });
  GuiManager::RegisterWindow<PveRankingBoardPopup>();
  // This window and the next also register InitPopup by name, which suits a method without
  // arguments. The board's InitPopup needs the ranking reply, so it is not registered that way.
  GuiManager::RegisterWindow<PveRankRewardInfoPopup>().method("InitPopup",
                                                              &PveRankRewardInfoPopup::InitPopup);
  GuiManager::RegisterWindow<PveRankClearRewardPopup>().method("InitPopup",
                                                               &PveRankClearRewardPopup::InitPopup);
}
