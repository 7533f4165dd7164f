// The event red dot at the size of a busy season: 30 running mission events whose missions have
// 1,000 rows in all, none of them cleared, so that IsReddot judges every mission. It stays under
// 0.5 ms.
// A frame of the event list at the same season: 20 banners bound, each refreshing its remaining
// time, with an attendance page open refreshing its own. It stays under 0.1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ScreenFrames.h"
#include "content/events/EventManager.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventScreens.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Event.h"

namespace {

namespace D = ZKShare::Define;

// The 1,000 rows do not divide evenly: events 1 to 10 get 34 each and events 11 to 30 get 33.
constexpr int32_t kEvents = 30;
constexpr int32_t kMissions = 1000;

// Start must return an empty string before IsReddot is timed. The destructor gives the world up
// for release whether or not Start succeeded.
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
      // Matches the TypeEventID of an event row above. For m = 31 this gives mission ID 2 and step
      // 4.
      row->EventMissionID = 1 + m % kEvents;
      row->EventMissionStep = 1 + m % 7;
      // Since kEvents is even, m and m % kEvents have the same parity, so an event's rows share
      // one trigger: odd events get USER_LEVEL, even ones GACHA. An odd kEvents would mix both
      // within an event.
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
      // Visits the same m values that were given EventMissionID e above, so a quest row's index
      // equals its table row's. Event 2 walks m = 1, 31, 61 and on to 991, with indexes 2 to 992.
      for (int32_t m = e - 1; m < kMissions; m += kEvents) {
        auto row = std::make_shared<D::SQuestRow>();
        row->index = m + 1;
        // Kept below the MissonCount of 10 in the table rows, so the missions stay unfinished.
        row->score = 1;
        record->list->push_back(row);
      }
      events.m_missionList->push_back(record);
      events.AddEventData(e, DefineEvent::EVENT_TYPE::MISSION);
    }
    // Any other count is reported as a failure, so a shorter list is not timed as the full season.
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

constexpr int32_t kBanners = 20;

void BM_EventListFrameWithAPageOpen(benchmark::State& state) {
  auto* clock = new engine::ManualTimeSource();
  engine::World world{std::unique_ptr<engine::TimeSource>(clock)};
  Singleton::AbleInstance::isAble = true;
  auto group = registrytest::MakeMinimalGroup();
  auto preset = registrytest::AddRow(group->EventPresetTable);
  preset->index = 1, preset->EventPageID = 1, preset->EventBannerTitleText = "title";
  auto page = registrytest::AddRow(group->EventPageTable);
  page->index = 1, page->EventPageID = 1, page->EventPagePrefab = "AttendancePopup7Day";
  for (int32_t e = 1; e <= kBanners; ++e) {
    auto row = registrytest::AddRow(group->EventTable);
    row->EventID = 100 + e, row->TypeEventID = e, row->EventPreset = 1;
    row->EventType = e % 2 ? "EXCHANGE" : "ATTENDANCE";
    row->EventEndDate = "2024-03-09 00:00:00", row->EventListShow = true;
  }
  if (!TableManager::Init(group).ok()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  // Seven and a half days before the EventEndDate of the rows, so there is time left to show. Set
  // before the first banner is bound.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01 12:00:00"));
  EventManager& events = *EventManager::Instance();
  for (const auto& row : TableManager::Event::FindAll()) events.m_eventDataList.push_back(row);
  EventScreens::Register();
  engine::SceneObject* list = world.create_object("List");
  for (int32_t i = 0; i < kBanners; ++i) {
    engine::SceneObject* o = engine::instantiate("UI/Slot/EventBannerEntity", list);
    // A null object gives a null banner, so one test covers both a missing object and a missing
    // component.
    auto* banner = o ? o->get_component<EventBannerEntity>() : nullptr;
    if (!banner) {
      state.SkipWithError("no banner row");
      return;
    }
    banner->InitEntity(events.m_eventDataList[static_cast<size_t>(i)].get());
  }
  engine::SceneObject* o = engine::instantiate("UI/Popup/AttendancePopup7Day", list);
  auto* open = o ? o->get_component<EventPopupBase>() : nullptr;
  if (!open) {
    state.SkipWithError("no attendance page");
    return;
  }
  // With the rows in the order they were added, index 1 is e = 2, an ATTENDANCE row that fits this
  // page; index 0 would be an EXCHANGE row.
  open->InitEventPopup(*events.m_eventDataList[1]);
  // The timed loop runs inside this call, so the binding above stays outside the measurement.
  benchscreens::TimeFrames(state, world);
}
BENCHMARK(BM_EventListFrameWithAPageOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
