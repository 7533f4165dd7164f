/*
 * Shows one guild boss per page, with its countdown, rewards and skills and the buttons to fight,
 * sweep, unlock or look up records. InitPopup picks a page and subscribes to the boss refresh
 * event; page turns and the end of a countdown then go through UpdatePage, which loads the table
 * row into m_guildBossData and redraws the page from it. Common bosses are open each server day
 * until a configured hour, while others are open only as long as the guild's unlock record has
 * time left. UpdatePage also restarts the countdown, stopping the one before it.
 */
#include "screens/guild/boss/GuildGeneralBossPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/Utils_Skeleton.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "content/vip/VIPManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/core/type_registry.h"
#include "model/content/RankingBoardType.h"
#include "screens/guild/boss/GuildBossPopups.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Common.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;
using GuildDefine::GUILD_BOSSTYPE;

namespace {

GuildManager& BossGuild() { return *GuildManager::Instance(); }
engine::DateTime BossServerNow() { return TimeManager::Instance()->GetServerNow(); }

// A missing config gives 0, which makes the time left for common bosses zero or negative, so they
// count as closed all day.
int32_t BossHuntingHour() {
  const auto* config = TableManager::Guild::GuildConfig();
  return config ? config->HuntingTime : 0;
}

void BossToast(const char* key, std::vector<std::string> params = {}) {
  GuiManager::Instance()->ShowToastMessage(key, 1.0f, std::move(params));
}

void BossSetButton(engine::ui::Button* button, bool shown, bool interactable) {
  if (!button) return;
  button->object().set_active(shown);
  button->interactable = interactable;
}

}  // namespace

// ---- Opening and events ----

void GuildGeneralBossPopup::InitPopup() { InitPopup(m_lastPage); }

void GuildGeneralBossPopup::InitPopup(int32_t pageIndex) {
  // Supplies the Tier from which UpdateSkillList later derives the skill levels.
  m_unitLvData = TableManager::Unit::Level::Find(kSkillTierLevel);
  m_bossPageCount = static_cast<int32_t>(TableManager::Guild::GuildBoss::FindAll().size());
  // The page comes from the caller, so it is clamped: with 5 bosses, page 9 becomes 4 and -1
  // becomes 0. The inner max keeps the upper bound at 0 for an empty table, since clamp needs a
  // low bound that does not exceed the high one.
  m_currenctPageIndex = std::clamp(pageIndex, 0, std::max(0, m_bossPageCount - 1));
  BindEvent();
  UpdatePage();
}

void GuildGeneralBossPopup::OnCreate() {
  if (auto* list = m_scrollContent.get()) {
    // Set once here, so InitPopup can run again on the same window without touching the handler.
    list->eventItemUpdate = [this](int32_t index, ItemInfoSlot* slot) {
      HandleScrollContent(index, slot);
    };
  }
}

void GuildGeneralBossPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildGeneralBossPopup::OnExit() {
  GuiBase::OnExit();
  // Ends the event subscription and the countdown before the next screen opens, so neither redraws
  // a closed page.
  RemoveEvent();
  // The guild main popup is a screen of the guild home; opened by its window key.
  GuiBase* main =
      GuiManager::Instance()->ShowByKey("GuildMainPopup", ELayerType::Front, true, std::nullopt);
  // The popup is known only by its key, so its InitPopup is called by name. The check skips the
  // call when no such method is registered.
  if (main != nullptr && engine::TypeRegistry::has_method("GuildMainPopup", "InitPopup"))
    engine::TypeRegistry::invoke(*main, "InitPopup", {});
}

void GuildGeneralBossPopup::BindEvent() {
  // InitPopup can run again on an open popup, and removing first keeps the handler from being
  // added twice. This also stops the countdown, which UpdatePage starts again.
  RemoveEvent();
  GuildManager::OnRefreshBoss.add(this, &GuildGeneralBossPopup::HandleOnRefreshBoss);
  m_bound = true;
}

void GuildGeneralBossPopup::RemoveEvent() {
  // m_bound makes repeated calls, and a call before the first BindEvent, skip the removal.
  if (m_bound)
    GuildManager::OnRefreshBoss.remove(this, &GuildGeneralBossPopup::HandleOnRefreshBoss);
  m_bound = false;
  m_leftTimeSequence.stop();
}

// ---- The page ----

