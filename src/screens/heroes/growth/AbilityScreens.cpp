/*
 * Shows one hero's ability lines, rolls new ones for a free roll, for currency or for a cube, and
 * lets the player keep or drop a result that waits for a decision. Data flows one way: UpdateData
 * copies the hero's group and cost row out of AbilityManager and the tables, then UpdateUI draws
 * lines, buttons and grade from that copy. Rolls go out through AbilityManager, and its callback
 * redraws the screen before the effects play. Line locks and the unconfirmed result live in
 * DATA_ABILITY, so they outlast a redraw and a reopening of the screen. Register has to run before
 * either window can be shown.
 */
#include "screens/heroes/growth/AbilityScreens.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/media/particles.h"
#include "model/ContentType.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineAbility.h"
#include "screens/heroes/growth/AbilityPickers.h"
#include "screens/heroes/growth/AbilityScreenParts.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/DefineAbilityTables.h"
#include "tables/registry/Ability.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/registry/Item.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/AmountSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/SingleTab.h"
#include "ui/widgets/tooltips/TooltipKinds.h"
#include "ui/widgets/tooltips/TooltipTargetUI.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
namespace ASP = AbilityScreenParts;
using AbilityTab = AbilityPopup::AbilityTabType;

namespace {

// The option row of a line; none for an empty line or an index without a row.
const TableData::TableData_Abilityoptionvalue* AbilityOptionRow(int32_t index) {
  return index > 0 ? TableManager::Ability::AbilityOptionValue::Find(index) : nullptr;
}

// The display value of an option row as decimal text.
std::string AbilityValueText(const TableData::TableData_Abilityoptionvalue& row) {
  return engine::format(
      "{0}", DefineAbility::ConvertValue(DefineAbility::ParseOptionType(row.AbilityOptionID),
                                         row.AbilityValue));
}

}  // namespace

// ---- AbilityEntity ----

bool AbilityEntity::ParentAllowsLock() const { return m_parent && m_parent->EnableLock(); }

// Draws one line from an option index, where 0 means an empty line. With a parent the line can be
// locked; the confirm popup passes none, which leaves it a plain display. It runs again on each
// redraw, so state from the previous hero or roll has to be reset here.
void AbilityEntity::InitEntity(int32_t slotIndex, AbilityPopup* parent, int32_t abilityData,
                               std::function<void()> lockCallBack) {
  // Stops the effect of an earlier roll from staying visible after a redraw. ShowParticle
  // therefore has to come after this call.
  ASP::SetShown(m_particle, false);
  m_slotIndex = slotIndex;
  m_parent = parent;
  m_abilityIndex = abilityData;
  m_lockCallBack = std::move(lockCallBack);
  m_isLock = false;
  // The stored lock is read only while the cost row allows locks. Otherwise the line counts as
  // open, and the stored value is left as it is.
  if (ParentAllowsLock()) {
    m_isLock = DataStorage::DATA_ABILITY::GetLock(parent->GetSelectHeroTableId(), slotIndex);
  }
  UpdateLock();
  // Stays null for index 0 and for an index the table does not know; both give the empty text and
  // background 0.
  const auto* row = AbilityOptionRow(abilityData);
  if (m_frameImage) {
    Utils::SetAbilityBG(m_frameImage.get(),
                        row ? TableData::AbilityGradeNumber(row->AbilityGrade) : 0);
  }
  if (m_desc) {
    if (row) {
      std::vector<std::string> params;
      // The condition, when there is one, takes the first placeholder and pushes the value to the
      // second. A condition of 5 with the value text "3" gives {"5", "3"}; a condition of 0 gives
      // just {"3"}.
      if (row->AbilityValueCondition >= 1)
        params.push_back(std::to_string(row->AbilityValueCondition));
      params.push_back(AbilityValueText(*row));
      m_desc->SetLocaleKey("ui_localize_ability_option_" + row->AbilityOptionID, std::move(params));
    } else {
      m_desc->SetCustomText(kEmpty);
    }
  }
  if (m_tooltipUI) m_tooltipUI->useTooltip = abilityData != 0;
  if (m_tooltipPercent && row) {
    // Collects the rows that share both option id and grade with this line, so the chance tooltip
    // covers the values this option can have at this grade.
    std::vector<const TableData::TableData_Abilityoptionvalue*> same;
    if (const auto* rows =
            TableManager::Ability::AbilityOptionValue::FindMany(row->AbilityOptionID)) {
      for (const auto& r : *rows) {
        if (r && r->AbilityGrade == row->AbilityGrade) same.push_back(r.get());
      }
    }
    m_tooltipPercent->SetData(same);
  }
}

