/*
 * Shows a board's milestones with who reached each first and lets the player take their rewards; a
 * separate row type shows rewards by place or percentage. InitializePopup loads the board's quests
 * and sizes the list, whose rows are filled through the handler hooked in OnEnter: HandleRow pairs
 * a quest with its state from RankBoardManager and passes both to the row. Taking a reward raises
 * a static event, on which the popup updates its list so that rows read the states again. The
 * quests are kept in the popup, while the states are asked for anew each time.
 */
#include "screens/ranking/RankingBoardRewardPopup.h"

#include <algorithm>
#include <utility>

#include "content/quest/QuestManager.h"
#include "content/ranking/RankBoardManager.h"
#include "engine/assets/templates.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/ranking/RankBoardRankEntity.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using T = RankingBoardType;

namespace {

// Both keys are used twice, by a ScrollList call that asks for the template and by Register that
// adds its builder, and the two uses have to agree.
constexpr const char* kRankBoardRewardRow = "UI/Slot/RankBoardRewardEntity";
constexpr const char* kRankBoardRewardSlot = "UI/Slot/ItemTableRewardSlot";
constexpr const char* kRankBoardNoAchiever = "----";
constexpr float kRankBoardReachedAlpha = 0.6f;
constexpr float kRankBoardUnreachedAlpha = 0.3f;

}  // namespace

// ---- A milestone row ----

void RankBoardRewardEntity::InitializeEntity(RankingBoardType _eType, const QuestPackage& package,
                                             Shared<D::SBoardQuest> board) {
  m_eBoardType = _eType;
  m_QuestInfo = package;
  // A null state is replaced by a blank one, so the view and the take request have an object to
  // read. Quest, state and rewards are all stored before SetStatusView and the list update, which
  // work from these fields.
  m_BoardInfo = board ? std::move(board) : std::make_shared<D::SBoardQuest>();
  // A reward lookup without a result becomes an empty list, and the row then shows no slots.
  m_liRewardInfo =
      Helper_Reward::ReturnRewards(package.QuestGroup.Rewards, 0, 0).value_or(RewardList{});
  SetStatusView();
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_liRewardInfo.size()));
}

// A milestone counts as reached only when its state names a first player with an id above 0; a
// player record with id 0 still reads as unreached.
bool RankBoardRewardEntity::IsReached() const {
  return m_BoardInfo && m_BoardInfo->first && m_BoardInfo->first->playerid > 0;
}

int64_t RankBoardRewardEntity::GetPlayerID() const {
  return m_BoardInfo && m_BoardInfo->first ? m_BoardInfo->first->playerid : 0;
}

Shared<D::SMiniPlayer> RankBoardRewardEntity::GetPlayer() const {
  return m_BoardInfo ? m_BoardInfo->first : nullptr;
}

