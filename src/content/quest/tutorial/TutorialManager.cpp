/*
 * Picks which tutorial runs and tracks it from window to completion flag. InitTutorial loads the
 * account's flags and builds the list; BeginTutorial walks that list, opens a window through the
 * installed TutorialUi and keeps both window and tutorial until EndTutorial drops them. The window
 * reference alone decides whether a tutorial plays, so the back key, the type query and the guards
 * all go through IsPlaying. Fades and the delayed auto toggle run as sequences on the manager, and
 * ReleaseInstance stops them.
 */
#include "content/quest/tutorial/TutorialManager.h"

#include <exception>
#include <utility>

#include "content/ContentRequests.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/UnlockManager.h"
#include "engine/base/log.h"
#include "engine/core/hook.h"
#include "engine/core/world.h"
#include "model/DataStorage/DataAreas.h"
#include "net/protocol/AccountRecords.h"
#include "tables/registry/Content.h"
#include "tables/registry/Unit.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account

namespace {

// The heroes and the grade-level row the limit-break condition reads.
constexpr int32_t kTutorialLimitBreakHeroes = 5;
constexpr int32_t kTutorialLimitBreakGrade = 10;
// The announcement's format key and delay.
constexpr const char* kTutorialUnlockMessageKey = "Toast_Unlock_message";
constexpr float kTutorialUnlockMessageDelay = 1.5f;
// CheatSkipAllTutorial marks the tutorials below this one.
constexpr int32_t kTutorialCheatCount = 63;

engine::HookSlot<TutorialUi> g_TutorialInstalledUi{"TutorialManager::Ui"};
engine::HookSlot<TutorialUi>& TutorialInstalledUi() { return g_TutorialInstalledUi; }

}  // namespace

void TutorialManager::SetUi(std::shared_ptr<TutorialUi> ui) {
  TutorialInstalledUi() = std::move(ui);
}
// None until SetUi has installed one, so callers test the pointer; without it CreateTutorialUI
// finds no window and no tutorial starts.
TutorialUi* TutorialManager::Ui() { return TutorialInstalledUi().get(); }

TutorialManager::~TutorialManager() {
  // Compares first, so that destroying one instance does not clear the pointer of another that has
  // registered since.
  if (s_existing == this) s_existing = nullptr;
}

bool TutorialManager::InitTutorial() {
  try {
    DataStorage::DATA_TUTORIAL::SetTutorialBitData(Account().GetUserData().tutorial);
    m_tutorialDataList = std::make_unique<std::vector<std::shared_ptr<TutorialData>>>(
        TutorialData::BuildList(TableManager::Tutorial::FindAll()));
    // Removing before adding keeps a single subscription when InitTutorial runs again; two would
    // announce the same unlocks twice.
    OnCheckToastPopup.remove(this, &TutorialManager::HandleCheckUnlockToastPopup);
    OnCheckToastPopup.add<&TutorialManager::HandleCheckUnlockToastPopup>(this);
  } catch (const std::exception& e) {
    // An exception ends as a plain false, which InitInstance hands on as the result of the start.
    engine::log::error(std::string("tutorial manager: ") + e.what());
    return false;
  }
  return true;
}

void TutorialManager::ReleaseInstance() {
  OnCheckToastPopup.remove(this, &TutorialManager::HandleCheckUnlockToastPopup);
  // Both sequences work on this object, and the opening fade's callback captures it, so neither
  // may run on after the release.
  m_fadeOutSequence.stop();
  m_toggleSkillSequence.stop();
}

void TutorialManager::BeginTutorial(TutorialStartType tutorialStartType) {
  if (!USE_TUTORIAL || tutorialStartType == TutorialStartType::None || !m_tutorialDataList ||
      IsPlaying()) {
    return;
  }
  for (const std::shared_ptr<TutorialData>& tutorial : *m_tutorialDataList) {
    // Skipping the index begun last lets a chain of one occasion move on to its next tutorial. If
    // 3 was begun last and 3 and 4 are both ready, 4 starts.
    if (tutorial->tutorialStartType != tutorialStartType ||
        tutorial->tutorialIndex == m_currTutorialWindowIndex || !tutorial->CheckRequire()) {
      continue;
    }
    m_currTutorialWindowIndex = tutorial->tutorialIndex;
    engine::SceneObject* window = CreateTutorialUI(WINDOW_NAME);
    // The loop stops at a missing window instead of trying the next tutorial; the index set just
    // above is put back to -1 after the loop.
    if (!window) break;
    // Set before BeginWindow, so that the first step already finds the running tutorial and its
    // type here.
    m_currTutorial = tutorial;
    if (TutorialUi* ui = Ui()) ui->BeginWindow(*window, tutorial);
    tutorial->EndRequire();
    break;
  }
  // When nothing was started, or the tutorial already ended inside BeginWindow, the index falls
  // back to -1. The tutorial skipped as the last one can then start on the next call.
  m_currTutorialWindowIndex = IsPlaying() && m_currTutorial ? m_currTutorial->tutorialIndex : -1;
}

