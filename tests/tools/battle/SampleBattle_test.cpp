// The headless runner on the sample set under samples/battle: the tables read through their
// loaders, the skeletons and the sync files whose attack events make the hits land. The campaign
// battle ends as its data decides, repeats step by step, does not depend on the display, the
// frame length or anything but its seed; the endurance line-ups stand until the time limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "battle/data/AnimSyncData.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/artifacts/ArtifactBase.h"
#include "engine/base/strings.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"
#include "tools/battle/BattleCommand.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "tools/battle/TemplatePools.h"

namespace {

using headless::BattleOptions;
using headless::BattleOutcome;
using headless::SampleLineUps;

class SampleBattleTest : public testsupport::SampleSetTest {
 protected:
  static BattleOptions Campaign(int32_t seed) {
    BattleOptions o;
    o.seed = seed;
    o.samples = samples;
    o.allies.assign(std::begin(SampleLineUps::kHeroes), std::end(SampleLineUps::kHeroes));
    o.enemies = samples->CampaignEnemies(SampleLineUps::kCampaignBattleID);
    return o;
  }
  static BattleOptions Endurance(int32_t seed) {
    BattleOptions o = Campaign(seed);
    o.allies.assign(std::begin(SampleLineUps::kEnduranceAllies),
                    std::end(SampleLineUps::kEnduranceAllies));
    o.enemies.assign(std::begin(SampleLineUps::kEnduranceEnemies),
                     std::end(SampleLineUps::kEnduranceEnemies));
    return o;
  }
  // The battle counting every buff application, by the id its unit's newest container carries
  // when the battle hears of it.
  static BattleOptions CountingApplications(const BattleOptions& o,
                                            std::map<int32_t, int32_t>& applied) {
    BattleOptions watched = o;
    watched.display = [&applied](InGameController& c) {
      c.OnAddBuff.add([&applied](engine::Ref<CharacterBase> unit) {
        if (CharacterBase* u = unit.get(); u != nullptr && !u->m_lisBuffContainer.empty())
          ++applied[u->m_lisBuffContainer.back()->BuffID];
      });
    };
    return watched;
  }
  static BattleOutcome RunOnce(const BattleOptions& o) {
    headless::HeadlessBattle battle;
    return battle.Run(o);
  }
  // The battle replayed from the first run's cast record, display off and on, repeats its every
  // step's digest and its statistics.
  static void ExpectReplaysRepeat(const BattleOptions& o, const BattleOutcome& first) {
    for (bool presentation : {false, true}) {
      BattleOptions replay = o;
      replay.replay = true;
      replay.replayText = first.replayText;
      replay.presentation = presentation;
      const BattleOutcome again = RunOnce(replay);
      EXPECT_TRUE(again.decided) << presentation;
      EXPECT_EQ(again.hashes, first.hashes) << presentation;
      EXPECT_EQ(again.statistics, first.statistics) << presentation;
    }
  }
  // The numbers of a ";"-joined text that are not 0.
  static size_t NonZero(const std::string& text) {
    const std::vector<std::string> cells = engine::split(text, ';');
    return static_cast<size_t>(
        std::count_if(cells.begin(), cells.end(), [](const std::string& c) { return c != "0"; }));
  }
  static std::vector<uint64_t> UpToGameOver(const BattleOutcome& out) {
    return {out.hashes.begin(), out.hashes.begin() + out.gameOverStep};
  }
};

TEST_F(SampleBattleTest, TheCampaignEnemiesComeFromTheStageRow) {
  EXPECT_EQ(samples->CampaignEnemies(SampleLineUps::kCampaignBattleID),
            (std::vector<int32_t>{21, 22, 23, 24, 25}));
  EXPECT_TRUE(samples->CampaignEnemies(99).empty());
}

TEST_F(SampleBattleTest, TheCampaignBattleEndsWhenTheMonstersAreWiped) {
  const BattleOutcome out = RunOnce(Campaign(7));
  ASSERT_TRUE(out.decided) << "phase " << out.finalPhase << " steps " << out.steps;
  // The heroes outclass the stage's monsters: a win long before the limit, heroes standing.
  EXPECT_TRUE(out.win);
  EXPECT_FALSE(out.timeOut);
  EXPECT_LT(out.battleSeconds, Battle::Constants::BATTLE_TIME_LIMIT_DEFAULT / 2.0);
  EXPECT_GT(out.battleSeconds, 1.0);
  EXPECT_EQ(out.enemiesLeft, 0);
  EXPECT_GT(out.alliesLeft, 0);
  EXPECT_GT(out.gameOverStep, 0);
  // Damage dealt and taken on both sides, heals from the supporters; HP left on the heroes only.
  EXPECT_GT(out.damageDealt, 1000.0);
  EXPECT_GE(NonZero(out.statistics), 20u) << out.statistics;
  EXPECT_GE(NonZero(out.hpmp), static_cast<size_t>(out.alliesLeft)) << out.hpmp;
  EXPECT_EQ(out.hashes.size(), static_cast<size_t>(out.steps));
}

TEST_F(SampleBattleTest, TheCampaignStageEnteredThroughTheSetUpRunsTheSameBattle) {
  // The stage screen's way in: the begin reply carries the seed and the heroes, the stage row
  // gives the enemies, and the won battle sends its finish request with the statistics.
  BattleOptions entry = Campaign(7);
  entry.enemies.clear();
  entry.campaignStage = SampleLineUps::kCampaignBattleID;
  const BattleOutcome out = RunOnce(entry);
  ASSERT_TRUE(out.decided) << "phase " << out.finalPhase << " steps " << out.steps;
  EXPECT_TRUE(out.win);
  EXPECT_EQ(out.enemiesLeft, 0);
  EXPECT_GT(out.damageDealt, 1000.0);
  const auto finishes = out.RequestsTo("/Campaign/Finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes.front()->Field("statistics"), out.statistics);
  EXPECT_EQ(finishes.front()->Field("hpmps"), out.hpmp);
  EXPECT_EQ(RunOnce(entry).hashes, out.hashes);
}

// The sample's faction-buff row holds for five units of one faction: the stage entry gives both
// line-ups its two buffs, which they keep for the whole battle, with no HUD to show them and the
// display off. A direct spawn gives none.
TEST_F(SampleBattleTest, TheStageEntryGivesBothLineUpsTheirFactionBuffsWithoutAHud) {
  struct Case {
    const char* what;
    bool stageEntry;
    // The faction buffs of every living unit, at the spawn and in the last step with a living
    // enemy (the end of the battle clears every buff).
    std::multiset<int32_t> perUnit;
  };
  const Case cases[] = {{"stage entry", true, {7101, 7102}}, {"direct spawn", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleOptions o = Campaign(7);
    // Per living unit: its buff ids above 7100 (the faction buffs 7101 and 7102). A unit's
    // death clears its buffs.
    auto factionBuffs = [] {
      std::vector<std::multiset<int32_t>> units;
      for (const auto& unit : InGameController::Instance()->Units_All_Current) {
        if (unit.get() == nullptr || unit->CurHP <= 0.0f) continue;
        units.emplace_back();
        for (const auto& buff : unit->m_lisBuffContainer) {
          if (buff && buff->BuffID > 7100) units.back().insert(buff->BuffID);
        }
      }
      return units;
    };
    std::vector<std::multiset<int32_t>> atSpawn, atLastStep;
    auto follow = [&] {
      atSpawn = factionBuffs();
      InGameController::Instance()->OnSyncUpdate.add([&] {
        const auto& enemies = InGameController::Instance()->Units_Enemies_Current;
        if (std::any_of(enemies.begin(), enemies.end(),
                        [](const auto& u) { return u.get() != nullptr && u->CurHP > 0.0f; }))
          atLastStep = factionBuffs();
      });
    };
    if (c.stageEntry) {
      o.enemies.clear();
      o.campaignStage = SampleLineUps::kCampaignBattleID;
      o.troopStart = [&follow] {
        InGameController::OnInitializeComplete.add(follow);
        BattleStageManager::Instance()->StartBattleFromBattleScene();
      };
    } else {
      o.display = [&follow](InGameController&) { follow(); };
    }
    const BattleOutcome out = RunOnce(o);
    EXPECT_TRUE(out.win);
    EXPECT_EQ(atSpawn.size(), 10u);
    ASSERT_FALSE(atLastStep.empty());
    for (const auto& unit : atSpawn) EXPECT_EQ(unit, c.perUnit);
    for (const auto& unit : atLastStep) EXPECT_EQ(unit, c.perUnit);
  }
}

TEST_F(SampleBattleTest, TheSameSeedRepeatsEveryDigestAndText) {
  const BattleOutcome a = RunOnce(Campaign(7));
  const BattleOutcome b = RunOnce(Campaign(7));
  EXPECT_EQ(a.hashes, b.hashes);
  EXPECT_EQ(a.statistics, b.statistics);
  EXPECT_EQ(a.hpmp, b.hpmp);
  // A replay of the automatic battle (no cast record) runs on auto to the same digests.
  BattleOptions replay = Campaign(7);
  replay.replay = true;
  replay.replayText = a.replayText;
  EXPECT_EQ(RunOnce(replay).hashes, a.hashes);
}

TEST_F(SampleBattleTest, AnotherSeedChangesTheDigests) {
  // The seed draws the basic attack's variant (two clips, their hits at other times and of other
  // strength), dodges, critical hits and the death clips.
  const BattleOutcome base = RunOnce(Campaign(7));
  for (int32_t seed : {8, 1234}) {
    const BattleOutcome other = RunOnce(Campaign(seed));
    EXPECT_TRUE(other.decided) << seed;
    EXPECT_NE(UpToGameOver(other), UpToGameOver(base)) << seed;
    EXPECT_NE(other.statistics, base.statistics) << seed;
  }
}

TEST_F(SampleBattleTest, PresentationOnAndOffGiveTheSameDigests) {
  const BattleOutcome off = RunOnce(Campaign(7));
  BattleOptions on = Campaign(7);
  on.presentation = true;
  const BattleOutcome shown = RunOnce(on);
  EXPECT_EQ(shown.hashes, off.hashes);
  EXPECT_EQ(shown.statistics, off.statistics);
  // Off, nothing is asked of the audio or the particles; on, the hits sound and the clips' effects
  // play.
  EXPECT_TRUE(off.sounds.empty());
  EXPECT_TRUE(off.particles.empty());
  ASSERT_FALSE(shown.sounds.empty());
  ASSERT_FALSE(shown.particles.empty());
  EXPECT_TRUE(std::any_of(shown.sounds.begin(), shown.sounds.end(), [](const std::string& s) {
    return s.find("sample_hit_blade") != std::string::npos;
  }));
  for (const char* played : {"play fx_swing", "play fx_burst", "play fx_aura"}) {
    EXPECT_TRUE(std::any_of(shown.particles.begin(), shown.particles.end(),
                            [&](const std::string& s) { return s == played; }))
        << played;
  }
}

TEST_F(SampleBattleTest,
       TheCampaignSkillsGiveTheirBuffsAndTheReplayRepeatsEveryDigestDisplayOnAndOff) {
  // Each campaign unit's skill effect names a buff row (an id without one gives nothing, silently);
  // together they give stat, modifier and control kinds, some by chance.
  const int32_t skillEffects[] = {50211,  80311,  100311, 110211, 210311,
                                  190211, 300311, 320311, 530211, 350211};
  std::vector<Battle::BuffEffectType> kinds;
  int32_t byChance = 0;
  for (int32_t fx : skillEffects) {
    const auto* row = TableManager::Skill::FX::Find(fx, 1);
    ASSERT_NE(row, nullptr) << fx;
    ASSERT_NE(TableManager::Buff::Find(row->BuffID), nullptr) << fx;
    byChance += row->BuffCOND == "CHANCE";
    kinds.push_back(TableManager::Buff::FindEffectType1(row->BuffID));
  }
  EXPECT_GT(byChance, 0);
  for (auto kind : {Battle::BuffEffectType::STAT, Battle::BuffEffectType::MULT_HIT_DAMAGE,
                    Battle::BuffEffectType::STUN, Battle::BuffEffectType::FREEZE,
                    Battle::BuffEffectType::HORROR})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end())
        << static_cast<int32_t>(kind);
  // The battle with its buffs repeats from its seed and cast record, whether it is shown or not.
  ExpectReplaysRepeat(Campaign(7), RunOnce(Campaign(7)));
}

TEST_F(SampleBattleTest, ASecondRunOfOneRunnerGoesAsAFreshRunnersRun) {
  // The objects of a run's pools live in its world: the second run takes none of the first's
  // from the pools (its particles, shown on every hit, and its units are made again).
  struct Case {
    bool presentation;
    bool stageEntry;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const Case& c : cases) {
    BattleOptions o = Campaign(7);
    o.presentation = c.presentation;
    if (c.stageEntry) {
      o.enemies.clear();
      o.campaignStage = SampleLineUps::kCampaignBattleID;
    }
    const BattleOutcome fresh = RunOnce(o);
    headless::HeadlessBattle runner;
    runner.Run(o);
    const BattleOutcome second = runner.Run(o);
    EXPECT_TRUE(second.decided) << c.presentation << c.stageEntry;
    EXPECT_EQ(second.hashes, fresh.hashes) << c.presentation << c.stageEntry;
    EXPECT_EQ(second.particles, fresh.particles) << c.presentation << c.stageEntry;
    EXPECT_EQ(second.sounds, fresh.sounds) << c.presentation << c.stageEntry;
    EXPECT_EQ(second.statistics, fresh.statistics) << c.presentation << c.stageEntry;
  }
}

TEST_F(SampleBattleTest, FrameMultipliersOneAndHundredRunTheSameStepsToTheGameOver) {
  const BattleOutcome one = RunOnce(Campaign(7));
  BattleOptions fast = Campaign(7);
  fast.stepsPerFrame = 100.0f;
  const BattleOutcome hundred = RunOnce(fast);
  ASSERT_GT(one.gameOverStep, 0);
  ASSERT_EQ(hundred.gameOverStep, one.gameOverStep);
  EXPECT_EQ(UpToGameOver(hundred), UpToGameOver(one));
  EXPECT_TRUE(hundred.decided);
  EXPECT_EQ(hundred.win, one.win);
  // A frame runs at most 20 steps: a twentieth of the frames, and some to spare.
  EXPECT_LT(hundred.frames * 10, one.frames);
}

TEST_F(SampleBattleTest, TheEnduranceLineUpsStandUntilTheTimeLimit) {
  const BattleOutcome out = RunOnce(Endurance(7));
  ASSERT_TRUE(out.decided);
  EXPECT_TRUE(out.timeOut);
  EXPECT_FALSE(out.win);  // a campaign battle lost on time
  EXPECT_EQ(out.alliesLeft, 5);
  EXPECT_EQ(out.enemiesLeft, 5);
  EXPECT_GT(out.battleSeconds, Battle::Constants::BATTLE_TIME_LIMIT_DEFAULT - 1.0f);
  // They still fight: damage dealt and healed.
  EXPECT_GT(out.damageDealt, 0.0);
  EXPECT_GE(NonZero(out.statistics), 10u) << out.statistics;
}

TEST_F(SampleBattleTest, TheRangedLineUpsShootEveryKindOfProjectileAndItsShotsHit) {
  BattleOptions o = Endurance(3);
  o.allies.assign(std::begin(SampleLineUps::kRangedAllies), std::end(SampleLineUps::kRangedAllies));
  o.enemies.assign(std::begin(SampleLineUps::kRangedEnemies),
                   std::end(SampleLineUps::kRangedEnemies));
  // The battle's own launch, watched: the shots by template, and the starts of the effects they
  // carry (the shooters start them only through their shots).
  std::map<std::string, int32_t> shots;
  std::map<int32_t, int32_t> hits;
  std::set<CharacterBase*> watched;
  CharacterBase::FireProjectile = [&](CharacterBase& unit, const AnimEvent& e) {
    if (watched.insert(&unit).second) {
      unit.OnStartSkillFX_FXID.add([&hits, id = unit.UnitID](int32_t) { ++hits[id]; });
    }
    if (ProjectileBase::FireFromAnimEvent(unit, e) != nullptr) ++shots[e.info.sProjectileName];
  };
  const BattleOutcome out = RunOnce(o);
  CharacterBase::FireProjectile = nullptr;
  ASSERT_TRUE(out.decided);
  EXPECT_TRUE(out.timeOut);
  for (const headless::SampleProjectile& p : headless::kSampleProjectiles) {
    EXPECT_GT(shots[std::string(p.name)], 0) << p.name;
  }
  for (int32_t shooter : {41, 42, 43, 44}) EXPECT_GT(hits[shooter], 0) << shooter;
  EXPECT_GT(out.damageDealt, 0.0);
}

TEST_F(SampleBattleTest, TheChainLineUpsGiveEveryChainingBuffAndRepeatDisplayOnAndOff) {
  // The chain units' skill effects name buff rows whose kinds cover over-time damage and mana,
  // shields, reflections, sacrifices, triggers, releases and stacks.
  std::set<Battle::BuffEffectType> kinds;
  for (int32_t fx : {40112, 390112, 540111, 150111, 540211, 300111}) {
    const auto* row = TableManager::Skill::FX::Find(fx, 1);
    ASSERT_NE(row, nullptr) << fx;
    ASSERT_NE(TableManager::Buff::Find(row->BuffID), nullptr) << fx;
    kinds.insert(TableManager::Buff::FindEffectType1(row->BuffID));
    kinds.insert(TableManager::Buff::FindEffectType2(row->BuffID));
    kinds.insert(TableManager::Buff::FindEffectType3(row->BuffID));
  }
  using T = Battle::BuffEffectType;
  for (T kind : {T::DOT_DAMAGE, T::BLOOD, T::BURN, T::DOT_MP_P3, T::SHIELD, T::REFLECTION,
                 T::SACRIFICE, T::ADDBUFF_LESSHP, T::ADDBUFF_ATTACK, T::RENEW_KILL, T::STACK_ADD,
                 T::STACK_CHANGE, T::RELEASE_DAMAGE_MAGIC, T::RELEASE_ADDMP})
    EXPECT_TRUE(kinds.contains(kind)) << static_cast<int32_t>(kind);
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kChainAllies), std::end(SampleLineUps::kChainAllies));
  o.enemies.assign(std::begin(SampleLineUps::kChainEnemies),
                   std::end(SampleLineUps::kChainEnemies));
  std::map<int32_t, int32_t> applied;
  const BattleOptions watched = CountingApplications(o, applied);
  const BattleOutcome first = RunOnce(watched);
  // The skills' buffs, the exposure their attack trigger and stacks add, and the stun the third
  // brand turns into.
  for (int32_t id : {7201, 7202, 7203, 7204, 7205, 7206, 7003, 7002})
    EXPECT_GT(applied[id], 0) << id;
  ASSERT_TRUE(first.decided);
  EXPECT_TRUE(first.timeOut);
  EXPECT_EQ(first.alliesLeft, 5);
  EXPECT_EQ(first.enemiesLeft, 5);
  EXPECT_GT(first.damageDealt, 0.0);
  // The chain line-up and the plain bulwarks and menders fight differently from the same seed.
  EXPECT_NE(first.hashes, RunOnce(Endurance(5)).hashes);
  ExpectReplaysRepeat(o, first);
}

