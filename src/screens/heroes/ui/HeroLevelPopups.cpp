/*
 * Runs three hero popups: a preview of the skill step and power the next level brings, a request
 * for several levels at once, and the result of that request. The fast level popup sends its
 * request through HeroManager and, on the answer, opens the result popup with the gained levels as
 * a negative offset, from which the earlier stats are computed. Preview and result share
 * HeroSkillupWindow, which finds the skill change of one level step. The builders at the end
 * create the objects and fill the references the popups use.
 */
#include "screens/heroes/ui/HeroLevelPopups.h"

#include <cmath>
#include <utility>

#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasType.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using HeroScreens::Gui;
using HeroScreens::SetShown;

// ---- HeroSkillUpSlot ----

void HeroSkillUpSlot::SetSkillIcon(const std::string& type, const std::string& name) {
  if (!m_SkillIcon) return;
  // The table names the atlas by text; a name that AtlasType does not have gives NONE.
  const AtlasType* atlas = engine::enum_table<AtlasType>().find(type);
  m_SkillIcon->SetImage(atlas ? *atlas : AtlasType::NONE, name);
}

void HeroSkillUpSlot::SetTextKey(LocalizeString* label, const std::string& key) {
  if (label) label->SetLocaleKey(key);
}

void HeroSkillUpSlot::SetTextColor(LocalizeString* label, engine::Color color) {
  if (label) label->SetColor(color);
}

void HeroSkillUpSlot::SetActiveLockIcon(bool enable) {
  if (m_LockIcon) m_LockIcon->object().set_active(enable);
}
void HeroSkillUpSlot::SetActiveUpIcon(bool enable) {
  if (m_UpIcon) m_UpIcon->object().set_active(enable);
}
void HeroSkillUpSlot::SetActiveSubTip(bool enable) {
  if (m_SubTip) m_SubTip->object().set_active(enable);
}

void HeroSkillUpSlot::InitalizeSkillUpSlot(const TableData::TableData_Skillbase* skill,
                                           int32_t lv) {
  // A null skill is stored too, but the icon and texts then keep what they showed before.
  m_skillInfo = skill;
  if (!skill) return;
  SetSkillIcon(skill->AtlasType, skill->IconName);
  SetTextKey(m_SkillName.get(), skill->SkillName);
  SetTextKey(m_SkillLevel.get(), std::to_string(lv));
}

// The look of a skill about to be unlocked: lock and tip on, up icon off. Colour and key of the
// tip are written each time, because SetUpgradeSkill puts other values on the same label.
void HeroSkillUpSlot::SetNewSkill() {
  SetActiveLockIcon(true);
  SetActiveUpIcon(false);
  SetActiveSubTip(true);
  SetTextColor(m_SubTip.get(), kNewColor);
  SetTextKey(m_SubTip.get(), kNewKey);
}

void HeroSkillUpSlot::SetUpgradeSkill(bool upgrade) {
  SetActiveLockIcon(false);
  SetActiveUpIcon(upgrade);
  SetActiveSubTip(upgrade);
  // White is written back explicitly, so a slot that once showed an upgrade does not keep kUpColor
  // when it serves as the "before" side.
  SetTextColor(m_SkillLevel.get(), upgrade ? kUpColor : engine::Color{1, 1, 1, 1});
  if (upgrade) {
    SetTextColor(m_SubTip.get(), kUpColor);
    SetTextKey(m_SubTip.get(), kUpKey);
  }
}

// ---- HeroSkillupWindow ----

void HeroSkillupWindow::InitalizeSkillUp(Shared<D::SHero> hero) {
  m_HeroInfo = std::move(hero);
  if (!m_HeroInfo) return;
  m_BaseInfo = TableManager::Unit::Base::Find(m_HeroInfo->tableid);
  m_UnitLvInfo = TableManager::Unit::Level::Find(m_HeroInfo->level);
  m_liSkillInfo.clear();
  if (m_BaseInfo) {
    if (const auto* skills = GameDataManager::Instance()->FindSkillList(m_BaseInfo->ID, true)) {
      // The list's order is kept, because SetSkillSlot finds a skill by its position.
      for (const auto& s : *skills) m_liSkillInfo.push_back(&*s);
    }
  }
  // SetSkillSlot hides the first slot when the step brings no skill and does not show it again, so
  // a reused window needs it switched on here.
  SetFirstSlot(true);
  SetSecondSlot(true);
  // Must run before SetSkillSlot, which reads the m_CurNewLevel and m_SkillInfo found here.
  GetSkillLvInfo();
  SetSkillSlot();
}

