// The story book's page splitting on a 5,000-character story with rich-text tags (the split must
// stay under 5 ms), beside the character-by-character split whose pages it gives (the split's
// "x_by_character" counter: its time over that split's, timed in the same run).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AnchorRatio.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/heroes/ui/StoryPages.h"

namespace {

std::string Story() {
  std::string story;
  for (int i = 0; story.size() < 5000; ++i) {
    story += i % 7 ? "the hero walked on " : "<b>a turn</b> of the <color=#C0A040>tale</color> ";
    if (i % 23 == 0) story += "\n";
  }
  return story.substr(0, 5000);
}

// A world with the story book's label: 420 x 900, size 30, wrapping.
class StoryPagesBench {
 public:
  StoryPagesBench() : world_(std::make_unique<engine::ManualTimeSource>()) {
    engine::SceneObject* canvas = world_.create_object("Canvas");
    canvas->add_component<engine::ui::Canvas>();
    engine::SceneObject* o = world_.create_object("Story", canvas);
    engine::ui::rect_of(*o).size_delta = {420, 900};
    label_ = o->add_component<engine::ui::Text>();
    label_->wrap = true;
    label_->set_font_size(30);
  }
  engine::ui::Text& Label() { return *label_; }

 private:
  engine::World world_;
  engine::ui::Text* label_ = nullptr;
};

void BM_SplitStory(benchmark::State& state) {
  StoryPagesBench bench;
  const std::string story = Story();
  if (StoryPages::Split(bench.Label(), story) != StoryPages::SplitByCharacter(bench.Label(), story))
    state.SkipWithError("the pages differ from the character-by-character split");
  const benchanchor::Clock::time_point start = benchanchor::Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(StoryPages::Split(bench.Label(), story));
  const double seconds = benchanchor::SecondsSince(start);
  benchanchor::ReportRatio(
      state, "by_character", seconds, static_cast<double>(state.iterations()),
      benchanchor::SecondsPerCall(
          [&] { benchmark::DoNotOptimize(StoryPages::SplitByCharacter(bench.Label(), story)); }));
}

void BM_SplitStoryByCharacter(benchmark::State& state) {
  StoryPagesBench bench;
  const std::string story = Story();
  for (auto _ : state) benchmark::DoNotOptimize(StoryPages::SplitByCharacter(bench.Label(), story));
}

}  // namespace

BENCHMARK(BM_SplitStory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitStoryByCharacter)->Unit(benchmark::kMillisecond);