TEST_F(SampleBattleTest, AGuildWarsSimulatedAttackGoesStepForStepAsItsShownFight) {
  for (int32_t seed : {3, 7}) {
    SCOPED_TRACE(seed);
    BattleOptions simulated = Campaign(seed);
    simulated.guildWar = true;
    bool simulation = false;
    float speed = 0.0f;
    simulated.display = [&](InGameController& c) {
      simulation = c.IsSimulation && c.IsGuildWar;
      speed = InGameController::GameSpeed();
    };
    const BattleOutcome sim = RunOnce(simulated);
    EXPECT_TRUE(simulation);
    // The simulated attack runs at its own speed: many steps a frame, the same steps.
    EXPECT_FLOAT_EQ(speed, InGameController::kSimulationSpeedMult);
    BattleOptions shown = simulated;
    shown.presentation = true;
    shown.display = [&](InGameController& c) { simulation = c.IsSimulation || !c.IsGuildWar; };
    const BattleOutcome fight = RunOnce(shown);
    EXPECT_FALSE(simulation);
    ASSERT_GT(sim.gameOverStep, 0);
    ASSERT_EQ(fight.gameOverStep, sim.gameOverStep);
    EXPECT_EQ(UpToGameOver(fight), UpToGameOver(sim));
    EXPECT_EQ(fight.win, sim.win);
    // A guild war is a battle of its own: the campaign battle of the seed goes otherwise.
    EXPECT_NE(UpToGameOver(RunOnce(Campaign(seed))), UpToGameOver(sim));
  }
}

