/*
 * Fills and builds four popups around the guild boss screen and the row that lists a damage
 * record. Each popup is shown first and then filled by its InitPopup, which looks up the guild's
 * live boss record or the table row by the boss index; the damage records are handed in by the
 * caller instead. A list gets its rows through a handler that reads the popup's own data, so that
 * data is replaced before the row count is updated. The builders at the end create the widgets the
 * fill code uses, and Register ties them to their template keys.
 */
#include "screens/guild/boss/GuildBossPopups.h"

#include <string>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "tables/registry/Event.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;

namespace {

GuildManager& RecordGuild() { return *GuildManager::Instance(); }

std::string DamageText(int64_t damage) { return engine::format("{0:N0}", damage); }

// A member's icon whose touch opens the member's guild profile.
void ShowMemberProfile(PlayerProfileSlot* slot, const PlayerProfileInfo& info) {
  if (!slot) return;
  slot->InitializeSlot(
      info,
      [](const PlayerProfileInfo& shown) {
        Helper_Account::HandlerOpenProfile_Guild(shown.playerid);
      },
      false);
}

// Both sides' five values, missing ones empty.
Helper_Hero::BattleGraphValues RecordGraphSides(Helper_Hero::BattleGraphValues values) {
  // Pads a short list to two full sides and then replaces null entries, so ShowStatistics can cut
  // both halves from it and neither holds a null. With five per side, a list of 7 grows to 10 and
  // the last 3 get empty values; a longer list keeps its length.
  constexpr size_t kSides = 2 * Helper_Hero::kArenaGraphSideCount;
  if (values.size() < kSides) values.resize(kSides);
  for (auto& value : values) {
    if (!value) value = std::make_shared<Battle::BattleGraphValue>();
  }
  return values;
}

}  // namespace

// ---- GuildBossRecordEntity ----

void GuildBossRecordEntity::Fill(const D::SGuildBossHistory& sHistory, int32_t bossIndex) {
  // The row keeps its own copy of the record, because OnClickShowRecord needs the statistics and
  // heroes long after the list handler has returned.
  m_sHistory = sHistory;
  m_bossIndex = bossIndex;
  ShowMemberProfile(m_playerProfileSlot.get(),
                    PlayerProfileInfo(PlayerProfileType::GENERIC, sHistory));
  // A nickname is player text, so it is escaped before it reaches a label that understands rich
  // text tags.
  if (LocalizeString* label = m_playerNameText.get())
    label->SetCustomText(RichText::Escape(sHistory.nickname));
  if (LocalizeString* label = m_damageText.get()) label->SetCustomText(DamageText(sHistory.damage));
}

void GuildBossRecordEntity::InitEntityByGuildBoss(const D::SGuildBossHistory& sHistory,
                                                  int32_t bossIndex) {
  // The flag lives in the event manager and is shared by the rows, so a click reads the kind set
  // by the latest fill. One list must therefore hold records of one kind.
  EventManager::Instance()->m_eventBossBattle = false;
  Fill(sHistory, bossIndex);
}

void GuildBossRecordEntity::InitEntityByEventBoss(const D::SGuildBossHistory& sHistory,
                                                  int32_t bossIndex) {
  EventManager::Instance()->m_eventBossBattle = true;
  Fill(sHistory, bossIndex);
}

