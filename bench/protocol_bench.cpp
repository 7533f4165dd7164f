// Decoding the largest reply of the game server, the state after login, through the request
// routines' decoder, beside simdjson's own DOM parse of the same bytes. Argument: the account's
// heroes; 1,500 (about 0.9 MB: their equipment, 2,500 pieces, the items, skins and furniture) or
// 10,000 (about 5 MB: a large account with 20,000 pieces). The decoder's "x_dom" counter is its
// time per decode over the DOM parse's, timed in the same run.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AnchorRatio.h"
#include "engine/io/json.h"
#include "net/protocol/AccountRecords.h"

namespace {

using namespace ZKShare::Define;

template <class T>
SharedList<T> ListOf(size_t n, T (*make)(size_t)) {
  auto list = std::make_shared<std::vector<T>>();
  list->reserve(n);
  for (size_t i = 0; i < n; ++i) list->push_back(make(i));
  return list;
}

Shared<SEquip> Equip(size_t i) {
  auto e = std::make_shared<SEquip>();
  e->tableid = 310000 + static_cast<int32_t>(i % 400);
  e->lv = static_cast<int32_t>(i % 15);
  e->bonusid = static_cast<int32_t>(i % 7);
  e->equipid = 1'000'000 + static_cast<int32_t>(i);
  e->exp = static_cast<int32_t>(i * 37 % 10'000);
  return e;
}

Shared<SHero> Hero(size_t i) {
  auto h = std::make_shared<SHero>();
  h->heroid = 50'000 + static_cast<int32_t>(i);
  h->tableid = 100'000 + static_cast<int32_t>(i % 180);
  h->skinid = i % 5 == 0 ? 200'000 + static_cast<int32_t>(i % 60) : 0;
  h->factionid = static_cast<int32_t>(i % 6);
  h->grade = static_cast<int32_t>(i % 12);
  h->level = static_cast<int32_t>(1 + i % 240);
  h->locking = i % 3 == 0;
  h->equips = ListOf<Shared<SEquip>>(4, &Equip);
  if (i % 4 == 0) {
    h->artifact = std::make_shared<SArtifact>();
    h->artifact->artifactid = 7000 + static_cast<int32_t>(i % 30);
    h->artifact->level = static_cast<int32_t>(i % 10);
  }
  h->signature = i % 8 == 0 ? static_cast<int32_t>(i % 5) : -1;
  h->abilitys = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{11, 24, 37});
  return h;
}

Shared<SItem> Item(size_t i) {
  return std::make_shared<SItem>(400'000 + static_cast<int32_t>(i), static_cast<int32_t>(i * 13));
}

Shared<SSkin> Skin(size_t i) {
  auto s = std::make_shared<SSkin>();
  s->index = 200'000 + static_cast<int32_t>(i);
  return s;
}

Shared<SHousingObj> Furniture(size_t i) {
  auto o = std::make_shared<SHousingObj>();
  o->housingobjid = 90'000 + static_cast<int32_t>(i);
  o->tableid = 600'000 + static_cast<int32_t>(i % 250);
  o->lv = static_cast<int32_t>(i % 5);
  o->exp = static_cast<int32_t>(i % 100);
  o->locking = i % 2 == 0;
  return o;
}

int32_t Id(size_t i) { return static_cast<int32_t>(50'000 + i); }

// A realistic state after login, as the server writes it.
std::string AccountFirstText(size_t heroes) {
  ServerProtocol::ResAccountFirst first;
  first.herolist = ListOf<Shared<SHero>>(heroes, &Hero);
  first.equiplist = ListOf<Shared<SEquip>>(heroes <= 1'500 ? 2'500 : 2 * heroes, &Equip);
  first.items = ListOf<Shared<SItem>>(1'000, &Item);
  first.skins = ListOf<Shared<SSkin>>(300, &Skin);
  first.equipskins = ListOf<Shared<SSkin>>(60, &Skin);
  first.housingobjs = ListOf<Shared<SHousingObj>>(500, &Furniture);
  first.arenaheroids = ListOf<int32_t>(5, &Id);
  first.worldarenaheroids = ListOf<int32_t>(15, &Id);
  first.resonancelv = 240;
  first.highestcp = 12'345'678'901;
  first.table = "5d41402abc4b2a76b9719d911017c592";
  return engine::json::encode(first);
}

const std::string& Text(const benchmark::State& state) {
  static const std::string normal = AccountFirstText(1'500);
  static const std::string large = AccountFirstText(10'000);
  return state.range(0) <= 1'500 ? normal : large;
}

// simdjson's DOM parse of `text`, its parser's buffers kept from one parse to the next.
class DomParse {
 public:
  explicit DomParse(const std::string& text) : padded_(text) {}
  bool operator()() {
    simdjson::dom::element root;
    if (parser_.parse(padded_).get(root)) return false;
    benchmark::DoNotOptimize(root);
    return true;
  }

 private:
  simdjson::dom::parser parser_;
  const simdjson::padded_string padded_;
};

void BM_AccountFirst_RoutineDecoder(benchmark::State& state) {
  const std::string& text = Text(state);
  double seconds = 0.0;
  for (auto _ : state) {
    auto reply = std::make_shared<ServerProtocol::ResAccountFirst>();
    const benchanchor::Clock::time_point start = benchanchor::Clock::now();
    engine::Result<void> read = engine::json::decode_into(text, *reply);
    seconds += benchanchor::SecondsSince(start);
    if (!read.ok()) state.SkipWithError("the state after login did not decode");
    benchmark::DoNotOptimize(reply->herolist);
    // The reply lives on with its handlers; its freeing is not part of the decode.
    state.PauseTiming();
    reply.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
  DomParse dom(text);
  benchanchor::ReportRatio(state, "dom", seconds, static_cast<double>(state.iterations()),
                           benchanchor::SecondsPerCall(dom));
}
BENCHMARK(BM_AccountFirst_RoutineDecoder)->Arg(1'500)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_AccountFirst_SimdjsonDom(benchmark::State& state) {
  const std::string& text = Text(state);
  DomParse dom(text);
  for (auto _ : state) {
    if (!dom()) state.SkipWithError("simdjson could not parse it");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_AccountFirst_SimdjsonDom)->Arg(1'500)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
