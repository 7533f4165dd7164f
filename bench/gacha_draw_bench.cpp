// A 10-draw from the reply to the last card open: the reply's popup (cards laid out, the ten-card
// entrance started), the entrance through its "card_in" and "effect_in" events, then open-all
// through every card's opening animation and its events, frame by frame at 60 frames a second.
// Grades 1 to 3 only, so that the epic presentation's second of waiting is not timed. Under 5 ms
// of CPU, and no allocation in the frames between a card's start and its end in which no event of
// its opening falls (quiet_frame_allocs, after the first draw). The UI clips are not prepared:
// the headless mixer records the playing clips of every frame in a list of its own.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/Singleton.h"
#include "engine/anim/skeleton.h"
#include "engine/core/world.h"
#include "screens/gacha/GachaResultPopup.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// The sample skeleton's card opening: its events and lengths as the art gives them.
std::shared_ptr<const engine::anim::SkeletonData> DrawSkeleton() {
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->bones.push_back({"root"});
  for (int32_t i = 1; i <= 10; ++i)
    d->bones.push_back({(i < 10 ? "card_0" : "card_") + std::to_string(i), "root",
                        -4.8f + 2.4f * static_cast<float>((i - 1) % 5), i <= 5 ? 1.7f : -1.7f});
  auto anim = [&d](const char* name, float length,
                   std::vector<std::pair<const char*, float>> events) {
    engine::anim::AnimationData a{name, length, {}};
    for (auto [e, t] : events) a.events.push_back({e, t});
    d->animations.push_back(a);
  };
  anim("slide_up", 0.2f, {});
  anim("open_item", 0.3f, {{"effect_01", 0.1f}, {"hit", 0.3f}});
  anim("open_rare", 0.4f, {{"effect_01", 0.1f}, {"effect_02", 0.2f}, {"hit", 0.4f}});
  anim("open_epic", 0.5f, {{"effect_01", 0.1f}, {"effect_02", 0.3f}, {"hit", 0.5f}});
  anim("open", 0.6f,
       {{"card_in", 0.1f},
        {"effect_01", 0.2f},
        {"effect_02", 0.3f},
        {"effect_03", 0.4f},
        {"effect_in", 0.5f}});
  anim("idle", 0.6f, {});
  if (!engine::anim::validate_skeleton(*d).ok()) return nullptr;
  return d;
}

void BM_TenDrawFromReplyToLastCard(benchmark::State& state) {
  std::unique_ptr<engine::World> world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>(1.0 / 60.0));
  Singleton::AbleInstance::isAble = true;
  {
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t g = 1; g <= 3; ++g) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = g;
      row->ID = 1000 + g;
      row->FactionID = 1;
      row->INITGrade = g;
      row->Enable = true;
      row->UnitType = "HERO";
    }
    // The review prompt is never due.
    auto review = registrytest::AddRow(group->ConfigTable);
    review->Name = "Review.FirstViewCount";
    review->Value = "1000000";
    review = registrytest::AddRow(group->ConfigTable);
    review->Name = "Review.TryViewCount";
    review->Value = "1000000";
    if (!TableManager::Init(group).ok()) {
      state.SkipWithError("the tables do not build");
      return;
    }
  }
  GuiManager::Instance();
  PopupTemplates::RegisterCommonPopups();
  GachaResultPopup::SkeletonSource = [] {
    static const std::shared_ptr<const engine::anim::SkeletonData> data = DrawSkeleton();
    return data;
  };
  GachaResultPopup::Register();
  const std::vector<std::string> results{"1001", "1002", "1003", "1001", "1002",
                                         "1003", "1001", "1002", "1003", "1001"};
  TableData::TableData_Gacha row;
  row.Index = 12;
  row.GachaCount = 10;
  long quietAllocations = 0;
  double quietFrames = 0, frames = 0;
  int draws = 0;
  for (auto _ : state) {
    ++draws;
    auto* popup = GuiManager::Instance()->Show<GachaResultPopup>(GuiManager::ELayerType::Front,
                                                                 true, results);
    popup->InitializeResult(row.Index, row, false, 0, false);
    while (popup->m_gachaEffectSkel->object().active_self()) world->tick();
    popup->OnClickFastOpen();
    int32_t before = popup->m_nCardCount;
    int32_t playing = -1;
    float time = 0;
    while (popup->m_nCardCount > 0) {
      benchalloc::CountAllocations counting;
      world->tick();
      const long made = counting.count();
      int32_t now = -1;
      for (size_t i = 0; i < popup->m_liGachaCard.size(); ++i)
        if (popup->m_liGachaCard[i]->IsPlayingAnimation()) now = static_cast<int32_t>(i);
      // A frame in which the same card went on opening and no event of its opening fell.
      const engine::anim::UiSkeleton* skel =
          now >= 0 ? popup->m_liGachaCard[static_cast<size_t>(now)]->m_GeneralSkeleton.get()
                   : nullptr;
      const float t = skel ? skel->animation_time() : 0.0f;
      bool event = false;
      if (skel && skel->current())
        for (const auto& e : skel->current()->events)
          event = event || (e.time > time && e.time <= t);
      // The first draw makes each card's first tracks and queues.
      if (draws > 1 && popup->m_nCardCount == before && now == playing && now >= 0 && !event) {
        quietAllocations += made;
        quietFrames += 1;
      }
      before = popup->m_nCardCount;
      playing = now;
      time = t;
      frames += 1;
    }
  }
  state.counters["frames_per_draw"] =
      state.iterations() ? frames / static_cast<double>(state.iterations()) : 0;
  state.counters["quiet_frame_allocs"] =
      quietFrames > 0 ? static_cast<double>(quietAllocations) / quietFrames : 0;
  GachaResultPopup::SkeletonSource = nullptr;
  GuiManager::ClearAll();
  testsupport::SingletonWorld::ReleaseWorld(world);
}
BENCHMARK(BM_TenDrawFromReplyToLastCard)->Unit(benchmark::kMicrosecond);

}  // namespace
