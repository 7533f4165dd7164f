/*
 * Draws the rows of the quest boards and sends their taps to the quest manager. Each
 * InitializeEntity stores the package and its rewards, then hands a score and a claimed flag to
 * the shared Draw. Draw gets the state of every part from QuestRowLook::Of and copies it to the
 * widgets, so the display rules sit in one function that touches no widget. A negative score
 * stands for a reward already claimed.
 */
#include "screens/quest/QuestEntities.h"

#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/quest/QuestManager.h"
#include "core/Utils.h"
#include "model/define/ContentRecords.h"
#include "model/define/ServerEnums.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"

// Three layers are applied in order, and the later ones win: progress, then claimed, then locked.
// A row that is both claimed and locked therefore looks locked, with the claim button that the
// claimed layer turned on hidden again.
QuestRowLook QuestRowLook::Of(int64_t score, int64_t target, bool movable, bool claimed,
                              bool locked) {
  QuestRowLook look;
  look.amount = "<color=#73F138>" + std::to_string(score) + "</color>/" + std::to_string(target);
  const bool achieved = score >= target;
  look.claimInteractable = achieved;
  look.claimKey = achieved ? kReceiveKey : kNotAchieveKey;
  // Before the overrides exactly one button shows. At 3 of 10 a movable quest shows the move
  // button; one that is not movable shows a disabled claim button with the not-achieved label.
  look.go = !achieved && movable;
  look.claim = !look.go;
  // A target of 0 would divide by zero, so the bar is simply full or empty: score 0 gives 1, score
  // -1 gives 0. Otherwise 3 of 10 gives 0.3.
  look.barValue = target == 0 ? (achieved ? 1.0f : 0.0f)
                              : static_cast<float>(score) / static_cast<float>(target);
  // Needed because a claimed quest can arrive with score -1, which the rules above would treat as
  // not achieved and offer to move to.
  if (claimed) {
    look.alpha = kDimmedAlpha;
    look.input = false;
    look.bar = false;
    look.claim = true;
    look.claimInteractable = false;
    look.claimKey = kCompleteKey;
    look.go = false;
  }
  if (locked) {
    look.bottom = false;
    look.bar = look.claim = look.go = false;
    look.unlock = true;
    look.alpha = kDimmedAlpha;
    look.input = false;
  }
  return look;
}

void QuestEntityBase::Draw(int64_t score, bool claimed) {
  const QuestPackage& package = m_PackageInfo;
  // A package without an unlock condition is never locked, whatever IsUnlocked returns.
  const bool locked = package.IsUnlockContents() && !package.IsUnlocked();
  const QuestRowLook look = QuestRowLook::Of(score, package.GetConditionAmount(),
                                             package.IsMoveContents(), claimed, locked);
  if (LocalizeString* name = m_QuestName.get()) name->SetCustomText(package.GetTitle());
  if (LocalizeString* amount = m_AmountText.get()) amount->SetCustomText(look.amount);
  if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) {
    group->alpha = look.alpha;
    group->interactable = look.input;
    // Turned off together with `interactable`, so a dimmed row neither reacts to taps nor catches
    // them.
    group->blocks_raycasts = look.input;
  }
  if (engine::ui::Slider* slider = m_Slider.get()) {
    slider->object().set_active(look.bar);
    slider->set_value(look.barValue);
  }
  if (engine::ui::Button* claim = m_Button.get()) {
    claim->object().set_active(look.claim);
    claim->interactable = look.claimInteractable;
  }
  if (LocalizeString* label = m_ButtonText.get()) label->SetLocaleKey(look.claimKey);
  if (engine::ui::Button* go = m_MoveButton.get()) go->object().set_active(look.go);
  if (engine::SceneObject* bottom = m_BottomParent.get()) bottom->set_active(look.bottom);
  if (LocalizeString* unlock = m_UnlockText.get()) {
    unlock->object().set_active(look.unlock);
    if (look.unlock) {
      const QuestPackage* unlocking = package.GetUnlockContent();
      // A locked row may have no unlocking quest to name; it then gets an empty key.
      unlock->SetLocaleKey(unlocking ? unlocking->GetTitle() : std::string());
    }
  }
}