// Redraws the lock picture and the dark cover from m_isLock without storing anything. With a
// parent the picture shows whenever locking is allowed, open or closed; without one it shows only
// for a locked line, so the lines of the confirm popup have none.
void AbilityEntity::UpdateLock() {
  const bool allows = ParentAllowsLock();
  if (m_lockImage) {
    m_lockImage->SetImage(AtlasType::UIICON, m_isLock ? kLocked : kOpen);
    m_lockImage->SetNativeSize();
    m_lockImage->object().set_active(m_parent ? allows : m_isLock);
  }
  ASP::SetShown(m_lockMask.get(), m_isLock && (!m_parent || allows));
}

// An empty line cannot be locked. ParentAllowsLock also guarantees that m_parent is set for the
// store call below.
void AbilityEntity::OnClickLock() {
  if (m_abilityIndex < 1 || !ParentAllowsLock()) return;
  // The toast is chosen from the state before the flip: a locked line is about to open.
  ASP::Toast(m_isLock ? "toast_ability_option_open" : "toast_ability_option_lock", 1.0f);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
  m_isLock = !m_isLock;
  UpdateLock();
  DataStorage::DATA_ABILITY::SetLock(m_parent->GetSelectHeroTableId(), m_slotIndex, m_isLock);
  // Runs last, because the popup recounts the locks here to choose the button view and the new
  // price.
  if (m_lockCallBack) m_lockCallBack();
}

void AbilityEntity::ShowParticle() {
  ParticleBase* particle = m_particle.get();
  if (!particle) return;
  particle->object().set_active(true);
  particle->InitParticleForUI(nullptr, false, 1.0f);
}

// Opens the line on screen and in storage, with no toast or sound. It does not run the lock
// callback, so the caller has to update the roll buttons itself.
void AbilityEntity::Unlock() {
  m_isLock = false;
  UpdateLock();
  if (m_parent)
    DataStorage::DATA_ABILITY::SetLock(m_parent->GetSelectHeroTableId(), m_slotIndex, false);
}

// ---- AbilityPopup: state ----

int32_t AbilityPopup::GetLockCount() const {
  int32_t count = 0;
  for (const auto& line : m_abilityEntitys) count += line && line->IsLock();
  return count;
}

// Keeps one entry per line in slot order, with false for an unset line, so that position i in the
// list sent with a roll stands for slot i.
std::vector<bool> AbilityPopup::GetLockList() const {
  std::vector<bool> locks;
  for (const auto& line : m_abilityEntitys) locks.push_back(line && line->IsLock());
  return locks;
}

// Locks need a chosen hero and a cost row for its grade that permits them. The lines ask this
// while they are drawn, so m_resetData must be current before UpdateEntitys runs.
bool AbilityPopup::EnableLock() const {
  return m_resetData && m_selectHero != 0 && m_resetData->OptionLock;
}

// The price depends on how many lines are locked at the moment of the call, so it is computed
// afresh and not kept. Without a cost row it is a default cost.
TableData::AbilityRollCost AbilityPopup::GetCost() const {
  return m_resetData ? TableData::AbilityResetCost(*m_resetData, GetLockCount())
                     : TableData::AbilityRollCost{};
}

// Tells whether a roll should first ask the player, because it could replace an SS option. It
// needs the alarm switched on, ability grade 4 and at least one stored line. Locked lines are
// skipped, and the search starts at index 1, so the first line does not raise the warning.
bool AbilityPopup::CheckAlarm() const {
  if (!DataStorage::DATA_ABILITY::IsOnAlarm() || m_ability.abilitygrade != 4 ||
      !m_ability.abilitys || m_ability.abilitys->empty()) {
    return false;
  }
  for (size_t i = 1; i < m_abilityEntitys.size(); ++i) {
    const AbilityEntity* line = m_abilityEntitys[i].get();
    if (!line || line->IsLock()) continue;
    const auto* row = AbilityOptionRow(line->m_abilityIndex);
    if (row && row->AbilityGrade == "SS") return true;
  }
  return false;
}

// The order of the tests decides the view. A fully locked hero is disabled even with a cube
// chosen, since nothing is left to roll. A chosen cube comes before the currency and free views.
// One locked line with no cube gives AMOUNT even while free rolls remain, because Send_FreeRoll
// takes no lock list.
AbilityTab AbilityPopup::GetTabType() const {
  const int32_t locks = GetLockCount();
  if (m_selectHero == 0) return AbilityTab::DISABLE;
  // The size includes unset lines, which never count as locked. The test for an empty list keeps 0
  // locks of 0 lines from counting as fully locked.
  if (!m_abilityEntitys.empty() && locks == static_cast<int32_t>(m_abilityEntitys.size())) {
    return AbilityTab::DISABLE;
  }
  if (m_selectItem != 0) return AbilityTab::ITEM;
  if (locks > 0 || !AbilityManager::Instance()->EnableFreeRoll()) return AbilityTab::AMOUNT;
  return AbilityTab::FREE;
}