TEST_F(SampleBattleTest, TheBossStrikesWithItsThreeAttacksAndRepeatsAtAnyDisplayAndFrameLength) {
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kBossAllies), std::end(SampleLineUps::kBossAllies));
  o.enemies.assign(std::begin(SampleLineUps::kBossEnemies), std::end(SampleLineUps::kBossEnemies));
  // The boss's effect starts and the damage each of them dealt, by effect id: the volley's damage
  // comes from its needles' explosions, which their clips time also with the display off.
  constexpr int32_t kBossUnit = 71;
  std::map<int32_t, int> starts, hits;
  BattleOptions watched = o;
  watched.display = [&](InGameController& c) {
    for (const auto& ref : c.Units_Enemies_Main) {
      CharacterBase* u = ref.get();
      if (u == nullptr || u->UnitID != kBossUnit) continue;
      u->OnStartSkillFX_FXID.add([&starts](int32_t id) { ++starts[id]; });
      u->OnAttack_Target_FXID_Damage.add(
          [&hits](CharacterBase*, int32_t id, float) { ++hits[id]; });
    }
  };
  const BattleOutcome first = RunOnce(watched);
  for (int32_t id : {30030111, 30030211, 30030411}) {
    EXPECT_GT(starts[id], 0) << id;
    EXPECT_GT(hits[id], 0) << id;
  }
  ASSERT_TRUE(first.decided);
  EXPECT_TRUE(first.timeOut);
  EXPECT_GT(first.damageDealt, 0.0);
  EXPECT_NE(first.hashes, RunOnce(Endurance(5)).hashes);
  // The display and the frame length change no step up to the game over (the result delay after
  // it counts frame time).
  const struct {
    bool presentation;
    float stepsPerFrame;
  } runs[] = {{true, 1.0f}, {false, 100.0f}, {true, 100.0f}};
  for (const auto& r : runs) {
    BattleOptions again = o;
    again.presentation = r.presentation;
    again.stepsPerFrame = r.stepsPerFrame;
    const BattleOutcome out = RunOnce(again);
    ASSERT_EQ(out.gameOverStep, first.gameOverStep) << r.presentation << " " << r.stepsPerFrame;
    EXPECT_EQ(UpToGameOver(out), UpToGameOver(first)) << r.presentation << " " << r.stepsPerFrame;
    EXPECT_EQ(out.statistics, first.statistics) << r.presentation << " " << r.stepsPerFrame;
  }
  ExpectReplaysRepeat(o, first);
}

