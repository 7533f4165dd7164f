// The lobby's unlock and quest-dot questions over a full table: whether each of the 54 contents is
// unlocked (half of them by a chapter, half by a stage of the normal campaign), then whether a
// daily, weekly or main quest waits to be claimed over 300 quests (100 of each board, none of
// them achieved, so every check reads its whole board). Each return to the lobby asks all of
// them; together they must stay under 0.1 ms.
//
// The lobby's lock overlays after an unlock: 300 enabled overlays over the 54 contents, each with
// a lock decoration, a lock icon and an unlocked badge, reload their state on one unlock change;
// the whole refresh must stay under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/UnlockManager.h"
#include "core/Singleton.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "model/ContentType.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/quest/UnlockComponent.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"

namespace {

namespace D = ZKShare::Define;

constexpr int32_t kContents = 54;
constexpr int32_t kQuestsPerBoard = 100;
constexpr int32_t kStages = 60;

// Quests 1-100 daily, 101-200 weekly, 201-300 main lines (each of two steps, waiting for the
// unlock of content 1's group); every quest's target is 10.
bool BuildQuestTables() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t s = 1; s <= kStages; ++s) {
    auto stage = registrytest::AddRow(group->StageTable);
    stage->Index = s;
    stage->ChapterID = 1;
    stage->StageID = s;
    stage->MappiontName = "1-" + std::to_string(s);
  }
  int32_t step = 0;
  const auto addStep = [&](const std::string& groupId, const std::string& type,
                           const std::string& questId, int32_t questStep) {
    auto row = registrytest::AddRow(group->QuestGroupTable);
    row->Index = ++step;
    row->TYPE = type;
    row->QuestGroupID = groupId;
    row->QuestID = questId;
    row->QuestStep = questStep;
  };
  for (int32_t c = 0; c < kContents; ++c) {
    const std::string id = "U" + std::to_string(c);
    auto unlock = registrytest::AddRow(group->ContentUnlockTable);
    unlock->Index = c + 1;
    unlock->ContentId = std::string(engine::enum_name(static_cast<ContentType>(c)));
    unlock->QuestGroupId = id;
    if (c % 2 == 0) {
      auto chapter = registrytest::AddRow(group->QuestChapterClearTable);
      chapter->QuestID = id;
      chapter->ChapterID = 1 + c % 5;
      addStep(id, "ChapterClear", id, 0);
    } else {
      auto stage = registrytest::AddRow(group->QuestStageClearTable);
      stage->QuestID = id;
      stage->BattleID = 1 + c;
      addStep(id, "StageClear", id, 0);
    }
  }
  auto level = registrytest::AddRow(group->QuestLevelTable);
  level->QuestID = "L10";
  level->Count = 10;
  const char* boards[] = {"DAILY", "WEEKLY", "MAIN"};
  for (int32_t b = 0; b < 3; ++b) {
    for (int32_t i = 1; i <= kQuestsPerBoard; ++i) {
      const int32_t index = b * kQuestsPerBoard + i;
      auto quest = registrytest::AddRow(group->QuestTable);
      quest->Index = index;
      quest->Content = "Quest";
      quest->Group = boards[b];
      quest->QuestGroupID = "Q" + std::to_string(index);
      if (b == 2) quest->RequireQuestGroupId = "U1";
      addStep(quest->QuestGroupID, "Level", "L10", 1);
      if (b == 2) addStep(quest->QuestGroupID, "Level", "L10", 2);
    }
  }
  return TableManager::Init(group).ok();
}

// The tables above and a player at stage 30 of chapter 3; false (the run skipped) when the tables
// do not build.
bool BuildQuestAccount(benchmark::State& state) {
  if (!BuildQuestTables()) {
    state.SkipWithError("the tables do not build");
    return false;
  }
  AccountManager::Instance()->UpdateCampaign(0, "1-30");
  AccountManager::Instance()->UpdateChapter(0, 3);
  return true;
}

void BM_QuestUnlocksAndClaimableChecks(benchmark::State& state) {
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  if (!BuildQuestAccount(state)) return;
  QuestManager& quests = *QuestManager::Instance();
  const auto board = [](int32_t first) {
    auto quest = std::make_shared<D::SQuest>();
    quest->list = MakeSharedList<Shared<D::SQuestRow>>();
    for (int32_t i = 0; i < kQuestsPerBoard; ++i) {
      auto row = std::make_shared<D::SQuestRow>();
      row->index = first + i;
      row->score = 9;
      quest->list->push_back(std::move(row));
    }
    return quest;
  };
  quests.m_DailyQuest = board(1);
  quests.m_WeeklyQuest = board(1 + kQuestsPerBoard);
  auto lines = MakeSharedList<Shared<D::SMainQuest>>();
  for (int32_t i = 0; i < kQuestsPerBoard; ++i) {
    auto line = std::make_shared<D::SMainQuest>();
    line->index = 1 + 2 * kQuestsPerBoard + i;
    line->step = 2;
    line->score = 9;
    lines->push_back(std::move(line));
  }
  quests.SetMainQuestStep(lines);
  UnlockManager& unlocks = *UnlockManager::Instance();
  int32_t open = 0;
  for (auto _ : state) {
    open = 0;
    for (int32_t c = 0; c < kContents; ++c)
      open += unlocks.IsUnlockContent(static_cast<ContentType>(c));
    const bool any = quests.UseClearQuest_Daily() || quests.UseClearQuest_Weekly() ||
                     quests.UseClearQuest_Main();
    benchmark::DoNotOptimize(any);
    benchmark::DoNotOptimize(open);
  }
  state.counters["unlocked"] = open;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_QuestUnlocksAndClaimableChecks)->Unit(benchmark::kMicrosecond);

void BM_UnlockOverlayRefresh(benchmark::State& state) {
  constexpr int32_t kOverlays = 300;
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  if (!BuildQuestAccount(state)) return;
  RedDotSources::IsUnlockContent = [](ContentType c) {
    return UnlockManager::Instance()->IsUnlockContent(c);
  };
  engine::SceneObject* root = engine::create_object("Lobby");
  for (int32_t i = 0; i < kOverlays; ++i) {
    engine::SceneObject* button = engine::create_object("Button" + std::to_string(i), root);
    button->set_active(false);
    auto* lock = button->add_component<UnlockComponent>();
    lock->m_eContentUnlockType = static_cast<ContentType>(i % kContents);
    lock->m_UnlockObject = UnlockComponent::ObjectList{engine::create_object("Chain", button)};
    lock->m_UnlockViewObject = UnlockComponent::ObjectList{engine::create_object("Badge", button)};
    lock->m_lockIconObject = engine::create_object("LockIcon", button);
    lock->m_isShowRecentlyUnlockEffect = true;
    button->set_active(true);
  }
  for (auto _ : state) UnlockManager::RefreshUnLockContent();
  state.counters["overlays"] = kOverlays;
  engine::destroy(root);
  RedDotSources::IsUnlockContent = nullptr;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_UnlockOverlayRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
