/*
 * Runs the world-boss screen, from the figure and the boss's information to the start of the
 * battle. InitPopup closes at once if no boss is out; otherwise it fills the figure, the
 * information and the red dot from the shared manager and starts a countdown that closes the
 * popup. WorldBossInfo derives the HP, rewards and skills from the manager and the tables, and
 * WorldBossUICharacter is also used by the lobby icons. CanEnterBattle and EnterBattle are shared
 * with the result popup's retry. Register sets up the templates, the window classes and the hooks
 * that open both popups.
 */
#include "screens/worldboss/WorldBossPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "battle/InGameController.h"
#include "battle/Utils_Skeleton.h"
#include "battle/presentation/ButtonSound.h"
#include "battle/setup/BattleStageManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Localize.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/worldboss/WorldBossMissionPopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

using ELayerType = GuiManagerDefine::ELayerType;

namespace {

WorldBossManager& BossOfScreen() { return *WorldBossManager::Instance(); }

// The answer is null when the table has no unit for the boss, so the callers check it before use.
const TableData::TableData_Unitbase* BossScreenUnit() {
  return TableManager::Unit::Base::Find(BossOfScreen().GetBossID());
}

// The battle's default-stat HP of today's boss, unrounded; 0 without the step row.
double BossScreenStatHp() {
  const WorldBossManager& boss = BossOfScreen();
  // The HP is also 0 while no function is installed in the hook; the screen then shows 0 HP and an
  // empty bar.
  if (!boss.GetWorldBossStepTableData() || !WorldBossHooks::DefaultStatHp) return 0.0;
  const auto* level = TableManager::Unit::Level::Find(boss.GetBossLevel());
  // A missing level row doesn't stop the calculation; it goes on with tier 0.
  return WorldBossHooks::DefaultStatHp(boss.GetBossID(), boss.GetBossLevel(), boss.GetBossGrade(),
                                       level ? level->Tier : 0);
}

// Without a boss record there are 0 tries, which makes CanEnterBattle refuse.
int32_t BossScreenTries() {
  const auto& record = BossOfScreen().GetBossData();
  return record ? record->count : 0;
}

}  // namespace

// ---- The figure ----

void WorldBossUICharacter::Init(int32_t /*index*/, bool slotHide) {
  // The boss has to be set first, because HideSlot works on the skeleton that the graphic holds at
  // that moment. The index isn't used: the figure is the manager's current boss.
  SetBoss();
  if (slotHide) HideSlot();
  SetFreeze(false);
}

void WorldBossUICharacter::SetBoss() {
  engine::anim::UiSkeleton* graphic = m_character.get();
  if (!graphic) return;
  // The unit comes from the current step's row. If the row or its unit is missing, the figure
  // keeps what it showed before.
  const auto* step = BossOfScreen().GetWorldBossStepTableData();
  const auto* unit = step ? TableManager::Unit::Base::Find(step->WorldBossID) : nullptr;
  if (!unit) return;
  Utils::SetSkeletonGraphics(graphic, unit, nullptr, false, "idle", unit->SkeletonDataName, true,
                             false, true);
}

void WorldBossUICharacter::HideSlot() {
  engine::anim::UiSkeleton* graphic = m_character.get();
  engine::anim::Skeleton* skeleton = graphic ? graphic->skeleton() : nullptr;
  if (!skeleton) return;
  // An alpha of 0 makes the slot invisible without removing it; a skeleton without such a slot is
  // left alone.
  if (engine::anim::Slot* slot = skeleton->find_slot(kGroundSlot)) slot->color = {0, 0, 0, 0};
}

void WorldBossUICharacter::SetFreeze(bool enable) {
  if (engine::anim::UiSkeleton* graphic = m_character.get()) graphic->freeze = enable;
}

void WorldBossUICharacter::SetBossShadow(bool isRequireCheck) {
  engine::anim::UiSkeleton* graphic = m_character.get();
  if (!graphic) return;
  const WorldBossManager& boss = BossOfScreen();
  // The value multiplies the figure's colours: 0 gives a black shape, 1 the true colours. With the
  // check asked for, a boss that counts as attacked is shown in colour; without it the figure is
  // black in either case.
  const float x = isRequireCheck && boss.IsAttackBoss(boss.GetCurrBossIndex()) ? 1.0f : 0.0f;
  graphic->color = {x, x, x, 1.0f};
}