TEST_F(SampleBattleTest, TheGearedLineUpMakesItsPassivesAndArtifactsAndRepeatsDisplayOnAndOff) {
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kGearAllies), std::end(SampleLineUps::kGearAllies));
  o.enemies.assign(std::begin(SampleLineUps::kGearEnemies), std::end(SampleLineUps::kGearEnemies));
  o.allyGear.assign(std::begin(SampleLineUps::kGearAllyGear),
                    std::end(SampleLineUps::kGearAllyGear));
  o.enemyGear.assign(std::begin(SampleLineUps::kGearEnemyGear),
                     std::end(SampleLineUps::kGearEnemyGear));
  // What each place holds at spawn: the passives opened from signature level 3 (3103, 3203) and
  // 5 (3104, 3204), and the heart's table level (-1: no artifact).
  struct Made {
    std::vector<int32_t> passives;
    int32_t artifactLV;
  };
  std::map<int32_t, Made> made;
  BattleOptions watched = o;
  watched.display = [&made](InGameController& c) {
    for (const auto& ref : c.Units_All_Main) {
      CharacterBase* u = ref.get();
      if (u == nullptr) continue;
      Made& m = made[u->PositionNumber];
      for (int32_t id : {3103, 3104, 3203, 3204})
        if (u->FindPassiveBySkillID(id) != nullptr) m.passives.push_back(id);
      m.artifactLV = u->m_lisArtifact.empty() ? -1 : u->m_lisArtifact.front()->ArtifactLV;
    }
  };
  const BattleOutcome first = RunOnce(watched);
  const struct {
    int32_t place;
    std::vector<int32_t> passives;
    int32_t artifactLV;
  } cases[] = {
      {0, {3103, 3104}, 0}, {1, {3203, 3204}, 2}, {2, {3103}, -1},       {3, {3203, 3204}, 5},
      {4, {}, -1},          {5, {3203}, -1},      {6, {3103, 3104}, -1}, {7, {}, -1},
      {8, {3103}, -1},      {9, {}, -1},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(made.contains(c.place)) << c.place;
    EXPECT_EQ(made[c.place].passives, c.passives) << c.place;
    EXPECT_EQ(made[c.place].artifactLV, c.artifactLV) << c.place;
  }
  ASSERT_TRUE(first.decided);
  EXPECT_GT(first.damageDealt, 0.0);
  // The same units without gear fight differently from the same seed, and so do they with their
  // signature levels alone (the passives act) or their artifacts alone (the heart's mana).
  const BattleOutcome plain = RunOnce(Endurance(5));
  EXPECT_NE(first.hashes, plain.hashes);
  BattleOptions signaturesOnly = o;
  BattleOptions artifactsOnly = o;
  for (auto* gears : {&signaturesOnly.allyGear, &signaturesOnly.enemyGear})
    for (headless::UnitGear& g : *gears) g.artifactID = 0;
  for (auto* gears : {&artifactsOnly.allyGear, &artifactsOnly.enemyGear})
    for (headless::UnitGear& g : *gears) g.signatureLV = -1;
  EXPECT_NE(RunOnce(signaturesOnly).hashes, plain.hashes);
  EXPECT_NE(RunOnce(artifactsOnly).hashes, plain.hashes);
  ExpectReplaysRepeat(o, first);
}