void HeroSkillupWindow::GetSkillLvInfo() {
  // Starts from "no step", so the result for an earlier hero cannot remain when none of the four
  // skill levels has a row.
  m_CurNewLevel = UnitSkillLevel::None;
  m_SkillInfo = nullptr;
  const int32_t maxGrade = m_BaseInfo ? m_BaseInfo->MaxGrade : 0;
  for (UnitSkillLevel level : {UnitSkillLevel::SkillLV1, UnitSkillLevel::SkillLV2,
                               UnitSkillLevel::SkillLV3, UnitSkillLevel::SkillLV4}) {
    // Asks for a row with the tier this unit level requires and the kind's maximum grade, lowest
    // skill level first. The first match ends the search, so at most one skill change is reported;
    // a row with Index 0 counts as none.
    const auto* row =
        TableManager::Skill::Level::FindByTypeTierGrade(level, m_UnitLvInfo->TierRequire, maxGrade);
    if (row && row->Index != 0) {
      m_CurNewLevel = level;
      m_SkillInfo = row;
      return;
    }
  }
}

void HeroSkillupWindow::SetSkillSlot() {
  const int32_t l = static_cast<int32_t>(m_CurNewLevel);
  // SkillSlot counts from 1, the skill list from 0. With l = 3 and SkillSlot = 2, p is 1: the
  // second skill is shown, at level 2 in the first slot and level 3 in the second.
  const int32_t p =
      m_CurNewLevel == UnitSkillLevel::None || !m_SkillInfo ? 0 : m_SkillInfo->SkillSlot - 1;
  // The arrow and the second slot belong to a before-and-after pair, which exists from skill level
  // 2 up. Level 1 is a new skill and uses the first slot alone.
  SetActiveArrow(l >= 2);
  SetSecondSlot(l >= 2);
  // A position outside the hero's skill list ends here, before anything is read from the list.
  if (p < 0 || static_cast<size_t>(p) >= m_liSkillInfo.size()) return;
  const auto* skill = m_liSkillInfo[static_cast<size_t>(p)];
  if (l >= 2) {
    if (m_FirstSlot) {
      m_FirstSlot->InitalizeSkillUpSlot(skill, l - 1);
      m_FirstSlot->SetUpgradeSkill(false);
    }
    if (m_SecondSlot) {
      m_SecondSlot->InitalizeSkillUpSlot(skill, l);
      m_SecondSlot->SetUpgradeSkill(true);
    }
  } else if (l == 0) {
    SetFirstSlot(false);
  } else if (m_FirstSlot) {
    m_FirstSlot->InitalizeSkillUpSlot(skill, 1);
    m_FirstSlot->SetNewSkill();
  }
}

void HeroSkillupWindow::SetActiveArrow(bool enable) {
  if (m_Arrow) m_Arrow->object().set_active(enable);
}
void HeroSkillupWindow::SetFirstSlot(bool enable) {
  if (m_FirstSlot) m_FirstSlot->object().set_active(enable);
}
void HeroSkillupWindow::SetSecondSlot(bool enable) {
  if (m_SecondSlot) m_SecondSlot->object().set_active(enable);
}

// ---- HeroSkillupPopup ----

void HeroSkillupPopup::InitalizeHeroSkill(Shared<D::SHero> hero) {
  m_HeroInfo = std::move(hero);
  if (!m_HeroInfo) return;
  m_BaseInfo = TableManager::Unit::Base::Find(m_HeroInfo->tableid);
  m_UnitlvInfo = TableManager::Unit::Level::Find(m_HeroInfo->level);
  SetTotalPower();
  if (m_NeedItemGroup) m_NeedItemGroup->InitalizeMaterialGroup(m_HeroInfo, m_UnitlvInfo);
  if (m_SkillupWindow) m_SkillupWindow->InitalizeSkillUp(m_HeroInfo);
  // Asked after InitalizeSkillUp, which works out the step. Without a window the unlock title is
  // used.
  const bool isNew = !m_SkillupWindow || m_SkillupWindow->IsNewSkill();
  SetTitle(isNew ? kUnlockTitle : kLevelUpTitle);
}

