/*
 * Fills the two panels that present one hero: the name plate with its star row, and the status
 * panel. Each stores the hero first, looks up its table row by tableid and then pushes values into
 * the widgets. On the name plate, Init has to run before the stars are drawn, because the star
 * code reads the grade of the stored hero. After a grade-up the row is drawn once with the newest
 * star animated, and redrawn as idle when that animation completes. The status panel computes the
 * stats once and formats its stat texts from that result.
 */
#include "screens/heroes/ui/HeroInfoWindows.h"

#include <cmath>

#include "battle/Helper_Hero.h"
#include "core/Utils.h"
#include "screens/heroes/ui/HeroLevelUpButton.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/windows/GuiManager.h"

// ---- HeroNameWindow ----

void HeroNameWindow::InitHeroName(Shared<SHero> hero) {
  Init(std::move(hero));
  SetStar();
}

void HeroNameWindow::InitHeroName_StarAnimation(Shared<SHero> hero) {
  Init(std::move(hero));
  for (size_t i = 0; i < m_gradeStar.size(); ++i) InitStarPlace(i, true);
}

// Shows a unit from its table row alone: only the name changes, while the stored hero, the colours
// and the stars stay as they were. A null unit blanks the name.
void HeroNameWindow::InitHeroName(const TableData::TableData_Unitbase* unit) {
  m_BaseInfo = unit;
  SetText(m_UnitName.get(), unit ? unit->Name : std::string());
}

// A null hero is stored but draws nothing: the labels and m_BaseInfo keep their earlier content,
// and InitStarPlace then skips every place.
void HeroNameWindow::Init(Shared<SHero> hero) {
  m_HeroInfo = hero;
  if (!hero) return;
  m_BaseInfo = TableManager::Unit::Base::Find(hero->tableid);
  SetText(m_UnitName.get(), m_BaseInfo ? m_BaseInfo->Name : std::string());
  SetText(m_NickName.get(), m_BaseInfo ? m_BaseInfo->Nick : std::string());
  SetGrade(hero->grade);
  if (m_UnitName) m_UnitName->SetColor(Helper_Color::GetColors("HeroGradeColors", hero->grade));
  if (m_UnitOutline)
    m_UnitOutline->effect_color = Helper_Color::GetColors("HeroGradeOutlineColors", hero->grade);
  if (m_UnitShadow)
    m_UnitShadow->effect_color = Helper_Color::GetColors("HeroGradeShadowColors", hero->grade);
  // The card depends on INITGrade from the unit row, not on the hero's current grade, so a
  // grade-up leaves it alone. A missing row counts as 0 and gives the normal card.
  SetGradeNameCard(m_BaseInfo ? m_BaseInfo->INITGrade : 0);
  // Grade 11 is the first with an earned star, as InitStarPlace counts grade - 10.
  if (m_gradeStarParent) m_gradeStarParent->set_active(hero->grade >= 11);
}

// Stars fill the places from the left and start over one tier higher after five. Grade 17 gives s
// = 7: places 0 and 1 get skin 2, places 2 to 4 get skin 1, and the newest star is place (17 - 11)
// % 5 = 1.
void HeroNameWindow::InitStarPlace(size_t i, bool animateNewest) {
  engine::anim::UiSkeleton* star = m_gradeStar[i].get();
  if (!star || !m_HeroInfo) return;
  const int32_t s = m_HeroInfo->grade - 10;
  const int32_t place = static_cast<int32_t>(i);
  // The added 5 keeps the result within 0 to 4 below grade 11, where the C++ remainder is
  // negative: grade 10 gives -1, then 4.
  const int32_t newest = ((m_HeroInfo->grade - 11) % 5 + 5) % 5;
  if (place < s) {
    // The star tier: ceil((s - i) / 5).
    star->initial_skin = std::to_string((s - place + 4) / 5);
    const bool animate = animateNewest && place == newest;
    star->starting_animation = animate ? kStarIn : kStarIdle;
    star->starting_loop = !animate;
    if (animate) {
      m_starComplete = star->on_complete.add([this] {
        // The listener removes itself before SetStar restarts this same skeleton, so later
        // completions do not redraw the row again.
        if (m_animatedStar) m_animatedStar->on_complete.remove(m_starComplete);
        m_animatedStar = nullptr;
        SetStar();
      });
      m_animatedStar = star;
    }
  } else {
    star->starting_animation = kStarNone;
    star->starting_loop = false;
  }
  star->initialize(true);
}

