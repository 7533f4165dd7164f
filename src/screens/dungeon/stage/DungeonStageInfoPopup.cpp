#include "screens/dungeon/stage/DungeonStageInfoPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "tables/registry/Dungeon.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;

void BuildDungeonStageInfoPopup(SceneObject& root) {
  auto* popup = root.add_component<DungeonStageInfoPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1200});
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 520}, {760, 90});
  popup->m_descText = PopupTemplates::Label(*frame, "Desc", {0, 300}, {760, 300});
  popup->m_coinLimitText = PopupTemplates::Label(*frame, "CoinLimit", {0, -300}, {760, 80});
  LocalizeString* label = nullptr;
  engine::ui::Button* travel =
      PopupTemplates::ButtonWithLabel(*frame, "Travel", {200, -480}, &label);
  popup->m_travelText = label;
  travel->on_click.add(popup, &DungeonStageInfoPopup::OnClickTravel);
  popup->m_travelButton = &travel->object();
  engine::ui::Button* stop = PopupTemplates::ButtonWithLabel(*frame, "Stop", {-200, -480}, &label);
  stop->on_click.add(popup, &DungeonStageInfoPopup::OnClickStopTravel);
  label->SetLocaleKey("ui_localize_dungeon_stop");
  popup->m_stopButton = &stop->object();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 520}, &label)
      ->on_click.add(popup, &DungeonStageInfoPopup::OnExit);
}

}  // namespace

std::string DungeonStageInfoPopup::CoinText(int64_t gained, int64_t limit) {
  return "<color=#75f73a>" + std::to_string(gained) + "</color>/" + std::to_string(limit);
}

void DungeonStageInfoPopup::InitPopup(int32_t dungeonID, bool showTravelButton,
                                      std::function<void()> exitCallback) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  m_dungeonID = dungeonID;
  m_showTravelButton = showTravelButton;
  m_exitCallback = std::move(exitCallback);
  SetRewards();
  const TableData::TableData_Dungeon* row = TableManager::Dungeon::Find(dungeonID);
  if (row) {
    if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(row->DungeonTitle);
    if (LocalizeString* desc = m_descText.get()) desc->SetLocaleKey(row->DungeonDesc);
  }
  SetButtons();
  if (row) {
    if (LocalizeString* coins = m_coinLimitText.get())
      coins->SetCustomText(CoinText(DungeonManager::Instance()->GetGainDungeonCoin(dungeonID),
                                    row->DungeonCoinLimit));
  }
}

void DungeonStageInfoPopup::SetRewards() {
  const DungeonManager* manager = DungeonManager::Instance();
  const auto reward = DefineDungeon::TILETYPE::CONDITIONREWARD;
  std::vector<DefineDungeon::GridPoint> points = manager->GetRewardPointList(m_dungeonID, reward);
  if (points.empty()) return;
  m_rewardList = manager->GetTileRewardList(m_dungeonID, reward);
  m_rewardPointList = std::move(points);
}

bool DungeonStageInfoPopup::IsRewardReceived(size_t index) const {
  if (index >= m_rewardList.size() || index >= m_rewardPointList.size()) return false;
  return DungeonManager::Instance()->IsReceivedConditionReward(m_dungeonID,
                                                               m_rewardPointList[index]);
}

void DungeonStageInfoPopup::SetButtons() {
  SceneObject* stop = m_stopButton.get();
  LocalizeString* travelText = m_travelText.get();
  if (!stop || !travelText) return;
  const DungeonManager* manager = DungeonManager::Instance();
  const bool current = manager->IsPlayingDungeon() && manager->GetDungeonID() == m_dungeonID;
  stop->set_active(current);
  travelText->SetLocaleKey(current ? "ui_localize_dungeon_continue" : "ui_localize_dungeon_enter");
  if (SceneObject* travel = m_travelButton.get()) travel->set_active(m_showTravelButton);
}

void DungeonStageInfoPopup::EnterDungeon() {
  const int32_t id = m_dungeonID;
  OnExit();
  if (DungeonSceneHooks::GotoDungeonScene) DungeonSceneHooks::GotoDungeonScene(id);
}

void DungeonStageInfoPopup::OnClickTravel() {
  DungeonManager* manager = DungeonManager::Instance();
  const engine::Ref<DungeonStageInfoPopup> self(this);
  const auto enter = [self] {
    if (DungeonStageInfoPopup* popup = self.get()) popup->EnterDungeon();
  };
  const int32_t id = m_dungeonID;
  if (!manager->IsPlayingDungeon()) {
    manager->Send_DungeonExploreStart(id, enter);
    return;
  }
  if (manager->GetDungeonID() == id) {
    manager->Send_DungeonExploreContinue(enter);
    return;
  }
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [id, enter](bool yes) {
        if (yes) DungeonManager::Instance()->Send_DungeonExploreStart(id, enter);
      },
      true, false,
      {Localize::TextOrKey("ui_localize_dungeon_stop"),
       Localize::TextOrKey("ui_localize_dungeon_dungeon_cancel")});
}

void DungeonStageInfoPopup::OnClickStopTravel() {
  const engine::Ref<DungeonStageInfoPopup> self(this);
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self](bool yes) {
        if (!yes) return;
        DungeonManager::Instance()->Send_DungeonExploreCancel([self] {
          if (DungeonStageInfoPopup* popup = self.get()) popup->OnExit();
          if (DungeonSceneHooks::IsDungeonScene && DungeonSceneHooks::IsDungeonScene() &&
              DungeonSceneHooks::GotoMainScene)
            DungeonSceneHooks::GotoMainScene();
        });
      },
      true, false,
      {Localize::TextOrKey("ui_localize_dungeon_stop"),
       Localize::TextOrKey("ui_localize_dungeon_stop_desc")});
}

void DungeonStageInfoPopup::OnExit() {
  GuiBase::OnExit();
  if (std::function<void()> callback = std::exchange(m_exitCallback, nullptr)) callback();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void DungeonStageInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/DungeonStageInfoPopup", BuildDungeonStageInfoPopup);
  GuiManager::RegisterWindow<DungeonStageInfoPopup>();
}