void HeroSkillupPopup::SetTotalPower() {
  if (m_TotalPower) m_TotalPower->SetCustomText(engine::format("+{0}", GetPlusTotalPower()));
}

void HeroSkillupPopup::SetTitle(const std::string& key) {
  if (m_Title) m_Title->SetLocaleKey(key);
}

int64_t HeroSkillupPopup::GetPlusTotalPower() const {
  // Without a hero or a level row the gain is 0 and the label reads "+0".
  if (!m_HeroInfo || !m_UnitlvInfo) return 0;
  const D::SHero& hero = *m_HeroInfo;
  // Compares the next level at the tier it requires with the current level at its own tier. A hero
  // at level 20 is computed at 21 with TierRequire and at 20 with Tier; a CP of 1500 against 1380
  // would show "+120". No stat bonus is passed in.
  const int64_t after = Battle::CharacterStat::GetDefaultStat(hero.tableid, hero.level + 1,
                                                              hero.grade, m_UnitlvInfo->TierRequire)
                            .GetCP();
  const int64_t before = Battle::CharacterStat::GetDefaultStat(hero.tableid, hero.level, hero.grade,
                                                               m_UnitlvInfo->Tier)
                             .GetCP();
  return after - before;
}

void HeroSkillupPopup::OnConfirm() {
  // The popup sends no request itself, it only announces the confirmation. Listeners hear of it
  // while the popup is still open; OnExit then adds the back sound to the level-up sound.
  OnConfirmEvent.raise();
  RedDotSources::OnSkillUpConfirm.raise();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_Hero);
  OnExit();
}

void HeroSkillupPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- HeroFastLevelPopup ----

void HeroFastLevelPopup::InitializePopup(Shared<D::SHero> hero, const RewardList& rewards,
                                         int32_t levelCount) {
  heroInfo = std::move(hero);
  // Kept for the request and, later, for the offset given to the result popup. A hero at level 10
  // with levelCount 5 reads "Lv 10" and "Lv 15".
  nLevelCount = levelCount;
  if (!heroInfo) return;
  if (m_BeforeLevel) m_BeforeLevel->SetCustomText(engine::format("Lv {0}", heroInfo->level));
  if (m_AfterLevel) {
    m_AfterLevel->SetCustomText(engine::format("Lv {0}", heroInfo->level + levelCount));
  }
  // No tap handler is given: the slot only displays the hero here.
  if (m_SlotInfo) m_SlotInfo->Init(heroInfo, nullptr);
  if (m_NeedMaterial) m_NeedMaterial->InitializeMaterialGroup(rewards);
}

void HeroFastLevelPopup::OnClick_Levelup() {
  // Closes at the tap and not at the answer, so the button is not left up while the request is
  // under way.
  GuiBase::OnExit();
  if (!heroInfo) return;
  HeroManager::Instance()->Send_LevelupHero(
      heroInfo->heroid, nLevelCount, true,
      [this](Shared<D::SHero> hero) { CallBackSuccessLevelUp(hero); });
}

void HeroFastLevelPopup::CallBackSuccessLevelUp(const Shared<D::SHero>& hero) {
  GuiBase::OnExit();
  // An answer without a hero opens no result and raises no event.
  if (!hero) return;
  if (auto* result =
          GuiManager::Instance()->Show<HeroLevelResultPopup>(GuiManager::ELayerType::Front, true)) {
    // The result popup treats the hero it gets as the state after the level-up, so the offset is
    // negative: after a gain of 5, -5 leads back to the earlier stats.
    result->Initalize(hero, -nLevelCount);
  }
  // Raised whether or not the result popup could be shown.
  OnOutputCallbackEvent.raise(*hero);
}

