/*
 * Builds and drives a popup with two tabs that previews the enemies and rewards of a floor's
 * middle boss and floor boss. InitPopup keeps a copy of the server's answer, binds the list and
 * tab callbacks and calls Refresh, which each tab change calls again. m_tabType decides, through
 * LineUp and BattleIndex, which half of that answer is read, so it is set before the lists are
 * filled. The scroll lists ask for their rows by index, and the handlers read the line-up and
 * m_rewardList at that moment.
 */
#include "screens/dungeon/labyrinth/MazeBossInfoPopup.h"

#include <string>

#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/vip/VIPManager.h"
#include "engine/assets/templates.h"
#include "engine/base/strings.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;
namespace D = ZKShare::Define;

// Used both by the reward list that makes its rows from this template and by Register, which adds
// it, so the two cannot drift apart.
constexpr const char* kMazeBossRewardRow = "UI/Slot/MazeBossRewardSlot";

void BuildMazeBossInfoPopup(SceneObject& root) {
  auto* popup = root.add_component<MazeBossInfoPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1200});
  popup->m_title = PopupTemplates::Label(*frame, "Title", {0, 530}, {760, 90});
  SceneObject* tabs = PopupTemplates::Child(*frame, "Tabs", {0, 430}, {800, 100});
  auto* group = tabs->add_component<TabGroup>();
  const char* names[] = {"MiddleBoss", "Boss"};
  for (int32_t i = 0; i < 2; ++i) {
    // The tabs stand at -200 and 200 and are 380 wide, which leaves a gap of 20 between them.
    SceneObject* tab = PopupTemplates::Child(*tabs, names[i], {-200.0f + 400.0f * i, 0}, {380, 90});
    tab->add_component<engine::ui::Image>();
    auto* button = tab->add_component<TabButton>();
    // This index is also the numeric value of TABTYPE, so the order of the names above has to
    // follow that enum.
    button->m_tabIndex = i;
    button->m_tabGroup = group;
    SceneObject* on = PopupTemplates::Child(*tab, "On", {0, 0}, {380, 90});
    button->m_enableObjects.emplace_back(on);
    group->m_tabButtons.emplace_back(button);
  }
  popup->m_tabGroup = group;
  popup->m_scrollContentHeroSlot = PopupTemplates::ScrollList<ScrollContent_HeroSlotMaze>(
      *frame, "Heroes", {0, 180}, {860, 260}, TroopTemplates::kMazeSlot, 5);
  popup->m_scrollContentReward = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *frame, "Rewards", {0, -200}, {860, 300}, kMazeBossRewardRow, 5);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 530}, &label)
      ->on_click.add(popup, &MazeBossInfoPopup::OnExit);
}

}  // namespace

// Takes the reward by value and returns the changed copy. The housing part of gold is cut to a
// whole number before the VIP part is added: 150 gold with 0.05 for both gives 7.5 + 7 = 14.5, cut
// to 14, so 164, where adding the fractions first would give 165.
Rewards MazeBossInfoPopup::WithBonus(Rewards reward, float vipGold, float housingGold,
                                     float housingHeroExp) {
  if (reward.wealth != D::Wealth::CURRENCY) return reward;
  // The base stays a 64-bit integer and only the bonus goes through float, so rounding of large
  // amounts affects the bonus and not the base.
  const int64_t a = reward.Currency.Amount;
  const float base = static_cast<float>(a);
  if (reward.Currency.CurrencyType == D::Currency::GOLD) {
    const float housing = static_cast<float>(static_cast<int64_t>(housingGold * base));
    reward.Currency.Amount = a + static_cast<int64_t>(vipGold * base + housing);
  } else if (reward.Currency.CurrencyType == D::Currency::HERO_EXP) {
    reward.Currency.Amount = a + static_cast<int64_t>(housingHeroExp * base);
  }
  return reward;
}

void MazeBossInfoPopup::InitPopup(const ServerProtocol::ResMazeInfo& data, TABTYPE tabType) {
  m_data = data;
  m_tabType = tabType;
  // Binding comes before Refresh so that the handlers are in place when the lists are first
  // updated.
  BindEvent();
  Refresh(tabType);
}

void MazeBossInfoPopup::BindEvent() {
  // Removing first keeps a second InitPopup from adding the tab handler twice, which would refresh
  // the popup twice for one tap.
  RemoveEvent();
  const engine::Ref<MazeBossInfoPopup> self(this);
  if (ScrollContent_ItemInfoSlot* rewards = m_scrollContentReward.get())
    rewards->eventItemUpdate = [self](int32_t i, ItemInfoSlot* slot) {
      if (MazeBossInfoPopup* popup = self.get()) popup->HandleItemInfoSlot(i, slot);
    };
  if (ScrollContent_HeroSlotMaze* heroes = m_scrollContentHeroSlot.get())
    heroes->eventItemUpdate = [self](int32_t i, HeroSlotMaze* slot) {
      if (MazeBossInfoPopup* popup = self.get()) popup->HandleHeroSlot(i, slot);
    };
  if (TabGroup* tabs = m_tabGroup.get()) tabs->AddEvent(this, &MazeBossInfoPopup::HandleTabChange);
}

// Runs before each binding and again from OnLeave, so a popup that has been left no longer answers
// its lists or tabs.
void MazeBossInfoPopup::RemoveEvent() {
  if (ScrollContent_ItemInfoSlot* rewards = m_scrollContentReward.get())
    rewards->eventItemUpdate = nullptr;
  if (ScrollContent_HeroSlotMaze* heroes = m_scrollContentHeroSlot.get())
    heroes->eventItemUpdate = nullptr;
  if (TabGroup* tabs = m_tabGroup.get())
    tabs->RemoveEvent(this, &MazeBossInfoPopup::HandleTabChange);
}

