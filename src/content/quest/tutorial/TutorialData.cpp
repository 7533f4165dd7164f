/*
 * Turns rows of the tutorial table into tutorials with steps and start conditions, and evaluates
 * those conditions against the live game state. BuildList groups the rows: the first row of a run
 * goes through InitData, which fills the requirement list, and each row of the run, the first
 * included, goes through AddTask. CheckRequire can then be asked repeatedly, as it only queries
 * the managers and the stored completion flag. EndRequire belongs to the actual start, since it
 * lets a condition record that it was used up.
 */
#include "content/quest/tutorial/TutorialData.h"

#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/quest/UnlockManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Utils.h"
#include "engine/base/strings.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/Equip.h"

void TutorialTask::LoadTask(const TableData::TableData_Tutorial& data) {
  tutorialProcessType = Utils::ParseEnum(data.ProcessType, TutorialProcessType::All);
  tutorialButtonType = Utils::ParseEnum(data.ButtonType, TutorialButtonType::None);
  selectButtonName = data.selectUI;
  createTemplateName = data.CreateUI;
  requireSceneName = data.ProcessSceneName;
  isBattlePause = data.IsBattlePause;
  delayTime = data.DelayTime;
  battleStageType = data.BattleStage;
  isShowDialog = data.Dialog;
  dialogType = Utils::ParseEnum(data.DialogType, DialogType::None);
  dialogTime = data.DialogTime;
  dialogClear = data.DialogClear;
  dialogIsLeft = data.DialogIsLeft;
  dialogIcon = data.DialogIcon;
  dialogText = data.DialogText;
  dialogYPosition = data.DialogPositionY;
  fingerRotate = static_cast<float>(data.CursorRotaion);
  voice = data.Voice;
}

bool TutorialRequirementOnce::CheckRequire(const TutorialData& tutorialData) const {
  return DataStorage::DATA_TUTORIAL::LoadTutorial(tutorialData.tutorialIndex) == 0;
}

bool TutorialRequirementStage::CheckRequire(const TutorialData&) const {
  const StageManager& stages = *StageManager::Instance();
  // The stage index alone is not enough: while the player views another chapter the condition
  // fails even if the index matches.
  return !stages.IsAnotherChapter() && stages.GetCurrentNormalStageIndex() == stageIndex;
}

bool TutorialRequirementChapter::CheckRequire(const TutorialData&) const {
  return AccountManager::Instance()->GetUserData().campaignchapter == chapter;
}

bool TutorialRequirementContentUnlock::CheckRequire(const TutorialData&) const {
  return UnlockManager::Instance()->IsUnlockContent(contentUnlockIndex);
}

bool TutorialRequirementIsAnotherChapter::CheckRequire(const TutorialData&) const {
  return StageManager::Instance()->IsAnotherChapter();
}

bool TutorialRequirementEquipUp::CheckRequire(const TutorialData&) const {
  const HeroManager::HeroList& heroes = HeroManager::Instance()->GetHeroList();
  // A roster that is not there yet counts as having nothing to upgrade; heroes without an
  // equipment list are passed over in the same way.
  if (!heroes) return false;
  for (const auto& hero : *heroes) {
    if (!hero || !hero->equips) continue;
    for (const auto& equip : *hero->equips) {
      if (equip && IsUpgradeable(equip->tableid)) return true;
    }
  }
  return false;
}

bool TutorialRequirementEquipUp::IsUpgradeable(int32_t equipTableId) {
  if (equipTableId <= 0) return false;
  const TableData::TableData_Equipment* piece = TableManager::Equip::Find(equipTableId);
  if (!piece) return false;
  // Two lookups are needed: the piece's row only names its upgrade row, and that row holds
  // MaxGrade. A missing row at either step means not upgradeable.
  const TableData::TableData_Enhanceequip* enhance =
      TableManager::Equip::Enhance::Find(piece->EnhanceEquip);
  return enhance && enhance->MaxGrade != 0;
}