// ---- The information ----

std::string WorldBossInfo::DamageText(int64_t remaining, int64_t hp) {
  // For 750 left of 1000 this gives 75, shown as 750 / 1,000 (75.0%). With 0 HP the share is set
  // to 0 instead of dividing by zero.
  const double percent =
      hp > 0 ? static_cast<double>(remaining) / static_cast<double>(hp) * 100.0 : 0.0;
  return engine::format("<color=#ecd35d>{0:N0}</color> / {1:N0} ({2:F1}%)", remaining, hp, percent);
}

// In the default rounding mode a half goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4,
// and 1000.6 becomes 1001.
int64_t WorldBossInfo::RoundHp(double hp) { return static_cast<int64_t>(std::nearbyint(hp)); }

void WorldBossInfo::InitInfo() {
  if (auto* list = m_scrollContent.get()) {
    // The handler reads m_clearRewardList when a row is drawn, not now, so it can be installed
    // before the list is filled. The index check covers a row drawn after the list became shorter.
    list->eventItemUpdate = [this](int32_t index, ItemInfoSlot* slot) {
      if (slot && index >= 0 && static_cast<size_t>(index) < m_clearRewardList.size())
        slot->QuickInitReward(m_clearRewardList[static_cast<size_t>(index)]);
    };
  }
  const WorldBossManager& boss = BossOfScreen();
  const auto* unit = BossScreenUnit();
  const double statHp = BossScreenStatHp();
  const int32_t step = boss.GetCurrBossStepID();
  if (LocalizeString* label = m_bossLvText.get()) label->SetCustomText(std::to_string(step));
  if (LocalizeString* label = m_bossNameText.get()) {
    // The grade's name is looked up by step, so step 3 uses the key ui_localize_worldboss_grade_3.
    // The boss's name follows it, or nothing if the unit is missing.
    const std::string grade =
        Localize::TextOrKey(engine::format("ui_localize_worldboss_grade_{0}", step));
    label->SetLocaleKey(
        engine::format("{0} {1}", grade, unit ? Localize::TextOrKey(unit->Name) : std::string()));
  }
  if (LocalizeString* label = m_bossInfoText.get()) {
    if (unit) label->SetLocaleKey(unit->Story);
  }
  // The text uses the rounded HP, while the bar divides by the unrounded one. With 1000.4 HP and
  // 250 damage the text shows 750 of 1,000 and the bar stands at about 0.7497.
  const int64_t hp = RoundHp(statHp);
  // A cleared boss shows 0 HP whatever damage is recorded.
  const int64_t remaining = boss.GetClear() ? 0 : hp - boss.GetDamage();
  if (LocalizeString* label = m_bossDamageText.get())
    label->SetCustomText(DamageText(remaining, hp));
  if (engine::ui::Slider* bar = m_bossDamageSlider.get())
    bar->set_value(statHp > 0 ? static_cast<float>(static_cast<double>(remaining) / statHp) : 0.0f);
  // Rewards that can't be read give an empty list, so the popup still opens with no reward slots.
  m_clearRewardList =
      Helper_Reward::ReturnRewards(boss.GetBossStepReward(), 0, 0).value_or(RewardList{});
  SetSkillList(boss.GetBossLevel());
  if (LocalizeString* label = m_bossCountText.get()) {
    // The two values are the tries left and the daily number from the configuration; a missing
    // setting leaves the second one blank.
    label->SetLocaleKey("ui_raidboss_challenge_couint",
                        {std::to_string(BossScreenTries()),
                         TableManager::Config::Find("Worldboss.DailyPlayCount").value_or("")});
    // Once the boss is cleared no further fight can be started, so the number of tries is hidden.
    label->object().set_active(!boss.GetClear());
  }
  // The update comes after the rewards and the handler are in place, since the rows are filled
  // from both.
  if (auto* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_clearRewardList.size()));
  m_scrollSequence.start(*this, CoScrollTop(), "scroll story");
}

engine::Sequence WorldBossInfo::CoScrollTop() {
  // The scroll waits a frame, so it is set after InitInfo has put in the new story text and not
  // during the same call.
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* view = m_scrollInfoText.get())
    view->set_vertical_normalized_position(1.0f);
}