TEST_F(SampleBattleTest, TheHeroEffectLineUpUsesItsSignaturesAndRepeatsDisplayOnAndOff) {
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kHeroEffectAllies),
                  std::end(SampleLineUps::kHeroEffectAllies));
  o.enemies.assign(std::begin(SampleLineUps::kHeroEffectEnemies),
                   std::end(SampleLineUps::kHeroEffectEnemies));
  o.allyGear.assign(std::begin(SampleLineUps::kHeroEffectAllyGear),
                    std::end(SampleLineUps::kHeroEffectAllyGear));
  std::map<int32_t, int32_t> applied;
  const BattleOptions watched = CountingApplications(o, applied);
  const BattleOutcome first = RunOnce(watched);
  // The distance burst's start buff, its signature's fall and slow, the self-heal's brace and the
  // cleanse's signature buff.
  for (int32_t id : {7301, 7303, 7304, 7001, 7305}) EXPECT_GT(applied[id], 0) << id;
  ASSERT_TRUE(first.decided);
  EXPECT_TRUE(first.timeOut);
  EXPECT_GT(first.damageDealt, 0.0);
  // Without their signature levels the same heroes fight otherwise from the same seed.
  BattleOptions plain = o;
  plain.allyGear.clear();
  EXPECT_NE(RunOnce(plain).hashes, first.hashes);
  ExpectReplaysRepeat(o, first);
}

