/*
 * Shows, activates and levels up a hero's signature item through four popups. The item popup lists
 * the stats and skill steps and leads to the level-up screen, the activation popup pays for level
 * 1, and the result popup presents the level just reached. Each InitPopup takes a hero, caches the
 * converted item record and stat lines, and only then sets the list's item count, because the row
 * callbacks read those caches by index. Level-ups go through SignatureItemManager::Send_LevelUp,
 * whose success callback drives the effects and the redraw. The builders at the end assemble the
 * window templates in code, and each Register adds them with its window class.
 */
#include "screens/heroes/growth/SignatureItemScreens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>

#include "battle/CharacterStat.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/SignatureItemManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "screens/heroes/growth/HeroPromotePopup.h"
#include "screens/heroes/ui/HeroSkillSlot.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace D = ZKShare::Define;

namespace {

// Null is accepted, so optional template parts can be passed without a check at each call.
void ShowObject(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}
void ShowGroup(const std::vector<engine::Ref<engine::SceneObject>>& group, bool shown) {
  for (const auto& o : group) ShowObject(o.get(), shown);
}

// The black page wipe, calling back when it covers the screen.
void SignatureWipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// The stat lines of an item at a level without faction bonus: every kind from `first` to 25 but
// MR, MCRI and MR_P whose value is above 0, sorted stably.
std::vector<SignatureItemManager::StatLine> SignatureStatLines(
    const TableData::TableData_Equipment* row, int32_t level) {
  using Stat = Battle::CharacterStat::StatType;
  // The result feeds both the item popup and the result popup, so the two show the same stats in
  // the same order for the same level.
  std::vector<SignatureItemManager::StatLine> lines;
  const Battle::CharacterStat stat = Battle::CharacterStat::GetEquipmentStat(row, level, false);
  for (int32_t t = 0; t <= 25; ++t) {
    const auto type = static_cast<Stat>(t);
    // Three kinds are skipped whatever their value. SetStats applies the same exclusion to its
    // before-and-after lists, so a change here has to be made there too.
    if (type == Stat::MR || type == Stat::MCRI || type == Stat::MR_P) continue;
    const float value = stat.GetStat(type);
    if (value > 0) lines.emplace_back(type, value);
  }
  // A stable sort leaves kinds that SortStat ranks equal in the enum order in which the loop added
  // them.
  std::stable_sort(lines.begin(), lines.end(), SignatureItemManager::SortStat);
  return lines;
}

// The count text of a cost: the first entry's owned and needed amounts, green when the whole
// list can be paid, else red; answers whether the first entry is covered.
bool SignatureCountText(LocalizeString* text, const RewardList& cost) {
  // The list must not be empty, since front() has no check of its own. Both callers return early
  // on an empty cost before they come here.
  const auto [owned, needed] = Helper_Reward::GetRewardAmount(cost.front());
  const bool enough = Helper_Reward::IsNotVaildRewards(cost);  // true: all payable
  if (text) {
    text->SetCustomText(engine::format(
        enough ? SignatureActivePopup::kEnough : SignatureActivePopup::kShort, owned, needed));
  }
  // Colour and answer can differ. Owning 5 of 3 for the first entry and 0 of 1 for the second
  // gives the red text with 5 and 3, yet returns true. The activation popup ignores the answer and
  // checks the whole list when the player confirms.
  return owned >= needed;
}

}  // namespace

// ---- SignatureItemSkillInfo ----

float SignatureItemSkillInfo::GaugeFill(int32_t level, int32_t previous, int32_t step) {
  // Fills one segment of the progress line, the one running from the previous step to this one. At
  // level 15 the segment 10 to 20 gives (15 - 10) / (20 - 10) = 0.5, the segment 0 to 10 gives 1
  // and the segment 20 to 30 gives 0. The two early returns keep the result within 0 and 1, and
  // the casts avoid integer division.
  if (level >= step) return 1.0f;
  if (level - previous < 1) return 0.0f;
  return static_cast<float>(level - previous) / static_cast<float>(step - previous);
}

