#include "screens/heroes/growth/SignatureItemScreens.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "battle/CharacterStat.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/SignatureItemManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "tables/GameDataManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

void ShowObject(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}
void ShowGroup(const std::vector<engine::Ref<engine::SceneObject>>& group, bool shown) {
  for (const auto& o : group) ShowObject(o.get(), shown);
}

}  // namespace

// ---- SignatureItemSkillInfo ----

float SignatureItemSkillInfo::GaugeFill(int32_t level, int32_t previous, int32_t step) {
  if (level >= step) return 1.0f;
  if (level - previous < 1) return 0.0f;
  return static_cast<float>(level - previous) / static_cast<float>(step - previous);
}

void SignatureItemSkillInfo::InitInfo(const Shared<D::SHero>& hero, const D::SEquip& item) {
  m_hero = hero;
  m_signatureItem = item;
  if (!hero) return;
  m_unlockLevelList.clear();
  for (int32_t i = 1; i <= LV_STEP; ++i) m_unlockLevelList.push_back(10 * i);
  SetBaseSkill();
  const int32_t level = item.lv;
  const size_t steps = m_unlockLevelList.size();
  for (size_t i = 0; i < std::min(steps, m_unlockInfos.size()); ++i) {
    if (LocalizeString* info = m_unlockInfos[i].get()) {
      info->SetLocaleKey(SignatureItemManager::GetDescKey(hero->tableid, m_unlockLevelList[i]));
      info->SetOpecity(level < m_unlockLevelList[i] ? kLockedAlpha : 1.0f);
    }
  }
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
  int32_t previous = 0;
  for (size_t i = 0; i < std::min(steps, m_unlockGuages.size()); ++i) {
    if (engine::ui::Image* gauge = m_unlockGuages[i].get()) {
      gauge->fill_amount = GaugeFill(level, previous, m_unlockLevelList[i]);
    }
    previous = m_unlockLevelList[i];
  }
  ShowGroup(m_lv1Objects, steps >= 1);
  ShowGroup(m_lv2Objects, steps >= 2);
  ShowGroup(m_lv3Objects, steps >= 3);
  ShowGroup(m_lv4Objects, steps >= 4);
}

void SignatureItemSkillInfo::SetBaseSkill() {
  if (!m_baseSkillIcon || !m_baseTitle || !m_baseInfo) return;
  const auto* skills = GameDataManager::Instance()->FindSkillList(m_hero->tableid, true);
  if (!skills) return;
  // The first skill of each slot, in table order.
  std::set<int32_t> slots;
  const TableData::TableData_Skillbase* special = nullptr;
  for (const auto& skill : *skills) {
    if (!skill || !slots.insert(skill->SkillSlot).second) continue;
    if (skill->SkillSlot == SPECAIL_SKILL_SLOT) special = &*skill;
  }
  if (static_cast<int32_t>(slots.size()) < SPECAIL_SKILL_SLOT || !special) return;
  m_baseTitle->SetLocaleKey(special->SkillName);
  m_baseInfo->SetLocaleKey(SignatureItemManager::GetDescKey(m_hero->tableid, 0));
}

// ---- SignatureItemPopup ----

void SignatureItemPopup::InitPopup(const Shared<D::SHero>& hero, bool preview) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (!hero || !hero->equips) {
    GuiManager::Instance()->ShowToastMessage(kNoHero, 1.0f);
    GuiBase::OnExit();
    return;
  }
  SignatureItemManager::OnChangeSignature.remove(this, &SignatureItemPopup::HandleChangeSignature);
  SignatureItemManager::OnChangeSignature.add(this, &SignatureItemPopup::HandleChangeSignature);
  m_hero = hero;
  const int32_t lv = preview ? 1 : hero->signature;
  m_statList.clear();
  m_signatureItem = SignatureItemManager::ConvertSEquip(hero);
  m_signatureItem.lv = lv;
  m_signatureItemTable = SignatureItemManager::GetSignatureItemTable(hero->tableid);
  using Stat = Battle::CharacterStat::StatType;
  const Battle::CharacterStat stat =
      Battle::CharacterStat::GetEquipmentStat(m_signatureItemTable, lv, false);
  for (int32_t t = 0; t <= 25; ++t) {
    const auto type = static_cast<Stat>(t);
    if (type == Stat::MR || type == Stat::MCRI || type == Stat::MR_P) continue;
    const float value = stat.GetStat(type);
    if (value > 0) m_statList.emplace_back(type, value);
  }
  std::stable_sort(m_statList.begin(), m_statList.end(), SignatureItemManager::SortStat);
  if (hero->signature < 0 && !preview) return;
  ShowObject(m_upgradeBtn ? &m_upgradeBtn->object() : nullptr, !preview);
  if (m_title && m_signatureItemTable) m_title->SetLocaleKey(m_signatureItemTable->Name);
  if (m_skillInfo) m_skillInfo->InitInfo(hero, m_signatureItem);
  if (m_upgradeBtn) {
    const auto next = SignatureItemManager::GetSignatureRequireCost(hero->tableid, lv + 1);
    m_upgradeBtn->interactable = next && !next->empty();
  }
}