TEST_F(SampleBattleTest, TheHeroChoiceLineUpUsesItsEffectsAndRepeatsDisplayOnAndOff) {
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kHeroChoiceAllies),
                  std::end(SampleLineUps::kHeroChoiceAllies));
  o.enemies.assign(std::begin(SampleLineUps::kHeroChoiceEnemies),
                   std::end(SampleLineUps::kHeroChoiceEnemies));
  std::map<int32_t, int32_t> applied;
  const BattleOutcome first = RunOnce(CountingApplications(o, applied));
  // The brace by chance and the focus it gives its caster, the inspiration passed along, and the
  // sharpening of the hits taken.
  for (int32_t id : {7001, 7301, 7305, 7302}) EXPECT_GT(applied[id], 0) << id;
  // One focus for every brace that landed: the chorister's buffs are the only ones of their ids.
  EXPECT_EQ(applied[7301], applied[7001]);
  ASSERT_TRUE(first.decided);
  EXPECT_TRUE(first.timeOut);
  EXPECT_GT(first.damageDealt, 0.0);
  ExpectReplaysRepeat(o, first);
}

TEST_F(SampleBattleTest, TheHeroBuffLineUpRunsEveryHeroKindItGivesAndRepeatsDisplayOnAndOff) {
  // The skills' rows give the hero kinds: the mark, the shield that heals, the heal-back, the sleep
  // with its twist, and the magnum with its magazines.
  using T = Battle::BuffEffectType;
  const struct {
    int32_t buff;
    T kind;
  } kinds[] = {{7401, T::MIDNIGHT_MARK}, {7403, T::SHIELD_BABA},   {7404, T::PARU_DOTHEAL},
               {7405, T::MIKO_SLEEP},    {7407, T::AKIMBO_MAGNUM}, {7408, T::AKIMBO_MAGAZINE}};
  for (const auto& k : kinds)
    EXPECT_EQ(TableManager::Buff::FindEffectType1(k.buff), k.kind) << k.buff;
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kHeroBuffAllies),
                  std::end(SampleLineUps::kHeroBuffAllies));
  o.enemies.assign(std::begin(SampleLineUps::kHeroBuffEnemies),
                   std::end(SampleLineUps::kHeroBuffEnemies));
  std::map<int32_t, int32_t> applied, loadedRemoved;
  int magnumsWhileLoaded = 0;
  // Heals on the allies by unit id, and those that came while the unit carried the heal-back.
  constexpr int32_t kHealBack = 7404;
  std::map<int32_t, int32_t> heals, healsCarrying;
  BattleOptions watched = CountingApplications(o, applied);
  watched.display = [&, count = watched.display](InGameController& c) {
    count(c);
    c.OnHealHP.add([&heals, &healsCarrying](engine::Ref<CharacterBase> unit, float) {
      CharacterBase* u = unit.get();
      if (u == nullptr || !u->IsPlayer()) return;
      ++heals[u->UnitID];
      if (u->CheckBuffExist(kHealBack)) ++healsCarrying[u->UnitID];
    });
    for (const auto& ref : c.Units_Allies_Main) {
      CharacterBase* u = ref.get();
      if (u == nullptr || u->UnitID != 85) continue;
      u->OnRemoveBuff.add([&loadedRemoved](int32_t id) { ++loadedRemoved[id]; });
      u->OnAddBuff.add([&magnumsWhileLoaded, u](int32_t id) {
        if (id == 7407 && u->GetBuffCount(Battle::BuffEffectType::AKIMBO_MAGAZINE) > 0)
          ++magnumsWhileLoaded;
      });
    }
  };
  const BattleOutcome first = RunOnce(watched);
  // The mark's owner gives every attacker of the other side the emboldening; the waking hit on a
  // sleeper leaves it groggy.
  for (int32_t id : {7401, 7402, 7403, 7404, 7405, 7406}) EXPECT_GT(applied[id], 0) << id;
  // No ally heals another: the warden's heals are its shields running out unbroken, the nurse's
  // are its heal-back returning hits, each while the heal-back lasts.
  EXPECT_GT(heals[82], 0);
  EXPECT_GT(heals[83], 0);
  EXPECT_EQ(healsCarrying[83], heals[83]);
  for (int32_t unit : {81, 84, 85}) EXPECT_EQ(heals[unit], 0) << unit;
  // The magnum that makes MaxStack - 1 (4) stacks turns them into five magazines (MaxStack, no
  // signature) and the ATK buff they hold; the ultimate's shots spend them in magazine mode (their
  // debuff comes only then), and the last magazine's removal takes the ATK buff off.
  ASSERT_GT(applied[7409], 0);
  EXPECT_EQ(applied[7408], 5 * applied[7409]);
  // Four magnums make each stance, and none lands while a magazine is left.
  EXPECT_GE(applied[7407], 4 * applied[7409]);
  EXPECT_LE(applied[7407], 4 * applied[7409] + 3);
  EXPECT_EQ(magnumsWhileLoaded, 0);
  EXPECT_GT(applied[7410], 0);
  EXPECT_GT(loadedRemoved[7409], 0);
  ASSERT_TRUE(first.decided);
  EXPECT_TRUE(first.timeOut);
  EXPECT_GT(first.damageDealt, 0.0);
  ExpectReplaysRepeat(o, first);
}

