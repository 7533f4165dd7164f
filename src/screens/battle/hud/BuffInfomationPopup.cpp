/*
 * Fills the faction-buff popup for one side and plays its opening and closing sounds.
 * OpenBuffInformation shows the window and then calls Init, which deals out icon names from one
 * shared list and afterwards colours each group by whether it is active.
 */
#include "screens/battle/hud/BuffInfomationPopup.h"

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

const std::vector<std::string>& IconNames() {
  static const std::vector<std::string> none;
  const auto* group = Battle::Constants::BuffIconNames.get();
  // The empty list is static, so the returned reference stays valid; with it, SetBuffImages stops
  // at the first image.
  return group != nullptr ? group->FactionBuffPopupIconNames : none;
}

}  // namespace

void OpenBuffInformation(Helper_FactionBuff::FactionBuffType side) {
  if (auto* popup =
          GuiManager::Instance()->Show<BuffInfomationPopup>(GuiManager::ELayerType::Front, true)) {
    popup->Init(side);
  }
}

void FactionBuffPopupButton::OpenBuffPage() { OpenBuffInformation(m_FactionBuffType); }

void BuffInfomationPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void BuffInfomationPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void BuffInfomationPopup::Init(Helper_FactionBuff::FactionBuffType eFactionBuffType) {
  // Without the reset, a second Init would go on from where the last one left the name list.
  m_nIndex = 0;
  // The order must match the name list, since each group starts where the previous one stopped. If
  // group 9 has two images they take names 0 and 1, and group 8 begins at name 2.
  for (size_t group : {9, 8, 7, 6, 1, 2, 3, 4, 5}) SetBuffImages(m_BuffImages[group - 1]);
  for (size_t k = 0; k < kGroups; ++k) {
    SetBuffImageTextEnable(m_BuffImages[k], m_BuffText[k], static_cast<int32_t>(k),
                           eFactionBuffType);
  }
}

void BuffInfomationPopup::SetBuffImages(const std::vector<engine::Ref<AtlasImage>>& images) {
  const std::vector<std::string>& names = IconNames();
  for (const auto& image : images) {
    // The index stays at the end of the list, so later groups return here too and keep the icons
    // they have.
    if (static_cast<size_t>(m_nIndex) >= names.size()) return;
    if (AtlasImage* i = image.get()) i->SetImageName(names[static_cast<size_t>(m_nIndex)]);
    ++m_nIndex;
  }
}

void BuffInfomationPopup::SetBuffImageTextEnable(
    const std::vector<engine::Ref<AtlasImage>>& arrImage,
    const std::vector<engine::Ref<LocalizeString>>& arrText, int32_t nIndex,
    Helper_FactionBuff::FactionBuffType eFactionBuffType) {
  // One lookup decides for the whole group; the index is zero-based, so 0 asks about group 1.
  const bool active = Helper_FactionBuff::GetFactionBuffEnable(nIndex, eFactionBuffType);
  for (const auto& image : arrImage) {
    if (AtlasImage* i = image.get())
      i->SetColor(active ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
  }
  for (const auto& text : arrText) {
    if (LocalizeString* t = text.get())
      t->SetColor(active ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1});
  }
}