void GuildGeneralBossPopup::UpdatePage() {
  if (HeroManageTooltip* tooltip = m_tooltip.get()) tooltip->Off();
  // Remembered so that the InitPopup without a page reopens on it.
  m_lastPage = m_currenctPageIndex;
  const auto& rows = TableManager::Guild::GuildBoss::FindAll();
  // Becomes null when the page has no row, which is why the click handlers test it before they use
  // it.
  m_guildBossData =
      m_currenctPageIndex >= 0 && static_cast<size_t>(m_currenctPageIndex) < rows.size()
          ? rows[static_cast<size_t>(m_currenctPageIndex)]
          : nullptr;
  if (!m_guildBossData) {
    engine::log::warning("data fault: no guild boss row on page " +
                         std::to_string(m_currenctPageIndex));
    m_unitBase = nullptr;
    return;
  }
  // A missing unit row is logged but does not end the update. Name, description, skills and
  // character depend on it, while buttons, rewards, tries and countdown need only the boss row.
  m_unitBase = TableManager::Unit::Base::Find(m_guildBossData->BossID);
  if (!m_unitBase)
    engine::log::warning("data fault: no unit row " + std::to_string(m_guildBossData->BossID) +
                         " of guild boss " + std::to_string(m_guildBossData->index));
  UpdateButtons();
  // Has to run after UpdateButtons, which makes the unlock button interactable; this call disables
  // it again when the points fall short.
  UpdateUnlockAmount();
  if (LocalizeString* label = m_bossNameText.get()) {
    if (m_unitBase) label->SetLocaleKey(m_unitBase->Name);
  }
  if (LocalizeString* label = m_bossInfoText.get()) {
    if (m_unitBase) label->SetLocaleKey(m_unitBase->UnitDESC);
  }
  if (m_scrollInfoText) m_scrollSequence.start(*this, CoScrollInfoToTop(), "scroll info");
  UpdateRewardList();
  UpdateSkillList();
  UpdateCharacter();
  UpdatePageButtons();
  UpdateTryCount();
  PlayLeftTime();
}

engine::Sequence GuildGeneralBossPopup::CoScrollInfoToTop() {
  // Waits one frame so the scroll view can take in the new text before it is set to 1.0, its top.
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* view = m_scrollInfoText.get())
    view->set_vertical_normalized_position(1.0f);
}

std::optional<engine::TimeSpan> GuildGeneralBossPopup::HuntingTimeLeft(
    const TableData::TableData_Guildboss& row) {
  // A boss with a RemainTime runs on the expiry of its unlock record; without a record there is
  // nothing to count, hence nullopt. The rest close at the hunting hour of the server day: with
  // hour 23, a time of 21:30 leaves 1:30, and 23:30 gives minus 0:30, so callers must expect a
  // negative span.
  if (row.RemainTime != 0) {
    const auto boss = BossGuild().FindUnlockBoss(row.index);
    if (!boss) return std::nullopt;
    return boss->expire - BossServerNow();
  }
  return engine::TimeSpan::from_hours(BossHuntingHour()) - BossServerNow().time_of_day();
}

bool GuildGeneralBossPopup::IsUnlockBoss() const {
  if (!m_guildBossData) return false;
  // Decides by the boss type, where HuntingTimeLeft decides by RemainTime. In both branches a span
  // of exactly zero already counts as closed.
  if (TableData::GuildBossType(*m_guildBossData) != GUILD_BOSSTYPE::COMMON) {
    const auto boss = BossGuild().FindUnlockBoss(m_guildBossData->index);
    return boss && boss->expire - BossServerNow() > engine::TimeSpan();
  }
  return engine::TimeSpan::from_hours(BossHuntingHour()) - BossServerNow().time_of_day() >
         engine::TimeSpan();
}