// Fills the panel for the level in the passed record, not the hero's own level, so a preview can
// show level 1. Each loop is bounded by the smaller of the step count and its widget list, so a
// template with fewer widgets than steps still works.
void SignatureItemSkillInfo::InitInfo(const Shared<D::SHero>& hero, const D::SEquip& item) {
  m_hero = hero;
  m_signatureItem = item;
  if (!hero) return;
  // The popup calls this again after a level change, so the list is rebuilt from empty; otherwise
  // the steps would pile up. The steps are 10, 20 and so on, LV_STEP of them.
  m_unlockLevelList.clear();
  for (int32_t i = 1; i <= LV_STEP; ++i) m_unlockLevelList.push_back(10 * i);
  SetBaseSkill();
  const int32_t level = item.lv;
  const size_t steps = m_unlockLevelList.size();
  for (size_t i = 0; i < std::min(steps, m_unlockInfos.size()); ++i) {
    if (LocalizeString* info = m_unlockInfos[i].get()) {
      info->SetLocaleKey(SignatureItemManager::GetDescKey(hero->tableid, m_unlockLevelList[i]));
      // A step's text is dimmed until its level is reached: at level 10 the first step is fully
      // opaque and the step at 20 still has kLockedAlpha.
      info->SetOpecity(level < m_unlockLevelList[i] ? kLockedAlpha : 1.0f);
    }
  }
  // All labels are hidden first and only those with a step are shown again, so surplus labels in a
  // template stay hidden.
  for (const auto& label : m_unlockLevels) {
    if (label) label->object().set_active(false);
  }
  for (size_t i = 0; i < std::min(steps, m_unlockLevels.size()); ++i) {
    if (LocalizeString* label = m_unlockLevels[i].get()) {
      label->object().set_active(true);
      label->SetCustomText(engine::format("+{0}", m_unlockLevelList[i]));
    }
  }
  for (size_t i = 0; i < std::min(steps, m_unlockIcons.size()); ++i) {
    ShowObject(m_unlockIcons[i].get(), level >= m_unlockLevelList[i]);
  }
  // Carries the lower end of the current segment from one gauge to the next, with the first
  // segment starting at 0.
  int32_t previous = 0;
  for (size_t i = 0; i < std::min(steps, m_unlockGuages.size()); ++i) {
    if (engine::ui::Image* gauge = m_unlockGuages[i].get()) {
      gauge->fill_amount = GaugeFill(level, previous, m_unlockLevelList[i]);
    }
    // Advanced outside the null check, so an empty gauge entry does not shift the range of the
    // gauges after it.
    previous = m_unlockLevelList[i];
  }
  // Each group belongs to one step and depends on how many steps exist, not on the hero's level.
  ShowGroup(m_lv1Objects, steps >= 1);
  ShowGroup(m_lv2Objects, steps >= 2);
  ShowGroup(m_lv3Objects, steps >= 3);
  ShowGroup(m_lv4Objects, steps >= 4);
  if (engine::ui::RectTransform* window = m_window.get(); window && !m_windowSizes.empty()) {
    const size_t n = std::min(steps, m_windowSizes.size());
    // Picks a window size by step count: 0 or 1 step uses entry 0, 2 steps entry 1, 3 steps entry
    // 2. Since n is capped at the number of sizes, more steps than sizes use the last entry.
    window->size_delta = m_windowSizes[n < 2 ? 0 : n - 1];
  }
}

// Fills the base skill's icon, title and text from the hero's skill in the special slot. It
// dereferences m_hero without a check, so it may run only after InitInfo has tested the hero. On
// any early return the three widgets keep what they had.
void SignatureItemSkillInfo::SetBaseSkill() {
  if (!m_baseSkillIcon || !m_baseTitle || !m_baseInfo) return;
  const auto* skills = GameDataManager::Instance()->FindSkillList(m_hero->tableid, true);
  if (!skills) return;
  // The first skill of each slot, in table order.
  std::set<int32_t> slots;
  const TableData::TableData_Skillbase* special = nullptr;
  for (const auto& skill : *skills) {
    // insert reports false for a slot already seen, so later rows of the same slot are passed over
    // and the first one counts.
    if (!skill || !slots.insert(skill->SkillSlot).second) continue;
    if (skill->SkillSlot == SPECAIL_SKILL_SLOT) special = &*skill;
  }
  // Needs at least as many distinct slots as the special slot's number, besides a skill in that
  // slot itself.
  if (static_cast<int32_t>(slots.size()) < SPECAIL_SKILL_SLOT || !special) return;
  if (auto* icon = m_baseSkillIcon->get_component<AtlasImage>()) {
    // The table's atlas name is upper-cased before the lookup in the enum's names; a name that is
    // not found falls back to the skill icon atlas.
    const AtlasType* type =
        engine::enum_table<AtlasType>().find(engine::to_upper_ascii(special->AtlasType));
    icon->SetImage(type ? *type : AtlasType::UISKILLICON, special->IconName);
  }
  m_baseTitle->SetLocaleKey(special->SkillName);
  // Level 0 asks for the base description; the steps above use their own level, such as 10 or 20.
  m_baseInfo->SetLocaleKey(SignatureItemManager::GetDescKey(m_hero->tableid, 0));
}

// ---- SignatureItemPopup ----

void SignatureItemPopup::InitPopup(const Shared<D::SHero>& hero, bool preview) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (!hero || !hero->equips) {
    GuiManager::Instance()->ShowToastMessage(kNoHero, 1.0f);
    // Calls the base class directly, so closing for lack of a hero or equipment plays no back
    // sound.
    GuiBase::OnExit();
    return;
  }
  if (ScrollContent_EquipmentStatusEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, EquipmentStatusEntity* row) {
      HandleScrollContent(index, row);
    };
    if (engine::ui::ScrollRect* view = list->scrollRect.get()) {
      // Removing before adding keeps one subscription however often the popup is initialized.
      // Without it each redraw would add another handler and one scroll or level change would be
      // handled several times.
      view->on_value_changed.remove(this, &SignatureItemPopup::OnScroll);
      view->on_value_changed.add(this, &SignatureItemPopup::OnScroll);
    }
  }
  SignatureItemManager::OnChangeSignature.remove(this, &SignatureItemPopup::HandleChangeSignature);
  SignatureItemManager::OnChangeSignature.add(this, &SignatureItemPopup::HandleChangeSignature);
  m_hero = hero;
  const int32_t lv = preview ? 1 : hero->signature;
  m_signatureItem = SignatureItemManager::ConvertSEquip(hero);
  // The converted record is given the displayed level, because the slot, the skill panel and the
  // stat rows all read this record and must agree with m_statList.
  m_signatureItem.lv = lv;
  m_signatureItemTable = SignatureItemManager::GetSignatureItemTable(hero->tableid);
  m_statList = SignatureStatLines(m_signatureItemTable, lv);
  // A preview continues even when the hero's level is below 0, as it shows level 1 and not the
  // hero's own. Without preview such a hero ends the setup here.
  if (hero->signature < 0 && !preview) return;
  ShowObject(m_upgradeBtn ? &m_upgradeBtn->object() : nullptr, !preview);
  if (m_itemSlot) {
    m_itemSlot->QuickInitEquipment(m_signatureItemTable, m_signatureItem, lv,
                                   m_signatureItem.bonusid);
  }
  if (m_title) {
    m_title->SetCustomText("");
    if (m_signatureItemTable) m_title->SetLocaleKey(m_signatureItemTable->Name);
  }
  if (m_subTitle) {
    m_subTitle->SetCustomText("");
    if (const auto* unit = TableManager::Unit::Base::Find(hero->tableid)) {
      m_subTitle->SetCustomText(engine::format(kSubTitle, Localize::TextOrKey(unit->Name),
                                               Localize::TextOrKey(kSignatureWord)));
    }
  }
  if (m_skillInfo) m_skillInfo->InitInfo(hero, m_signatureItem);
  if (m_upgradeBtn) {
    // Disabled first, then enabled only if a cost exists for the level after the shown one. At
    // level 5, for example, the cost of level 6 is looked up; no cost or an empty one leaves the
    // button off.
    m_upgradeBtn->interactable = false;
    const auto next = SignatureItemManager::GetSignatureRequireCost(hero->tableid, lv + 1);
    m_upgradeBtn->interactable = next && !next->empty();
  }
  // Comes last because the rows are filled through eventItemUpdate, which reads m_statList, m_hero
  // and m_signatureItem set above.
  if (ScrollContent_EquipmentStatusEntity* list = m_scrollContent.get()) {
    list->Reset();
    list->itemCount(static_cast<int32_t>(m_statList.size()));
  }
}

