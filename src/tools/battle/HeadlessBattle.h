#pragma once
// A battle run without display: its own world on the manual clock, the code-built unit templates
// behind the pools, the controller started from a seed and stepped frame by frame until the
// battle reaches its result popup (or a step limit). A run either spawns two line-ups directly
// on their sides, or enters a campaign stage as the stage screen does: the player's heroes and
// troop are set as the account's local records, the set-up's stage entry loads the battle
// scene, the troop popup's start sends the begin request to a scripted game server whose reply
// carries the seed and the player's units, the scene's initializer spawns both line-ups from
// the set-up's spawn lists, and the end sends its finish request to the same server, whose
// reply opens the result popup.
// A general-arena fight is entered the same way from the opponent list, an arena record's replay
// from its statistics, and a content's fight (the world boss) from its screen, against a game
// server of the caller's.
// After every step a 64-bit digest of the battle state is kept, so two runs can be compared
// step by step. The balance tables must be in the registry before a run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleResultServices.h"
#include "battle/InGamePools.h"
#include "tools/battle/BattleSamples.h"

class InGameController;

namespace headless {

struct BattleSamples;

struct BattleOptions {
  int32_t seed = 1;
  std::vector<int32_t> allies;   // unit ids by position 0 to 4, 0 for an empty place
  std::vector<int32_t> enemies;  // unit ids by position 5 to 9 (direct spawn only)
  // Direct spawn: the gear of each side's units by position (a position past the end: none).
  std::vector<UnitGear> allyGear;
  std::vector<UnitGear> enemyGear;
  // Direct spawn: the enemy of position 5 is the world boss, spawned from the big boss's template
  // (whose body points make it the world boss) without gear; the battle's mode stays the
  // campaign's.
  bool worldBoss = false;
  // Above 0: the campaign stage battle (a stage row of the registry) entered through the battle
  // set-up, its enemies taken from the stage row; the allies are the player's heroes, which the
  // begin reply sends back in their places together with `seed`. 0: both line-ups spawned
  // directly.
  int32_t campaignStage = 0;
  // With campaignStage 0: the labyrinth battle entered through the battle set-up and the
  // labyrinth manager, as the board's battle popup enters it. The allies are the player's heroes
  // (the labyrinth party, whole), which the begin reply sends back in their places with `seed`;
  // the enemies are `enemies` in their places. The finish goes through the labyrinth manager,
  // whose party then carries the HP and MP of the battle's text.
  bool maze = false;
  // Given (with maze true): the press that leads into the labyrinth battle, run in the battle's
  // world once the player and its heroes are set, in place of the direct entry (a road test
  // enters the labyrinth against the game server of `gameServer` and presses the battle popup's
  // start there, which must end in the set-up's labyrinth entry).
  std::function<void()> enterMaze;
  // Labyrinth entry: the allies' carried HP and MP as the begin reply sends them.
  int32_t mazeAllyHp = 100000;
  int32_t mazeAllyMp = 0;
  // The HTTP status and body of the game server's finish reply (an empty body: a good campaign
  // finish). 400 or more fails the finish request, whose restart box ends the session: the battle
  // opens no popup or box of its own and the run waits ten seconds of frames for one, then ends.
  // A body whose result code is not 0 fails it too; the battle then shows its own box.
  int32_t finishStatus = 200;
  std::string finishBody;
  int32_t level = 30;
  int32_t maxSteps = 20000;  // safety stop; a 90-second battle takes about 5,500 steps
  // The frame time in fixed steps: 100 runs about 100 steps in each frame. The steps, and so the
  // digests, are the same at any value; only the frames that carry them differ.
  float stepsPerFrame = 1.0f;
  // A replay of an earlier run from its cast record (none: the run was fully automatic, and the
  // replay runs on auto as a server replay without record does). Direct spawn only.
  bool replay = false;
  // The player's auto option: on, every unit casts by itself, as a replay without record does.
  bool autoPlay = true;
  std::optional<std::string> replayText;
  bool keepHashes = true;  // false keeps only the final digest (benchmarks)
  // The sample set whose skeletons, sync data and settings the run registers (its tables must be
  // in the registry); none runs on the code-built templates alone.
  std::shared_ptr<const BattleSamples> samples;
  // Display on: the battle's sounds and particles are asked for and recorded (see the outcome);
  // off, the battle runs without display, as a simulated battle does.
  bool presentation = false;
  // The battle asks the services installed before the run (the client's, as its start-up
  // installed them) in place of the runner's recording ones: its sounds reach the client's audio
  // manager and the outcome records none, and those services say whether the display is on.
  bool installedServices = false;
  // false: no digest at all, the final one stays 0 (a benchmark of the battle without the
  // runner's per-step digest).
  bool digests = true;
  // Direct spawn, not a replay: a guild-war battle, initialized as the guild war's simulated
  // attack with the display off (which ends from play straight in the phase NONE: that step is
  // its game over) and as its shown fight with the display on.
  bool guildWar = false;
  // Called once the battle is entered, before its first step, with its controller: display
  // widgets shown against the battle (a test's HUD) subscribe to it here. Direct spawn only.
  std::function<void(InGameController&)> display;
  // Campaign entry: the troop popup's start, when the battle scene has asked for the popup.
  // Given, it runs in place of the runner's own start of the battle
  // (BattleStageManager::StartBattleFromBattleScene): the caller opens the scene's windows here,
  // as the troop popup does (the battle HUD, whose showing starts the battle).
  std::function<void()> troopStart;
  // Campaign entry: the address of a game server that answers the begin and finish requests
  // itself (a test's loopback game server) over the network client's own transport; the run
  // then waits out each request in flight and records none in the outcome. Empty: the runner's
  // scripted server answers.
  std::string gameServer;
  // Campaign only: the press that leads into the stage battle, run in the battle's world once the
  // player, its heroes and troop are set, in place of the direct entry of `campaignStage` (a road
  // test drives the lobby's windows there, which must end in the battle set-up's entry of that
  // stage).
  std::function<void()> enterCampaign;
  // Given (with campaignStage 0 and maze false): an arena fight (of the general or the world
  // arena), entered as the opponent list's battle button enters it. It runs in the battle's world
  // once the player and its heroes (the allies, by position, as its arena troop) are set, works
  // the list against the game server of `gameServer` (whose choice reply carries the seed and the
  // opponent's heroes) and must end in the set-up's arena entry. The battle simulates from the
  // arena manager's seed, its finish goes through the arena manager, and the shown fight the finish
  // reply starts is skipped to its result popup, as the player's skip does.
  std::function<void()> enterArena;
  // Given (with campaignStage 0, maze false and no enterArena): an arena record's replay, entered
  // as the statistics' replay button enters it. It runs in the battle's world once the player and
  // its heroes are set, works the screens against the game server of `gameServer` (whose replay
  // reply carries the seed and both sides) and must end in the set-up's replay start. The battle
  // scene shows its HUD, whose showing starts the replay, and the run ends at the replay's result
  // popup; nothing is sent at its end.
  std::function<void()> enterArenaReplay;
  // Given (with campaignStage 0, maze false and no other entry): the fight of a content whose
  // troop popup's start begins it (the world boss, the guild boss), in the mode `contentMode`. The
  // press runs in the battle's world once the player and its heroes (the allies, by position, as
  // the mode's troop) are set: a road test works the content's screen against the game server of
  // `gameServer` there, which must end in the set-up's entry of that mode. The begin and the
  // finish go through the content's manager; the begin reply carries the seed and the allies in
  // their places.
  std::function<void()> enterContent;
  Battle::GameModeType contentMode = Battle::GameModeType::NONE;
  // Campaign, arena and content entries: each result popup the battle's end asks for, with its
  // operation and the finish reply it got (none for a replay), as the client's result services
  // get it (a road test shows the real popup here). The outcome records the asks either way.
  std::function<void(const std::string& popup, const std::string& operation,
                     const BattleResultServices::FinishReply* reply)>
      showResult;
  // Campaign, arena, labyrinth and content entries: run after the battle's last word (its result
  // popup or box), before the run releases its world, with a step of one frame (a road test's
  // return to the lobby).
  std::function<void(const std::function<void()>& tick)> afterResult;
};

// A request the game server received: its path and its fields (the query of a GET, the body of a
// form POST), decoded, in order.
struct SentRequest {
  std::string path;
  std::vector<std::pair<std::string, std::string>> fields;
  // The first value of a field.
  std::optional<std::string> Field(std::string_view name) const;
  bool operator==(const SentRequest&) const = default;
};

struct BattleOutcome {
  bool decided = false;  // the battle reached its result
  bool win = false;
  bool timeOut = false;
  int32_t steps = 0;  // fixed steps run
  int32_t frames = 0;
  int32_t units = 0;             // units on the field at the end
  int32_t finalPhase = 0;        // the controller's phase at the end (Battle::InGameStateType)
  int32_t seed = 0;              // the seed the battle's generator started from
  float limitLeft = 0.0f;        // the battle time left on the limit
  double battleSeconds = 0.0;    // the battle time the clock counted in play
  uint64_t digest = 0;           // the state digest after the last step
  std::vector<uint64_t> hashes;  // the digest after each fixed step
  int32_t gameOverStep = 0;      // the step after which the game over began (0: never)
  // The run's cast record as a finish request sends it; none for a fully automatic battle.
  std::optional<std::string> replayText;
  // The statistics text and the HP/MP text at the result, as a finish request sends them.
  std::string statistics;
  std::string hpmp;
  // Campaign entry: every request the game server received, in order (the begin request, the
  // finish request of a won battle), and what the battle's end asked of the result screens
  // ("SendFinish StageManager::Send_CampaignFinish", "ResultPopup_Campaign.InitializeWin reply",
  // ...), in order.
  std::vector<SentRequest> requests;
  std::vector<std::string> resultAsks;
  // Labyrinth entry: the party after the finish reply, "hero id:HP/MP" in its order.
  std::vector<std::string> mazeParty;
  // The requests to a path.
  std::vector<const SentRequest*> RequestsTo(std::string_view path) const;
  double damageDealt = 0.0;  // summed over every slot
  int32_t kills = 0;         // the slots' kills (counted by guild-war kill streaks)
  int32_t alliesLeft = 0;    // units on each side at the end
  int32_t enemiesLeft = 0;
  // With presentation on, the sounds and voices the battle asked for ("PlaySound <bundle> <track>
  // <name> ...", "PlayForIngameVoice <bundle> <name>") and the particle calls ("play <name>"),
  // oldest first; both empty with it off.
  std::vector<std::string> sounds;
  std::vector<std::string> particles;
};

// The result in the words of the runner's summaries: "win", "loss on time", "loss", or
// "undecided" for a battle that did not reach its result.
const char* ResultText(const BattleOutcome& out);

// The digest of the current units in list order: id, position number, state, the bits of the
// centre, HP, MP, shield, flags (without REPLAY and NO_STATUSBAR, so a replay and a battle with
// the display on digest as the battle) and each buff container's id and times.
uint64_t StateHash(const InGameController& controller);

class HeadlessBattle {
 public:
  HeadlessBattle();
  ~HeadlessBattle();
  HeadlessBattle(const HeadlessBattle&) = delete;
  HeadlessBattle& operator=(const HeadlessBattle&) = delete;

  BattleOutcome Run(const BattleOptions& options);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace headless