void WorldBossInfo::on_disable() {
  // The handler points at this component, so it is removed when the component is disabled.
  // InitInfo has to run again before the reward rows can be filled anew.
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  m_scrollSequence.stop();
}

void WorldBossInfo::SetSkillList(int32_t level) {
  // All slots are hidden first, so the early return below and a boss with fewer skills leave no
  // slot from an earlier call.
  for (const auto& slot : m_bossSkillSlots)
    if (slot) slot->object().set_active(false);
  const WorldBossManager& boss = BossOfScreen();
  const auto* unit = BossScreenUnit();
  const auto* skills = GameDataManager::Instance()->FindSkillList(boss.GetBossID(), true);
  if (!unit || skills == nullptr) return;
  std::vector<const TableData::TableData_Skillbase*> firsts;
  std::vector<int32_t> seen;
  for (const auto& skill : *skills) {
    // Only the first skill of each SkillSlot is kept, in list order: the slots 1, 1, 2, 3, 2 give
    // the first, third and fourth skill. The pointers in firsts don't own the skills and are used
    // only within this call.
    if (!skill || std::find(seen.begin(), seen.end(), skill->SkillSlot) != seen.end()) continue;
    seen.push_back(skill->SkillSlot);
    firsts.push_back(skill.get());
  }
  // The skill slot widget takes a hero record, so one is made for the boss with its unit, level
  // and grade.
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->tableid = unit->ID;
  hero->level = boss.GetBossLevel();
  hero->grade = boss.GetBossGrade();
  // Skills beyond the number of slots on the screen are dropped.
  const size_t shown = std::min(firsts.size(), m_bossSkillSlots.size());
  for (size_t i = 0; i < shown; ++i) {
    // The number is the place in firsts counted from 1, not the skill's own SkillSlot value.
    const int32_t slotNumber = static_cast<int32_t>(i) + 1;
    HeroSkillSlot* slot = m_bossSkillSlots[i].get();
    // Without a level row for the unit's highest grade and this number the slot stays hidden, and
    // the later skills don't move up into the gap.
    if (!slot || !TableManager::Skill::Level::Find(unit->MaxGrade, slotNumber)) continue;
    slot->object().set_active(true);
    slot->InitalizeSlot(slotNumber, hero, firsts[i], level);
  }
}

// ---- The screen ----

void WorldBossPopup::InitPopup() {
  WorldBossManager& boss = BossOfScreen();
  // The remaining code relies on a current boss, so the popup closes before it fills anything or
  // plays its sound.
  if (!boss.IsEmergence()) {
    OnExit();
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (HeroManageTooltip* tooltip = m_tooltip.get()) tooltip->Off();
  // The button stays visible but can't be pressed when there is no try left or the boss is
  // cleared. This is set once per InitPopup.
  if (engine::ui::Button* button = m_battleButton.get()) button->interactable = CanEnterBattle();
  if (WorldBossUICharacter* figure = m_worldBossCharacter.get()) {
    // SetBoss is called here instead of Init, so the ground slot that the lobby icon hides stays
    // visible.
    figure->SetBoss();
    figure->SetFreeze(false);
    figure->SetBossShadow(true);
  }
  if (WorldBossInfo* info = m_worldBossInfo.get()) info->InitInfo();
  if (RedDotWorldBoss* dot = m_reddot.get()) dot->InitReddot(boss.GetCurrBossIndex());
  // The popup can be filled again while it is open, so an older countdown is ended before the new
  // one starts.
  m_timer.stop();
  m_timer.start(*this, CoExpire(), "world boss expire");
}

engine::Sequence WorldBossPopup::CoExpire() {
  // The time left is read once and then counted down here. With 2.5 seconds left the value goes to
  // 1.5, 0.5 and -0.5, so the popup closes after the third wait. Even a start at zero shows the
  // label and waits one second.
  engine::TimeSpan left = BossOfScreen().GetExpireTime();
  const engine::TimeSpan second = engine::TimeSpan::from_seconds(1.0);
  while (true) {
    // These are the separate parts of the time, not totals: 36 hours are shown as 1 day, 12 hours
    // and 0 minutes.
    if (LocalizeString* label = m_exprireTimeText.get())
      label->SetLocaleKey("ui_localize_reset_time_maze",
                          {std::to_string(left.days()), std::to_string(left.hours()),
                           std::to_string(left.minutes())});
    left = left - second;
    co_await engine::seconds(1.0f);
    if (left <= engine::TimeSpan()) break;
  }
  OnExit();
}

void WorldBossPopup::OnExit() {
  // The player can close the popup before the time is up; stopping the countdown keeps it from
  // closing the popup again later.
  m_timer.stop();
  GuiBase::OnExit();
}

void WorldBossPopup::OnClickBoss() {
  const auto* unit = BossScreenUnit();
  if (!unit) return;
  if (HeroManageTooltip* tooltip = m_tooltip.get()) tooltip->InitializeDesc(unit->UnitDESC);
}

void WorldBossPopup::OnClickHelp() {
  const auto* help = TableManager::FindContentHelp(ContentType::WorldBoss);
  if (!help) return;
  if (auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(ELayerType::Front, true))
    popup->Init(*help, {}, {}, {});
}

void WorldBossPopup::OnClickMission() {
  // This opens the current boss's missions. Those of another boss are reached through the
  // OpenMissionPopup hook, which passes its own index.
  if (auto* popup = GuiManager::Instance()->Show<WorldBossMissionPopup>(ELayerType::Front, true))
    popup->InitPopup(BossOfScreen().GetCurrBossIndex());
}

void WorldBossPopup::OnClickBattle() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  // EnterBattle makes no check of its own. This handler relies on the button being pressable only
  // if CanEnterBattle held when the popup was filled; other callers have to ask first, as the
  // result popup does.
  EnterBattle();
}