void GuildGeneralBossPopup::UpdateButtons() {
  // All four widgets are required, so past this check they are used without further tests.
  if (!m_battleButton || !m_sweepButton || !m_unlockButton || !m_bestHuntObject) return;
  // Everything is hidden first, so the branches below only switch on what their state needs and
  // nothing remains from the previous page.
  BossSetButton(m_unlockButton.get(), false, true);
  BossSetButton(m_battleButton.get(), false, true);
  BossSetButton(m_sweepButton.get(), false, true);
  m_bestHuntObject->set_active(false);
  const bool common = TableData::GuildBossType(*m_guildBossData) == GUILD_BOSSTYPE::COMMON;
  if (!IsUnlockBoss()) {
    if (!common) {
      // Only made visible here; UpdateUnlockAmount decides whether it can be pressed.
      m_unlockButton->object().set_active(true);
      UpdateUnlockAmount();
      return;
    }
    // The daily settlement of the common bosses.
    BossToast("toast_guild_boss_daily_calculate_ing");
    // The battle button of a closed common boss keeps its place but cannot be pressed.
    BossSetButton(m_battleButton.get(), true, false);
    return;
  }
  const auto boss = BossGuild().FindUnlockBoss(m_guildBossData->index);
  // Without a record the tries count as 0, so an open boss then shows a disabled battle button.
  const int32_t tries = boss ? boss->count : 0;
  m_bestHuntObject->set_active(true);
  BossSetButton(m_battleButton.get(), true, tries > 0);
  // A sweep needs an earlier lastdamage above 0 as well as a try left; without the VIP unlock the
  // button stays hidden. Testing boss first keeps a null record from being read.
  if (VIPManager::IsUnlockGuildBossSweep())
    BossSetButton(m_sweepButton.get(), true, boss && tries > 0 && boss->lastdamage > 0);
}

void GuildGeneralBossPopup::UpdateUnlockAmount() {
  if (!m_guildBossData) return;
  const int32_t points = BossGuild().GetConsumeGuildPoint();
  const int32_t need = m_guildBossData->RequireContribution;
  if (LocalizeString* label = m_unlockAmountText.get())
    label->SetCustomText(engine::format("{0}/{1}", points, need));
  // Equality is enough: for a boss that requires 300, 300 points enable the button and 299 do not.
  if (engine::ui::Button* button = m_unlockButton.get()) button->interactable = points >= need;
}

void GuildGeneralBossPopup::UpdateTryCount() {
  LocalizeString* label = m_tryCountText.get();
  if (!label || !m_guildBossData) return;
  const auto boss = BossGuild().FindUnlockBoss(m_guildBossData->index);
  // A count of 2 with a maximum of 3 ends the text in (2/3); a boss without a record counts as 0.
  label->SetCustomText(engine::format(
      "{0} ({1}/{2})", Localize::TextOrKey("ui_localize_guild_hunting_challenge_count"),
      boss ? boss->count : 0, BossGuild().GetGuildBossTryMaxCount()));
  label->object().set_active(IsUnlockBoss());
}

void GuildGeneralBossPopup::UpdateRewardList() {
  // The rewards and the list rows are emptied before the table check, so a page without reward
  // rows shows none instead of those of the page before.
  m_rewardList.clear();
  ScrollContent_ItemInfoSlot* list = m_scrollContent.get();
  if (list) list->TryListUpdate(0);
  // The reward group shown is the page's number, as the table lays the groups out.
  const auto* group = TableManager::Guild::GuildHuntingReward::FindMany(m_currenctPageIndex + 1);
  if (group == nullptr || group->empty() || !group->front()) {
    engine::log::warning("data fault: no hunting reward rows for guild boss page " +
                         std::to_string(m_currenctPageIndex));
    return;
  }
  // Only the first row of the group supplies these rewards, whatever damage has been done to the
  // boss.
  const auto& first = *group->front();
  m_rewardList =
      Helper_Reward::ReturnRewards(first.HuntingBasicReward, 0, 0).value_or(RewardList{});
  // Looks at m_rewardList as it stands at each call, so a currency added by the loop below also
  // blocks its own repeats.
  const auto holds = [this](D::Currency currency) {
    return std::any_of(m_rewardList.begin(), m_rewardList.end(), [currency](const Rewards& r) {
      return r.wealth == D::Wealth::CURRENCY && r.Currency.CurrencyType == currency;
    });
  };
  // Only currencies not yet listed are taken from HuntingItem. If the basic reward holds currency
  // A and the item reward holds A, B and a piece of equipment, only B is added.
  for (const Rewards& reward :
       Helper_Reward::ReturnRewards(first.HuntingItem, 0, 0).value_or(RewardList{})) {
    if (reward.wealth == D::Wealth::CURRENCY && !holds(reward.Currency.CurrencyType))
      m_rewardList.push_back(reward);
  }
  // Currencies show without an amount.
  for (Rewards& reward : m_rewardList) {
    if (reward.wealth == D::Wealth::CURRENCY)
      reward = Helper_Reward::MakeCurrency(reward.Currency.CurrencyType, 0);
  }
  // Drops are appended after the loop that zeroes currency amounts and without the duplicate
  // check, so they appear as GetHuntingDropItem returned them.
  for (Rewards& drop : GuildManager::GetHuntingDropItem(m_guildBossData->index, 0))
    m_rewardList.push_back(std::move(drop));
  if (list) list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
}

