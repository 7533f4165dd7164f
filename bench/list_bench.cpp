// What a step of a recycled list's scroll costs: a list of 2,000 rows 100 high in a view 800
// high (11 row instances) is scrolled end to end and back, one row a step through the UI driver,
// as a player's drag moves it. A step re-binds the one row that enters and moves the others in
// the list's order; it should allocate nothing (the list's scratch lists keep their memory).
// Allocations are counted by the program's replaced global operator new (AllocationCounter.h).

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "ui/widgets/ScrollContent.h"

using benchalloc::CountAllocations;

namespace {

class BenchRow : public engine::Component {
 public:
  int32_t shown = -1;
};

class ScrollContent_BenchRow : public ScrollContent<BenchRow> {};

constexpr int32_t kRows = 2000;
constexpr float kRowHeight = 100.0f;
constexpr float kRange = kRows * kRowHeight - 800.0f;  // how far the content scrolls

void BM_RecycledListScrollStep(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  engine::TemplateRegistry::add("Bench/ListRow", [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {600, kRowHeight};
    root.add_component<BenchRow>();
  });
  engine::SceneObject* canvas = world.create_object("Front");
  canvas->add_component<engine::ui::Canvas>();
  engine::ui::rect_of(*canvas).stretch();
  engine::SceneObject* viewObj = world.create_object("Scroll", canvas);
  engine::ui::rect_of(*viewObj).size_delta = {600, 800};
  auto* view = viewObj->add_component<engine::ui::ScrollRect>();
  engine::SceneObject* contentObj = world.create_object("Content", viewObj);
  engine::ui::RectTransform& content = engine::ui::rect_of(*contentObj);
  content.anchor_min = content.anchor_max = content.pivot = {0, 1};
  view->content = &content;
  engine::SceneObject* listObj = world.create_object("List", canvas);
  listObj->set_active(false);
  auto* list = listObj->add_component<ScrollContent_BenchRow>();
  list->scrollRect = view;
  list->itemTemplate = "Bench/ListRow";
  int64_t filled = 0;
  list->eventItemUpdate = [&filled](int32_t index, BenchRow* row) {
    row->shown = index;
    ++filled;
  };
  listObj->set_active(true);
  list->itemCount(kRows);
  world.tick();

  // One row down, or up on the way back; the ends turn the direction.
  float offset = 0.0f;
  float direction = 1.0f;
  auto step = [&] {
    if (offset + direction * kRowHeight > kRange || offset + direction * kRowHeight < 0.0f)
      direction = -direction;
    offset += direction * kRowHeight;
    engine::ui::driver::scroll_by(viewObj, {0, direction * kRowHeight});
  };
  for (int32_t k = 0; k < 2 * kRows; ++k) step();  // a round trip grows the scratch lists

  long allocations = 0;
  int64_t steps = 0;
  filled = 0;
  for (auto _ : state) {
    CountAllocations counting;
    step();
    allocations += counting.count();
    ++steps;
  }
  state.counters["allocations_per_step"] =
      static_cast<double>(allocations) / static_cast<double>(steps);
  state.counters["rows_filled_per_step"] = static_cast<double>(filled) / static_cast<double>(steps);
  engine::TemplateRegistry::remove("Bench/ListRow");
}
BENCHMARK(BM_RecycledListScrollStep);

}  // namespace