// ---- AbilityPopup: opening and drawing ----

void AbilityPopup::Clear() {
  m_ability = D::SAbilityGroup{};
  m_selectHero = 0;
  m_selectItem = 0;
  m_grade.clear();
  m_resetData = nullptr;
  OnRefreshUI.remove(this, &AbilityPopup::Refresh);
}

// Opens the screen for a hero, or with none chosen when the hero fails CheckUseHero. The refresh
// handler is removed in Clear and added again below, so opening the popup twice without an exit
// still leaves a single subscription.
void AbilityPopup::InitPopup(int32_t selectHero) {
  namespace store = DataStorage::DATA_ABILITY;
  if (!HeroManager::Instance()->CheckUseHero(selectHero)) {
    store::SetSelectHeroTableId(0);
    selectHero = 0;
  }
  Clear();
  m_selectHero = selectHero;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // An undecided roll takes precedence over the requested hero: the screen switches to the hero
  // that roll belongs to and puts the confirm popup in front. If the caller asked for hero 7 while
  // hero 5 is waiting, hero 5 is shown and the toast explains why.
  if (store::IsWaitConfirm()) {
    const int32_t stored = store::GetSelecHeroTableId();
    m_selectHero = stored;
    const auto group = AbilityManager::Instance()->FindAbilityGroup(stored);
    // The group still holds the lines from before the undecided roll, which become the "before"
    // side; the new ones come from storage.
    std::vector<int32_t> before;
    if (group && group->abilitys) before = *group->abilitys;
    if (auto* confirm = ASP::Gui().Show<AbilityConfirmPopup>(GuiManager::ELayerType::Front, true)) {
      confirm->InitPopup(stored, before, store::GetConfirmAbilityList());
    }
    if (selectHero != stored) ASP::Toast(kNotFinished, 2.0f);
  }
  if (m_currencyTopWindow) {
    m_currencyTopWindow->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GOLD),
                                        TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR)});
  }
  OnRefreshUI.add(this, &AbilityPopup::Refresh);
  UpdateData();
  UpdateUI();
  UpdateCharacter();
  // Set without notification, because the toggle's handler flips the stored alarm and would
  // reverse it on opening.
  if (m_toggle) m_toggle->set_is_on_without_notify(store::IsOnAlarm());
}

// Rebuilds m_ability, m_grade and m_resetData together from m_selectHero. They must stay in step,
// as locks, prices and the alarm are all judged from them. No hero clears all three.
void AbilityPopup::UpdateData() {
  if (m_selectHero == 0) {
    m_grade.clear();
    m_ability = D::SAbilityGroup{};
    m_resetData = nullptr;
    return;
  }
  if (const auto group = AbilityManager::Instance()->FindAbilityGroup(m_selectHero)) {
    m_ability = *group;
  } else {
    // A hero without a stored group is treated as grade 1 with no lines, so it still finds a cost
    // row and can make its first roll.
    m_ability = D::SAbilityGroup{};
    m_ability.tableid = m_selectHero;
    m_ability.abilitygrade = 1;
    m_ability.abilitys = MakeSharedList<int32_t>();
  }
  m_grade = DefineAbility::ConvertAbilityGrade(m_ability.abilitygrade);
  m_resetData = TableManager::Ability::AbilityReset::Find(m_grade);
}

// The lines come first: they load their locks, and UpdateButton counts those locks to choose the
// view and the price.
void AbilityPopup::UpdateUI() {
  UpdateEntitys();
  UpdateButton();
  UpdateGrade();
}

// Fills the fixed set of line widgets from a list that may be shorter. With two stored options,
// the widget at index 2 gets 0 and is drawn empty.
void AbilityPopup::UpdateEntitys() {
  const std::vector<int32_t> lines =
      m_selectHero != 0 && m_ability.abilitys ? *m_ability.abilitys : std::vector<int32_t>{};
  for (size_t i = 0; i < m_abilityEntitys.size(); ++i) {
    if (AbilityEntity* line = m_abilityEntitys[i].get()) {
      // A lock change on the line redraws just the buttons. A full redraw is not needed, because
      // the line has already updated itself.
      line->InitEntity(static_cast<int32_t>(i), this, i < lines.size() ? lines[i] : 0,
                       [this] { UpdateButton(); });
    }
  }
}

