/*
 * Lists the clear records of one stage battle in a popup and connects that popup to the stage
 * information popup. Register installs a handler in the ShowVictoryUsers hook; when called, it
 * shows this window and passes the battle id and records to InitVictoryUserWindow. That method
 * stores both and updates the list, whose rows are then filled one at a time by
 * HandlerEventItemUpdate from the stored data.
 */
#include "screens/campaign/StageVictoryUserPopup.h"

#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "engine/assets/templates.h"
#include "screens/campaign/StageInformationPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

void StageVictoryUserPopup::OnEnter() {
  if (auto* list = m_cScrollContentVictoryUserInfo.get()) {
    // Must be in place before the list is updated, or its rows would have nothing to fill them.
    list->eventItemUpdate = [this](int32_t index, VictoryUserEntity* row) {
      HandlerEventItemUpdate(index, row);
    };
  }
}

void StageVictoryUserPopup::InitVictoryUserWindow(int32_t battleID, Records records) {
  // Both members are set before the list update, because the row handler reads them during it.
  // Null records count as 0 rows.
  nBattleID = battleID;
  m_liCampaignRecord = std::move(records);
  if (auto* list = m_cScrollContentVictoryUserInfo.get())
    list->TryListUpdate(m_liCampaignRecord ? static_cast<int32_t>(m_liCampaignRecord->size()) : 0);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void StageVictoryUserPopup::HandlerEventItemUpdate(int32_t index, VictoryUserEntity* row) {
  // The null check comes before the size is read, and an index past the end leaves the row
  // unchanged.
  if (!row || !m_liCampaignRecord || index < 0 ||
      static_cast<size_t>(index) >= m_liCampaignRecord->size())
    return;
  row->InitCampainUserInfo(nBattleID, (*m_liCampaignRecord)[static_cast<size_t>(index)]);
}

void StageVictoryUserPopup::OnClickExit() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // Calling the base version directly avoids the OnExit override, which would come straight back
  // here.
  GuiBase::OnExit();
}

namespace {

void BuildStageRecordsPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<StageVictoryUserPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1200});
  PopupTemplates::Label(*frame, "Title", {0, 540}, {700, 80})
      ->SetLocaleKey("ui_localize_clear_record");
  popup->m_cScrollContentVictoryUserInfo =
      PopupTemplates::ScrollList<ScrollContents_VictoryUserInfo>(
          *frame, "Records", {0, -40}, {880, 1000}, StageVictoryUserPopup::kRecordRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 540}, &label)
      ->on_click.add(popup, &StageVictoryUserPopup::OnClickExit);
}

}  // namespace

void StageVictoryUserPopup::Register() {
  // The list in the popup creates its rows from this template by the same name, kRecordRow.
  engine::TemplateRegistry::add(kRecordRow, [](engine::SceneObject& root) {
    VictoryUserTemplates::BuildRow(root, *root.add_component<VictoryUserEntity>());
  });
  engine::TemplateRegistry::add("UI/Popup/StageVictoryUserPopup", BuildStageRecordsPopup);
  GuiManager::RegisterWindow<StageVictoryUserPopup>();
  // The hook is a static member of the other popup, so one assignment serves each later opening.
  // If the window cannot be shown, the records are dropped.
  StageInformationPopup::ShowVictoryUsers = [](int32_t battleID,
                                               StageInformationPopup::VictoryUsers records) {
    if (auto* popup = GuiManager::Instance()->Show<StageVictoryUserPopup>(
            GuiManager::ELayerType::Front, true))
      popup->InitVictoryUserWindow(battleID, std::move(records));
  };
}