// ---- HeroLevelResultPopup ----

std::string HeroLevelResultPopup::GetTotalPower(const Battle::CharacterStat& stat) {
  return Helper_Currency::ChangeMeasureToNumber(stat.GetCP());
}

std::string HeroLevelResultPopup::GetStat(const Battle::CharacterStat& stat,
                                          Battle::CharacterStat::StatType type) {
  // Floored before formatting, so fractions are cut and not rounded: 1234.9 is formatted from
  // 1234.
  return Helper_Currency::ChangeMeasureToNumber(
      static_cast<int64_t>(std::floor(stat.GetStat(type))));
}

void HeroLevelResultPopup::SetText(LocalizeString* label, const std::string& text) {
  if (label) label->SetCustomText(text);
}

// Sets all three parts at once, so each stage of the animation is one call: the effect alone, the
// effect with the level text, then the window alone.
void HeroLevelResultPopup::SetActiveEffect(bool window, bool effect, bool levelText) {
  SetShown(m_WindowParent.get(), window);
  SetShown(m_EffectParent.get(), effect);
  SetShown(m_LevelText.get(), levelText);
}

void HeroLevelResultPopup::Initalize(const Shared<D::SHero>& hero, int32_t offset) {
  PlayAnimate();
  if (!hero) return;
  // A copy, since its level is lowered below and the caller's hero must keep its real one.
  m_HeroInfo = hero->Clone();
  m_GradelvInfo = TableManager::Unit::GradeLevel::Find(m_HeroInfo->grade);
  const Shared<D::SStatBonus> bonus = BattleStageManager::Instance()->GetCurrentStatBonus(true);
  // Both stat sets take the same bonus and differ by the offset alone: the given one for the
  // values before the level-up, 0 for the present ones.
  m_CurStatInfo = Helper_Hero::GetTotalCharacterStat(*m_HeroInfo, bonus, offset);
  m_NextStatInfo = Helper_Hero::GetTotalCharacterStat(*m_HeroInfo, bonus, 0);
  using Stat = Battle::CharacterStat::StatType;
  // Both level labels show the grade's cap.
  const std::string cap = std::to_string(m_GradelvInfo->MaxLV);
  SetText(m_BefTotal.get(), GetTotalPower(m_CurStatInfo));
  SetText(m_BefLevel.get(), cap);
  SetText(m_BefAttack.get(), GetStat(m_CurStatInfo, Stat::ATK));
  SetText(m_BefDefense.get(), GetStat(m_CurStatInfo, Stat::DEF));
  SetText(m_BefHealth.get(), GetStat(m_CurStatInfo, Stat::HP));
  SetText(m_AftTotal.get(), GetTotalPower(m_NextStatInfo));
  SetText(m_AftLevel.get(), cap);
  SetText(m_AftAttack.get(), GetStat(m_NextStatInfo, Stat::ATK));
  SetText(m_AftDefense.get(), GetStat(m_NextStatInfo, Stat::DEF));
  SetText(m_AftHealth.get(), GetStat(m_NextStatInfo, Stat::HP));
  // The skills of the last level step.
  --m_HeroInfo->level;
  // The window describes the step that leads up from the level it is given: for a hero now at 21
  // the copy says 20, and the row of level 20 is read. The level may be lowered only after the
  // stats above were taken from the same copy.
  if (m_SkillWindow) m_SkillWindow->InitalizeSkillUp(m_HeroInfo);
}

void HeroLevelResultPopup::PlayAnimate() {
  SetActiveEffect(false, true, false);
  if (m_LevelEffect) m_LevelEffect->InitParticleForUI(nullptr, false, 1.0f);
  // Set before the coroutine starts, so OnExit refuses a tap from the first moment on.
  m_isPlayingAnimate = true;
  // Ends a run still under way; otherwise the older one could switch the parts and clear the flag
  // in the middle of the new one.
  m_ieAnimate.stop();
  m_ieAnimate.start(*this, CoAnimate(), "HeroLevelResultPopup.Animate");
}