// Also called by a line whenever its lock changes, so it works everything out again from the
// present locks, cube and free rolls.
void AbilityPopup::UpdateButton() {
  ASP::SetShown(m_emptyCover.get(), false);
  const AbilityTab tab = GetTabType();
  // The enum value serves as the view number, which ties it to the order in which
  // BuildAbilityPopup fills m_tabs.
  if (m_buttonTabs) m_buttonTabs->UpdateTab(static_cast<int32_t>(tab), false);
  switch (tab) {
    case AbilityTab::DISABLE:
      if (m_selectHero == 0) {
        if (m_disableText) m_disableText->SetLocaleKey("ui_localize_ability_char_selcect");
        ASP::SetShown(m_emptyCover.get(), true);
      } else if (m_disableText) {
        // A hero is chosen, so the disabled view can only come from every line being locked; the
        // text asks for one to be opened.
        m_disableText->SetLocaleKey("toast_ability_option_open_min");
      }
      break;
    case AbilityTab::ITEM:
      if (m_itemAmount) {
        const auto* item = TableManager::Item::Find(m_selectItem);
        // Shows how many of the cube the player holds, not a price. An item without a table row
        // gets an empty icon name.
        m_itemAmount->InitSlot(AtlasType::UIICON, item ? item->UISmallIcon : std::string(),
                               ItemManager::Instance()->GetItemAmount(m_selectItem));
      }
      break;
    case AbilityTab::AMOUNT: {
      const TableData::AbilityRollCost cost = GetCost();
      if (m_goldAmount) m_goldAmount->InitSlot(D::Currency::GOLD, cost.Gold);
      if (m_starAmount) m_starAmount->InitSlot(D::Currency::STAR, cost.Star);
      if (m_goldText) {
        m_goldText->SetLocaleKey("ui_localize_ability_cost_type_reset",
                                 {Localize::TextOrKey("ui_localize_gold")});
      }
      if (m_starText) {
        m_starText->SetLocaleKey("ui_localize_ability_cost_type_reset",
                                 {Localize::TextOrKey("ui_localize_star")});
      }
      break;
    }
    case AbilityTab::FREE: {
      const int32_t limit = AbilityManager::GetFreeRollLimit();
      if (m_freeText) {
        // Shows the rolls left, not those used: a limit of 5 with 2 used reads "3 / 5".
        m_freeText->SetCustomText(engine::format(
            "{0} / {1}", limit - AbilityManager::Instance()->GetFreeRollCount(), limit));
      }
      break;
    }
  }
}

// Works from m_grade, which is empty when no hero is chosen. The icon and the grade text are then
// hidden, while the background falls back to grade 1 so that the header is never without one.
void AbilityPopup::UpdateGrade() {
  const int32_t grade = TableData::AbilityGradeNumber(m_grade);
  const bool hero = m_selectHero != 0;
  if (m_gradeIcon) {
    Utils::SetAbilityGradeIcon(m_gradeIcon.get(), grade);
    // Follows the icon change, because the native size is that of the picture now set.
    m_gradeIcon->SetNativeSize();
    m_gradeIcon->object().set_active(hero && grade >= 1);
  }
  if (m_gradeTextImage) {
    Utils::SetAbilityGrade(m_gradeTextImage.get(), grade);
    m_gradeTextImage->object().set_active(hero);
  }
  if (m_gradeBG) Utils::SetAbilityBG2(m_gradeBG.get(), hero ? grade : 1);
}

// Kept out of Refresh so that a roll does not restart the character's animation. It must be called
// wherever m_selectHero changes.
void AbilityPopup::UpdateCharacter() {
  const auto* unit = m_selectHero != 0 ? TableManager::Unit::Base::Find(m_selectHero) : nullptr;
  if (!unit) {
    ASP::SetShown(m_character, false);
    if (m_characterText) m_characterText->SetCustomText(AbilityEntity::kEmpty);
    return;
  }
  if (m_characterText) m_characterText->SetLocaleKey(unit->Name);
  if (engine::anim::UiSkeleton* view = m_character.get()) {
    view->object().set_active(true);
    // The skin is named by the hero's table id in decimal and is set before initialize rebuilds
    // the skeleton with it.
    view->initial_skin = std::to_string(m_selectHero);
    view->time_scale = 1.0f;
    view->color = engine::Color{1, 1, 1, 1};
    view->initialize(true);
    // Without skeleton data there is no animation to start.
    if (view->data) view->set_animation("idle", true);
  }
}

// Handler of OnRefreshUI, and also the common redraw after a roll or a choice. The old grade is
// kept first, because UpdateData overwrites it; an empty old grade means no hero was shown, so the
// first choice plays no upgrade sound.
void AbilityPopup::Refresh() {
  const std::string before = m_grade;
  UpdateData();
  UpdateUI();
  if (!before.empty() && before != m_grade) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
  }
}