// ---- QuestDailyEntity ----

void QuestDailyEntity::InitializeEntity(int32_t index, QuestGroupType group,
                                        const QuestPackage& package, int32_t score) {
  m_nIndex = index;
  m_eGroupType = group;
  // Has to be stored before Draw, which reads the package from the member.
  m_PackageInfo = package;
  m_nCount = score;
  m_liRewardInfo =
      Helper_Reward::ReturnRewards(package.QuestGroup.Rewards, 0, 0).value_or(RewardList{});
  if (LocalizeString* point = m_PointText.get()) {
    // The points shown are those of the first reward; a quest without rewards shows 0.
    point->SetCustomText(
        std::to_string(m_liRewardInfo.empty() ? 0 : m_liRewardInfo.front().ResetPoint.Amount));
  }
  Draw(score, score < 0);
}

void QuestDailyEntity::OnClickReward() {
  // The callback owns a copy of the event instead of pointing at the row, so a late answer does
  // not depend on this entity still existing.
  QuestManager::Instance()->Send_TakeQuest(
      [subscribers = OnClickRewardEvent]() mutable { subscribers.raise(); }, m_eGroupType,
      m_PackageInfo.QuestParent.Index, 0);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
}

void QuestDailyEntity::OnClickMove() {
  m_PackageInfo.MoveContents();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- QuestGeneralEntity ----

void QuestGeneralEntity::InitializeEntity(int32_t index, const QuestPackage& package,
                                          ZKShare::Define::SMainQuest* mainInfo) {
  m_nIndex = index;
  m_PackageInfo = package;
  // The pointer is kept, not a copy, so the record has to outlive the row's use of it.
  // MoveContents also writes the score through it.
  m_MainInfo = mainInfo;
  // The VIP points go into the rewards here, whereas the daily row passes 0 in that place.
  m_liRewardInfo =
      Helper_Reward::ReturnRewards(package.QuestGroup.Rewards, 0, package.QuestGroup.VipPoint)
          .value_or(RewardList{});
  DrawLine();
  for (size_t i = 0; i < m_liRewardSlot.size(); ++i) {
    ItemTableRewardSlot* slot = m_liRewardSlot[i].get();
    if (!slot) continue;
    // Slots beyond the number of rewards are hidden, and rewards beyond the number of slots are
    // not shown.
    slot->object().set_active(i < m_liRewardInfo.size());
    if (i < m_liRewardInfo.size()) slot->InitializeBox(m_liRewardInfo[i]);
  }
}

// Kept apart from the reward slots, so that MoveContents can redraw the progress alone.
void QuestGeneralEntity::DrawLine() {
  // Without a record the quest counts as not begun: score 0 and not claimed. With one, the NO_MORE
  // status marks the row as claimed even when the score is not negative.
  const int64_t score = m_MainInfo ? m_MainInfo->score : 0;
  const bool noMore =
      m_MainInfo &&
      m_MainInfo->status == static_cast<int32_t>(ZKShare::Define::MainQuestStatus::NO_MORE);
  Draw(score, score < 0 || noMore);
}

void QuestGeneralEntity::OnClickReward() {
  QuestManager::Instance()->Send_TakeMainQuest(
      [subscribers = OnClickRewardEvent]() mutable { subscribers.raise(); },
      m_PackageInfo.QuestParent.Index);
}

void QuestGeneralEntity::MoveContents() {
  m_PackageInfo.MoveContents();
  const auto type =
      Utils::ParseEnum(m_PackageInfo.QuestParent.Move, DefineQuest::MoveContentsType::None);
  // Text that names no known type falls back to None, and just that case goes on to be reported as
  // a visit.
  if (type != DefineQuest::MoveContentsType::None) return;
  if (!m_PackageInfo.IsThisQuest(QuestAdvanceType::Move) || !m_PackageInfo.IsMoveContents()) return;
  QuestManager::Instance()->Send_VisitSite([] {}, m_PackageInfo.Move->MoveContent);
  // The visit counts at once, before the server has answered.
  if (m_MainInfo) m_MainInfo->score += 1;
  DrawLine();
}