TEST_F(SampleBattleTest, TheHeroFieldLineUpSummonsRainsWalksItsListHoldsItsFieldPushesAndPulls) {
  BattleOptions o = Endurance(5);
  o.allies.assign(std::begin(SampleLineUps::kHeroFieldAllies),
                  std::end(SampleLineUps::kHeroFieldAllies));
  o.enemies.assign(std::begin(SampleLineUps::kHeroFieldEnemies),
                   std::end(SampleLineUps::kHeroFieldEnemies));
  constexpr int32_t kSprout = SampleLineUps::kSummonedSprout;
  constexpr int32_t kFleeting = 7411;  // the sprout's buff, whose removal ends it
  // Effect starts and damaging hits by effect id, the step of the first of each, the sprouts that
  // came, hit and died, and the knock-backs of the templar's strikes checked at the next step.
  std::map<int32_t, int> starts, hits, firstStart, firstHit;
  int step = 0, sprouts = 0, sproutHits = 0, sproutDeaths = 0, summonedBySummoner = 0;
  struct Knock {
    engine::Ref<CharacterBase> unit;
    engine::ui::Vec2 hero, at;
    bool push;
  };
  std::vector<Knock> pending;
  int pushed = 0, pulled = 0, wrongWay = 0, listedShots = 0;
  std::map<int32_t, int32_t> applied;
  BattleOptions watched = CountingApplications(o, applied);
  watched.display = [&, count = watched.display](InGameController& c) {
    count(c);
    const auto watch = [&](CharacterBase& u) {
      u.OnStartSkillFX_FXID.add([&](int32_t id) {
        ++starts[id];
        firstStart.try_emplace(id, step);
      });
      u.OnAttack_Target_FXID_Damage.add([&, hero = &u](CharacterBase* target, int32_t id, float) {
        ++hits[id];
        firstHit.try_emplace(id, step);
        const auto& list = hero->Akimbo_ULT_TargetList;
        if (id == 380111 && std::any_of(list.begin(), list.end(),
                                        [target](const auto& r) { return r.get() == target; }))
          ++listedShots;
        if (target != nullptr && (id == 550111 || id == 550311))
          pending.push_back(
              {target, hero->CenterPosition(), target->CenterPosition(), id == 550111});
      });
    };
    for (const auto& ref : c.Units_Allies_Main)
      if (CharacterBase* u = ref.get()) watch(*u);
    c.OnAddBuff.add([&](engine::Ref<CharacterBase> unit) {
      CharacterBase* u = unit.get();
      if (u == nullptr || u->UnitID != kSprout || u->m_lisBuffContainer.empty() ||
          u->m_lisBuffContainer.back()->BuffID != kFleeting)
        return;
      ++sprouts;
      if (u->IsSummoner() && u->IsPlayer()) ++summonedBySummoner;
      u->OnAttack_Target_FXID_Damage.add([&](CharacterBase*, int32_t, float) { ++sproutHits; });
      u->OnDeath.add([&] { ++sproutDeaths; });
    });
    c.OnSyncUpdate.add([&] {
      ++step;
      for (const Knock& k : pending) {
        const CharacterBase* u = k.unit.get();
        if (u == nullptr || !u->m_bCheckKnockBack) continue;
        const engine::ui::Vec2 move = u->m_vecKnockBackMoveAmount;
        const engine::ui::Vec2 away{k.at.x - k.hero.x, k.at.y - k.hero.y};
        const float along = move.x * away.x + move.y * away.y;
        // A push moves straight away from the hero; a hook brings a unit farther than the spot in
        // front plus the scatter (1.3) closer to it.
        if (k.push) {
          ++(along > 0.0f ? pushed : wrongWay);
        } else if (away.x * away.x + away.y * away.y > 1.3f * 1.3f) {
          ++(along < 0.0f ? pulled : wrongWay);
        }
      }
      pending.clear();
    });
  };
  const BattleOutcome first = RunOnce(watched);
  // The summon: one sprout a cast beside the summoner's target, a summoned unit of its side that
  // carries its buff, fights, and is gone when the buff ends.
  EXPECT_GT(starts[270211], 0);
  EXPECT_EQ(sprouts, starts[270211]);
  EXPECT_EQ(summonedBySummoner, sprouts);
  EXPECT_GT(sproutHits, 0);
  EXPECT_GT(sproutDeaths, 0);
  // The barrage: every tick drops one ball, whose blast hits where it lands (the last volley's
  // balls may still be falling at the time limit).
  ASSERT_GT(starts[120111], 0);
  EXPECT_LE(starts[120112], 5 * starts[120111]);
  EXPECT_GE(starts[120112], 5 * (starts[120111] - 1));
  EXPECT_GT(hits[120112], 0);
  // The ultimate publishes its list and its shots walk it (the shot after the last entry searches
  // as usual), in magazine mode with their debuff.
  EXPECT_GT(starts[380112], 0);
  EXPECT_GT(listedShots, 0);
  EXPECT_GT(applied[7410], 0);
  // The bloom hits only once its delay (1.5 s) has run.
  ASSERT_GT(hits[480111], 0);
  EXPECT_GE((firstHit[480111] - firstStart[480111]) * Battle::Constants::DELTA_TIME_SYNC,
            1.5f - 0.05f);
  // The templar's strike pushes and its hook pulls.
  EXPECT_GT(pushed, 0);
  EXPECT_GT(pulled, 0);
  EXPECT_EQ(wrongWay, 0);
  ASSERT_TRUE(first.decided);
  EXPECT_TRUE(first.timeOut);
  EXPECT_GT(first.damageDealt, 0.0);
  ExpectReplaysRepeat(o, first);
}