// ---- AbilityPopup: rolls ----

void AbilityPopup::WarnThen(std::function<void()> roll) {
  if (!CheckAlarm()) {
    roll();
    return;
  }
  ASP::Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                            [roll = std::move(roll)](bool yes) {
                              if (yes) roll();
                            },
                            true, false, {kAlarmTitle, kAlarmText});
}

// Refresh hides the particle of each line, so the effects can only be started after it. Locked
// lines get none, as the roll was not meant to change them.
void AbilityPopup::OnRolled() {
  Refresh();
  for (const auto& line : m_abilityEntitys) {
    if (line && !line->IsLock()) line->ShowParticle();
  }
}

// Tests for a free roll again at the click, as the button may have been drawn earlier.
void AbilityPopup::OnClickFreeRoll() {
  if (m_selectHero == 0 || !AbilityManager::Instance()->EnableFreeRoll()) return;
  WarnThen([this] {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
    AbilityManager::Instance()->Send_FreeRoll(m_selectHero, [this] { OnRolled(); });
  });
}

// Shared by the gold and star buttons. The funds are tested before the warning, so a player who
// cannot pay gets the shortage notice and no question about SS options. The cost serves only for
// that test; the request carries the currency and the locks.
void AbilityPopup::CurrencyRoll(D::Currency currency, int64_t cost) {
  if (m_selectHero == 0) return;
  if (!Helper_Currency::IsVaildCurrency(currency, cost)) {
    Helper_Currency::NotEnoughNotice(currency);
    return;
  }
  WarnThen([this, currency] {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
    // Locks the cost row does not allow are neither shown nor sent.
    const std::vector<bool> locks =
        EnableLock() ? GetLockList() : std::vector<bool>(m_abilityEntitys.size(), false);
    AbilityManager::Instance()->Send_CurrencyRoll(m_selectHero, currency, locks,
                                                  [this] { OnRolled(); });
  });
}

void AbilityPopup::OnClickGoldAmountRoll() { CurrencyRoll(D::Currency::GOLD, GetCost().Gold); }
void AbilityPopup::OnClickStarAmountRoll() { CurrencyRoll(D::Currency::STAR, GetCost().Star); }

// A cube roll sends no locks, so with even one line locked it stops here and a message tells the
// player instead.
void AbilityPopup::OnClickItemRoll() {
  if (m_selectItem == 0 || m_selectHero == 0) return;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
  if (GetLockCount() > 0) {
    ASP::Gui().ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                              {kAlarmTitle, kItemUnlockText});
    return;
  }
  AbilityManager::Instance()->Send_ItemRoll(m_selectHero, m_selectItem, [this] { OnRolled(); });
}

// ---- AbilityPopup: other handlers ----

void AbilityPopup::OnClickSelectHero() {
  auto* picker = ASP::Gui().Show<AbilityHeroSelectPopup>(GuiManager::ELayerType::Front, true);
  if (!picker) return;
  picker->InitPopup(m_selectHero, [this](int32_t hero) {
    // The cube is dropped with the old hero, since the picker judged it against that hero's
    // ability grade. Refresh does not draw the character, so that is updated separately.
    m_selectHero = hero;
    m_selectItem = 0;
    Refresh();
    UpdateCharacter();
  });
}

void AbilityPopup::OnClickSelectItem() {
  if (m_selectHero == 0) {
    ASP::Toast("ui_localize_gacha_high_desc_none_select", 1.0f);
    return;
  }
  // A cube needs existing options to work on; a hero that has not rolled yet is turned away with a
  // toast.
  if (!m_ability.abilitys || m_ability.abilitys->empty()) {
    ASP::Toast("toast_ability_not_use_item_first", 1.0f);
    return;
  }
  auto* picker = ASP::Gui().Show<AbilityItemSelectPopup>(GuiManager::ELayerType::Front, true);
  if (picker) {
    // The picker receives the present cube and the grade before the choice is cleared below. The
    // grade lets it refuse cubes this hero cannot use.
    picker->InitPopup(m_selectItem, TableData::AbilityGradeNumber(m_grade), [this](int32_t item) {
      m_selectItem = item;
      Refresh();
    });
  }
  // The choice is cleared as soon as the picker has opened, so leaving it without confirming means
  // no cube, and the free or currency buttons return. A confirmed choice comes back later through
  // the callback.
  m_selectItem = 0;
  Refresh();
}

// Opens the chance table at the hero's own grade, from which the player can step to the others.
void AbilityPopup::OnClickPercent() {
  if (m_selectHero == 0) return;
  if (auto* table = ASP::Gui().Show<AbilityPercentPopup>(GuiManager::ELayerType::Front, true)) {
    table->InitPopup(m_selectHero, m_ability.abilitygrade);
  }
}

