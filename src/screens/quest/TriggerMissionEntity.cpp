/*
 * Fills a mission row from a trigger string, a score and a count, and registers the row's template
 * and two hooks of the trigger manager. InitEntity stores its data first, then applies progress
 * and buttons, the claimed look and the lock look in that order, so a later pass can override an
 * earlier one. Rows are recycled, so these passes also undo what the previous mission left behind.
 * A reward tap dims the row and then calls the owner back.
 */
#include "screens/quest/TriggerMissionEntity.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/quest/TriggerManager.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/core/type_registry.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/MainUserWindow.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

void TriggerMissionEntity::InitEntity(bool titleIsDesc, const std::string& trigger, int64_t score,
                                      bool isClear, int64_t missionCount, RewardList rewards,
                                      std::function<void()> rewardCallBack) {
  // The trigger is stored before anything is drawn, because the texts below, SetLockUI and the
  // go-to tap all read it.
  m_triggerData = DefineEvent::TriggerData(trigger, {});
  m_missionCount = missionCount;
  m_rewardList = std::move(rewards);
  m_rewardCallBack = std::move(rewardCallBack);
  TriggerManager* triggers = TriggerManager::Instance();
  // Fetched even when the title is shown instead: the call may replace m_missionCount, for
  // instance the 0 passed by the shorter overload. The code below must therefore read the member
  // and not the parameter.
  const std::string desc = triggers->GetLocalizeDesc(m_triggerData, m_missionCount);
  if (LocalizeString* name = m_questName.get())
    name->SetLocaleKey(titleIsDesc ? desc : triggers->GetLocalizeTitle(trigger));
  // The score is not capped here: 12 of 10 reads "12/10" while the bar stops at full.
  if (LocalizeString* amount = m_amountText.get())
    amount->SetCustomText(engine::format("{0:N0}/{1:N0}", score, m_missionCount));
  if (engine::ui::Slider* slider = m_slider.get()) {
    // A count of 0 gives an empty bar instead of a division by zero. 3 of 4 gives 0.75, and 7 of 5
    // gives 1.4, which is cut to 1.
    const float ratio =
        m_missionCount == 0
            ? 0.0f
            : std::min(static_cast<float>(score) / static_cast<float>(m_missionCount), 1.0f);
    slider->set_value(ratio);
  }
  // A claimed row keeps this button whatever its score, because SetEnable turns it into the
  // "complete" mark.
  if (engine::ui::Button* reward = m_rewardButton.get())
    reward->object().set_active(isClear || score >= m_missionCount);
  // On an unclaimed row this condition and the one above exclude each other, which matters because
  // the template puts both buttons on the same spot.
  if (engine::ui::Button* move = m_moveButton.get())
    move->object().set_active(m_triggerData.IsMoveDest() && score < m_missionCount);
  // SetEnable shows the bar again and restores the alpha, so SetLockUI has to run after it or a
  // locked row would look open.
  SetEnable(!isClear);
  SetRewardList();
  SetLockUI();
}

// Changes the reward button's text and usability but not its visibility, which InitEntity decides
// from the score.
void TriggerMissionEntity::SetEnable(bool enable) {
  SetCanvasGroup(enable ? 1.0f : kDisabledAlpha, enable);
  if (engine::ui::Button* reward = m_rewardButton.get()) reward->interactable = enable;
  if (LocalizeString* text = m_buttonText.get())
    text->SetLocaleKey(enable ? kReceiveKey : kCompleteKey);
  if (engine::ui::Slider* slider = m_slider.get()) slider->object().set_active(enable);
}

void TriggerMissionEntity::SetRewardList() {
  // Hidden first, since a recycled row may have shown more: after three rewards, a mission with
  // one must not keep the other two boxes.
  for (const auto& slot : m_rewardSlotList) {
    if (ItemTableRewardSlot* s = slot.get()) s->object().set_active(false);
  }
  // The shorter list sets the limit: six rewards on four slots show the first four, and the rest
  // stay only in m_rewardList.
  const size_t shown = std::min(m_rewardSlotList.size(), m_rewardList.size());
  for (size_t i = 0; i < shown; ++i) {
    ItemTableRewardSlot* slot = m_rewardSlotList[i].get();
    if (!slot) continue;
    slot->object().set_active(true);
    slot->InitializeBox(m_rewardList[i]);
  }
}

void TriggerMissionEntity::SetLockUI() {
  // Only the text needs hiding here; InitEntity has already set the alpha, the bar and the go-to
  // button for an unlocked row.
  if (m_triggerData.IsUnlockTrigger()) {
    if (LocalizeString* lock = m_lockText.get()) lock->object().set_active(false);
    return;
  }
  SetCanvasGroup(kDisabledAlpha, false);
  if (LocalizeString* lock = m_lockText.get()) {
    lock->object().set_active(true);
    lock->SetCustomText(TriggerManager::Instance()->GetLocalizeUnlock(m_triggerData));
  }
  if (engine::ui::Button* move = m_moveButton.get()) move->object().set_active(false);
  if (engine::ui::Slider* slider = m_slider.get()) slider->object().set_active(false);
}