bool TutorialManager::CheckReadyTutorial(TutorialStartType type, int32_t priority) const {
  if (!m_tutorialDataList) return false;
  for (const std::shared_ptr<TutorialData>& tutorial : *m_tutorialDataList) {
    if (tutorial->tutorialStartType != type || tutorial->priority < priority) continue;
    // CheckRequire does not stand in for the roster test here, so it is applied separately, as
    // BeginLimitBreak does before it starts the tutorial.
    if (type == TutorialStartType::StartLimitBreak && !IsBeginLimitBreak()) continue;
    if (tutorial->CheckRequire()) return true;
  }
  return false;
}

TutorialType TutorialManager::GetPlayingTutorialType() const {
  return IsPlaying() && m_currTutorial ? m_currTutorial->tutorialType : TutorialType::Null;
}

void TutorialManager::BeginOpeningBattle() { BeginTutorial(TutorialStartType::JoinFirstTime); }

void TutorialManager::BeginOpeningBattle(bool showFadeOut) {
  if (!showFadeOut) {
    BeginOpeningBattle();
    return;
  }
  // The next tutorial is looked up when the fade has finished, not when it is requested, so a
  // tutorial that ends during the fade no longer blocks it.
  ShowFadeOut(OPENING_FADE_OUT_TIME, [this] { BeginOpeningBattle(); });
}

void TutorialManager::ShowFadeOut(float fadeOutTime, std::function<void()> callback) {
  m_fadeOutSequence.start(*this, CoFadeOut(fadeOutTime, std::move(callback)), "CoFadeOut");
}

engine::Sequence TutorialManager::CoFadeOut(float fadeOutTime, std::function<void()> callback) {
  TutorialUi* ui = Ui();
  engine::Ref<engine::SceneObject> fade = ui ? ui->CreateFadeOut(fadeOutTime) : nullptr;
  // Without a fade object the callback is dropped as well, so whatever was chained behind the fade
  // does not start.
  if (!fade) {
    engine::log::warning(std::string("data fault: the tutorial template ") + FADE_OUT_NAME +
                         " is missing; the tutorial ends without completion");
    EndTutorial(false);
    co_return;
  }
  co_await engine::seconds(fadeOutTime);
  // The reference is read again after the wait, because the fade object may have been destroyed in
  // the meantime. It goes before the callback, so the next tutorial does not open beneath it.
  if (engine::SceneObject* object = fade.get()) engine::destroy(object);
  if (callback) callback();
}

void TutorialManager::BeginLimitBreak() {
  if (IsBeginLimitBreak()) BeginTutorial(TutorialStartType::StartLimitBreak);
}

bool TutorialManager::IsBeginLimitBreak() {
  if (ResonanceManager::Instance()->IsUnlimited) return false;
  const HeroManager::HeroList& heroes = HeroManager::Instance()->GetHeroList();
  // The size is checked first because the loop below indexes the first five entries directly.
  if (!heroes || heroes->size() < static_cast<size_t>(kTutorialLimitBreakHeroes)) return false;
  const TableData::TableData_Unitgradelv* cap =
      TableManager::Unit::GradeLevel::Find(kTutorialLimitBreakGrade);
  // Without the row the cap is 0. With a cap of 100, levels 100, 100, 100, 100 and 99 fail on the
  // fifth hero, however strong the sixth is.
  const int32_t maxLevel = cap ? cap->MaxLV : 0;
  for (int32_t i = 0; i < kTutorialLimitBreakHeroes; ++i) {
    const auto& hero = (*heroes)[static_cast<size_t>(i)];
    if (!hero || hero->level < maxLevel) return false;
  }
  return true;
}

bool TutorialManager::BlockEscapeKey() {
  // The hook is tested before it is called, since it may not be installed. A tutorial battle
  // blocks the key even when no manager exists.
  if (TutorialHooks::IsTutorialBattle && TutorialHooks::IsTutorialBattle()) return true;
  TutorialManager* self = ExistingInstance();
  if (!self || !self->IsPlaying()) return false;
  if (self->GetPlayingTutorialType() != TutorialType::Free) return true;
  // Ends without a clear, so no flag is stored and the free tutorial can be offered again.
  self->SkipTutorial(false);
  return false;
}