void SignatureItemPopup::HandleScrollContent(int32_t index, EquipmentStatusEntity* row) {
  // The list reports an index, and an index outside the current stat lines is ignored, as is a
  // call before a hero is set.
  if (!row || !m_hero || index < 0 || static_cast<size_t>(index) >= m_statList.size()) return;
  row->InitializeStatus(m_statList[static_cast<size_t>(index)].first, *m_hero, m_signatureItem,
                        " : ", false);
}

// Together with OnSlider this links list and slider in both directions: scrolling moves the slider
// to the vertical position, and dragging the slider sets the list's vertical position.
void SignatureItemPopup::OnScroll(engine::ui::Vec2 position) {
  if (m_slider) m_slider->set_value(position.y);
}

void SignatureItemPopup::OnSlider(float value) {
  if (!m_scrollContent) return;
  if (engine::ui::ScrollRect* view = m_scrollContent->scrollRect.get()) {
    view->set_vertical_normalized_position(value);
  }
}

// Looks the hero up again by id, so the redraw uses the manager's current record and not the one
// held since opening. An id that is not found runs into the notice and close of InitPopup.
void SignatureItemPopup::HandleChangeSignature(int32_t heroId) {
  InitPopup(HeroManager::Instance()->FindHerobyHeroID(heroId), false);
}

void SignatureItemPopup::OnClickPromote() {
  // Copied into the callback, which runs later when the wipe covers the screen. The callback uses
  // the copy and does not touch this popup, and it stops if the application began quitting in the
  // meantime.
  const Shared<D::SHero> hero = m_hero;
  SignatureWipe([hero] {
    if (GuiManager::IsQuitting()) return;
    if (auto* screen = GuiManager::Instance()->Show<SignatureItemPromotePopup>(
            GuiManager::ELayerType::Front, true)) {
      screen->InitPopup(hero);
    }
  });
}

void SignatureItemPopup::OnClickHelp() {
  if (!m_signatureItemTable || GuiManager::IsQuitting()) return;
  if (auto* help =
          GuiManager::Instance()->Show<StoryDescPopup>(GuiManager::ELayerType::Front, true)) {
    help->InitPopup(m_signatureItemTable->Description, m_signatureItemTable->Name);
  }
}

// Undoes the subscriptions of InitPopup. The manager's event and the list callback both hold a
// pointer to this popup, so they must not stay registered after it has left.
void SignatureItemPopup::OnLeave() {
  SignatureItemManager::OnChangeSignature.remove(this, &SignatureItemPopup::HandleChangeSignature);
  if (ScrollContent_EquipmentStatusEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = nullptr;
    if (engine::ui::ScrollRect* view = list->scrollRect.get()) {
      view->on_value_changed.remove(this, &SignatureItemPopup::OnScroll);
    }
  }
}

void SignatureItemPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- SignatureActivePopup ----

void SignatureActivePopup::InitPopup(const Shared<D::SHero>& hero,
                                     std::function<void()> onSuccess) {
  // Without an item row or an unlock cost there is nothing to buy, so the popup closes at once,
  // through the base class and without the back sound. The later code may then rely on
  // m_activeList having a first entry.
  m_hero = hero;
  m_equipTable = hero ? SignatureItemManager::GetSignatureItemTable(hero->tableid) : nullptr;
  const std::optional<RewardList> cost =
      hero ? SignatureItemManager::GetUnlockRequireCost(hero->tableid) : std::nullopt;
  if (!m_equipTable || !cost || cost->empty()) {
    GuiBase::OnExit();
    return;
  }
  m_activeList = *cost;
  if (m_itemSlot) {
    D::SEquip record = SignatureItemManager::ConvertSEquip(hero);
    // The hero does not have the item yet, so the record is set to level 1, the level the
    // activation gives.
    record.lv = 1;
    m_itemSlot->QuickInitEquipment(m_equipTable, record, 1, record.bonusid);
  }
  m_onSuccessCallBack = std::move(onSuccess);
  SignatureCountText(m_itemCount.get(), m_activeList);
}

void SignatureActivePopup::OnPreview() {
  if (!m_hero || GuiManager::IsQuitting()) return;
  if (auto* preview =
          GuiManager::Instance()->Show<SignatureItemPopup>(GuiManager::ELayerType::Front, true)) {
    preview->InitPopup(m_hero, true);
  }
}