void AbilityPopup::OnClickHelp() {
  const auto* help = TableManager::FindContentHelp(ContentType::Ability);
  if (!help || GuiManager::IsQuitting()) return;
  if (auto* popup = ASP::Gui().Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true)) {
    popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
  }
}

// Closes through GuiBase::OnExit and not through this class's OnExit, which skips the back sound
// and the red dot refresh. The refresh handler therefore has to be removed here as well.
void AbilityPopup::OnClickResonance() {
  LobbyWipe([this] {
    GuiBase::OnExit();
    OnRefreshUI.remove(this, &AbilityPopup::Refresh);
    InfoPopups::Request("HeroResonatingPopup", "InitializeWindow", "");
  });
}

// Flips the stored setting and ignores the value the toggle reports; storage decides. The toggle
// is then set without notification, as a notification would call this handler again.
void AbilityPopup::OnClickAlarm() {
  const bool on = !DataStorage::DATA_ABILITY::IsOnAlarm();
  DataStorage::DATA_ABILITY::SetAlarm(on);
  if (m_toggle) m_toggle->set_is_on_without_notify(on);
  if (on) ASP::Toast("ui_locailze_ability_option_ss_reset_alram", 1.0f);
}

void AbilityPopup::OnClickExit() { OnExit(); }

void AbilityPopup::OnExit() {
  GuiBase::OnExit();
  OnRefreshUI.remove(this, &AbilityPopup::Refresh);
  // A resonance screen that is still open is initialised again, since rolls made here may have
  // changed what it shows.
  if (ASP::Gui().IsShowExistGUI("HeroResonatingPopup")) {
    InfoPopups::Request("HeroResonatingPopup", "InitializeWindow", "");
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // The ability dot depends on whether a free roll is left, which this visit may have used up.
  RedDotManager::Refresh(RedDotType::ABILITY);
  RedDotManager::Refresh(RedDotType::RESONANCE);
}

// ---- AbilityConfirmPopup ----

void AbilityConfirmPopup::InitPopup(int32_t heroTableId, const std::vector<int32_t>& beforeAbility,
                                    const std::vector<int32_t>& afterAbility) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_heroTableId = heroTableId;
  const auto show = [](const std::vector<engine::Ref<AbilityEntity>>& row,
                       const std::vector<int32_t>& lines) {
    for (size_t i = 0; i < row.size(); ++i) {
      AbilityEntity* line = row[i].get();
      if (!line) continue;
      // Lines beyond the end of the list are hidden, unlike on the main screen, where they stay as
      // empty lines. The null parent turns off locking, and there is no lock callback to run.
      line->object().set_active(i < lines.size());
      if (i < lines.size()) line->InitEntity(static_cast<int32_t>(i), nullptr, lines[i], nullptr);
    }
  };
  show(m_beforeEntitys, beforeAbility);
  show(m_afterEntitys, afterAbility);
}

// The new lines are accepted only after a second question and a reply from AbilityManager. Until
// that reply the waiting state stays, so a request that fails leaves the choice open.
void AbilityConfirmPopup::OnClickConfirm() {
  ASP::Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                            [this](bool yes) {
                              if (!yes) return;
                              AbilityManager::Instance()->Send_Confirm(m_heroTableId, [this] {
                                // The waiting state ends before the refresh is raised, so
                                // listeners already see the roll as settled. The ability screen
                                // then reads its group again and draws the accepted lines.
                                DataStorage::DATA_ABILITY::EndConfirm();
                                AbilityPopup::OnRefreshUI.raise();
                                GuiBase::OnExit();
                              });
                            },
                            true, true, {AbilityPopup::kAlarmTitle, kConfirmText});
}

// Dropping the result sends nothing: it ends the local waiting state and closes. No refresh is
// raised, as the lines on the ability screen have not changed.
void AbilityConfirmPopup::OnClickCancel() {
  ASP::Gui().ShowMessageBox(GuiManager::ELayerType::Front,
                            [this](bool yes) {
                              if (!yes) return;
                              DataStorage::DATA_ABILITY::EndConfirm();
                              GuiBase::OnExit();
                            },
                            true, true, {AbilityPopup::kAlarmTitle, kCancelText});
}

// ---- Templates ----