void GuildBossRecordEntity::OnClickShowRecord() {
  // Set before the statistics open, so code that reads the selected boss finds this row's boss and
  // not an earlier choice.
  RecordGuild().SelectBoss = m_bossIndex;
  if (EventManager::Instance()->m_eventBossBattle) {
    // An event boss record names its boss by the row's index, not by the boss event's id.
    if (const auto* row = TableManager::Event::Boss::FindIndex(m_bossIndex))
      ShowStatistics(row->BattleID);
  } else if (const auto row = GuildManager::FindBossRow(m_bossIndex)) {
    ShowStatistics(row->BattleID);
  }
  // Played even when no table row was found and no statistics opened.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

// Splits the record's graph values into two halves. The first kArenaGraphSideCount entries are the
// player's heroes and the next ones the boss side, so with five per side the player gets entries 0
// to 4 and the boss 5 to 9.
void GuildBossRecordEntity::ShowStatistics(int32_t battleID) const {
  const auto bossSide = BattleStageManager::FindUnitStageByTableID(battleID);
  const auto values = RecordGraphSides(
      Helper_Hero::ReturnBattleGraphView(m_sHistory.statistics, m_sHistory.myheroes, bossSide));
  // Copies one side out of the list; the end iterator stays inside it because RecordGraphSides has
  // ensured two full sides.
  const auto side = [&values](size_t first) {
    const auto begin = values.begin() + static_cast<std::ptrdiff_t>(first);
    return BattleGraphs::GraphList(
        begin, begin + static_cast<std::ptrdiff_t>(Helper_Hero::kArenaGraphSideCount));
  };
  const BattleGraphs::GraphList bossValues = side(Helper_Hero::kArenaGraphSideCount);
  // The record carries cp in a written form, hence the conversion to a number. The boss total is
  // worked out from its stage units and the current stat bonus instead.
  BattleGraph player(Helper_Currency::ChangeMeasureToNumber(m_sHistory.cp), m_sHistory.nickname,
                     side(0));
  BattleGraph boss(Helper_Hero::GetTotalPowerbyUnitStage(
                       bossSide, BattleStageManager::Instance()->GetCurrentStatBonus(true)),
                   BattleGraphPopup::GetConvertUnitName(values, battleID), bossValues);
  // Both graphs are complete before the popup is shown, so they can be moved into it.
  if (auto* popup = GuiManager::Instance()->Show<BattleGraphPopup>(ELayerType::Front, true))
    popup->InitForGuildBoss(Battle::GameModeType::GUILD_HUNT, m_sHistory, battleID,
                            std::move(player), std::move(boss));
}

// ---- GuildBossRecordPopup ----

void GuildBossRecordPopup::InitPopup(SharedList<Shared<D::SGuildBossHistory>> historyList,
                                     int32_t bossIndex) {
  // The handler is set before SetScrollContent updates the row count, since the rows are filled
  // through it.
  if (auto* list = m_scrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, GuildBossRecordEntity* row) {
      HandleScrollContent(index, row);
    };
  }
  // A null list from the caller becomes an empty one, so SetScrollContent and HandleScrollContent
  // can dereference m_historyList without a check.
  m_historyList =
      historyList ? std::move(historyList) : MakeSharedList<Shared<D::SGuildBossHistory>>();
  m_bossIndex = bossIndex;
  SetScrollContent();
}

void GuildBossRecordPopup::SetScrollContent() {
  ScrollContent_GuildBossRecordEntity* list = m_scrollContent.get();
  if (!list) return;
  const auto count = static_cast<int32_t>(m_historyList->size());
  list->TryListUpdate(count);
  list->SelectedItemIndex(0);
  if (engine::SceneObject* empty = m_emptyText.get()) empty->set_active(count == 0);
}

void GuildBossRecordPopup::HandleScrollContent(int32_t index, GuildBossRecordEntity* row) {
  // An index outside the list leaves the row as it was, and so does a null entry below.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_historyList->size()) return;
  const auto& history = (*m_historyList)[static_cast<size_t>(index)];
  if (history) row->InitEntityByGuildBoss(*history, m_bossIndex);
}