// Unreached rows keep the take button visible but disabled, show dashes for the name and a fainter
// frame. Reached rows enable the button until the reward is taken, after which the button gives
// way to the complete label.
void RankBoardRewardEntity::SetStatusView() {
  if (LocalizeString* title = m_Title.get())
    title->SetCustomText(m_QuestInfo ? m_QuestInfo->GetTitle() : std::string());
  const bool reached = IsReached();
  const bool taken = IsTaken();
  if (PlayerProfileSlot* slot = m_ProfileSlot.get()) slot->object().set_active(reached);
  if (engine::SceneObject* mark = m_ActiveIcon.get()) mark->set_active(reached);
  if (AtlasImage* frame = m_BackFrame.get())
    frame->SetOpecity(reached ? kRankBoardReachedAlpha : kRankBoardUnreachedAlpha);
  if (LocalizeString* name = m_Nickname.get())
    name->SetCustomText(reached ? RichText::Escape(m_BoardInfo->first->nickname)
                                : std::string(kRankBoardNoAchiever));
  if (engine::ui::Button* button = m_RewardButton.get()) {
    button->object().set_active(!taken);
    button->interactable = reached && !taken;
  }
  if (engine::SceneObject* label = m_CompleteRewardText.get()) label->set_active(reached && taken);
  // The state's first player is dereferenced only when reached is true, which IsReached grants
  // only with a player present. An unreached row leaves its hidden slot as it was.
  if (PlayerProfileSlot* slot = m_ProfileSlot.get(); slot && reached) {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, *m_BoardInfo->first),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

void RankBoardRewardEntity::OnClickReward() {
  if (!m_BoardInfo) return;
  // The rewards are copied into the callback and the event is static, so nothing in it touches the
  // row, which may show another milestone or be gone by the time it runs.
  RankBoardManager::Instance()->Send_TakeReward(
      [rewards = m_liRewardInfo] {
        Helper_Reward::ShowReward(rewards, nullptr);
        // This reaches the overview's entries, which refresh their red dots, and the milestone
        // popup, which updates its rows.
        OnClickRewardEvent.raise();
      },
      m_eBoardType, m_BoardInfo->index);
}

void RankBoardRewardEntity::on_enable() {
  if (auto* list = m_ScrollContent.get()) {
    // The bounds check covers a slot update that comes with an index beyond the current rewards,
    // for instance after the row changed to a milestone with fewer of them.
    list->eventItemUpdate = [this](int32_t i, ItemTableRewardSlot* slot) {
      if (slot && i >= 0 && static_cast<size_t>(i) < m_liRewardInfo.size())
        slot->InitializeBox(m_liRewardInfo[static_cast<size_t>(i)]);
    };
  }
}

void RankBoardRewardEntity::on_disable() {
  // The handler captures the row, so it is cleared here and set again on the next enable.
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}

void RankBoardRewardEntity::Build(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 200};
  auto* row = root.add_component<RankBoardRewardEntity>();
  row->m_BackFrame = RankBoardImage(root, "BackFrame", {0, 0}, {900, 200});
  row->m_Title = Label(root, "Title", {-200, 70}, {460, 50});
  row->m_ProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-380, -20}, 100);
  row->m_ActiveIcon = Child(root, "ActiveIcon", {-420, 60}, {40, 40});
  row->m_Nickname = Label(root, "Nickname", {-200, -20}, {240, 50});
  row->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_RankBoardRewardSlot>(
      root, "Rewards", {120, -20}, {360, 130}, kRankBoardRewardSlot, 1);
  row->m_ScrollContent->scrollType = ScrollContent<>::ScrollType::Horizontal;
  LocalizeString* label = nullptr;
  // The take button and the complete label sit on the same spot. SetStatusView keeps them apart:
  // the button needs an untaken reward, the label a taken one.
  engine::ui::Button* take = PopupTemplates::ButtonWithLabel(root, "Take", {380, 0}, &label);
  label->SetLocaleKey("ui_localize_Mail Receive");
  take->on_click.add(row, &RankBoardRewardEntity::OnClickReward);
  row->m_RewardButton = take;
  LocalizeString* taken = Label(root, "Taken", {380, 0}, {160, 60});
  taken->SetLocaleKey("ui_localize_complete");
  row->m_CompleteRewardText = &taken->object();
}

// ---- The popup ----

QuestGroupType RankingBoardRewardPopup::BoardQuestGroup(RankingBoardType type) {
  // The result picks the quest group that InitializePopup looks up. None means that the board has
  // no milestones, and the lookup is skipped.
  switch (type) {
    case T::FACTION_FIRE:
      return QuestGroupType::FIRE;
    case T::FACTION_WIND:
      return QuestGroupType::WIND;
    case T::FACTION_NATURE:
      return QuestGroupType::NATURE;
    case T::FACTION_WATER:
      return QuestGroupType::WATER;
    case T::CAMPAIGN:
      return QuestGroupType::STAGE;
    case T::TOWER:
      return QuestGroupType::TOWER;
    case T::HARDCAMPAIGN:
      return QuestGroupType::HARDMODE;
    default:
      return QuestGroupType::None;
  }
}

