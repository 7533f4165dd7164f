#include "screens/heroes/ui/StatusInfomationSubWindow.h"

#include <cmath>
#include <cstdio>

#include "battle/Helper_Hero.h"
#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// ---- StatusEntity ----

std::string StatusEntity::FormatValue(StatType type, float value, bool* written) {
  const std::string unit = LocalizeManager::GetMeasureString(type);
  if (written) *written = true;
  switch (type) {
    case StatType::HP:
    case StatType::MP:
    case StatType::ATK:
    case StatType::DEF:
    case StatType::MR:
      // nearbyint rounds in the default mode, to the nearest with halves to the even neighbour.
      return std::to_string(static_cast<int64_t>(std::nearbyint(static_cast<double>(value)))) +
             unit;
    case StatType::MPR:
    case StatType::PCRI:
    case StatType::MCRI:
    case StatType::DODG:
    case StatType::SPD:
    case StatType::HAST:
    case StatType::ACC:
    case StatType::RGHP:
    case StatType::PRDC:
    case StatType::MRDC:
    case StatType::SHP: {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
      return buf + unit;
    }
    case StatType::HP_P:
    case StatType::ATK_P:
    case StatType::DEF_P:
    case StatType::MR_P:
      return unit;
    default:
      if (written) *written = false;
      return {};
  }
}

void StatusEntity::InitializeStat(bool checkActive, float baseValue, float addValue,
                                  const std::string& separator, const std::string& addSeparator,
                                  bool isShortName) {
  if (LocalizeString* name = m_NameText.get()) {
    std::string text = LocalizeManager::IsQuitting()
                           ? std::string()
                           : LocalizeManager::Instance()->GetStatusName(m_eStatType, isShortName);
    if (!separator.empty()) text += separator;
    name->SetCustomText(text);
  }
  if (LocalizeString* value = m_ValueText.get()) {
    bool written = false;
    std::string text = FormatValue(m_eStatType, baseValue, &written);
    if (written) {
      if (addValue > 0) {
        text += "<color=#85C705>" + addSeparator + FormatValue(m_eStatType, addValue) + "</color>";
      }
      value->SetCustomText(text);
    }
  }
  object().set_active(baseValue > 0 || !checkActive);
}

// ---- StatusInfomationSubWindow ----

void StatusInfomationSubWindow::InitializeStatus(
    const Shared<ZKShare::Define::SHero>& hero,
    const Shared<ZKShare::Define::SStatBonus>& statBonus, bool isHideZeroStat, bool isShortName) {
  m_DefaultStatInfo =
      hero ? Helper_Hero::GetTotalCharacterStat(*hero, statBonus, 0) : Battle::CharacterStat();
  m_CurrentStatInfo = m_DefaultStatInfo;
  SetStatusEntity(isHideZeroStat, isShortName);
}

void StatusInfomationSubWindow::SetStatusEntity(bool isHideZeroStat, bool isShortName) {
  for (const auto& ref : m_liStatusEntity) {
    StatusEntity* row = ref.get();
    if (!row) continue;
    const float base = GetStat(m_DefaultStatInfo, row->GetStatType());
    row->InitializeStat(isHideZeroStat, base, GetStat(m_CurrentStatInfo, row->GetStatType()) - base,
                        m_strCenterSeparator, m_strAddSeparator, isShortName);
  }
}

// ---- HeroStatusInfomationPopup ----

void HeroStatusInfomationPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void HeroStatusInfomationPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void HeroStatusInfomationPopup::InitializePopup(
    const Shared<ZKShare::Define::SHero>& hero,
    const Shared<ZKShare::Define::SStatBonus>& statBonus) {
  if (StatusInfomationSubWindow* list = m_StatusWindow.get())
    list->InitializeStatus(hero, statBonus, false, false);
}

namespace {

void BuildHeroStatusInfomationPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using StatType = StatusEntity::StatType;
  engine::ui::rect_of(root).stretch();
  auto* popup = root.add_component<HeroStatusInfomationPopup>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  bg->add_component<engine::ui::Button>()->on_click.add(popup, &HeroStatusInfomationPopup::OnExit);
  popup->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1400});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* listObj = PopupTemplates::Stretched(*frame, "Stats");
  auto* list = listObj->add_component<StatusInfomationSubWindow>();
  constexpr float kPitch = 50.0f;
  const int32_t first = static_cast<int32_t>(StatType::HP);
  const int32_t last = static_cast<int32_t>(StatType::CCR);
  for (int32_t k = first; k <= last; ++k) {
    const auto type = static_cast<StatType>(k);
    const std::string name(engine::enum_name(type));
    engine::SceneObject* rowObj =
        Child(*listObj, name.c_str(), {0, 620 - kPitch * static_cast<float>(k - first)}, {800, 46});
    auto* row = rowObj->add_component<StatusEntity>();
    row->SetStatType(type);
    row->m_NameText = PopupTemplates::Label(*rowObj, "Name", {-200, 0}, {400, 46});
    row->m_ValueText = PopupTemplates::Label(*rowObj, "Value", {200, 0}, {400, 46});
    list->m_liStatusEntity.push_back(row);
  }
  popup->m_StatusWindow = list;
}

}  // namespace

void HeroStatusInfomationPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HeroStatusInfomationPopup",
                                BuildHeroStatusInfomationPopup);
  GuiManager::RegisterWindow<HeroStatusInfomationPopup>();
}