void SignatureActivePopup::OnConfirm() {
  // The notice names the first cost that cannot be paid; false then.
  if (!m_hero || !Helper_Reward::IsNotVaildRewardsNotice(m_activeList)) return;
  // Activation uses the same request as a level-up, with a count of 1. On success the caller's
  // callback runs first and the popup closes after it.
  SignatureItemManager::Instance()->Send_LevelUp(
      m_hero->heroid,
      [this] {
        if (m_onSuccessCallBack) m_onSuccessCallBack();
        GuiBase::OnExit();
      },
      1);
}

void SignatureActivePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- SignatureItemPromotePopup ----

void SignatureItemPromotePopup::InitPopup(const Shared<D::SHero>& hero) {
  StopShake();
  m_isEffect = false;
  if (m_particle) m_particle->object().set_active(false);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (!hero) return;
  m_hero = hero;
  m_equip = SignatureItemManager::ConvertSEquip(hero);
  if (ScrollContent_EquipPromoteStatusEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, EquipPromoteStatusEntity* row) {
      HandleScrollContent(index, row);
    };
  }
  // Has to be set before SetStats, the list rows and SetNextSkill, which all read it to decide
  // whether a next level exists.
  m_isMaxLevel = SignatureItemManager::IsMaxLevel(hero->tableid, hero->signature);
  SetStats();
  const auto* row = SignatureItemManager::GetSignatureItemTable(hero->tableid);
  if (m_signatureItemSlot)
    m_signatureItemSlot->QuickInitEquipment(row, m_equip, 0, m_equip.bonusid);
  if (ScrollContent_EquipPromoteStatusEntity* list = m_scrollContent.get()) {
    list->Reset();
    // One more than the stat count, because row 0 shows the level itself.
    list->itemCount(static_cast<int32_t>(m_befStatList.size()) + 1);
  }
  SetCharacter();
  SetCost();
  SetNextSkill();
  if (m_title && row) m_title->SetLocaleKey(row->Name);
  SetFastButton();
}

// Builds two lists that HandleScrollContent reads with the same index, so each kind must be added
// to both or to neither. A kind is dropped only if it is 0 or less at both levels; one that first
// appears at the next level is kept, for example 0 before and 12 after.
void SignatureItemPromotePopup::SetStats() {
  using Stat = Battle::CharacterStat::StatType;
  m_befStatList.clear();
  m_aftStatList.clear();
  const auto* row = SignatureItemManager::GetSignatureItemTable(m_hero->tableid);
  const Battle::CharacterStat before =
      Battle::CharacterStat::GetEquipmentStat(row, m_equip.lv, false);
  const Battle::CharacterStat after =
      Battle::CharacterStat::GetEquipmentStat(row, m_equip.lv + 1, false);
  for (int32_t t = 1; t <= 25; ++t) {
    const auto type = static_cast<Stat>(t);
    if (type == Stat::MR || type == Stat::MCRI || type == Stat::MR_P) continue;
    const float b = before.GetStat(type), a = after.GetStat(type);
    if (b <= 0 && a <= 0) continue;
    m_befStatList.emplace_back(type, b);
    // At the maximum level the after value repeats the before value, so the row shows no gain.
    m_aftStatList.emplace_back(type, m_isMaxLevel ? b : a);
  }
  std::stable_sort(m_befStatList.begin(), m_befStatList.end(), SignatureItemManager::SortStat);
  std::stable_sort(m_aftStatList.begin(), m_aftStatList.end(), SignatureItemManager::SortStat);
}

void SignatureItemPromotePopup::SetCharacter() {
  engine::anim::UiSkeleton* character = m_character.get();
  if (!character) return;
  // The skin is named by the hero's table id. Skin and loop are start settings, so they are set
  // before the initialization that applies them.
  character->initial_skin = std::to_string(m_hero->tableid);
  character->starting_loop = true;
  character->initialize(true);
}

void SignatureItemPromotePopup::HandleScrollContent(int32_t index, EquipPromoteStatusEntity* row) {
  if (!row || index < 0) return;
  // Row 0 shows the level change, for example 7 to 8, or 7 to 7 when 7 is the maximum. Row n shows
  // entry n - 1 of both stat lists.
  if (index == 0) {
    row->InitializeEntityLv(m_equip.lv, m_isMaxLevel ? m_equip.lv : m_equip.lv + 1);
    return;
  }
  const auto i = static_cast<size_t>(index - 1);
  if (i >= m_befStatList.size() || i >= m_aftStatList.size()) return;
  row->InitializeEntity(m_befStatList[i].first, m_befStatList[i].second, m_aftStatList[i].second);
}

void SignatureItemPromotePopup::SetCost() {
  // Turned off before anything else, so the return for a level without a cost leaves the button
  // disabled as well as the cost area hidden.
  if (m_confirmButton) m_confirmButton->interactable = false;
  const auto cost = SignatureItemManager::GetSignatureRequireCost(m_hero->tableid, m_equip.lv + 1);
  if (!cost || cost->empty()) {
    ShowObject(m_requireParent.get(), false);
    return;
  }
  ShowObject(m_requireParent.get(), true);
  if (m_itemSlot) m_itemSlot->InitializeBox(cost->front());
  // The numbers and the gate are the first entry's; the colour is the whole list's.
  const bool firstCovered = SignatureCountText(m_itemCount.get(), *cost);
  if (m_confirmButton) m_confirmButton->interactable = firstCovered;
}