void HeroNameWindow::SetStar() {
  for (size_t i = 0; i < m_gradeStar.size(); ++i) InitStarPlace(i, false);
}

void HeroNameWindow::SetText(LocalizeString* label, const std::string& key) {
  if (!label) return;
  // An empty key is shown as plain empty text instead of being looked up as a locale key.
  if (key.empty())
    label->SetCustomText("");
  else
    label->SetLocaleKey(key);
}

void HeroNameWindow::SetGrade(int32_t grade) {
  Utils::SetGradeTextImageSprite(m_Grade.get(), grade);
}

void HeroNameWindow::SetGradeNameCard(int32_t initGrade) {
  if (m_gradeNameCardNormalImage) m_gradeNameCardNormalImage->object().set_active(initGrade < 4);
  if (m_gradeNameCardEliteImage) m_gradeNameCardEliteImage->object().set_active(initGrade > 3);
}

void HeroNameWindow::SetBackground(int32_t, int32_t grade) {
  Utils::SetGradeTitleBackgroundSprite(m_Background.get(), grade);
}

// ---- HeroStatusWindow ----

void HeroStatusWindow::InitalizeStatus(Shared<SHero> hero,
                                       Shared<ZKShare::Define::SStatBonus> statBonus) {
  // Stored before any text is set, because SetText takes the label colour from this hero's
  // levelsync.
  m_HeroInfo = hero;
  m_Statbonus = statBonus;
  if (!hero) return;
  m_BaseInfo = TableManager::Unit::Base::Find(hero->tableid);
  m_UnitLvInfo = TableManager::Unit::Level::Find(hero->level);
  // Has to precede the attack, defence and health texts, which GetHeroStatus reads from
  // m_StatInfo.
  m_StatInfo = Helper_Hero::GetTotalCharacterStat(*hero, statBonus, 0);
  if (m_TotalPower) {
    HeroScreens::ShowText(
        m_TotalPower.get(),
        Helper_Currency::ChangeMeasureToNumber(Helper_Hero::GetTotalPowerHero(hero, statBonus, 0)));
  }
  SetText(m_LevelText.get(), std::to_string(hero->level));
  SetText(m_AttackText.get(), GetHeroStatus(StatType::ATK));
  SetText(m_DefenseText.get(), GetHeroStatus(StatType::DEF));
  SetText(m_HealthText.get(), GetHeroStatus(StatType::HP));
  // Without a unit row the icons and tooltips fall back to type INT, class NONE and faction 0.
  m_eEquipType = Utils::ParseEnum(m_BaseInfo ? m_BaseInfo->EquipmentType : std::string(),
                                  ZKShare::Define::EquipmentType::INT);
  m_eClassType =
      Utils::ParseEnum(m_BaseInfo ? m_BaseInfo->Class : std::string(), UnitClassType::NONE);
  Utils::SetPropertySprite(m_PropertyIcon.get(), m_BaseInfo ? m_BaseInfo->FactionID : 0);
  Utils::SetStatusTypeIconSprite(m_EquipTypeIcon.get(), static_cast<int32_t>(m_eEquipType));
  Utils::SetClassTypeIconSprite(m_ClassIcon.get(), static_cast<int32_t>(m_eClassType));
  if (m_TooltipFactionData) m_TooltipFactionData->SetData(m_BaseInfo ? m_BaseInfo->FactionID : 0);
  if (m_TooltipEquipData) m_TooltipEquipData->SetData(m_eEquipType, false);
  if (m_TooltipClassData) m_TooltipClassData->SetData(m_eClassType);
}

void HeroStatusWindow::SetText(LocalizeString* label, const std::string& value) {
  if (!label) return;
  HeroScreens::ShowText(label, value);
  label->SetColor(HeroScreens::LevelSyncColor(m_HeroInfo ? m_HeroInfo->levelsync : 0));
}

std::string HeroStatusWindow::GetHeroStatus(StatType type) const {
  // Flooring keeps a stat from being shown higher than it is: 1999.9 is passed on as 1999.
  return Helper_Currency::ChangeMeasureToNumber(
      static_cast<int64_t>(std::floor(static_cast<double>(m_StatInfo.GetStat(type)))));
}

void HeroStatusWindow::OnClickStatusViewer() {
  auto* popup =
      GuiManager::Instance()->Show<HeroStatusInfomationPopup>(GuiManager::ELayerType::Front, true);
  if (popup) popup->InitializePopup(m_HeroInfo, m_Statbonus);
}