void GuildBossRecordPopup::OnExit() {
  GuiBase::OnExit();
  // The handler captures this, so it is dropped on exit and the list no longer calls into a closed
  // popup.
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

// ---- GuildBossBestRecordPopup ----

void GuildBossBestRecordPopup::InitPopup(int32_t bossIndex) {
  const auto show = [this](bool shown) {
    if (m_bestPlayerProfile) m_bestPlayerProfile->object().set_active(shown);
    if (m_bestPlayerNameText) m_bestPlayerNameText->object().set_active(shown);
    if (m_bestDamageText) m_bestDamageText->object().set_active(shown);
  };
  // The best player's widgets stay hidden until both the boss record and the member are found. If
  // either lookup fails, the popup returns with them hidden, so a reused one shows no name or
  // damage of the boss opened before.
  show(false);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_bossIndex = bossIndex;
  m_sGuildBoss = RecordGuild().FindUnlockBoss(bossIndex);
  // The boss record gives the best player only as an id, so nickname and profile come from the
  // guild's member data. A null member is handled like a missing boss record.
  m_sGuildMemeber =
      m_sGuildBoss ? RecordGuild().FindMemberData(m_sGuildBoss->topplayerid) : nullptr;
  if (!m_sGuildBoss || !m_sGuildMemeber) return;
  show(true);
  ScrollContent_ItemInfoSlot* list = m_scrollContent.get();
  if (list) {
    list->eventItemUpdate = [this](int32_t index, ItemInfoSlot* slot) {
      HandleScrollContent(index, slot);
    };
    // Empties the list before m_rewardList is rebuilt. The return on missing reward rows further
    // down then also leaves it empty.
    list->TryListUpdate(0);
  }
  if (LocalizeString* label = m_bestPlayerNameText.get())
    label->SetCustomText(RichText::Escape(m_sGuildMemeber->nickname));
  if (LocalizeString* label = m_bestDamageText.get())
    label->SetCustomText(DamageText(m_sGuildBoss->topdamage));
  ShowMemberProfile(m_bestPlayerProfile.get(),
                    PlayerProfileInfo(PlayerProfileType::GENERIC, *m_sGuildMemeber));
  // A reused popup must not keep another boss's rewards.
  m_rewardList.clear();
  const auto row = GuildManager::FindBossRow(bossIndex);
  // A missing boss row ends in the same null as a missing reward group, so one check and one
  // warning cover both.
  const auto* steps =
      row ? TableManager::Guild::GuildHuntingReward::FindMany(row->HuntingRewardID) : nullptr;
  if (steps == nullptr || steps->empty()) {
    engine::log::warning("data fault: no hunting reward rows for guild boss " +
                         std::to_string(bossIndex));
    return;
  }
  // The step the best damage reached: the one before the first threshold above it, the last
  // once it passed them all, none below the first.
  const TableData::TableData_Guildhuntingreward* reached = nullptr;
  // The rows must be in rising order of StepUpDamage, as the loop stops at the first one above the
  // damage. With thresholds 100, 500 and 1000, a best damage of 700 stops at 1000 and keeps 500;
  // exactly 500 also reaches 500, and 50 reaches nothing.
  for (const auto& step : *steps) {
    if (!step) continue;
    if (step->StepUpDamage > m_sGuildBoss->topdamage) break;
    reached = step.get();
  }
  // With no step reached the list stays empty, and a reward that yields no value gives an empty
  // list too.
  if (reached)
    m_rewardList =
        Helper_Reward::ReturnRewards(reached->DailyBestReward, 0, 0).value_or(RewardList{});
  if (list) list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
}

void GuildBossBestRecordPopup::HandleScrollContent(int32_t index, ItemInfoSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  const Rewards& reward = m_rewardList[static_cast<size_t>(index)];
  slot->QuickInitReward(reward);
  // Comes after the plain fill, so the random equipment icon is the one left showing.
  if (reward.wealth == D::Wealth::EQUIP) slot->SetIconRandom(reward.wealth);
}

void GuildBossBestRecordPopup::OnExit() {
  GuiBase::OnExit();
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- GuildBossOpenPopup ----

void GuildBossOpenPopup::InitPopup(int32_t bossIndex) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_bossIndex = bossIndex;
  const auto row = GuildManager::FindBossRow(bossIndex);
  if (!row) {
    engine::log::warning("data fault: no guild boss row " + std::to_string(bossIndex));
    return;
  }
  // The parameters go in by position: first the contribution the unlock requires, then the row's
  // RemainTime.
  if (LocalizeString* label = m_desc.get())
    label->SetLocaleKey(
        "ui_localize_guild_boss_unlock_desc",
        {std::to_string(row->RequireContribution), std::to_string(row->RemainTime)});
  // With 120 points for a boss that requires 300 the label reads 120/300, only the first number
  // coloured. Nothing is compared here; the boss screen enables its unlock button only when the
  // points suffice.
  if (LocalizeString* label = m_point.get())
    label->SetCustomText(engine::format("<color=#fbe8a7>{0}</color>/{1}",
                                        RecordGuild().GetConsumeGuildPoint(),
                                        row->RequireContribution));
}

void GuildBossOpenPopup::OnClickRelease() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Clear);
  // The index kept by InitPopup is passed without a callback, so no reply handler of this popup is
  // left to run after it has closed.
  RecordGuild().Send_BossOpen(m_bossIndex, nullptr);
  GuiBase::OnExit();
}

void GuildBossOpenPopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

// ---- GuildBossFastHuntPopup ----

void GuildBossFastHuntPopup::InitPopup(int32_t bossIndex) {
  // Kept as a member because OnClickFastHunt sends its index. Without a record the pointer is null
  // and that click does nothing.
  m_sGuildBoss = RecordGuild().FindUnlockBoss(bossIndex);
  if (!m_sGuildBoss) return;
  if (LocalizeString* label = m_prevDamageText.get())
    label->SetCustomText(DamageText(m_sGuildBoss->lastdamage));
  const auto row = GuildManager::FindBossRow(bossIndex);
  const auto step =
      row ? GuildManager::GetGuildHuntingRewardData(row->HuntingRewardID, m_sGuildBoss->lastdamage)
          : nullptr;
  // The count is one below the step's number: step 4 shows 3 and step 1 shows 0. Without a step
  // the label is emptied, so no old count remains.
  if (LocalizeString* label = m_rewardCountText.get())
    label->SetCustomText(step ? std::to_string(step->HuntingRewardStep - 1) : std::string());
}

void GuildBossFastHuntPopup::OnClickFastHunt() {
  if (!m_sGuildBoss) return;
  // The popup stays open until the reply arrives. It then raises OnRefreshBoss, to which the boss
  // screen is subscribed, and closes afterwards.
  RecordGuild().Send_SweepBoss(m_sGuildBoss->index, [this] {
    GuildManager::OnRefreshBoss.raise();
    GuiBase::OnExit();
  });
}

// ---- The templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// W is deduced from both window and onClick, so the two must name the same class. The buttons
// bound to GuiBase::OnExit therefore cast the popup to GuiBase*; OnExit is virtual, so a popup's
// own override still runs. The textKey must not be null, and an empty one leaves the label without
// a locale key.
template <class W>
void RecordButton(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                  const char* textKey, W* window, void (W::*onClick)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  if (textKey[0] != '\0') label->SetLocaleKey(textKey);
  button->on_click.add(window, onClick);
}

void BuildBossRecordRow(engine::SceneObject& root) {
  // 860 wide, to fit the 880 wide list that BuildBossRecordPopup creates.
  engine::ui::rect_of(root).size_delta = {860, 120};
  auto* row = root.add_component<GuildBossRecordEntity>();
  row->m_playerProfileSlot = PlayerProfileSlot::Build(root, "Profile", {-360, 0}, 100);
  row->m_playerNameText = Label(root, "Name", {-120, 0}, {300, 60});
  row->m_damageText = Label(root, "Damage", {180, 0}, {240, 60});
  // Bound to the row and not to the popup, so the click opens the record this row was filled with.
  RecordButton(root, "Show", {360, 0}, "ui_localize_record", row,
               &GuildBossRecordEntity::OnClickShowRecord);
}

void BuildBossRecordPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildBossRecordPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1300});
  Label(*frame, "Title", {0, 590}, {700, 80})->SetLocaleKey("ui_localize_guild_boss_record");
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildBossRecordEntity>(
      *frame, "Records", {0, -40}, {880, 1100}, GuildBossRecordPopup::kRow, 1);
  LocalizeString* empty = Label(*frame, "Empty", {0, 0}, {700, 80});
  empty->SetLocaleKey("ui_localize_no_record");
  // The object is kept and not the label, because SetScrollContent switches the whole text on and
  // off.
  popup->m_emptyText = &empty->object();
  RecordButton(*frame, "Close", {420, 590}, "", static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

void BuildBestRecordPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildBossBestRecordPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 800});
  Label(*frame, "Title", {0, 340}, {700, 80})->SetLocaleKey("ui_localize_guild_boss_best_record");
  popup->m_bestPlayerProfile = PlayerProfileSlot::Build(*frame, "Profile", {-300, 180}, 120);
  popup->m_bestPlayerNameText = Label(*frame, "Name", {0, 200}, {400, 60});
  popup->m_bestDamageText = Label(*frame, "Damage", {0, 130}, {400, 60});
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *frame, "Rewards", {0, -80}, {820, 160}, GuildBossBestRecordPopup::kRewardSlot, 1);
  // The reward slots run sideways, in a strip 820 wide and 160 high.
  rewards->scrollType = ScrollContent<>::ScrollType::Horizontal;
  popup->m_scrollContent = rewards;
  RecordButton(*frame, "Close", {380, 340}, "", static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

void BuildOpenPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildBossOpenPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 600});
  popup->m_desc = Label(*frame, "Desc", {0, 120}, {700, 160});
  popup->m_point = Label(*frame, "Point", {0, -20}, {400, 60});
  RecordButton(*frame, "Release", {150, -200}, "ui_localize_guild_boss_unlock", popup,
               &GuildBossOpenPopup::OnClickRelease);
  // Bound to the popup's own handler, which plays the back sound before it closes.
  RecordButton(*frame, "Exit", {-150, -200}, "ui_localize_cancel", popup,
               &GuildBossOpenPopup::OnClickExit);
}

void BuildFastHuntPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildBossFastHuntPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 600});
  Label(*frame, "Title", {0, 240}, {600, 80})->SetLocaleKey("ui_localize_guild_boss_sweep");
  popup->m_prevDamageText = Label(*frame, "PrevDamage", {0, 80}, {400, 60});
  popup->m_rewardCountText = Label(*frame, "RewardCount", {0, 0}, {400, 60});
  RecordButton(*frame, "FastHunt", {150, -200}, "ui_localize_guild_boss_sweep", popup,
               &GuildBossFastHuntPopup::OnClickFastHunt);
  RecordButton(*frame, "Exit", {-150, -200}, "ui_localize_cancel", static_cast<GuiBase*>(popup),
               &GuiBase::OnExit);
}

}  // namespace

namespace GuildBossPopups {

void RegisterRecordRow() {
  engine::TemplateRegistry::add(GuildBossRecordPopup::kRow, BuildBossRecordRow);
}

void Register() {
  // The row keys come from the constants the builders pass to ScrollList, so a list and its row
  // template use the same key.
  RegisterRecordRow();
  engine::TemplateRegistry::add(GuildBossBestRecordPopup::kRewardSlot,
                                ItemSlotTemplate::BuildRow<ItemInfoSlot>);
  engine::TemplateRegistry::add("UI/Popup/GuildBossRecordPopup", BuildBossRecordPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildBossBestRecordPopup", BuildBestRecordPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildBossOpenPopup", BuildOpenPopup);
  engine::TemplateRegistry::add("UI/Popup/GuildBossFastHuntPopup", BuildFastHuntPopup);
  // A popup added here needs both entries, its template above and its window class below.
  GuiManager::RegisterWindow<GuildBossRecordPopup>();
  GuiManager::RegisterWindow<GuildBossBestRecordPopup>();
  GuiManager::RegisterWindow<GuildBossOpenPopup>();
  GuiManager::RegisterWindow<GuildBossFastHuntPopup>();
}

}  // namespace GuildBossPopups