void SignatureItemPromotePopup::SetNextSkill() {
  // From level 30 on, or at the item's maximum, there is no next skill text and the whole block is
  // hidden. At 29 it still shows, describing level 30.
  const bool shown = !m_isMaxLevel && m_hero->signature < 30;
  ShowObject(m_skillInfoParent.get(), shown);
  if (!shown) return;
  if (m_nextSkillLv) {
    m_nextSkillLv->SetLocaleKey(
        kNextSkill, {std::to_string(SignatureItemManager::GetSignatureSkillLevel(m_equip.lv + 1))});
  }
  if (m_nextSkillDesc) {
    m_nextSkillDesc->SetLocaleKey(
        SignatureItemManager::GetDescKey(m_hero->tableid, m_equip.lv + 1));
  }
}

// Offers several levels in one purchase. The button appears from 2 levels up, since a single level
// is what the normal button buys. The count kept here serves the label; OnClickFastPromote works
// out count and cost afresh.
void SignatureItemPromotePopup::SetFastButton() {
  if (!m_fastLevelupBtn || !m_fastLevelupText) return;
  m_fastCount = SignatureItemManager::GetFastLevelupCost(m_hero->tableid, m_hero->signature).first;
  ShowObject(m_fastLevelupParent.get(), m_fastCount >= 2);
  if (m_fastCount >= 2) {
    m_fastLevelupText->SetCustomText(
        engine::format("▲ {0}{1}", m_fastCount, Localize::TextOrKey(kLevelWord)));
  }
}

void SignatureItemPromotePopup::OnClickPromote() {
  // The flag is set from a successful reply until CoEffect ends, so taps during the animation send
  // no further level-up.
  if (m_isEffect || !m_hero) return;
  SignatureItemManager::Instance()->Send_LevelUp(
      m_hero->heroid, [this] { OnSuccess(); }, 1);
}

void SignatureItemPromotePopup::OnClickFastPromote() {
  if (m_isEffect || !m_hero) return;
  // The count and cost are taken now; the payment popup lists the cost and answers only after
  // the player confirmed and can pay it.
  auto fast = SignatureItemManager::GetFastLevelupCost(m_hero->tableid, m_hero->signature);
  // Count and cost come from one call and the count is captured by value, so the number of levels
  // requested matches the price the player was shown.
  const int32_t count = fast.first;
  if (count < 1) return;
  auto* payment =
      GuiManager::Instance()->Show<BuyConfirmPaymentPopup>(GuiManager::ELayerType::Front, true);
  if (!payment) return;
  // The answer and the server's reply arrive later, when this popup may be gone. Both callbacks
  // therefore go through the reference and test it before use.
  engine::Ref<SignatureItemPromotePopup> self(this);
  payment->InitalizeConfirm(
      "ui_localize_consume_material", std::move(fast.second),
      [self, count](bool yes) {
        SignatureItemPromotePopup* popup = self.get();
        if (!yes || !popup || !popup->m_hero) return;
        SignatureItemManager::Instance()->Send_LevelUp(
            popup->m_hero->heroid,
            [self] {
              if (SignatureItemPromotePopup* p = self.get()) p->OnSuccess();
            },
            count);
      },
      ButtonSound::Effect_Lock, ButtonSound::Effect_Back);
}

// Shared by the single and the fast level-up. The flag is raised here to block input at once, and
// a previous effect is stopped first so that two sequences never redraw the popup in turn.
void SignatureItemPromotePopup::OnSuccess() {
  PopupTemplates::PlayUiSound(ButtonSound::ArtifactUpgrade);
  HeroPromoteInvenlView::PlayParticle(m_particle.get(), false, 1.0f);
  m_isEffect = true;
  m_ieEffect.stop();
  m_ieEffect.start(*this, CoEffect(), "SignatureItemPromotePopup.Effect");
}

// Ends the shake and puts the frame back to the origin. Killing the tween alone would leave the
// frame at its last offset, and both positions are reset because the shake writes both.
void SignatureItemPromotePopup::StopShake() {
  m_shake.kill();
  if (engine::SceneObject* parent = m_parent.get()) {
    engine::tween::kill(parent);
    engine::ui::rect_of(*parent).set_local_position({0, 0});
    parent->transform().set_local_position({0, 0, 0});
  }
}

engine::Sequence SignatureItemPromotePopup::CoEffect() {
  m_isEffect = true;
  // Starts from a frame at rest, so a shake left over from an earlier success cannot mix with the
  // new one.
  StopShake();
  if (engine::SceneObject* parent = m_parent.get()) {
    // kShakeVibrato moves a second, each in a direction within a kShakeRandomness-degree span
    // around the opposite of the last, over a distance that fades from kShakeStrength to 0.
    engine::Ref<engine::SceneObject> target(parent);
    auto state = std::make_shared<std::pair<int32_t, float>>(-1, 0.0f);  // move, direction
    m_shake =
        engine::tween::to(
            [] { return 0.0f; },
            [target, state](float t) {
              engine::SceneObject* o = target.get();
              if (!o) return;
              const auto move = static_cast<int32_t>(t * kShakeSeconds * kShakeVibrato);
              // Time is cut into numbered moves and a new direction is drawn only when the number
              // changes. The state starts at -1, so the very first update, move 0, already draws
              // one. With a turn of 20 degrees the direction goes from 0 to 200.
              if (move != state->first) {
                state->first = move;
                const float turn = HeroScreens::UiRandom().range(-kShakeRandomness * 0.5f,
                                                                 kShakeRandomness * 0.5f);
                state->second += 180.0f + turn;
              }
              // The distance shrinks linearly, to half of kShakeStrength at t = 0.5, and is
              // exactly 0 at the end so the frame finishes where it started.
              const float distance = t >= 1.0f ? 0.0f : kShakeStrength * (1.0f - t);
              const float radians = state->second * std::numbers::pi_v<float> / 180.0f;
              const engine::ui::Vec2 at{distance * std::cos(radians), distance * std::sin(radians)};
              engine::ui::rect_of(*o).set_local_position(at);
              o->transform().set_local_position({at.x, at.y, 0});
            },
            1.0f, kShakeSeconds)
            .ease(engine::tween::Ease::Linear)
            .target(parent);
  }
  co_await engine::real_seconds(kEffectSeconds);
  // Fetched again after the wait, so the screen and the result popup show the level now held by
  // the manager and not the one from before the purchase.
  const Shared<D::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(m_hero->heroid);
  InitPopup(hero);
  if (auto* result = GuiManager::Instance()->Show<SignatureItemPromoteResultPopup>(
          GuiManager::ELayerType::Front, true)) {
    result->InitPopup(hero);
  }
  m_isEffect = false;
}

