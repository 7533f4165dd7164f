/*
 * Turns the marked hero slots into a list of unit ids and hands it to a callback kept since
 * InitPopup. The slots, their marks and the toggling come from the base class, whose m_selectList
 * and m_tableList are read here as parallel lists.
 */
#include "screens/gacha/GachaDismissSelectPopup.h"

#include <algorithm>
#include <utility>

#include "content/gacha/GachaManager.h"
#include "engine/assets/templates.h"
#include "ui/windows/GuiManager.h"

void GachaDismissSelectPopup::InitPopup(Callback callBack) {
  m_callBack = std::move(callBack);
  const std::vector<int32_t>& listed = GachaManager::Instance()->GetAutoDismissList();
  FillKinds(
      [&listed](const Unitbase& row) { return std::ranges::find(listed, row.ID) != listed.end(); });
}

void GachaDismissSelectPopup::OnClickSelect() {
  std::vector<int32_t> chosen;
  for (size_t i = 0; i < m_selectList.size(); ++i) {
    if (m_selectList[i]) chosen.push_back(m_tableList[i]->ID);
  }
  // A listed hero the slots do not show stays listed.
  for (int32_t id : GachaManager::Instance()->GetAutoDismissList()) {
    bool shown = false;
    // With slots for 11, 12 and 13 and a list of 12 and 40, unmarking 12 returns just 40: 12 has a
    // slot, so its mark decides, while 40 has none and is kept.
    for (size_t i = 0; i < m_selectList.size(); ++i) shown = shown || m_tableList[i]->ID == id;
    if (!shown && std::ranges::find(chosen, id) == chosen.end()) chosen.push_back(id);
  }
  // Emptied before the call, so the callback cannot run a second time while the popup closes.
  Callback callBack = std::move(m_callBack);
  m_callBack = nullptr;
  if (callBack) callBack(std::move(chosen));
  OnExit();
}

void GachaDismissSelectPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GachaDismissSelectPopup",
                                HeroKindChoiceTemplates::Build<GachaDismissSelectPopup>);
  GuiManager::RegisterWindow<GachaDismissSelectPopup>();
}
