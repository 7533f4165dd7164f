/*
 * Builds and runs the popup for one dungeon: its stage row, description, condition rewards and
 * coin count, with buttons to enter, continue or stop a run. InitPopup stores the dungeon id
 * first, because the reward list, the button states and the travel request all read it afterwards.
 * Reward slots are filled through a callback that the scroll list holds from InitPopup until
 * OnExit. Travel and stop go through DungeonManager, and their completion callbacks close the
 * popup before changing the scene through DungeonSceneHooks. OnExit is the shared way out and
 * hands control back to whoever opened the popup.
 */
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/items/RewardPopup.h"
#include "tables/registry/Dungeon.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;

void BuildDungeonStageInfoPopup(SceneObject& root) {
  auto* popup = root.add_component<DungeonStageInfoPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 1400});
  if (SceneObject* top = engine::instantiate(DungeonStageEntity::kRowTemplate, frame)) {
    engine::ui::rect_of(*top).anchored_position = {0, 520};
    // Shown, not tapped: the popup is already this row's.
    if (auto* tap = top->get_component<engine::ui::Button>()) tap->interactable = false;
    popup->m_dungeonStageEntity = top->get_component<DungeonStageEntity>();
  }
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 340}, {760, 90});
  engine::ui::ScrollRect* desc =
      PopupTemplates::ScrollView(*frame, "DescScroll", {0, 180}, {760, 220});
  popup->m_descScrollRect = desc;
  popup->m_descText = PopupTemplates::Label(desc->content->object(), "Desc", {0, 0}, {740, 400});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -100}, {800, 240}, RewardPopup::kTableRewardRow, 5);
  popup->m_coinLimitText = PopupTemplates::Label(*frame, "CoinLimit", {0, -300}, {760, 80});
  LocalizeString* label = nullptr;
  engine::ui::Button* travel =
      PopupTemplates::ButtonWithLabel(*frame, "Travel", {200, -480}, &label);
  // Stored before the next ButtonWithLabel call, which overwrites the shared label pointer with
  // the stop button's text.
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

// Only the gained part sits inside the colour tag: 30 of 100 reads 30/100 with just the 30 tinted.
std::string DungeonStageInfoPopup::CoinText(int64_t gained, int64_t limit) {
  return "<color=#75f73a>" + std::to_string(gained) + "</color>/" + std::to_string(limit);
}

// The order matters: the slot callback and the id must be in place before SetRewards refreshes the
// list, and the id and the travel flag before SetButtons reads them. Without a table row, the
// title, description and coin texts are left as they were, while rewards and buttons are still
// set.
void DungeonStageInfoPopup::InitPopup(int32_t dungeonID, bool showTravelButton,
                                      std::function<void()> exitCallback) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (ScrollContent_StageReward* list = m_scrollContent.get()) {
    // Holds a Ref rather than a bare this, so a list update that outlives the popup does nothing.
    list->eventItemUpdate = [self = engine::Ref<DungeonStageInfoPopup>(this)](
                                int32_t index, ItemTableRewardSlot* slot) {
      if (DungeonStageInfoPopup* popup = self.get()) popup->HandleReward(index, slot);
    };
  }
  m_dungeonID = dungeonID;
  m_showTravelButton = showTravelButton;
  m_exitCallback = std::move(exitCallback);
  if (DungeonStageEntity* top = m_dungeonStageEntity.get()) top->InitEntity(dungeonID, true);
  SetRewards();
  const TableData::TableData_Dungeon* row = TableManager::Dungeon::Find(dungeonID);
  if (row) {
    if (LocalizeString* title = m_titleText.get()) title->SetLocaleKey(row->DungeonTitle);
    if (LocalizeString* desc = m_descText.get()) desc->SetLocaleKey(row->DungeonDesc);
    if (m_descScrollRect.get()) start(CoDescToTop(), "CoDescToTop");
  }
  SetButtons();
  if (row) {
    if (LocalizeString* coins = m_coinLimitText.get())
      coins->SetCustomText(CoinText(DungeonManager::Instance()->GetGainDungeonCoin(dungeonID),
                                    row->DungeonCoinLimit));
  }
}