void SignatureItemPopup::HandleChangeSignature(int32_t heroId) {
  InitPopup(HeroManager::Instance()->FindHerobyHeroID(heroId), false);
}

void SignatureItemPopup::OnLeave() {
  SignatureItemManager::OnChangeSignature.remove(this, &SignatureItemPopup::HandleChangeSignature);
}

void SignatureItemPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// ---- SignatureActivePopup ----

void SignatureActivePopup::InitPopup(const Shared<D::SHero>& hero,
                                     std::function<void()> onSuccess) {
  m_hero = hero;
  m_equipTable = hero ? SignatureItemManager::GetSignatureItemTable(hero->tableid) : nullptr;
  const std::optional<RewardList> cost =
      hero ? SignatureItemManager::GetUnlockRequireCost(hero->tableid) : std::nullopt;
  if (!m_equipTable || !cost || cost->empty()) {
    GuiBase::OnExit();
    return;
  }
  m_activeList = *cost;
  m_onSuccessCallBack = std::move(onSuccess);
  // The numbers are the first entry's; the colour tells whether the whole list is affordable.
  const auto [owned, needed] = Helper_Reward::GetRewardAmount(m_activeList.front());
  const bool enough = Helper_Reward::IsNotVaildRewards(m_activeList);  // true: all payable
  if (m_itemCount) {
    m_itemCount->SetCustomText(engine::format(enough ? kEnough : kShort, owned, needed));
  }
}

void SignatureActivePopup::OnConfirm() {
  // The notice names the first cost that cannot be paid; false then.
  if (!m_hero || !Helper_Reward::IsNotVaildRewardsNotice(m_activeList)) return;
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
  m_isEffect = false;
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (!hero) return;
  m_hero = hero;
  m_equip = SignatureItemManager::ConvertSEquip(hero);
  m_isMaxLevel = SignatureItemManager::IsMaxLevel(hero->tableid, hero->signature);
  SetCost();
  SetNextSkill();
  if (m_title) {
    if (const auto* row = SignatureItemManager::GetSignatureItemTable(hero->tableid)) {
      m_title->SetLocaleKey(row->Name);
    }
  }
  SetFastButton();
}

void SignatureItemPromotePopup::SetCost() {
  if (m_confirmButton) m_confirmButton->interactable = false;
  const auto cost = SignatureItemManager::GetSignatureRequireCost(m_hero->tableid, m_equip.lv + 1);
  if (!cost || cost->empty()) {
    ShowObject(m_requireParent.get(), false);
    return;
  }
  ShowObject(m_requireParent.get(), true);
  // The numbers and the gate are the first entry's; the colour is the whole list's.
  const auto [owned, needed] = Helper_Reward::GetRewardAmount(cost->front());
  const bool enough = Helper_Reward::IsNotVaildRewards(*cost);
  if (m_itemCount) {
    m_itemCount->SetCustomText(engine::format(
        enough ? SignatureActivePopup::kEnough : SignatureActivePopup::kShort, owned, needed));
  }
  if (m_confirmButton) m_confirmButton->interactable = owned >= needed;
}

void SignatureItemPromotePopup::SetNextSkill() {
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
  if (m_isEffect || !m_hero) return;
  SignatureItemManager::Instance()->Send_LevelUp(
      m_hero->heroid, [this] { OnSuccess(); }, 1);
}

void SignatureItemPromotePopup::OnClickFastPromote() {
  if (m_isEffect || !m_hero) return;
  // The count and cost are taken now; the payment is checked with the not-enough notice.
  const auto [count, cost] =
      SignatureItemManager::GetFastLevelupCost(m_hero->tableid, m_hero->signature);
  if (count < 1 || !Helper_Reward::IsNotVaildRewardsNotice(cost)) return;
  SignatureItemManager::Instance()->Send_LevelUp(
      m_hero->heroid, [this] { OnSuccess(); }, count);
}

void SignatureItemPromotePopup::OnSuccess() {
  m_isEffect = true;
  m_ieEffect.stop();
  m_ieEffect.start(*this, CoEffect(), "SignatureItemPromotePopup.Effect");
}

engine::Sequence SignatureItemPromotePopup::CoEffect() {
  m_isEffect = true;
  co_await engine::real_seconds(kEffectSeconds);
  const Shared<D::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(m_hero->heroid);
  InitPopup(hero);
  if (auto* result = GuiManager::Instance()->Show<SignatureItemPromoteResultPopup>(
          GuiManager::ELayerType::Front, true)) {
    result->InitPopup(hero);
  }
  m_isEffect = false;
}

void SignatureItemPromotePopup::OnExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

// ---- SignatureItemPromoteResultPopup ----