std::string RankingBoardRewardPopup::TitleKey(RankingBoardType type) {
  switch (type) {
    case T::HARDCAMPAIGN:
      return "ui_localize_rankingboard_hardmode";
    case T::TOWER:
      return "ui_localize_rank_cromanyontower";
    case T::CAMPAIGN:
      return "ui_localize_rank_stageprocess";
    // The faction boards share the table's title key, space included.
    default:
      return "ui_localize_rank table";
  }
}

// Finds the row to scroll to: the one before the first untaken milestone, so that the last taken
// one stays in view above it. The list is taken by value because it is filtered and sorted here.
// The result serves as a row number, so it counts on the quests being in index order too.
int32_t RankingBoardRewardPopup::FirstScrollIndex(std::vector<Shared<D::SBoardQuest>> states) {
  // Nulls have to go before the sort and the search, which both dereference the entries.
  std::erase(states, nullptr);
  std::stable_sort(states.begin(), states.end(),
                   [](const auto& a, const auto& b) { return a->index < b->index; });
  const int32_t count = static_cast<int32_t>(states.size());
  const auto open = std::ranges::find_if(states, [](const auto& s) { return !s->recved; });
  // With everything taken the view goes near the end: 5 states give row 3. One state or none would
  // give a negative number, which is raised to 0.
  if (open == states.end()) return std::max(0, count - 2);
  const int32_t k = static_cast<int32_t>(open - states.begin());
  // With the first two of four taken, k is 2 and the result is 1. With none taken, k is 0 and the
  // -1 is clamped to 0.
  return std::clamp(k - 1, 0, std::max(0, count - 1));
}

void RankingBoardRewardPopup::InitializePopup(RankingBoardType eType) {
  // The type is set before the list update because HandleRow reads it to choose and match the
  // states.
  m_eBoardType = eType;
  if (LocalizeString* title = m_Title.get()) title->SetLocaleKey(TitleKey(eType));
  if (const QuestGroupType group = BoardQuestGroup(eType); group != QuestGroupType::None)
    curQuestList = QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::RankingBoard,
                                                                   group, true);
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(curQuestList.size()));
  // Stopping earlier sequences first keeps a second call from leaving two scrolls pending, the
  // older of which could act on the new board's list.
  stop_all_sequences();
  start(CoInitializeSelectRankingBoard(), "CoInitializeSelectRankingBoard");
}

engine::Sequence RankingBoardRewardPopup::CoInitializeSelectRankingBoard() {
  // The frame in between lets the list take in its new row count before a row is selected.
  co_await engine::next_frame();
  if (auto* list = m_ScrollContent.get())
    list->SelectedItemIndex(FirstScrollIndex(curQuestState()));
}

std::vector<Shared<D::SBoardQuest>> RankingBoardRewardPopup::curQuestState() const {
  return RankBoardManager::Instance()->GetTypeToRewardList(m_eBoardType);
}

// Pairs a row's quest with its state. Faction boards match by position, so their states must come
// in the order of the quests. Other boards match by index: the state with index 12 belongs to the
// quest whose parent index is 12, wherever it stands in the list. A quest without a state gets a
// blank one.
void RankingBoardRewardPopup::HandleRow(int32_t index, RankBoardRewardEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= curQuestList.size()) return;
  const QuestPackage& quest = curQuestList[static_cast<size_t>(index)];
  const auto states = curQuestState();
  Shared<D::SBoardQuest> state;
  if (RankBoardManager::ConvertFactionRank(m_eBoardType) > 0) {
    if (static_cast<size_t>(index) < states.size()) state = states[static_cast<size_t>(index)];
  } else {
    const auto found = std::ranges::find_if(
        states, [&](const auto& s) { return s && s->index == quest.QuestParent.Index; });
    if (found != states.end()) state = *found;
  }
  row->InitializeEntity(m_eBoardType, quest, state ? state : std::make_shared<D::SBoardQuest>());
}