// ---- The loader --------------------------------------------------------------------------------

class SampleFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.emplace();
    folder_ = temp_->paths().data / "samples";
    std::filesystem::copy(headless::DefaultSamplesFolder(), folder_,
                          std::filesystem::copy_options::recursive);
  }
  void TearDown() override { temp_.reset(); }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(folder_ / relative, std::ios::binary | std::ios::trunc) << text;
  }

  std::optional<testsupport::TempPaths> temp_;
  std::filesystem::path folder_;
};

TEST_F(SampleFolderTest, TheSampleFolderLoadsWhole) {
  auto loaded = headless::LoadBattleSamples(folder_);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const headless::BattleSamples& set = *loaded.value();
  EXPECT_EQ(set.skeletons.size(), 2u);
  EXPECT_EQ(set.sync.size(), 48u);
  EXPECT_TRUE(set.constants && set.audios);
  EXPECT_TRUE(set.InitTables().ok());
}

TEST_F(SampleFolderTest, ABadFileFailsWithItsName) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;  // a part of the error after the file's name
  };
  const Case cases[] = {
      {"tables/UnitBase.csv", "Index,ID\nInt,Int\n11,11\n", ""},
      {"tables/SkillFX.csv", "", ""},
      {"tables/NoSuchTable.csv", "Index\nInt\n1\n", "no balance table"},
      {"skeletons/slime_01.skel.json",
       "{\"name\": \"slime_01\", \"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}", ""},
      {"sync/11.json", "{\"sAnimState\": \"atk_01\"}\nnot json\n", "line 2"},
      {"sync/12.json",
       "{\"sAnimState\": \"atk_01\", \"sEventType\": \"SKILL_FX\", \"sSkillFXID\": "
       "\"NO_SUCH_FX\"}\n",
       "unknown skill effect"},
      {"sync/13.json", "{\"sAnimState\": \"atk_01\", \"sEventType\": \"LOUD\"}\n",
       "unknown event type"},
      {"sync/77.json", "{\"sAnimState\": \"atk_01\"}\n", "no unit row"},
      {"settings/BattleConstants.asset", "{\"SkillPauseDuration\": \"long\"}", ""},
      {"settings/Unknown.asset", "{}", "not a battle settings record"},
  };
  for (const Case& c : cases) {
    SetUp();
    Write(c.file, c.text);
    auto loaded = headless::LoadBattleSamples(folder_);
    ASSERT_FALSE(loaded.ok()) << c.file;
    const std::string& message = loaded.error().message;
    EXPECT_NE(message.find((folder_ / c.file).string()), std::string::npos)
        << c.file << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.file << ": " << message;
    TearDown();
  }
}

TEST_F(SampleFolderTest, AUnitNamingAMissingSkeletonFails) {
  std::filesystem::remove(folder_ / "skeletons" / "slime_01.skel.json");
  auto loaded = headless::LoadBattleSamples(folder_);
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().message.find("UnitBase.csv"), std::string::npos);
  EXPECT_NE(loaded.error().message.find("slime_01"), std::string::npos);
  EXPECT_FALSE(headless::LoadBattleSamples(folder_ / "missing").ok());
}

// ---- The client's --battle option ---------------------------------------------------------------

TEST(BattleCommandTest, TheSampleBattleGivesOneSummaryLine) {
  std::string line;
  ASSERT_EQ(headless::RunBattleCommand(headless::DefaultSamplesFolder(), line), 0) << line;
  EXPECT_EQ(line.rfind("battle: win, ", 0), 0u) << line;
  EXPECT_NE(line.find(" damage dealt, "), std::string::npos) << line;
  EXPECT_NE(line.find(" vs 0 left, digest 0x"), std::string::npos) << line;
  EXPECT_NE(line.find("; ranged: loss on time, 4388 steps, "), std::string::npos) << line;
  EXPECT_NE(line.find("; chains: loss on time, 4388 steps, "), std::string::npos) << line;
  EXPECT_NE(line.find("; gear: "), std::string::npos) << line;
  EXPECT_NE(line.find("; hero effects: loss on time, 4388 steps, "), std::string::npos) << line;
  EXPECT_NE(line.find("; boss: loss on time, 4388 steps, "), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // The same battle, the same line.
  std::string again;
  headless::RunBattleCommand(headless::DefaultSamplesFolder(), again);
  EXPECT_EQ(again, line);
}

TEST(BattleCommandTest, AFolderThatDoesNotLoadFails) {
  std::string line;
  EXPECT_EQ(headless::RunBattleCommand("no/such/samples", line), 1);
  EXPECT_EQ(line, "battle: no/such/samples: no such folder");
}

}  // namespace