// Waits one frame before scrolling, so the position is set after the new description text rather
// than in the same frame. 1 is the top of the vertical range.
engine::Sequence DungeonStageInfoPopup::CoDescToTop() {
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_descScrollRect.get())
    scroll->set_vertical_normalized_position(1.0f);
}

// Rewards and grid points are parallel lists: entry i of one belongs to entry i of the other. Both
// are stored before the list is refreshed, since HandleReward reads them by index.
void DungeonStageInfoPopup::SetRewards() {
  ScrollContent_StageReward* list = m_scrollContent.get();
  if (!list) return;
  const DungeonManager* manager = DungeonManager::Instance();
  const auto reward = DefineDungeon::TILETYPE::CONDITIONREWARD;
  std::vector<DefineDungeon::GridPoint> points = manager->GetRewardPointList(m_dungeonID, reward);
  if (points.empty()) return;
  m_rewardList = manager->GetTileRewardList(m_dungeonID, reward);
  m_rewardPointList = std::move(points);
  // A mismatch is logged and the popup carries on, with the reward list deciding the slot count.
  // With 3 rewards on 2 points, three slots show and the third is never marked received.
  if (m_rewardList.size() != m_rewardPointList.size())
    engine::log::warning("data fault: dungeon " + std::to_string(m_dungeonID) + " has " +
                         std::to_string(m_rewardList.size()) + " condition rewards on " +
                         std::to_string(m_rewardPointList.size()) + " points");
  list->Reset();
  list->TryListUpdate(static_cast<int32_t>(m_rewardList.size()));
}

void DungeonStageInfoPopup::HandleReward(int32_t index, ItemTableRewardSlot* slot) {
  if (!slot || index < 0 || static_cast<size_t>(index) >= m_rewardList.size()) return;
  slot->InitializeBox(m_rewardList[static_cast<size_t>(index)]);
  const bool received = IsRewardReceived(static_cast<size_t>(index));
  // Both marks are set for received and unreceived alike, so a slot filled a second time keeps
  // nothing from its earlier reward.
  slot->SetActiveGlow(received);
  slot->SetCheckIcon(received);
}

// The received state is kept per grid point, so the reward's index is first turned into its point;
// an index past either list counts as not received.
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
  // A run in another dungeon doesn't count. While dungeon 7 is being played, the popup for 7
  // offers stop and continue, but the popup for 8 hides stop and offers enter.
  const bool current = manager->IsPlayingDungeon() && manager->GetDungeonID() == m_dungeonID;
  stop->set_active(current);
  travelText->SetLocaleKey(current ? "ui_localize_dungeon_continue" : "ui_localize_dungeon_enter");
  if (SceneObject* travel = m_travelButton.get()) travel->set_active(m_showTravelButton);
}

void DungeonStageInfoPopup::EnterDungeon() {
  // Copied before OnExit, which runs the opener's callback, so the scene change doesn't depend on
  // the popup's state after closing.
  const int32_t id = m_dungeonID;
  OnExit();
  if (DungeonSceneHooks::GotoDungeonScene) DungeonSceneHooks::GotoDungeonScene(id);
}

// Three cases: no run starts this dungeon at once, a run here continues, and a run elsewhere asks
// for confirmation first. All three finish through the same callback, which enters only if the
// popup still exists.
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
        // Uses the id captured at the tap, not the popup's current one; answering no sends
        // nothing.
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
        // Closing depends on the popup still existing, but leaving the dungeon scene does not. The
        // scene changes only when both hooks are installed and the dungeon scene is the current
        // one, so stopping from elsewhere just closes the popup.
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
  if (ScrollContent_StageReward* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
  // The callback is taken out of the member before it runs, so a repeated or nested OnExit can't
  // call it twice.
  if (std::function<void()> callback = std::exchange(m_exitCallback, nullptr)) callback();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void DungeonStageInfoPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/DungeonStageInfoPopup", BuildDungeonStageInfoPopup);
  GuiManager::RegisterWindow<DungeonStageInfoPopup>();
}
