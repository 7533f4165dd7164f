#pragma once
// What the boss roads on the battle sample share (the guild boss's, the event boss's): the boss of
// the sample's campaign battle, that battle made the boss's, the runner's options of a hunt whose
// begin and finish a test's game server answers, the screens' start in the battle's world and the
// wait for the requests a screen sent.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "engine/base/datetime.h"
#include "engine/base/format.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "support/AudioClips.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableGroup.h"
#include "tables/rows/BattleStageTables.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"

namespace testsupport {

// The first monster of the sample's campaign battle (headless::SampleLineUps::kCampaignBattleID)
// and its place among the enemies, 1 to 5; a unit of 0 when the battle has none.
struct SampleBoss {
  int32_t unit = 0;
  int32_t slot = 0;
};
inline SampleBoss FirstCampaignMonster(const headless::BattleSamples& samples) {
  const std::vector<int32_t> monsters =
      samples.CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
  for (size_t slot = 0; slot < monsters.size(); ++slot) {
    if (monsters[slot] != 0) return {monsters[slot], static_cast<int32_t>(slot) + 1};
  }
  return {};
}

// The group's campaign battle as a boss's battle: the boss in its place and, when given, the
// battle's type ("EVENTBOSS"). The group must own its BattleCampaign table (OwnTable).
inline void MakeCampaignBossBattle(TableData::TableGroup& group, int32_t bossSlot,
                                   const std::string& battleType = "") {
  for (auto& row : group.BattleCampaignTable->List) {
    if (row->Index != headless::SampleLineUps::kCampaignBattleID) continue;
    auto hunt = std::make_shared<std::remove_cvref_t<decltype(*row)>>(*row);
    hunt->BossPOS = bossSlot;
    if (!battleType.empty()) hunt->BattleType = battleType;
    row = hunt;
  }
}

// Waits out the requests in flight, then runs one more frame.
inline void SettleRoad() {
  for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::World::current()->tick();
  }
  engine::World::current()->tick();
}

// The sample's campaign heroes, by place.
inline std::vector<int32_t> SampleHeroes() {
  return {std::begin(headless::SampleLineUps::kHeroes), std::end(headless::SampleLineUps::kHeroes)};
}

// The game server's begin and finish of a hunt in `area` (Guild, Event): the seed 4242 and the
// sample's heroes in their places; the gold after the fight and the tries left, with an empty gain.
inline void AnswerHunt(gametest::LoopbackGameServer& game, gametest::Area area, int64_t gold,
                       int32_t triesLeft) {
  game.answer(
      area, gametest::Action::Begin,
      gametest::GoodReply(R"("randomseed":4242,"myheroes":)" + BattleHeroesJson(SampleHeroes())));
  game.answer(
      area, gametest::Action::Finish,
      gametest::GoodReply(R"("huntingcount":)" + std::to_string(triesLeft) +
                          R"(,"currency":{"gold":)" + std::to_string(gold) + R"(},"gain":{})"));
}

// The runner's options of a hunt (GUILD_HUNT) on the sample against the game server at `url`:
// its heroes as the troop, the display on (the boss's damage is tallied as the display shows it),
// each result popup shown as the client shows it. The caller gives the entry (enterContent).
inline headless::BattleOptions HuntOptions(std::shared_ptr<const headless::BattleSamples> samples,
                                           const std::string& url) {
  headless::BattleOptions o;
  o.seed = 99;  // the begin reply's seed is the one that counts
  o.samples = std::move(samples);
  o.allies = SampleHeroes();
  o.gameServer = url;
  o.contentMode = Battle::GameModeType::GUILD_HUNT;
  o.presentation = true;
  o.showResult = [](const std::string& popup, const std::string& operation,
                    const BattleResultServices::FinishReply* reply) {
    ResultPopupTemplates::Show(popup, operation, reply);
  };
  return o;
}

// The screens' start in the battle's world, on 4 March 2024 at noon: fresh input, the UI sounds
// and the lending manager (its start asks for the lend list, which is waited out).
inline void StartHuntScreens() {
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 4, 12, 0, 0));
  engine::ui::InputSim::reset();
  PrepareUiSounds();
  MercenaryManager::Instance();
  SettleRoad();
}

// The value of a field of the first request to the path; "(none)" without one.
inline std::string FieldOf(const gametest::LoopbackGameServer& game, const std::string& path,
                           const std::string& name) {
  for (const auto& r : game.requests()) {
    if (r.path != path) continue;
    for (const auto& [n, v] : r.fields)
      if (n == name) return v;
  }
  return "(none)";
}

// What a hunt's road sent under `area` ("/Guild", "/Event"): exactly `paths` there, in order; a
// begin for the boss with the sample's heroes in their places; a finish with the battle's texts.
inline void ExpectHuntSent(const gametest::LoopbackGameServer& game, const std::string& area,
                           const std::vector<std::string>& paths, const std::string& bossIndex) {
  std::vector<std::string> sent;
  for (const auto& r : game.requests()) {
    if (r.path.rfind(area + "/", 0) == 0) sent.push_back(r.path);
  }
  EXPECT_EQ(sent, paths);
  EXPECT_EQ(FieldOf(game, area + "/Begin", "bossindex"), bossIndex);
  EXPECT_EQ(FieldOf(game, area + "/Begin", "heroids"), "1;2;3;4;5");
  EXPECT_FALSE(FieldOf(game, area + "/Finish", "statistics").empty());
  EXPECT_NE(FieldOf(game, area + "/Finish", "lcp"), "(none)");
  EXPECT_NE(FieldOf(game, area + "/Finish", "hpmps"), "(none)");
}

// The hunt result popup's damage against the next reward step, for steps at 1,000 and 5,000,000.
inline std::string HuntDamageText(int64_t damage) {
  return engine::format("<color=#d2b54f>{0:N0}</color>/{1:N0}", damage,
                        damage < 1000 ? 1000 : 5'000'000);
}

}  // namespace testsupport
