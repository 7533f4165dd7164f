// A frame of the content shop screen on the camp's daily shop: twelve stock lines bound and the
// reset countdown shown, while the server clock's shown second does not change. It must stay
// under 20 µs and allocate nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenFrames.h"
#include "content/shop/ContentShopManager.h"
#include "core/TimeManager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "screens/shop/ContentShopPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr int kLines = 12;

void BM_ContentShopDailyPageFrame(benchmark::State& state) {
  auto* clock = new engine::ManualTimeSource();
  engine::World world{std::unique_ptr<engine::TimeSource>(clock)};
  // A frame step far below a second: the shown second stays for the measured frames.
  clock->set_step(1e-9);
  auto group = registrytest::MakeMinimalGroup();
  auto shopRow = registrytest::AddRow(group->ContentShopTable);
  shopRow->Index = 10;
  shopRow->ShopCatogoryId = "Normal";
  shopRow->ResetType = "DAILY";
  shopRow->UseCurrency = "[GOLD,STAR]";
  std::vector<std::string> stock;
  for (int i = 0; i < kLines; ++i) {
    auto slot = registrytest::AddRow(group->ContentShopArrangementTable);
    slot->Index = 1000 + i;
    slot->SubIndex = 1;
    slot->ShopCategoryID = "Normal";
    slot->PayType = i % 2 ? "STAR" : "GOLD";
    stock.push_back(std::to_string(1000 + i) + ";1;" + std::to_string(i % 3) + ";0;1;" +
                    std::to_string(10 + i) + ";" + std::to_string(1250 * (i + 1)));
  }
  if (!TableManager::Init(group).ok()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01 12:00:00"));
  ContentShopManager::Instance()->InitContentDictionary(stock);
  ContentShopPopup::Register();
  if (!ContentShopPopup::Open(DefineContentShop::ContentShopCategoryType::NORMAL)) {
    state.SkipWithError("no content shop screen");
    return;
  }
  benchscreens::TimeFrames(state, world);
}
BENCHMARK(BM_ContentShopDailyPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
