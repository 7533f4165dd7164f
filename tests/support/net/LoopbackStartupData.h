#pragma once
// Sample data for what start-up and the lobby ask of the loopback game server, for tests and
// local runs only: the gate calls, the balance tables (a small generated table set zipped with
// the archive password, followed by its 16-byte MD5), the localization archive, a normal login
// with a token, a player owning heroes, equipment and items of the sample tables, and the lobby's
// account calls. Every other call keeps its default success. With the battle sample's campaign
// (UseBattleSamples) the player's five heroes are the sample's heroes and the server plays the
// campaign: Campaign/Begin places the heroes the request names and carries the seed, and
// Campaign/Finish moves the progress to the next stage and adds the stage's rewards.
//
//   engine::testing::LoopbackServer http;
//   gametest::LoopbackGameServer game(http);
//   auto data = gametest::MakeStartupData(2);   // Result<StartupData>
//   gametest::ServeStartupData(game, *data, http.url(""));

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/result.h"
#include "engine/base/secret.h"
#include "model/define/Versions.h"
#include "support/ZipTexts.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/StageTables.h"

namespace gametest {

// One bundle of the sample set: its manifest name, its bytes and its build hash.
struct SampleBundle {
  std::string name;
  std::string bytes;
  std::string hash;
};

struct StartupData {
  std::string balanceArchive;   // the zip of the table set
  std::string balanceDigest;    // its MD5 as 32 lower-case hex digits
  std::string localizeArchive;  // the zip of one language table and the word filter
  engine::DateTime now;         // the server time of the gate and login replies
  std::string token = "loopback-token";
  // The login reply's chat address: empty (no chat server) unless a chat hub is started for it.
  std::string chatip;
  // The login reply's tutorial bits: 0 is a new player.
  int64_t tutorial = 1;
  // The login reply marks the player an administrator, whose developer console this server's
  // Admin/Console answers, granting heroes and currency to the account (LoopbackAdminConsole.h).
  bool admin = false;
  // The protocol version of the gate reply; another than the client's is a mismatch.
  int32_t protocolVersion = ZKShare::Define::Ver::PROTOCOL_VERSION;
  // The bundles served under "/bundles/" with their manifest (none until LoadPackedBundles).
  std::vector<SampleBundle> bundles;
  std::string bundleManifest;
  // The player's heroes (hero id k + 1 is unit heroUnits[k]) at this level, as the first data
  // sends them and a campaign begin reply places them.
  std::vector<int32_t> heroUnits = {1, 2};
  int32_t heroLevel = 1;
  // A large account instead, when above 0: this many heroes (hero id k + 1 is unit
  // heroUnits[k % size]), each with two of the 2 x accountHeroes pieces of equipment.
  int32_t accountHeroes = 0;
  // The campaign stages in the table's order, the seed of every campaign battle and the
  // progress the login reply names.
  std::vector<TableData::TableData_Stage> stages;
  int32_t campaignSeed = 5;
  std::string campaign = "1-1";
};

// The tables the battle sample's campaign replaces in the generated set: units, skills, buffs,
// the campaign's stages and battles, and the opening tutorials with their troop and battles.
inline constexpr const char* kBattleSampleTables[] = {
    "UnitBase", "UnitGrade",      "UnitLV",         "UnitTier",    "SkillBase",
    "SkillFX",  "SkillLV",        "Buff",           "FactionBuff", "Basic",
    "Stage",    "BattleCampaign", "BattleTutorial", "Tutorial",    "TutorialBattleHero"};

// The generated set of `rowsPerLargeTable` rows with the battle sample's tables of the folder
// (samples/battle/tables) in place of its own, archived again: the player's heroes become the
// sample's five campaign heroes at level 30 and the server plays the folder's stages. The stages
// are read through the table reader, whose source is none afterwards (LoadGeneratedTables): a
// client in the same process sets its own after this.
// `more` are further tables by name, put in last (the loopback world's).
engine::Result<void> UseBattleSamples(StartupData& data, int32_t rowsPerLargeTable,
                                      const std::filesystem::path& tables,
                                      const std::map<std::string, std::string>& more = {});

// The bundles of a packed bundle-server folder (the packing tool's output): its manifest and
// the bundles it lists, into `data`.
engine::Result<void> LoadPackedBundles(StartupData& data, const std::filesystem::path& server);

// The word filter the localization archive carries: one word the chat masks.
inline constexpr const char* kProhibitWords = "Value\nstring\nbadword\n";

// The table set of GenerateTables(rowsPerLargeTable), each table as "<Name>.csv", zipped with
// `password` (the client's archive password, BalanceConfig::ArchivePassword(), by default;
// entries stay plain when it is empty).
engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable,
                                            const engine::Secret& password);
engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable);

// The gate's Gate/Init reply: the protocol version and the five pages, under `selfUrl`, then
// `fields` (members of a JSON record without its braces, "\"couponvisible\":true") when given.
Reply GateInitReply(const StartupData& data, const std::string& selfUrl,
                    std::string_view fields = {});

// The Account/Login reply: a normal login with the token, the language and the tutorial bits.
Reply LoginReply(const StartupData& data);

// Answers the start-up and lobby calls with the sample data; `selfUrl` is the server's own
// address, where the gate reply's pages point. The balance digest becomes every reply's `table`.
// With the data's campaign stages (UseBattleSamples) it also serves the campaign (ServeCampaign).
void ServeStartupData(LoopbackGameServer& game, const StartupData& data,
                      const std::string& selfUrl);

// Campaign/Begin and Campaign/Finish as the game server answers them, on the data's stages: the
// begin reply carries the seed, the progress and the heroes the request names in their slots;
// the finish reply (a won battle's) the stage's rewards and user experience as its gain, the
// currencies after them and the progress on the next stage. The progress and the currencies
// (the login's 10,000 gold and 500 stars at first) live as long as the server.
void ServeCampaign(LoopbackGameServer& game, const StartupData& data);

}  // namespace gametest