void TriggerMissionEntity::SetCanvasGroup(float alpha, bool raycast) {
  engine::ui::CanvasGroup* group = m_canvasGroup.get();
  if (!group) return;
  group->alpha = alpha;
  group->interactable = raycast;
  group->blocks_raycasts = raycast;
}

void TriggerMissionEntity::OnClickReward() {
  // Disabled before the callback runs, so a second tap cannot claim again. Nothing here enables
  // the row afterwards; that takes another InitEntity or SetEnable call.
  SetEnable(false);
  if (m_rewardCallBack) m_rewardCallBack();
}

// ---- The template and the go-to's windows ----

namespace {

constexpr int32_t kTriggerMissionRewardSlots = 4;

void BuildTriggerMissionRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {860, 180};
  auto* row = root.add_component<TriggerMissionEntity>();
  row->m_canvasGroup = root.add_component<engine::ui::CanvasGroup>();
  row->m_questName = PopupTemplates::Label(root, "QuestName", {-200, 50}, {420, 60});
  row->m_amountText = PopupTemplates::Label(root, "Amount", {-200, -50}, {300, 40});
  engine::SceneObject* bar = PopupTemplates::Child(root, "Slider", {-200, -10}, {400, 24});
  row->m_slider = bar->add_component<engine::ui::Slider>();
  engine::SceneObject* slots = PopupTemplates::Child(root, "Rewards", {110, 0}, {400, 140});
  // Slots are filled in the order they are added here, so the first reward lands in the first box.
  for (int32_t i = 0; i < kTriggerMissionRewardSlots; ++i)
    row->m_rewardSlotList.push_back(ItemSlotTemplate::Create<ItemTableRewardSlot>(*slots));
  // Reused for both buttons: the reward label is kept because SetEnable swaps its text, while the
  // go-to label gets one fixed key.
  LocalizeString* label = nullptr;
  engine::ui::Button* reward = PopupTemplates::ButtonWithLabel(root, "Reward", {360, 0}, &label);
  reward->on_click.add(row, &TriggerMissionEntity::OnClickReward);
  row->m_rewardButton = reward;
  row->m_buttonText = label;
  engine::ui::Button* move = PopupTemplates::ButtonWithLabel(root, "Move", {360, 0}, &label);
  label->SetLocaleKey("ui_localize_quest_go");
  move->on_click.add(row, &TriggerMissionEntity::OnClickMove);
  row->m_moveButton = move;
  row->m_lockText = PopupTemplates::Label(root, "Lock", {200, 0}, {400, 60});
}

// The purchase kinds' way: every shown window hidden (cached ones kept), the lobby on its
// campaign menu with its entry events, the popup sound, then the wipe.
void TriggerShowLobbyBehindWipe(std::function<void()> onWipe) {
  GuiManager* gui = GuiManager::Instance();
  // Hiding comes before the lobby is shown, otherwise the lobby window would be hidden along with
  // the rest.
  gui->HideGuiBaseAll(false);
  if (auto* main = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true))
    main->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  LobbyWipe(std::move(onWipe));
}

// The cash shop by class name; until it lands the lobby's log takes the request.
void TriggerOpenCashShop(DefineCashShop::CashShopCategoryType category,
                         DefineCashShop::CashShopTabType tab) {
  GuiBase* shop = GuiManager::Instance()->ShowByKey("CashShopPopup", GuiManager::ELayerType::Front,
                                                    true, std::nullopt);
  if (!shop) {
    MainUserWindow::OpenedLog.push_back("CashShopPopup::InitializePopup " +
                                        std::string(engine::enum_name(category)) + " " +
                                        std::string(engine::enum_name(tab)));
    return;
  }
  // The popup is known only by name here, so its method is called through the type registry with
  // both enums passed as integers, the category before the tab.
  const engine::Value args[] = {int64_t{static_cast<int32_t>(category)},
                                int64_t{static_cast<int32_t>(tab)}};
  engine::TypeRegistry::invoke(*shop, "InitializePopup", args);
}

}  // namespace

// Has to run before a row is created from kRowTemplate and before a go-to needs the lobby or the
// shop.
void TriggerMissionEntity::Register() {
  engine::TemplateRegistry::add(kRowTemplate, BuildTriggerMissionRow);
  TriggerMoveHooks& hooks = TriggerManager::MoveHooks();
  hooks.showLobbyBehindWipe = TriggerShowLobbyBehindWipe;
  hooks.openCashShop = TriggerOpenCashShop;
}
