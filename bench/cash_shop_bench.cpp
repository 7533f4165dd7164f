// A frame of the cash shop's Daily page: the Daily banner with its reset countdown shown and
// twenty package rows bound, while the server clock's shown second does not change. It must stay
// under 20 µs and allocate nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ScreenFrames.h"
#include "content/shop/CashShopPackage.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "screens/shop/CashShopBanner.h"
#include "screens/shop/CashShopPackageItem.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

constexpr int kRows = 20;

void BM_CashShopDailyPageFrame(benchmark::State& state) {
  auto* clock = new engine::ManualTimeSource();
  engine::World world{std::unique_ptr<engine::TimeSource>(clock)};
  // A frame step far below a second: the shown second stays for the measured frames.
  clock->set_step(1e-9);
  if (!TableManager::Init(registrytest::MakeMinimalGroup()).ok()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01 12:00:00"));
  CashShopBannerTemplates::Register();
  CashShopPackageTemplates::Register();
  engine::SceneObject* page = world.create_object("Page");
  auto* banner = world.create_object("Banner", page)->add_component<CashShopBanner>();
  banner->InitBanner(DefineCashShop::CashShopTabType::Daily);
  for (int i = 0; i < kRows; ++i) {
    engine::SceneObject* o = engine::instantiate("UI/Slot/CashShopPackageItem", page);
    auto* row = o ? o->get_component<CashShopPackageItem>() : nullptr;
    if (!row) {
      state.SkipWithError("no package row");
      return;
    }
    DefineCashShop::CashShopPackageData d;
    d.Index = i + 1;
    d.PackageId = "pkg_" + std::to_string(i);
    d.PackageName = "NAME";
    d.PackagePrice = 100 + i;
    d.PurchaseCount = 1 + i % 3;
    d.EndDate = "2024-03-05";
    row->InitializePackageItem(d, DefineCashShop::CashShopTabType::Daily,
                               DefineCashShop::CashShopDrawType::Draw1N);
  }
  benchscreens::TimeFrames(state, world);
}
BENCHMARK(BM_CashShopDailyPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