engine::Sequence HeroLevelResultPopup::CoAnimate() {
  if (m_LevelEffect) m_LevelEffect->InitParticleForUI(nullptr, false, 1.0f);
  if (engine::anim::UiSkeleton* skeleton = m_LevelSkeleton.get()) {
    skeleton->object().set_active(true);
    if (engine::anim::AnimationState* state = skeleton->state()) {
      // Clearing the tracks makes the animation start afresh when the popup is used again; it
      // plays once, without looping.
      state->clear_tracks();
      state->set_animation(0, kSkeletonIn, false);
    }
    skeleton->time_scale = 1.0f;
  }
  co_await engine::real_seconds(kStepWait);
  SetActiveEffect(false, true, true);
  co_await engine::real_seconds(kLevelTextWait);
  SetActiveEffect(true, false, false);
  // Cleared only once the window is up, which is the moment from which a tap may close the popup.
  m_isPlayingAnimate = false;
}

void HeroLevelResultPopup::OnExit() {
  // While the animation runs the call is dropped entirely, without the back sound.
  if (m_isPlayingAnimate) return;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- Templates ----

namespace {

HeroSkillUpSlot* BuildSkillUpSlot(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, {180, 220});
  auto* slot = o->add_component<HeroSkillUpSlot>();
  // Puts an Image and an AtlasImage on the same new object and returns the AtlasImage, the part
  // the slot refers to.
  auto image = [&](const char* part, engine::ui::Vec2 at, engine::ui::Vec2 size) {
    engine::SceneObject* p = PopupTemplates::Child(*o, part, at, size);
    p->add_component<engine::ui::Image>();
    return p->add_component<AtlasImage>();
  };
  slot->m_SkillIcon = image("Icon", {0, 20}, {120, 120});
  slot->m_LockIcon = image("Lock", {0, 20}, {60, 60});
  slot->m_UpIcon = image("Up", {50, 70}, {30, 30});
  slot->m_SubTip = PopupTemplates::Label(*o, "SubTip", {0, 95}, {160, 30});
  slot->m_SkillLevel = PopupTemplates::Label(*o, "Level", {50, -30}, {50, 30});
  slot->m_SkillName = PopupTemplates::Label(*o, "Name", {0, -90}, {180, 40});
  return slot;
}

HeroSkillupWindow* BuildSkillupWindow(engine::SceneObject& parent, engine::ui::Vec2 pos) {
  engine::SceneObject* o = PopupTemplates::Child(parent, "Skills", pos, {600, 240});
  auto* window = o->add_component<HeroSkillupWindow>();
  // First sits on the left and second on the right with the arrow between them, so a pair reads
  // from the old level to the new one.
  window->m_FirstSlot = BuildSkillUpSlot(*o, "First", {-150, 0});
  window->m_SecondSlot = BuildSkillUpSlot(*o, "Second", {150, 0});
  engine::SceneObject* arrow = PopupTemplates::Child(*o, "Arrow", {0, 0}, {60, 60});
  arrow->add_component<engine::ui::Image>();
  window->m_Arrow = arrow->add_component<AtlasImage>();
  return window;
}

engine::ui::Button* CloseButton(engine::SceneObject& frame, GuiBase* popup, engine::ui::Vec2 pos) {
  LocalizeString* label = nullptr;
  engine::ui::Button* close = PopupTemplates::ButtonWithLabel(frame, "Close", pos, &label);
  // OnExit is virtual, so the call through GuiBase runs the popup's own version, including its
  // sound where it has one.
  close->on_click.add([popup] { popup->OnExit(); });
  return close;
}

void BuildSkillupPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroSkillupPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 380}, {700, 60});
  popup->m_TotalPower = PopupTemplates::Label(*frame, "TotalPower", {0, 280}, {400, 50});
  popup->m_SkillupWindow = BuildSkillupWindow(*frame, {0, 60});
  popup->m_NeedItemGroup = HeroManageTemplates::BuildNeedItemWindow(*frame, {0, -200});
  LocalizeString* label = nullptr;
  engine::ui::Button* confirm =
      PopupTemplates::ButtonWithLabel(*frame, "Confirm", {160, -360}, &label);
  confirm->on_click.add([popup] { popup->OnConfirm(); });
  CloseButton(*frame, popup, {-160, -360});
}

void BuildFastLevelPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroFastLevelPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 800});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* slot = PopupTemplates::Child(*frame, "Slot", {0, 200}, {200, 200});
  popup->m_SlotInfo = HeroSlotTemplates::Build<HeroSlotInventory>(*slot);
  popup->m_BeforeLevel = PopupTemplates::Label(*frame, "BeforeLevel", {-150, 0}, {200, 50});
  popup->m_AfterLevel = PopupTemplates::Label(*frame, "AfterLevel", {150, 0}, {200, 50});
  popup->m_NeedMaterial = HeroManageTemplates::BuildNeedItemWindow(*frame, {0, -150});
  LocalizeString* label = nullptr;
  engine::ui::Button* level =
      PopupTemplates::ButtonWithLabel(*frame, "LevelUp", {160, -320}, &label);
  level->on_click.add([popup] { popup->OnClick_Levelup(); });
  CloseButton(*frame, popup, {-160, -320});
}

void BuildLevelResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<HeroLevelResultPopup>(root);
  // A tap anywhere on the result closes it once its animation has played.
  root.add_component<engine::ui::Button>()->on_click.add([popup] { popup->OnExit(); });
  // Effect, LevelText and Window are siblings under the root, so SetActiveEffect can show one
  // without the others.
  engine::SceneObject* effect = PopupTemplates::Child(root, "Effect", {0, 200}, {600, 300});
  popup->m_EffectParent = effect;
  engine::SceneObject* levelText = PopupTemplates::Child(root, "LevelText", {0, 200}, {600, 100});
  popup->m_LevelText = levelText;
  engine::SceneObject* window = PopupTemplates::Child(root, "Window", {0, -100}, {800, 800});
  window->add_component<engine::ui::Image>();
  popup->m_WindowParent = window;
  // Pointers to members let one loop fill ten references. The row "Attack", for instance, gets a
  // label on the left stored in m_BefAttack and one on the right stored in m_AftAttack.
  struct Row {
    const char* name;
    float y;
    engine::Ref<LocalizeString> HeroLevelResultPopup::*before;
    engine::Ref<LocalizeString> HeroLevelResultPopup::*after;
  };
  const Row rows[] = {
      {"Total", 300, &HeroLevelResultPopup::m_BefTotal, &HeroLevelResultPopup::m_AftTotal},
      {"Level", 220, &HeroLevelResultPopup::m_BefLevel, &HeroLevelResultPopup::m_AftLevel},
      {"Attack", 140, &HeroLevelResultPopup::m_BefAttack, &HeroLevelResultPopup::m_AftAttack},
      {"Defense", 60, &HeroLevelResultPopup::m_BefDefense, &HeroLevelResultPopup::m_AftDefense},
      {"Health", -20, &HeroLevelResultPopup::m_BefHealth, &HeroLevelResultPopup::m_AftHealth}};
  for (const Row& r : rows) {
    engine::SceneObject* row = PopupTemplates::Child(*window, r.name, {0, r.y}, {700, 60});
    popup->*r.before = PopupTemplates::Label(*row, "Before", {-200, 0}, {250, 60});
    popup->*r.after = PopupTemplates::Label(*row, "After", {200, 0}, {250, 60});
  }
  popup->m_SkillWindow = BuildSkillupWindow(*window, {0, -220});
}

}  // namespace

// Registers both halves of the popup: the template that builds its objects and the window type for
// GuiManager. Both belong before the first showing.
void HeroSkillupPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroSkillupPopup", BuildSkillupPopup);
  GuiManager::RegisterWindow<HeroSkillupPopup>();
}

void HeroFastLevelPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroFastLevelPopup", BuildFastLevelPopup);
  GuiManager::RegisterWindow<HeroFastLevelPopup>();
}

// CallBackSuccessLevelUp opens this window by its type, so it has to be registered before a fast
// level-up is answered.
void HeroLevelResultPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroLevelResultPopup", BuildLevelResultPopup);
  GuiManager::RegisterWindow<HeroLevelResultPopup>();
}
