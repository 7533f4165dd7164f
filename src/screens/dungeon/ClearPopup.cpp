/*
 * Builds and runs a notice with a two-part title animation, a text and a reward list.
 * BuildClearPopup puts the widgets into the popup's references when the template is built;
 * InitPopup then stores the rewards and fills title, text and list through the setters. The title
 * advances by event: SetTitle plays the intro and subscribes HandleTitleComplete, which swaps to
 * the looping idle clip.
 */
#include "screens/dungeon/ClearPopup.h"

#include <memory>
#include <utility>

#include "engine/assets/templates.h"
#include "screens/items/RewardPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::SceneObject;

// The title's skeleton, made here as the sample's art carries none: without it the intro the
// popup plays at once would find no clip and log an error.
std::shared_ptr<const engine::anim::SkeletonData> ClearTitleSkeleton(const ClearPopup& popup) {
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->name = "DungeonClearTitle";
  d->bones.push_back({"root"});
  // Both clips take their names from the popup's fields, the same strings SetTitle and
  // HandleTitleComplete play, so a changed default still finds its clip.
  d->animations.push_back({popup.m_titleIntro, 0.6f, {}});
  d->animations.push_back({popup.m_titleIdle, 1.0f, {}});
  (void)engine::anim::validate_skeleton(*d);
  return d;
}

void BuildClearPopup(SceneObject& root) {
  auto* popup = root.add_component<ClearPopup>();
  SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 900});
  auto* title = PopupTemplates::Child(*frame, "Title", {0, 320}, {700, 200})
                    ->add_component<engine::anim::UiSkeleton>();
  title->data = ClearTitleSkeleton(*popup);
  title->initialize(true);
  popup->m_title = title;
  popup->m_desc = PopupTemplates::Label(*frame, "Desc", {0, 120}, {760, 160});
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -120}, {800, 260}, RewardPopup::kTableRewardRow, 5);
  auto* table = rewards->object().add_component<TableRewardController>();
  table->m_ScrollContent = rewards;
  popup->m_rewardController = table;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Next", {0, -360}, &label)
      ->on_click.add(popup, &ClearPopup::OnClickNext);
  label->SetLocaleKey("ui_localize_confirm");
}

}  // namespace

void ClearPopup::InitPopup(const std::string& desc, RewardList rewards) {
  // Stored before SetReward runs, since that takes no argument and reads m_rewardList.
  m_rewardList = std::move(rewards);
  SetTitle();
  SetDesc(desc);
  SetReward();
}

void ClearPopup::SetTitle() {
  engine::anim::UiSkeleton* title = m_title.get();
  if (!title) return;
  title->object().set_active(true);
  title->time_scale = 1.0f;
  // Removing first keeps a single subscription when InitPopup runs again before the intro has
  // ended.
  title->on_complete.remove(this, &ClearPopup::HandleTitleComplete);
  title->on_complete.add(this, &ClearPopup::HandleTitleComplete);
  title->set_animation(m_titleIntro, false);
}

void ClearPopup::HandleTitleComplete() {
  engine::anim::UiSkeleton* title = m_title.get();
  if (!title) return;
  // Unsubscribed before the idle clip starts, so a completion reported during the loop does not
  // restart it.
  title->on_complete.remove(this, &ClearPopup::HandleTitleComplete);
  title->time_scale = 1.0f;
  title->set_animation(m_titleIdle, true);
}

void ClearPopup::SetDesc(const std::string& desc) {
  if (LocalizeString* text = m_desc.get()) text->SetLocaleKey(desc);
}

void ClearPopup::SetReward() {
  if (TableRewardController* rewards = m_rewardController.get())
    rewards->InitTableReward(m_rewardList, true);
}

void ClearPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ClearPopup", BuildClearPopup);
  GuiManager::RegisterWindow<ClearPopup>();
}