namespace {

using PopupTemplates::Child;
using PopupTemplates::Label;

// One option line "Line{i}": frame, text, lock button with its image, lock cover, particle and
// the chance tooltip.
AbilityEntity* BuildAbilityLine(engine::SceneObject& parent, int32_t i, engine::ui::Vec2 pos) {
  const std::string name = "Line" + std::to_string(i);
  engine::SceneObject* o = Child(parent, name.c_str(), pos, {800, 110});
  auto* line = o->add_component<AbilityEntity>();
  line->m_frameImage = ASP::Picture(*o, "Frame", {0, 0}, {800, 110});
  line->m_desc = Label(*o, "Desc", {-40, 0}, {600, 60});
  line->m_tooltipPercent = o->add_component<TooltipData_Percent>();
  line->m_tooltipUI = o->add_component<TooltipTargetUI>();
  // The tap surface of the lock stays when its picture is hidden or has no sprite.
  engine::SceneObject* lock = Child(*o, "Lock", {340, 0}, {90, 90});
  lock->add_component<engine::ui::Image>()->color = {1, 1, 1, 0};
  lock->add_component<engine::ui::Button>()->on_click.add(line, &AbilityEntity::OnClickLock);
  line->m_lockImage = ASP::Picture(*lock, "Icon", {0, 0}, {90, 90});
  line->m_lockMask = Child(*o, "LockMask", {0, 0}, {800, 110});
  auto* cover = line->m_lockMask->add_component<engine::ui::Image>();
  cover->color = {0, 0, 0, 0.4f};
  cover->raycast_target = false;  // the lock button under it stays tappable
  engine::SceneObject* effect = Child(*o, "Particle", {0, 0}, {800, 110});
  line->m_particle = effect->add_component<ParticleBase>();
  // The particle system sits on a child named "Main", while ParticleBase is on the parent that
  // ShowParticle switches on and off.
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  return line;
}

// Builds the window in code and hands each part to the popup's fields. The button handlers capture
// the popup by raw pointer, which relies on the buttons belonging to the same window as the popup.
void BuildAbilityPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<AbilityPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1600});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* top = Child(*frame, "Top", {0, 740}, {1000, 100});
  popup->m_currencyTopWindow = top->add_component<CurrencyTopWindow>();
  popup->m_currencyTopWindow->m_Parent = Child(*top, "Entries", {0, 0}, {800, 100});
  popup->m_gradeBG = ASP::Picture(*frame, "GradeBG", {0, 560}, {1000, 200});
  popup->m_gradeIcon = ASP::Picture(*frame, "GradeIcon", {-380, 560}, {120, 120});
  popup->m_gradeTextImage = ASP::Picture(*frame, "GradeText", {-250, 560}, {120, 80});
  engine::SceneObject* character = Child(*frame, "Character", {0, 280}, {500, 400});
  popup->m_character = character->add_component<engine::anim::UiSkeleton>();
  popup->m_characterText = Label(*frame, "Name", {0, 60}, {600, 60});
  // Has the place and size of the character, so it covers that area while no hero is chosen.
  popup->m_emptyCover = Child(*frame, "Empty", {0, 280}, {500, 400});
  popup->m_emptyCover->add_component<engine::ui::Image>();
  for (int32_t i = 0; i < DefineAbility::kLineCount; ++i) {
    // Lines go down in steps of 130: index 0 at -60, index 1 at -190, index 2 at -320. The index
    // is also the slot under which locks are stored, so the order must not change.
    popup->m_abilityEntitys.emplace_back(
        BuildAbilityLine(*frame, i, {0, -60.0f - 130.0f * static_cast<float>(i)}));
  }
  // The roll buttons, one view per AbilityTabType.
  engine::SceneObject* tabs = Child(*frame, "Tabs", {0, -560}, {1000, 200});
  popup->m_buttonTabs = tabs->add_component<SingleTab>();
  engine::SceneObject* free = Child(*tabs, "Free", {0, 0}, {1000, 200});
  ASP::Button(*free, "Roll", {0, 0}, [popup] { popup->OnClickFreeRoll(); });
  popup->m_freeText = Label(*free, "Count", {0, 70}, {300, 40});
  engine::SceneObject* amount = Child(*tabs, "Amount", {0, 0}, {1000, 200});
  LocalizeString* label = nullptr;
  ASP::Button(
      *amount, "Gold", {-220, 0}, [popup] { popup->OnClickGoldAmountRoll(); }, &label);
  // The same variable receives the label of the star button next, so this one has to be taken
  // first.
  popup->m_goldText = label;
  ASP::Button(
      *amount, "Star", {220, 0}, [popup] { popup->OnClickStarAmountRoll(); }, &label);
  popup->m_starText = label;
  const auto costSlot = [](engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
    engine::SceneObject* o = Child(parent, name, pos, {200, 60});
    auto* slot = o->add_component<AmountSlot>();
    slot->m_icon = ASP::Picture(*o, "Icon", {-60, 0}, {50, 50});
    slot->m_amount = Label(*o, "Amount", {30, 0}, {130, 50});
    return slot;
  };
  popup->m_goldAmount = costSlot(*amount, "GoldCost", {-220, 70});
  popup->m_starAmount = costSlot(*amount, "StarCost", {220, 70});
  engine::SceneObject* item = Child(*tabs, "Item", {0, 0}, {1000, 200});
  ASP::Button(*item, "Roll", {0, 0}, [popup] { popup->OnClickItemRoll(); });
  popup->m_itemAmount = costSlot(*item, "Owned", {0, 70});
  engine::SceneObject* disable = Child(*tabs, "Disable", {0, 0}, {1000, 200});
  popup->m_disableText = Label(*disable, "Text", {0, 0}, {800, 60});
  // The order is what UpdateTab's number refers to: Free, Amount, Item, Disable. A change here
  // must go together with AbilityTabType.
  for (engine::SceneObject* view : {free, amount, item, disable}) {
    popup->m_buttonTabs->m_tabs.push_back(SingleTabData{view, ""});
  }
  ASP::Button(*frame, "SelectHero", {-380, 400}, [popup] { popup->OnClickSelectHero(); });
  ASP::Button(*frame, "SelectItem", {380, -440}, [popup] { popup->OnClickSelectItem(); });
  ASP::Button(*frame, "Percent", {380, 400}, [popup] { popup->OnClickPercent(); });
  ASP::Button(*frame, "Help", {380, 560}, [popup] { popup->OnClickHelp(); });
  ASP::Button(*frame, "Resonance", {-380, -440}, [popup] { popup->OnClickResonance(); });
  ASP::Button(*frame, "Exit", {440, 740}, [popup] { popup->OnClickExit(); });
  engine::SceneObject* alarm = Child(*frame, "Alarm", {0, -440}, {300, 60});
  alarm->add_component<engine::ui::Image>();
  popup->m_toggle = alarm->add_component<engine::ui::Toggle>();
  popup->m_toggle->on_value_changed.add([popup](bool) { popup->OnClickAlarm(); });
}

void BuildAbilityConfirmPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<AbilityConfirmPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1000});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* before = Child(*frame, "Before", {0, 220}, {1000, 400});
  engine::SceneObject* after = Child(*frame, "After", {0, -180}, {1000, 400});
  for (int32_t i = 0; i < DefineAbility::kLineCount; ++i) {
    // Centres the rows on their block: the first three lie at 130, 0 and -130, and both blocks use
    // the same positions, so old and new lines match up.
    const engine::ui::Vec2 pos{0, 130.0f - 130.0f * static_cast<float>(i)};
    popup->m_beforeEntitys.emplace_back(BuildAbilityLine(*before, i, pos));
    popup->m_afterEntitys.emplace_back(BuildAbilityLine(*after, i, pos));
  }
  ASP::Button(*frame, "Confirm", {220, -440}, [popup] { popup->OnClickConfirm(); });
  ASP::Button(*frame, "Cancel", {-220, -440}, [popup] { popup->OnClickCancel(); });
}

}  // namespace

// Makes both windows and the three pickers available to GuiManager and connects the hooks through
// which other code reaches this screen. It needs to run once at start, before any Show of these
// windows.
void AbilityPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/AbilityPopup", BuildAbilityPopup);
  engine::TemplateRegistry::add("UI/Popup/AbilityConfirmPopup", BuildAbilityConfirmPopup);
  GuiManager::RegisterWindow<AbilityPopup>();
  GuiManager::RegisterWindow<AbilityConfirmPopup>();
  AbilityPickers::Register();
  // Lets the confirm popup be opened without a dependency on this screen. Nothing is shown during
  // shutdown; the undecided roll can still be answered when the screen is next opened.
  AbilityHooks::ShowConfirmPopup = [](int32_t hero, std::vector<int32_t> before,
                                      std::vector<int32_t> after) {
    if (GuiManager::IsQuitting()) return;
    if (auto* confirm = ASP::Gui().Show<AbilityConfirmPopup>(GuiManager::ELayerType::Front, true)) {
      confirm->InitPopup(hero, before, after);
    }
  };
  RedDotSources::AbilityFreeRoll = [] { return AbilityManager::Instance()->EnableFreeRoll(); };
  // The hero popup asks for the screen by name with the shown hero's table id.
  InfoPopups::Handle("AbilityPopup", [](const std::string& init, const std::string& args) {
    if (init != "InitPopup") return;
    if (GuiManager::IsQuitting()) return;
    if (auto* screen = ASP::Gui().Show<AbilityPopup>(GuiManager::ELayerType::Front, true)) {
      // Text that is not a number becomes 0, the value for no chosen hero.
      screen->InitPopup(engine::parse_int32(args).value_or(0));
    }
  });
}