// The popup stays up until the wipe covers the screen and closes only then. The callback names
// GuiBase::OnExit explicitly: a plain OnExit would land here again and start another wipe.
void SignatureItemPromotePopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  engine::Ref<SignatureItemPromotePopup> self(this);
  SignatureWipe([self] {
    if (SignatureItemPromotePopup* popup = self.get()) popup->GuiBase::OnExit();
  });
}

// ---- SignatureItemPromoteResultPopup ----

void SignatureItemPromoteResultPopup::InitPopup(const Shared<D::SHero>& hero) {
  if (!hero) return;
  if (m_skillUnlockParticle) m_skillUnlockParticle->object().set_active(false);
  if (ScrollContent_EquipmentStatusEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, EquipmentStatusEntity* row) {
      HandleScrollContent(index, row);
    };
  }
  m_hero = hero;
  m_signatureItem = SignatureItemManager::ConvertSEquip(hero);
  m_statList = SignatureStatLines(SignatureItemManager::GetSignatureItemTable(hero->tableid),
                                  m_signatureItem.lv);
  // Tweens of an earlier showing are ended and the list emptied before new ones are added.
  // SetSkillText below appends its fade to the same list, so this has to come first.
  for (engine::tween::Tween& tween : m_tweens) tween.kill();
  m_tweens.clear();
  if (engine::SceneObject* window = m_window.get()) {
    engine::tween::kill(window);
    // The window starts at scale 0 in x and y and grows to 1. OutBack goes slightly past 1 before
    // settling, which gives the pop. The target is held by reference and tested in each update, as
    // the window may disappear while the tween runs.
    window->transform().set_local_scale({0, 0, 1});
    engine::Ref<engine::SceneObject> target(window);
    m_tweens.push_back(
        engine::tween::to([target] { return target ? target->transform().local_scale().x : 1.0f; },
                          [target](float v) {
                            if (target) target->transform().set_local_scale({v, v, 1});
                          },
                          1.0f, kPopSeconds)
            .ease(engine::tween::Ease::OutBack)
            .target(window));
  }
  SetSkillText(m_signatureItem.lv);
  if (ScrollContent_EquipmentStatusEntity* list = m_scrollContent.get()) {
    list->Reset();
    list->itemCount(static_cast<int32_t>(m_statList.size()) + 1);
  }
}

// Shows the skill text for the reached level in one of two ways. A level that unlocks a skill step
// gets kStepColor, a fade to full opacity in 0.2 seconds and the unlock effect; another level gets
// kOtherColor and a fade to 0.4 in 0.3 seconds. Above level 30 the text stays blank.
void SignatureItemPromoteResultPopup::SetSkillText(int32_t level) {
  if (!m_skillInfo) return;
  m_skillInfo->SetCustomText(kBlank);
  if (level > 30) return;
  m_skillInfo->SetLocaleKey(SignatureItemManager::GetDescKey(
      m_hero->tableid, SignatureItemManager::GetSignatureSkillLevel(level)));
  const bool step = SignatureItemManager::IsSignatureSkillUnlock(level);
  m_skillInfo->SetColor(step ? kStepColor : kOtherColor);
  if (step) {
    m_ieEffect.stop();
    m_ieEffect.start(*this, CoEffect(), "SignatureItemPromoteResultPopup.Effect");
  }
  m_fadeTarget = step ? 1.0f : 0.4f;
  const float fadeSeconds = step ? 0.2f : 0.3f;
  // Made invisible right away, since the fade begins only after kFadeDelay and the text would
  // otherwise be visible during the wait.
  m_skillInfo->SetOpecity(0);
  engine::Ref<LocalizeString> text(m_skillInfo.get());
  // Holds the current opacity for the tween, whose getter and setter share it and which outlives
  // this call.
  auto opacity = std::make_shared<float>(0.0f);
  m_tweens.push_back(engine::tween::to([opacity] { return *opacity; },
                                       [text, opacity](float a) {
                                         *opacity = a;
                                         if (text) text->SetOpecity(a);
                                       },
                                       m_fadeTarget, fadeSeconds)
                         .delay(kFadeDelay)
                         .target(&m_skillInfo->object()));
}

// Holds back the particle and sound by kUnlockDelay. OnLeave stops the sequence, so closing the
// popup early cancels both.
engine::Sequence SignatureItemPromoteResultPopup::CoEffect() {
  co_await engine::seconds(kUnlockDelay);
  HeroPromoteInvenlView::PlayParticle(m_skillUnlockParticle.get(), false, 1.0f);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Clear);
}

