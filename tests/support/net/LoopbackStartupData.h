#pragma once
// Sample data for what start-up and the lobby ask of the loopback game server, for tests and
// local runs only: the gate calls, the balance tables (a small generated table set zipped with
// the archive password, followed by its 16-byte MD5), the localization archive, a normal login
// with a token, a player owning heroes, equipment and items of the sample tables, and the lobby's
// account calls. Every other call keeps its default success.
//
//   engine::testing::LoopbackServer http;
//   gametest::LoopbackGameServer game(http);
//   auto data = gametest::MakeStartupData(2);   // Result<StartupData>
//   gametest::ServeStartupData(game, *data, http.url(""));

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/result.h"
#include "engine/base/secret.h"
#include "model/define/Versions.h"
#include "support/ZipTexts.h"
#include "support/net/LoopbackGameServer.h"

namespace gametest {

// One bundle of the sample set: its manifest name, its bytes and its build hash.
struct SampleBundle {
  std::string name;
  std::string bytes;
  std::string hash;
};

struct StartupData {
  std::string balanceArchive;  // the zip of the table set
  std::string balanceDigest;   // its MD5 as 32 lower-case hex digits
  std::string localizeArchive;  // the zip of one language table
  engine::DateTime now;         // the server time of the gate and login replies
  std::string token = "loopback-token";
  // The login reply's tutorial bits: 0 is a new player.
  int64_t tutorial = 1;
  // The protocol version of the gate reply; another than the client's is a mismatch.
  int32_t protocolVersion = ZKShare::Define::Ver::PROTOCOL_VERSION;
  // The bundles served under "/bundles/" with their manifest (none until LoadPackedBundles).
  std::vector<SampleBundle> bundles;
  std::string bundleManifest;
};

// The bundles of a packed bundle-server folder (the packing tool's output): its manifest and
// the bundles it lists, into `data`.
engine::Result<void> LoadPackedBundles(StartupData& data, const std::filesystem::path& server);

// The table set of GenerateTables(rowsPerLargeTable), each table as "<Name>.csv", zipped with
// `password` (the client's archive password, BalanceConfig::ArchivePassword(), by default;
// entries stay plain when it is empty).
engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable,
                                            const engine::Secret& password);
engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable);

// The gate's Gate/Init reply: the protocol version and the five pages, under `selfUrl`.
Reply GateInitReply(const StartupData& data, const std::string& selfUrl);

// The Account/Login reply: a normal login with the token, the language and the tutorial bits.
Reply LoginReply(const StartupData& data);

// Answers the start-up and lobby calls with the sample data; `selfUrl` is the server's own
// address, where the gate reply's pages point. The balance digest becomes every reply's `table`.
void ServeStartupData(LoopbackGameServer& game, const StartupData& data,
                      const std::string& selfUrl);

}  // namespace gametest