bool WorldBossPopup::CanEnterBattle() {
  return BossScreenTries() >= 1 && !BossOfScreen().GetClear();
}

void WorldBossPopup::EnterBattle() {
  // The flag belongs to the shared battle controller, so it is cleared before the boss battle is
  // set up.
  InGameController::Instance()->WorldCheatBattle = false;
  const WorldBossManager& boss = BossOfScreen();
  // The damage dealt so far goes along with the boss's id, level and grade, so the battle can go
  // on from the HP that is left.
  BattleStageManager::Instance()->GoToBattleSceneForWorldBoss(
      boss.GetBossID(), boss.GetBossLevel(), boss.GetBossGrade(), boss.GetDamage());
}

void WorldBossPopup::SetReddot(bool enable) {
  if (engine::SceneObject* dot = m_missionReddot.get()) dot->set_active(enable);
}

// ---- The template ----

namespace {

using PopupTemplates::ButtonWithLabel;
using PopupTemplates::Child;
using PopupTemplates::Label;

// The reward list and Register both use this name; they have to agree for the list to find its row
// template.
constexpr const char* kWorldBossRewardSlot = "UI/Slot/WorldBossRewardSlot";

AtlasImage* WorldBossImage(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = Child(parent, name, {0, 0}, {100, 100});
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

HeroSkillSlot* WorldBossSkillSlot(engine::SceneObject& parent, size_t i) {
  const std::string name = "Skill" + std::to_string(i);
  // The slots stand 200 apart: index 0 is at x = -300, 1 at -100 and 2 at 100.
  engine::SceneObject* o =
      Child(parent, name.c_str(), {-300.0f + 200.0f * static_cast<float>(i), -180}, {100, 100});
  auto* slot = o->add_component<HeroSkillSlot>();
  slot->m_Icon = WorldBossImage(*o, "Icon");
  slot->m_Lock = WorldBossImage(*o, "Lock");
  slot->m_LevelFrame = WorldBossImage(*o, "LevelFrame");
  // The label is a child of the level frame, so the frame must be built first, and hiding the
  // frame hides the number too.
  slot->m_Level = Label(slot->m_LevelFrame->object(), "Level", {0, 0}, {50, 30});
  slot->m_TooltipSkillData = o->add_component<TooltipData_Skill>();
  return slot;
}

void BuildWorldBossPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<WorldBossPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1600});
  // The information component sits on the frame itself, so it is enabled and disabled together
  // with the frame and its labels.
  auto* info = frame->add_component<WorldBossInfo>();
  popup->m_worldBossInfo = info;
  info->m_bossLvText = Label(*frame, "Level", {-400, 720}, {120, 80});
  info->m_bossNameText = Label(*frame, "Name", {0, 720}, {600, 80});
  engine::ui::ScrollRect* story = PopupTemplates::ScrollView(*frame, "Story", {0, 560}, {860, 160});
  info->m_scrollInfoText = story;
  info->m_bossInfoText = Label(story->content->object(), "Desc", {0, 0}, {840, 300});
  engine::SceneObject* figure = Child(*frame, "Character", {0, 260}, {500, 400});
  auto* character = figure->add_component<WorldBossUICharacter>();
  character->m_character = figure->add_component<engine::anim::UiSkeleton>();
  popup->m_worldBossCharacter = character;
  // The button is a child of the figure, so a tap on the boss opens the tooltip with its
  // description.
  ButtonWithLabel(*figure, "Boss", {0, 0}, popup, &WorldBossPopup::OnClickBoss);
  info->m_bossDamageText = Label(*frame, "Damage", {0, 40}, {700, 60});
  engine::SceneObject* bar = Child(*frame, "HpBar", {0, -20}, {700, 30});
  info->m_bossDamageSlider = bar->add_component<engine::ui::Slider>();
  info->m_bossCountText = Label(*frame, "Tries", {0, -80}, {700, 60});
  // The count comes from the slot array, so a change of its size changes the number of slots built
  // here.
  for (size_t i = 0; i < info->m_bossSkillSlots.size(); ++i)
    info->m_bossSkillSlots[i] = WorldBossSkillSlot(*frame, i);
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_ItemInfoSlot>(
      *frame, "Rewards", {0, -360}, {880, 160}, kWorldBossRewardSlot, 1);
  rewards->scrollType = ScrollContent<>::ScrollType::Horizontal;
  info->m_scrollContent = rewards;
  popup->m_exprireTimeText = Label(*frame, "ExpireTime", {0, -470}, {700, 60});
  using P = WorldBossPopup;
  popup->m_battleButton = ButtonWithLabel(*frame, "Battle", {300, -600}, popup, &P::OnClickBattle,
                                          "ui_localize_battle_start");
  engine::ui::Button* mission = ButtonWithLabel(*frame, "Mission", {-300, -600}, popup,
                                                &P::OnClickMission, "ui_localize_mission");
  // One dot object serves two fields: RedDotWorldBoss drives it by boss index, and SetReddot
  // switches the same object directly.
  engine::SceneObject* dot = Child(mission->object(), "RedDot", {120, 40}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  dot->add_component<AtlasImage>();
  popup->m_reddot = dot->add_component<RedDotWorldBoss>();
  popup->m_missionReddot = dot;
  ButtonWithLabel(*frame, "Help", {-440, 720}, popup, &P::OnClickHelp);
  ButtonWithLabel(*frame, "Close", {440, 720}, popup, &P::OnExit);
  popup->m_tooltip = HeroManageTooltip::Build(*frame, {0, 400}, {400, 100});
}

}  // namespace

void WorldBossPopup::Register() {
  engine::TemplateRegistry::add(kWorldBossRewardSlot, ItemSlotTemplate::BuildRow<ItemInfoSlot>);
  engine::TemplateRegistry::add("UI/Popup/WorldBossPopup", BuildWorldBossPopup);
  GuiManager::RegisterWindow<WorldBossPopup>().method("InitPopup", &WorldBossPopup::InitPopup);
  // The mission popup is registered here as well, so one call prepares both windows before the
  // hooks below can open them.
  WorldBossMissionPopup::Register();
  // The hooks let code open the popups without knowing their classes. Show may give no popup, and
  // InitPopup has to follow it because the template itself holds no boss data.
  WorldBossHooks::OpenBossPopup = [] {
    if (auto* popup = GuiManager::Instance()->Show<WorldBossPopup>(ELayerType::Front, true))
      popup->InitPopup();
  };
  // The caller passes the boss index, so a closed boss's missions can be opened while no boss is
  // out.
  WorldBossHooks::OpenMissionPopup = [](int32_t bossIndex) {
    if (auto* popup = GuiManager::Instance()->Show<WorldBossMissionPopup>(ELayerType::Front, true))
      popup->InitPopup(bossIndex);
  };
}