void RankingBoardRewardPopup::OnEnter() {
  // Unbinding first makes a repeated enter harmless: the handler is removed before it is added, so
  // one claim leads to one list update.
  Unbind();
  if (auto* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [this](int32_t i, RankBoardRewardEntity* row) { HandleRow(i, row); };
  }
  RankBoardRewardEntity::OnClickRewardEvent.add(this, &RankingBoardRewardPopup::HandleRewardTaken);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// The reward event is static and outlives the popup, so the popup has to take its handler off. The
// list's handler captures the popup and is cleared for the same reason.
void RankingBoardRewardPopup::Unbind() {
  if (auto* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
  RankBoardRewardEntity::OnClickRewardEvent.remove(this,
                                                   &RankingBoardRewardPopup::HandleRewardTaken);
}

void RankingBoardRewardPopup::HandleRewardTaken() {
  // A claim does not change the number of milestones. The update is there to send the rows through
  // HandleRow again, which fetches the states afresh.
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(curQuestList.size()));
}

void RankingBoardRewardPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

void BuildRankingBoardRewardPopup(engine::SceneObject& root) {
  // The popup component comes first because the dimmed frame is built with it as an argument.
  auto* popup = root.add_component<RankingBoardRewardPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 620}, {600, 80});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_RankBoardRewardEntity>(
      *frame, "Milestones", {0, -40}, {920, 1160}, kRankBoardRewardRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 620}, &label)
      ->on_click.add(popup, &RankingBoardRewardPopup::OnExit);
}

}  // namespace

// The reward slot, the milestone row that lists such slots and the popup that lists such rows each
// need their template registered before the popup is shown.
void RankingBoardRewardPopup::Register() {
  engine::TemplateRegistry::add(kRankBoardRewardSlot,
                                ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
  engine::TemplateRegistry::add(kRankBoardRewardRow, RankBoardRewardEntity::Build);
  engine::TemplateRegistry::add("UI/Popup/RankingBoardRewardPopup", BuildRankingBoardRewardPopup);
  GuiManager::RegisterWindow<RankingBoardRewardPopup>();
}

// ---- A reward row by place or range ----

void RankRewardEntity::InitEntity(int32_t rankValue, ArenaRankType rankType, RewardList rewardList,
                                  bool isPlayerGroup) {
  AtlasImage* medal = m_rankIcon.get();
  LocalizeString* text = m_rankText.get();
  // Medal and text are both hidden first, so a row that is set again does not keep the mark of its
  // former rank beside the new one.
  if (medal) medal->object().set_active(false);
  if (text) text->object().set_active(false);
  if (engine::SceneObject* frame = m_playerGroupFrame.get()) frame->set_active(isPlayerGroup);
  m_rewardList = std::move(rewardList);
  if (rankType == ArenaRankType::Range && text) {
    text->object().set_active(true);
    text->SetCustomText(std::to_string(rankValue) + "%");
  } else if (rankType == ArenaRankType::Rank) {
    // Places 1 to 3 show a medal, with place 1 taking RANK[0], and do not fall back to text. Other
    // values show their number, so place 4 reads "4", while a Range value of 10 reads "10%".
    if (rankValue >= 1 && rankValue <= 3 && medal) {
      medal->object().set_active(true);
      medal->SetImage(AtlasType::UIICON,
                      std::string(DefineSpriteAtlas::RANK[static_cast<size_t>(rankValue - 1)]));
    } else if ((rankValue < 1 || rankValue > 3) && text) {
      text->object().set_active(true);
      text->SetCustomText(std::to_string(rankValue));
    }
  }
  // Slots are hidden before the filled ones are shown again, so going from three rewards to one
  // leaves no old boxes behind.
  for (const auto& slot : m_rewardSlotList) {
    if (ItemTableRewardSlot* s = slot.get()) s->object().set_active(false);
  }
  // The smaller count bounds the loop: with five rewards and three slots the first three are
  // shown, and with fewer rewards than slots the rest stay hidden.
  const size_t shown = std::min(m_rewardList.size(), m_rewardSlotList.size());
  for (size_t i = 0; i < shown; ++i) {
    if (ItemTableRewardSlot* s = m_rewardSlotList[i].get()) {
      s->InitializeBox(m_rewardList[i]);
      s->object().set_active(true);
    }
  }
}