void GuildGeneralBossPopup::HandleScrollContent(int32_t index, ItemInfoSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  const Rewards& reward = m_rewardList[static_cast<size_t>(index)];
  slot->QuickInitReward(reward);
  // The grade is read through tEquipment, so an equipment reward without it keeps the plain look.
  if (reward.wealth == D::Wealth::EQUIP && reward.Equip.tEquipment)
    slot->QuickInitEquipmentGradeIcon(reward.Equip.tEquipment->Grade);
}

int32_t GuildGeneralBossPopup::GetSkillLevel(const TableData::TableData_Skilllv& row,
                                             int32_t tier) {
  const int32_t values[] = {row.SkillLV1, row.SkillLV2, row.SkillLV3, row.SkillLV4};
  // Searches from the fourth value down for the highest level the tier has reached. With values 1,
  // 3, 5, 0 and tier 4, the 0 is skipped, 5 is too high and 3 fits, so the result is 2. When
  // nothing fits, as with tier 0, the level is 1.
  for (int32_t k = 3; k >= 0; --k) {
    if (values[k] >= 1 && values[k] <= tier) return k + 1;
  }
  return 1;
}

void GuildGeneralBossPopup::ShowBossSkills(std::span<const engine::Ref<GuildBossSkillSlot>> slots,
                                           const TableData::TableData_Unitbase& unit,
                                           int32_t tier) {
  // Hidden first, because the early return and the positions left unfilled below rely on it.
  for (const auto& slot : slots) {
    if (slot) slot->object().set_active(false);
  }
  const auto* skills = GameDataManager::Instance()->FindSkillList(unit.ID, true);
  if (skills == nullptr) return;
  // Keeps one skill per SkillSlot, the first in list order: slots 1, 1, 2, 3 give the first, third
  // and fourth skill.
  std::vector<const TableData::TableData_Skillbase*> firsts;
  std::vector<int32_t> seen;
  for (const auto& skill : *skills) {
    if (!skill || std::find(seen.begin(), seen.end(), skill->SkillSlot) != seen.end()) continue;
    seen.push_back(skill->SkillSlot);
    firsts.push_back(skill.get());
  }
  // Skills beyond the number of widgets are dropped, and with fewer skills the remaining widgets
  // stay hidden.
  const size_t shown = std::min(firsts.size(), slots.size());
  for (size_t i = 0; i < shown; ++i) {
    GuildBossSkillSlot* slot = slots[i].get();
    // The level row is found by the position in the filtered list plus one, not by SkillSlot, so
    // the order of firsts matters. A position without a row stays hidden.
    const auto* level =
        TableManager::Skill::Level::Find(unit.MaxGrade, static_cast<int32_t>(i) + 1);
    if (!slot || !level) continue;
    slot->object().set_active(true);
    slot->InitSlot(static_cast<int32_t>(i), firsts[i], level, GetSkillLevel(*level, tier));
  }
}

void GuildGeneralBossPopup::UpdateSkillList() {
  // ShowBossSkills hides its slots too, but it is not reached without a unit row.
  for (const auto& slot : m_guildBossSkills) {
    if (slot) slot->object().set_active(false);
  }
  if (!m_guildBossData || !m_unitBase) return;
  // A missing level row gives tier 0, for which GetSkillLevel returns 1.
  ShowBossSkills(m_guildBossSkills, *m_unitBase, m_unitLvData ? m_unitLvData->Tier : 0);
}

void GuildGeneralBossPopup::UpdateCharacter() {
  if (m_unitBase)
    Utils::SetSkeletonGraphics(m_character.get(), m_unitBase, nullptr, false, "idle", "", true,
                               false, true);
}

