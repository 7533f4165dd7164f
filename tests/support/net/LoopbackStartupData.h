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
  // The sample bundles (the game's binary data, the UI sounds, the music), served under
  // "/bundles/" with their manifest; the client ships all but the last.
  std::vector<SampleBundle> bundles;
  std::string bundleManifest;
};

// The manifest line of a bundle: "name,size,hash".
std::string ManifestLine(const SampleBundle& bundle);
// Writes the client's shipped bundle folder (<shipped>/AssetBundle): every sample bundle but the
// last, and their manifest.
engine::Result<void> ShipSampleBundles(const StartupData& data, const std::filesystem::path& shipped);

// The table set of GenerateTables(rowsPerLargeTable), each table as "<Name>.csv", zipped with
// `password` (the client's archive password, BalanceConfig::ArchivePassword(), by default;
// entries stay plain when it is empty).
engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable,
                                            const engine::Secret& password);
engine::Result<StartupData> MakeStartupData(int32_t rowsPerLargeTable);

// Answers the start-up and lobby calls with the sample data; `selfUrl` is the server's own
// address, where the gate reply's pages point. The balance digest becomes every reply's `table`.
void ServeStartupData(LoopbackGameServer& game, const StartupData& data,
                      const std::string& selfUrl);

}  // namespace gametest