bool TutorialRequirementBeginType::CheckRequire(const TutorialData&) const {
  switch (m_beginType) {
    case TutorialBeginType::WORLDBOSS:
      return WorldBossManager::Instance()->IsEmergence();
    case TutorialBeginType::WORLDBOSSINFO:
      // The argument false only asks; EndRequire passes true to mark the introduction as shown.
      // The check must stay free of that effect because it runs before the tutorial is chosen to
      // start and again inside TutorialData::EndRequire.
      return WorldBossManager::Instance()->IsShowTutorial(false);
    case TutorialBeginType::NONE:
      return true;
  }
  return true;
}

void TutorialRequirementBeginType::EndRequire(const TutorialData&) {
  if (m_beginType == TutorialBeginType::WORLDBOSSINFO)
    WorldBossManager::Instance()->IsShowTutorial(true);
}

void TutorialData::InitData(const TableData::TableData_Tutorial& data) {
  tutorialIndex = data.Index;
  tutorialStartType = Utils::ParseEnum(data.StartType, TutorialStartType::None);
  isSkip = data.Skip;
  tutorialType = Utils::ParseEnum(data.TutorialType, TutorialType::Fix);
  priority = data.Priority;
  contentType = Utils::ParseEnum(data.UnlockEffect, ContentType::End);
  beginType = Utils::ParseEnum_Upper(data.BeginType, TutorialBeginType::NONE);
  // Clearing first keeps a second call from doubling the conditions; the steps in taskList are
  // left as they are.
  requirementList.clear();
  if (!data.Refeat) requirementList.push_back(std::make_unique<TutorialRequirementOnce>());
  // Zero in the stage, chapter and unlock columns means no condition, so a row cannot demand the
  // value 0 itself.
  if (data.StageRequire != 0)
    requirementList.push_back(std::make_unique<TutorialRequirementStage>(data.StageRequire));
  if (data.ChapterRequire != 0)
    requirementList.push_back(std::make_unique<TutorialRequirementChapter>(data.ChapterRequire));
  if (data.UnlockRequire != 0) {
    requirementList.push_back(
        std::make_unique<TutorialRequirementContentUnlock>(data.UnlockRequire));
  }
  if (data.ReadyAnotherChapter)
    requirementList.push_back(std::make_unique<TutorialRequirementIsAnotherChapter>());
  if (data.ReadyEquipUp) requirementList.push_back(std::make_unique<TutorialRequirementEquipUp>());
  // The raw text decides, not the parsed value: a text that names no kind still adds a condition,
  // but it parses to NONE and so always holds.
  if (!engine::trim(data.BeginType).empty())
    requirementList.push_back(std::make_unique<TutorialRequirementBeginType>(beginType));
}

void TutorialData::AddTask(const TableData::TableData_Tutorial& data) {
  auto task = std::make_shared<TutorialTask>();
  task->LoadTask(data);
  taskList.push_back(std::move(task));
}

bool TutorialData::CheckRequire() const {
  // A tutorial without conditions passes, since nothing in the loop can fail it.
  for (const auto& requirement : requirementList) {
    if (requirement && !requirement->CheckRequire(*this)) return false;
  }
  return true;
}

void TutorialData::EndRequire() {
  for (const auto& requirement : requirementList) {
    // Each condition is asked again right before it is ended, so one that has stopped holding
    // since the start check is skipped and the later ones still get their turn.
    if (requirement && requirement->CheckRequire(*this)) requirement->EndRequire(*this);
  }
}

std::vector<std::shared_ptr<TutorialData>> TutorialData::BuildList(
    const TableManager::Rows<TableData::TableData_Tutorial>& rows) {
  std::vector<std::shared_ptr<TutorialData>> list;
  int32_t previousGroup = -1;
  for (const auto& row : rows) {
    if (!row) continue;
    // Only the previous row's Group is compared, so Groups 1, 1, 2, 1 give three tutorials with 2,
    // 1 and 1 steps. The test for an empty list makes the first row open a tutorial even if its
    // Group equals the initial -1, which also guarantees that list.back() below exists.
    if (list.empty() || row->Group != previousGroup) {
      auto tutorial = std::make_shared<TutorialData>();
      tutorial->InitData(*row);
      list.push_back(std::move(tutorial));
      previousGroup = row->Group;
    }
    list.back()->AddTask(*row);
  }
  return list;
}
