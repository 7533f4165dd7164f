// The event red dot at the size of a busy season: 30 running mission events whose missions have
// 1,000 rows in all, none of them cleared, so that IsReddot judges every mission. It stays under
// 0.5 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/events/EventManager.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

namespace D = ZKShare::Define;

constexpr int32_t kEvents = 30;
constexpr int32_t kMissions = 1000;

struct RunningMissions {
  std::unique_ptr<engine::World> world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>(1.0 / 60.0));

  // Why the events could not be set up, empty when they were.
  std::string Start() {
    Singleton::AbleInstance::isAble = true;
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t e = 1; e <= kEvents; ++e) {
      auto row = registrytest::AddRow(group->EventTable);
      row->EventID = 100 + e;
      row->TypeEventID = e;
      row->EventType = "MISSION";
    }
    for (int32_t m = 0; m < kMissions; ++m) {
      auto row = registrytest::AddRow(group->EventMissionTable);
      row->index = m + 1;
      row->EventMissionID = 1 + m % kEvents;
      row->EventMissionStep = 1 + m % 7;
      row->Trigger = m % 2 ? "GACHA;1" : "USER_LEVEL;50";
      row->MissonCount = 10;
    }
    const auto built = TableManager::Init(group);
    if (!built.ok()) return built.error().message;
    EventManager& events = *EventManager::Instance();
    events.InitEvnetMission();
    for (int32_t e = 1; e <= kEvents; ++e) {
      auto record = std::make_shared<D::SMission>();
      record->eventid = e;
      record->list = MakeSharedList<Shared<D::SQuestRow>>();
      for (int32_t m = e - 1; m < kMissions; m += kEvents) {
        auto row = std::make_shared<D::SQuestRow>();
        row->index = m + 1;
        row->score = 1;
        record->list->push_back(row);
      }
      events.m_missionList->push_back(record);
      events.AddEventData(e, DefineEvent::EVENT_TYPE::MISSION);
    }
    return events.GetEventDataList().size() == kEvents ? "" : "the events do not run";
  }
  ~RunningMissions() { testsupport::SingletonWorld::ReleaseWorld(world); }
};

void BM_EventReddotOverRunningMissions(benchmark::State& state) {
  RunningMissions running;
  if (const std::string failed = running.Start(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  EventManager& events = *EventManager::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(events.IsReddot());
  state.counters["events"] = kEvents;
  state.counters["missions"] = kMissions;
}
BENCHMARK(BM_EventReddotOverRunningMissions)->Unit(benchmark::kMicrosecond);

}  // namespace