void SignatureItemPromoteResultPopup::HandleScrollContent(int32_t index,
                                                          EquipmentStatusEntity* row) {
  if (!row || !m_hero || index < 0) return;
  if (index == 0) {
    row->InitializeLevel(m_signatureItem.lv);
    return;
  }
  const auto i = static_cast<size_t>(index - 1);
  if (i >= m_statList.size()) return;
  row->InitializeStatus(m_statList[i].first, *m_hero, m_signatureItem, "", true);
  // The delay grows with the row index, so the rows light up one after another: row 3 waits two
  // kRowStep longer than row 1. The level row returns earlier and gets no particle.
  row->ShowParticle(kRowStep * static_cast<float>(index) + kRowDelay);
}

// Stops what could still act on the popup after it has left: the pending unlock effect, the tweens
// and the list callback that captures it.
void SignatureItemPromoteResultPopup::OnLeave() {
  m_ieEffect.stop();
  for (engine::tween::Tween& tween : m_tweens) tween.kill();
  m_tweens.clear();
  if (m_scrollContent) m_scrollContent->eventItemUpdate = nullptr;
}

void SignatureItemPromoteResultPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

// A stat row of the item popup and the result: name, value, the flat amount and the total, with
// the particle that lights the row.
void BuildSignatureStatusRow(engine::SceneObject& root) {
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {760, 50};
  auto* row = root.add_component<EquipmentStatusEntity>();
  row->m_StatName = Label(root, "Name", {-250, 0}, {260, 50});
  row->m_StatValue = Label(root, "Value", {0, 0}, {200, 50});
  row->m_AddStat = Label(root, "Add", {150, 0}, {160, 50});
  row->m_TotalStat = Label(root, "Total", {300, 0}, {160, 50});
  row->m_Particle = HeroPromoteTemplates::Effect(root, "Particle", {0, 0});
}

// A before-and-after row of the level-up screen.
void BuildSignaturePromoteStatusRow(engine::SceneObject& root) {
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {760, 50};
  auto* row = root.add_component<EquipPromoteStatusEntity>();
  row->m_StatName = Label(root, "Name", {-250, 0}, {260, 50});
  row->m_BeforeValue = Label(root, "Before", {0, 0}, {200, 50});
  engine::SceneObject* arrow = PopupTemplates::Child(root, "Arrow", {120, 0}, {40, 40});
  arrow->add_component<engine::ui::Image>();
  row->m_Arrow = arrow->add_component<AtlasImage>();
  row->m_AfterValue = Label(root, "After", {250, 0}, {200, 50});
}

// Creates a slot of the requested type from the shared slot template and then places it; the type
// decides which call fills it later, such as QuickInitEquipment or InitializeBox.
template <class Slot>
Slot* SignatureSlot(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos) {
  Slot* slot = ItemSlotTemplate::Create<Slot>(parent, name);
  engine::ui::rect_of(slot->object()).anchored_position = pos;
  return slot;
}

void BuildLevelUpPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureItemPromotePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_parent = frame;
  popup->m_title = PopupTemplates::Label(*frame, "Title", {0, 640}, {800, 60});
  engine::SceneObject* figure = PopupTemplates::Child(*frame, "Character", {-200, 400}, {400, 400});
  popup->m_character = figure->add_component<engine::anim::UiSkeleton>();
  popup->m_signatureItemSlot = SignatureSlot<ItemInfoSlot>(*frame, "Item", {250, 450});
  popup->m_particle = HeroPromoteTemplates::Effect(*frame, "Particle", {250, 450});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_EquipPromoteStatusEntity>(
      *frame, "Stats", {0, 50}, {800, 300}, SignatureTemplates::kPromoteStatusRow, 1);
  // Cost slot and count hang under this object, so SetCost can hide them together. NextSkill and
  // FastParent below group their parts for the same reason.
  popup->m_requireParent = PopupTemplates::Child(*frame, "Require", {0, -200}, {600, 140});
  popup->m_itemSlot =
      SignatureSlot<ItemTableRewardSlot>(*popup->m_requireParent, "Cost", {-150, 0});
  popup->m_itemCount = PopupTemplates::Label(*popup->m_requireParent, "Count", {100, 0}, {400, 60});
  popup->m_skillInfoParent = PopupTemplates::Child(*frame, "NextSkill", {0, -380}, {800, 200});
  popup->m_nextSkillLv =
      PopupTemplates::Label(*popup->m_skillInfoParent, "Level", {0, 60}, {700, 50});
  popup->m_nextSkillDesc =
      PopupTemplates::Label(*popup->m_skillInfoParent, "Desc", {0, -40}, {700, 100});
  LocalizeString* label = nullptr;
  popup->m_confirmButton = PopupTemplates::ButtonWithLabel(*frame, "Confirm", {250, -600}, &label);
  popup->m_confirmButton->on_click.add([popup] { popup->OnClickPromote(); });
  popup->m_fastLevelupParent = PopupTemplates::Child(*frame, "FastParent", {0, -600}, {220, 90});
  popup->m_fastLevelupBtn =
      PopupTemplates::ButtonWithLabel(*popup->m_fastLevelupParent, "Fast", {0, 0}, &label);
  // The label variable is reused for each button, so the fast button's text has to be taken here,
  // before the Close button overwrites it.
  popup->m_fastLevelupText = label;
  popup->m_fastLevelupBtn->on_click.add([popup] { popup->OnClickFastPromote(); });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-250, -600}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildLevelUpResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureItemPromoteResultPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 1000});
  frame->add_component<engine::ui::Image>();
  // The frame is the window that InitPopup scales, so all content has to be its child to grow with
  // it.
  popup->m_window = frame;
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_EquipmentStatusEntity>(
      *frame, "Stats", {0, 150}, {760, 500}, SignatureTemplates::kStatusRow, 1);
  popup->m_skillInfo = PopupTemplates::Label(*frame, "SkillInfo", {0, -250}, {700, 100});
  popup->m_skillUnlockParticle = HeroPromoteTemplates::Effect(*frame, "UnlockParticle", {0, -250});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -430}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildActivePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureActivePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_itemSlot = SignatureSlot<ItemTableRewardSlot>(*frame, "Item", {0, 150});
  // The slot's own button shows the item at level 1.
  engine::SceneObject* preview = PopupTemplates::Stretched(popup->m_itemSlot->object(), "Preview");
  preview->add_component<engine::ui::Image>();
  preview->add_component<engine::ui::Button>()->on_click.add([popup] { popup->OnPreview(); });
  popup->m_itemCount = PopupTemplates::Label(*frame, "Count", {0, 0}, {400, 60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {160, -280}, &label)->on_click.add([popup] {
    popup->OnConfirm();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-160, -280}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildItemPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureItemPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_title = PopupTemplates::Label(*frame, "Title", {0, 640}, {800, 60});
  popup->m_subTitle = PopupTemplates::Label(*frame, "SubTitle", {0, 580}, {800, 50});
  popup->m_itemSlot = SignatureSlot<ItemInfoSlot>(*frame, "Item", {-300, 450});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_EquipmentStatusEntity>(
      *frame, "Stats", {80, 350}, {700, 300}, SignatureTemplates::kStatusRow, 1);
  engine::SceneObject* bar = PopupTemplates::Child(*frame, "Slider", {420, 350}, {20, 300});
  bar->add_component<engine::ui::Image>();
  popup->m_slider = bar->add_component<engine::ui::Slider>();
  popup->m_slider->on_value_changed.add([popup](float v) { popup->OnSlider(v); });
  engine::SceneObject* panel = PopupTemplates::Child(*frame, "Skills", {0, -200}, {800, 500});
  auto* info = panel->add_component<SignatureItemSkillInfo>();
  info->m_window = &engine::ui::rect_of(*panel);
  // One size for each possible step count, each 150 taller than the one before; InitInfo chooses
  // among them.
  info->m_windowSizes = {{800, 200}, {800, 350}, {800, 500}};
  engine::SceneObject* base = PopupTemplates::Child(*panel, "Base", {0, 200}, {800, 100});
  engine::SceneObject* icon = PopupTemplates::Child(*base, "Icon", {-330, 0}, {80, 80});
  icon->add_component<engine::ui::Image>();
  icon->add_component<AtlasImage>();
  info->m_baseSkillIcon = icon;
  info->m_baseTitle = PopupTemplates::Label(*base, "Title", {80, 20}, {600, 40});
  info->m_baseInfo = PopupTemplates::Label(*base, "Info", {80, -25}, {600, 50});
  for (int i = 0; i < SignatureItemSkillInfo::LV_STEP; ++i) {
    const std::string n = std::to_string(i);
    // Each step's row sits 130 below the previous one: 50, -80, -210. All four widgets of a step
    // are added in the same pass, so one index refers to the same step in every list.
    const float y = 50.0f - 130.0f * static_cast<float>(i);
    info->m_unlockInfos.emplace_back(
        PopupTemplates::Label(*panel, ("Info" + n).c_str(), {80, y}, {600, 60}));
    info->m_unlockLevels.emplace_back(
        PopupTemplates::Label(*panel, ("Level" + n).c_str(), {-330, y}, {100, 40}));
    info->m_unlockIcons.emplace_back(
        PopupTemplates::Child(*panel, ("Icon" + n).c_str(), {-250, y}, {60, 60}));
    info->m_unlockGuages.emplace_back(
        PopupTemplates::Child(*panel, ("Gauge" + n).c_str(), {-380, y}, {20, 120})
            ->add_component<engine::ui::Image>());
  }
  popup->m_skillInfo = info;
  LocalizeString* label = nullptr;
  popup->m_upgradeBtn = PopupTemplates::ButtonWithLabel(*frame, "Upgrade", {200, -640}, &label);
  popup->m_upgradeBtn->on_click.add([popup] { popup->OnClickPromote(); });
  PopupTemplates::ButtonWithLabel(*frame, "Help", {400, 640}, &label)->on_click.add([popup] {
    popup->OnClickHelp();
  });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-200, -640}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

void SignatureItemPopup::Register() {
  // The result popup registers the same row name with the same builder, so either window can be
  // registered without the other and the order of the two does not matter.
  engine::TemplateRegistry::add(SignatureTemplates::kStatusRow, BuildSignatureStatusRow);
  engine::TemplateRegistry::add("UI/Popup/SignatureItemPopup", BuildItemPopup);
  GuiManager::RegisterWindow<SignatureItemPopup>();
}

void SignatureItemPromotePopup::Register() {
  engine::TemplateRegistry::add(SignatureTemplates::kPromoteStatusRow,
                                BuildSignaturePromoteStatusRow);
  engine::TemplateRegistry::add("UI/Popup/SignatureItemPromotePopup", BuildLevelUpPopup);
  GuiManager::RegisterWindow<SignatureItemPromotePopup>();
}

void SignatureItemPromoteResultPopup::Register() {
  engine::TemplateRegistry::add(SignatureTemplates::kStatusRow, BuildSignatureStatusRow);
  engine::TemplateRegistry::add("UI/Popup/SignatureItemPromoteResultPopup",
                                BuildLevelUpResultPopup);
  GuiManager::RegisterWindow<SignatureItemPromoteResultPopup>();
}

void SignatureActivePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SignatureActivePopup", BuildActivePopup);
  GuiManager::RegisterWindow<SignatureActivePopup>();
}
