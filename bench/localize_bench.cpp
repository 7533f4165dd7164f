// The cost of the language tables: loading and compiling a 30,000-row server table after login
// (the load must stay under 50 ms), and looking texts up (a plain text under 1 µs), also with a
// parameter and with commands.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/BankOnlyTableSource.h"
#include "tables/CSVBank.h"
#include "tables/CSVTableReader.h"

namespace {

constexpr int kRows = 30000;
constexpr int kLookups = 100000;

// Row k: a plain text for most keys, a parameter for every fifth, commands for every tenth.
std::string TextOf(int k) {
  if (k % 10 == 3)
    return "<%1%>님<%kr:이/가%> <%key:ui_key_" + std::to_string(k - 3) +
           "%><%enter%>Rank <%2%><%rank:st/nd/rd/th%>";
  if (k % 5 == 1) return "Received <%1%> gold from the daily mission reward";
  return "Plain localized text number " + std::to_string(k) + " for a button";
}

const CSVBank::Rows& TableRows() {
  static const CSVBank::Rows rows = [] {
    CSVBank::Rows out;
    out.push_back({"Key", "Value"});
    for (int k = 0; k < kRows; ++k) out.push_back({"UI_Key_" + std::to_string(k), TextOf(k)});
    return out;
  }();
  return rows;
}

// A world with the manager, its table loaded once.
class LocalizeBench {
 public:
  LocalizeBench() : world_(std::make_unique<engine::ManualTimeSource>()) {
    Singleton::AbleInstance::isAble = true;
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
    TableData::CSVTableReader::SetSource(std::make_shared<testsupport::BankOnlyTableSource>());
  }
  ~LocalizeBench() {
    Singleton::AbleInstance::isAble = false;
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::AbleInstance::isAble = true;
    TableData::CSVTableReader::SetSource(nullptr);
  }

  static void FillBank() {
    CSVBank::Map.insert_or_assign("LangEN.csv", TableRows());
    CSVBank::Map.insert_or_assign("Prohibit.csv", CSVBank::Rows{{"Value"}, {"badword"}, {"worse"}});
  }

  LocalizeManager& Manager() { return *LocalizeManager::Instance(); }

 private:
  engine::World world_;
};

void BM_LoadLanguageTable(benchmark::State& state) {
  LocalizeBench bench;
  for (auto _ : state) {
    // Off the clock: the previous run's table is dropped (at login the table replaced is the
    // small common one) and the bank is filled as the archive's unpacking does.
    state.PauseTiming();
    bench.Manager().ChangeLocale(LocaleLanguageType::French, false, true, false);
    LocalizeBench::FillBank();
    state.ResumeTiming();
    bench.Manager().InitLocalize(false);
  }
  if (bench.Manager().GetLocalizeStr("ui_key_0") != TextOf(0))
    state.SkipWithError("table not loaded");
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadLanguageTable)->Unit(benchmark::kMillisecond);

// kLookups lookups per iteration over keys in mixed case; the time per lookup is the reported
// time divided by kLookups (items per second gives it directly).
void Lookups(benchmark::State& state, int step, int first, bool withParams) {
  LocalizeBench bench;
  LocalizeBench::FillBank();
  LocalizeManager& m = bench.Manager();
  m.InitLocalize(false);
  std::vector<std::string> keys;
  for (int k = first; k < kRows; k += step) keys.push_back("UI_Key_" + std::to_string(k));
  const std::vector<std::string> params = {"1,234", "2"};
  for (auto _ : state) {
    size_t bytes = 0;
    for (int i = 0; i < kLookups; ++i) {
      const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
      std::string text = withParams ? m.GetLocalizeStr(key, params) : m.GetLocalizeStr(key);
      bytes += text.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}

void BM_LookupPlainText(benchmark::State& state) { Lookups(state, 5, 0, false); }
void BM_LookupWithParameter(benchmark::State& state) { Lookups(state, 5, 1, true); }
void BM_LookupWithCommands(benchmark::State& state) { Lookups(state, 10, 3, true); }
BENCHMARK(BM_LookupPlainText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupWithParameter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupWithCommands)->Unit(benchmark::kMillisecond);

void BM_MaskChatLine(benchmark::State& state) {
  LocalizeBench bench;
  LocalizeBench::FillBank();
  LocalizeManager& m = bench.Manager();
  m.InitLocalize(false);
  const std::string line = "this is a chat line with a badword and something worse in it";
  for (auto _ : state) benchmark::DoNotOptimize(m.GetLocalizeExceptStr(line));
}
BENCHMARK(BM_MaskChatLine);

}  // namespace