void SignatureItemPromoteResultPopup::InitPopup(const Shared<D::SHero>& hero) {
  if (!hero) return;
  m_hero = hero;
  m_signatureItem = SignatureItemManager::ConvertSEquip(hero);
  if (!m_skillInfo) return;
  m_skillInfo->SetCustomText(kBlank);
  const int32_t level = m_signatureItem.lv;
  if (level > 30) return;
  m_skillInfo->SetLocaleKey(SignatureItemManager::GetDescKey(
      hero->tableid, SignatureItemManager::GetSignatureSkillLevel(level)));
  const bool step = SignatureItemManager::IsSignatureSkillUnlock(level);
  m_skillInfo->SetColor(step ? kStepColor : kOtherColor);
  m_fadeTarget = step ? 1.0f : 0.4f;
  m_skillInfo->SetOpecity(0);
}

void SignatureItemPromoteResultPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

namespace {

void BuildLevelUpPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureItemPromotePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1200});
  frame->add_component<engine::ui::Image>();
  popup->m_title = PopupTemplates::Label(*frame, "Title", {0, 540}, {800, 60});
  popup->m_requireParent = PopupTemplates::Child(*frame, "Require", {0, -200}, {600, 100});
  popup->m_itemCount = PopupTemplates::Label(*popup->m_requireParent, "Count", {0, 0}, {400, 60});
  popup->m_skillInfoParent = PopupTemplates::Child(*frame, "NextSkill", {0, 0}, {800, 200});
  popup->m_nextSkillLv =
      PopupTemplates::Label(*popup->m_skillInfoParent, "Level", {0, 60}, {700, 50});
  popup->m_nextSkillDesc =
      PopupTemplates::Label(*popup->m_skillInfoParent, "Desc", {0, -40}, {700, 100});
  LocalizeString* label = nullptr;
  popup->m_confirmButton = PopupTemplates::ButtonWithLabel(*frame, "Confirm", {250, -540}, &label);
  popup->m_confirmButton->on_click.add([popup] { popup->OnClickPromote(); });
  popup->m_fastLevelupParent = PopupTemplates::Child(*frame, "FastParent", {0, -540}, {220, 90});
  popup->m_fastLevelupBtn =
      PopupTemplates::ButtonWithLabel(*popup->m_fastLevelupParent, "Fast", {0, 0}, &label);
  popup->m_fastLevelupText = label;
  popup->m_fastLevelupBtn->on_click.add([popup] { popup->OnClickFastPromote(); });
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-250, -540}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildLevelUpResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureItemPromoteResultPopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 900});
  frame->add_component<engine::ui::Image>();
  popup->m_skillInfo = PopupTemplates::Label(*frame, "SkillInfo", {0, -300}, {700, 100});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -400}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

void BuildActivePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<SignatureActivePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {800, 700});
  frame->add_component<engine::ui::Image>();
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
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 1200});
  frame->add_component<engine::ui::Image>();
  popup->m_title = PopupTemplates::Label(*frame, "Title", {0, 540}, {800, 60});
  engine::SceneObject* panel = PopupTemplates::Child(*frame, "Skills", {0, -200}, {800, 500});
  auto* info = panel->add_component<SignatureItemSkillInfo>();
  for (int i = 0; i < SignatureItemSkillInfo::LV_STEP; ++i) {
    const std::string n = std::to_string(i);
    const float y = 150.0f - 150.0f * static_cast<float>(i);
    info->m_unlockInfos.emplace_back(
        PopupTemplates::Label(*panel, ("Info" + n).c_str(), {80, y}, {600, 60}));
    info->m_unlockLevels.emplace_back(
        PopupTemplates::Label(*panel, ("Level" + n).c_str(), {-330, y}, {100, 40}));
    info->m_unlockIcons.emplace_back(
        PopupTemplates::Child(*panel, ("Icon" + n).c_str(), {-250, y}, {60, 60}));
    info->m_unlockGuages.emplace_back(
        PopupTemplates::Child(*panel, ("Gauge" + n).c_str(), {-380, y}, {20, 140})
            ->add_component<engine::ui::Image>());
  }
  popup->m_skillInfo = info;
  LocalizeString* label = nullptr;
  popup->m_upgradeBtn = PopupTemplates::ButtonWithLabel(*frame, "Upgrade", {200, -540}, &label);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-200, -540}, &label)->on_click.add([popup] {
    popup->OnExit();
  });
}

}  // namespace

void SignatureItemPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SignatureItemPopup", BuildItemPopup);
  GuiManager::RegisterWindow<SignatureItemPopup>();
}

void SignatureItemPromotePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SignatureItemPromotePopup", BuildLevelUpPopup);
  GuiManager::RegisterWindow<SignatureItemPromotePopup>();
}

void SignatureItemPromoteResultPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SignatureItemPromoteResultPopup",
                                BuildLevelUpResultPopup);
  GuiManager::RegisterWindow<SignatureItemPromoteResultPopup>();
}

void SignatureActivePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/SignatureActivePopup", BuildActivePopup);
  GuiManager::RegisterWindow<SignatureActivePopup>();
}