void GuildGeneralBossPopup::UpdatePageButtons() {
  // The first page has no left button and the last no right one: with 5 bosses, page 4 gives 4 + 1
  // == 5. A single boss shows neither.
  if (engine::SceneObject* left = m_pageButtonObjects[0].get())
    left->set_active(m_currenctPageIndex != 0);
  if (engine::SceneObject* right = m_pageButtonObjects[1].get())
    right->set_active(m_currenctPageIndex + 1 != m_bossPageCount);
}

void GuildGeneralBossPopup::OnClickPage(bool isLeft) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  // A step past either end is clamped, so the same page is simply drawn again.
  m_currenctPageIndex =
      std::clamp(m_currenctPageIndex + (isLeft ? -1 : 1), 0, std::max(0, m_bossPageCount - 1));
  UpdatePage();
}

// ---- The countdown ----

void GuildGeneralBossPopup::PlayLeftTime() {
  m_leftTimeSequence.stop();
  m_leftTimeSequence.start(*this, CoLeftTime(), "left time");
}

engine::Sequence GuildGeneralBossPopup::CoLeftTime() {
  LocalizeString* label = m_leftTime.get();
  if (!label) co_return;
  // Hidden until a time is known. The return on an empty span leaves it hidden, as for a boss that
  // has not been unlocked.
  label->object().set_active(false);
  co_await engine::next_frame();
  if (!m_guildBossData) co_return;
  const bool expiring = m_guildBossData->RemainTime != 0;
  std::optional<engine::TimeSpan> left = HuntingTimeLeft(*m_guildBossData);
  if (!left) co_return;
  label->object().set_active(true);
  const engine::TimeSpan second = engine::TimeSpan::from_seconds(1.0);
  // Counts down a local span, one second per wait, without asking the server clock again. A start
  // of 2.5 seconds gives three rounds, at 2.5, 1.5 and 0.5. A negative start skips the loop, which
  // for a common boss leads straight to the settlement countdown.
  for (engine::TimeSpan remain = *left; remain >= engine::TimeSpan(); remain = remain - second) {
    label->SetLocaleKey("ui_localize_reset_time_maze",
                        {std::to_string(remain.days()), std::to_string(remain.hours()),
                         std::to_string(remain.minutes())});
    co_await engine::real_seconds(1.0f);
  }
  if (expiring) {
    // The time has run out, so the page is drawn anew. UpdatePage stops this sequence through
    // PlayLeftTime and starts another, so no further work may follow it here.
    UpdatePage();
    co_return;
  }
  // The daily settlement of the common bosses: the time to the next server midnight.
  for (engine::TimeSpan remain = TimeManager::Instance()->GetLeftTimeSpanByNextDay();
       remain >= engine::TimeSpan(); remain = remain - second) {
    label->SetCustomText(TimeManager::Instance()->GetLeftTime(
        "ui_localize_desc_dailyrewardresult", "ui_localize_arena_daily_time_sec", remain, false));
    co_await engine::real_seconds(1.0f);
  }
  co_await engine::next_frame();
  // The next server day has been reached, so the page is loaded again; as above, this must be the
  // last step.
  UpdatePage();
}

// ---- The buttons ----

bool GuildGeneralBossPopup::PassesStayTime(const char* toastKey) const {
  // TryTime is in hours and GuildStayTime in seconds; the cast comes first so the product is
  // computed in 64 bits. With TryTime 24 the need is 86400, and a stay of 80000 leaves 6400
  // seconds, so the toast gets 24, 0 days, 1 hour and 46 minutes. Callers must have checked
  // m_guildBossData.
  const int64_t need = static_cast<int64_t>(m_guildBossData->TryTime) * 3600;
  const int64_t stay = BossGuild().GuildStayTime;
  if (stay >= need) return true;
  const engine::TimeSpan left = engine::TimeSpan::from_seconds(static_cast<double>(need - stay));
  BossToast(toastKey, {std::to_string(m_guildBossData->TryTime), std::to_string(left.days()),
                       std::to_string(left.hours()), std::to_string(left.minutes())});
  return false;
}