void TutorialManager::SkipTutorial(bool isClear) {
  if (IsPlaying()) EndTutorial(isClear);
}

void TutorialManager::EndTutorial(bool isClear) {
  if (!IsPlaying()) return;
  if (isClear && m_currTutorial) {
    DataStorage::DATA_TUTORIAL::ClearTutorial(m_currTutorial->tutorialIndex);
    // The flag of an opening battle stays local at this point. Send_AccountTutorialBitData sends
    // the whole value, so a later send carries it along.
    if (m_currTutorial->tutorialType != TutorialType::OpeningBattle) Send_AccountTutorialBitData();
  }
  engine::destroy(m_currTutorialWindow.get());
  // Reset at once, so that IsPlaying is false as soon as this returns and the next tutorial may
  // begin.
  m_currTutorialWindow.reset();
  m_currTutorial.reset();
}

void TutorialManager::Send_AccountTutorialBitData() {
  Net().Send_AccountTutorial(
      false,
      Proto::ReqAccountTutorial(Account().UserToken(),
                                DataStorage::DATA_TUTORIAL::GetTutorialBitData()),
      [](Shared<Proto::ResAccountTutorial>) {});
}

engine::SceneObject* TutorialManager::CreateTutorialUI(const std::string& windowName) {
  // One window at a time: while one is open it is returned, and the requested name is not looked
  // at.
  if (engine::SceneObject* window = m_currTutorialWindow.get()) return window;
  TutorialUi* ui = Ui();
  engine::SceneObject* window = ui ? ui->CreateWindow(object(), windowName) : nullptr;
  if (!window) {
    engine::log::warning("data fault: the tutorial template " + windowName +
                         " is missing; the tutorial does not run");
    return nullptr;
  }
  m_currTutorialWindow = window;
  return window;
}

engine::SceneObject* TutorialManager::CreateDialog(bool isLeft) {
  TutorialUi* ui = Ui();
  return ui ? ui->CreateDialog(isLeft) : nullptr;
}

void TutorialManager::TutorialToggleSkillOn() {
  m_toggleSkillSequence.start(*this, CoToggleSkillOn(), "CoToggleSkillOn");
}

engine::Sequence TutorialManager::CoToggleSkillOn() {
  co_await engine::seconds(TOGGLE_SKILL_DELAY);
  if (TutorialUi* ui = Ui()) ui->ToggleAutoBattle();
}

void TutorialManager::HandleCheckUnlockToastPopup() {
  std::deque<std::string> names;
  const StageManager& stages = *StageManager::Instance();
  const int64_t currentStage = stages.GetCurrentNormalStageIndex();
  for (int32_t c = 0; c < engine::to_underlying(ContentType::End); ++c) {
    const auto content = static_cast<ContentType>(c);
    const TableData::TableData_Contentunlock* row = TableManager::ContentUnlock::Find(content);
    if (!row) continue;
    // The unlock condition is read from the first package of the row's quest group; contents
    // without a group entry are passed over.
    const auto& packages = QuestManager::Instance()->FindCacheQuestGroupID(row->QuestGroupId);
    if (packages.empty()) continue;
    const QuestPackage& package = packages.front();
    if (package.QuestType != QuestAdvanceType::StageClear) continue;
    // Winning a stage moves the current stage one on. A content that asks for stage 12 is
    // announced while the current stage is 13, and no longer at 14.
    if (currentStage != package.GetConditionAmount() + 1 || stages.IsDifficultHard()) continue;
    UnlockManager::Instance()->AddRecentlyUnlock(content);
    names.push_back(row->ContentTitle);
  }
  if (names.empty()) return;
  // The contents are already marked as recently unlocked at this point, whether or not a screen is
  // there to announce them.
  if (TutorialUi* ui = Ui())
    ui->ShowUnlockMessage(std::move(names), kTutorialUnlockMessageKey, kTutorialUnlockMessageDelay);
}

void TutorialManager::CheatSkipAllTutorial() {
  // The flags are set one by one first, then a single request carries them all.
  for (int32_t i = 0; i < kTutorialCheatCount; ++i) DataStorage::DATA_TUTORIAL::ClearTutorial(i);
  Send_AccountTutorialBitData();
}