// The tab is stored first because SetHeroSlots and SetRewards find their data through it. The
// title takes the floor from MazeManager and is the same on both tabs.
void MazeBossInfoPopup::Refresh(TABTYPE tabType) {
  m_tabType = tabType;
  if (TabGroup* tabs = m_tabGroup.get()) tabs->InitGroup(static_cast<int32_t>(tabType));
  SetTitle();
  SetHeroSlots();
  SetRewards();
}

void MazeBossInfoPopup::SetTitle() {
  if (LocalizeString* title = m_title.get())
    title->SetLocaleKey("ui_localize_maze",
                        {std::to_string(MazeManager::Instance()->GetMazeStepNumber())});
}

// Returns a reference to the pointer inside m_data, valid until m_data is assigned again. The
// pointer itself may be null, and the callers test for that.
const SharedList<Shared<D::SConditionHero>>& MazeBossInfoPopup::LineUp() const {
  return m_tabType == TABTYPE::BOSS ? m_data.bossenemies : m_data.semienemies;
}

int32_t MazeBossInfoPopup::BattleIndex() const {
  return m_tabType == TABTYPE::BOSS ? m_data.bossindex : m_data.semiindex;
}

void MazeBossInfoPopup::SetHeroSlots() {
  if (ScrollContent_HeroSlotMaze* heroes = m_scrollContentHeroSlot.get()) {
    heroes->Reset();
    // A null line-up is passed on as zero rows, so the tab shows an empty list.
    heroes->TryListUpdate(LineUp() ? static_cast<int32_t>(LineUp()->size()) : 0);
  }
}

void MazeBossInfoPopup::HandleHeroSlot(int32_t index, HeroSlotMaze* slot) {
  const auto& lineUp = LineUp();
  if (!slot || !lineUp || index < 0 || static_cast<size_t>(index) >= lineUp->size()) return;
  const Shared<D::SConditionHero>& enemy = (*lineUp)[static_cast<size_t>(index)];
  if (!enemy) return;
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = enemy->tableid;
  hero->grade = enemy->grade;
  hero->level = enemy->level;
  // A level in the battle row replaces the enemy's own: with two entries in ViewEnemyN_LV, enemies
  // 0 and 1 use them and enemy 2 keeps its level. A missing row goes unreported here because
  // SetRewards reports it.
  const TableData::TableData_Mazebattle* row = TableManager::Maze::Battle::Find(BattleIndex());
  if (row && static_cast<size_t>(index) < row->ViewEnemyN_LV.size())
    hero->level = row->ViewEnemyN_LV[static_cast<size_t>(index)];
  slot->Init(hero, nullptr);
}

// Rebuilds the list in a fixed order: the row's rewards, the pass points on the boss tab, then the
// bonuses over everything collected.
void MazeBossInfoPopup::SetRewards() {
  m_rewardList.clear();
  const TableData::TableData_Mazebattle* row = TableManager::Maze::Battle::Find(BattleIndex());
  if (!row) {
    // The method goes on after this report, so the boss tab can still show its pass points and the
    // scroll list is still updated.
    MazeViews::DataFault("no battle row for the boss information");
  } else if (auto list = Helper_Reward::ReturnRewards(row->Reward, 0, 0)) {
    // A copy, so the bonuses added below do not change the list that the helper returned.
    m_rewardList = *list;
    // A text without one whole reward group is a fault of the table, not an empty reward.
    if (m_rewardList.empty()) MazeViews::DataFault("boss reward text does not parse");
  }
  if (m_tabType == TABTYPE::BOSS) {
    MazeViews::AppendPassPoints(m_rewardList,
                                EventManager::Instance()->GetMazeClearFloorRewardBySPass(
                                    MazeManager::Instance()->GetMazeStepNumber()));
  }
  // WithBonus multiplies by these values, so they are fractions whatever their names say: 0.1 adds
  // 10 percent.
  const float vip = VIPManager::GetMazeBattleGoldAddPercent();
  const float gold = RewardEnvironment::Value(RewardEnvironment::HousingMazeGoldPercent, 0.0f);
  const float exp = RewardEnvironment::Value(RewardEnvironment::HousingMazeHeroExpPercent, 0.0f);
  // The bonuses are applied once to amounts freshly read from the table, so switching tabs back
  // and forth does not pile them up.
  for (Rewards& r : m_rewardList) r = WithBonus(r, vip, gold, exp);
  if (ScrollContent_ItemInfoSlot* rewards = m_scrollContentReward.get()) {
    rewards->Reset();
    rewards->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
  }
}

void MazeBossInfoPopup::HandleItemInfoSlot(int32_t index, ItemInfoSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  slot->QuickInitReward(m_rewardList[static_cast<size_t>(index)]);
}

void MazeBossInfoPopup::HandleTabChange(int32_t tabType) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  // An index other than 1 falls back to the middle boss.
  Refresh(tabType == 1 ? TABTYPE::BOSS : TABTYPE::MIDDLE_BOSS);
}

void MazeBossInfoPopup::Register() {
  // A reward row is the shared item slot with an ItemInfoSlot on top, the component type that the
  // reward list hands to HandleItemInfoSlot.
  engine::TemplateRegistry::add(kMazeBossRewardRow, [](SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemInfoSlot>();
  });
  engine::TemplateRegistry::add("UI/Popup/MazeBossInfoPopup", BuildMazeBossInfoPopup);
  GuiManager::RegisterWindow<MazeBossInfoPopup>();
}