void GuildGeneralBossPopup::OnClickBattleStart() {
  if (!m_guildBossData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  // The battle is started with the BattleID alone, so the boss index is passed on through
  // SelectBoss.
  BossGuild().SelectBoss = m_guildBossData->index;
  if (!PassesStayTime("toast_guild_boss_2nd_try_time_limit")) return;
  BattleStageManager::Instance()->GoToBattleSceneForGuildHunt(m_guildBossData->BattleID);
}

void GuildGeneralBossPopup::OnClickFastHunting() {
  // The null test has to come first, as PassesStayTime reads the boss row.
  if (!m_guildBossData || !PassesStayTime("toast_guild_boss_2nd_try_time_sweep_limit")) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (auto* popup = GuiManager::Instance()->Show<GuildBossFastHuntPopup>(ELayerType::Front, true))
    popup->InitPopup(m_guildBossData->index);
}

void GuildGeneralBossPopup::OnClickBestRecord() {
  if (!m_guildBossData) return;
  const auto boss = BossGuild().FindUnlockBoss(m_guildBossData->index);
  if (!boss) return;
  // GuildBossBestRecordPopup makes the same lookup and would open with its player widgets hidden,
  // so a toast is shown instead.
  if (!BossGuild().FindMemberData(boss->topplayerid)) {
    BossToast("Toast_guild_no_challenge");
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (auto* popup = GuiManager::Instance()->Show<GuildBossBestRecordPopup>(ELayerType::Front, true))
    popup->InitPopup(m_guildBossData->index);
}

void GuildGeneralBossPopup::OnClickRecord() {
  if (!m_guildBossData) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  const int32_t index = m_guildBossData->index;
  // The popup opens only when the reply arrives. The index is captured by value, so the records
  // belong to the boss that was asked for even if the page has changed since.
  BossGuild().Send_BossHistory(index, [index](SharedList<Shared<D::SGuildBossHistory>> list) {
    if (auto* popup = GuiManager::Instance()->Show<GuildBossRecordPopup>(ELayerType::Front, true))
      popup->InitPopup(std::move(list), index);
  });
}

void GuildGeneralBossPopup::OnClickRankBoard() {
  if (!m_guildBossData) return;
  const int32_t index = m_guildBossData->index;
  BossGuild().SelectBoss = index;
  BossGuild().Send_BossGuildDamageRanking(
      index, [](Shared<ServerProtocol::ResGuildGuildRanking> res) {
        // The ranking board is a screen of the rankings; opened by its window key.
        GuiBase* board = GuiManager::Instance()->ShowByKey("RankingBoardCategoryRankPopup",
                                                           ELayerType::Front, true, std::nullopt);
        if (board == nullptr) return;
        // The call goes by name, so the compiler cannot check these against InitializePopup; their
        // order and types must be kept in step with it. A null reply gives rank 0.
        const engine::Value args[] = {
            engine::Value(static_cast<int64_t>(engine::to_underlying(RankingBoardType::GUILDBOSS))),
            engine::Value(static_cast<int64_t>(res ? res->myrank : 0)),
            engine::Value(std::string())};
        engine::TypeRegistry::invoke(*board, "InitializePopup", args);
      });
}

void GuildGeneralBossPopup::OnClickOpenBoss() {
  if (!m_guildBossData) return;
  const auto position = BossGuild().GetLocalPlayerGuildPosition();
  // Only elders and the master get further. The points are not checked here, since
  // UpdateUnlockAmount disables the button when they fall short.
  if (position != GuildDefine::GUILD_POSITION::ELDER &&
      position != GuildDefine::GUILD_POSITION::MASTER) {
    BossToast("toast_guild_boss_unlock_not_open_role");
    return;
  }
  if (auto* popup = GuiManager::Instance()->Show<GuildBossOpenPopup>(ELayerType::Front, true))
    popup->InitPopup(m_guildBossData->index);
}

void GuildGeneralBossPopup::OnClickHelp() {
  const auto* help = TableManager::FindContentHelp(ContentType::Guild);
  if (!help) return;
  if (auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(ELayerType::Front, true))
    popup->Init(*help, {}, {}, {});
}

// ---- The template ----

namespace {

using PopupTemplates::ButtonWithLabel;
using PopupTemplates::Child;
using PopupTemplates::Label;

void BuildBossPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<GuildGeneralBossPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1600});
  popup->m_bossNameText = Label(*frame, "Name", {0, 720}, {700, 80});
  engine::ui::ScrollRect* info = PopupTemplates::ScrollView(*frame, "Info", {0, 560}, {860, 160});
  popup->m_scrollInfoText = info;
  // The label sits in the scroll view's content and is 300 high against the view's 160, so a long
  // description can be scrolled.
  popup->m_bossInfoText = Label(info->content->object(), "Desc", {0, 0}, {840, 300});
  popup->m_character =
      Child(*frame, "Character", {0, 260}, {500, 400})->add_component<engine::anim::UiSkeleton>();
  popup->m_leftTime = Label(*frame, "LeftTime", {0, 40}, {700, 60});
  popup->m_tryCountText = Label(*frame, "TryCount", {0, -20}, {700, 60});
  popup->m_unlockAmountText = Label(*frame, "UnlockAmount", {0, -80}, {400, 60});
  // The slots stand 200 apart from the left: i = 0 gives x -300, i = 1 gives -100 and i = 2 gives
  // 100.
  for (size_t i = 0; i < popup->m_guildBossSkills.size(); ++i) {
    const std::string name = "Skill" + std::to_string(i);
    engine::SceneObject* slot =
        Child(*frame, name.c_str(), {-300.0f + 200.0f * static_cast<float>(i), -180}, {120, 120});
    popup->m_guildBossSkills[i] = GuildBossSkillSlot::Build(*slot);
  }
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *frame, "Rewards", {0, -360}, {880, 160}, GuildGeneralBossPopup::kRewardSlot, 1);
  rewards->scrollType = ScrollContent<>::ScrollType::Horizontal;
  popup->m_scrollContent = rewards;
  using P = GuildGeneralBossPopup;
  // Kept as objects, because UpdatePageButtons shows and hides the buttons whole.
  popup->m_pageButtonObjects[0] =
      &ButtonWithLabel(*frame, "LeftPage", {-460, 260}, popup, &P::OnClickLeftPage)->object();
  popup->m_pageButtonObjects[1] =
      &ButtonWithLabel(*frame, "RightPage", {460, 260}, popup, &P::OnClickRightPage)->object();
  popup->m_battleButton = ButtonWithLabel(*frame, "Battle", {300, -560}, popup,
                                          &P::OnClickBattleStart, "ui_localize_battle_start");
  popup->m_sweepButton = ButtonWithLabel(*frame, "Sweep", {0, -560}, popup, &P::OnClickFastHunting,
                                         "ui_localize_guild_boss_sweep");
  popup->m_unlockButton = ButtonWithLabel(*frame, "Unlock", {300, -680}, popup, &P::OnClickOpenBoss,
                                          "ui_localize_guild_boss_unlock");
  engine::SceneObject* best = Child(*frame, "BestHunt", {-300, -560}, {200, 100});
  popup->m_bestHuntObject = best;
  // Placed inside BestHunt, so UpdateButtons hides it together with m_bestHuntObject.
  ButtonWithLabel(*best, "BestRecord", {0, 0}, popup, &P::OnClickBestRecord,
                  "ui_localize_guild_boss_best_record");
  ButtonWithLabel(*frame, "Record", {-300, -680}, popup, &P::OnClickRecord,
                  "ui_localize_guild_boss_record");
  ButtonWithLabel(*frame, "RankBoard", {0, -680}, popup, &P::OnClickRankBoard,
                  "ui_localize_ranking");
  ButtonWithLabel(*frame, "Help", {-440, 720}, popup, &P::OnClickHelp);
  ButtonWithLabel(*frame, "Close", {440, 720}, popup, &P::OnExit);
  popup->m_tooltip = HeroManageTooltip::Build(*frame, {0, 400}, {600, 120});
}

}  // namespace

// InitPopup is overloaded, so the cast below picks the form that takes a page; callers by key
// reach it under the registered name.
void GuildGeneralBossPopup::Register() {
  engine::TemplateRegistry::add(kRewardSlot, ItemSlotTemplate::BuildRow<ItemInfoSlot>);
  engine::TemplateRegistry::add("UI/Popup/GuildGeneralBossPopup", BuildBossPopup);
  // The guild main popup and quest navigation open it by key on a page.
  GuiManager::RegisterWindow<GuildGeneralBossPopup>().method(
      "InitPopup",
      static_cast<void (GuildGeneralBossPopup::*)(int32_t)>(&GuildGeneralBossPopup::InitPopup));
  // The smaller popups are registered along with the screen whose buttons open them.
  GuildBossPopups::Register();
}
